#include "strshift/form1.h"

#include "runtime/host/commandbutton.h"
#include "runtime/host/dialogs.h"
#include "runtime/host/label.h"
#include "runtime/host/textbox.h"
#include "runtime/lib/codepage.h"
#include "runtime/lib/conversion.h"
#include "runtime/lib/error.h"
#include "runtime/lib/strings.h"

using namespace Qt::StringLiterals;

namespace {

// The text's length as the 16-bit count the handlers work with. A longer text fails as
// the conversion would (error 6), with a report that speaks of the text.
int16_t lengthOf(const QString& text)
{
    const qsizetype n = rt::length(text);
    if (n > 32767)
        throw rt::RuntimeError(rt::Overflow, u"Текст длиннее 32767 символов (в нем %1)"_s.arg(n));
    return rt::toInteger(double(n));
}

} // namespace

Form1::Form1() : rt::Form(4680, 3195)
{
    //                                         Left   Top  Width Height Tab
    Label1 = add<rt::Label>("Label1",             120,    0,  3135,  255,  2);
    Text1 = add<rt::TextBox>("Text1",             120,  360,  3135,  855,  0);
    Label2 = add<rt::Label>("Label2",             120, 1320,  3015,  255,  3);
    Text2 = add<rt::TextBox>("Text2",             120, 1680,  3135,  975,  4);
    Command1 = add<rt::CommandButton>("Command1", 3360, 360,  1215,  855,  1);
    Command2 = add<rt::CommandButton>("Command2", 3360, 1200, 1215,  855,  5);
    Command3 = add<rt::CommandButton>("Command3", 3360, 2040, 1215,  855,  6);

    on(this, &Form1::Initialize, &Form1::Form_Initialize);
    on(this, &Form1::Load, &Form1::Form_Load);
    on(Command1, &rt::CommandButton::Click, &Form1::Command1_Click);
    on(Command2, &rt::CommandButton::Click, &Form1::Command2_Click);
    on(Command3, &rt::CommandButton::Click, &Form1::Command3_Click);
}

void Form1::Form_Initialize()
{
    Label1->setCaption(u"Первоначальная строка"_s);
    Label2->setCaption(u"Преобразованная строка"_s);
    setCaption(u"Преобразование строк"_s);

    Text1->setText(QString());
    Text2->setText(QString());

    Command1->setCaption(u"&Задом наперед"_s);
    Command1->setDefault(true);
    Command2->setCaption(u"&По кругу"_s);
    Command2->setCancel(true);
    Command3->setCaption(u"&Сдвиг по алфавиту"_s);
}

void Form1::Form_Load()
{
    Show();
}

void Form1::Command1_Click()
{
    Text2->setText(rt::reverse(Text1->Text()));
}

void Form1::Command2_Click()
{
    const QString s = Text1->Text();
    const int16_t n = lengthOf(s);
    if (n > 1) {
        const QString lastTwo = rt::mid(s, n - 1, n);
        const QString rest = rt::mid(s, 1, n - 2);
        Text2->setText(lastTwo + rest);
    } else {
        rt::msgBox(u"Слово слишком маленькое"_s, rt::MsgBoxOkOnly);
    }
}

void Form1::Command3_Click()
{
    const QString input = Text1->Text();
    const int16_t n = lengthOf(input);
    QString output = rt::spaces(n);
    const int16_t shift = 2;

    // The counters are wider than n so that a step past 32767 cannot overflow.
    // Latin letters: A-Z 65-90, a-z 97-122.
    for (int i = 1; i <= n; ++i) {
        const QString current = rt::mid(input, i, 1);
        const int16_t c = int16_t(rt::ansiCode(current));
        if ((c >= 97 && c <= 122 - shift) || (c >= 65 && c <= 90 - shift))
            rt::replaceMid(output, i, 1, rt::ansiChar(c + 2));
        if (c > 90 - shift && c <= 90)
            rt::replaceMid(output, i, 1, rt::ansiChar(shift + 65 - 91 + c));
        if (c > 122 - shift && c <= 122)
            rt::replaceMid(output, i, 1, rt::ansiChar(shift + 97 - 123 + c));
    }

    // Russian letters in CP1251: А-Я 192-223, а-я 224-255; Ё (168) and ё (184) lie outside.
    // A character's code is read in its composed form, so "и" with a combining breve is "й";
    // a letter with a mark that no CP1251 letter carries reads as "?" and stays a blank.
    for (int i = 1; i <= n; ++i) {
        const QString current = rt::mid(input, i, 1);
        const int16_t c = int16_t(rt::ansiCode(current));
        if ((c >= 224 && c <= 255 - shift) || (c >= 192 && c <= 223 - shift))
            rt::replaceMid(output, i, 1, rt::ansiChar(c + 2));
        if (c > 223 - shift && c <= 223)
            rt::replaceMid(output, i, 1, rt::ansiChar(shift + 192 - 224 + c));
        if (c > 255 - shift && c <= 255)
            rt::replaceMid(output, i, 1, rt::ansiChar(shift + 224 - 256 + c));
    }

    Text2->setText(output);
}
