/*
 * A group box that takes no focus and is captioned with its object name by default.
 */
#include "runtime/host/frame.h"

namespace rt {

Frame::Frame(QWidget* container) : CaptionedControl<QGroupBox>(container)
{
    setFocusPolicy(Qt::NoFocus);
}

void Frame::describeDefaults()
{
    describeCaption(objectName());
}

} // namespace rt
