#pragma once

#include <functional>

class QObject;

namespace rt {

class RuntimeError;

// Every event handler runs through here. A run-time error ends the handler and is reported
// in a message box; the program goes on. Handlers run one at a time: a timer tick that falls
// due while a handler runs (a handler's message box runs a nested event loop) is dropped,
// and the next tick does the work afresh.
void dispatch(const QObject* sender, const std::function<void()>& handler);

// True while a handler (or the report of its error) is running.
bool handlerRunning();

// The report of a run-time error: a Critical message box titled with the program's name.
void reportError(const RuntimeError& error);

} // namespace rt
