#include "daycount/form1.h"

#include "components/calendar/calendar.h"
#include "daycount/clockface.h"
#include "daycount/daycountlabel.h"
#include "runtime/host/line.h"
#include "runtime/host/shape.h"
#include "runtime/host/timer.h"
#include "runtime/lib/conversion.h"
#include "runtime/lib/datetime.h"
#include "runtime/lib/format.h"
#include "runtime/lib/mathfn.h"

using namespace Qt::StringLiterals;

Form1::Form1() : rt::Form(6885, 3090)
{
    //                                                     Left    Top  Width Height Tab
    Calendar1 = add<rt::Calendar>("Calendar1",             2520,   240,  4095,  2175,  1);
    Timer1 = addUnplaced<rt::Timer>("Timer1");
    Label1 = add<daycount::DayCountLabel>("Label1",        2640,  2400,  3855,   375,  0);
    Shape1 = addUnplaced<rt::Shape>("Shape1",               0.0, 240.0, 2295.0, 1935.0);
    //                                                       X1     Y1     X2     Y2
    Line3 = addUnplaced<rt::Line>("Line3",                960.0, 1200.0, 1440.0, 1680.0);
    Line2 = addUnplaced<rt::Line>("Line2",                960.0, 1200.0, 1320.0,  480.0);
    Line1 = addUnplaced<rt::Line>("Line1",                960.0, 1200.0,  960.0,  240.0);
    Label1->setBorderStyle(1);
    // No label stands beside or above the calendar: it is named for what it picks.
    Calendar1->setAccessibleName(u"Дата отсчета"_s);
    setMaxButton(false);

    on(this, &Form1::Initialize, &Form1::Form_Initialize);
    on(this, &Form1::Load, &Form1::Form_Load);
    on(Timer1, &QTimer::timeout, &Form1::Timer1_Timer);
    on(Calendar1, &rt::Calendar::Click, &Form1::Calendar1_Click);

    clockFace_ = new daycount::ClockFace(this, Shape1);
    // The description's sizes suit a narrower font than a desktop's usual one; the label
    // narrows its text so that every count stays on its one line. It shows no count until the
    // first tick, so the widest count is measured then rather than before the first paint.
    rt::afterHandler(Timer1, this, [this] { Label1->fitToWidestDayCount(); });
    rt::afterHandler(Timer1, this, [this] { showClockTime(); });
}

// The face, the hands and the time they show are one object to a screen reader; it learns
// the time once the hands have moved.
void Form1::showClockTime()
{
    clockFace_->showTime(CurrentHour, CurrentMinute, CurrentSecond);
}

void Form1::Form_Initialize()
{
    Timer1->setInterval(100);
    Timer1->setEnabled(true);

    setCaption(u"Счет дней"_s);
    setWidth(7000);
    setHeight(3000);

    Calendar1->setTop(0);
    Calendar1->setLeft(3000);

    Label1->setTop(2200);
    Label1->setLeft(3000);
    Label1->setBorderStyle(1);

    Scale(-1, -1, 10.0 / 3, 1);

    Shape1->setShape(2);
    Shape1->setBorderStyle(2);
    Shape1->setTop(-0.9);
    Shape1->setLeft(-0.9);
    Shape1->setWidth(1.8);
    Shape1->setHeight(1.8);

    SecondHandLength = 0.8;
    MinuteHandLength = 0.6;
    HourHandLength = 0.4;

    Pi = 4 * rt::atn(1.0);

    Line1->setBorderWidth(1);
    Line2->setBorderWidth(2);
    Line3->setBorderWidth(3);

    ReferenceDate = rt::DateValue(22053);
    Calendar1->setValue(ReferenceDate.date());
}

void Form1::Form_Load()
{
    Show();
}

void Form1::Timer1_Timer()
{
    CurrentSecond = rt::toInteger(double(rt::second(rt::timeOfDay())));
    CurrentMinute = rt::toInteger(double(rt::minute(rt::timeOfDay())));
    CurrentHour = rt::toInteger(double(rt::hour(rt::timeOfDay())));

    Line1->setX1(0);
    Line1->setY1(0);
    Line1->setX2(rt::cos((Pi + Pi) * CurrentSecond / 60 + Pi * 3 / 2) * SecondHandLength);
    Line1->setY2(rt::sin((Pi + Pi) * CurrentSecond / 60 + Pi * 3 / 2) * SecondHandLength);

    Line2->setX1(0);
    Line2->setY1(0);
    Line2->setX2(rt::cos((Pi + Pi) * CurrentMinute / 60 + Pi * 3 / 2) * MinuteHandLength);
    Line2->setY2(rt::sin((Pi + Pi) * CurrentMinute / 60 + Pi * 3 / 2) * MinuteHandLength);

    Line3->setX1(0);
    Line3->setY1(0);
    Line3->setX2(rt::cos((Pi + Pi) * CurrentHour / 12 + Pi * 3 / 2) * HourHandLength);
    Line3->setY2(rt::sin((Pi + Pi) * CurrentHour / 12 + Pi * 3 / 2) * HourHandLength);

    if (ReferenceDate <= rt::now())
        Label1->setCaption(DayCountText(true));
    else
        Label1->setCaption(DayCountText(false));
}

QString Form1::DayCountText(bool HasPassed)
{
    if (HasPassed) {
        const rt::DateValue textMoment = rt::now();
        const rt::DateValue countMoment = rt::now();
        const QString today = rt::format(textMoment, u"Short Date", rt::FirstDayOfWeek::Sunday,
                                         rt::FirstWeekOfYear::FirstJan1);
        const int64_t count = rt::dateDiff(u"d", ReferenceDate, countMoment);
        return u"От "_s + rt::toText(ReferenceDate) + u" до "_s + today + u" прошло "_s
               + rt::toText(double(count)) + u" дней"_s;
    }
    const rt::DateValue textMoment = rt::now();
    const rt::DateValue countMoment = rt::now();
    const QString today = rt::format(textMoment, u"Short Date", rt::FirstDayOfWeek::Sunday,
                                     rt::FirstWeekOfYear::FirstJan1);
    const int64_t count = rt::dateDiff(u"d", countMoment, ReferenceDate);
    return u"От "_s + today + u" до "_s + rt::toText(ReferenceDate) + u" осталось "_s
           + rt::toText(double(count)) + u" дней"_s;
}

void Form1::Calendar1_Click()
{
    ReferenceDate = rt::toDate(Calendar1->Value());
}
