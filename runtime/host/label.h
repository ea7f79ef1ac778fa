#pragma once

#include "runtime/host/windowedcontrol.h"

#include <QLabel>

namespace rt {

// A caption that wraps at word boundaries within its width. BorderStyle 1 draws a single
// line around it. It never takes the focus.
class Label : public WindowedControl<QLabel> {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(int BorderStyle READ BorderStyle WRITE setBorderStyle)
    RT_WINDOWED_CONTROL_PROPERTIES

public:
    explicit Label(QWidget* container);

    QString Caption() const;
    // Setting the caption it already has repaints nothing.
    void setCaption(const QString& caption);
    int BorderStyle() const;
    void setBorderStyle(int style);

    void describeDefaults();

protected:
    // The caption's accelerator does what the form's keys say (rt::FormKeys::fire).
    bool event(QEvent* event) override;

private:
    // Whether code has set the caption before: the first caption fills the window in.
    bool captionSet_ = false;
};

} // namespace rt
