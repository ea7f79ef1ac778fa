#pragma once

#include <QString>

// Character codes of the desktop's ANSI code page. Linux desktops have none of their own;
// CP1251 stands in for it, through iconv.
namespace rt {

// The code of the first character of `text`, 0-255; a character the code page cannot hold
// gives 63, the code of "?". The empty text raises error 5.
int ansiCode(const QString& text);
// The character of a code 0-255; another code raises error 5.
QString ansiChar(int code);

} // namespace rt
