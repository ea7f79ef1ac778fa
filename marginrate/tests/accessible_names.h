// What a screen reader reads of marginrate's window: each control's role and name
// (tests/tst_accessible_names.cpp).
#pragma once

#include "tests/accessible_name.h"

inline const AccessibleName accessibleNames[] = {
    {"Form1", QAccessible::Window, u"Маргинальная процентная ставка"},
    {"Text1", QAccessible::EditableText, u"Число выплат"},
    {"Text2", QAccessible::EditableText, u"Размер ссуды"},
    {"Text3", QAccessible::EditableText, u"Размер одной выплаты"},
    {"Text4", QAccessible::EditableText, u"Процентная ставка, %"},
    {"Text5", QAccessible::EditableText, u"Текущий объем ссуды"},
    {"Text6", QAccessible::EditableText, u"Маргинальная процентная ставка, %"},
    {"Command1", QAccessible::Button, u"Вычислить"},
    {"Command2", QAccessible::Button, u"Отмена"},
};
