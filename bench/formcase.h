#pragma once

// The driver of the form benchmarks (form_<program>.cpp): a program's work that grows
// with its input, in-process on the offscreen platform, from the press of a button to the
// result in its text box.
//
//   bench_form_<program> [--table] [--samples N]
//
// A sample is the CPU time of this thread over presses enough for 20 ms, divided by the
// presses, and by the size where the work grows with it (per character), or not where
// the work is a closed formula whatever the size (per press). Samples go round the sizes.
// Without --table it lists each size's median and 10th–90th percentiles; with --table it
// prints rows of the suite's table (see tablereporter.h): each size against the next
// smaller, so that a ratio near 1 or below says the time per unit stays flat.

#include <QWidget>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace bench {

struct FormCase {
    std::string name;  // "strshift shift (Command3)"
    std::string unit;  // "character" (time divided by the size) or "press"
    std::vector<std::pair<std::string, long>> sizes;  // as shown, the size
    std::function<void(long)> prepare;  // types the input of a size
    std::function<void()> press;
    std::function<bool()> check;  // whether the press gave its result
    std::string note;  // for the table's footer
};

// Found by object name; ends the program with a message when the form has none.
QObject* formChild(QObject& form, const char* name);
template <class T>
T* formChild(QObject& form, const char* name)
{
    return static_cast<T*>(formChild(form, name));
}

// Runs the cases as the command line asks; makeCases runs once the application exists.
int runFormCases(int argc, char** argv, const std::function<std::vector<FormCase>()>& makeCases);

} // namespace bench
