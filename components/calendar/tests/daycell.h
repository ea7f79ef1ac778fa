#pragma once

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QPoint>

namespace calendartest {

// The page of days inside a QCalendarWidget, where the user clicks and types.
inline QAbstractItemView* page(QCalendarWidget* calendar)
{
    return calendar->findChild<QAbstractItemView*>(QStringLiteral("qt_calendar_calendarview"));
}

// The centre of the cell that shows `day`, in the page's viewport, once the page shows
// the day's month. The page shows six weeks: a number above 7 in its first week belongs to
// the month before, one below 15 in its last two weeks to the month after.
inline QPoint dayCell(QCalendarWidget* calendar, QDate day)
{
    calendar->setCurrentPage(day.year(), day.month());
    QAbstractItemView* view = page(calendar);
    const QAbstractItemModel* model = view->model();
    const int firstRow = calendar->horizontalHeaderFormat() == QCalendarWidget::NoHorizontalHeader ? 0 : 1;
    const int firstColumn = calendar->verticalHeaderFormat() == QCalendarWidget::NoVerticalHeader ? 0 : 1;
    for (int week = 0; week < 6; ++week) {
        for (int column = firstColumn; column < firstColumn + 7; ++column) {
            const QModelIndex cell = model->index(firstRow + week, column);
            const int number = model->data(cell).toInt();
            const bool otherMonth = (week == 0 && number > 7) || (week >= 4 && number < 15);
            if (number == day.day() && !otherMonth)
                return view->visualRect(cell).center();
        }
    }
    return {};
}

// The centre of the cell that shows `day` of the month before or after the page of
// `year` and `month`, among the days the page shows around its own month.
inline QPoint neighbourCell(QCalendarWidget* calendar, int year, int month, QDate day)
{
    calendar->setCurrentPage(year, month);
    QAbstractItemView* view = page(calendar);
    const QAbstractItemModel* model = view->model();
    const int firstRow = calendar->horizontalHeaderFormat() == QCalendarWidget::NoHorizontalHeader ? 0 : 1;
    const int firstColumn = calendar->verticalHeaderFormat() == QCalendarWidget::NoVerticalHeader ? 0 : 1;
    const bool before = day.year() * 12 + day.month() < year * 12 + month;
    for (int week = before ? 0 : 4; week < (before ? 1 : 6); ++week) {
        for (int column = firstColumn; column < firstColumn + 7; ++column) {
            const QModelIndex cell = model->index(firstRow + week, column);
            const int number = model->data(cell).toInt();
            const bool otherMonth = before ? number > 7 : number < 15;
            if (number == day.day() && otherMonth)
                return view->visualRect(cell).center();
        }
    }
    return {};
}

} // namespace calendartest
