/*
 * Makes a push button that forwards Qt's clicks as its own signal and paints its own wrapped
 * caption. The property accessors first touch the hosting form, which may load it. Turning Default
 * or Cancel on first walks the form's other buttons and turns it off there.
 */
#include "runtime/host/commandbutton.h"

#include "runtime/host/formhost.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace rt {

CommandButton::CommandButton(QWidget* container) : CaptionedControl<QPushButton>(container)
{
    setAutoDefault(false);
    connect(this, &QAbstractButton::clicked, this, &CommandButton::Click);
}

void CommandButton::describeDefaults()
{
    // Needs the object name set beforehand; goes round setCaption, whose touch could load the
    // form.
    describeCaption(objectName());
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
        clearOnSiblings(&CommandButton::setDefault);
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
        clearOnSiblings(&CommandButton::setCancel);
    cancel_ = isCancel;
}

// QPushButton draws its caption on one line; a form's buttons wrap theirs.
void CommandButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // With its text emptied, the style draws only the button's body, leaving the caption to
    // drawItemText below.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);

    QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    if (option.state & (QStyle::State_On | QStyle::State_Sunken))
        area.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                       style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    int flags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
    // Still strips the "&" but draws no underline.
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this))
        flags |= Qt::TextHideMnemonic;
    painter.drawItemText(area, flags, option.palette, isEnabled(), caption, QPalette::ButtonText);
}

// The siblings' setters get false, which never calls back here, so the walk cannot recurse.
// Without a host form nothing is cleared.
void CommandButton::clearOnSiblings(void (CommandButton::*setter)(bool))
{
    QWidget* form = hostForm(this);
    if (!form)
        return;
    for (CommandButton* other : form->findChildren<CommandButton*>()) {
        if (other != this)
            (other->*setter)(false);
    }
}

} // namespace rt
