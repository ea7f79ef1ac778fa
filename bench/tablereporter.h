#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

// Reports benchmarks as rows of the suite's benchmark table, each of ours beside its
// yardstick, one line a pair, fields separated by tabs:
//
//   measure  subject  ours  yardstick  unit
//
// A benchmark named "<ours>/<subject>" pairs with the one named "<yardstick>/<subject>";
// a benchmark of neither family is left out. Each side is the median of its repetitions;
// the rows come in the order the benchmarks were registered, however they were run.
class TableReporter final : public benchmark::BenchmarkReporter {
public:
    using Value = std::function<double(const Run&)>;

    TableReporter(std::string measure, std::string ours, std::string yardstick, std::string unit, Value value);

    // The CPU time of one iteration, in nanoseconds.
    static double nanoseconds(const Run& run);
    // A user counter of the run (0 when it has none).
    static Value counter(std::string name);

    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

    // False when a benchmark failed or a subject lacks one side of its pair.
    bool complete() const { return complete_; }

private:
    std::string measure_, ours_, yardstick_, unit_;
    Value value_;
    std::map<std::string, std::vector<double>> values_;  // by benchmark name
    std::map<std::string, int64_t> order_;               // subject, its first registration
    bool complete_ = true;
};
