/*
 * Keeps a line's end points in the form's units and converts them to pixels each time it paints or
 * works out an area to repaint, so no pixel geometry is stored that a new scale could make stale.
 * The coordinate setters load the form through touch(), then pass a whole new line to change(),
 * which refuses non-finite values and repaints the old and new areas together.
 */
#include "runtime/host/line.h"

#include "runtime/lib/error.h"

#include <QPainter>
#include <QWidget>
#include <cmath>

namespace rt {

namespace {

double single(double value)
{
    // Rounds to float precision: 0.1 becomes about 0.1000000015. The setters round before change()
    // compares, so writing 0.1 a second time counts as no change.
    return double(float(value));
}

} // namespace

Line::Line(QWidget* form, double x1, double y1, double x2, double y2)
    : GraphicalControl(form), units_(single(x1), single(y1), single(x2), single(y2))
{
}

double Line::X1() const { touch(); return units_.x1(); }
double Line::Y1() const { touch(); return units_.y1(); }
double Line::X2() const { touch(); return units_.x2(); }
double Line::Y2() const { touch(); return units_.y2(); }

void Line::setX1(double x)
{
    touch();
    change(QLineF(QPointF(single(x), units_.y1()), units_.p2()));
}

void Line::setY1(double y)
{
    touch();
    change(QLineF(QPointF(units_.x1(), single(y)), units_.p2()));
}

void Line::setX2(double x)
{
    touch();
    change(QLineF(units_.p1(), QPointF(single(x), units_.y2())));
}

void Line::setY2(double y)
{
    touch();
    change(QLineF(units_.p1(), QPointF(units_.x2(), single(y))));
}

int Line::BorderWidth() const
{
    touch();
    return borderWidth_;
}

void Line::setBorderWidth(int pixels)
{
    touch();
    if (pixels < 1 || pixels > 8192)
        throw RuntimeError(InvalidCallOrArgument,
                           QStringLiteral("Толщина линии %1 вне диапазона от 1 до 8192").arg(pixels));
    if (pixels == borderWidth_)
        return;
    // Taken before the assignment because pixelBounds() depends on borderWidth_; when the line
    // gets thinner, its old edges still have to be erased.
    const QRectF before = pixelBounds();
    borderWidth_ = pixels;
    repaint(before.united(pixelBounds()));
}

bool Line::Visible() const
{
    touch();
    return visible_;
}

void Line::setVisible(bool visible)
{
    touch();
    if (visible == visible_)
        return;
    visible_ = visible;
    // The bounds do not depend on visible_, so the same area serves for hiding and for showing.
    repaint(pixelBounds());
}

// Setting a coordinate to the value it has repaints nothing.
void Line::change(const QLineF& units)
{
    // Checked before anything is stored, so a refused coordinate leaves the line as it was.
    if (!std::isfinite(units.x1()) || !std::isfinite(units.y1()) || !std::isfinite(units.x2())
        || !std::isfinite(units.y2()))
        throw RuntimeError(Overflow, QStringLiteral("Координата линии %1 вне допустимого диапазона")
                                         .arg(objectName()));
    if (units == units_)
        return;
    const QRectF before = pixelBounds();
    units_ = units;
    if (visible_)
        repaint(before.united(pixelBounds()));
}

void Line::reexpress(const std::function<QPointF(QPointF)>& point, const std::function<QSizeF(QSizeF)>&)
{
    const QPointF p1 = point(units_.p1());
    const QPointF p2 = point(units_.p2());
    units_ = QLineF(single(p1.x()), single(p1.y()), single(p2.x()), single(p2.y()));
}

QLineF Line::pixels() const
{
    return QLineF(toPixels(units_.p1()), toPixels(units_.p2()));
}

QRectF Line::pixelBounds() const
{
    const QLineF line = pixels();
    // Half the pen's width plus 2 pixels, so 2.5 for a width of 1. The margin also gives a
    // horizontal or vertical line, whose own rectangle has no height or width, an area to repaint.
    const double margin = borderWidth_ / 2.0 + 2;
    return QRectF(line.p1(), line.p2()).normalized().adjusted(-margin, -margin, margin, margin);
}

void Line::paint(QPainter& painter) const
{
    if (!visible_)
        return;
    painter.setPen(QPen(form()->palette().color(QPalette::WindowText), borderWidth_, Qt::SolidLine,
                        Qt::RoundCap));
    painter.drawLine(pixels());
}

} // namespace rt
