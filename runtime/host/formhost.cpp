#include "runtime/host/formhost.h"

#include <QWidget>

namespace rt {

const FormHost* formHost(const QObject* object)
{
    return dynamic_cast<const FormHost*>(object);
}

// A form is a widget: the lookups ask no other object whether it is one.
QWidget* hostForm(const QObject* control)
{
    for (QObject* object = control->parent(); object; object = object->parent()) {
        if (object->isWidgetType() && formHost(object))
            return static_cast<QWidget*>(object);
    }
    return nullptr;
}

void touchForm(const QObject* control)
{
    for (const QObject* object = control->parent(); object; object = object->parent()) {
        const FormHost* form = object->isWidgetType() ? formHost(object) : nullptr;
        if (form) {
            form->touch();
            return;
        }
    }
}

} // namespace rt
