/*
 * Sets up a group box that stays out of the focus order, and touches the form before its caption
 * is read or changed.
 */
#include "runtime/host/frame.h"

namespace rt {

Frame::Frame(QWidget* container) : WindowedControl<QGroupBox>(container)
{
    setFocusPolicy(Qt::NoFocus);
}

void Frame::describeDefaults()
{
    setTitle(objectName());
}

QString Frame::Caption() const
{
    touch();
    return title();
}

void Frame::setCaption(const QString& caption)
{
    touch();
    if (caption != title())
        setTitle(caption);
}

} // namespace rt
