// close_window WINDOW-ID... — asks each window to close as a window manager's close button
// does: a WM_DELETE_WINDOW client message, which the program handles like a user's close.
// Fails when a window does not exist or does not take WM_DELETE_WINDOW.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Set by the error handler and by the loop in main, so one bad window changes the exit status
// without stopping the rest.
bool failed = false;

// Replaces Xlib's default handler, which would end the process at the first error.
int onError(Display *, XErrorEvent *event)
{
    std::fprintf(stderr, "close_window: X error %d on window 0x%lx\n", event->error_code, event->resourceid);
    failed = true;
    return 0;
}

// XGetWMProtocols returns zero both for a window that does not exist and for one without the
// property, so both count as not taking the message.
bool takesDelete(Display *display, Window window, Atom deleteWindow)
{
    Atom *protocols = nullptr;
    int count = 0;
    if (!XGetWMProtocols(display, window, &protocols, &count))
        return false;
    bool found = false;
    for (int i = 0; i < count; ++i)
        found = found || protocols[i] == deleteWindow;
    XFree(protocols);
    return found;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: close_window WINDOW-ID...\n");
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "close_window: cannot open the display\n");
        return 2;
    }
    XSetErrorHandler(onError);
    const Atom protocolsAtom = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    for (int i = 1; i < argc; ++i) {
        char *end = nullptr;
        const unsigned long id = std::strtoul(argv[i], &end, 0);
        // Base 0 accepts hex such as 0x1a00003 as well as decimal. Trailing text as in 12x leaves
        // *end set, while an empty or non-numeric argument yields 0.
        if (!end || *end || id == 0) {
            std::fprintf(stderr, "close_window: '%s' is not a window id\n", argv[i]);
            failed = true;
            continue;
        }
        const Window window = id;
        if (!takesDelete(display, window, deleteWindow)) {
            std::fprintf(stderr, "close_window: window 0x%lx does not take WM_DELETE_WINDOW\n", id);
            failed = true;
            continue;
        }
        XEvent event {};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = protocolsAtom;
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(deleteWindow);
        event.xclient.data.l[1] = CurrentTime;
        // With an empty event mask the server sends the event to the client that created the
        // window, whatever events it selected.
        XSendEvent(display, window, False, NoEventMask, &event);
    }
    // XSendEvent only queues the request. The sync sends it and waits for errors, so onError has
    // set the flag before the exit status is chosen.
    XSync(display, False);
    XCloseDisplay(display);
    return failed ? 1 : 0;
}
