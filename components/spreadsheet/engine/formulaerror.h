#pragma once

#include <QString>
#include <QStringView>

namespace spreadsheet {

// Why a formula text cannot be read, in Russian, with the position of the fault where
// there is one. Raised by the tokenizer and the parser; the cell that refuses the
// formula turns it into the server's error.
struct FormulaError {
    QString reason;
};

// A formula text as a message may quote it: control characters and lone surrogates,
// which a message box cannot show (a NUL would end its text), spelled U+XXXX.
inline QString visibleText(QStringView text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool pair = c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        if (pair) {
            shown += c;
            shown += text[++i];
        } else if (c.category() == QChar::Other_Control || c.isSurrogate()) {
            shown += QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
        } else {
            shown += c;
        }
    }
    return shown;
}

} // namespace spreadsheet
