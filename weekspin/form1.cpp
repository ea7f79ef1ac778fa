/*
 * Builds the window and keeps the label in step with the spin control: Form_Initialize sets the
 * range and the first name, and later each Change goes through UpDown1_Change to ShowDayName.
 */
#include "weekspin/form1.h"

#include "components/updown/updown.h"
#include "runtime/host/label.h"
#include "runtime/lib/conversion.h"

using namespace Qt::StringLiterals;

Form1::Form1() : rt::Form(4605, 3045)
{
    //                                      Left   Top  Width Height Tab
    UpDown1 = add<rt::UpDown>("UpDown1",    2280,  360,   240,  495,  0);
    Label1 = add<rt::Label>("Label1",          0,  360,  2175,  495,  1);

    on(this, &Form1::Initialize, &Form1::Form_Initialize);
    on(this, &Form1::Load, &Form1::Form_Load);
    on(UpDown1, &rt::UpDown::Change, &Form1::UpDown1_Change);
}

void Form1::Form_Initialize()
{
    setCaption(u"Перечисленный тип"_s);

    UpDown1->setMax(7);
    UpDown1->setMin(0);
    UpDown1->setValue(0);

    Label1->setCaption(QString());
    Label1->setBorderStyle(1);

    // Writes the first name directly, so it does not depend on setValue raising Change.
    ShowDayName(0);
}

void Form1::Form_Load()
{
    Show();
}

void Form1::UpDown1_Change()
{
    ShowDayName(rt::toLong(UpDown1->Value()));
}

void Form1::ShowDayName(const int32_t DayNumber)
{
    QString name;
    switch (DayNumber) {
    case 0: name = u"Понедельник"_s; break;
    case 1: name = u"Вторник"_s; break;
    case 2: name = u"Среда"_s; break;
    case 3: name = u"Четверг"_s; break;
    case 4: name = u"Пятница"_s; break;
    // Takes 5, 6 and 7, and also a negative number if the range is widened.
    default: name = u"Выходные"_s; break;
    }
    Label1->setCaption(name);
}
