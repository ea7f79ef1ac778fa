#pragma once

#include "runtime/host/form.h"

namespace rt {
class CommandButton;
class Frame;
class Label;
class OptionButton;
class TextBox;
class UpDown;
}

// The depreciation calculator: the depreciation of an asset for one period by
// straight-line, sum-of-years' digits or k-fold declining balance.
class Form1 : public rt::Form {
    Q_OBJECT
public:
    Form1();

private:
    void Form_Load();
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Text3_Change();
    void UpDown1_Change();
    void Command1_Click();
    void Command2_Click();

    rt::Label* Label1;
    rt::Label* Label2;
    rt::Label* Label3;
    rt::Label* Label4;
    rt::Label* Label5;
    rt::TextBox* Text1;
    rt::TextBox* Text2;
    rt::TextBox* Text3;
    rt::TextBox* Text4;
    rt::TextBox* Text5;
    rt::Frame* Frame1;
    rt::OptionButton* Option1;
    rt::OptionButton* Option2;
    rt::OptionButton* Option3;
    rt::CommandButton* Command1;
    rt::CommandButton* Command2;
    rt::Label* Label6;
    rt::TextBox* Text6;
    rt::UpDown* UpDown1;
};
