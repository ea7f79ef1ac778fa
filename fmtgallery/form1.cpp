/*
 * Prints sixteen lines onto the form, each a format's name, tabs and a value in that format: nine
 * show one fixed number and seven show the current time. The constructor only connects the two
 * handlers; the work happens in Form_Initialize, and Form_Load runs in the middle of it, when the
 * caption is set.
 */
#include "fmtgallery/form1.h"

#include "runtime/lib/codepage.h"
#include "runtime/lib/datetime.h"
#include "runtime/lib/format.h"

using namespace Qt::StringLiterals;

Form1::Form1() : rt::Form(4770, 3480)
{
    on(this, &Form1::Initialize, &Form1::Form_Initialize);
    on(this, &Form1::Load, &Form1::Form_Load);
}

// Setting the caption loads the form, and Load shows it, so the lines are printed onto
// the visible window.
void Form1::Form_Initialize()
{
    setCaption(u"Примеры именованных форматов"_s);

    const double number = 4654646.544564;
    // Short names such as "Fixed" and "Yes/No" are followed by two tabs and the longer ones by
    // one, which brings the values into one column.
    const QString tab = rt::ansiChar(9);
    constexpr auto day = rt::FirstDayOfWeek::Sunday;
    constexpr auto week = rt::FirstWeekOfYear::FirstJan1;

    Print(u"General Number"_s + tab + rt::format(number, u"General Number", day, week));
    Print(u"Currency"_s + tab + rt::format(number, u"Currency", day, week));
    Print(u"Fixed"_s + tab + tab + rt::format(number, u"Fixed", day, week));
    Print(u"Standard"_s + tab + rt::format(number, u"Standard", day, week));
    Print(u"Percent"_s + tab + tab + rt::format(number, u"Percent", day, week));
    Print(u"Scientific"_s + tab + rt::format(number, u"Scientific", day, week));
    Print(u"Yes/No"_s + tab + tab + rt::format(number, u"Yes/No", day, week));
    Print(u"True/False"_s + tab + rt::format(number, u"True/False", day, week));
    Print(u"On/Off"_s + tab + tab + rt::format(number, u"On/Off", day, week));
    // The clock is read again for each of the seven lines, so they can differ if a second or
    // midnight passes between them.
    Print(u"General Date"_s + tab + rt::format(rt::now(), u"General Date", day, week));
    Print(u"Long Date"_s + tab + rt::format(rt::now(), u"Long Date", day, week));
    Print(u"Medium Date"_s + tab + rt::format(rt::now(), u"Medium Date", day, week));
    Print(u"Short Date"_s + tab + rt::format(rt::now(), u"Short Date", day, week));
    Print(u"Long Time"_s + tab + rt::format(rt::now(), u"Long Time", day, week));
    Print(u"Medium Time"_s + tab + rt::format(rt::now(), u"Medium Time", day, week));
    Print(u"Short Time"_s + tab + rt::format(rt::now(), u"Short Time", day, week));
}

void Form1::Form_Load()
{
    Show();
}
