#include "components/updown/updown.h"

#include "runtime/host/applicationhooks.h"
#include "runtime/host/labelpairing.h"

#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>

namespace rt {

namespace {

// What a screen reader sees of the control: a spin box with its value, its range and the
// two steps as actions. Its name is the host's (the label that describes it).
class UpDownAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit UpDownAccessible(UpDown* spin) : QAccessibleWidget(spin, QAccessible::SpinBox) {}

    UpDown* spin() const { return static_cast<UpDown*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The base class does not offer a value interface, so without this branch assistive
        // technology could not reach the value and range overrides below.
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Value)
            return QString::number(spin()->Value());
        QString text = QAccessibleWidget::text(type);
        // A name the base class finds wins; the describing label only fills in for an empty one.
        if (type == QAccessible::Name && text.isEmpty()) {
            if (const QLabel* label = describingLabel(spin()))
                text = withoutAccelerator(label->text());
        }
        return text;
    }

    QVariant currentValue() const override { return spin()->Value(); }
    // A value chosen through the screen reader is the user's own.
    void setCurrentValue(const QVariant& value) override { spin()->chooseValue(value.toInt()); }
    // The ends are reported in order even while Min exceeds Max: Min 10 and Max 0 read as 0 to 10.
    QVariant maximumValue() const override { return std::max(spin()->Min(), spin()->Max()); }
    QVariant minimumValue() const override { return std::min(spin()->Min(), spin()->Max()); }
    QVariant minimumStepSize() const override { return 1; }

    QStringList actionNames() const override
    {
        return QAccessibleWidget::actionNames() << increaseAction() << decreaseAction();
    }
    void doAction(const QString& action) override
    {
        if (action == increaseAction())
            spin()->stepUp();
        else if (action == decreaseAction())
            spin()->stepDown();
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* accessibleUpDown(const QString&, QObject* object)
{
    if (auto* spin = qobject_cast<UpDown*>(object))
        return new UpDownAccessible(spin);
    return nullptr;
}
[[maybe_unused]] const bool accessible = registerAccessibleFactory(accessibleUpDown);

} // namespace

UpDown::UpDown(QWidget* container) : WindowedControl<QWidget>(container), repeat_(new QTimer(this))
{
    installApplicationHooks();
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    connect(repeat_, &QTimer::timeout, this, &UpDown::repeatStep);
}

QSize UpDown::sizeHint() const
{
    return QSize(16, 25);
}

int UpDown::Min() const { touch(); return min_; }
int UpDown::Max() const { touch(); return max_; }
int UpDown::Value() const { touch(); return value_; }

void UpDown::setMin(int min)
{
    touch();
    min_ = min;
    // The value may have to follow the new end: with Max 10 and value 3, a Min of 5 moves it to 5,
    // and a Min of 20 makes the range 10 to 20 and moves it to 10.
    clampValue(value_);
}

void UpDown::setMax(int max)
{
    touch();
    max_ = max;
    clampValue(value_);
}

void UpDown::setValue(int value)
{
    touch();
    // The old value is kept so that the comparison is made after clamping: setting 50 in 0 to 10
    // when the value is already 10 announces nothing.
    const int before = value_;
    value_ = value;
    clampValue(before);
}

// std::clamp requires its lower bound not to exceed the upper, which ordering the two ends here
// guarantees.
int UpDown::low() const { return std::min(min_, max_); }
int UpDown::high() const { return std::max(min_, max_); }

void UpDown::clampValue(int before)
{
    value_ = std::clamp(value_, low(), high());
    // Repaints even when the value stays, since a changed range can enable or grey an arrow.
    update();
    if (value_ != before)
        announceValue();
}

void UpDown::announceValue()
{
    QAccessibleValueChangeEvent event(this, value_);
    QAccessible::updateAccessibility(&event);
}

void UpDown::stepUp()
{
    touch();
    step(+1);
}

void UpDown::stepDown()
{
    touch();
    step(-1);
}

void UpDown::chooseValue(int value)
{
    touch();
    const int next = std::clamp(value, low(), high());
    if (next == value_)
        return;
    value_ = next;
    update();
    announceValue();
    // Emitted last, so that a handler reads the new value and may set another without anything
    // here overwriting it.
    emit Change();
}

// At an end the value stays; tested first, so that a step from either end of int does
// not overflow.
void UpDown::step(int direction)
{
    if (direction > 0 && value_ < high())
        chooseValue(value_ + 1);
    else if (direction < 0 && value_ > low())
        chooseValue(value_ - 1);
}

// The delays of a held arrow or key, in ms, are those of the style's own spin boxes.
int UpDown::repeatDelay(QStyle::StyleHint hint) const
{
    return style()->styleHint(hint, nullptr, this);
}

QRect UpDown::arrowRect(Arrow arrow) const
{
    const int half = height() / 2;
    // The lower arrow takes the odd pixel: a height of 25 gives 12 rows above and 13 below.
    return arrow == Arrow::Up ? QRect(0, 0, width(), half) : QRect(0, half, width(), height() - half);
}

void UpDown::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    for (Arrow arrow : {Arrow::Up, Arrow::Down}) {
        QStyleOptionButton panel;
        panel.initFrom(this);
        panel.rect = arrowRect(arrow);
        const bool atEnd = arrow == Arrow::Up ? value_ >= high() : value_ <= low();
        if (pressed_ == arrow)
            panel.state |= QStyle::State_Sunken;
        else
            panel.state |= QStyle::State_Raised;
        if (!panel.rect.contains(mapFromGlobal(QCursor::pos())))
            panel.state &= ~QStyle::State_MouseOver;
        style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &panel, &painter, this);

        QStyleOption indicator;
        indicator.initFrom(this);
        indicator.rect = panel.rect.adjusted(2, 2, -2, -2);
        if (atEnd || !isEnabled()) {
            // Styles that colour the arrow from the palette alone grey it too.
            indicator.state &= ~QStyle::State_Enabled;
            indicator.palette.setCurrentColorGroup(QPalette::Disabled);
        }
        style()->drawPrimitive(arrow == Arrow::Up ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown,
                               &indicator, &painter, this);
    }
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void UpDown::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const Arrow arrow = arrowRect(Arrow::Up).contains(event->position().toPoint()) ? Arrow::Up : Arrow::Down;
    // Set before the step, because a handler that hides, disables or takes the focus from the
    // control ends the press through endPress(), and buttonHeld() must see that afterwards.
    pressed_ = arrow;
    update();
    step(arrow == Arrow::Up ? +1 : -1);
    // A box that the Change handler shows takes the button's release; the click is over
    // when the box closes, however long the button was held over it.
    if (buttonHeld())
        repeat_->start(repeatDelay(QStyle::SH_SpinBox_ClickAutoRepeatThreshold));
    else
        endPress();
}

void UpDown::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        endPress();
    QWidget::mouseReleaseEvent(event);
}

bool UpDown::buttonHeld() const
{
    // pressed_ tells that the press began here and has not been ended; the application's button
    // state reveals a release delivered to another widget.
    return pressed_ != Arrow::None && (QGuiApplication::mouseButtons() & Qt::LeftButton);
}

void UpDown::endPress()
{
    // May be called with no press under way: the timer is stopped regardless and the repaint
    // skipped.
    repeat_->stop();
    if (pressed_ == Arrow::None)
        return;
    pressed_ = Arrow::None;
    update();
}

// Whatever takes the focus or the window away ends the press: its release goes elsewhere.
void UpDown::focusOutEvent(QFocusEvent* event)
{
    endPress();
    QWidget::focusOutEvent(event);
}

void UpDown::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        endPress();
    else if (event->type() == QEvent::EnabledChange && !isEnabled())
        endPress();
    QWidget::changeEvent(event);
}

void UpDown::hideEvent(QHideEvent* event)
{
    endPress();
    QWidget::hideEvent(event);
}

void UpDown::repeatStep()
{
    if (!buttonHeld()) {
        endPress();
        return;
    }
    const Arrow arrow = pressed_;
    // Replaces the longer first delay with the repeat rate. The timer is rearmed before the
    // pointer test, so sliding off the arrow only pauses the stepping and sliding back resumes it.
    repeat_->start(repeatDelay(QStyle::SH_SpinBox_ClickAutoRepeatRate));
    if (!arrowRect(arrow).contains(mapFromGlobal(QCursor::pos())))
        return;
    step(arrow == Arrow::Up ? +1 : -1);
    if (!buttonHeld())
        endPress();
}

void UpDown::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Up && event->key() != Qt::Key_Down) {
        QWidget::keyPressEvent(event);
        return;
    }
    // A repeat dropped below counts as handled too, so it does not travel on to the parent.
    event->accept();
    // A held key steps at the style's rate, however fast the keyboard repeats.
    if (event->isAutoRepeat() && keyStep_.isValid()
        && keyStep_.elapsed() < repeatDelay(QStyle::SH_SpinBox_KeyPressAutoRepeatRate))
        return;
    // Only steps that pass restart the clock: at a rate of 50 ms, repeats arriving every 30 ms are
    // dropped at 30 and step at 60. A fresh press is not held back.
    keyStep_.start();
    step(event->key() == Qt::Key_Up ? +1 : -1);
}

void UpDown::wheelEvent(QWheelEvent* event)
{
    // One step for each notch (120 eighths of a degree), however finely a touchpad reports.
    wheelRemainder_ += event->angleDelta().y();
    // What is left carries over to the next event: three reports of 50 make 150, which gives one
    // step and leaves 30. A single report of 240 gives two steps.
    while (wheelRemainder_ >= 120) {
        wheelRemainder_ -= 120;
        step(+1);
    }
    while (wheelRemainder_ <= -120) {
        wheelRemainder_ += 120;
        step(-1);
    }
    event->accept();
}

} // namespace rt
