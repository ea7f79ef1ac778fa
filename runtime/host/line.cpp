#include "runtime/host/line.h"

#include "runtime/host/form.h"
#include "runtime/lib/error.h"

#include <QPainter>
#include <cmath>

namespace rt {

namespace {

double single(double value)
{
    return double(float(value));
}

} // namespace

Line::Line(Form* form, double x1, double y1, double x2, double y2)
    : GraphicalControl(form), twips_(x1, y1, x2, y2)
{
}

double Line::X1() const { touch(); return single(form()->twipsToUnitsX(twips_.x1())); }
double Line::Y1() const { touch(); return single(form()->twipsToUnitsY(twips_.y1())); }
double Line::X2() const { touch(); return single(form()->twipsToUnitsX(twips_.x2())); }
double Line::Y2() const { touch(); return single(form()->twipsToUnitsY(twips_.y2())); }

void Line::setX1(double x)
{
    touch();
    change(QLineF(QPointF(form()->unitsToTwipsX(single(x)), twips_.y1()), twips_.p2()));
}

void Line::setY1(double y)
{
    touch();
    change(QLineF(QPointF(twips_.x1(), form()->unitsToTwipsY(single(y))), twips_.p2()));
}

void Line::setX2(double x)
{
    touch();
    change(QLineF(twips_.p1(), QPointF(form()->unitsToTwipsX(single(x)), twips_.y2())));
}

void Line::setY2(double y)
{
    touch();
    change(QLineF(twips_.p1(), QPointF(twips_.x2(), form()->unitsToTwipsY(single(y)))));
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
    repaint(pixelBounds());
}

// Setting a coordinate to the value it has repaints nothing.
void Line::change(const QLineF& twips)
{
    if (!std::isfinite(twips.x1()) || !std::isfinite(twips.y1()) || !std::isfinite(twips.x2())
        || !std::isfinite(twips.y2()))
        throw RuntimeError(Overflow, QStringLiteral("Координата линии %1 вне допустимого диапазона")
                                         .arg(objectName()));
    if (twips == twips_)
        return;
    const QRectF before = pixelBounds();
    twips_ = twips;
    if (visible_)
        repaint(before.united(pixelBounds()));
}

QRectF Line::pixelBounds() const
{
    const QLineF pixels(twips_.p1() / TwipsPerPixel, twips_.p2() / TwipsPerPixel);
    const double margin = borderWidth_ / 2.0 + 2;
    return QRectF(pixels.p1(), pixels.p2()).normalized().adjusted(-margin, -margin, margin, margin);
}

void Line::paint(QPainter& painter) const
{
    if (!visible_)
        return;
    painter.setPen(QPen(form()->palette().color(QPalette::WindowText), borderWidth_, Qt::SolidLine,
                        Qt::RoundCap));
    painter.drawLine(QLineF(twips_.p1() / TwipsPerPixel, twips_.p2() / TwipsPerPixel));
}

} // namespace rt
