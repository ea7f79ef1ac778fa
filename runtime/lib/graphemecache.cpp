/*
 * Keeps the grapheme indexes of recently used longer texts, separately for each thread, so that
 * repeated calls on one string need not segment it again. indexOf finds or builds an index, take
 * moves one out and clears its entry, and put stores one over the least recently used entry.
 */
#include "runtime/lib/graphemecache.h"

namespace rt {

GraphemeCache& GraphemeCache::instance()
{
    thread_local GraphemeCache cache;
    return cache;
}

GraphemeCache::Entry* GraphemeCache::find(const QString& text)
{
    for (Entry& entry : entries_) {
        if (entry.lastUse == 0 || entry.source != text.constData() || entry.held.size() != text.size())
            continue;
        // While held shares the buffer, a writer has to detach from it, so sharing proves the text
        // unchanged. A private copy proves nothing about the caller's memory, so the characters
        // are compared.
        const bool same = entry.owned ? entry.held.isSharedWith(text) : entry.held == text;
        if (same) {
            entry.lastUse = ++uses_;
            return &entry;
        }
    }
    return nullptr;
}

GraphemeCache::Entry& GraphemeCache::victim()
{
    Entry* oldest = &entries_[0];
    for (Entry& entry : entries_) {
        // Unused entries have lastUse 0 and so go first.
        if (entry.lastUse < oldest->lastUse)
            oldest = &entry;
    }
    return *oldest;
}

const GraphemeIndex& GraphemeCache::indexOf(const QString& text)
{
    if (text.size() <= shortText) {
        // The returned reference holds only until the next short text overwrites scratch_.
        scratch_ = GraphemeIndex(text);
        return scratch_;
    }
    if (Entry* entry = find(text))
        return entry->index;
    put(text, GraphemeIndex(text));
    return find(text)->index;
}

GraphemeIndex GraphemeCache::take(const QString& text)
{
    Entry* entry = text.size() > shortText ? find(text) : nullptr;
    if (!entry)
        return GraphemeIndex(text);
    GraphemeIndex index = std::move(entry->index);
    *entry = Entry();
    return index;
}

void GraphemeCache::put(const QString& text, GraphemeIndex index)
{
    if (text.size() <= shortText)
        return;
    Entry& entry = victim();
    entry.held = text;
    entry.source = text.constData();
    entry.owned = entry.held.isSharedWith(text);
    // Without shared ownership the caller's memory may change or vanish, so the characters are
    // copied; source keeps the caller's address for find.
    if (!entry.owned)
        entry.held = QString(text.constData(), text.size());
    entry.index = std::move(index);
    entry.lastUse = ++uses_;
}

} // namespace rt
