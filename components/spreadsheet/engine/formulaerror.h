#pragma once

#include <QString>

namespace spreadsheet {

// Why a formula text cannot be read, in Russian, with the position of the fault where
// there is one. Raised by the tokenizer and the parser; the cell that refuses the
// formula turns it into the server's error.
struct FormulaError {
    QString reason;
};

} // namespace spreadsheet
