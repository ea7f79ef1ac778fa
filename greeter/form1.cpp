/*
 * Load asks for the name, and the answer picks a greeting or a reproach.
 */
#include "greeter/form1.h"

#include "runtime/host/dialogs.h"

using namespace Qt::StringLiterals;

Form1::Form1() : rt::Form(4680, 3195)
{
    on(this, &Form1::Load, &Form1::Form_Load);
}

void Form1::Form_Load()
{
    AskName();
}

// The answer is used as typed: blanks count, and nothing is trimmed.
void Form1::AskName()
{
    const QString answer = rt::inputBox(u"Введите ваше имя"_s, u"Пример окна ввода"_s);
    // A cancelled prompt also arrives as an empty string, so it is reproached like an empty OK.
    if (!answer.isEmpty())
        rt::msgBox(u"Привет, "_s + answer, rt::MsgBoxInformation, u"Пример окна сообщения"_s);
    else
        rt::msgBox(u"Невежа, ты забыл ввести свое имя "_s + answer, rt::MsgBoxExclamation,
                   u"Еще один пример окна сообщения"_s);
}
