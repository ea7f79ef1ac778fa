/*
 * Counts, cuts and rewrites text by grapheme clusters instead of UTF-16 units. The functions that
 * look at clusters get the boundaries from the shared GraphemeCache, turn a position counted from
 * 1 into a cluster number counted from 0, and map that through the index to code-unit offsets. The
 * in-place replacement takes the index out of the cache, changes text and index together and puts
 * the index back, also before it reports a start beyond the end.
 */
#include "runtime/lib/strings.h"

#include "runtime/lib/error.h"
#include "runtime/lib/graphemecache.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace rt {

namespace {

void requireStart(qsizetype start)
{
    if (start < 1)
        throw RuntimeError(InvalidCallOrArgument, QStringLiteral("Начальная позиция %1 меньше 1").arg(start));
}

void requireCount(qsizetype count)
{
    if (count < 0)
        throw RuntimeError(InvalidCallOrArgument, QStringLiteral("Длина %1 меньше 0").arg(count));
}

// Clusters [first, first + count) clipped to the index: the code-unit range they cover.
QString clusters(const QString& text, const GraphemeIndex& index, qsizetype first, qsizetype count)
{
    const qsizetype n = index.count();
    if (first >= n)
        return QString();
    // Comparing with n - first, which is above 0 here, avoids the sum first + count, which would
    // overflow for the LLONG_MAX that the open-ended mid passes.
    const qsizetype last = count >= n - first ? n : first + count;
    return text.mid(index.offset(first), index.offset(last) - index.offset(first));
}

} // namespace

qsizetype length(const QString& text)
{
    return GraphemeCache::instance().indexOf(text).count();
}

QString reverse(const QString& text)
{
    const GraphemeIndex& index = GraphemeCache::instance().indexOf(text);
    QString result;
    result.reserve(text.size());
    // Clusters go from last to first, but the units inside one keep their order, so an accent
    // stays behind its letter.
    for (qsizetype k = index.count(); k > 0; --k)
        result.append(QStringView(text).sliced(index.offset(k - 1), index.offset(k) - index.offset(k - 1)));
    return result;
}

QString mid(const QString& text, qsizetype start, qsizetype count)
{
    requireStart(start);
    requireCount(count);
    return clusters(text, GraphemeCache::instance().indexOf(text), start - 1, count);
}

QString mid(const QString& text, qsizetype start)
{
    requireStart(start);
    return clusters(text, GraphemeCache::instance().indexOf(text), start - 1, LLONG_MAX);
}

QString spaces(qsizetype count)
{
    if (count < 0)
        throw RuntimeError(InvalidCallOrArgument, QStringLiteral("Число пробелов %1 меньше 0").arg(count));
    if (count > INT_MAX)
        throw RuntimeError(InvalidCallOrArgument, QStringLiteral("Число пробелов %1 больше %2").arg(count).arg(INT_MAX));
    return QString(count, u' ');
}

void replaceMid(QString& text, qsizetype start, qsizetype count, const QString& replacement)
{
    requireStart(start);
    requireCount(count);
    GraphemeCache& cache = GraphemeCache::instance();
    // Taking the entry drops the cache's copy of the text, so the writes below go into
    // the caller's buffer instead of detaching it.
    GraphemeIndex index = cache.take(text);
    const qsizetype first = start - 1;
    if (first >= index.count()) {
        const qsizetype n = index.count();
        cache.put(text, std::move(index));
        throw RuntimeError(InvalidCallOrArgument,
                           QStringLiteral("Начальная позиция %1 за концом текста длиной %2").arg(start).arg(n));
    }
    // No more clusters are used than the text has left: with "abcd", start 3 and count 5 the limit
    // is min(5, 4 - 2) = 2.
    const GraphemeIndex added(replacement, std::min(count, index.count() - first));
    const qsizetype n = added.count();
    if (n == 0) {
        cache.put(text, std::move(index));
        return;
    }
    const qsizetype from = index.offset(first);
    const qsizetype removed = index.offset(first + n) - from;
    // The replacement may be the text itself or share its buffer.
    const QString piece = replacement.left(added.units());
    // Measured before the write, while the units to be replaced are still there.
    const qsizetype removedTailored = GraphemeIndex::tailoredUnits(QStringView(text).sliced(from, removed));
    // Equal lengths leave the tail where it is. If piece shares the text's buffer, text.data()
    // detaches first, so source and target never overlap.
    if (removed == piece.size())
        std::memcpy(static_cast<void*>(text.data() + from), piece.constData(), size_t(piece.size()) * sizeof(QChar));
    else
        text.replace(from, removed, piece.constData(), piece.size());
    index.rewrite(text, first, n, piece.size(), removedTailored);
    cache.put(text, std::move(index));
}

} // namespace rt
