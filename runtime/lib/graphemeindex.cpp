#include "runtime/lib/graphemeindex.h"

#include <QTextBoundaryFinder>
#include <algorithm>
#include <bitset>

namespace rt {

namespace {

bool allStandAlone(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return GraphemeIndex::standsAlone(c.unicode()); });
}

// Cluster starts of the text and its end, at most `clusters` clusters.
std::vector<qsizetype> segment(QStringView text, qsizetype clusters)
{
    std::vector<qsizetype> offsets{0};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data(), text.size());
    for (qsizetype at = finder.toNextBoundary(); at > 0 && qsizetype(offsets.size()) <= clusters;
         at = finder.toNextBoundary())
        offsets.push_back(at);
    return offsets;
}

} // namespace

GraphemeIndex::GraphemeIndex(QStringView text) : GraphemeIndex(text, text.size())
{
    tailored_ = tailoredUnits(text);
}

namespace {

// Scripts whose clusters follow the plain rules alone, wherever they stand in the text.
bool plainScript(QChar::Script script)
{
    switch (script) {
    case QChar::Script_Common: case QChar::Script_Inherited: case QChar::Script_Latin:
    case QChar::Script_Greek: case QChar::Script_Cyrillic: case QChar::Script_Armenian:
    case QChar::Script_Hebrew: case QChar::Script_Arabic:
    case QChar::Script_Han: case QChar::Script_Hiragana: case QChar::Script_Katakana:
        return true;
    default:
        return false;
    }
}

// For each high surrogate, whether the 1024 code points it leads hold one of a script
// that is not plain.
const std::bitset<1024>& tailoredBlocks()
{
    static const std::bitset<1024> blocks = [] {
        std::bitset<1024> bits;
        for (char32_t c = 0x10000; c <= 0x10ffff; ++c) {
            const QChar::Script script = QChar::script(c);
            if (script != QChar::Script_Unknown && !plainScript(script))
                bits.set((c - 0x10000) >> 10);
        }
        return bits;
    }();
    return blocks;
}

// Decided by each code unit alone, so that the count of a text is the sum of the counts
// of any pieces it is cut into, whatever Qt does with surrogate pairs in a tailored run.
// A unit of the BMP counts by its script, unassigned ones too; a high surrogate by the
// code points it may lead; a low surrogate never.
bool tailoredUnit(char16_t unit)
{
    if (GraphemeIndex::standsAlone(unit) || QChar::isLowSurrogate(unit))
        return false;
    if (QChar::isHighSurrogate(unit))
        return tailoredBlocks()[unit - 0xd800];
    return !plainScript(QChar::script(char32_t(unit)));
}

} // namespace

qsizetype GraphemeIndex::tailoredUnits(QStringView text)
{
    return std::count_if(text.begin(), text.end(), [](QChar c) { return tailoredUnit(c.unicode()); });
}

GraphemeIndex::GraphemeIndex(QStringView text, qsizetype clusters)
{
    clusters = std::min(clusters, text.size());
    // The unit after the last one taken must stand alone too, or it might join it.
    const qsizetype checked = std::min(clusters + 1, text.size());
    if (allStandAlone(text.first(checked)))
        units_ = clusters;
    else
        offsets_ = segment(text, clusters);
}

void GraphemeIndex::materialize()
{
    if (!offsets_.empty())
        return;
    offsets_.resize(size_t(units_ + 1));
    for (qsizetype i = 0; i <= units_; ++i)
        offsets_[size_t(i)] = i;
}

void GraphemeIndex::rewrite(QStringView text, qsizetype first, qsizetype removed, qsizetype units,
                            qsizetype removedTailored)
{
    const qsizetype from = offset(first);
    const qsizetype delta = units - (offset(first + removed) - from);
    // Tailored boundaries anywhere in the old text may differ from the plain ones too.
    const bool wasTailored = tailored_ > 0;
    tailored_ += tailoredUnits(text.sliced(from, units)) - removedTailored;
    if (wasTailored || tailored_ > 0) {
        offsets_ = segment(text, text.size());
        return;
    }
    if (offsets_.empty() && allStandAlone(text.sliced(from, units))) {
        units_ += delta;
        return;
    }
    // Both ends of the stretch are boundaries in the old text and in the new.
    const auto meet = [&](qsizetype at) { return standsAlone(text[at - 1].unicode()) && standsAlone(text[at].unicode()); };
    qsizetype start = from;
    while (start > 0 && !meet(start))
        --start;
    qsizetype end = from + units;
    while (end < text.size() && !meet(end))
        ++end;
    materialize();
    const auto firstOld = std::lower_bound(offsets_.begin(), offsets_.end(), start);
    const auto lastOld = std::lower_bound(firstOld, offsets_.end(), end - delta);
    if (firstOld == offsets_.end() || *firstOld != start || lastOld == offsets_.end() || *lastOld != end - delta) {
        offsets_ = segment(text, text.size());
        return;
    }
    const std::vector<qsizetype> fresh = segment(text.sliced(start, end - start), end - start);
    // fresh[0] and fresh.back() are the stretch's ends, already in the index.
    const auto inner = qsizetype(fresh.size()) - 2;
    auto at = firstOld + 1;
    const auto oldInner = lastOld - at;
    if (oldInner != inner) {
        const auto index = at - offsets_.begin();
        if (oldInner > inner)
            offsets_.erase(at + inner, lastOld);
        else
            offsets_.insert(lastOld, size_t(inner - oldInner), 0);
        at = offsets_.begin() + index;
    }
    for (qsizetype i = 1; i <= inner; ++i, ++at)
        *at = start + fresh[size_t(i)];
    if (delta != 0) {
        for (; at != offsets_.end(); ++at)
            *at += delta;
    }
}

qsizetype GraphemeIndex::firstClusterLength(QStringView text)
{
    if (text.isEmpty())
        return 0;
    if (text.size() == 1 || (standsAlone(text[0].unicode()) && standsAlone(text[1].unicode())))
        return 1;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    return finder.toNextBoundary();
}

} // namespace rt
