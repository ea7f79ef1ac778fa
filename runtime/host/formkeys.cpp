/*
 * Collects a form's controls and decides where Tab, Enter and Esc lead. add() fills the list in
 * description order; arrange() then sorts it by tab index and drops entries with a negative one,
 * so label pairing, the first focus and nextInTabOrder() work on what remains. Enter and Esc do
 * not use the list: they look at the focused widget or search the form's child buttons.
 */
#include "runtime/host/formkeys.h"

#include "runtime/host/commandbutton.h"
#include "runtime/host/control.h"
#include "runtime/host/labelpairing.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace rt {

namespace {

bool takesTabFocus(const QWidget* control, const QWidget* form)
{
    // isVisibleTo() disregards whether the form itself is on screen yet, so the test also holds
    // while the form is first being shown.
    return (control->focusPolicy() & Qt::TabFocus) && control->isEnabled() && control->isVisibleTo(form);
}

} // namespace

FormKeys::FormKeys(QWidget* form) : form_(form)
{
}

void FormKeys::add(Control* control)
{
    controls_.push_back(control);
}

void FormKeys::arrange()
{
    applyTabOrder();
    pairLabels(controls_);
    // A label beside no field still has its accelerator, which needs a buddy to be heard;
    // the label itself sends the focus on (rt::Label::event).
    for (const Control* control : controls_) {
        if (auto* label = qobject_cast<QLabel*>(control->widget()); label && !label->buddy())
            label->setBuddy(label->window());
    }
    focusFirstControl();
}

void FormKeys::applyTabOrder()
{
    std::vector<Control*> order;
    for (Control* control : controls_) {
        if (control->TabIndex() >= 0)
            order.push_back(control);
    }
    // The sort is stable, so controls with equal indexes keep the order of the description.
    std::stable_sort(order.begin(), order.end(),
                     [](const Control* a, const Control* b) { return a->TabIndex() < b->TabIndex(); });
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1]->widget(), order[i]->widget());
    controls_ = std::move(order);
}

void FormKeys::focusFirstControl()
{
    for (const Control* entry : controls_) {
        QWidget* control = entry->widget();
        if (takesTabFocus(control, form_)) {
            control->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

QWidget* FormKeys::nextInTabOrder(const QWidget* control) const
{
    const auto at = std::find_if(controls_.begin(), controls_.end(),
                                 [control](const Control* entry) { return entry->widget() == control; });
    // From the last of three controls start is 3, and 3 % 3 wraps to the first. A control that is
    // not in the list starts the search at the first entry. With an empty list the loop body, and
    // so the modulo by zero, is never reached.
    const std::size_t start = at == controls_.end() ? 0 : std::size_t(at - controls_.begin()) + 1;
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        QWidget* next = controls_[(start + i) % controls_.size()]->widget();
        if (next != control && takesTabFocus(next, form_))
            return next;
    }
    return nullptr;
}

QPushButton* FormKeys::buttonWith(bool (CommandButton::*setting)() const) const
{
    for (CommandButton* button : form_->findChildren<CommandButton*>()) {
        if ((button->*setting)() && button->isEnabled() && button->isVisibleTo(form_))
            return button;
    }
    return nullptr;
}

bool FormKeys::press(QKeyEvent* event) const
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool escape = event->key() == Qt::Key_Escape;
    // The keypad's Enter carries KeypadModifier, which would otherwise count as a modified key and
    // be refused.
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (!(enter || escape) || modifiers != Qt::NoModifier)
        return false;
    QPushButton* button = nullptr;
    if (enter)
        button = qobject_cast<QPushButton*>(form_->focusWidget());
    if (!button)
        button = buttonWith(enter ? &CommandButton::Default : &CommandButton::Cancel);
    if (!button)
        return false;
    button->click();
    event->accept();
    return true;
}

} // namespace rt
