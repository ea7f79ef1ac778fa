// What a screen reader reads of deprecalc's window: each control's role and name
// (tests/tst_accessible_names.cpp).
#pragma once

#include "tests/accessible_name.h"

// Pairs the object names of the depreciation form's window and controls with the accessibility
// role and the name expected for each. A text field carries the caption of the label that
// describes it, and UpDown1 shares its name with Text6 because both set the same factor. Button
// names drop the ampersand that marks the access key in captions such as "&Вычислить".
inline const AccessibleName accessibleNames[] = {
    {"Form1", QAccessible::Window, u"Расчет амортизации"},
    {"Text1", QAccessible::EditableText, u"Начальная стоимость"},
    {"Text2", QAccessible::EditableText, u"Остаточная стоимость"},
    {"Text3", QAccessible::EditableText, u"Время полной амортизации"},
    {"Text4", QAccessible::EditableText, u"Период для которого рассчитывается амортизация"},
    {"Text5", QAccessible::EditableText, u"Величина амортизации"},
    {"Text6", QAccessible::EditableText, u"Кратность метода"},
    {"UpDown1", QAccessible::SpinBox, u"Кратность метода"},
    {"Frame1", QAccessible::Grouping, u"Тип амортизации"},
    {"Option1", QAccessible::RadioButton, u"Равномерный метод"},
    {"Option2", QAccessible::RadioButton, u"Стандартный метод"},
    {"Option3", QAccessible::RadioButton, u"Метод k-кратного учета"},
    {"Command1", QAccessible::Button, u"Вычислить"},
    {"Command2", QAccessible::Button, u"Отмена"},
    {"Label1", QAccessible::StaticText, u"Начальная стоимость"},
    {"Label6", QAccessible::StaticText, u"Кратность метода"},
};
