#pragma once

#include "runtime/host/form.h"

namespace rt {
class CommandButton;
class Label;
class TextBox;
}

// The marginal rate calculator: the present value of a loan's equal payments at the typed
// rate, and the rate at which they repay exactly the loan, found by a goal seek in the
// spreadsheet automation server.
class Form1 : public rt::Form {
    Q_OBJECT
public:
    Form1();

private:
    void Form_Load();
    void Command1_Click();
    void Command2_Click();

    rt::Label* Label1;
    rt::TextBox* Text1;
    rt::TextBox* Text2;
    rt::TextBox* Text3;
    rt::TextBox* Text4;
    rt::TextBox* Text5;
    rt::TextBox* Text6;
    rt::Label* Label2;
    rt::Label* Label3;
    rt::Label* Label4;
    rt::Label* Label5;
    rt::Label* Label6;
    rt::CommandButton* Command1;
    rt::CommandButton* Command2;
};
