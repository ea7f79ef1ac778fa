#pragma once

struct xkb_keymap;

namespace rt {

// The X server's keymap as it stands, read through Qt's connection; null when the platform is
// not X11. The caller unrefs it.
xkb_keymap* x11Keymap();

} // namespace rt
