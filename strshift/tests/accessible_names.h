// What a screen reader reads of strshift's window: each control's role and name
// (tests/tst_accessible_names.cpp).
#pragma once

#include "tests/accessible_name.h"

inline const AccessibleName accessibleNames[] = {
    {"Form1", QAccessible::Window, u"Преобразование строк"},
    {"Text1", QAccessible::EditableText, u"Первоначальная строка"},
    {"Text2", QAccessible::EditableText, u"Преобразованная строка"},
    {"Command1", QAccessible::Button, u"Задом наперед"},
    {"Command2", QAccessible::Button, u"По кругу"},
    {"Command3", QAccessible::Button, u"Сдвиг по алфавиту"},
};
