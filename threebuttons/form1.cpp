/*
 * Asks one question as the form loads and reports the answer in a second box under the same title.
 */
#include "threebuttons/form1.h"

#include "runtime/host/dialogs.h"
#include "runtime/lib/conversion.h"

using namespace Qt::StringLiterals;

Form1::Form1() : rt::Form(4680, 3195)
{
    on(this, &Form1::Load, &Form1::Form_Load);
}

void Form1::Form_Load()
{
    ТриКнопки();
}

void Form1::ТриКнопки()
{
    const QString title = u"Еще пример"_s;
    const int16_t answer = rt::toInteger(double(
        rt::msgBox(u"Выбираете Да, Нет или Отмена?"_s, rt::MsgBoxYesNoCancel + rt::MsgBoxQuestion, title)));

    // An answer that is none of the three, such as rt::MsgBoxOk, matches no case and brings up no
    // second box.
    switch (answer) {
    case rt::MsgBoxYes:
        rt::msgBox(u"Выбрали Да"_s, rt::MsgBoxInformation, title);
        break;
    case rt::MsgBoxNo:
        rt::msgBox(u"Выбрали Нет"_s, rt::MsgBoxInformation, title);
        break;
    case rt::MsgBoxCancel:
        rt::msgBox(u"Выбрали Отмена"_s, rt::MsgBoxInformation, title);
        break;
    }
}
