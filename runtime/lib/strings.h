#pragma once

#include <QString>

// Text functions. Positions (from 1) and lengths count user-perceived characters
// (grapheme clusters), so no call ever splits an emoji or a letter with its accent.
namespace rt {

qsizetype length(const QString& text);
QString reverse(const QString& text);
// At most `count` characters from position `start`. start < 1 or count < 0 raises error 5.
QString mid(const QString& text, qsizetype start, qsizetype count);
QString mid(const QString& text, qsizetype start);
// count blanks; count < 0 (or beyond 2^31 - 1) raises error 5.
QString spaces(qsizetype count);
// Replaces characters of `text` in place from `start`, at most `count` of them and never
// more than `replacement` has, never past the end: the text keeps its length in characters
// (unless a new character joins its neighbour, as two regional indicators make one flag).
// start < 1 or beyond the end, or count < 0, raises error 5 and leaves the text as it was.
// A loop over one text, replacing character i with a character of the same UTF-16 length,
// costs constant time a call; a replacement of another length moves the rest of the text.
void replaceMid(QString& text, qsizetype start, qsizetype count, const QString& replacement);

} // namespace rt
