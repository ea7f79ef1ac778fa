#pragma once

#include <QChar>
#include <QLocale>
#include <QString>

#include <optional>

namespace spreadsheet {

// The conventions a formula is written in. Formula uses the English ones: English
// function names, "." as the decimal point, "," between arguments. FormulaLocal uses the
// desktop's: its language's function names (Russian where the desktop is Russian,
// English elsewhere), its decimal separator, and ";" between arguments where the decimal
// separator is a comma.
//
// FormulaLocal accepts Russian names and ";" on every desktop, since neither can be
// taken for anything else there: a program written for a Russian spreadsheet
// ("=ПЗ(B1;B2;-B3)") then also works on an English desktop.
struct FormulaSyntax {
    QLocale numbers;            // reads constants: text written without "="
    QChar decimalPoint;
    QChar argumentSeparator;    // the one formulas are rendered with
    bool semicolonSeparates = false;
    bool russianNames = false;  // names are rendered in Russian
    bool acceptsEnglishNames = true;
    bool acceptsRussianNames = false;

    static FormulaSyntax english();
    // The syntax of the desktop's regional settings, QLocale().
    static FormulaSyntax local();

    bool isArgumentSeparator(QChar c) const
    {
        return c == argumentSeparator || (semicolonSeparates && c == u';');
    }

    // The shortest text that reads back as the same double, "0.01", "1E+20", with this
    // syntax's decimal point.
    QString renderNumber(double value) const;
    // A constant number as the user types it: regional grouping allowed; nullopt for
    // anything else, including "inf" and "nan".
    std::optional<double> readConstantNumber(const QString& text) const;
};

} // namespace spreadsheet
