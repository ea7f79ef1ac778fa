#pragma once

#include "runtime/host/graphicalcontrol.h"

#include <QLineF>

namespace rt {

// A straight line between (X1, Y1) and (X2, Y2), BorderWidth pixels wide. Coordinates are
// single-precision numbers, as the form keeps them.
class Line : public GraphicalControl {
    Q_OBJECT
    Q_PROPERTY(double X1 READ X1 WRITE setX1)
    Q_PROPERTY(double Y1 READ Y1 WRITE setY1)
    Q_PROPERTY(double X2 READ X2 WRITE setX2)
    Q_PROPERTY(double Y2 READ Y2 WRITE setY2)
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE setBorderWidth)
    Q_PROPERTY(bool Visible READ Visible WRITE setVisible)

public:
    // The description's coordinates, in twips.
    Line(QWidget* form, double x1, double y1, double x2, double y2);

    double X1() const;
    double Y1() const;
    double X2() const;
    double Y2() const;
    void setX1(double x);
    void setY1(double y);
    void setX2(double x);
    void setY2(double y);
    int BorderWidth() const;
    void setBorderWidth(int pixels);
    bool Visible() const;
    void setVisible(bool visible);

    void paint(QPainter& painter) const override;
    void reexpress(const std::function<QPointF(QPointF)>& point,
                   const std::function<QSizeF(QSizeF)>& size) override;

private:
    void change(const QLineF& units);
    QLineF pixels() const;
    QRectF pixelBounds() const;

    QLineF units_;  // single-precision values, in the form's units
    int borderWidth_ = 1;
    bool visible_ = true;
};

} // namespace rt
