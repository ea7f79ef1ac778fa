/*
 * Computes reference results for number formats and financial functions in exact or very high
 * precision, and judges an actual result against them. For a format, the double becomes two exact
 * decimals, its shortest text and its full expansion; one of them is rounded as an integer and
 * laid out with fixed per-language strings. For a financial function, the formula runs in MPFR,
 * and the outcome is packed with a tolerance and with flags telling whether a refusal is required
 * or merely allowed. The final comparison reads these fields, so a change to an error bound
 * changes what passes.
 */
#include "oracle.h"

#include <gmp.h>
#include <mpfr.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace oracle {

namespace {

// ---------------------------------------------------------------- exact decimals (GMP)

class Integer {
public:
    // Each object owns the memory behind its mpz_t from construction to destruction. Copying is
    // deleted because a bitwise copy would free the same memory twice.
    Integer() { mpz_init(v); }
    ~Integer() { mpz_clear(v); }
    Integer(const Integer&) = delete;
    Integer& operator=(const Integer&) = delete;
    std::string text() const
    {
        char* s = mpz_get_str(nullptr, 10, v);
        std::string result(s);
        void (*release)(void*, size_t) = nullptr;
        // GMP allocated the string with its own allocator, so it has to go back through the
        // matching release function, with the terminating zero counted in the size.
        mp_get_memory_functions(nullptr, nullptr, &release);
        release(s, result.size() + 1);
        return result;
    }
    mpz_t v;
};

// value = digits * 10^-scale
struct Decimal {
    bool negative = false;
    Integer digits;
    // Negative for a large round number: 1e23 is digits 1 with scale -23, while 2.675 is digits
    // 2675 with scale 3 and leading place 4 - 1 - 3 = 0.
    long scale = 0;
    long digitCount() const { return long(digits.text().size()); }
    // Power of ten of the leading digit.
    long leadingPlace() const { return digitCount() - 1 - scale; }
};

// The shortest text that reads back as the same double, found by printf at growing
// precision (glibc rounds exactly).
void shortest(double value, Decimal& d)
{
    // The value must be finite: the parsing below runs up to the 'e' of the printed text, which
    // "inf" and "nan" do not have.
    d.negative = std::signbit(value);
    const double magnitude = std::fabs(value);
    if (magnitude == 0) {
        mpz_set_ui(d.digits.v, 0);
        d.scale = 0;
        return;
    }
    // At each precision the nearest text, and the next one towards the value, which may
    // read back where the nearest does not.
    char buffer[64];
    // 17 significant digits are enough for every double to read back unchanged, so the loop
    // returns at the latest there.
    for (int precision = 1; precision <= 17; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, magnitude);
        std::string digits;
        const char* p = buffer;
        for (; *p != 'e'; ++p) {
            if (*p != '.')
                digits.push_back(*p);
        }
        const long exponent = std::strtol(p + 1, nullptr, 10);
        mpz_set_str(d.digits.v, digits.c_str(), 10);
        // The printed digits are read as one integer, so the scale is the number of decimals less
        // the exponent: "2.675e+00" gives 2675 and 3 - 0 = 3.
        d.scale = long(digits.size()) - 1 - exponent;
        const double nearest = std::strtod(buffer, nullptr);
        if (nearest == magnitude)
            return;
        // One unit in the last digit, in the direction of the value, gives the neighbouring
        // candidate of the same precision.
        if (nearest < magnitude)
            mpz_add_ui(d.digits.v, d.digits.v, 1);
        else
            mpz_sub_ui(d.digits.v, d.digits.v, 1);
        const std::string text = d.digits.text() + "e" + std::to_string(-d.scale);
        if (std::strtod(text.c_str(), nullptr) == magnitude) {
            // Trailing zeros of a carry (999 + 1) are not digits of the text.
            while (mpz_divisible_ui_p(d.digits.v, 10) && mpz_sgn(d.digits.v) != 0) {
                mpz_divexact_ui(d.digits.v, d.digits.v, 10);
                // Dropping a zero and lowering the scale together keeps the value: 1000 with scale
                // 3 becomes 1 with scale 0.
                --d.scale;
            }
            return;
        }
    }
}

// The exact value m * 2^k of the double as digits * 10^-scale.
void exact(double value, Decimal& d)
{
    d.negative = std::signbit(value);
    int k = 0;
    const double fraction = std::frexp(std::fabs(value), &k);
    // The fraction lies in [0.5, 1) and has at most 53 bits, so scaling it by 2^53 gives a whole
    // number without rounding; k is lowered by 53 to make up for it.
    const double mantissa = std::ldexp(fraction, 53);
    k -= 53;
    mpz_set_d(d.digits.v, mantissa);
    if (k >= 0) {
        mpz_mul_2exp(d.digits.v, d.digits.v, unsigned(k));
        d.scale = 0;
    } else {
        Integer five;
        // A negative power of two becomes a decimal through 2^-n = 5^n * 10^-n, so 2^-1 is 5 with
        // scale 1. Trailing zeros stay in the digits, which does not disturb the leading place.
        mpz_ui_pow_ui(five.v, 5, unsigned(-k));
        mpz_mul(d.digits.v, d.digits.v, five.v);
        d.scale = -k;
    }
}

// round(value / 10^place), halves away from zero, of the magnitude.
void roundAt(const Decimal& d, long place, Integer& result)
{
    // The quotient is digits * 10^shift. For 2.675 at place -2 the shift is -3 + 2 = -1.
    const long shift = -d.scale - place;
    // The digits end at or above the place, so there is nothing to round: 5 at place -2 becomes
    // 500.
    if (shift >= 0) {
        Integer power;
        mpz_ui_pow_ui(power.v, 10, unsigned(shift));
        mpz_mul(result.v, d.digits.v, power.v);
        return;
    }
    Integer divisor, remainder;
    mpz_ui_pow_ui(divisor.v, 10, unsigned(-shift));
    mpz_tdiv_qr(result.v, remainder.v, d.digits.v, divisor.v);
    // Doubling the remainder compares it with one half without a fraction: 2675 / 10 leaves 267
    // and 5, and 10 >= 10 rounds up to 268. The digits carry no sign, so halves go away from zero
    // for negative values too.
    mpz_mul_2exp(remainder.v, remainder.v, 1);
    if (mpz_cmp(remainder.v, divisor.v) >= 0)
        mpz_add_ui(result.v, result.v, 1);
}

bool isZero(const Decimal& d)
{
    return mpz_sgn(d.digits.v) == 0;
}

// The digits to round at `place`: the shortest text where it reaches the place.
const Decimal& chosen(const Decimal& shortestDigits, const Decimal& exactDigits, long place)
{
    // The last digit of the shortest text stands at 10^-scale. 2.675 reaches place -2 because -3
    // <= -2; 1e23 ends at place 23, so its exact digits 99999999999999991611392 are used. The
    // result refers to one of the arguments, which must outlive it.
    return isZero(shortestDigits) || -shortestDigits.scale <= place ? shortestDigits : exactDigits;
}

struct Desktop {
    QString decimal, group, minus;
    QString currencyPositivePrefix, currencyPositiveSuffix, currencyNegativePrefix, currencyNegativeSuffix;
};

// The separators and currency patterns are written out instead of being asked from QLocale, so the
// expected text does not move with the locale data. A language without a case of its own gets the
// English forms, where a negative amount stands in parentheses: "($1,234.50)".
Desktop desktop(QLocale::Language language)
{
    switch (language) {
    case QLocale::Russian:
        return {QStringLiteral(","), QStringLiteral("\u00a0"), QStringLiteral("-"), {}, QStringLiteral("\u00a0₽"),
                QStringLiteral("-"), QStringLiteral("\u00a0₽")};
    case QLocale::German:
        return {QStringLiteral(","), QStringLiteral("."), QStringLiteral("-"), {}, QStringLiteral("\u00a0€"),
                QStringLiteral("-"), QStringLiteral("\u00a0€")};
    default:
        return {QStringLiteral("."), QStringLiteral(","), QStringLiteral("-"), QStringLiteral("$"), {},
                QStringLiteral("($"), QStringLiteral(")")};
    }
}

QString grouped(const std::string& integer, const QString& group)
{
    QString text;
    for (size_t i = 0; i < integer.size(); ++i) {
        // A separator goes in front of a digit when the digits from there to the end are a
        // multiple of three: "1234567" gets one at indexes 1 and 4. Four-digit numbers are grouped
        // as well.
        if (i > 0 && (integer.size() - i) % 3 == 0)
            text += group;
        text += QLatin1Char(integer[i]);
    }
    return text;
}

// The exponent has a sign and at least two digits: 5 gives "E+05", -5 gives "E-05" and 100 gives
// "E+100".
QString exponentText(long exponent)
{
    QString text = exponent < 0 ? QStringLiteral("E-") : QStringLiteral("E+");
    const long magnitude = std::labs(exponent);
    if (magnitude < 10)
        text += u'0';
    return text + QString::number(magnitude);
}

// Rounded to `count` significant digits; the digits and the power of ten of the first.
std::string significant(const Decimal& s, const Decimal& e, int count, long& leading)
{
    // The shortest text serves only if it has enough digits. The leading place must come from the
    // same decimal, since the two can differ: 1e23 leads at 23 in its shortest text but at 22 in
    // its exact digits.
    const Decimal& d = int(s.digitCount()) >= count ? s : e;
    leading = d.leadingPlace();
    Integer r;
    roundAt(d, leading - (count - 1), r);
    std::string digits = r.text();
    // Rounding nines can carry into one more digit, which leaves a power of ten, so the digit
    // dropped is a zero. 9.996 to three digits gives 1000, which becomes "100" with the leading
    // place 1.
    if (int(digits.size()) > count) {
        digits.pop_back();
        ++leading;
    }
    return digits;
}

} // namespace

// The names by which the formats are asked for. A value that matches no case gives an empty text.
const char* formatName(NumberFormat format)
{
    switch (format) {
    case NumberFormat::GeneralNumber: return "General Number";
    case NumberFormat::Currency: return "Currency";
    case NumberFormat::Fixed: return "Fixed";
    case NumberFormat::Standard: return "Standard";
    case NumberFormat::Percent: return "Percent";
    case NumberFormat::Scientific: return "Scientific";
    }
    return "";
}

// Builds the expected text of a finite value. Scientific and General Number round to significant
// digits and then place the separator by the power of ten of the first digit; the other formats
// round at a fixed decimal place and share the layout at the end.
QString formatted(double value, NumberFormat format, QLocale::Language language)
{
    const Desktop desk = desktop(language);
    Decimal s, e;
    shortest(value, s);
    exact(value, e);
    // Zero is settled ahead of the digit work, and -0.0 counts as zero, so it shows no minus.
    const bool zero = isZero(s);

    if (format == NumberFormat::Scientific) {
        if (zero)
            return QStringLiteral("0") + desk.decimal + QStringLiteral("00E+00");
        long leading = 0;
        const std::string digits = significant(s, e, 3, leading);
        return (s.negative ? desk.minus : QString()) + QLatin1Char(digits[0]) + desk.decimal
            + QString::fromLatin1(digits.substr(1).c_str()) + exponentText(leading);
    }
    if (format == NumberFormat::GeneralNumber) {
        if (zero)
            return QStringLiteral("0");
        long leading = 0;
        std::string digits = significant(s, e, 15, leading);
        // At least one digit stays, so 100 becomes "1" with leading place 2 and the zeros come
        // back below.
        while (digits.size() > 1 && digits.back() == '0')
            digits.pop_back();
        QString text = s.negative ? desk.minus : QString();
        // Tested after rounding: 999999999999999.9 rounds up to leading place 15 and is written as
        // "1E+15".
        if (leading < -4 || leading >= 15) {
            text += QLatin1Char(digits[0]);
            if (digits.size() > 1)
                text += desk.decimal + QString::fromLatin1(digits.substr(1).c_str());
            return text + exponentText(leading);
        }
        // The first digit follows -leading - 1 zeros: 0.00025 has leading place -4, so three zeros
        // precede "25".
        if (leading < 0)
            return text + QStringLiteral("0") + desk.decimal + QString(int(-leading - 1), u'0')
                + QString::fromLatin1(digits.c_str());
        std::string integer = digits.substr(0, std::min(digits.size(), size_t(leading + 1)));
        // Restores integer zeros that were stripped as trailing: 1200 arrives as "12" with leading
        // place 3 and is filled up to four digits.
        integer.resize(size_t(leading + 1), '0');
        text += QString::fromLatin1(integer.c_str());
        if (digits.size() > size_t(leading + 1))
            text += desk.decimal + QString::fromLatin1(digits.substr(size_t(leading + 1)).c_str());
        return text;
    }

    // Two decimals; Percent shows the value times 100, so it rounds at 10^-4.
    const long place = format == NumberFormat::Percent ? -4 : -2;
    // The rounded integer counts hundredths of what is shown. 0.12345 as Percent rounds at 10^-4
    // to 1235, which reads "12.35%", so no inexact multiplication by 100 takes place.
    Integer r;
    roundAt(chosen(s, e, place), place, r);
    std::string digits = r.text();
    // The sign depends on the rounded digits, so -0.001 shows as "0.00".
    const bool negative = s.negative && mpz_sgn(r.v) != 0;
    // Three digits guarantee one before the separator: 5 becomes "005" and then "0.05".
    if (digits.size() < 3)
        digits.insert(0, 3 - digits.size(), '0');
    const std::string integer = digits.substr(0, digits.size() - 2);
    const QString fraction = QString::fromLatin1(digits.substr(digits.size() - 2).c_str());
    const bool group = format == NumberFormat::Standard || format == NumberFormat::Currency;
    const QString amount = (group ? grouped(integer, desk.group) : QString::fromLatin1(integer.c_str()))
        + desk.decimal + fraction;
    switch (format) {
    case NumberFormat::Currency:
        return negative ? desk.currencyNegativePrefix + amount + desk.currencyNegativeSuffix
                        : desk.currencyPositivePrefix + amount + desk.currencyPositiveSuffix;
    case NumberFormat::Percent:
        return (negative ? desk.minus : QString()) + amount + u'%';
    default:
        return (negative ? desk.minus : QString()) + amount;
    }
}

namespace {

// ------------------------------------------------------------ extended precision (MPFR)

constexpr mpfr_prec_t working = 256;
constexpr mpfr_prec_t wide = 2400;  // holds any sum or product of two doubles exactly
// 2^-53, the largest relative error of one double operation rounded to nearest in the normal
// range; the tolerances below are multiples of it.
constexpr double epsilon = DBL_EPSILON / 2;

// The widest exponent range, so that no intermediate value overflows or underflows.
[[maybe_unused]] const bool wideRange = [] {
    // Nothing reads the constant; its initializer runs for the effect on MPFR's settings.
    mpfr_set_emin(mpfr_get_emin_min());
    mpfr_set_emax(mpfr_get_emax_max());
    return true;
}();

// Owns one MPFR number, under the same no-copy rule as Integer. It starts at +0, because a freshly
// initialized mpfr_t is NaN.
class Real {
public:
    explicit Real(mpfr_prec_t precision = working) { mpfr_init2(v, precision); mpfr_set_zero(v, 1); }
    Real(double value, mpfr_prec_t precision) : Real(precision) { mpfr_set_d(v, value, MPFR_RNDN); }
    ~Real() { mpfr_clear(v); }
    Real(const Real&) = delete;
    Real& operator=(const Real&) = delete;
    double toDouble() const { return mpfr_get_d(v, MPFR_RNDN); }
    double magnitude() const { return std::fabs(toDouble()); }
    bool finite() const { return mpfr_number_p(v) != 0; }
    mpfr_t v;
};

// A refusal that is required: without mayRefuse, any returned number fails the comparison.
Expected refusal()
{
    Expected e;
    e.refused = true;
    return e;
}

// A result with a relative error bound `relative` on `scale` (the size of what the
// library's evaluation rounds), refused where it leaves the double range and free to be
// refused or not within the bound of that edge.
Expected result(const Real& exactResult, double relative, double scale)
{
    if (!exactResult.finite())
        return refusal();
    Real half;
    // Halving keeps an outcome just above DBL_MAX finite as a double, so it can still be compared
    // with the limit.
    mpfr_div_2ui(half.v, exactResult.v, 1, MPFR_RNDN);
    const double halfValue = half.toDouble();
    const double limit = DBL_MAX / 2;
    Expected e;
    // The few smallest subnormals keep the tolerance above zero for results at or near 0, where a
    // relative bound vanishes. An infinite scale is capped at DBL_MAX.
    e.tolerance = relative * std::min(scale, DBL_MAX) + 4 * DBL_TRUE_MIN;
    if (std::isnan(e.tolerance))
        e.tolerance = 4 * DBL_TRUE_MIN;
    if (std::fabs(halfValue) > limit * (1 + relative))
        return refusal();
    // Within the error bound of the overflow edge both flags are set, so a refusal passes and so
    // does a number close to the value, which is capped at DBL_MAX.
    if (std::fabs(halfValue) >= limit * (1 - relative)) {
        e.refused = e.mayRefuse = true;
        e.value = std::copysign(std::min(2 * std::fabs(halfValue), DBL_MAX), halfValue);
        return e;
    }
    e.value = exactResult.toDouble();
    return e;
}

} // namespace

Expected sln(double cost, double salvage, double life)
{
    // Only a life of zero is refused here; a NaN passes this test and is refused later as a result
    // that is not finite.
    if (!(life != 0))
        return refusal();
    Real c(cost, wide), s(salvage, wide), l(life, wide), d(wide), q;
    // The difference is exact in the wide precision, leaving the division as the step that rounds.
    // The inputs are exact doubles, so even a small difference has a small relative error and the
    // quotient itself can be the scale.
    mpfr_sub(d.v, c.v, s.v, MPFR_RNDN);
    mpfr_div(q.v, d.v, l.v, MPFR_RNDN);
    return result(q, 4 * epsilon, q.magnitude());
}

Expected syd(double cost, double salvage, double life, double period)
{
    // Written as negated conditions so that a NaN in life or period is refused too.
    if (!(life > 0) || !(period >= 1 && period <= life))
        return refusal();
    Real c(cost, wide), s(salvage, wide), l(life, wide), p(period, wide);
    Real d(wide), remaining(wide), next(wide), denominator(wide), numerator(wide), q;
    // The charge is (cost - salvage) * (life - period + 1) * 2 / (life * (life + 1)). With 1000,
    // 100, 5 and period 1 this is 900 * 5 * 2 / 30 = 300.
    mpfr_sub(d.v, c.v, s.v, MPFR_RNDN);
    mpfr_sub(remaining.v, l.v, p.v, MPFR_RNDN);
    mpfr_add_ui(remaining.v, remaining.v, 1, MPFR_RNDN);
    mpfr_mul(numerator.v, d.v, remaining.v, MPFR_RNDN);
    mpfr_mul_ui(numerator.v, numerator.v, 2, MPFR_RNDN);
    mpfr_add_ui(next.v, l.v, 1, MPFR_RNDN);
    mpfr_mul(denominator.v, l.v, next.v, MPFR_RNDN);
    mpfr_div(q.v, numerator.v, denominator.v, MPFR_RNDN);
    return result(q, 16 * epsilon, q.magnitude());
}

// Finds the book value before and after the period in closed form, then takes the drop, but never
// below salvage. With cost 1000, salvage 100, life 5 and factor 2 the rate is 0.4; in period 5 the
// value would fall from 129.6 to 77.76, so the charge is 129.6 - 100 = 29.6.
Expected ddb(double cost, double salvage, double life, double period, double factor)
{
    if (!(cost >= 0) || !(salvage >= 0) || !(life > 0) || !(period >= 1 && period <= life) || !(factor > 0))
        return refusal();
    Real c(cost, working), s(salvage, working), rate, oldValue, newValue, logKeep, t, q;
    mpfr_set_d(t.v, factor, MPFR_RNDN);
    mpfr_div_d(rate.v, t.v, life, MPFR_RNDN);
    if (mpfr_nan_p(rate.v))
        return refusal();  // an infinite factor over an infinite life
    double exponentSize = 0;
    // A rate of 1 or more uses up everything in the first period: the old value is the cost there
    // and 0 later, and the rate is capped at 1.
    if (mpfr_cmp_ui(rate.v, 1) >= 0) {
        if (period == 1)
            mpfr_set(oldValue.v, c.v, MPFR_RNDN);
        else
            mpfr_set_zero(oldValue.v, 1);
        mpfr_set_zero(newValue.v, 1);
        mpfr_set_ui(rate.v, 1, MPFR_RNDN);
    } else {
        // (1 - rate)^k = e^(k log1p(-rate)), exact to far below a double's precision.
        mpfr_neg(t.v, rate.v, MPFR_RNDN);
        mpfr_log1p(logKeep.v, t.v, MPFR_RNDN);
        mpfr_mul_d(t.v, logKeep.v, period - 1, MPFR_RNDN);
        mpfr_exp(t.v, t.v, MPFR_RNDN);
        mpfr_mul(oldValue.v, c.v, t.v, MPFR_RNDN);
        mpfr_mul_d(t.v, logKeep.v, period, MPFR_RNDN);
        // A relative error in an exponent x turns into a relative error about |x| times as large
        // in e^x, so the bound grows with this size. The cap of 1e290 below keeps that bound
        // finite.
        exponentSize = std::fabs(mpfr_get_d(t.v, MPFR_RNDN));
        mpfr_exp(t.v, t.v, MPFR_RNDN);
        mpfr_mul(newValue.v, c.v, t.v, MPFR_RNDN);
    }
    const double relative = 8 * epsilon * (std::min(exponentSize, 1e290) + 16);
    // old - salvage cancels, and so may the choice of the branch where new is near salvage:
    // the error is then relative to old.
    double scale = std::fabs(oldValue.toDouble());
    if (mpfr_less_p(newValue.v, s.v)) {
        mpfr_sub(q.v, oldValue.v, s.v, MPFR_RNDN);
    } else {
        mpfr_mul(q.v, oldValue.v, rate.v, MPFR_RNDN);  // old - new without cancellation
        // The tolerance narrows to the charge itself only if the new value is above salvage by
        // more than twice its error. Closer than that, double arithmetic may take the other
        // branch, and the scale stays at the old value.
        Real gap;
        mpfr_sub(gap.v, newValue.v, s.v, MPFR_RNDN);
        if (gap.magnitude() > 2 * relative * newValue.magnitude())
            scale = q.magnitude();
    }
    // A value already below salvage has nothing left to write off.
    if (mpfr_cmp_ui(q.v, 0) < 0)
        mpfr_set_zero(q.v, 1);
    // A rate that rounds to 1 takes the whole value in the first period.
    if (mpfr_cmp_d(rate.v, 1 - 4 * epsilon) >= 0)
        scale = std::max(scale, cost);
    return result(q, relative, scale);
}

// Evaluates PV = -(fv * g + pmt * (1 + rate * type) * (1 - g) / rate) with g = (1 + rate)^-nper.
// For rate 0.25, nper 1, pmt -100, fv 0 and type 0, g is 0.8 and PV is 80. Zero nper, zero rate
// and rates of -1 or less take paths of their own.
Expected pv(double rate, double nper, double pmt, double fv, double type)
{
    if (!std::isfinite(rate) || !std::isfinite(nper))
        return refusal();
    Real r(rate, wide), n(nper, wide), p(pmt, wide), f(fv, wide), ty(type, wide);
    Real q, g, oneMinusG, t, annuity, future, timing(wide);
    // Without periods only -fv remains, a mere change of sign, so no relative error is granted.
    if (nper == 0) {
        mpfr_neg(q.v, f.v, MPFR_RNDN);
        return result(q, 0, 0);
    }
    // The formula would divide by zero; its limit is -(pmt * nper + fv). The two terms may cancel,
    // so the tolerance follows their sizes and not the sum.
    if (rate == 0) {
        Real product(wide);
        mpfr_mul(product.v, p.v, n.v, MPFR_RNDN);
        mpfr_add(q.v, product.v, f.v, MPFR_RNDN);
        mpfr_neg(q.v, q.v, MPFR_RNDN);
        Expected e = result(q, 4 * epsilon, std::fabs(fv) + product.magnitude());
        if (product.magnitude() > DBL_MAX / 8)
            e.mayRefuse = true;
        return e;
    }
    Real logG;
    if (rate > -1) {
        mpfr_log1p(t.v, r.v, MPFR_RNDN);
        mpfr_mul(t.v, t.v, n.v, MPFR_RNDN);
        mpfr_neg(t.v, t.v, MPFR_RNDN);  // log g
        mpfr_set(logG.v, t.v, MPFR_RNDN);
        mpfr_exp(g.v, t.v, MPFR_RNDN);
        // expm1 gives g - 1 directly. For a tiny rate g is almost 1, and subtracting it from 1
        // would lose the leading digits.
        mpfr_expm1(oneMinusG.v, t.v, MPFR_RNDN);
        mpfr_neg(oneMinusG.v, oneMinusG.v, MPFR_RNDN);
    } else {
        Real base(wide);
        mpfr_add_ui(base.v, r.v, 1, MPFR_RNDN);
        // A base of zero has no negative power, and a negative base has a real power only for a
        // whole nper.
        if (mpfr_zero_p(base.v) || std::nearbyint(nper) != nper)
            return refusal();
        mpfr_neg(t.v, n.v, MPFR_RNDN);
        mpfr_pow(g.v, base.v, t.v, MPFR_RNDN);
        mpfr_ui_sub(oneMinusG.v, 1, g.v, MPFR_RNDN);
        Real logBase;
        // Only the size of log g matters for the error bound, so the logarithm of |base| serves
        // and its sign is not adjusted.
        mpfr_abs(logBase.v, base.v, MPFR_RNDN);
        mpfr_log(logBase.v, logBase.v, MPFR_RNDN);
        mpfr_mul(logG.v, logBase.v, n.v, MPFR_RNDN);
    }
    if (!g.finite()) {
        // Past even MPFR's exponent range: PV = -g (fv - B) - B is finite only for fv = B.
        Real b, excess;
        mpfr_mul(timing.v, r.v, ty.v, MPFR_RNDN);
        mpfr_add_ui(timing.v, timing.v, 1, MPFR_RNDN);
        mpfr_mul(b.v, p.v, timing.v, MPFR_RNDN);
        mpfr_div(b.v, b.v, r.v, MPFR_RNDN);
        mpfr_sub(excess.v, f.v, b.v, MPFR_RNDN);
        if (!mpfr_zero_p(excess.v))
            return refusal();
        mpfr_neg(q.v, b.v, MPFR_RNDN);
        return result(q, 8 * epsilon * 16, q.magnitude());
    }
    mpfr_mul(timing.v, r.v, ty.v, MPFR_RNDN);
    mpfr_add_ui(timing.v, timing.v, 1, MPFR_RNDN);
    mpfr_mul(annuity.v, p.v, timing.v, MPFR_RNDN);
    mpfr_mul(annuity.v, annuity.v, oneMinusG.v, MPFR_RNDN);
    mpfr_div(annuity.v, annuity.v, r.v, MPFR_RNDN);
    mpfr_mul(future.v, f.v, g.v, MPFR_RNDN);
    mpfr_add(q.v, future.v, annuity.v, MPFR_RNDN);
    mpfr_neg(q.v, q.v, MPFR_RNDN);
    // The library rounds 1 + rate * type, which may cancel: scale by 1 + |rate * type|.
    Real spread;
    mpfr_mul(spread.v, r.v, ty.v, MPFR_RNDN);
    const double timingSize = 1 + std::fabs(spread.toDouble());
    const double timingValue = std::fabs(timing.toDouble());
    // Scales the annuity up to its size before any cancellation in the timing: rate 0.5 and type
    // -1 give 1.5 / 0.5, three times the annuity. At timing 0 the quotient does not exist, so the
    // size is rebuilt from the factors.
    const double annuitySize = timingValue > 0 ? annuity.magnitude() * (timingSize / timingValue)
                                               : std::fabs(pmt * timingSize * oneMinusG.toDouble() / rate);
    const double terms = std::min(DBL_MAX, future.magnitude() + annuitySize);
    // g = (1 + rate)^-nper carries a relative error of |log g| epsilon into what it scales:
    // |log g| |g| (|fv| + |pmt| (1 + |rate type|) / |rate|).
    Real gScale, part;
    mpfr_abs(gScale.v, logG.v, MPFR_RNDN);
    mpfr_mul(gScale.v, gScale.v, g.v, MPFR_RNDN);
    // Taken again after the product because g is negative for a negative base and an odd nper.
    mpfr_abs(gScale.v, gScale.v, MPFR_RNDN);
    mpfr_set_d(part.v, std::fabs(pmt), MPFR_RNDN);
    mpfr_mul_d(part.v, part.v, timingSize, MPFR_RNDN);
    mpfr_div_d(part.v, part.v, std::fabs(rate), MPFR_RNDN);
    mpfr_add_d(part.v, part.v, std::fabs(fv), MPFR_RNDN);
    mpfr_mul(gScale.v, gScale.v, part.v, MPFR_RNDN);
    Expected e = result(q, 8 * epsilon * 16, terms);
    if (gScale.finite())
        e.tolerance += 8 * epsilon * gScale.toDouble();
    // Terms that overflow on their own may cancel to a finite result the library refuses.
    if (future.magnitude() > DBL_MAX / 8 || annuity.magnitude() > DBL_MAX / 8)
        e.mayRefuse = true;
    return e;
}

// A refusal passes if it is required or allowed. A number fails against a strict refusal, and
// otherwise must be finite and within the tolerance, edge cases included.
bool meets(const Expected& expected, bool refused, double actual)
{
    if (refused)
        return expected.refused || expected.mayRefuse;
    if (expected.refused && !expected.mayRefuse)
        return false;
    return std::isfinite(actual) && std::fabs(actual - expected.value) <= expected.tolerance;
}

} // namespace oracle
