#pragma once

#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <functional>

class QPainter;
class QWidget;

namespace rt {

class FormHost;
class FormScale;

// A control without a window of its own (a shape or a line): the form paints it, below
// the windowed controls, and it is placed in the form's units (twips unless the form has
// a scale of its own). It keeps its place in those units, so it follows the client area
// when a scaled window changes size; a new scale re-expresses it where it stands. The form
// owns it as its child and finds it among its children, so neither calls the other as it goes.
class GraphicalControl : public QObject {
    Q_OBJECT
public:
    // form: the form that hosts it.
    explicit GraphicalControl(QWidget* form);

    virtual void paint(QPainter& painter) const = 0;
    // The form's units change: `point` and `size` turn old units into new ones.
    virtual void reexpress(const std::function<QPointF(QPointF)>& point,
                           const std::function<QSizeF(QSizeF)>& size) = 0;

protected:
    QWidget* form() const { return form_; }
    void touch() const;
    // Repaints the part of the form that a change of the control covers.
    void repaint(const QRectF& pixels) const;
    // Where a point or a size in the form's units lies on the form, in pixels.
    QPointF toPixels(QPointF units) const;
    QSizeF toPixels(QSizeF units) const;

private:
    FormScale scale() const;

    QWidget* form_;
    const FormHost* host_;
};

} // namespace rt
