/*
 * Reads the frame widths that an X11 window manager publishes as a window property, and reports
 * when they change. Both entry points work over Qt's own xcb connection with functions looked up
 * at run time, and do nothing useful to the caller unless both are there. x11FrameExtents() asks
 * the server and waits for the reply, while watchX11FrameExtents() installs a filter that picks
 * the matching property events out of Qt's event stream. The callback is given the window alone,
 * not the new widths.
 */
#include "runtime/host/x11frame.h"

#include "runtime/host/systemlibrary.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QWindow>
#include <cstdlib>
#include <xcb/xcb.h>

namespace rt {

namespace {

// The requests used here, from the library of Qt's own connection.
struct Xcb {
    decltype(xcb_intern_atom)* internAtom;
    decltype(xcb_intern_atom_reply)* internAtomReply;
    decltype(xcb_get_property)* getProperty;
    decltype(xcb_get_property_reply)* getPropertyReply;
    decltype(xcb_get_property_value)* propertyValue;
    decltype(xcb_get_property_value_length)* propertyValueLength;
};

const Xcb* xcb()
{
    static const Xcb functions = [] {
        static const char library[] = "libxcb.so.1";
        return Xcb{
            systemFunction<decltype(xcb_intern_atom)>(library, "xcb_intern_atom"),
            systemFunction<decltype(xcb_intern_atom_reply)>(library, "xcb_intern_atom_reply"),
            systemFunction<decltype(xcb_get_property)>(library, "xcb_get_property"),
            systemFunction<decltype(xcb_get_property_reply)>(library, "xcb_get_property_reply"),
            systemFunction<decltype(xcb_get_property_value)>(library, "xcb_get_property_value"),
            systemFunction<decltype(xcb_get_property_value_length)>(library, "xcb_get_property_value_length"),
        };
    }();
    const bool complete = functions.internAtom && functions.internAtomReply && functions.getProperty
                          && functions.getPropertyReply && functions.propertyValue && functions.propertyValueLength;
    return complete ? &functions : nullptr;
}

xcb_connection_t* connection()
{
    // Testing the table here lets the other functions call through xcb() unchecked once they hold
    // a connection.
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !xcb())
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t frameExtentsAtom(xcb_connection_t* x)
{
    static xcb_atom_t atom = XCB_ATOM_NONE;
    // An atom keeps its value for the server's life, so it is asked for once. A failed request
    // leaves it at none, and the next call tries again.
    if (atom == XCB_ATOM_NONE) {
        static const char name[] = "_NET_FRAME_EXTENTS";
        // The length excludes the terminating NUL that sizeof counts: 19 - 1 = 18 characters.
        xcb_intern_atom_reply_t* reply =
            xcb()->internAtomReply(x, xcb()->internAtom(x, 0, sizeof name - 1, name), nullptr);
        if (reply)
            atom = reply->atom;
        std::free(reply);
    }
    return atom;
}

class FrameExtentsFilter : public QAbstractNativeEventFilter {
public:
    explicit FrameExtentsFilter(void (*changed)(QWindow*)) : changed_(changed) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit only marks an event sent by another client, so it is masked off before
        // comparing the type.
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* notify = static_cast<const xcb_property_notify_event_t*>(message);
        xcb_connection_t* x = connection();
        if (!x || notify->atom != frameExtentsAtom(x))
            return false;
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            // winId() creates the native window if there is none yet; the handle test first keeps
            // this search from doing so.
            if (window->handle() && window->winId() == notify->window)
                changed_(window);
        }
        // False lets Qt go on to process the event itself.
        return false;
    }

private:
    void (*changed_)(QWindow*);
};

} // namespace

std::optional<QMargins> x11FrameExtents(const QWindow* window)
{
    xcb_connection_t* x = connection();
    if (!x || !window->handle())
        return std::nullopt;
    // The length is counted in 32-bit units, so 4 asks for the four widths.
    const auto cookie = xcb()->getProperty(x, 0, xcb_window_t(window->winId()), frameExtentsAtom(x),
                                            XCB_ATOM_CARDINAL, 0, 4);
    xcb_get_property_reply_t* reply = xcb()->getPropertyReply(x, cookie, nullptr);
    std::optional<QMargins> frame;
    // A missing property comes back with format 0 and one of another type with no value, so only
    // four full numbers pass: 4 * 4 = 16 bytes.
    if (reply && reply->format == 32 && xcb()->propertyValueLength(reply) == 16) {
        // QMargins takes left, top, right, bottom, so the middle two change places: 4, 5, 30, 6
        // becomes QMargins(4, 30, 5, 6).
        const auto* value = static_cast<const uint32_t*>(xcb()->propertyValue(reply));
        // left, right, top, bottom
        frame = QMargins(int(value[0]), int(value[2]), int(value[1]), int(value[3]));
    }
    std::free(reply);
    return frame;
}

void watchX11FrameExtents(void (*changed)(QWindow* window))
{
    if (!connection())
        return;
    static FrameExtentsFilter* filter = nullptr;
    // One filter serves the whole program with the first callback given; a later call changes
    // nothing.
    if (filter)
        return;
    filter = new FrameExtentsFilter(changed);
    QCoreApplication::instance()->installNativeEventFilter(filter);
}

} // namespace rt
