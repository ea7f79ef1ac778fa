#pragma once

#include <QString>

class QWidget;

namespace rt {

// Has the screen reader speak a text once, without moving the focus and without changing
// what the window shows: a result written while the focus stays where the user left it.
// Texts given in one turn of the event loop are spoken together, in order, so that a handler
// that writes two results has both heard. Nothing happens when no screen reader is running.
void announce(QWidget* from, const QString& text);

} // namespace rt
