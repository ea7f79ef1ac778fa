#pragma once

#include "runtime/host/windowedcontrol.h"

#include <QElapsedTimer>
#include <QStyle>
#include <QWidget>

class QTimer;

namespace rt {

// A spin control: two arrows that step a whole number by one between Min and Max.
//
// The arrows, the Up and Down keys and the mouse wheel step it; each step the user makes
// raises Change. It stops at the ends of its range. The range is the closed interval
// between Min and Max whichever is larger, so while Min exceeds Max (a moment a program may
// pass through while it sets them one at a time) the arrows still move within it. Setting
// Min, Max or Value from code raises no Change; a Value outside the range is brought to
// its nearer end.
class UpDown : public WindowedControl<QWidget> {
    Q_OBJECT
    Q_PROPERTY(int Min READ Min WRITE setMin)
    Q_PROPERTY(int Max READ Max WRITE setMax)
    Q_PROPERTY(int Value READ Value WRITE setValue)
    RT_WINDOWED_CONTROL_PROPERTIES

public:
    explicit UpDown(QWidget* container);

    int Min() const;
    int Max() const;
    int Value() const;
    void setMin(int min);
    void setMax(int max);
    void setValue(int value);

    // What a user's choice of a value (through a screen reader) does: the value, brought
    // into the range, and one Change when it moved.
    void chooseValue(int value);

    void describeDefaults() {}
    QSize sizeHint() const override;

public slots:
    // Exactly what one click on the upper or lower arrow does.
    void stepUp();
    void stepDown();

signals:
    void Change();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    enum class Arrow { None, Up, Down };

    int low() const;
    int high() const;
    void step(int direction);
    void clampValue(int before);
    void announceValue();
    QRect arrowRect(Arrow arrow) const;
    bool buttonHeld() const;
    void endPress();
    void repeatStep();
    int repeatDelay(QStyle::StyleHint hint) const;

    int min_ = 0;
    int max_ = 10;
    int value_ = 0;
    Arrow pressed_ = Arrow::None;
    QTimer* repeat_;
    int wheelRemainder_ = 0;
    QElapsedTimer keyStep_;  // since the last step by a key
};

} // namespace rt
