// A window of the X server on DISPLAY as the real-window check reads it: its picture, the
// window manager's frame around it, its sizes, whether it has the keyboard, and the keys the
// server delivers to it.
#pragma once

#include <QImage>
#include <QSize>

using XDisplay = struct _XDisplay;

class X11Window
{
public:
    explicit X11Window(unsigned long id = 0);  // on the display of DISPLAY; 0: the root window
    ~X11Window();
    X11Window(const X11Window &) = delete;
    X11Window &operator=(const X11Window &) = delete;

    bool connected() const { return m_display != nullptr; }

    QImage capture() const;       // a null picture when the window is not on the screen
    unsigned long frame() const;  // the window manager's frame, or the window without one
    QSize clientSize() const;
    QSize outerSize() const;      // frame included, as _NET_FRAME_EXTENTS gives it
    bool hasKeyboard() const;     // the input focus is the window or inside it

    // Key presses delivered to the window from now on; keyPresses counts those that are not
    // of a modifier.
    void watchKeys();
    int keyPresses();

private:
    XDisplay *m_display = nullptr;
    unsigned long m_window = 0;
    int m_keyPresses = 0;
};
