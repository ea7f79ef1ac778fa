#pragma once

#include <QTime>
#include <QWidget>

namespace rt {
class Form;
class Shape;
}

namespace daycount {

// The clock as a screen reader meets it: one object named "Часы" and the time the hands
// show ("Часы, 15:30:45"), whose value and description are that time. The form draws the face and the hands; this widget draws nothing, takes
// neither the focus nor the mouse, and lies over the face.
class ClockFace : public QWidget {
    Q_OBJECT
public:
    ClockFace(rt::Form* form, const rt::Shape* face);

    // The time the hands were last set to; a time it shows already costs a comparison.
    void showTime(int hour, int minute, int second);
    // "HH:mm:ss", or empty before the hands are first set.
    QString timeText() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();

    const rt::Form* form_;
    const rt::Shape* face_;
    QTime shown_;
};

} // namespace daycount
