#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bench {

// One row of the suite's benchmark table, ours beside its yardstick, each side its median
// and its 10th and 90th percentiles. An empty aim leaves it to the table's default for
// the measure.
struct Row {
    std::string measure, subject;
    double ours = 0, oursLow = 0, oursHigh = 0;
    double yardstick = 0, yardstickLow = 0, yardstickHigh = 0;
    std::string unit, aim;
};

// The lines that bench_tabulate reads on its standard input, fields separated by tabs:
//
//   measure  subject  ours  p10  p90  yardstick  p10  p90  unit  aim
//   note  TEXT       (a line of the table's footer)
void printRow(const Row& row);
void printNote(const std::string& text);

// Reads one line of that form: false when it is neither, or when a number or the aim is not
// a finite number written with a point.
bool parseLine(const std::string& line, Row& row, std::string& note);

// The whole of the text as a finite number written with a point, whatever the locale.
bool parseNumber(const std::string& text, double& value);

} // namespace bench

// Reports benchmarks as rows of the suite's benchmark table (bench::printRow), each of
// ours beside its yardstick.
//
// A benchmark named "<ours>/<subject>" pairs with the one named "<yardstick>/<subject>";
// a benchmark of neither family is left out. Each side is the median of its repetitions
// with their 10th and 90th percentiles; the rows come in the order the benchmarks were
// registered, however they were run.
class TableReporter final : public benchmark::BenchmarkReporter {
public:
    using Value = std::function<double(const Run&)>;
    // A row's aim from the yardstick's median, where one aim cannot fit every row.
    using Aim = std::function<std::string(double yardstick)>;

    TableReporter(std::string measure, std::string ours, std::string yardstick, std::string unit, Value value,
                  std::string aim = {});

    // The CPU time of one iteration, in nanoseconds.
    static double nanoseconds(const Run& run);
    // A user counter of the run (0 when it has none).
    static Value counter(std::string name);
    // Each row's aim from its yardstick instead of the one aim given.
    void setAim(Aim aim) { aimOf_ = std::move(aim); }

    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

    // False when a benchmark failed or a subject lacks one side of its pair.
    bool complete() const { return complete_; }
    // The most repetitions any benchmark ran.
    int repetitions() const;

private:
    std::string measure_, ours_, yardstick_, unit_, aim_;
    Value value_;
    Aim aimOf_;
    std::map<std::string, std::vector<double>> values_;  // by benchmark name
    std::map<std::string, int64_t> order_;               // subject, its first registration
    bool complete_ = true;
};
