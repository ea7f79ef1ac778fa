#include "runtime/host/accelerators.h"

#include "runtime/host/formhost.h"
#include "runtime/host/formkeys.h"
#include "runtime/host/xkbkeys.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QInputDialog>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>

namespace rt {

namespace {

// The accelerator letter of a caption, as Qt reads "&" (so "&&" is no accelerator).
int acceleratorKey(const QString& caption)
{
    const QKeySequence mnemonic = QKeySequence::mnemonic(caption);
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
    if (formHost(window) || qobject_cast<QMessageBox*>(window) || qobject_cast<QInputDialog*>(window))
        return window;
    return nullptr;
}

// In a box only the buttons have accelerators: its texts are shown as they are.
bool hasAccelerator(const QWidget* window, const QWidget* control)
{
    return formHost(window) || qobject_cast<const QAbstractButton*>(control);
}

bool fireAcceleratorOf(QWidget* window, const QList<QChar>& letters)
{
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!control->isEnabled() || !control->isVisibleTo(window) || !hasAccelerator(window, control))
            continue;
        const int key = acceleratorKey(captionOf(control));
        if (!key)
            continue;
        for (QChar letter : letters) {
            if (int(letter.toUpper().unicode()) == key) {
                fireAccelerator(control);
                return true;
            }
        }
    }
    return false;
}

} // namespace

void fireAccelerator(QWidget* control)
{
    // As Qt's own matching does with an accelerator that only one button has: the focus
    // stays where the user types.
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->animateClick();
    } else if (const FormHost* form = formHost(control->window())) {
        if (QWidget* next = form->keys().nextInTabOrder(control))
            next->setFocus(Qt::ShortcutFocusReason);
    }
}

bool AltChords::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers();
    if (!(modifiers & Qt::AltModifier) || (modifiers & (Qt::ControlModifier | Qt::MetaModifier)))
        return false;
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
    fireAcceleratorOf(window, letters);
    return true;
}

} // namespace rt
