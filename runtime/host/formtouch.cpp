/*
 * Climbs the QObject parents of a control to the nearest form and passes the touch on to it;
 * without such a form, nothing happens.
 */
#include "runtime/host/formtouch.h"

#include "runtime/host/form.h"

namespace rt {

Form* hostForm(const QObject* control)
{
    // Starts at the parent, so a form is never its own host.
    for (QObject* object = control->parent(); object; object = object->parent()) {
        if (auto* form = qobject_cast<Form*>(object))
            return form;
    }
    return nullptr;
}

void touchForm(const QObject* control)
{
    if (Form* form = hostForm(control))
        form->touch();
}

} // namespace rt
