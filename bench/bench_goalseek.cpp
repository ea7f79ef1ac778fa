// Goal seek on the marginal-rate worksheet: formula evaluations and time per seek, the
// server's bracket-then-Brent search beside plain bisection on the same bracket to the
// same tolerance. Counters per seek: "evaluations" in all, of which "bracketing" went to
// finding the sign change; bisection is charged the same bracketing, since it needs the
// same bracket. Over a seeded sample of 10,000 loans from all the program admits, the
// share solved and the median and largest evaluations per seek, beside bisection's. A
// last benchmark times the program's own calls through automation.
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
#include "runtime/lib/error.h"
#include "runtime/lib/finance.h"

#include <QLocale>
#include <QString>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <vector>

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

// A seeded random sample of the loans the program admits: 1 to 32767 payments of 1 to
// 32767, a loan above 0 up to their total, and a typed rate of -32768 to 32767 per cent
// at which the present value is defined (the program computes it before the seek).
std::vector<Loan> sample(int size)
{
    std::mt19937_64 random(20261222);
    std::uniform_int_distribution<int> whole(1, 32767);
    std::uniform_int_distribution<int> percent(-32768, 32767);
    std::uniform_real_distribution<double> share(0, 1);
    std::vector<Loan> loans;
    while (int(loans.size()) < size) {
        Loan loan;
        loan.payments = whole(random);
        loan.payment = whole(random);
        loan.amount = (1 - share(random)) * loan.payments * loan.payment;   // in (0, n*p]
        loan.startRate = percent(random) / 100.0;
        try {
            rt::pv(loan.startRate, loan.payments, -loan.payment);
        } catch (const rt::RuntimeError&) {
            continue;
        }
        loans.push_back(loan);
    }
    return loans;
}

const std::vector<Loan>& theSample()
{
    static const std::vector<Loan> loans = sample(10000);
    return loans;
}

// Bisection on the bracket the server's search found, to the same tolerance; charged
// the same bracketing. nullopt when the search found no bracket.
std::optional<int> bisectionEvaluations(spreadsheet::Sheet& sheet, const Loan& loan,
                                        const spreadsheet::RootSearch& search)
{
    if (!search.bracketed)
        return std::nullopt;
    const double tolerance = spreadsheet::goalTolerance(loan.amount);
    double low = search.low, gLow = search.gLow, high = search.high;
    int steps = 0;
    while (steps < 2000) {
        const double middle = 0.5 * (low + high);
        sheet.setConstant(rateCell, middle);
        const spreadsheet::CellValue result = sheet.valueAt(targetCell);
        const double* value = std::get_if<double>(&result);
        ++steps;
        if (!value)
            return std::nullopt;
        const double g = *value - loan.amount;
        if (std::abs(g) <= tolerance || middle == low || middle == high)
            break;
        if ((g > 0) == (gLow > 0)) {
            low = middle;
            gLow = g;
        } else {
            high = middle;
        }
    }
    return search.bracketingEvaluations + steps;
}

struct SampleFigures {
    double solvedPercent = 0;
    double median = 0;
    double worst = 0;
};

SampleFigures figures(std::vector<int> evaluations, int solved, int size)
{
    SampleFigures result;
    result.solvedPercent = 100.0 * solved / size;
    if (evaluations.empty())
        return result;
    std::sort(evaluations.begin(), evaluations.end());
    result.median = evaluations[evaluations.size() / 2];
    result.worst = evaluations.back();
    return result;
}

enum class Figure { Median, Worst };

double pick(const SampleFigures& figures, Figure figure)
{
    switch (figure) {
    case Figure::Median: return figures.median;
    default: return figures.worst;
    }
}

// The figures of the whole sample, seek by seek on a fresh worksheet: `evaluations` gives the
// count a loan took, or nothing when it was not solved.
template <class Evaluations>
SampleFigures sampleFigures(Evaluations evaluationsOf)
{
    const std::vector<Loan>& loans = theSample();
    std::vector<int> evaluations;
    int solved = 0;
    for (const Loan& loan : loans) {
        spreadsheet::Sheet sheet;
        fill(sheet, loan);
        const spreadsheet::RootSearch search = spreadsheet::goalSeek(sheet, targetCell, rateCell, loan.amount);
        if (const std::optional<int> count = evaluationsOf(sheet, loan, search)) {
            ++solved;
            evaluations.push_back(*count);
        }
    }
    return figures(std::move(evaluations), solved, int(loans.size()));
}

// The seek's evaluations for a loan it solved: a rate of 0 or more found.
std::optional<int> seekEvaluations(spreadsheet::Sheet& sheet, const Loan&, const spreadsheet::RootSearch& search)
{
    const spreadsheet::CellValue rateFound = sheet.valueAt(rateCell);
    const double* rate = std::get_if<double>(&rateFound);
    if (search.found && rate && *rate >= 0)
        return search.evaluations;
    return std::nullopt;
}

// The sample's figure goes in the counter "evaluations", so that the table shows it beside
// bisection's.
template <auto evaluationsOf>
void overSample(benchmark::State& state, Figure figure)
{
    SampleFigures result;
    for (auto _ : state)
        result = sampleFigures(evaluationsOf);
    state.counters["evaluations"] = pick(result, figure);
}

void brent(benchmark::State& state, Figure figure) { overSample<seekEvaluations>(state, figure); }
void bisection(benchmark::State& state, Figure figure) { overSample<bisectionEvaluations>(state, figure); }

// The shares of the sample solved, which are no ratio to aim at; and whether the seek solved
// every loan.
bool reportShares(bool table)
{
    const double seek = sampleFigures(seekEvaluations).solvedPercent;
    const double bisected = sampleFigures(bisectionEvaluations).solvedPercent;
    char note[160];
    std::snprintf(note, sizeof note,
                  "Goal seek over %zu loans: the seek solved %.2f %%, bisection from its bracket %.2f %% (aim: 100 %%).",
                  theSample().size(), seek, bisected);
    if (table)
        bench::printNote(note);
    else
        std::printf("%s\n", note);
    return seek == 100;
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

// A fifth of bisection's evaluations where that leaves the seek the two it needs at
// least (one beside the start to see the sign change, one to land); where bisection
// itself needs fewer than ten, as when the start already brackets the goal closely, no
// more than bisection.
constexpr int fifthAimFrom = 10;

std::string evaluationsAim(double bisection)
{
    return bisection >= fifthAimFrom ? "0.2" : "1";
}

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
// Over the sample: the share of loans solved (per cent; bisection's is the share with a
// bracket), then the median and the largest number of evaluations per seek.
BENCHMARK_CAPTURE(brent, sample_10000_loans_median, Figure::Median);
BENCHMARK_CAPTURE(bisection, sample_10000_loans_median, Figure::Median);
BENCHMARK_CAPTURE(brent, sample_10000_loans_worst, Figure::Worst);
BENCHMARK_CAPTURE(bisection, sample_10000_loans_worst, Figure::Worst);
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
        return reportShares(false) ? 0 : 1;
    }
    TableReporter reporter("goal seek evaluations", "brent", "bisection", "", TableReporter::counter("evaluations"));
    reporter.setAim(evaluationsAim);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const bool solvedAll = reportShares(true);
    bench::printNote("Goal seek aims: 1/5 of bisection's evaluations where bisection needs " +
                     std::to_string(fifthAimFrom) + " or more, else no more than bisection's.");
    return reporter.complete() && solvedAll ? 0 : 1;
}
