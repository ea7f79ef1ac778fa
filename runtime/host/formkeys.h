#pragma once

#include <vector>

class QKeyEvent;
class QPushButton;
class QWidget;

namespace rt {

class CommandButton;
class Control;

// What the keys do on a form.
//
// Tab follows the tab indexes, and the focus starts at the first control in that order that
// can take it. A plain window gets no help from Qt with Enter and Esc: Enter clicks the
// focused button, or else the Default button; Esc clicks the Cancel button. An accelerator
// ("&" in a caption) fires from its physical key: the key's letter in the active layout or in
// any other layout of the desktop's keyboard. A button's accelerator presses it (selects an
// option button); a label's or a frame's sends the focus on to the next control in tab order
// that can take it, as the form stands at that moment. An Alt chord that fires none types
// nothing. The runtime's message and input boxes follow the same rule for their buttons.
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
    // What the accelerator of `control` does.
    void fire(QWidget* control) const;
    // The control that the focus goes to from `control` by Tab: the next in tab order that
    // can take it, round to the first; null when none can.
    QWidget* nextInTabOrder(const QWidget* control) const;

    // Watches the Alt chords of every form and box of the application, once: Qt matches the
    // accelerators against the active layout only.
    static void watchAltChords();

private:
    void applyTabOrder();
    void focusFirstControl();
    // The first enabled, shown command button whose setting (Default or Cancel) is on.
    QPushButton* buttonWith(bool (CommandButton::*setting)() const) const;

    QWidget* form_;
    std::vector<Control*> controls_;
};

} // namespace rt
