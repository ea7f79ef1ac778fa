#pragma once

namespace rt {

// A screen reader hears a window's activation from Qt's accessibility bridge, which comes up
// only once the program has reached the accessibility bus, in the event loop. A window that
// became active before (a form shown in Load while the bus's address was still on its way)
// would never be presented: the reader would stay silent as the program starts, and stay so
// until the user left the window and came back. The watch tells such a window's activation,
// and the control that has its focus, once the bridge can tell them.
void watchBridgeStart();

// What the watch does as the bridge comes up: when a window is already active, its activation
// and its focus are told as the event loop turns next, after the bridge has made what tells
// them. Nothing when no window is active: its activation is still to come, and is heard.
void bridgeStarted();

} // namespace rt
