#pragma once

#include "runtime/host/formscale.h"

class QObject;
class QWidget;

namespace rt {

class FormKeys;

// The form as the parts it hosts know it. Controls, timers, shapes and lines reach their form
// through this alone, so that the form can know them; rt::Form is its one implementation.
class FormHost {
public:
    // Loads the form if its description is over and it has not loaded yet.
    virtual void touch() const = 0;
    // What the keys do on the form.
    virtual const FormKeys& keys() const = 0;
    // The form's units and the twips of its client area, as the window is now.
    virtual FormScale scale() const = 0;

protected:
    FormHost() = default;
    FormHost(const FormHost&) = delete;
    FormHost& operator=(const FormHost&) = delete;
    ~FormHost() = default;
};

// `object` as a form, or null when it is none.
const FormHost* formHost(const QObject* object);

// The form that hosts a control: the nearest form among the control's ancestors, or null.
QWidget* hostForm(const QObject* control);

// Every property access or method call on a form or a control goes through this: the first
// one after the form description loads the form (running its Load handler).
void touchForm(const QObject* control);

} // namespace rt
