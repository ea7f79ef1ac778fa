/*
 * Reads one X window through a display connection of its own, held from constructor to destructor.
 * Protocol errors are swallowed, so a request on a vanished window shows only in its return value,
 * and the methods answer with an empty or fallback result. The frame and focus checks climb the
 * window tree parent by parent. watchKeys must come before keyPresses, as it selects the events
 * counted there.
 */
#include "tools/picture/x11_window.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

// A window may vanish between two requests (a box closes): its errors are not fatal here.
int ignoreErrors(Display *, XErrorEvent *)
{
    return 0;
}

// Counts the zero bits below a colour mask: 0xff0000 gives 16. A zero mask gives 0 instead of
// looping forever.
int shift(unsigned long mask)
{
    int s = 0;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++s;
    }
    return s;
}

} // namespace

X11Window::X11Window(unsigned long id)
    : m_display(XOpenDisplay(nullptr))
    , m_window(id)
{
    XSetErrorHandler(ignoreErrors);
    if (m_display && !m_window)
        m_window = DefaultRootWindow(m_display);
}

X11Window::~X11Window()
{
    if (m_display)
        XCloseDisplay(m_display);
}

QImage X11Window::capture() const
{
    if (!m_display)
        return {};
    XWindowAttributes attributes;
    // XGetImage on a window that is not viewable is a protocol error, so the map state is checked
    // first.
    if (!XGetWindowAttributes(m_display, m_window, &attributes) || attributes.map_state != IsViewable)
        return {};
    XImage *image = XGetImage(m_display, m_window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image)
        return {};
    const int rs = shift(image->red_mask), gs = shift(image->green_mask), bs = shift(image->blue_mask);
    // Shifted down, a mask is its channel's largest value and scales it to 0..255: with five bits,
    // 16 becomes 16 * 255 / 31 = 131.
    const unsigned long rm = image->red_mask >> rs, gm = image->green_mask >> gs, bm = image->blue_mask >> bs;
    QImage picture(image->width, image->height, QImage::Format_RGB32);
    for (int y = 0; y < image->height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < image->width; ++x) {
            const unsigned long p = XGetPixel(image, x, y);
            line[x] = qRgb(int(((p >> rs) & rm) * 255 / rm), int(((p >> gs) & gm) * 255 / gm),
                           int(((p >> bs) & bm) * 255 / bm));
        }
    }
    XDestroyImage(image);
    return picture;
}

unsigned long X11Window::frame() const
{
    if (!m_display)
        return m_window;
    Window id = m_window;
    for (;;) {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(m_display, id, &root, &parent, &children, &count))
            return id;
        if (children)
            XFree(children);
        // The climb ends at the root's direct child; the root itself has no parent and is returned
        // as it is.
        if (!parent || parent == root)
            return id;
        id = parent;
    }
}

QSize X11Window::clientSize() const
{
    XWindowAttributes attributes;
    if (!m_display || !XGetWindowAttributes(m_display, m_window, &attributes))
        return {};
    return QSize(attributes.width, attributes.height);
}

QSize X11Window::outerSize() const
{
    const QSize client = clientSize();
    if (client.isEmpty())
        return {};
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    const Atom extents = XInternAtom(m_display, "_NET_FRAME_EXTENTS", False);
    long left = 0, right = 0, top = 0, bottom = 0;
    if (XGetWindowProperty(m_display, m_window, extents, 0, 4, False, XA_CARDINAL, &type, &format, &count,
                           &after, &data) == Success && data) {
        // Xlib hands over format 32 items as C longs, even where a long has 64 bits. Without the
        // property the margins stay 0 and the outer size equals the client's.
        if (format == 32 && count == 4) {
            const auto *values = reinterpret_cast<const long *>(data);
            left = values[0];
            right = values[1];
            top = values[2];
            bottom = values[3];
        }
        XFree(data);
    }
    return QSize(client.width() + int(left + right), client.height() + int(top + bottom));
}

bool X11Window::hasKeyboard() const
{
    if (!m_display)
        return false;
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(m_display, &focus, &revert);
    // The focus may sit on a child window, so the walk climbs from there. No focus and PointerRoot
    // are not windows to climb from.
    while (focus && focus != PointerRoot) {
        if (focus == m_window)
            return true;
        Window root = 0, parent = 0, *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(m_display, focus, &root, &parent, &children, &count))
            return false;
        if (children)
            XFree(children);
        if (parent == root)
            return false;
        focus = parent;
    }
    return false;
}

void X11Window::watchKeys()
{
    if (!m_display)
        return;
    // Several clients may select the key presses of one window; the program gets its own.
    XSelectInput(m_display, m_window, KeyPressMask);
    // Waits until the server has taken the selection, so keys pressed after this call are
    // reported.
    XSync(m_display, False);
    m_keyPresses = 0;
}

int X11Window::keyPresses()
{
    if (!m_display)
        return 0;
    // The round trip brings in the events sent before the server's reply. The count runs on from
    // call to call until watchKeys resets it.
    XSync(m_display, False);
    while (XPending(m_display)) {
        XEvent event;
        XNextEvent(m_display, &event);
        if (event.type != KeyPress)
            continue;
        // Index 0 is the unshifted keysym: Shift+A adds one for A and none for Shift.
        if (!IsModifierKey(XLookupKeysym(&event.xkey, 0)))
            ++m_keyPresses;
    }
    return m_keyPresses;
}
