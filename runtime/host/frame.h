#pragma once

#include "runtime/host/captionedcontrol.h"

#include <QGroupBox>

namespace rt {

// A captioned border that holds option buttons; their places are within it.
class Frame : public CaptionedControl<QGroupBox> {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    RT_WINDOWED_CONTROL_PROPERTIES

public:
    explicit Frame(QWidget* container);


    // Takes the object name as the caption, so the name has to be set before this runs.
    void describeDefaults();
};

} // namespace rt
