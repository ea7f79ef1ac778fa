/*
 * Puts a group box behind named properties that can be reached through Qt's meta-object system.
 * The caption accessors are its own and work on the box's title; the accessors for place, state
 * and tab index are inherited.
 */
#pragma once

#include "runtime/host/windowedcontrol.h"

#include <QGroupBox>

namespace rt {

// A captioned border that holds option buttons; their places are within it.
class Frame : public WindowedControl<QGroupBox> {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(double Left READ Left WRITE setLeft)
    Q_PROPERTY(double Top READ Top WRITE setTop)
    Q_PROPERTY(double Width READ Width WRITE setWidth)
    Q_PROPERTY(double Height READ Height WRITE setHeight)
    Q_PROPERTY(bool Visible READ Visible WRITE setVisible)
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabled)
    Q_PROPERTY(int TabIndex READ TabIndex WRITE setTabIndex)

public:
    explicit Frame(QWidget* container);

    QString Caption() const;
    void setCaption(const QString& caption);

    // Takes the object name as the caption, so the name has to be set before this runs.
    void describeDefaults();
};

} // namespace rt
