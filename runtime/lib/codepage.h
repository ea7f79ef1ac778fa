#pragma once

#include <QString>

// Character codes of the desktop's ANSI code page. Linux desktops have none of their own;
// CP1251 stands in for it, through iconv.
namespace rt {

// The code of the first character (grapheme cluster) of `text`, 0-255, read in its
// composed form (NFC), so that "и" and a combining breve give the code of "й". A character
// the code page cannot hold, or one that stays several code points when composed (a letter
// with a mark no composed letter carries, an emoji sequence), gives 63, the code of "?".
// The empty text raises error 5.
int ansiCode(const QString& text);
// The character of a code 0-255; another code raises error 5. The one code CP1251 leaves
// undefined, 0x98, gives the control character U+0098, so every code round-trips.
QString ansiChar(int code);

} // namespace rt
