#include "components/updown/updown.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>

namespace rt {

namespace {

constexpr int FirstRepeatDelay = 400;  // ms, as a held key or arrow of a spin box
constexpr int RepeatInterval = 60;

} // namespace

UpDown::UpDown(QWidget* container) : WindowedControl<QWidget>(container), repeat_(new QTimer(this))
{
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
    clampValue();
}

void UpDown::setMax(int max)
{
    touch();
    max_ = max;
    clampValue();
}

void UpDown::setValue(int value)
{
    touch();
    value_ = value;
    clampValue();
}

int UpDown::low() const { return std::min(min_, max_); }
int UpDown::high() const { return std::max(min_, max_); }

void UpDown::clampValue()
{
    value_ = std::clamp(value_, low(), high());
    update();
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

void UpDown::step(int direction)
{
    const int next = direction > 0 ? (value_ < high() ? value_ + 1 : value_)
                                   : (value_ > low() ? value_ - 1 : value_);
    if (next == value_)
        return;
    value_ = next;
    update();
    emit Change();
}

QRect UpDown::arrowRect(Arrow arrow) const
{
    const int half = height() / 2;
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
        if (atEnd || !isEnabled())
            indicator.state &= ~QStyle::State_Enabled;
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
    pressed_ = arrowRect(Arrow::Up).contains(event->position().toPoint()) ? Arrow::Up : Arrow::Down;
    step(pressed_ == Arrow::Up ? +1 : -1);
    repeat_->start(FirstRepeatDelay);
    update();
}

void UpDown::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        pressed_ = Arrow::None;
        repeat_->stop();
        update();
    }
    QWidget::mouseReleaseEvent(event);
}

void UpDown::repeatStep()
{
    if (pressed_ == Arrow::None || !arrowRect(pressed_).contains(mapFromGlobal(QCursor::pos()))) {
        repeat_->start(RepeatInterval);
        return;
    }
    step(pressed_ == Arrow::Up ? +1 : -1);
    repeat_->start(RepeatInterval);
}

void UpDown::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
        step(+1);
        break;
    case Qt::Key_Down:
        step(-1);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void UpDown::wheelEvent(QWheelEvent* event)
{
    // One step for each notch (120 eighths of a degree), however finely a touchpad reports.
    wheelRemainder_ += event->angleDelta().y();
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
