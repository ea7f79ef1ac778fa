#pragma once

#include <QList>

struct xkb_keymap;

namespace rt {

// The characters that the key with XKB keycode `keycode` (an X11 keycode; evdev's plus 8 on
// Wayland) types in each layout of the keyboard, unshifted and shifted; empty on a platform
// whose keymap the runtime cannot read.
QList<QChar> charactersOfKey(quint32 keycode);

// The same, read from `keymap`.
QList<QChar> charactersOfKey(xkb_keymap* keymap, quint32 keycode);

} // namespace rt
