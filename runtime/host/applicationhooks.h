#pragma once

#include <QAccessible>

namespace rt {

// What the runtime installs once per application, all at the first of its forms, boxes or
// controls with an accessible view of their own to be made: the accessibility factories, the
// Alt chords of every keyboard layout (rt::AltChords), the watch on the frames that the
// window manager announces (rt::OuterSize) and the one on the screen reader's bridge coming
// up after a window was activated (rt::watchBridgeStart). Each of those calls it as it is
// made; the calls after the first do nothing.
void installApplicationHooks();

// Adds an accessibility factory to those installed, from a namespace-scope initializer of the
// unit whose widgets it serves:
//   [[maybe_unused]] const bool accessible = rt::registerAccessibleFactory(accessibleTextBox);
// Returns true.
bool registerAccessibleFactory(QAccessible::InterfaceFactory factory);

} // namespace rt
