#include "runtime/host/shape.h"

#include "runtime/host/form.h"
#include "runtime/lib/error.h"

#include <QPainter>
#include <cmath>

namespace rt {

namespace {

void requireInRange(const char* what, int value, int low, int high)
{
    if (value < low || value > high)
        throw RuntimeError(InvalidCallOrArgument, QStringLiteral("Значение %1 свойства %2 вне диапазона от %3 до %4")
                                                      .arg(value).arg(QLatin1String(what)).arg(low).arg(high));
}

double single(double value)
{
    return double(float(value));
}

} // namespace

Shape::Shape(Form* form, double left, double top, double width, double height)
    : GraphicalControl(form), twips_(left, top, width, height)
{
}

int Shape::shapeKind() const { touch(); return kind_; }
int Shape::BorderStyle() const { touch(); return borderStyle_; }
int Shape::BorderWidth() const { touch(); return borderWidth_; }
bool Shape::Visible() const { touch(); return visible_; }
double Shape::Left() const { touch(); return single(form()->twipsToUnitsX(twips_.left())); }
double Shape::Top() const { touch(); return single(form()->twipsToUnitsY(twips_.top())); }
double Shape::Width() const { touch(); return single(form()->twipsToUnitsWidth(twips_.width())); }
double Shape::Height() const { touch(); return single(form()->twipsToUnitsHeight(twips_.height())); }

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
    QRectF next = twips_;
    next.moveLeft(form()->unitsToTwipsX(single(left)));
    change(next);
}

void Shape::setTop(double top)
{
    touch();
    QRectF next = twips_;
    next.moveTop(form()->unitsToTwipsY(single(top)));
    change(next);
}

void Shape::setWidth(double width)
{
    touch();
    QRectF next = twips_;
    next.setWidth(form()->unitsToTwipsWidth(single(width)));
    change(next);
}

void Shape::setHeight(double height)
{
    touch();
    QRectF next = twips_;
    next.setHeight(form()->unitsToTwipsHeight(single(height)));
    change(next);
}

void Shape::change(const QRectF& twips)
{
    if (!std::isfinite(twips.left()) || !std::isfinite(twips.top()) || !std::isfinite(twips.width())
        || !std::isfinite(twips.height()))
        throw RuntimeError(Overflow, QStringLiteral("Размеры фигуры %1 вне допустимого диапазона").arg(objectName()));
    if (twips.width() < 0 || twips.height() < 0)
        throw RuntimeError(InvalidCallOrArgument,
                           QStringLiteral("Ширина и высота фигуры %1 не могут быть отрицательными").arg(objectName()));
    if (twips == twips_)
        return;
    const QRectF before = pixelBounds();
    twips_ = twips;
    repaint(before.united(pixelBounds()));
}

QRectF Shape::pixelBounds() const
{
    const QRectF pixels(twips_.topLeft() / TwipsPerPixel, twips_.size() / TwipsPerPixel);
    const double margin = borderWidth_ + 2;
    return pixels.adjusted(-margin, -margin, margin, margin);
}

QRectF Shape::figure() const
{
    QRectF pixels(twips_.topLeft() / TwipsPerPixel, twips_.size() / TwipsPerPixel);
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
    static constexpr Qt::PenStyle pens[] = {Qt::NoPen, Qt::SolidLine, Qt::DashLine, Qt::DotLine,
                                            Qt::DashDotLine, Qt::DashDotDotLine, Qt::SolidLine};
    QPen pen(form()->palette().color(QPalette::WindowText), borderWidth_, pens[borderStyle_]);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The border lies inside the figure, as a pen of one pixel would.
    const double inset = borderWidth_ / 2.0;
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
    default:
        painter.drawRect(box);
    }
}

} // namespace rt
