#pragma once

#include "components/spreadsheet/engine/celladdress.h"

#include <QString>

namespace spreadsheet {

struct Token {
    enum class Kind {
        Number,
        Reference,
        Name,         // a function name: always followed by "("
        Operator,     // + - * / ^
        LeftParenthesis,
        RightParenthesis,
        Separator,    // between arguments
        End,
    };

    Kind kind = Kind::End;
    QString text;            // as written
    qsizetype position = 0;  // 1-based, counting the leading "="
    double number = 0;
    CellReference reference;
};

} // namespace spreadsheet
