#pragma once

#include "runtime/host/windowedcontrol.h"

#include <QPushButton>

namespace rt {

// A push button. "&" in the caption marks its accelerator (Alt+letter). A caption wider
// than the button wraps at word boundaries. The form clicks the Default button on Enter
// and the Cancel button on Esc.
class CommandButton : public WindowedControl<QPushButton> {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(bool Default READ Default WRITE setDefault)
    Q_PROPERTY(bool Cancel READ Cancel WRITE setCancel)
    Q_PROPERTY(double Left READ Left WRITE setLeft)
    Q_PROPERTY(double Top READ Top WRITE setTop)
    Q_PROPERTY(double Width READ Width WRITE setWidth)
    Q_PROPERTY(double Height READ Height WRITE setHeight)
    Q_PROPERTY(bool Visible READ Visible WRITE setVisible)
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabled)
    Q_PROPERTY(int TabIndex READ TabIndex WRITE setTabIndex)

public:
    explicit CommandButton(QWidget* container);

    QString Caption() const;
    void setCaption(const QString& caption);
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
