// What a screen reader reads of threebuttons's window: each control's role and name
// (tests/tst_accessible_names.cpp).
#pragma once

#include "tests/accessible_name.h"

inline const AccessibleName accessibleNames[] = {
    {"Form1", QAccessible::Window, u"Form1"},
};
