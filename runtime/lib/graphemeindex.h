#pragma once

#include <QStringView>
#include <vector>

namespace rt {

// Where the grapheme clusters (user-perceived characters) of a text start, in UTF-16 code
// units. Texts whose every code unit is a cluster of its own (ASCII, Latin, Cyrillic
// without combining marks) need no table at all.
class GraphemeIndex {
public:
    GraphemeIndex() = default;
    explicit GraphemeIndex(QStringView text);
    // The first `clusters` clusters of text only; fewer when the text has fewer.
    GraphemeIndex(QStringView text, qsizetype clusters);

    qsizetype count() const { return offsets_.empty() ? units_ : qsizetype(offsets_.size()) - 1; }
    // The code unit where cluster `cluster` (0-based) starts; offset(count()) is the end.
    qsizetype offset(qsizetype cluster) const { return offsets_.empty() ? cluster : offsets_[size_t(cluster)]; }
    qsizetype units() const { return offset(count()); }

    // Clusters [first, first + replacement.count()) of the text were overwritten by the
    // clusters of `replacement`.
    void replace(qsizetype first, const GraphemeIndex& replacement);
    // Whether clusters [first, last) are what a fresh segmentation of `text` finds there.
    bool matches(QStringView text, qsizetype first, qsizetype last) const;

    // A code unit that is a cluster of its own whatever surrounds it.
    static bool standsAlone(char16_t unit)
    {
        return (unit < 0x300 && unit != u'\r') || (unit >= 0x400 && unit < 0x483) || (unit >= 0x48a && unit < 0x530);
    }
    static qsizetype firstClusterLength(QStringView text);

private:
    void materialize();

    qsizetype units_ = 0;              // the text's length, while every unit stands alone
    std::vector<qsizetype> offsets_;  // cluster starts and the end; empty while units stand alone
};

} // namespace rt
