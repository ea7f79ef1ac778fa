#pragma once

// What each program's form shows at its first paint, as Qt alone holds it
// (bench/bare_window --form PROGRAM): its client area, the lines it prints, whether it paints
// daycount's clock, and each windowed control in the order its description makes it, with
// the standard widget that stands for it, its place in pixels within its container, whether
// it is shown and the caption (or text) it shows. tst_formplaces builds each form and checks
// this table against it, so that it cannot drift from the forms.

#include <QHash>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

namespace formplaces {

using namespace Qt::StringLiterals;

struct Widget {
    QString name;       // the control's name in the form description
    QString kind;       // label, boxed (a label in a box frame), edit, button, radio, group, updown, calendar
    QString container;  // the group it stands in; empty for the window
    QRect place;        // within its container
    bool shown = true;  // made and hidden before the first paint when false
    QString caption;
};

struct Form {
    QSize client;
    int lines = 0;  // lines printed on the window, as fmtgallery's
    bool clock = false;
    QList<Widget> widgets;
};

inline const QHash<QString, Form>& forms()
{
    static const QHash<QString, Form> table = {
        {u"deprecalc"_s,
         {QSize(290, 324), 0, false,
          {{u"Label1"_s, u"label"_s, {}, QRect(0, 8, 177, 25), true, u"Начальная стоимость"_s},
           {u"Label2"_s, u"label"_s, {}, QRect(0, 40, 177, 25), true, u"Остаточная стоимость"_s},
           {u"Label3"_s, u"label"_s, {}, QRect(0, 64, 177, 25), true, u"Время полной амортизации"_s},
           {u"Label4"_s, u"label"_s, {}, QRect(0, 96, 177, 25), true, u"Период для которого рассчитывается амортизация"_s},
           {u"Label5"_s, u"label"_s, {}, QRect(0, 128, 177, 25), true, u"Величина амортизации"_s},
           {u"Text1"_s, u"edit"_s, {}, QRect(184, 8, 105, 25), true, {}},
           {u"Text2"_s, u"edit"_s, {}, QRect(184, 40, 105, 25), true, {}},
           {u"Text3"_s, u"edit"_s, {}, QRect(184, 72, 105, 25), true, {}},
           {u"Text4"_s, u"edit"_s, {}, QRect(184, 104, 105, 25), true, {}},
           {u"Text5"_s, u"edit"_s, {}, QRect(184, 136, 105, 25), true, {}},
           {u"Frame1"_s, u"group"_s, {}, QRect(0, 168, 193, 113), true, u"Тип амортизации"_s},
           {u"Option1"_s, u"radio"_s, u"Frame1"_s, QRect(8, 16, 177, 25), true, u"Равномерный метод"_s},
           {u"Option2"_s, u"radio"_s, u"Frame1"_s, QRect(8, 40, 169, 33), true, u"Стандартный метод"_s},
           {u"Option3"_s, u"radio"_s, u"Frame1"_s, QRect(8, 72, 169, 33), true, u"Метод k-кратного учета"_s},
           {u"Command1"_s, u"button"_s, {}, QRect(200, 176, 89, 33), true, u"&Вычислить"_s},
           {u"Command2"_s, u"button"_s, {}, QRect(200, 216, 89, 33), true, u"&Отмена"_s},
           {u"Label6"_s, u"label"_s, {}, QRect(8, 296, 137, 17), false, u"Кратность метода"_s},
           {u"Text6"_s, u"edit"_s, {}, QRect(160, 288, 33, 25), false, u"Text6"_s},
           {u"UpDown1"_s, u"updown"_s, {}, QRect(208, 288, 16, 25), false, {}}}}},
        {u"marginrate"_s,
         {QSize(369, 204), 0, false,
          {{u"Label1"_s, u"label"_s, {}, QRect(0, 8, 177, 25), true, u"Число выплат"_s},
           {u"Text1"_s, u"edit"_s, {}, QRect(208, 8, 73, 25), true, {}},
           {u"Text2"_s, u"edit"_s, {}, QRect(208, 40, 73, 25), true, {}},
           {u"Text3"_s, u"edit"_s, {}, QRect(208, 72, 73, 25), true, {}},
           {u"Text4"_s, u"edit"_s, {}, QRect(208, 104, 73, 25), true, {}},
           {u"Text5"_s, u"edit"_s, {}, QRect(208, 136, 73, 25), true, {}},
           {u"Text6"_s, u"edit"_s, {}, QRect(208, 168, 73, 25), true, {}},
           {u"Label2"_s, u"label"_s, {}, QRect(0, 40, 177, 25), true, u"Размер ссуды"_s},
           {u"Label3"_s, u"label"_s, {}, QRect(0, 72, 177, 25), true, u"Размер одной выплаты"_s},
           {u"Label4"_s, u"label"_s, {}, QRect(0, 104, 177, 25), true, u"Процентная ставка, %"_s},
           {u"Label5"_s, u"label"_s, {}, QRect(0, 136, 177, 25), true, u"Текущий объем ссуды"_s},
           {u"Label6"_s, u"label"_s, {}, QRect(0, 168, 193, 25), true, u"Маргинальная процентная ставка, %"_s},
           {u"Command1"_s, u"button"_s, {}, QRect(288, 8, 81, 25), true, u"&Вычислить"_s},
           {u"Command2"_s, u"button"_s, {}, QRect(288, 40, 81, 25), true, u"&Отмена"_s}}}},
        {u"strshift"_s,
         {QSize(312, 213), 0, false,
          {{u"Label1"_s, u"label"_s, {}, QRect(8, 0, 209, 17), true, u"Первоначальная строка"_s},
           {u"Text1"_s, u"edit"_s, {}, QRect(8, 24, 209, 57), true, {}},
           {u"Label2"_s, u"label"_s, {}, QRect(8, 88, 201, 17), true, u"Преобразованная строка"_s},
           {u"Text2"_s, u"edit"_s, {}, QRect(8, 112, 209, 65), true, {}},
           {u"Command1"_s, u"button"_s, {}, QRect(224, 24, 81, 57), true, u"&Задом наперед"_s},
           {u"Command2"_s, u"button"_s, {}, QRect(224, 80, 81, 57), true, u"&По кругу"_s},
           {u"Command3"_s, u"button"_s, {}, QRect(224, 136, 81, 57), true, u"&Сдвиг по алфавиту"_s}}}},
        {u"weekspin"_s,
         {QSize(307, 203), 0, false,
          {{u"UpDown1"_s, u"updown"_s, {}, QRect(152, 24, 16, 33), true, {}},
           {u"Label1"_s, u"boxed"_s, {}, QRect(0, 24, 145, 33), true, u"Понедельник"_s}}}},
        {u"daycount"_s,
         {QSize(463, 196), 0, true,
          {{u"Calendar1"_s, u"calendar"_s, {}, QRect(200, 0, 273, 145), true, {}},
           {u"Label1"_s, u"boxed"_s, {}, QRect(200, 147, 257, 25), true, u"Label1"_s}}}},
        {u"fmtgallery"_s, {QSize(318, 232), 16, false, {}}},
    };
    return table;
}

} // namespace formplaces
