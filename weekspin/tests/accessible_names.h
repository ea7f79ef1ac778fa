// What a screen reader reads of weekspin's window: each control's role and name
// (tests/tst_accessible_names.cpp).
#pragma once

#include "tests/accessible_name.h"

inline const AccessibleName accessibleNames[] = {
    {"Form1", QAccessible::Window, u"Перечисленный тип"},
    {"UpDown1", QAccessible::SpinBox, u"Понедельник"},
    {"Label1", QAccessible::StaticText, u"Понедельник"},
};
