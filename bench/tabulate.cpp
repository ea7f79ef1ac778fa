// Prints the suite's benchmark table from the rows and notes the benchmarks print with
// --table (see tablereporter.h), read from standard input:
//
//   | measure | program or call | ours (p10–p90) | yardstick (p10–p90) | ratio | aim | met |
//
// followed by the notes, in the order they came. The ratio is the median of ours over the
// yardstick's; the aim is met at or below it. A line that is neither a row nor a note is
// reported and fails the table.
#include "bench/tablereporter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace {

// Aims of the measures whose rows do not carry their own.
const std::map<std::string, std::string> defaultAims = {
    {"goal seek evaluations", "0.2"},
};
// Footer lines of the measures whose benchmarks print none.
const std::map<std::string, std::string> defaultNotes = {
    {"goal seek evaluations",
     "Goal seek: formula evaluations a seek, bracketing included, against bisection on the same bracket."},
};

std::string number(double value, const std::string& unit)
{
    char text[64];
    if (unit == "KiB" || unit.empty())
        std::snprintf(text, sizeof text, std::fabs(value) >= 100 ? "%.0f" : "%.3g", value);
    else if (std::fabs(value) >= 1000)
        std::snprintf(text, sizeof text, "%.0f", value);
    else if (std::fabs(value) >= 10)
        std::snprintf(text, sizeof text, "%.1f", value);
    else
        std::snprintf(text, sizeof text, "%.3g", value);
    return text;
}

std::string shown(double median, double low, double high, const std::string& unit)
{
    std::string text = number(median, unit);
    if (!unit.empty())
        text += ' ' + unit;
    if (low != median || high != median)
        text += " (" + number(low, unit) + "–" + number(high, unit) + ")";
    return text;
}

// Width on screen: code points, not bytes.
size_t width(const std::string& text)
{
    return size_t(std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xc0) != 0x80; }));
}

std::string padded(const std::string& text, size_t to, bool right)
{
    const std::string fill(to > width(text) ? to - width(text) : 0, ' ');
    return right ? fill + text : text + fill;
}

} // namespace

int main()
{
    constexpr int columns = 7;
    std::vector<std::vector<std::string>> cells{
        {"measure", "program or call", "ours (p10–p90)", "yardstick (p10–p90)", "ratio", "aim", "met"}};
    std::vector<std::string> notes;
    std::map<std::string, bool> measures;
    int met = 0, rows = 0;
    bool wellFormed = true;
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line.empty())
            continue;
        bench::Row row;
        std::string note;
        if (!bench::parseLine(line, row, note)) {
            std::fprintf(stderr, "bench_tabulate: not a row of the table: %s\n", line.c_str());
            wellFormed = false;
            continue;
        }
        if (!note.empty()) {
            notes.push_back(note);
            continue;
        }
        measures[row.measure] = true;
        std::string aim = row.aim;
        if (aim.empty()) {
            const auto found = defaultAims.find(row.measure);
            aim = found == defaultAims.end() ? "" : found->second;
        }
        std::replace(row.subject.begin(), row.subject.end(), '_', ' ');
        const double ratio = row.yardstick > 0 ? row.ours / row.yardstick : 0;
        std::string verdict = "-";
        if (!aim.empty()) {
            double most = 0;
            bench::parseNumber(aim, most);
            const bool ok = row.yardstick > 0 && ratio <= most;
            verdict = ok ? "yes" : "no";
            ++rows;
            met += ok;
        }
        char ratioText[32];
        std::snprintf(ratioText, sizeof ratioText, "%.3f", ratio);
        cells.push_back({row.measure, row.subject, shown(row.ours, row.oursLow, row.oursHigh, row.unit),
                         shown(row.yardstick, row.yardstickLow, row.yardstickHigh, row.unit), ratioText, aim,
                         verdict});
    }
    std::vector<size_t> widths(columns);
    for (const auto& cellsOfRow : cells)
        for (int i = 0; i < columns; ++i)
            widths[i] = std::max(widths[i], width(cellsOfRow[i]));
    const auto right = [](int column) { return column >= 2 && column <= 5; };
    for (size_t r = 0; r < cells.size(); ++r) {
        std::string text = "|";
        for (int i = 0; i < columns; ++i)
            text += ' ' + padded(cells[r][i], widths[i], right(i)) + " |";
        std::puts(text.c_str());
        if (r == 0) {
            text = "|";
            for (int i = 0; i < columns; ++i)
                text += right(i) ? ' ' + std::string(widths[i] - 1, '-') + ": |" : ' ' + std::string(widths[i], '-') + " |";
            std::puts(text.c_str());
        }
    }
    std::printf("\nAims met: %d of %d. A ratio is the median of ours over the yardstick's; an aim is met at or "
                "below it.\n",
                met, rows);
    for (const std::string& note : notes)
        std::puts(note.c_str());
    for (const auto& [measure, note] : defaultNotes)
        if (measures.contains(measure))
            std::puts(note.c_str());
    return wellFormed ? 0 : 1;
}
