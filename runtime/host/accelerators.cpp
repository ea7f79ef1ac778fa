#include "runtime/host/accelerators.h"

#include "runtime/host/form.h"
#include "runtime/host/x11keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>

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

// What the accelerator of `control` does: a button is pressed (an option button selected),
// a label or a frame sends the focus on to the next control in tab order.
void fire(Form* form, QWidget* control)
{
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        if (button->focusPolicy() != Qt::NoFocus)
            button->setFocus(Qt::ShortcutFocusReason);
        button->animateClick();
    } else if (QWidget* next = form->nextInTabOrder(control)) {
        next->setFocus(Qt::ShortcutFocusReason);
    }
}

bool fireAccelerator(Form* form, const QList<QChar>& letters)
{
    for (QWidget* control : form->findChildren<QWidget*>()) {
        if (!control->isEnabled() || !control->isVisibleTo(form))
            continue;
        const int key = acceleratorKey(captionOf(control));
        if (!key)
            continue;
        for (QChar letter : letters) {
            if (int(letter.toUpper().unicode()) == key) {
                fire(form, control);
                return true;
            }
        }
    }
    return false;
}

} // namespace

void AcceleratorKeys::install()
{
    static AcceleratorKeys* keys = nullptr;
    if (keys || !QCoreApplication::instance())
        return;
    keys = new AcceleratorKeys(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(keys);
}

bool AcceleratorKeys::eventFilter(QObject* watched, QEvent* event)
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
    auto* form = qobject_cast<Form*>(static_cast<QWidget*>(watched)->window());
    if (!form)
        return false;
    // Qt has matched the accelerators against the active layout already; this is the key
    // that matched none there.
    QList<QChar> letters{text.at(0)};
    for (QChar other : x11CharactersOfKey(key->nativeScanCode())) {
        if (!letters.contains(other))
            letters.append(other);
    }
    fireAccelerator(form, letters);
    return true;
}

} // namespace rt
