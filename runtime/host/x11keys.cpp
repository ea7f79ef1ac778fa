/*
 * Asks the X server for its current keymap through Qt's xcb connection and hands a new xkb_keymap
 * to the caller. The library functions and the extension setup are resolved once and kept, while
 * the device and the keymap are read on each call. A failure at one of these steps gives null.
 */
#include "runtime/host/x11keys.h"

#include "runtime/host/systemlibrary.h"
#include "runtime/host/xkbcontext.h"

#include <QGuiApplication>
#include <xkbcommon/xkbcommon-x11.h>

namespace rt {

xkb_keymap* x11Keymap()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return nullptr;
    // Qt's platform plugin has loaded the library for its own keymap.
    static const char library[] = "libxkbcommon-x11.so.0";
    static auto* setUp = systemFunction<decltype(xkb_x11_setup_xkb_extension)>(library, "xkb_x11_setup_xkb_extension");
    static auto* deviceId =
        systemFunction<decltype(xkb_x11_get_core_keyboard_device_id)>(library, "xkb_x11_get_core_keyboard_device_id");
    static auto* keymapOf =
        systemFunction<decltype(xkb_x11_keymap_new_from_device)>(library, "xkb_x11_keymap_new_from_device");
    if (!setUp || !deviceId || !keymapOf)
        return nullptr;
    // The setup runs once for the process and its result is kept, so a refusal is not retried on
    // later calls.
    static const bool extension = setUp(connection, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                                        XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, nullptr, nullptr);
    const int32_t device = extension ? deviceId(connection) : -1;
    if (device < 0 || !xkbContext())
        return nullptr;
    return keymapOf(xkbContext(), connection, device, XKB_KEYMAP_COMPILE_NO_FLAGS);
}

} // namespace rt
