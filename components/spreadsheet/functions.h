#pragma once

#include "components/spreadsheet/cellvalue.h"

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

// PV(rate, nper, pmt, fv, type) as the runtime defines it (rt::pv), evaluated where
// 1 + rate > 0 through log1p/expm1: the plain ((1 + rate)^nper - 1) / rate loses about
// nper * pmt * 1e-16 / rate to cancellation near rate 0, which is far more than a goal
// seek's tolerance allows when the rate sought is 0. Same definition, same domain; raises
// rt::RuntimeError 5 outside it.
double presentValue(double rate, double nper, double pmt, double fv, double type);

} // namespace spreadsheet
