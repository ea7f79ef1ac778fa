#pragma once

#include <vector>

class QKeyEvent;
class QPushButton;
class QWidget;

namespace rt {

class CommandButton;
class Control;

// What the keys do on one form.
//
// Tab follows the tab indexes, and the focus starts at the first control in that order that
// can take it. A plain window gets no help from Qt with Enter and Esc: Enter clicks the
// focused button, or else the Default button; Esc clicks the Cancel button. Accelerators are
// the application's (rt::fireAccelerator, rt::AltChords).
class FormKeys {
public:
    explicit FormKeys(QWidget* form);

    // The windowed controls, in the order of the form description.
    void add(Control* control);
    // At the form's first show: Qt's tab chain follows the tab indexes, the labels are
    // paired with their fields, and the focus goes to the first control.
    void arrange();

    // Enter and Esc: true when a button took the key.
    bool press(QKeyEvent* event) const;
    // The control that the focus goes to from `control` by Tab: the next in tab order that
    // can take it, round to the first; null when none can.
    QWidget* nextInTabOrder(const QWidget* control) const;

private:
    void applyTabOrder();
    void focusFirstControl();
    // The first enabled, shown command button whose setting (Default or Cancel) is on.
    QPushButton* buttonWith(bool (CommandButton::*setting)() const) const;

    QWidget* form_;
    std::vector<Control*> controls_;
};

} // namespace rt
