// A row of tests/tst_accessible_names.cpp, which each program keeps in its
// tests/accessible_names.h: a control of its first window, by its name, with the role and the
// name a screen reader reads of it.
#pragma once

#include <QAccessible>

struct AccessibleName {
    const char* control;
    QAccessible::Role role;
    const char16_t* name;
};
