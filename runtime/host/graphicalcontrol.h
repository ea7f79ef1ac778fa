#pragma once

#include <QObject>

class QPainter;

namespace rt {

class Form;

// A control without a window of its own (a shape or a line): the form paints it, below
// the windowed controls, and it is placed in the form's units (twips unless the form has
// a scale of its own). Positions are kept in twips, so a later Scale leaves it in place.
class GraphicalControl : public QObject {
    Q_OBJECT
public:
    explicit GraphicalControl(Form* form);
    ~GraphicalControl() override;

    virtual void paint(QPainter& painter) const = 0;

protected:
    Form* form() const { return form_; }
    void touch() const;
    // Repaints the part of the form that a change of the control covers.
    void repaint(const QRectF& pixels) const;

private:
    Form* form_;
};

} // namespace rt
