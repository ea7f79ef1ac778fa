#pragma once

#include "runtime/host/textlength.h"
#include "runtime/host/windowedcontrol.h"

#include <QColor>
#include <QLineEdit>

namespace rt {

// A single-line text field. Change is raised whenever its text changes, typed or set by
// code; setting the text it already has raises nothing. It holds one line: line breaks
// pasted, dropped or set into it are dropped.
class TextBox : public WindowedControl<QLineEdit> {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE setText NOTIFY Change)
    Q_PROPERTY(QColor BackColor READ BackColor WRITE setBackColor)
    RT_WINDOWED_CONTROL_PROPERTIES

public:
    static constexpr int MaximumLength = TextMaximumLength;

    explicit TextBox(QWidget* container);

    QString Text() const;
    void setText(const QString& text);
    // The colour the field paints its background with, enabled or not.
    QColor BackColor() const;
    void setBackColor(const QColor& color);

    // The description's default text, the control's name: laid out once the field is shown
    // and the event loop turns, unless code has given it a text by then (an Initialize or
    // Load that clears its fields).
    void describeDefaults();

signals:
    void Change();

protected:
    bool event(QEvent* event) override;

private:
    bool defaultPending() const;
    void showDefaultText();

    bool defaultPending_ = false;
};

} // namespace rt
