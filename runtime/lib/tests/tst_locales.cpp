#include "raised.h"
#include "runtime/lib/conversion.h"
#include "runtime/lib/format.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTest>

#include <cfloat>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace Qt::StringLiterals;

// Every locale Qt knows, as a desktop: what the named formats write, the conversions read
// back, and no date or time format leaves the punctuation of a field it dropped. Then the
// faults once found on such desktops, one row each.
class LocalesTest : public QObject {
    Q_OBJECT
private slots:
    // en_US: the texts that numbersReadBack takes its expected values from.
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void cleanupTestCase() { QLocale::setDefault(QLocale::system()); }

    void numbersReadBack_data() { everyLocale(); }
    void numbersReadBack();
    void datesReadBack_data() { everyLocale(); }
    void datesReadBack();
    void noStrayPunctuation_data() { everyLocale(); }
    void noStrayPunctuation();

    void readsAsNumber_data();
    void readsAsNumber();
    void refused_data();
    void refused();
    void datesRefused_data();
    void datesRefused();
    void written_data();
    void written();

private:
    static void everyLocale();
};

namespace {

constexpr const char* numberFormats[] = {"General Number", "Fixed", "Standard", "Currency", "Percent", "Scientific"};
constexpr const char* dateFormats[] = {"General Date", "Long Date", "Medium Date", "Short Date",
                                       "Long Time", "Medium Time", "Short Time"};

// Large, small, negative and many-digit values, and those that round to a carry or to zero.
constexpr double values[] = {
    4654646.544564, -4654646.544564, 0.0, 0.5, -0.004, 999.995, 1234567890123.4567,
    -98765432109876543210.0, 1.5e300, -1e-20, 5e-324, DBL_MAX, 0.1 + 0.2, 123456789012345.0,
};

rt::DateValue at(int year, int month, int day, int hour, int minute, int second)
{
    return rt::DateValue::fromDateTime(QDateTime(QDate(year, month, day), QTime(hour, minute, second)));
}

// Mornings, afternoons, the hour after midnight and noon, a date alone, a time alone, the
// first and last days and a day before the epoch.
const rt::DateValue moments[] = {
    at(2024, 12, 21, 15, 30, 45), rt::DateValue::fromDate(QDate(1960, 5, 17)), at(100, 1, 1, 6, 5, 9),
    at(9999, 12, 31, 23, 59, 59), at(2000, 2, 29, 12, 0, 0), at(2026, 12, 30, 0, 30, 7),
    rt::DateValue(0.25), rt::DateValue(-1.25),
};

QString nameOf(const QLocale& locale)
{
    return QLocale::languageToCode(locale.language()) + u'_' + QLocale::scriptToCode(locale.script()) + u'_'
        + QLocale::territoryToCode(locale.territory());
}

// The value that an en_US text of a named number format stands for, read without the
// library: digits, full stop and exponent as written; "-" before the digits or "(...)" for
// a negative value; "%" for hundredths; "$" and "," left out. Nothing when it lies past
// the largest double (1.79769313486232E+308, DBL_MAX shown to 15 digits).
std::optional<double> shownValue(const QString& text)
{
    std::string plain;
    bool negative = false;
    int scale = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if ((c >= u'0' && c <= u'9') || c == u'.') {
            plain += char(c.unicode());
        } else if (c == u'E') {
            plain += 'e';
            plain += char(text[++i].unicode());
        } else if (c == u'(' || c == u'-') {
            negative = true;
        } else if (c == u'%') {
            scale = -2;
        }
    }
    if (scale != 0)
        plain += "e-2";
    double value = 0;
    if (std::from_chars(plain.data(), plain.data() + plain.size(), value).ec != std::errc())
        return std::nullopt;
    return negative ? -value : value;
}

// The read value, or the refusal's detail and number.
QString readBack(const QString& text, double& value, int& number)
{
    try {
        value = rt::toDouble(text);
        return {};
    } catch (const rt::RuntimeError& error) {
        number = error.number();
        return error.detail();
    }
}

QString describe(double value)
{
    return QString::number(value, 'g', 17);
}

QString describe(const rt::DateValue& value)
{
    return QStringLiteral("%1%2").arg(describe(value.serial), value.hasDate() ? QString() : QStringLiteral(" (time)"));
}

// What a dropped field can leave: an empty bracket pair, a blank or comma at either end, two
// blanks in a row, two commas. (A blank before a comma is some locales' own: nnh_CM's long
// date "dddd , 'lyɛ̌ʼ' d ...".)
const QRegularExpression stray(QStringLiteral(
    "[(\\[\\x{ff08}]\\s*[)\\]\\x{ff09}]|^[\\s,\\x{060c}]|[\\s,\\x{060c}]$|\\s\\s|[,\\x{060c}]\\s*[,\\x{060c}]"));

} // namespace

void LocalesTest::everyLocale()
{
    QTest::addColumn<QLocale>("locale");
    for (const QLocale& locale : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory))
        QTest::newRow(qPrintable(nameOf(locale))) << locale;
}

void LocalesTest::numbersReadBack()
{
    QFETCH(QLocale, locale);
    // What each text stands for, from the en_US text of the same value and format; a text
    // past the double's range is refused as an overflow.
    std::vector<std::optional<double>> expected;
    for (double value : values) {
        for (const char* name : numberFormats)
            expected.push_back(shownValue(rt::format(value, QString::fromLatin1(name))));
    }
    QLocale::setDefault(locale);
    QStringList failures;
    size_t next = 0;
    for (double value : values) {
        for (const char* name : numberFormats) {
            const QString text = rt::format(value, QString::fromLatin1(name));
            double back = 0;
            int error = 0;
            const QString refusal = readBack(text, back, error);
            const std::optional<double> want = expected[next++];
            // A percentage converts, and the numeric test does not pass it.
            const bool numeric = std::string_view(name) != "Percent";
            const bool met = want ? refusal.isEmpty() && back == *want && rt::isNumeric(text) == numeric
                                  : error == rt::Overflow && !rt::isNumeric(text);
            if (!met)
                failures << QStringLiteral("%1 of %2: «%3» read as %4, expected %5")
                                .arg(QLatin1String(name), describe(value), text,
                                     refusal.isEmpty() ? describe(back) : refusal,
                                     want ? describe(*want) : QStringLiteral("an overflow"));
        }
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
}

void LocalesTest::datesReadBack()
{
    QFETCH(QLocale, locale);
    QLocale::setDefault(locale);
    QStringList failures;
    for (const rt::DateValue& moment : moments) {
        // A time alone shows, as a short date, the day of the epoch.
        const rt::DateValue day = rt::DateValue::fromDate(moment.hasDate() ? moment.date() : QDate(1899, 12, 30));
        const struct {
            const char* name;
            rt::DateValue value;
        } shown[] = {{"General Date", moment}, {"Short Date", day}};
        for (const auto& [name, want] : shown) {
            const QString text = rt::format(moment, QString::fromLatin1(name));
            try {
                const rt::DateValue back = rt::toDate(text);
                if (back.serial != want.serial || back.hasDate() != want.hasDate())
                    failures << QStringLiteral("%1 of %2: «%3» read as %4")
                                    .arg(QLatin1String(name), describe(moment), text, describe(back));
            } catch (const rt::RuntimeError& error) {
                failures << QStringLiteral("%1 of %2: %3").arg(QLatin1String(name), describe(moment), error.detail());
            }
        }
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
}

void LocalesTest::noStrayPunctuation()
{
    QFETCH(QLocale, locale);
    QLocale::setDefault(locale);
    QStringList failures;
    for (const rt::DateValue& moment : moments) {
        for (const char* name : dateFormats) {
            QString text = rt::format(moment, QString::fromLatin1(name));
            text.remove(QRegularExpression(QStringLiteral("[\\x{200e}\\x{200f}\\x{061c}]")));
            if (text.contains(stray))
                failures << QStringLiteral("%1 of %2: «%3»").arg(QLatin1String(name), describe(moment), text);
        }
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
}

void LocalesTest::readsAsNumber_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    const QLocale egypt(QLocale::Arabic, QLocale::Egypt);
    QTest::newRow("ar_EG: its own digits") << egypt << u"١٠٠٠"_s << 1000.0;
    QTest::newRow("ar_EG: its own digits and decimal separator") << egypt << u"٩٩٩٫٥"_s << 999.5;
    QTest::newRow("ar_EG: a Fixed result") << egypt << u"٩٩٩٫٥٠"_s << 999.5;
    QTest::newRow("ar_EG: a full stop for the decimal separator") << egypt << u"999.5"_s << 999.5;
    QTest::newRow("ar_EG: its own digits, full stop") << egypt << u"٩٩٩.٥"_s << 999.5;
    QTest::newRow("ar_EG: its group separator") << egypt << u"١٬٠٠٠٫٥"_s << 1000.5;
    QTest::newRow("ar_EG: a comma for the group separator") << egypt << u"1,000.5"_s << 1000.5;
    QTest::newRow("ar_EG: its minus with its mark") << egypt << u"\u061c-١٠"_s << -10.0;
    QTest::newRow("ar_EG: a percentage") << egypt << u"٥٠٫٠٠%"_s << 0.5;
    QTest::newRow("ar_EG: its own percent sign") << egypt << u"٥٠٫٠٠\u066a\u061c"_s << 0.5;
    QTest::newRow("ar_EG: its currency") << egypt << u"\u061c-١٬٢٣٤٫٥٠\u00a0ج.م.\u200f"_s << -1234.5;
    QTest::newRow("fa_IR: its own digits and decimal separator") << QLocale(QLocale::Persian, QLocale::Iran) << u"۱۲۳٫۵"_s << 123.5;
    QTest::newRow("fa_IR: its minus") << QLocale(QLocale::Persian, QLocale::Iran) << u"\u200e\u2212۱۲"_s << -12.0;
    QTest::newRow("bn_BD: Bengali digits, Indian groups")
        << QLocale(QLocale::Bengali, QLocale::Bangladesh) << u"১২,৩৪,৫৬৭.৮৯"_s << 1234567.89;
    QTest::newRow("mr_IN: Devanagari digits") << QLocale(QLocale::Marathi, QLocale::India) << u"१२३.५"_s << 123.5;
    QTest::newRow("ff_Adlm: digits outside the BMP")
        << QLocale(QLocale::Fulah, QLocale::AdlamScript, QLocale::Nigeria) << u"\U0001E951\u2E41\U0001E952\U0001E953\U0001E954.\U0001E955"_s
        << 1234.5;
    QTest::newRow("de_CH: an apostrophe for its group separator")
        << QLocale(QLocale::German, QLocale::Switzerland) << u"1'234.50"_s << 1234.5;

    // The C locale writes no group separators, yet reads its comma between groups of three.
    QTest::newRow("C: groups of three") << QLocale::c() << u"1,234,567.5"_s << 1234567.5;

    const QLocale russia(QLocale::Russian, QLocale::Russia);
    QTest::newRow("ru_RU: a narrow no-break space between groups") << russia << u"1\u202f000"_s << 1000.0;
    QTest::newRow("ru_RU: narrow no-break spaces and a decimal comma") << russia << u"1\u202f234\u202f567,5"_s << 1234567.5;
    QTest::newRow("ru_RU: a thin space between groups") << russia << u"12\u2009345"_s << 12345.0;
    QTest::newRow("ru_RU: a currency text") << russia << u"4\u00a0654\u00a0646,54\u00a0₽"_s << 4654646.54;
    QTest::newRow("ru_RU: a typed currency text") << russia << u"-1 234,5 ₽"_s << -1234.5;
    QTest::newRow("ru_RU: a percentage") << russia << u"2,92%"_s << 0.0292;
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("en_US: a negative currency text") << us << u"($4,654,646.54)"_s << -4654646.54;
    QTest::newRow("en_US: a minus before the currency symbol") << us << u"-$5"_s << -5.0;
    QTest::newRow("en_US: a percentage") << us << u"465464654.46%"_s << 4654646.5446;
}

void LocalesTest::readsAsNumber()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QFETCH(double, expected);
    QLocale::setDefault(locale);
    // A percentage converts, and the numeric test does not pass it: "7%" typed as a rate in
    // per cent would be taken as 0.07.
    const bool percentage = text.contains(u'%') || text.contains(u'\u066a');
    QCOMPARE(rt::isNumeric(text), !percentage);
    QCOMPARE(rt::toDouble(text), expected);
}

void LocalesTest::refused_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");

    QTest::newRow("C: a group of four") << QLocale::c() << u"1234,567"_s;
    const QLocale egypt(QLocale::Arabic, QLocale::Egypt);
    QTest::newRow("ar_EG: two decimal separators") << egypt << u"١٫٥.٥"_s;
    QTest::newRow("ar_EG: a comma for a decimal separator") << egypt << u"1,5"_s;
    QTest::newRow("ar_EG: digits of another script") << egypt << u"۱۲"_s;
    const QLocale russia(QLocale::Russian, QLocale::Russia);
    QTest::newRow("ru_RU: a misplaced narrow no-break space") << russia << u"12\u202f34"_s;
    QTest::newRow("ru_RU: a percent sign alone") << russia << u"%"_s;
    QTest::newRow("ru_RU: a currency symbol alone") << russia << u"₽"_s;
    QTest::newRow("ru_RU: another currency") << russia << u"$5"_s;
    QTest::newRow("ru_RU: two signs around a currency") << russia << u"--5 ₽"_s;
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("en_US: a sign inside the negative pattern") << us << u"(-$5)"_s;
    QTest::newRow("en_US: brackets without a currency") << us << u"(5)"_s;
    QTest::newRow("en_US: two percent signs") << us << u"5%%"_s;
}

void LocalesTest::refused()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QLocale::setDefault(locale);
    QVERIFY(!rt::isNumeric(text));
    const auto error = raised([&] { rt::toDouble(text); });
    QVERIFY(error);
    QCOMPARE(error->number(), 13);
}

void LocalesTest::datesRefused_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");

    // Texts that stop where a locale's time form has quoted words: no time at all.
    const QLocale norway(QLocale::NorwegianNynorsk, QLocale::Norway);
    QTest::newRow("nn_NO: empty text, the time form opening with a word") << norway << QString();
    QTest::newRow("nn_NO: the word's first letter alone") << norway << u"k"_s;
    const QLocale canada(QLocale::French, QLocale::Canada);
    QTest::newRow("fr_CA: an hour without its unit") << canada << u"10 "_s;
    QTest::newRow("fr_CA: an hour and minutes without the minutes' unit") << canada << u"10 h 30 "_s;
}

void LocalesTest::datesRefused()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QLocale::setDefault(locale);
    const auto error = raised([&] { rt::toDate(text); });
    QVERIFY(error);
    QCOMPARE(error->number(), 13);
}

void LocalesTest::written_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<rt::DateValue>("moment");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    const rt::DateValue moment = at(2026, 12, 30, 23, 20, 47);
    const QLocale spain(QLocale::Spanish, QLocale::Spain);
    QTest::newRow("es_ES Long Time") << spain << moment << "Long Time" << u"23:20:47"_s;
    QTest::newRow("es_ES General Date") << spain << moment << "General Date" << u"30/12/2026 23:20:47"_s;
    const QLocale iran(QLocale::Persian, QLocale::Iran);
    QTest::newRow("fa_IR Long Time") << iran << moment << "Long Time" << u"۲۳:۲۰:۴۷"_s;
    const QLocale belarus(QLocale::Belarusian, QLocale::Belarus);
    QTest::newRow("be_BY Long Time") << belarus << moment << "Long Time" << u"23:20:47"_s;
    QTest::newRow("be_BY General Date") << belarus << moment << "General Date" << u"30.12.2026 23:20:47"_s;
    const QLocale china(QLocale::Chinese, QLocale::China);
    QTest::newRow("zh_CN Long Time, the zone before the time") << china << moment << "Long Time" << u"23:20:47"_s;
    // The zone first, and what follows it kept whole: its hour's leading zero, a designator
    // right after it, a designator at the end.
    const rt::DateValue morning = at(2026, 12, 30, 9, 5, 7);
    QTest::newRow("zh_CN Long Time, the zone before a morning time") << china << morning << "Long Time" << u"09:05:07"_s;
    QTest::newRow("zh_CN General Date, the zone before the time") << china << morning << "General Date"
                                                                  << u"2026/12/30 09:05:07"_s;
    const QLocale singapore(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::Singapore);
    QTest::newRow("zh_SG Long Time, the zone before the designator") << singapore << morning << "Long Time"
                                                                     << u"上午9:05:07"_s;
    QTest::newRow("zh_SG General Date, the zone before the designator") << singapore << moment << "General Date"
                                                                        << u"30/12/2026 下午11:20:47"_s;
    const QLocale southSudan(QLocale::Nuer, QLocale::SouthSudan);
    QTest::newRow("nus_SS Long Time, the zone first, the designator last") << southSudan << morning << "Long Time"
                                                                          << u"9:05:07 RW"_s;
    QTest::newRow("zh_TW Long Time, a day period") << QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan)
                                                  << moment << "Long Time" << u"下午11:20:47"_s;
    const QLocale egypt(QLocale::Arabic, QLocale::Egypt);
    QTest::newRow("ar_EG Fixed") << egypt << rt::DateValue(999.5) << "Fixed" << u"٩٩٩٫٥٠"_s;
}

void LocalesTest::written()
{
    QFETCH(QLocale, locale);
    QFETCH(rt::DateValue, moment);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QLocale::setDefault(locale);
    QCOMPARE(rt::format(moment, name), expected);
}

QTEST_APPLESS_MAIN(LocalesTest)
#include "tst_locales.moc"
