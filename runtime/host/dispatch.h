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

// Runs `followUp` each time a handler of an event of `sender` has finished, whether it ended
// normally or by a run-time error, and not for an event that ran no handler (a dropped
// tick). What the form keeps in step with its handlers' work goes here rather than in a
// connection of its own, whose place among the handler's connections would decide whether
// it saw the work done. Follow-ups run in the order registered, as part of the handler;
// `followUp` is forgotten when `sender` or `context` is destroyed.
void afterHandler(const QObject* sender, const QObject* context, std::function<void()> followUp);

// True while a handler (or the report of its error) is running.
bool handlerRunning();
// The object whose event the innermost running handler handles; null when none runs.
const QObject* runningHandlerSender();

// The report of a run-time error: a Critical message box titled with the program's name.
void reportError(const RuntimeError& error);

} // namespace rt
