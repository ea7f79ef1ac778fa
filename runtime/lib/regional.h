#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>
#include <array>

namespace rt {

// How one locale writes a number: its signs, its digits and its grouping, read once from
// QLocale, whose accessors build new strings on every call and give the grouping sizes only
// through a probe number.
struct NumberSigns {
    QString decimal;
    QString group;
    QString minus;
    QString plus;
    // The signs without the direction marks some locales write around them ("\u061c-").
    QString bareMinus;
    QString barePlus;
    // The percent sign without its direction marks ("%", "\u066a").
    QString percent;
    // What a user types for a sign that keyboards lack: "." for U+066B, "," for U+066C and
    // U+2E41, "'" for U+2019; null when the sign is ASCII or its stand-in would be the other sign.
    QChar typedDecimal;
    QChar typedGroup;
    // The group separator is a blank: any blank between groups reads as one.
    bool blankGroups = false;
    // Digit grouping: the group next to the decimal separator, the groups before it, and
    // the fewest integer digits that get grouped at all.
    int leastGroup = 3;
    int higherGroup = 3;
    int groupingMinimum = 4;
    // The locale's digit zero; its digits run from it to zero + 9 (0-9, U+0660-0669, ...).
    char32_t zero = U'0';

    explicit NumberSigns(const QLocale& from);
    bool nativeDigits() const { return zero != U'0'; }
};

// What the conversions and named formats need from the regional settings, read once per locale.
struct RegionalSettings {
    QLocale locale;
    bool russian = false;

    NumberSigns number;
    // Currency takes its signs, symbol and placement from the desktop's monetary settings
    // alone: LC_MONETARY where the locale is the desktop's own, else the locale itself.
    QLocale monetaryLocale;
    NumberSigns money;
    // Currency text around the grouped amount, for positive and negative values.
    bool currencyPattern = false;
    QString currencyPrefix, currencySuffix, negativeCurrencyPrefix, negativeCurrencySuffix;

    QString shortDate;  // with a four-digit year
    QString longDate;
    QString longTime;   // without a time zone
    QString am, pm;
    std::array<QString, 12> monthAbbreviations;  // without a trailing full stop
    // Field order of the short date, for reading dates: 'd', 'M' and 'y'.
    std::array<char, 3> dateOrder{'d', 'M', 'y'};

    // The settings of QLocale(), rebuilt only when the default locale changes.
    static const RegionalSettings& current();

    explicit RegionalSettings(const QLocale& from);
};

// Blanks that locales and programs write around numbers and between groups: space, tab,
// no-break, figure, thin and narrow no-break space.
bool isBlank(QChar c);
// Direction marks (LRM, RLM, ALM) that locales write around signs, dates and amounts.
bool isDirectionMark(QChar c);

// The value 0-9 of the digit at `at`, ASCII or one of the locale's own (`zero` to zero + 9,
// a surrogate pair outside the BMP), with its length in `length`; -1 when there is none.
int digitAt(QStringView text, qsizetype at, char32_t zero, qsizetype& length);

// The text with the digits of the given zeros written 0-9; the text itself when it has none.
QString withAsciiDigits(const QString& text, char32_t zero, char32_t otherZero = U'0');

} // namespace rt
