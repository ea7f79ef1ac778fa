#pragma once

#include <QTimer>

class QWidget;

namespace rt {

// Raises its tick (QTimer::timeout) every Interval milliseconds while Enabled; an
// Interval of 0 raises none.
class Timer : public QTimer {
    Q_OBJECT
    Q_PROPERTY(int Interval READ Interval WRITE setInterval)
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabled)

public:
    // form: the form that hosts it.
    explicit Timer(QWidget* form);

    int Interval() const;
    // 0 to 65535 milliseconds.
    void setInterval(int milliseconds);
    bool Enabled() const;
    void setEnabled(bool enabled);

private:
    void apply();

    bool enabled_ = true;
    int interval_ = 0;
};

} // namespace rt
