#include "runtime/host/commandbutton.h"

#include "runtime/host/form.h"

namespace rt {

CommandButton::CommandButton(QWidget* container) : WindowedControl<QPushButton>(container)
{
    setAutoDefault(false);
    connect(this, &QAbstractButton::clicked, this, &CommandButton::Click);
}

void CommandButton::describeDefaults()
{
    QPushButton::setText(objectName());
}

QString CommandButton::Caption() const
{
    touch();
    return text();
}

void CommandButton::setCaption(const QString& caption)
{
    touch();
    if (caption != text())
        QPushButton::setText(caption);
}

bool CommandButton::Default() const
{
    touch();
    return isDefault();
}

void CommandButton::setDefault(bool isDefault)
{
    touch();
    if (isDefault)
        clearOnSiblings("Default");
    QPushButton::setDefault(isDefault);
}

bool CommandButton::Cancel() const
{
    touch();
    return cancel_;
}

void CommandButton::setCancel(bool isCancel)
{
    touch();
    if (isCancel)
        clearOnSiblings("Cancel");
    cancel_ = isCancel;
}

void CommandButton::clearOnSiblings(const char* property)
{
    Form* form = hostForm(this);
    if (!form)
        return;
    for (CommandButton* other : form->findChildren<CommandButton*>()) {
        if (other != this)
            other->setProperty(property, false);
    }
}

} // namespace rt
