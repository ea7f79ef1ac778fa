#pragma once

#include <QString>

class QWidget;

namespace rt {

// Has the screen reader speak a text once, without moving the focus and without changing
// what the window shows: a result written while the focus stays where the user left it.
// Texts given in one turn of the event loop are spoken together, in order, so that a handler
// that writes two results has both heard. Nothing happens when no screen reader is running.
void announce(QWidget* from, const QString& text);

// Announces what a handler writes into `control` in answer to the user: while a handler of a
// control's event runs (a click, a key, a change, a tick), not the form's Initialize or Load,
// which set the window up before the user has asked anything; and only where the control is
// shown and a screen reader is running.
void announceAnswer(QWidget* control, const QString& text);

} // namespace rt
