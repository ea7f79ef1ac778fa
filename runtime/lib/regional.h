#pragma once

#include <QLocale>
#include <QString>
#include <array>

namespace rt {

// What the conversions and named formats need from the regional settings, read once per
// locale: QLocale's accessors build new strings on every call, and some of these values
// (grouping sizes, the currency pattern) are only found by formatting a probe number.
struct RegionalSettings {
    QLocale locale;
    bool russian = false;

    QString decimal;
    QString group;
    QString minus;
    QString plus;
    // The group separator is a no-break space, which nobody types: a blank stands for it.
    bool blankGroups = false;
    // Digit grouping: the group next to the decimal separator, the groups before it, and
    // the fewest integer digits that get grouped at all.
    int leastGroup = 3;
    int higherGroup = 3;
    int groupingMinimum = 4;
    // The locale writes digits other than 0-9; formats then go through QLocale itself.
    bool nativeDigits = false;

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

} // namespace rt
