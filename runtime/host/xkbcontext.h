#pragma once

#include <xkbcommon/xkbcommon.h>

namespace rt {

// The functions of libxkbcommon that the runtime calls, looked up when first needed
// (systemlibrary.h): only the platforms with keymaps, X11 and Wayland, load the library,
// which their Qt plugins have loaded already. Null where it is missing.
struct XkbFunctions {
    decltype(&xkb_context_new) contextNew;
    decltype(&xkb_keymap_new_from_buffer) keymapNewFromBuffer;
    decltype(&xkb_keymap_unref) keymapUnref;
    decltype(&xkb_keymap_min_keycode) keymapMinKeycode;
    decltype(&xkb_keymap_max_keycode) keymapMaxKeycode;
    decltype(&xkb_keymap_num_layouts_for_key) keymapNumLayoutsForKey;
    decltype(&xkb_keymap_num_levels_for_key) keymapNumLevelsForKey;
    decltype(&xkb_keymap_key_get_syms_by_level) keymapKeyGetSymsByLevel;
    decltype(&xkb_keysym_to_utf32) keysymToUtf32;
};
const XkbFunctions* xkb();

// The context the runtime's keymaps are made in; null where the library is missing.
xkb_context* xkbContext();

} // namespace rt
