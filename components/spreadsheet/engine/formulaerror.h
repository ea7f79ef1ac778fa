#pragma once

#include "runtime/lib/error.h"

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
// which a message box cannot show (a NUL would end its text), and the invisible bidi and
// zero-width characters, spelled U+XXXX.
using rt::visibleText;

} // namespace spreadsheet
