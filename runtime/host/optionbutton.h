#pragma once

#include "runtime/host/captionedcontrol.h"

#include <QRadioButton>

namespace rt {

// One of a set of choices within its container: selecting it clears the others there.
// Click is raised when the user selects it and whenever code sets its Value to True.
class OptionButton : public CaptionedControl<QRadioButton> {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(bool Value READ Value WRITE setValue)
    RT_WINDOWED_CONTROL_PROPERTIES

public:
    explicit OptionButton(QWidget* container);

    bool Value() const;
    void setValue(bool selected);

    void describeDefaults();

signals:
    void Click();

private:
    void fixTabStops();

    bool settingValue_ = false;
};

} // namespace rt
