#pragma once

#include "runtime/host/form.h"

// The Yes/No/Cancel question: asked before the form is first shown, its answer reported in
// a second box; then the empty form.
class Form1 : public rt::Form {
    Q_OBJECT
public:
    Form1();

private:
    void Form_Load();
    void ТриКнопки();
};
