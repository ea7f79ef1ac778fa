#pragma once

#include "runtime/host/commandbutton.h"

// A command button whose caption wraps at word boundaries when it is wider than the button.
// rt::CommandButton draws its caption on one line, which cuts off "&Задом наперед" and
// "&Сдвиг по алфавиту" at the width the form gives them; this stands in until the host's
// button wraps its caption itself.
class WrappedButton : public rt::CommandButton {
    Q_OBJECT
public:
    using rt::CommandButton::CommandButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};
