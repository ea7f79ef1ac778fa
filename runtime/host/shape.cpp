/*
 * Holds a figure's geometry in the form's units and draws its outline in pixels. Property setters
 * throw on a value out of range before storing anything, then ask for a repaint; the four that
 * move or resize build a whole new rectangle and hand it to change(), which does their checks.
 * figure() turns the units into pixels and narrows them for squares and circles, and both paint()
 * and pixelBounds() start from it.
 */
#include "runtime/host/shape.h"

#include "runtime/lib/error.h"

#include <QPainter>
#include <QWidget>
#include <cmath>

namespace rt {

namespace {

void requireInRange(const char* what, int value, int low, int high)
{
    if (value < low || value > high)
        throw RuntimeError(InvalidCallOrArgument, QStringLiteral("Значение %1 свойства %2 вне диапазона от %3 до %4")
                                                      .arg(value).arg(QLatin1String(what)).arg(low).arg(high));
}

// Rounds to single precision, so that a value reads back as a float holds it: 0.1 becomes about
// 0.1000000015.
double single(double value)
{
    return double(float(value));
}

} // namespace

Shape::Shape(QWidget* form, double left, double top, double width, double height)
    : GraphicalControl(form), units_(single(left), single(top), single(width), single(height))
{
}

int Shape::shapeKind() const { touch(); return kind_; }
int Shape::BorderStyle() const { touch(); return borderStyle_; }
int Shape::BorderWidth() const { touch(); return borderWidth_; }
bool Shape::Visible() const { touch(); return visible_; }
double Shape::Left() const { touch(); return units_.left(); }
double Shape::Top() const { touch(); return units_.top(); }
double Shape::Width() const { touch(); return units_.width(); }
double Shape::Height() const { touch(); return units_.height(); }

void Shape::setShape(int kind)
{
    touch();
    requireInRange("Shape", kind, Rectangle, RoundedSquare);
    kind_ = kind;
    repaint(pixelBounds());
}

void Shape::setBorderStyle(int style)
{
    touch();
    requireInRange("BorderStyle", style, Transparent, InsideSolid);
    borderStyle_ = style;
    repaint(pixelBounds());
}

void Shape::setBorderWidth(int pixels)
{
    touch();
    requireInRange("BorderWidth", pixels, 1, 8192);
    // The union takes the larger area: from 10 pixels to 1 the margin falls from 12 to 3, and the
    // area with 12 is repainted.
    const QRectF before = pixelBounds();
    borderWidth_ = pixels;
    repaint(before.united(pixelBounds()));
}

void Shape::setVisible(bool visible)
{
    touch();
    visible_ = visible;
    repaint(pixelBounds());
}

void Shape::setLeft(double left)
{
    touch();
    QRectF next = units_;
    next.moveLeft(single(left));
    change(next);
}

void Shape::setTop(double top)
{
    touch();
    QRectF next = units_;
    next.moveTop(single(top));
    change(next);
}

void Shape::setWidth(double width)
{
    touch();
    QRectF next = units_;
    next.setWidth(single(width));
    change(next);
}

void Shape::setHeight(double height)
{
    touch();
    QRectF next = units_;
    next.setHeight(single(height));
    change(next);
}

void Shape::change(const QRectF& units)
{
    // NaN has to be caught here, as it would pass the sign test below: it compares false with
    // everything. units_ is written only after both checks, so a failed call leaves the figure as
    // it was.
    if (!std::isfinite(units.left()) || !std::isfinite(units.top()) || !std::isfinite(units.width())
        || !std::isfinite(units.height()))
        throw RuntimeError(Overflow, QStringLiteral("Размеры фигуры %1 вне допустимого диапазона").arg(objectName()));
    if (units.width() < 0 || units.height() < 0)
        throw RuntimeError(InvalidCallOrArgument,
                           QStringLiteral("Ширина и высота фигуры %1 не могут быть отрицательными").arg(objectName()));
    if (units == units_)
        return;
    // The old place must be cleared as well as the new one drawn, so its bounds are taken before
    // units_ changes.
    const QRectF before = pixelBounds();
    units_ = units;
    repaint(before.united(pixelBounds()));
}

void Shape::reexpress(const std::function<QPointF(QPointF)>& point, const std::function<QSizeF(QSizeF)>& size)
{
    // Position and size change together through the caller's functions, rounded as in the setters
    // but with no checks and no repaint.
    const QPointF topLeft = point(units_.topLeft());
    const QSizeF extent = size(units_.size());
    units_ = QRectF(single(topLeft.x()), single(topLeft.y()), single(extent.width()), single(extent.height()));
}

QRectF Shape::pixelBounds() const
{
    const QRectF pixels = figure();
    const double margin = borderWidth_ + 2;
    return pixels.adjusted(-margin, -margin, margin, margin);
}

QRectF Shape::figure() const
{
    QRectF pixels = QRectF(toPixels(units_.topLeft()), toPixels(units_.size())).normalized();
    // The shorter side counts, about the same centre: a 100 by 40 box at (0, 0) gives a side of 40
    // from (30, 0) to (70, 40).
    if (kind_ == Square || kind_ == Circle || kind_ == RoundedSquare) {
        const double side = std::min(pixels.width(), pixels.height());
        pixels = QRectF(pixels.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
    }
    return pixels;
}

void Shape::paint(QPainter& painter) const
{
    if (!visible_ || borderStyle_ == Transparent)
        return;
    // Indexed by Border, whose range setBorderStyle() enforces. Inside solid is the same pen as
    // solid, as the inset below applies to every style.
    static constexpr Qt::PenStyle pens[] = {Qt::NoPen, Qt::SolidLine, Qt::DashLine, Qt::DotLine,
                                            Qt::DashDotLine, Qt::DashDotDotLine, Qt::SolidLine};
    QPen pen(form()->palette().color(QPalette::WindowText), borderWidth_, pens[borderStyle_]);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The border lies inside the figure, as a pen of one pixel would.
    const double inset = borderWidth_ / 2.0;
    // A pen straddles its path, half on each side. With a border of 4, a figure from 0 to 100 gets
    // a path from 2 to 98, and the stroke fills 0 to 100.
    const QRectF box = figure().adjusted(inset, inset, -inset, -inset);
    switch (kind_) {
    case Oval:
    case Circle:
        painter.drawEllipse(box);
        break;
    case RoundedRectangle:
    case RoundedSquare: {
        const double radius = std::min(box.width(), box.height()) / 6;
        painter.drawRoundedRect(box, radius, radius);
        break;
    }
    // Squares come here too: figure() has already made their sides equal.
    default:
        painter.drawRect(box);
    }
}

} // namespace rt
