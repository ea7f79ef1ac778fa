/*
 * Resolves libxkbcommon's functions into one table and makes one context with them, both on first
 * use and both kept for the rest of the process. xkbContext goes through xkb, so a missing library
 * makes both null, and neither is tried again after a failure.
 */
#include "runtime/host/xkbcontext.h"

#include "runtime/host/systemlibrary.h"

namespace rt {

const XkbFunctions* xkb()
{
    static const XkbFunctions* functions = []() -> const XkbFunctions* {
        static const char library[] = "libxkbcommon.so.0";
        // The entries fill XkbFunctions by position, so their order must match its fields. The
        // table is static because its address outlives the lambda.
        static const XkbFunctions found = {
            systemFunction<decltype(xkb_context_new)>(library, "xkb_context_new"),
            systemFunction<decltype(xkb_keymap_new_from_buffer)>(library, "xkb_keymap_new_from_buffer"),
            systemFunction<decltype(xkb_keymap_unref)>(library, "xkb_keymap_unref"),
            systemFunction<decltype(xkb_keymap_min_keycode)>(library, "xkb_keymap_min_keycode"),
            systemFunction<decltype(xkb_keymap_max_keycode)>(library, "xkb_keymap_max_keycode"),
            systemFunction<decltype(xkb_keymap_num_layouts_for_key)>(library, "xkb_keymap_num_layouts_for_key"),
            systemFunction<decltype(xkb_keymap_num_levels_for_key)>(library, "xkb_keymap_num_levels_for_key"),
            systemFunction<decltype(xkb_keymap_key_get_syms_by_level)>(library, "xkb_keymap_key_get_syms_by_level"),
            systemFunction<decltype(xkb_keysym_to_utf32)>(library, "xkb_keysym_to_utf32"),
        };
        // One function not found makes the whole table null, so callers test the pointer and not
        // each entry.
        const bool complete = found.contextNew && found.keymapNewFromBuffer && found.keymapUnref
                              && found.keymapMinKeycode && found.keymapMaxKeycode && found.keymapNumLayoutsForKey
                              && found.keymapNumLevelsForKey && found.keymapKeyGetSymsByLevel && found.keysymToUtf32;
        return complete ? &found : nullptr;
    }();
    return functions;
}

xkb_context* xkbContext()
{
    // The keymaps come whole from the server, so no include path or environment is read.
    static xkb_context* context = xkb() ? xkb()->contextNew(xkb_context_flags(XKB_CONTEXT_NO_DEFAULT_INCLUDES
                                                                              | XKB_CONTEXT_NO_ENVIRONMENT_NAMES))
                                        : nullptr;
    // Later calls return this same pointer, so a caller must not unref it.
    return context;
}

} // namespace rt
