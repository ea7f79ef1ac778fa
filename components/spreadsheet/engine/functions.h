#pragma once

#include "components/spreadsheet/engine/cellvalue.h"

#include <QString>
#include <QStringView>

#include <span>

namespace spreadsheet {

// A worksheet function: its names in both languages, how many arguments it takes, what
// it computes from them once they are numbers, and where a goal seek may use it.
struct Function {
    QString englishName;
    QString russianName;
    int minArguments;
    int maxArguments;
    CellValue (*apply)(std::span<const double> arguments);
    // Where a goal seek may look for a solution, for a function with several branches:
    // false for arguments off its principal one. nullptr where every argument is.
    bool (*onPrincipalBranch)(std::span<const double> arguments) = nullptr;
};

// The function of that name, in either case; nullptr when there is none among the
// languages allowed.
const Function* findFunction(QStringView name, bool english, bool russian);

} // namespace spreadsheet
