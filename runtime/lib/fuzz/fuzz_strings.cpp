// The cached grapheme indexes agree with a fresh segmentation after any sequence of
// replaceMid calls; mid of every position puts the text back together, and reverse
// lays the same pieces out backwards. (Reversing twice need not give the text back: a
// joiner at the start of a text stands alone, but joins what it follows once reversed.)
#include "fuzzinput.h"
#include "runtime/lib/error.h"
#include "runtime/lib/strings.h"

#include <QTextBoundaryFinder>
#include <cstdlib>

namespace {

qsizetype freshLength(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput input(data, size);
    const int steps = input.byte() % 8;
    uint8_t plan[16];
    for (uint8_t& b : plan)
        b = input.byte();
    const QString whole = input.text();
    // The text and the pieces written into it come from the same input.
    QString text = whole.left(whole.size() / 2);
    const QString pieces = whole.mid(whole.size() / 2);
    for (int step = 0; step < steps; ++step) {
        const qsizetype start = plan[step * 2] % 40;
        const qsizetype count = plan[step * 2 + 1] % 5;
        const QString before = text;
        try {
            rt::replaceMid(text, start, count, pieces.mid(step, 3 + step));
        } catch (const rt::RuntimeError&) {
            if (text != before)
                std::abort();
        }
        if (rt::length(text) != freshLength(text))
            std::abort();
    }
    QString joined;
    QString backwards;
    const qsizetype n = rt::length(text);
    for (qsizetype i = 1; i <= n; ++i) {
        joined += rt::mid(text, i, 1);
        backwards += rt::mid(text, n - i + 1, 1);
    }
    if (joined != text || rt::reverse(text) != backwards)
        std::abort();
    return 0;
}
