# daycount as the desktop, the software centre, its manual and the real-window check know it.
# The installed files are made from it (desktop entry, AppStream metadata, manual pages);
# see cmake/Description.cmake for what each field is.
set(PROGRAM_NAME_EN "Day Counter")
set(PROGRAM_NAME_RU "Счет дней")
set(PROGRAM_SUMMARY_EN "A clock, a calendar and the number of days until or since a chosen day")
set(PROGRAM_SUMMARY_RU "Часы, календарь и число дней до выбранного дня или после него")
set(PROGRAM_KEYWORDS_EN "days;date;calendar;clock;countdown")
set(PROGRAM_KEYWORDS_RU "дни;дата;календарь;часы;обратный отсчет")
set(PROGRAM_CATEGORIES Utility Clock)

# The software centre's description, one string a paragraph.
set(PROGRAM_DESCRIPTION_EN
    "Shows an analogue clock beside a month calendar, and under the calendar the number of days passed since the day picked in it, or left until that day."
    "The window is in Russian.")
set(PROGRAM_DESCRIPTION_RU
    "Показывает стрелочные часы рядом с календарем на месяц, а под календарем число дней, прошедших с выбранного в нем дня или оставшихся до него."
    "Окно программы на русском языке.")

# The manual page: the line of its NAME section after the command, and its description,
# which follows the command's name (roff).
set(PROGRAM_MANUAL_NAME_EN "clock, calendar and the number of days until or since a day")
set(PROGRAM_MANUAL_NAME_RU "часы, календарь и число дней до выбранного дня или после него")
set(PROGRAM_MANUAL_EN "opens a window with an analogue clock beside a month calendar.
Under the calendar it shows how many days have passed since the day picked in the
calendar, or are left until it.")
set(PROGRAM_MANUAL_RU "открывает окно со стрелочными часами рядом с календарем на месяц.
Под календарем показывается, сколько дней прошло с выбранного в календаре дня или
осталось до него.")

# The screenshots (docs/screenshots/NAME.png), the first the default, and their captions.
set(PROGRAM_SCREENSHOTS daycount)
set(PROGRAM_CAPTIONS_EN
    "The clock, the calendar and the day count")
set(PROGRAM_CAPTIONS_RU
    "Часы, календарь и число дней")

# The first window as the form table gives it: its title, and its size in twips, the client
# size or, for a form that sets its Width and Height, the outer size.
set(PROGRAM_WINDOW_TITLE "Счет дней")
set(PROGRAM_WINDOW_SIZE 7000 3000 outer)
