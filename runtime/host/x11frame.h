#pragma once

#include <QMargins>
#include <optional>

class QWindow;

namespace rt {

// The frame a window manager on X11 draws around `window`, as it announces it
// (_NET_FRAME_EXTENTS); nothing when the platform is not X11 or no frame is announced.
std::optional<QMargins> x11FrameExtents(const QWindow* window);

// Calls `changed` with each window whose announced frame changes, from the event loop.
void watchX11FrameExtents(void (*changed)(QWindow* window));

} // namespace rt
