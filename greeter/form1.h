#pragma once

#include "runtime/host/form.h"

// The name prompt: asks for a name before the form is first shown and greets the user, or
// reproaches an empty answer; then the empty form.
class Form1 : public rt::Form {
    Q_OBJECT
public:
    Form1();

private:
    void Form_Load();
    void AskName();
};
