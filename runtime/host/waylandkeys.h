#pragma once

struct xkb_keymap;

namespace rt {

// The keymap the Wayland compositor sends, on a connection of the runtime's own, kept as the
// compositor changes it from the event loop; null when the platform is not Wayland or the
// compositor sent none. The runtime keeps it.
xkb_keymap* waylandKeymap();

} // namespace rt
