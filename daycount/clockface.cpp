#include "daycount/clockface.h"

#include "runtime/host/applicationhooks.h"
#include "runtime/host/form.h"
#include "runtime/host/shape.h"
#include "runtime/host/twips.h"

#include <QAccessibleWidget>
#include <QEvent>

using namespace Qt::StringLiterals;

namespace daycount {

namespace {

class ClockFaceAccessible : public QAccessibleWidget {
public:
    explicit ClockFaceAccessible(ClockFace* face) : QAccessibleWidget(face, QAccessible::Clock) {}

    QString text(QAccessible::Text type) const override
    {
        switch (type) {
        case QAccessible::Name: {
            // A screen reader's review of the window reads the names of what it cannot focus,
            // so the name carries the time the hands show.
            const QString name = widget()->accessibleName().isEmpty() ? u"Часы"_s : widget()->accessibleName();
            const QString time = static_cast<ClockFace*>(widget())->timeText();
            return time.isEmpty() ? name : name + u", "_s + time;
        }
        case QAccessible::Value:
        case QAccessible::Description:
            return static_cast<ClockFace*>(widget())->timeText();
        default:
            return QAccessibleWidget::text(type);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        return state;
    }
};

QAccessibleInterface* accessibleClockFace(const QString&, QObject* object)
{
    if (auto* face = qobject_cast<ClockFace*>(object))
        return new ClockFaceAccessible(face);
    return nullptr;
}
// Installed with the form's hooks, before any clock face is made on it.
[[maybe_unused]] const bool accessible = rt::registerAccessibleFactory(accessibleClockFace);

} // namespace

ClockFace::ClockFace(rt::Form* form, const rt::Shape* face) : QWidget(form), form_(form), face_(face)
{
    setObjectName(u"clockFace"_s);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    form->installEventFilter(this);
}

void ClockFace::showTime(int hour, int minute, int second)
{
    const QTime time(hour, minute, second);
    if (time == shown_)
        return;
    shown_ = time;
    if (!QAccessible::isActive())
        return;
    // A screen reader keeps the names it has read until told; it says nothing of a change
    // to an object without the focus.
    QAccessibleEvent name(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name);
    QAccessibleValueChangeEvent value(this, timeText());
    QAccessible::updateAccessibility(&value);
    QAccessibleEvent description(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&description);
}

QString ClockFace::timeText() const
{
    return shown_.isValid() ? shown_.toString(u"HH:mm:ss"_s) : QString();
}

// The face is placed in the form's units, which follow the client area, and it has no
// signal of its own: whatever moves it repaints the form. It is placed as the form's
// repaint is requested, before the form paints: moved while the form paints, it would have
// the form paint again where it was and where it went.
bool ClockFace::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == form_ && (event->type() == QEvent::UpdateRequest || event->type() == QEvent::Paint))
        place();
    return QWidget::eventFilter(watched, event);
}

void ClockFace::place()
{
    const rt::FormScale scale = form_->scale();
    const QRectF twips(scale.toTwips(QPointF(face_->Left(), face_->Top())),
                       scale.toTwips(QSizeF(face_->Width(), face_->Height())));
    setGeometry(rt::twipsToPixels(twips.normalized()));
}

} // namespace daycount
