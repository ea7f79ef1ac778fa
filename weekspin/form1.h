#pragma once

#include "runtime/host/form.h"

#include <cstdint>

namespace rt {
class Label;
class UpDown;
}

// The weekday spinner: a spin control steps a number from 0 to 7 and a label names the
// weekday it stands for.
class Form1 : public rt::Form {
    Q_OBJECT
public:
    Form1();

private:
    void Form_Initialize();
    void Form_Load();
    void UpDown1_Change();
    void ShowDayName(int32_t DayNumber);

    rt::UpDown* UpDown1;
    rt::Label* Label1;
};
