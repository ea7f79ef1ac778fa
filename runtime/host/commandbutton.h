#pragma once

#include "runtime/host/captionedcontrol.h"

#include <QPushButton>

namespace rt {

// A push button. "&" in the caption marks its accelerator (Alt+letter). A caption wider
// than the button wraps at word boundaries. The form clicks the Default button on Enter
// and the Cancel button on Esc.
class CommandButton : public CaptionedControl<QPushButton> {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(bool Default READ Default WRITE setDefault)
    Q_PROPERTY(bool Cancel READ Cancel WRITE setCancel)
    RT_WINDOWED_CONTROL_PROPERTIES

public:
    explicit CommandButton(QWidget* container);

    bool Default() const;
    // One Default and one Cancel button a form: setting either clears it on the others.
    void setDefault(bool isDefault);
    bool Cancel() const;
    void setCancel(bool isCancel);

    void describeDefaults();

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void clearOnSiblings(void (CommandButton::*setter)(bool));

    bool cancel_ = false;
};

} // namespace rt
