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

    // Clusters [first, first + removed) were overwritten by `units` code units, which now
    // stand at offset(first) of `text`; `removedTailored` is tailoredUnits() of the units
    // they replaced. New neighbours may join or part (two regional indicators make one
    // flag), so the changed stretch is segmented again, out to a place on either side
    // where two units that stand alone meet: no rule of cluster breaking reaches across.
    void rewrite(QStringView text, qsizetype first, qsizetype removed, qsizetype units, qsizetype removedTailored);

    // A code unit that is a cluster of its own whatever surrounds it: Latin, Cyrillic,
    // common punctuation and symbols (all of CP1251), but not CR, which joins LF.
    static bool standsAlone(char16_t unit)
    {
        return (unit < 0x300 && unit != u'\r') || (unit >= 0x400 && unit < 0x483) || (unit >= 0x48a && unit < 0x530)
            || (unit >= 0x2010 && unit < 0x2028) || (unit >= 0x2030 && unit < 0x205f)
            || (unit >= 0x20a0 && unit < 0x20c0) || (unit >= 0x2100 && unit < 0x2150);
    }
    // Units of the scripts whose clusters Qt may tailor to whole script runs (the Indic
    // scripts, Thai, Lao, Tibetan, Myanmar, Khmer, in every plane, and any script not
    // known to be plain): a change can move their boundaries far from it, even split a
    // surrogate pair, so a text that holds or held any is segmented again as a whole.
    static qsizetype tailoredUnits(QStringView text);
    static qsizetype firstClusterLength(QStringView text);

private:
    void materialize();

    qsizetype units_ = 0;              // the text's length, while every unit stands alone
    qsizetype tailored_ = 0;           // tailoredUnits() of the text
    std::vector<qsizetype> offsets_;  // cluster starts and the end; empty while units stand alone
};

} // namespace rt
