// Late-bound reads, writes and calls on a server with a property of every type a value
// converts to, with values of every type a caller may pass, in any count and under any
// argument names. Each call either succeeds or raises one of the documented errors (6,
// 13, 438, 448, 450, or the server's own 1004) with a description and a detail; a
// refused write leaves the property as it was; a value written reads back as an exact
// oracle says it must: integers in 128 bits, rounding halves to even, and a double only
// where it holds the integer exactly.
#include "runtime/automation/object.h"
#include "runtime/lib/error.h"
#include "runtime/lib/fuzz/fuzzinput.h"

#include <QDate>
#include <QLocale>
#include <QObject>
#include <QStringList>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <set>

using namespace Qt::StringLiterals;

// The server under test: a property for each type a value is converted to, plus methods that echo
// their arguments, so a result can be compared with what was passed in. RO has no WRITE and
// refuses every write. The names here are repeated as strings in integerTargets and in the lists
// of the Session methods, so a member added here has to be added there as well.
class Target : public QObject {
    Q_OBJECT
    Q_PROPERTY(double D MEMBER d)
    Q_PROPERTY(float F MEMBER f)
    Q_PROPERTY(int I MEMBER i)
    Q_PROPERTY(uint UI MEMBER ui)
    Q_PROPERTY(short S MEMBER s)
    Q_PROPERTY(ushort US MEMBER us)
    Q_PROPERTY(long L MEMBER l)
    Q_PROPERTY(ulong UL MEMBER ul)
    Q_PROPERTY(qlonglong LL MEMBER ll)
    Q_PROPERTY(qulonglong ULL MEMBER ull)
    Q_PROPERTY(signed char SC MEMBER sc)
    Q_PROPERTY(uchar UC MEMBER uc)
    Q_PROPERTY(bool B MEMBER b)
    Q_PROPERTY(QString T MEMBER t)
    Q_PROPERTY(QVariant V MEMBER v)
    Q_PROPERTY(int RO READ readOnly)

public:
    // MEMBER properties store straight into these fields. Nothing resets them between steps, so a
    // write finds whatever the previous one left.
    double d = 0;
    float f = 0;
    int i = 0;
    uint ui = 0;
    short s = 0;
    ushort us = 0;
    long l = 0;
    ulong ul = 0;
    qlonglong ll = 0;
    qulonglong ull = 0;
    signed char sc = 0;
    uchar uc = 0;
    bool b = false;
    QString t;
    QVariant v;

    int readOnly() const { return 7; }

    Q_INVOKABLE qlonglong Whole(qlonglong Value) const { return Value; }
    // Scale has a default, so a call may leave it out; Value has none. named() relies on this
    // difference.
    Q_INVOKABLE double Real(double Value, short Scale = 1) const { return Value * Scale; }
    Q_INVOKABLE QString Text(const QString& Value, bool Flag) const { return Flag ? Value : QString(); }
    // A parameter narrower than the values passed, so arguments outside 0 to 255 occur.
    Q_INVOKABLE int Byte(uchar Value) const { return Value; }
    Q_INVOKABLE void Fail(int Code) const
    {
        // The code goes into the detail as digits, so the detail is never empty, as attempt()
        // demands of every error.
        throw rt::RuntimeError(rt::ApplicationDefined, u"Отказ сервера"_s, QString::number(Code));
    }
};

namespace {

using Int128 = __int128;

// The exact number a value stands for, as the oracle reads it.
struct Exact {
    // None is for values without a number, such as dates and objects. Text is not parsed: for it
    // the checks only narrow down which errors may come.
    enum Kind { None, Whole, Real, Text } kind = None;
    Int128 whole = 0;
    double real = 0;
};

Exact exactOf(const QVariant& value)
{
    Exact e;
    auto whole = [&](Int128 x) { e.kind = Exact::Whole; e.whole = x; };
    switch (value.typeId()) {
    // An empty value counts as 0, and in the next case True counts as -1.
    case QMetaType::UnknownType: whole(0); break;
    case QMetaType::Bool: whole(value.toBool() ? -1 : 0); break;
    case QMetaType::Char: whole(value.value<char>()); break;
    case QMetaType::SChar: whole(value.value<signed char>()); break;
    case QMetaType::UChar: whole(value.value<uchar>()); break;
    case QMetaType::Short: whole(value.value<short>()); break;
    case QMetaType::UShort: whole(value.value<ushort>()); break;
    case QMetaType::Int: whole(value.value<int>()); break;
    case QMetaType::UInt: whole(value.value<uint>()); break;
    case QMetaType::Long: whole(value.value<long>()); break;
    case QMetaType::ULong: whole(value.value<ulong>()); break;
    case QMetaType::LongLong: whole(value.value<qlonglong>()); break;
    case QMetaType::ULongLong: whole(value.value<qulonglong>()); break;
    case QMetaType::Double: e.kind = Exact::Real; e.real = value.toDouble(); break;
    case QMetaType::Float: e.kind = Exact::Real; e.real = value.value<float>(); break;
    case QMetaType::QString: e.kind = Exact::Text; break;
    // Dates and object references end here and stay None.
    default: break;
    }
    return e;
}

// Writes a 128-bit integer in decimal, a type QString::number does not take. For a negative number
// the remainders are negative or zero too, so each digit is negated instead of the number, which
// also works for the lowest value. -25 gives the remainders -5 and -2, so 5 and then 2 in front of
// it, and last the sign.
QString decimal(Int128 x)
{
    // The loop would produce an empty text for zero.
    if (x == 0)
        return u"0"_s;
    const bool negative = x < 0;
    QString digits;
    while (x != 0) {
        const int digit = int(x % 10);
        digits.prepend(QChar(u'0' + (negative ? -digit : digit)));
        x /= 10;
    }
    return negative ? u"-"_s + digits : digits;
}

// An integer property's range, and its value read back.
struct IntegerTarget {
    const char* name;
    // Both bounds are included. 128 bits hold the lowest qlonglong and the highest qulonglong
    // alike, so one comparison serves every type.
    Int128 low;
    Int128 high;
};

// Takes the bounds from the compiler's own type, so long and ulong follow the platform's width.
template <class T>
constexpr IntegerTarget integerTarget(const char* name)
{
    return {name, Int128(std::numeric_limits<T>::min()), Int128(std::numeric_limits<T>::max())};
}

// Only the whole-number properties; check() treats D, F, B, T and V by rules of their own.
const IntegerTarget integerTargets[] = {
    integerTarget<int>("I"),         integerTarget<uint>("UI"),   integerTarget<short>("S"),
    integerTarget<ushort>("US"),     integerTarget<long>("L"),    integerTarget<ulong>("UL"),
    integerTarget<qlonglong>("LL"),  integerTarget<qulonglong>("ULL"),
    integerTarget<signed char>("SC"), integerTarget<uchar>("UC"),
};

// Gives nothing when the property reads back as something other than a whole number, and comparing
// that with the wanted value is then false.
std::optional<Int128> integerRead(const QVariant& value)
{
    const Exact e = exactOf(value);
    if (e.kind != Exact::Whole)
        return std::nullopt;
    return e.whole;
}

// The same number; a MEMBER property keeps its old value when the new one compares
// equal, so -0 written over 0 reads as 0.
bool sameNumber(double a, double b)
{
    // NaN differs from itself, so a NaN that came back as NaN has to be accepted separately.
    return a == b || (std::isnan(a) && std::isnan(b));
}

// Whether the double holds the integer exactly (long double holds every 64-bit integer).
bool doubleHolds(Int128 x)
{
    // The casts below are only right within 64 bits, so anything wider is turned away first.
    if (x > Int128(std::numeric_limits<qulonglong>::max()) || x < Int128(std::numeric_limits<qlonglong>::min()))
        return false;
    // Negative numbers go through the signed type and the rest through the unsigned one, which
    // together cover the whole range. A trip to double and back then shows any loss:
    // 9007199254740993 returns as 9007199254740992, so it is not held.
    const long double wide = x < 0 ? (long double)(qlonglong)x : (long double)(qulonglong)x;
    return (long double)(double)wide == wide;
}

// attempt() aborts on any error number missing from this set.
const std::set<int> documented = {rt::Overflow, rt::TypeMismatch, rt::NoSuchMember, 448, 450, rt::ApplicationDefined};

// Turns the fuzzer's bytes into calls on one Target that lives as long as the session. Each step
// draws its choices from the input, makes the call through attempt() and compares the outcome with
// what the method table or the oracle predicts.
class Session : public FuzzInput {
public:
    Session(const uint8_t* data, size_t size) : FuzzInput(data, size)
    {
        object_ = rt::Object(rt::makeObject<Target>());
    }

    void step()
    {
        // One byte picks the action. The locale may change between steps, so check() asks
        // QLocale() for the decimal sign each time instead of assuming a comma.
        switch (byte() % 6) {
        case 0: write(); break;
        case 1: readOne(); break;
        case 2: positional(); break;
        case 3: named(); break;
        case 4: pinLocale(Desktops::AsciiDigits); break;
        default: unknown(); break;
        }
    }

private:
    QVariant value()
    {
        // Drawn before the type is chosen, so even the cases that ignore it use up its bytes. The
        // same 64 bits serve as a double here and, copied into raw, as an integer.
        const double bits = number();
        qulonglong raw;
        std::memcpy(&raw, &bits, sizeof raw);
        switch (byte() % 20) {
        case 0: return QVariant();
        case 1: return bool(raw & 1);
        case 2: return bits;
        // Shifting by the low six bits, 0 to 63 places, spreads the whole numbers over all
        // magnitudes; unshifted they would nearly all be huge.
        case 3: return double(qlonglong(raw) >> (raw & 63));
        case 4: return QVariant::fromValue(float(bits));
        case 5: return int(raw);
        // The integer cases keep the low bits of raw: when those end in FFFF, the short is -1 and
        // the ushort 65535.
        case 6: return uint(raw);
        case 7: return QVariant::fromValue(short(raw));
        case 8: return QVariant::fromValue(ushort(raw));
        case 9: return QVariant::fromValue(long(raw));
        case 10: return QVariant::fromValue(ulong(raw));
        case 11: return qlonglong(raw);
        case 12: return qulonglong(raw);
        case 13: return QVariant::fromValue((signed char)raw);
        case 14: return QVariant::fromValue(uchar(raw));
        case 15: return QVariant::fromValue(char(raw));
        case 16: return QString::number(qlonglong(raw) >> (raw & 63));
        case 17: return utf8(24);
        // A valid value that is neither a number nor a text, for the type mismatch path.
        case 18: return QDate(2024, 1, 31);
        // Either a live object or an empty reference.
        default: return QVariant::fromValue(raw & 1 ? other_ : rt::ObjectRef());
        }
    }

    // Takes one byte for the name and one for its case, because members and arguments must be
    // found in any case. The list must not be empty.
    QString name(const QStringList& names)
    {
        QString chosen = names[byte() % names.size()];
        return (byte() & 1) ? chosen.toLower() : chosen;
    }

    // A call that may be refused: only with a documented error, described.
    template <class Call>
    std::optional<int> attempt(Call call)
    {
        // Only RuntimeError is caught; any other exception leaves the harness and ends the run. An
        // empty result means the call succeeded, otherwise it is the error's number.
        try {
            call();
            return std::nullopt;
        } catch (const rt::RuntimeError& error) {
            if (!documented.contains(error.number()) || error.description().isEmpty() || error.detail().isEmpty())
                std::abort();
            return error.number();
        }
    }

    void write()
    {
        static const QStringList names = {u"D"_s, u"F"_s, u"I"_s, u"UI"_s, u"S"_s, u"US"_s, u"L"_s, u"UL"_s,
                                          u"LL"_s, u"ULL"_s, u"SC"_s, u"UC"_s, u"B"_s, u"T"_s, u"V"_s, u"RO"_s};
        const QString property = name(names);
        const QVariant written = value();
        // Kept to show that a refused write changes nothing.
        const QVariant before = object_.get(property).value();
        QVariant after;
        const std::optional<int> refused = attempt([&] { object_.set(property, written); });
        // Read outside attempt() because reading a property is not allowed to fail, whatever the
        // write did.
        after = object_.get(property).value();
        char bits[96];
        // %a prints a double exactly, in hexadecimal, so two values that differ in the last bit
        // look different in the message.
        std::snprintf(bits, sizeof bits, "%a -> %a", written.toDouble(), after.toDouble());
        // Composed before any check of this write, so that expect() can name the call.
        last_ = u"%1 = %2 %3: %4, reads %5 %6"_s.arg(property, QLatin1String(written.typeName()), written.toString())
                    .arg(refused.value_or(0)).arg(QLatin1String(after.typeName()), QLatin1String(bits));
        if (refused) {
            // A property holding NaN never equals its earlier self, hence the second test.
            if (!(after == before || (std::isnan(after.toDouble()) && std::isnan(before.toDouble()))))
                std::abort();
        }
        // name() may have lowered the case, while check() compares with capitals.
        check(property.toUpper(), written, refused, after);
    }

    // What the oracle expects of a write of written into property.
    void check(const QString& property, const QVariant& written, std::optional<int> refused, const QVariant& read)
    {
        const Exact e = exactOf(written);
        const bool object = rt::holdsObject(written);
        // Comes before any look at the value: a read-only property refuses all of them alike.
        if (property == u"RO"_s) {
            expect(refused == rt::NoSuchMember);
            return;
        }
        if (property == u"V"_s) {
            expect(!refused);
            // Integers narrower than int are expected back from V as int, so a short of -5 reads
            // as an int of -5. Floating values are compared as numbers to let NaN through, and for
            // an object only the acceptance is checked.
            const bool narrow = written.typeId() == QMetaType::Short || written.typeId() == QMetaType::UShort
                                || written.typeId() == QMetaType::SChar || written.typeId() == QMetaType::UChar
                                || written.typeId() == QMetaType::Char;
            if (narrow)
                expect(read == QVariant(int(e.whole)));
            else if (written.typeId() == QMetaType::Float)
                expect(sameNumber(read.toDouble(), e.real));
            else if (written.typeId() == QMetaType::Double)
                expect(sameNumber(read.toDouble(), e.real));
            else if (!object)
                expect(read == written);
            return;
        }
        if (object || e.kind == Exact::None) {
            // Only T may accept a value without a number, such as a date; an object is a type
            // mismatch there as well.
            expect(refused == rt::TypeMismatch || (property == u"T"_s && !object && !refused));
            return;
        }
        for (const IntegerTarget& target : integerTargets) {
            if (property != QLatin1String(target.name))
                continue;
            if (e.kind == Exact::Text) {
                expect(!refused || refused == rt::TypeMismatch || refused == rt::Overflow);
                return;
            }
            // Stays empty for NaN, for infinities and for anything from 2^100 up, and all of these
            // must overflow.
            std::optional<Int128> wanted;
            if (e.kind == Exact::Whole) {
                wanted = e.whole;
            } else if (std::isfinite(e.real)) {
                // In the default rounding mode a half goes to the even neighbour: for UC, 254.5
                // becomes 254 and is stored, while 255.5 becomes 256 and overflows.
                const double rounded = std::nearbyint(e.real);
                // 2^100 keeps the cast within 128 bits and is still far beyond every target's
                // range.
                if (std::abs(rounded) < 0x1p100)
                    wanted = Int128(rounded);
            }
            if (wanted && *wanted >= target.low && *wanted <= target.high) {
                expect(!refused && integerRead(read) == *wanted);
            } else {
                expect(refused == rt::Overflow);
            }
            return;
        }
        if (property == u"D"_s || property == u"F"_s) {
            if (e.kind == Exact::Text) {
                expect(!refused || refused == rt::TypeMismatch || refused == rt::Overflow);
                return;
            }
            // A whole number that a double would have to round is refused rather than changed, and
            // this holds for F too.
            if (e.kind == Exact::Whole && !doubleHolds(e.whole)) {
                expect(refused == rt::Overflow);
                return;
            }
            const double wide = e.kind == Exact::Whole ? double((long double)(e.whole < 0 ? (long double)(qlonglong)e.whole
                                                                                     : (long double)(qulonglong)e.whole))
                                                       : e.real;
            if (property == u"D"_s) {
                expect(!refused && sameNumber(read.toDouble(), wide));
            } else if (std::isfinite(float(wide)) || !std::isfinite(wide)) {
                // F may lose digits but not range: 16777217 reads back as 16777216, whereas a
                // finite 1e300 would turn infinite and must overflow. Values already infinite or
                // NaN pass through.
                const double single = float(wide);
                expect(!refused && (sameNumber(read.toDouble(), single) || (std::isnan(single) && std::isnan(read.toDouble()))));
            } else {
                expect(refused == rt::Overflow);
            }
            return;
        }
        if (property == u"B"_s) {
            if (e.kind == Exact::Text) {
                expect(!refused || refused == rt::TypeMismatch);
                return;
            }
            // Nothing is rounded first, so 0.5 is True, and so is NaN, since it differs from 0.
            expect(!refused && read == QVariant(e.kind == Exact::Whole ? e.whole != 0 : e.real != 0));
            return;
        }
        if (property == u"T"_s) {
            expect(!refused);
            // Has to precede the whole-number case, where True counts as -1 and the text would be
            // expected to be "-1". An empty value also counts as a whole 0, so that case excludes
            // it, and its text must be empty.
            if (written.typeId() == QMetaType::Bool)
                expect(read == QVariant(written.toBool() ? u"True"_s : u"False"_s));
            else if (e.kind == Exact::Whole && written.isValid())
                expect(read == QVariant(decimal(e.whole)));
            else if (!written.isValid())
                expect(read.toString().isEmpty());
            else if (e.kind == Exact::Real && std::abs(e.real) >= 1.797693134862315e308 && std::isfinite(e.real))
                // Shown to 15 digits, the largest doubles pass DBL_MAX: a text no double reads.
                expect(read == QVariant((e.real < 0 ? u"-1"_s : u"1"_s) + QLocale().decimalPoint()
                                        + u"79769313486232E+308"_s));
            else if (e.kind == Exact::Real && std::isfinite(e.real)) {
                // The text shows about 15 digits, so it is read back in the current locale and
                // allowed a relative error of 1e-14. For 0 that leaves no room at all.
                bool ok = false;
                const double back = QLocale().toDouble(read.toString(), &ok);
                expect(ok && std::abs(back - e.real) <= 1e-14 * std::abs(e.real));
            }
        }
    }

    // Aborts, saying which call the oracle disagreed with.
    void expect(bool condition)
    {
        if (condition)
            return;
        // Aborting makes the disagreement a crash, which is how the fuzzer recognises and saves
        // the input.
        std::fprintf(stderr, "unexpected outcome: %s\n", qPrintable(last_));
        std::abort();
    }

    void readOne()
    {
        static const QStringList names = {u"D"_s, u"LL"_s, u"T"_s, u"RO"_s, u"Whole"_s, u"Fail"_s, u"V"_s};
        const QString member = name(names);
        // The low bit decides whether an argument goes along. A property given one, or a method
        // read without its own, must be refused with 450; Whole and Fail with an argument only
        // have to satisfy attempt().
        if (byte() & 1) {
            const QVariant argument = value();
            const std::optional<int> refused = attempt([&] { object_.get(member, argument); });
            // Properties take no argument.
            if (member.compare(u"Whole"_s, Qt::CaseInsensitive) != 0 && member.compare(u"Fail"_s, Qt::CaseInsensitive) != 0)
                expect(refused == 450);
        } else {
            const std::optional<int> refused = attempt([&] { object_.get(member); });
            // A method read without its arguments.
            if (member.compare(u"Whole"_s, Qt::CaseInsensitive) == 0 || member.compare(u"Fail"_s, Qt::CaseInsensitive) == 0)
                expect(refused == 450);
            else
                expect(!refused);
        }
    }

    void positional()
    {
        const QVariant argument = value();
        // Assigned only if the call returns, so it is compared only where no refusal came.
        qlonglong result = 0;
        const std::optional<int> refused = attempt([&] { result = object_.get("Whole", argument).value().toLongLong(); });
        const Exact e = exactOf(argument);
        if (e.kind == Exact::Whole) {
            // Of the types value() makes, only the unsigned 64-bit ones can exceed this range,
            // from 2^63 up. Reals and texts get no prediction here beyond a documented error.
            const bool fits = e.whole >= std::numeric_limits<qlonglong>::min() && e.whole <= std::numeric_limits<qlonglong>::max();
            expect(fits ? (!refused && result == qlonglong(e.whole)) : refused == rt::Overflow);
        } else if (e.kind == Exact::None || rt::holdsObject(argument)) {
            expect(refused == rt::TypeMismatch);
        }
    }

    void named()
    {
        static const QStringList methods = {u"Whole"_s, u"Real"_s, u"Text"_s, u"Byte"_s, u"Fail"_s};
        // Other and the empty name belong to no method, so they produce the foreign case.
        static const QStringList names = {u"Value"_s, u"Scale"_s, u"Flag"_s, u"Code"_s, u"Other"_s, QString()};
        const QString method = name(methods);
        QList<rt::NamedArgument> arguments;
        // Up to four arguments, drawn with repetition, so a name can occur twice, perhaps in
        // different case. The braces evaluate name() before value(), which keeps the use of input
        // bytes the same on every run.
        for (int count = byte() % 5; count > 0; --count)
            arguments.append({name(names), value()});
        const std::optional<int> refused = attempt([&] { object_.call(method, arguments); });

        // Names no parameter of the method has, names given twice, and names left out.
        static const QMap<QString, QStringList> parameters = {
            {u"whole"_s, {u"value"_s}}, {u"real"_s, {u"value"_s, u"scale"_s}},
            {u"text"_s, {u"value"_s, u"flag"_s}}, {u"byte"_s, {u"value"_s}}, {u"fail"_s, {u"code"_s}}};
        // Lowered on both sides, so that Value and VALUE count as the same argument given twice.
        const QStringList known = parameters.value(method.toLower());
        QStringList given;
        bool doubled = false, foreign = false;
        for (const rt::NamedArgument& argument : arguments) {
            doubled = doubled || given.contains(argument.name.toLower());
            foreign = foreign || !known.contains(argument.name.toLower());
            given.append(argument.name.toLower());
        }
        // The order of these tests is the precedence expected of the errors: a repeated name wins
        // over an unknown one, and that over a missing one. Value, value and Other together must
        // give 450, not 448.
        if (doubled) {
            expect(refused == 450);
        } else if (foreign) {
            // An empty name counts as unknown too.
            expect(refused == 448);
        } else if (!given.contains(u"value"_s) && !given.contains(u"code"_s)) {
            // Unknown names are ruled out by now, so having neither value nor code means the
            // method's first parameter is missing.
            expect(refused == 450);
        } else if (method.compare(u"Text"_s, Qt::CaseInsensitive) == 0 && !given.contains(u"flag"_s)) {
            // Flag has no default, so Text needs both arguments; Real may go without Scale.
            expect(refused == 450);
        } else if (method.compare(u"Fail"_s, Qt::CaseInsensitive) == 0) {
            // Fail never returns normally: either its argument is refused or it raises the
            // server's own error.
            expect(refused == rt::ApplicationDefined || refused == rt::TypeMismatch || refused == rt::Overflow);
        } else {
            expect(!refused || refused == rt::TypeMismatch || refused == rt::Overflow);
        }
    }

    void unknown()
    {
        const QString member = utf8(12);
        static const QStringList known = {u"D"_s, u"F"_s, u"I"_s, u"UI"_s, u"S"_s, u"US"_s, u"L"_s, u"UL"_s,
                                          u"LL"_s, u"ULL"_s, u"SC"_s, u"UC"_s, u"B"_s, u"T"_s, u"V"_s, u"RO"_s,
                                          u"Whole"_s, u"Real"_s, u"Text"_s, u"Byte"_s, u"Fail"_s};
        // Random text may happen to spell a real member, in any case; this step has no prediction
        // for those.
        if (known.contains(member, Qt::CaseInsensitive))
            return;
        const std::optional<int> refused = attempt([&] { object_.call(member); });
        expect(refused == rt::NoSuchMember);
        // Writing to an unknown name has to fail in the same way as calling it.
        expect(attempt([&] { object_.set(member, 1); }) == rt::NoSuchMember);
    }

    QString last_;
    rt::Object object_;
    // Another object to pass as a value; the target may hold it, never itself.
    rt::ObjectRef other_ = rt::makeObject<Target>();
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The locale is process-wide and an earlier input may have changed it; setting it here lets
    // each input reproduce its result alone.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    Session session(data, size);
    // The cap of 64 steps bounds the time a long input can take.
    for (int steps = 0; steps < 64 && !session.atEnd(); ++steps)
        session.step();
    return 0;
}

#include "fuzz_automation.moc"
