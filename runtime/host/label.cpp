#include "runtime/host/label.h"

#include "runtime/host/accelerators.h"
#include "runtime/host/announcement.h"
#include "runtime/host/formhost.h"
#include "runtime/lib/error.h"

#include <QEvent>

namespace rt {

Label::Label(QWidget* container) : WindowedControl<QLabel>(container)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFocusPolicy(Qt::NoFocus);
}

void Label::describeDefaults()
{
    QLabel::setText(objectName());
}

QString Label::Caption() const
{
    touch();
    return text();
}

void Label::setCaption(const QString& caption)
{
    touch();
    const bool rewritten = captionSet_;
    captionSet_ = true;
    const bool changed = caption != text();
    if (changed)
        QLabel::setText(caption);
    // A label a handler rewrites is the program's answer (a day count, a weekday), which a
    // screen reader would not speak, nor the same answer again: it speaks the focused
    // control's changes only. The first caption code gives a label fills the window in.
    if (rewritten)
        announceAnswer(this, caption, changed);
}

bool Label::event(QEvent* event)
{
    if (event->type() == QEvent::Shortcut) {
        if (hostForm(this)) {
            fireAccelerator(this);
            return true;
        }
    }
    return QLabel::event(event);
}

int Label::BorderStyle() const
{
    touch();
    return frameShape() == QFrame::NoFrame ? 0 : 1;
}

void Label::setBorderStyle(int style)
{
    touch();
    if (style != 0 && style != 1)
        throw RuntimeError(InvalidCallOrArgument,
                           QStringLiteral("Значение %1 свойства BorderStyle вне диапазона от 0 до 1").arg(style));
    setFrameStyle(style == 1 ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    setLineWidth(1);
    setMargin(style == 1 ? 1 : 0);
}

} // namespace rt
