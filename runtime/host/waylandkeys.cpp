/*
 * Gets the compositor's current keymap over a Wayland connection of its own. waylandKeymap makes
 * one Keyboard on first use, and its connect follows a chain of events: the registry announces a
 * seat, the seat announces a keyboard, the keyboard sends its keymap. Each handler creates the
 * next object and attaches its listener. Afterwards a socket notifier dispatches events from Qt's
 * event loop, so a later keymap replaces the stored one.
 */
#include "runtime/host/waylandkeys.h"

#include "runtime/host/systemlibrary.h"
#include "runtime/host/xkbcontext.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client-core.h>
#include <wayland-client-protocol.h>
#include <xkbcommon/xkbcommon.h>

namespace rt {

namespace {

// The calls of the client library used here, from the library Qt's platform plugin loaded.
// Its protocol helpers are inline calls of these, so the requests are marshalled here.
struct Wayland {
    decltype(wl_display_connect)* connect;
    decltype(wl_display_get_fd)* fd;
    decltype(wl_display_roundtrip)* roundtrip;
    decltype(wl_display_dispatch)* dispatch;
    decltype(wl_proxy_marshal_flags)* marshalFlags;
    decltype(wl_proxy_add_listener)* addListener;
    decltype(wl_proxy_get_version)* version;
    const wl_interface* registryInterface;
    const wl_interface* seatInterface;
    const wl_interface* keyboardInterface;

    bool complete() const
    {
        // All or nothing: one missing symbol makes wayland() return null and connect fail. The
        // handlers run only after connect has passed that check, so they use the table without
        // testing it.
        return connect && fd && roundtrip && dispatch && marshalFlags && addListener && version
               && registryInterface && seatInterface && keyboardInterface;
    }
};

const Wayland* wayland()
{
    // A local static, so the symbols are looked up once, on the first call.
    static const Wayland functions = [] {
        static const char library[] = "libwayland-client.so.0";
        return Wayland{
            systemFunction<decltype(wl_display_connect)>(library, "wl_display_connect"),
            systemFunction<decltype(wl_display_get_fd)>(library, "wl_display_get_fd"),
            systemFunction<decltype(wl_display_roundtrip)>(library, "wl_display_roundtrip"),
            systemFunction<decltype(wl_display_dispatch)>(library, "wl_display_dispatch"),
            systemFunction<decltype(wl_proxy_marshal_flags)>(library, "wl_proxy_marshal_flags"),
            systemFunction<decltype(wl_proxy_add_listener)>(library, "wl_proxy_add_listener"),
            systemFunction<decltype(wl_proxy_get_version)>(library, "wl_proxy_get_version"),
            systemFunction<const wl_interface>(library, "wl_registry_interface"),
            systemFunction<const wl_interface>(library, "wl_seat_interface"),
            systemFunction<const wl_interface>(library, "wl_keyboard_interface"),
        };
    }();
    return functions.complete() ? &functions : nullptr;
}

// A listener as the library takes it: the table is never written through.
template <class Listener>
void (**implementation(const Listener& listener))()
{
    return reinterpret_cast<void (**)()>(const_cast<Listener*>(&listener));
}

// The first seat's keyboard and the keymap it was last sent.
class Keyboard {
public:
    bool connect()
    {
        const Wayland* w = wayland();
        // A null name makes the library choose the display from the environment, as it does for
        // other clients.
        if (!w || !(display_ = w->connect(nullptr)))
            return false;
        auto* registry = reinterpret_cast<wl_registry*>(
            w->marshalFlags(reinterpret_cast<wl_proxy*>(display_), WL_DISPLAY_GET_REGISTRY, w->registryInterface,
                            w->version(reinterpret_cast<wl_proxy*>(display_)), 0, nullptr));
        // Attached before the first round trip, because events dispatched to an object without a
        // listener are lost.
        w->addListener(reinterpret_cast<wl_proxy*>(registry), implementation(registryListener), this);
        // The globals, then the seat's capabilities, then the keyboard's keymap.
        for (int i = 0; i < 3; ++i)
            w->roundtrip(display_);
        // Still null when there was no seat, no keyboard, or no keymap that could be compiled.
        if (!keymap_)
            return false;
        auto* notifier = new QSocketNotifier(w->fd(display_), QSocketNotifier::Read, QCoreApplication::instance());
        // The captured Keyboard is never deleted, so the pointer outlives the notifier.
        QObject::connect(notifier, &QSocketNotifier::activated, notifier, [this, notifier] {
            // A negative result means the connection has failed. The notifier is switched off
            // because a broken socket stays readable and would wake the event loop over and over;
            // the last keymap remains in use.
            if (wayland()->dispatch(display_) < 0)
                notifier->setEnabled(false);
        });
        return true;
    }

    // Borrowed: a later keymap event releases this one, so a caller must not keep the pointer
    // across a return to the event loop without taking its own reference.
    xkb_keymap* keymap() const { return keymap_; }

private:
    static constexpr uint32_t SeatVersion = 5;  // the keyboard events handled below

    static void global(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version)
    {
        auto* self = static_cast<Keyboard*>(data);
        const Wayland* w = wayland();
        // Called for each global the compositor offers; the first seat is taken and later ones are
        // passed over.
        if (self->seat_ || std::strcmp(interface, w->seatInterface->name) != 0)
            return;
        // A client may not bind above the offered version, nor should it ask for more than it
        // handles: an offer of 8 binds 5, an offer of 3 binds 3.
        const uint32_t bound = std::min(version, SeatVersion);
        // Bind does not fix the type of the new object, so the interface name and version are sent
        // along with the global's number; the closing null holds the place of the new object's id.
        self->seat_ = reinterpret_cast<wl_seat*>(w->marshalFlags(reinterpret_cast<wl_proxy*>(registry), WL_REGISTRY_BIND,
                                                                 w->seatInterface, bound, 0, name,
                                                                 w->seatInterface->name, bound, nullptr));
        w->addListener(reinterpret_cast<wl_proxy*>(self->seat_), implementation(seatListener), self);
    }
    static void globalRemove(void*, wl_registry*, uint32_t) {}

    static void capabilities(void* data, wl_seat* seat, uint32_t capabilities)
    {
        auto* self = static_cast<Keyboard*>(data);
        const Wayland* w = wayland();
        // The event comes again when the seat's devices change, so a keyboard already obtained is
        // kept rather than requested twice.
        if (self->keyboard_ || !(capabilities & WL_SEAT_CAPABILITY_KEYBOARD))
            return;
        auto* proxy = reinterpret_cast<wl_proxy*>(seat);
        self->keyboard_ = reinterpret_cast<wl_keyboard*>(
            w->marshalFlags(proxy, WL_SEAT_GET_KEYBOARD, w->keyboardInterface, w->version(proxy), 0, nullptr));
        w->addListener(reinterpret_cast<wl_proxy*>(self->keyboard_), implementation(keyboardListener),
                       self);
    }
    static void seatName(void*, wl_seat*, const char*) {}

    static void keymap(void* data, wl_keyboard*, uint32_t format, int32_t fd, uint32_t size)
    {
        auto* self = static_cast<Keyboard*>(data);
        // Other formats cannot be compiled here, and a mapping of length zero would fail.
        if (format == WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1 && size > 0) {
            void* text = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
            if (text != MAP_FAILED) {
                // The text ends in a NUL within `size`.
                xkb_keymap* keymap =
                    xkbContext() ? xkb()->keymapNewFromBuffer(xkbContext(), static_cast<const char*>(text),
                                                              strnlen(static_cast<const char*>(text), size),
                                                              XKB_KEYMAP_FORMAT_TEXT_V1, XKB_KEYMAP_COMPILE_NO_FLAGS)
                                 : nullptr;
                // The compiled keymap does not refer to the text, so the mapping can go whether or
                // not compiling succeeded.
                munmap(text, size);
                // The old keymap is released only once a new one exists, so a text that does not
                // compile leaves the previous keymap in use.
                if (keymap) {
                    if (self->keymap_)
                        xkb()->keymapUnref(self->keymap_);
                    self->keymap_ = keymap;
                }
            }
        }
        // The descriptor belongs to the receiver, so it is closed on every path, including the
        // skipped formats; otherwise each keymap event would leak one.
        close(fd);
    }
    // These do nothing but must exist: the library aborts on an event whose table entry is null.
    static void enter(void*, wl_keyboard*, uint32_t, wl_surface*, wl_array*) {}
    static void leave(void*, wl_keyboard*, uint32_t, wl_surface*) {}
    static void key(void*, wl_keyboard*, uint32_t, uint32_t, uint32_t, uint32_t) {}
    static void modifiers(void*, wl_keyboard*, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) {}
    static void repeatInfo(void*, wl_keyboard*, int32_t, int32_t) {}

    // The library keeps the address of each table, so they are static. The entries stand in the
    // protocol's event order, since an event is matched to its handler by position.
    static constexpr wl_registry_listener registryListener{global, globalRemove};
    static constexpr wl_seat_listener seatListener{capabilities, seatName};
    static constexpr wl_keyboard_listener keyboardListener{keymap, enter, leave, key, modifiers, repeatInfo};

    wl_display* display_ = nullptr;
    wl_seat* seat_ = nullptr;
    wl_keyboard* keyboard_ = nullptr;
    xkb_keymap* keymap_ = nullptr;
};

} // namespace

// Null when Qt runs on another platform or when connecting failed; callers have to allow for both.
xkb_keymap* waylandKeymap()
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return nullptr;
    // Connected on the first need, that is the first Alt chord: none at start-up.
    // Kept for the program's life, as the connection is; one that failed is not tried again.
    static Keyboard* keyboard = new Keyboard;
    static const bool connected = keyboard->connect();
    return connected ? keyboard->keymap() : nullptr;
}

} // namespace rt
