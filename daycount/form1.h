#pragma once

#include "runtime/host/form.h"
#include "runtime/lib/datevalue.h"

#include <cstdint>

namespace daycount {
class ClockFace;
class DayCountLabel;
}
namespace rt {
class Calendar;
class Line;
class Shape;
class Timer;
}

// The day counter: an analogue clock beside a month calendar, and the number of days
// passed since, or left until, the day picked in the calendar.
class Form1 : public rt::Form {
    Q_OBJECT
public:
    Form1();

private:
    void Form_Initialize();
    void Form_Load();
    void Timer1_Timer();
    void Calendar1_Click();
    QString DayCountText(bool HasPassed);
    // What follows every tick's handler.
    void showClockTime();

    rt::Calendar* Calendar1;
    rt::Timer* Timer1;
    daycount::DayCountLabel* Label1;
    rt::Shape* Shape1;
    rt::Line* Line3;
    rt::Line* Line2;
    rt::Line* Line1;
    daycount::ClockFace* clockFace_;

    int16_t CurrentSecond = 0;
    int16_t CurrentMinute = 0;
    int16_t CurrentHour = 0;
    double SecondHandLength = 0;
    double MinuteHandLength = 0;
    double HourHandLength = 0;
    double Pi = 0;
    rt::DateValue ReferenceDate;
};
