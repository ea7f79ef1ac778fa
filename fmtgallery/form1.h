#pragma once

#include "runtime/host/form.h"

// The named formats gallery: one number and the present moment printed onto the form in
// each of the sixteen named formats.
class Form1 : public rt::Form {
    Q_OBJECT
public:
    Form1();

private:
    void Form_Initialize();
    void Form_Load();
};
