#pragma once

class QCalendarWidget;

namespace rt {

// The page of days as a screen reader reads it: a table of six weeks under a row of column
// headers named by their weekdays ("вторник"), each day an item of it named by its whole date
// in the long regional format ("вторник, 19 мая 1960 г."). It replaces the item view's generic table,
// which numbers the columns and reads the weekday names as a first row of cells; the page
// and its model stay as they are. Installed with the application's hooks
// (rt::installApplicationHooks); answers only the pages of calendars.

// Tells a screen reader that the focus is on the page's current day, as the page comes to
// have the focus: the day is read, and where-am-I finds it, before any key has moved it. That
// day carries the page's description (how to move) until a key is pressed on the page
// (calendarKeyPressed); the days moved to are their dates alone.
void calendarDayFocused(QCalendarWidget* calendar);
void calendarKeyPressed(QCalendarWidget* calendar);

// Tells a screen reader that every day of `calendar`'s page has a new name, as after a page
// turn; it reads names once and keeps them.
void calendarPageRenamed(QCalendarWidget* calendar);

} // namespace rt
