#pragma once

#include "components/spreadsheet/engine/cellvalue.h"

#include <QString>
#include <QStringView>

#include <span>

namespace spreadsheet {

// A worksheet function: its names in both languages, how many arguments it takes, and
// what it computes from them once they are numbers.
struct Function {
    QString englishName;
    QString russianName;
    int minArguments;
    int maxArguments;
    CellValue (*apply)(std::span<const double> arguments);
};

// The function of that name, in either case; nullptr when there is none among the
// languages allowed.
const Function* findFunction(QStringView name, bool english, bool russian);

} // namespace spreadsheet
