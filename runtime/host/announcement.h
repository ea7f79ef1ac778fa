#pragma once

#include <QString>

class QWidget;

namespace rt {

// Has the screen reader speak a text once, without moving the focus and without changing
// what the window shows: a result written while the focus stays where the user left it.
// Texts given in one turn of the event loop are spoken together, in order, so that a handler
// that writes two results has both heard. Nothing happens when no screen reader is running.
void announce(QWidget* from, const QString& text);

// Announces what a handler writes into `control` in answer to the user, once, whatever the
// control's kind; `changed` says whether the write changed what it shows. A handler of the
// user's own action (a click, a key, a change of another control) has its answer spoken
// changed or not; a tick's is spoken where it changes what the control shows, or where it
// brings the answer that the user's last action waits for (answerAwaited). Nothing the form's
// Initialize or Load writes is spoken, which sets the window up before the user has asked
// anything, nor what a control's own handler writes back into it; and only where the control
// is shown and a screen reader is running.
void announceAnswer(QWidget* control, const QString& text, bool changed);

// The user's action on `control` has an answer that the program writes at its next tick (a day
// picked, whose count the clock's tick shows): that write is spoken, changed or not. An
// answer written before then, by the action's own handler, takes its place.
void answerAwaited(QWidget* control);

} // namespace rt
