#include "runtime/host/optionbutton.h"

#include <algorithm>

namespace rt {

OptionButton::OptionButton(QWidget* container) : CaptionedControl<QRadioButton>(container)
{
    connect(this, &QAbstractButton::toggled, this, [this](bool selected) {
        fixTabStops();
        if (selected && !settingValue_)
            emit Click();
    });
}

// Tab stops at the selected button of the container's set, at its own place in the tab
// order, however it came to be selected; with none selected, at each of them.
void OptionButton::fixTabStops()
{
    const QList<OptionButton*> set = parentWidget()->findChildren<OptionButton*>(Qt::FindDirectChildrenOnly);
    const bool anySelected = std::any_of(set.begin(), set.end(), [](const OptionButton* b) { return b->isChecked(); });
    for (OptionButton* button : set) {
        const bool stop = !anySelected || button->isChecked();
        button->setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

void OptionButton::describeDefaults()
{
    describeCaption(objectName());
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
