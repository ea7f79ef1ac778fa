/*
 * Handles tab order, first focus, Enter, Escape and Alt accelerators for a form. Controls are
 * collected by add in the order created; arrange then sorts them by TabIndex, pairs the labels and
 * sets the first focus, and the sorted list later tells where a label's or frame's accelerator
 * sends the focus. Alt chords take another path: one event filter on the application catches them,
 * for message and input boxes as well as forms, and hands the matching control to fire.
 */
#include "runtime/host/formkeys.h"

#include "runtime/host/commandbutton.h"
#include "runtime/host/control.h"
#include "runtime/host/form.h"
#include "runtime/host/labelpairing.h"
#include "runtime/host/xkbkeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QInputDialog>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>

namespace rt {

namespace {

// isVisibleTo leaves the form's own visibility out of account, so the answer does not depend on
// the form being on screen yet.
bool takesTabFocus(const QWidget* control, const QWidget* form)
{
    return (control->focusPolicy() & Qt::TabFocus) && control->isEnabled() && control->isVisibleTo(form);
}

// The accelerator letter of a caption, as Qt reads "&" (so "&&" is no accelerator).
int acceleratorKey(const QString& caption)
{
    const QKeySequence mnemonic = QKeySequence::mnemonic(caption);
    // 0 stands for no accelerator, and fireAccelerator skips such a control. For "&Да" the key is
    // 0x0414, the code of the capital letter.
    return mnemonic.isEmpty() ? 0 : mnemonic[0].key();
}

QString captionOf(const QWidget* control)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (const auto* frame = qobject_cast<const QGroupBox*>(control))
        return frame->title();
    return {};
}

// The window whose accelerators an Alt chord in `widget` tries: a form, or one of the
// runtime's message and input boxes; null for any other window.
QWidget* acceleratorWindow(QWidget* widget)
{
    QWidget* window = widget->window();
    if (qobject_cast<Form*>(window) || qobject_cast<QMessageBox*>(window) || qobject_cast<QInputDialog*>(window))
        return window;
    return nullptr;
}

// In a box only the buttons have accelerators: its texts are shown as they are.
bool hasAccelerator(const QWidget* window, const QWidget* control)
{
    return qobject_cast<const Form*>(window) || qobject_cast<const QAbstractButton*>(control);
}

void fire(QWidget* window, QWidget* control)
{
    if (auto* form = qobject_cast<Form*>(window)) {
        form->keys().fire(control);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setFocus(Qt::ShortcutFocusReason);
        button->animateClick();
    }
}

bool fireAccelerator(QWidget* window, const QList<QChar>& letters)
{
    // The first matching control in findChildren order wins, even if a later control matches an
    // earlier letter in the list.
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!control->isEnabled() || !control->isVisibleTo(window) || !hasAccelerator(window, control))
            continue;
        const int key = acceleratorKey(captionOf(control));
        if (!key)
            continue;
        for (QChar letter : letters) {
            // Key codes of letters are those of the capitals, so a typed "д" (0x0434) is raised to
            // 0x0414 before the comparison.
            if (int(letter.toUpper().unicode()) == key) {
                fire(window, control);
                return true;
            }
        }
    }
    return false;
}

// The Alt chords that Qt's own accelerators left unmatched, tried against the key's letters
// in the other layouts.
class AltChords : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers();
        if (!(modifiers & Qt::AltModifier) || (modifiers & (Qt::ControlModifier | Qt::MetaModifier)))
            return false;
        // Keys that give no text, such as the arrows, or a control character, such as Backspace,
        // pass on untouched.
        const QString text = key->text();
        if (text.isEmpty() || !text.at(0).isPrint())
            return false;
        QWidget* window = acceleratorWindow(static_cast<QWidget*>(watched));
        if (!window)
            return false;
        // Qt has matched the accelerators against the active layout already; this is the key
        // that matched none there.
        QList<QChar> letters{text.at(0)};
        for (QChar other : charactersOfKey(key->nativeScanCode())) {
            if (!letters.contains(other))
                letters.append(other);
        }
        fireAccelerator(window, letters);
        // The chord is consumed even when no control matched, so in these windows it does not
        // reach the widget as typed text.
        return true;
    }
};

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
    // The order matters: this call sorts controls_ and drops the controls with a negative
    // TabIndex, and the steps below all work on what remains.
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
    // Stable, so controls that share a TabIndex keep the order in which they were added.
    std::stable_sort(order.begin(), order.end(),
                     [](const Control* a, const Control* b) { return a->TabIndex() < b->TabIndex(); });
    // Each call places one widget right after another, so the chain has to be built from its
    // start: first to second, then second to third.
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
    // Starts just past the control and wraps round. With four entries and the control at index 2,
    // the search visits 3, 0, 1 and 2, and the last is skipped as the control itself. A control
    // that is not in the list starts the search at 0.
    const std::size_t start = at == controls_.end() ? 0 : std::size_t(at - controls_.begin()) + 1;
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        QWidget* next = controls_[(start + i) % controls_.size()]->widget();
        if (next != control && takesTabFocus(next, form_))
            return next;
    }
    return nullptr;
}

void FormKeys::fire(QWidget* control) const
{
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        // A button that takes no focus is still clicked, but the focus stays where it was.
        if (button->focusPolicy() != Qt::NoFocus)
            button->setFocus(Qt::ShortcutFocusReason);
        button->animateClick();
    } else if (QWidget* next = nextInTabOrder(control)) {
        next->setFocus(Qt::ShortcutFocusReason);
    }
}

QPushButton* FormKeys::buttonWith(bool (CommandButton::*setting)() const) const
{
    // `setting` is CommandButton::Default or CommandButton::Cancel. If several usable buttons have
    // it set, the first one found is taken.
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
    // Enter on the numeric keypad carries KeypadModifier, which would otherwise count as a held
    // modifier and fail the test below.
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (!(enter || escape) || modifiers != Qt::NoModifier)
        return false;
    QPushButton* button = nullptr;
    // A focused push button takes Enter ahead of the Default button. Escape ignores the focus and
    // goes to the Cancel button.
    if (enter)
        button = qobject_cast<QPushButton*>(form_->focusWidget());
    if (!button)
        button = buttonWith(enter ? &CommandButton::Default : &CommandButton::Cancel);
    // Returning false lets Form::keyPressEvent give the key to QWidget's own handling.
    if (!button)
        return false;
    button->click();
    event->accept();
    return true;
}

void FormKeys::watchAltChords()
{
    static AltChords* chords = nullptr;
    // One filter serves all forms. Without an application object nothing is recorded, so a later
    // call can still install it.
    if (chords || !QCoreApplication::instance())
        return;
    chords = new AltChords(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(chords);
}

} // namespace rt
