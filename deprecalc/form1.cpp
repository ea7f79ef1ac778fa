/*
 * A window that works out depreciation by one of three methods. The constructor creates the
 * controls and connects their events, and the load handler then fills in the captions and the
 * starting state. Choosing a method opens or closes the fields for the period and the factor, and
 * the up-down control writes its value into the factor's text box. The calculate button reads the
 * text boxes, checks them against each other and writes the result to a box that takes no input.
 */
#include "deprecalc/form1.h"

#include "components/updown/updown.h"
#include "runtime/host/commandbutton.h"
#include "runtime/host/dialogs.h"
#include "runtime/host/frame.h"
#include "runtime/host/label.h"
#include "runtime/host/optionbutton.h"
#include "runtime/host/textbox.h"
#include "runtime/lib/conversion.h"
#include "runtime/lib/finance.h"
#include "runtime/lib/format.h"

using namespace Qt::StringLiterals;

// Sizes and positions are in twips. All controls are created before the first connection, because
// on() is given their pointers.
Form1::Form1() : rt::Form(4350, 4860)
{
    //                                          Left   Top  Width Height Tab
    Label1 = add<rt::Label>("Label1",              0,  120,  2655,  375,  5);
    Label2 = add<rt::Label>("Label2",              0,  600,  2655,  375,  6);
    Label3 = add<rt::Label>("Label3",              0,  960,  2655,  375,  7);
    Label4 = add<rt::Label>("Label4",              0, 1440,  2655,  375,  8);
    Label5 = add<rt::Label>("Label5",              0, 1920,  2655,  375,  9);
    Text1 = add<rt::TextBox>("Text1",           2760,  120,  1575,  375,  0);
    Text2 = add<rt::TextBox>("Text2",           2760,  600,  1575,  375,  1);
    Text3 = add<rt::TextBox>("Text3",           2760, 1080,  1575,  375,  2);
    Text4 = add<rt::TextBox>("Text4",           2760, 1560,  1575,  375,  3);
    Text5 = add<rt::TextBox>("Text5",           2760, 2040,  1575,  375,  4);
    Frame1 = add<rt::Frame>("Frame1",              0, 2520,  2895, 1695, 10);
    // The option buttons are placed inside Frame1, so their positions count from the frame's
    // corner: Option3 ends at 1080 + 495 = 1575, within the frame's height of 1695.
    Option1 = add<rt::OptionButton>("Option1", Frame1, 120, 240, 2655, 375, 11);
    Option2 = add<rt::OptionButton>("Option2", Frame1, 120, 600, 2535, 495, 12);
    Option3 = add<rt::OptionButton>("Option3", Frame1, 120, 1080, 2535, 495, 18);
    Command1 = add<rt::CommandButton>("Command1", 3000, 2640,  1335,  495, 16);
    Command2 = add<rt::CommandButton>("Command2", 3000, 3240,  1335,  495, 17);
    Label6 = add<rt::Label>("Label6",            120, 4440,  2055,  255, 13);
    Text6 = add<rt::TextBox>("Text6",           2400, 4320,   495,  375, 14);
    UpDown1 = add<rt::UpDown>("UpDown1",        3120, 4320,   240,  375, 15);

    on(this, &Form1::Load, &Form1::Form_Load);
    on(Option1, &rt::OptionButton::Click, &Form1::Option1_Click);
    on(Option2, &rt::OptionButton::Click, &Form1::Option2_Click);
    on(Option3, &rt::OptionButton::Click, &Form1::Option3_Click);
    on(Text3, &rt::TextBox::Change, &Form1::Text3_Change);
    on(UpDown1, &rt::UpDown::Change, &Form1::UpDown1_Change);
    on(Command1, &rt::CommandButton::Click, &Form1::Command1_Click);
    on(Command2, &rt::CommandButton::Click, &Form1::Command2_Click);
}

// Sets the state that matches the first method: no period, no factor.
void Form1::Form_Load()
{
    setCaption(u"Расчет амортизации"_s);

    Label1->setCaption(u"Начальная стоимость"_s);
    Label2->setCaption(u"Остаточная стоимость"_s);
    Label3->setCaption(u"Время полной амортизации"_s);
    Label4->setCaption(u"Период для которого рассчитывается амортизация"_s);
    Label5->setCaption(u"Величина амортизации"_s);
    Label6->setCaption(u"Кратность метода"_s);

    Text1->setText(QString());
    Text2->setText(QString());
    Text3->setText(QString());
    Text4->setText(QString());
    Text5->setText(QString());

    // The result box takes the form's own colour, to look like output and not like a field to fill
    // in.
    Text5->setBackColor(BackColor());

    Frame1->setCaption(u"Тип амортизации"_s);
    Option1->setCaption(u"Равномерный метод"_s);
    Option2->setCaption(u"Стандартный метод"_s);
    Option3->setCaption(u"Метод k-кратного учета"_s);

    Command1->setCaption(u"&Вычислить"_s);
    // Enter runs the calculation, and Escape runs Command2 through setCancel below.
    Command1->setDefault(true);
    Command2->setCaption(u"&Отмена"_s);
    Command2->setCancel(true);

    // The factor starts at 2, the same value Option3_Click writes into Text6.
    UpDown1->setMin(2);
    UpDown1->setValue(2);

    Option1->setValue(true);

    // The same settings as in Option1_Click, made here directly, so the start does not depend on
    // setValue raising a click.
    Text4->setBackColor(BackColor());
    Text4->setEnabled(false);

    Text5->setEnabled(false);

    Text6->setVisible(false);
    Label6->setVisible(false);
    UpDown1->setVisible(false);
}

// This method takes no period. The field is closed but its text is kept, so it is there again when
// another method is chosen.
void Form1::Option1_Click()
{
    Text4->setEnabled(false);
    Text4->setBackColor(BackColor());
}

// Needs a period but no factor, so the one field opens and the three factor controls disappear.
void Form1::Option2_Click()
{
    Label6->setVisible(false);
    Text4->setEnabled(true);
    Text4->setBackColor(QColor(255, 255, 255));
    Text6->setVisible(false);
    UpDown1->setVisible(false);
}

void Form1::Option3_Click()
{
    Text4->setEnabled(true);
    Text4->setBackColor(QColor(255, 255, 255));
    Label6->setVisible(true);
    Text6->setVisible(true);
    // The text starts again at 2 whenever this method is chosen; the calculation reads this box.
    Text6->setText(rt::toText(2));
    UpDown1->setVisible(true);
}

// Ties the factor's upper limit to the life. It runs while the user is typing, so typing 25 sets
// the limit to 2 and then to 25.
void Form1::Text3_Change()
{
    const double life = rt::leadingNumber(Text3->Text());
    UpDown1->setMax(rt::toLong(life));
}

void Form1::UpDown1_Change()
{
    const int32_t factor = rt::toLong(UpDown1->Value());
    Text6->setText(rt::toText(factor));
}

void Form1::Command1_Click()
{
    const double cost = rt::toDouble(Text1->Text());
    const double salvage = rt::toDouble(Text2->Text());
    const int16_t life = rt::toInteger(Text3->Text());
    int16_t period = 0;
    // With the first method Text4 is closed and may be empty, so it is not converted and the
    // period stays 0.
    if (!Option1->Value())
        period = rt::toInteger(Text4->Text());

    // Equal amounts pass. On either message the handler returns early, so Text5 keeps the result
    // of the previous calculation.
    if (cost < salvage) {
        rt::msgBox(u"Остаток больше начальной стоимости"_s, rt::MsgBoxExclamation, u"Амортизация"_s);
        Text1->SetFocus();
        return;
    }
    // A period equal to the life, the last one, is accepted. With the first method the period is
    // 0, so only a negative life is stopped here.
    if (life < period) {
        rt::msgBox(u"Время полной амортизации меньше периода"_s, rt::MsgBoxExclamation, u"Амортизация"_s);
        Text3->SetFocus();
        return;
    }

    double result = 0;
    if (Option1->Value())
        result = rt::sln(cost, salvage, life);
    if (Option2->Value())
        result = rt::syd(cost, salvage, life, period);
    if (Option3->Value()) {
        // Taken from the text box and not from UpDown1, so the number the user sees is the one
        // used.
        const int16_t factor = rt::toInteger(Text6->Text());
        result = rt::ddb(cost, salvage, life, period, factor);
    }

    Text5->setText(rt::format(result, u"Fixed"));
}

void Form1::Command2_Click()
{
    Unload();
}
