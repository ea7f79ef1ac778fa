// What a screen reader reads of daycount's window: each control's role and name
// (tests/tst_accessible_names.cpp).
#pragma once

#include "tests/accessible_name.h"

inline const AccessibleName accessibleNames[] = {
    {"Form1", QAccessible::Window, u"Счет дней"},
    {"Calendar1", QAccessible::Table, u"Дата отсчета"},
    {"qt_calendar_prevmonth", QAccessible::Button, u"Предыдущий месяц"},
    {"qt_calendar_nextmonth", QAccessible::Button, u"Следующий месяц"},
    {"qt_calendar_yearedit", QAccessible::SpinBox, u"Год"},
    {"clockFace", QAccessible::Clock, u"Часы"},
};
