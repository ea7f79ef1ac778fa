/*
 * Turns benchmark runs into tab-separated lines for the table, and reads such lines back.
 * ReportRuns gathers a value per repetition under the benchmark's full name and remembers the
 * lowest family index of each subject. Finalize relies on all runs having been reported: it sorts
 * the subjects by that index, joins the two sides and prints them through printRow. parseLine
 * takes apart what printRow and printNote write, so the field order must change in both directions
 * together.
 */
#include "bench/tablereporter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace bench {

// The numbers of a row are for another program to read: written and read with a point,
// whatever locale the C library took from the desktop (QApplication sets it).
namespace {

// Six significant digits, with an exponent where that is shorter: 1234567 becomes "1.23457e+06".
std::string written(double value)
{
    char text[64];
    return std::string(text, std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6).ptr);
}

} // namespace

bool parseNumber(const std::string& text, double& value)
{
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The number must reach the end of the text: "1,5" stops at the comma and is refused, though
    // value then already holds 1. from_chars also accepts "inf" and "nan", hence the isfinite.
    return !text.empty() && error == std::errc() && stop == end && std::isfinite(value);
}

void printRow(const Row& row)
{
    // The texts go out unescaped, so a tab or a line break inside one would upset the count of
    // fields.
    std::string line = row.measure + '\t' + row.subject;
    for (double value : {row.ours, row.oursLow, row.oursHigh, row.yardstick, row.yardstickLow, row.yardstickHigh})
        line += '\t' + written(value);
    line += '\t' + row.unit + '\t' + row.aim + '\n';
    std::fputs(line.c_str(), stdout);
}

void printNote(const std::string& text)
{
    // Each line of the text gets its own "note" prefix, since the reader judges every line by
    // itself. An empty text prints nothing.
    std::stringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        std::printf("note\t%s\n", line.c_str());
}

bool parseLine(const std::string& line, Row& row, std::string& note)
{
    std::vector<std::string> fields;
    std::stringstream stream(line);
    for (std::string field; std::getline(stream, field, '\t');)
        fields.push_back(field);
    // getline yields no field after a final tab. A row with an empty aim ends in one and would
    // otherwise count 9 fields instead of 10.
    if (line.ends_with('\t'))
        fields.emplace_back();
    note.clear();
    if (fields.size() == 2 && fields[0] == "note") {
        note = fields[1];
        return true;
    }
    if (fields.size() != 10)
        return false;
    double numbers[6];
    for (int i = 0; i < 6; ++i)
        if (!parseNumber(fields[2 + i], numbers[i]))
            return false;
    double aim = 0;
    if (!fields[9].empty() && !parseNumber(fields[9], aim))
        return false;
    // Assigned only after all the numbers have passed, so a refused line leaves row as it was. The
    // aim is checked as a number but kept as text.
    row = {fields[0], fields[1], numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5],
           fields[8], fields[9]};
    return true;
}

} // namespace bench

TableReporter::TableReporter(std::string measure, std::string ours, std::string yardstick, std::string unit,
                             Value value, std::string aim)
    : measure_(std::move(measure)), ours_(std::move(ours) + '/'), yardstick_(std::move(yardstick) + '/'),
      unit_(std::move(unit)), aim_(std::move(aim)), value_(std::move(value))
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
    // The adjusted time is in the run's own unit: 2.5 at kMillisecond becomes 2500000.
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
        // Skips the library's aggregates, such as mean and median, which would otherwise enter the
        // percentiles as if they were repetitions.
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
                // Runs may be reported out of registration order, and the two sides have different
                // family indices; the lower one places the row.
                if (!added)
                    entry->second = std::min(entry->second, run.family_index);
                values_[name].push_back(value_(run));
            }
        }
    }
}

int TableReporter::repetitions() const
{
    size_t most = 0;
    for (const auto& [name, values] : values_)
        most = std::max(most, values.size());
    return int(most);
}

namespace {

// Interpolates between the two nearest ranks: for 10, 20, 30, 40, 50 and q = 0.9, at is 3.6 and
// the result 40 + 10 * 0.6 = 46. The list must not be empty, as size() - 1 would wrap round. It is
// taken by value because it gets sorted.
double quantile(std::vector<double> values, double q)
{
    std::sort(values.begin(), values.end());
    const double at = q * double(values.size() - 1);
    const size_t below = size_t(std::floor(at));
    const size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (at - double(below));
}

} // namespace

void TableReporter::Finalize()
{
    // The index comes first in the pair so that sorting goes by it, with the name deciding between
    // equals.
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
        const std::vector<double>& o = ours->second;
        const std::vector<double>& y = yardstick->second;
        const double yardstickMedian = quantile(y, 0.5);
        bench::printRow({measure_, subject, quantile(o, 0.5), quantile(o, 0.1), quantile(o, 0.9), yardstickMedian,
                         quantile(y, 0.1), quantile(y, 0.9), unit_, aimOf_ ? aimOf_(yardstickMedian) : aim_});
    }
    std::fflush(stdout);
}
