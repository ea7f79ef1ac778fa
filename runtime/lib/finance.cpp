#include "runtime/lib/finance.h"

#include "runtime/lib/error.h"
#include "runtime/lib/numbertext.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace rt {

namespace {

[[noreturn]] void refuse(const char* function, const QString& why)
{
    throw RuntimeError(InvalidCallOrArgument,
                       QStringLiteral("Функция %1: %2").arg(QLatin1String(function), why));
}

QString number(double value)
{
    return numberInMessage(value);
}

void requireFinite(const char* function, double result)
{
    if (!std::isfinite(result))
        refuse(function, QStringLiteral("результат не является конечным числом"));
}

// The product of the factors divided by the divisors, with the powers of two kept apart
// from the mantissas, so that no step overflows or underflows unless the result does.
double scaledQuotient(std::initializer_list<double> factors, std::initializer_list<double> divisors)
{
    double mantissa = 1;
    long exponent = 0;
    auto take = [&](double value, bool divide) {
        int power = 0;
        const double part = std::frexp(value, &power);
        mantissa = divide ? mantissa / part : mantissa * part;
        exponent += divide ? -power : power;
        mantissa = std::frexp(mantissa, &power);
        exponent += power;
    };
    for (double factor : factors)
        take(factor, false);
    for (double divisor : divisors)
        take(divisor, true);
    return std::ldexp(mantissa, int(std::clamp(exponent, -100000L, 100000L)));
}

// factor * e^y, with e^y split into 2^n * e^r so that neither part overflows or underflows
// before the product does.
double scaledExp(double factor, double y)
{
    if (std::isnan(y))
        return y;
    constexpr double ln2High = 6.93147180369123816490e-01;  // n * ln2High is exact
    constexpr double ln2Low = 1.90821492927058770002e-10;
    const double n = std::clamp(std::nearbyint(y / std::log(2.0)), -100000.0, 100000.0);
    const double r = (y - n * ln2High) - n * ln2Low;
    int power = 0;
    const double mantissa = std::frexp(factor, &power);
    return std::ldexp(mantissa * std::exp(r), int(n) + power);
}

// cost - salvage, as a value and a factor of it; when the difference overflows, its half
// and 2.
struct Difference {
    double value;
    double factor;
};

Difference difference(double cost, double salvage)
{
    const double whole = cost - salvage;
    if (std::isfinite(whole) || !std::isfinite(cost) || !std::isfinite(salvage))
        return {whole, 1};
    return {cost / 2 - salvage / 2, 2};
}

} // namespace

double sln(double cost, double salvage, double life)
{
    if (life == 0)
        refuse("SLN", QStringLiteral("срок службы не может быть равен 0"));
    const Difference d = difference(cost, salvage);
    const double result = d.factor == 1 ? d.value / life : scaledQuotient({d.value, d.factor}, {life});
    requireFinite("SLN", result);
    return result;
}

double syd(double cost, double salvage, double life, double period)
{
    if (!(life > 0))
        refuse("SYD", QStringLiteral("срок службы %1 должен быть больше 0").arg(number(life)));
    if (!(period >= 1 && period <= life))
        refuse("SYD", QStringLiteral("период %1 должен лежать от 1 до срока службы %2")
                          .arg(number(period), number(life)));
    const Difference d = difference(cost, salvage);
    const double result = scaledQuotient({d.value, 2 * d.factor, life - period + 1}, {life, life + 1});
    requireFinite("SYD", result);
    return result;
}

double ddb(double cost, double salvage, double life, double period, double factor)
{
    if (!(cost >= 0))
        refuse("DDB", QStringLiteral("начальная стоимость %1 не может быть отрицательной").arg(number(cost)));
    if (!(salvage >= 0))
        refuse("DDB", QStringLiteral("остаточная стоимость %1 не может быть отрицательной").arg(number(salvage)));
    if (!(life > 0))
        refuse("DDB", QStringLiteral("срок службы %1 должен быть больше 0").arg(number(life)));
    if (!(period >= 1 && period <= life))
        refuse("DDB", QStringLiteral("период %1 должен лежать от 1 до срока службы %2")
                          .arg(number(period), number(life)));
    if (!(factor > 0))
        refuse("DDB", QStringLiteral("кратность %1 должна быть больше 0").arg(number(factor)));

    const double rate = factor / life;
    double result = 0;
    if (rate >= 1) {
        // The whole value goes in the first period.
        const double oldValue = period == 1 ? cost : 0;
        result = salvage > 0 ? oldValue - salvage : oldValue;
    } else {
        // (1 - rate)^k: from (life - factor) / life, exact but for one rounding, where the
        // rate is at least a half; through log1p below that, which keeps a tiny rate from
        // vanishing in 1 - rate.
        const bool large = rate >= 0.5;
        const double keep = (life - factor) / life;
        const double logKeep = large ? std::log(keep) : std::log1p(-rate);
        // cost * (1 - rate)^k; where the power leaves the normal range, cost * e^(k log(1 - rate))
        // with the power of two kept apart, so that a huge cost keeps a tiny share.
        auto value = [&](double k) {
            const double power = large ? std::pow(keep, k) : std::exp(k * logKeep);
            return power >= DBL_MIN ? cost * power : scaledExp(cost, k * logKeep);
        };
        const double oldValue = value(period - 1);
        const double newValue = value(period);
        // The depreciation of the period, old - new, is old * factor / life without the
        // cancellation, and without a rate that underflows.
        result = newValue < salvage ? oldValue - salvage : scaledQuotient({oldValue, factor}, {life});
    }
    result = std::max(result, 0.0);
    requireFinite("DDB", result);
    return result;
}

double pv(double rate, double nper, double pmt, double fv, double type)
{
    if (!std::isfinite(rate) || !std::isfinite(nper))
        refuse("PV", QStringLiteral("ставка %1 и число периодов %2 должны быть конечными числами")
                         .arg(number(rate), number(nper)));
    if (rate == 0 || nper == 0) {
        const double result = nper == 0 ? -fv : -(fv + pmt * nper);
        requireFinite("PV", result);
        return result;
    }
    // PV = -(fv * g + pmt * (1 + rate * type) * (1 - g) / rate) with g = (1 + rate)^-nper,
    // which stays finite where (1 + rate)^nper overflows. g = sign * e^logG.
    double logG = 0;
    double sign = 1;
    if (rate > -1) {
        logG = -nper * std::log1p(rate);
    } else {
        const double base = 1 + rate;
        if (base == 0 || std::nearbyint(nper) != nper)
            refuse("PV", QStringLiteral("(1 + ставка %1) в степени %2 не является конечным числом")
                             .arg(number(rate), number(nper)));
        logG = -nper * std::log(-base);
        sign = std::fmod(nper, 2) == 0 ? 1 : -1;
    }
    // timing / rate; where rate * type overflows, type alone, to far below a rounding. The
    // timing is rounded once (a fused multiply-add): 1 + 0.01 * -100 is -2.08e-18, not 0, and a
    // growth that overflows turns the difference into an infinite result.
    const double timing = std::fma(rate, type, 1.0);
    const bool timingOverflows = !std::isfinite(timing) && std::isfinite(type);
    const double timingFactor = timingOverflows ? type : timing;
    const double timingDivisor = timingOverflows ? 1 : rate;
    double result = 0;
    if (logG < std::log(std::numeric_limits<double>::max())) {
        const double g = sign * std::exp(logG);
        // 1 - g without cancellation near g = 1; (1 - g) / rate for a rate so small that
        // the exponent underflows is nper * log1p(rate) / rate.
        double annuity = 0;
        if (std::abs(logG) < 1e-250 && rate > -1)
            annuity = scaledQuotient({pmt, timingFactor, nper, std::log1p(rate)}, {timingDivisor});
        else
            annuity = scaledQuotient({pmt, timingFactor, sign > 0 ? -std::expm1(logG) : 1 - g}, {timingDivisor});
        // fv * g from log g where g itself is below the normal range.
        const double future = std::abs(g) >= DBL_MIN ? scaledQuotient({fv, g}, {}) : sign * scaledExp(fv, logG);
        result = -(future + annuity);
    } else {
        // g itself overflows: PV = -g * (fv - B) - B with B = pmt * timing / rate, finite
        // only where fv - B is small enough. PV is linear in fv and pmt: both are scaled
        // by 2^shift to near 1 first, so that a tiny B keeps its digits.
        int shift = 0;
        std::frexp(std::max(std::abs(fv), std::abs(pmt)), &shift);
        shift = -shift;
        const double fvScaled = std::ldexp(fv, shift);
        const double bScaled = scaledQuotient({std::ldexp(pmt, shift), timingFactor}, {timingDivisor});
        const double excess = fvScaled - bScaled;
        double grown = 0;
        if (excess != 0) {
            const double logGrown = logG + std::log(std::abs(excess)) - shift * std::log(2.0);
            grown = std::copysign(std::exp(logGrown), sign * excess);
        }
        result = -grown - std::ldexp(bScaled, -shift);
    }
    requireFinite("PV", result);
    return result;
}

} // namespace rt
