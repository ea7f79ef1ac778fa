#pragma once

#include "runtime/host/windowedcontrol.h"

#include <QRadioButton>

namespace rt {

// One of a set of choices within its container: selecting it clears the others there.
// Click is raised when the user selects it and whenever code sets its Value to True.
class OptionButton : public WindowedControl<QRadioButton> {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(bool Value READ Value WRITE setValue)
    Q_PROPERTY(double Left READ Left WRITE setLeft)
    Q_PROPERTY(double Top READ Top WRITE setTop)
    Q_PROPERTY(double Width READ Width WRITE setWidth)
    Q_PROPERTY(double Height READ Height WRITE setHeight)
    Q_PROPERTY(bool Visible READ Visible WRITE setVisible)
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabled)
    Q_PROPERTY(int TabIndex READ TabIndex WRITE setTabIndex)

public:
    explicit OptionButton(QWidget* container);

    QString Caption() const;
    void setCaption(const QString& caption);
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
