// Goal seek on the marginal-rate worksheet: formula evaluations and time per seek, the
// server's bracket-then-Brent search beside plain bisection on the same bracket to the
// same tolerance. Counters per seek: "evaluations" in all, of which "bracketing" went to
// finding the sign change; bisection is charged the same bracketing, since it needs the
// same bracket. A third benchmark times the program's own calls through automation.
//
//   bench_goalseek [--table] [benchmark flags]
//
// With --table it prints each case's evaluations, the server's beside bisection's, as rows
// of the suite's benchmark table instead (see tablereporter.h).
#include "bench/tablereporter.h"
#include "components/spreadsheet/engine/cellentry.h"
#include "components/spreadsheet/engine/goalseek.h"
#include "components/spreadsheet/automation/server.h"
#include "components/spreadsheet/engine/sheet.h"
#include "runtime/automation/registry.h"

#include <QLocale>
#include <QString>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

using spreadsheet::CellAddress;

struct Loan {
    int payments;
    double payment;
    double amount;
    double startRate;
};

const CellAddress rateCell{2, 1};
const CellAddress targetCell{2, 4};

// The worksheet the program fills: B1 rate, B2 payments, B3 payment, B4 the present value.
void fill(spreadsheet::Sheet& sheet, const Loan& loan)
{
    sheet.setConstant(rateCell, loan.startRate);
    sheet.setConstant({2, 2}, double(loan.payments));
    sheet.setConstant({2, 3}, loan.payment);
    spreadsheet::enter(sheet, targetCell, QStringLiteral("=ПЗ(B1;B2;-B3)"), spreadsheet::FormulaSyntax::local());
}

void brent(benchmark::State& state, Loan loan)
{
    spreadsheet::Sheet sheet;
    fill(sheet, loan);
    spreadsheet::RootSearch search;
    for (auto _ : state) {
        sheet.setConstant(rateCell, loan.startRate);
        search = spreadsheet::goalSeek(sheet, targetCell, rateCell, loan.amount);
        benchmark::DoNotOptimize(search.x);
    }
    if (!search.found)
        state.SkipWithError("no solution");
    state.counters["evaluations"] = search.evaluations;
    state.counters["bracketing"] = search.bracketingEvaluations;
}

void bisection(benchmark::State& state, Loan loan)
{
    spreadsheet::Sheet sheet;
    fill(sheet, loan);
    const spreadsheet::RootSearch bracket = spreadsheet::goalSeek(sheet, targetCell, rateCell, loan.amount);
    if (!bracket.bracketed) {
        state.SkipWithError("no bracket");
        return;
    }
    const double tolerance = spreadsheet::goalTolerance(loan.amount);
    auto distance = [&](double rate) {
        sheet.setConstant(rateCell, rate);
        return std::get<double>(sheet.valueAt(targetCell)) - loan.amount;
    };

    int steps = 0;
    for (auto _ : state) {
        double low = bracket.low, gLow = bracket.gLow, high = bracket.high;
        steps = 0;
        while (steps < 200) {
            const double middle = 0.5 * (low + high);
            const double g = distance(middle);
            ++steps;
            if (std::abs(g) <= tolerance)
                break;
            if ((g > 0) == (gLow > 0)) {
                low = middle;
                gLow = g;
            } else {
                high = middle;
            }
        }
        benchmark::DoNotOptimize(low);
    }
    state.counters["evaluations"] = bracket.bracketingEvaluations + steps;
    state.counters["bracketing"] = bracket.bracketingEvaluations;
}

// Steps 6 to 14 of the program's handler, on a worksheet made once.
void automation(benchmark::State& state, Loan loan)
{
    rt::Object sheet = rt::createObject(spreadsheet::progId);
    sheet = sheet.get("Application");
    sheet = sheet.get("ActiveWorkbook");
    sheet = sheet.get("ActiveSheet");
    rt::Object worksheet = sheet;
    for (auto _ : state) {
        worksheet.get("Range", "B1").set("Value", loan.startRate);
        worksheet.get("Range", "B2").set("Value", loan.payments);
        worksheet.get("Range", "B3").set("Value", loan.payment);
        worksheet.get("Range", "B4").set("FormulaLocal", QStringLiteral("=ПЗ(B1;B2;-B3)"));
        rt::Object changingCell = worksheet.get("Range", "B1");
        worksheet.get("Range", "B4").call("GoalSeek", {{"Goal", loan.amount}, {"ChangingCell", changingCell}});
        benchmark::DoNotOptimize(worksheet.get("Range", "B1").get("Value").value().toDouble());
    }
}

const Loan example{12, 100, 1000, 0.01};
const Loan fromZero{12, 100, 1000, 0.0};
const Loan twoYears{24, 500, 10000, 0.01};
const Loan fiveYears{60, 250, 12000, 0.01};
const Loan threeYears{36, 300, 9000, 0.02};
const Loan thirtyYears{360, 1000, 150000, 0.01};
const Loan exactTotal{12, 100, 1200, 0.01};

} // namespace

#define GOAL_SEEK_CASES(method)                                                     \
    BENCHMARK_CAPTURE(method, 12x100_vs_1000_from_1pc, example);                    \
    BENCHMARK_CAPTURE(method, 12x100_vs_1000_from_0pc, fromZero);                   \
    BENCHMARK_CAPTURE(method, 24x500_vs_10000_from_1pc, twoYears);                  \
    BENCHMARK_CAPTURE(method, 36x300_vs_9000_from_2pc, threeYears);                 \
    BENCHMARK_CAPTURE(method, 60x250_vs_12000_from_1pc, fiveYears);                 \
    BENCHMARK_CAPTURE(method, 360x1000_vs_150000_from_1pc, thirtyYears);            \
    BENCHMARK_CAPTURE(method, 12x100_vs_1200_total_equals_loan, exactTotal)

GOAL_SEEK_CASES(brent);
GOAL_SEEK_CASES(bisection);
BENCHMARK_CAPTURE(automation, 12x100_vs_1000_from_1pc, example);
BENCHMARK_CAPTURE(automation, 12x100_vs_1200_total_equals_loan, exactTotal);

int main(int argc, char** argv)
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    spreadsheet::registerServer();
    const bool table = argc > 1 && std::strcmp(argv[1], "--table") == 0;
    if (table) {
        argv[1] = argv[0];
        ++argv;
        --argc;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (!table) {
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        return 0;
    }
    TableReporter reporter("goal seek evaluations", "brent", "bisection", "", TableReporter::counter("evaluations"));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.complete() ? 0 : 1;
}
