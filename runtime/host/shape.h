#pragma once

#include "runtime/host/graphicalcontrol.h"

#include <QRectF>

namespace rt {

// A figure drawn on the form: Shape 0 rectangle, 1 square, 2 oval, 3 circle, 4 rounded
// rectangle, 5 rounded square; BorderStyle 0 transparent, 1 solid, 2 dash, 3 dot,
// 4 dash-dot, 5 dash-dot-dot, 6 inside solid. Placed in the form's units.
class Shape : public GraphicalControl {
    Q_OBJECT
    Q_PROPERTY(int Shape READ shapeKind WRITE setShape)
    Q_PROPERTY(int BorderStyle READ BorderStyle WRITE setBorderStyle)
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE setBorderWidth)
    Q_PROPERTY(double Left READ Left WRITE setLeft)
    Q_PROPERTY(double Top READ Top WRITE setTop)
    Q_PROPERTY(double Width READ Width WRITE setWidth)
    Q_PROPERTY(double Height READ Height WRITE setHeight)
    Q_PROPERTY(bool Visible READ Visible WRITE setVisible)

public:
    enum Kind { Rectangle, Square, Oval, Circle, RoundedRectangle, RoundedSquare };
    enum Border { Transparent, Solid, Dash, Dot, DashDot, DashDotDot, InsideSolid };

    // The description's place, in twips.
    Shape(QWidget* form, double left, double top, double width, double height);

    int shapeKind() const;
    void setShape(int kind);
    int BorderStyle() const;
    void setBorderStyle(int style);
    int BorderWidth() const;
    void setBorderWidth(int pixels);
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void setLeft(double left);
    void setTop(double top);
    void setWidth(double width);
    void setHeight(double height);
    bool Visible() const;
    void setVisible(bool visible);

    void paint(QPainter& painter) const override;
    void reexpress(const std::function<QPointF(QPointF)>& point,
                   const std::function<QSizeF(QSizeF)>& size) override;

private:
    void change(const QRectF& units);
    QRectF pixelBounds() const;
    QRectF figure() const;  // in pixels: squares and circles centred in the bounds

    QRectF units_;  // single-precision values, in the form's units
    int kind_ = Rectangle;
    int borderStyle_ = Solid;
    int borderWidth_ = 1;
    bool visible_ = true;
};

} // namespace rt
