#include "runtime/host/optionbutton.h"

namespace rt {

OptionButton::OptionButton(QWidget* container) : WindowedControl<QRadioButton>(container)
{
    connect(this, &QAbstractButton::toggled, this, [this](bool selected) {
        if (selected && !settingValue_)
            emit Click();
    });
}

void OptionButton::describeDefaults()
{
    QRadioButton::setText(objectName());
}

QString OptionButton::Caption() const
{
    touch();
    return text();
}

void OptionButton::setCaption(const QString& caption)
{
    touch();
    if (caption != text())
        QRadioButton::setText(caption);
}

bool OptionButton::Value() const
{
    touch();
    return isChecked();
}

void OptionButton::setValue(bool selected)
{
    touch();
    settingValue_ = true;
    if (selected) {
        setChecked(true);
    } else {
        // An exclusive button refuses to clear itself; clearing leaves none selected.
        setAutoExclusive(false);
        setChecked(false);
        setAutoExclusive(true);
    }
    settingValue_ = false;
    if (selected)
        emit Click();
}

} // namespace rt
