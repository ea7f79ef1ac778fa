#include "bench/tablereporter.h"

#include <algorithm>
#include <cstdio>

TableReporter::TableReporter(std::string measure, std::string ours, std::string yardstick, std::string unit,
                             Value value)
    : measure_(std::move(measure)), ours_(std::move(ours) + '/'), yardstick_(std::move(yardstick) + '/'),
      unit_(std::move(unit)), value_(std::move(value))
{
}

double TableReporter::nanoseconds(const Run& run)
{
    double scale = 1;
    switch (run.time_unit) {
    case benchmark::kNanosecond: break;
    case benchmark::kMicrosecond: scale = 1e3; break;
    case benchmark::kMillisecond: scale = 1e6; break;
    case benchmark::kSecond: scale = 1e9; break;
    }
    return run.GetAdjustedCPUTime() * scale;
}

TableReporter::Value TableReporter::counter(std::string name)
{
    return [name = std::move(name)](const Run& run) {
        const auto found = run.counters.find(name);
        return found == run.counters.end() ? 0.0 : double(found->second);
    };
}

void TableReporter::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs) {
        if (run.run_type != Run::RT_Iteration)
            continue;
        std::string name = run.run_name.function_name;
        if (!run.run_name.args.empty())
            name += '/' + run.run_name.args;
        if (run.error_occurred) {
            std::fprintf(stderr, "%s failed: %s\n", name.c_str(), run.error_message.c_str());
            complete_ = false;
            continue;
        }
        for (const std::string* family : {&ours_, &yardstick_}) {
            if (name.starts_with(*family)) {
                const std::string subject = name.substr(family->size());
                const auto [entry, added] = order_.try_emplace(subject, run.family_index);
                if (!added)
                    entry->second = std::min(entry->second, run.family_index);
                values_[name].push_back(value_(run));
            }
        }
    }
}

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

void TableReporter::Finalize()
{
    std::vector<std::pair<int64_t, std::string>> subjects;
    for (const auto& [subject, index] : order_)
        subjects.emplace_back(index, subject);
    std::sort(subjects.begin(), subjects.end());
    for (const auto& [index, subject] : subjects) {
        const auto ours = values_.find(ours_ + subject);
        const auto yardstick = values_.find(yardstick_ + subject);
        if (ours == values_.end() || yardstick == values_.end()) {
            std::fprintf(stderr, "%s has no pair\n", subject.c_str());
            complete_ = false;
            continue;
        }
        std::printf("%s\t%s\t%.6g\t%.6g\t%s\n", measure_.c_str(), subject.c_str(), median(ours->second),
                    median(yardstick->second), unit_.c_str());
    }
    std::fflush(stdout);
}
