#pragma once

#include "runtime/lib/graphemeindex.h"

#include <QString>
#include <array>

namespace rt {

// The grapheme indexes of the last few texts seen, so that a loop of mid(s, i, 1) or
// replaceMid(out, i, 1, c) segments its texts once instead of on every call.
//
// An entry holds a copy of its text, so that it can never be stale. A text that owns its
// buffer is held by a shallow copy: QString is implicitly shared, and while the copy is
// held any change to the caller's string detaches it to a new buffer, so a string that
// shares the held buffer, at the same place and size, is that unchanged text. A string
// that owns no buffer (a literal, or QString::fromRawData over a buffer its owner may
// rewrite) is held by a deep copy and matched by its contents.
class GraphemeCache {
public:
    static GraphemeCache& instance();

    const GraphemeIndex& indexOf(const QString& text);
    // Removes the entry of `text` and releases its copy, so that the caller's string is
    // no longer shared and can be written in place; computes the index when none is held.
    GraphemeIndex take(const QString& text);
    void put(const QString& text, GraphemeIndex index);

private:
    struct Entry {
        QString held;
        const QChar* source = nullptr;  // where the text stood when it was put
        bool owned = false;              // held shares the text's buffer
        GraphemeIndex index;
        quint64 lastUse = 0;
    };

    Entry* find(const QString& text);
    Entry& victim();

    // Short texts are segmented afresh each time rather than pushing long ones out.
    static constexpr qsizetype shortText = 16;

    std::array<Entry, 4> entries_;
    quint64 uses_ = 0;
    GraphemeIndex scratch_;
};

} // namespace rt
