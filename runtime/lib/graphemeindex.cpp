#include "runtime/lib/graphemeindex.h"

#include <QTextBoundaryFinder>
#include <algorithm>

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

void GraphemeIndex::replace(qsizetype first, const GraphemeIndex& replacement)
{
    const qsizetype n = replacement.count();
    bool sameShape = true;
    for (qsizetype i = 0; i < n && sameShape; ++i)
        sameShape = offset(first + i + 1) - offset(first + i) == replacement.offset(i + 1) - replacement.offset(i);
    if (sameShape)
        return;
    materialize();
    const qsizetype base = offsets_[size_t(first)];
    const qsizetype delta = replacement.units() - (offsets_[size_t(first + n)] - base);
    for (qsizetype i = 1; i <= n; ++i)
        offsets_[size_t(first + i)] = base + replacement.offset(i);
    if (delta != 0) {
        for (size_t i = size_t(first + n + 1); i < offsets_.size(); ++i)
            offsets_[i] += delta;
    }
}

bool GraphemeIndex::matches(QStringView text, qsizetype first, qsizetype last) const
{
    const qsizetype from = offset(first);
    const GraphemeIndex fresh(text.sliced(from, offset(last) - from));
    if (fresh.count() != last - first)
        return false;
    for (qsizetype i = 1; i < fresh.count(); ++i) {
        if (fresh.offset(i) + from != offset(first + i))
            return false;
    }
    return true;
}

qsizetype GraphemeIndex::firstClusterLength(QStringView text)
{
    if (text.isEmpty())
        return 0;
    if (text.size() == 1 || (standsAlone(text[0].unicode()) && standsAlone(text[1].unicode())))
        return 1;
    // A boundary found inside a prefix is a boundary of the whole text, since the rules
    // look only backwards and at the next unit; widen the prefix until one turns up.
    for (qsizetype prefix = std::min<qsizetype>(text.size(), 32);; prefix = std::min(prefix * 4, text.size())) {
        unsigned char buffer[256];
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data(), prefix, buffer,
                                   prefix < qsizetype(sizeof buffer) ? qsizetype(sizeof buffer) : 0);
        const qsizetype boundary = finder.toNextBoundary();
        if (boundary < prefix || prefix == text.size())
            return boundary;
    }
}

} // namespace rt
