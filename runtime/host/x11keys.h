#pragma once

#include <QList>
#include <QString>

namespace rt {

// The characters that the key with X11 keycode `keycode` types in each layout (XKB group)
// of the keyboard, unshifted and shifted; empty when the platform is not X11.
QList<QChar> x11CharactersOfKey(quint32 keycode);

} // namespace rt
