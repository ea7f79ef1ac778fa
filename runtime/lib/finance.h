#pragma once

// Depreciation and present value, as the OpenFormula functions of the same names define
// them. Outside a function's domain the call raises run-time error 5.
namespace rt {

double sln(double cost, double salvage, double life);
double syd(double cost, double salvage, double life, double period);
double ddb(double cost, double salvage, double life, double period, double factor = 2.0);
double pv(double rate, double nper, double pmt, double fv = 0.0, double type = 0.0);

} // namespace rt
