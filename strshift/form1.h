#pragma once

#include "runtime/host/form.h"

namespace rt {
class CommandButton;
class Label;
class TextBox;
}

// The string transformer: the typed string reversed, rotated by two characters, or with
// its Latin and Russian letters shifted two places along their alphabets.
class Form1 : public rt::Form {
    Q_OBJECT
public:
    Form1();

private:
    void Form_Initialize();
    void Form_Load();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

    rt::Label* Label1;
    rt::TextBox* Text1;
    rt::Label* Label2;
    rt::TextBox* Text2;
    rt::CommandButton* Command1;
    rt::CommandButton* Command2;
    rt::CommandButton* Command3;
};
