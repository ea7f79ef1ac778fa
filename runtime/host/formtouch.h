#pragma once

class QObject;

namespace rt {

class Form;

// The form that hosts a control: the nearest rt::Form among the control's ancestors, or null.
Form* hostForm(const QObject* control);

// Every property access or method call on a form or a control goes through this: the first
// one after the form description loads the form (running its Load handler).
void touchForm(const QObject* control);

} // namespace rt
