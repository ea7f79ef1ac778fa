# fmtgallery as the desktop, the software centre, its manual and the real-window check know it.
# The installed files are made from it (desktop entry, AppStream metadata, manual pages);
# see cmake/Description.cmake for what each field is.
set(PROGRAM_NAME_EN "Named Formats")
set(PROGRAM_NAME_RU "Именованные форматы")
set(PROGRAM_SUMMARY_EN "A number and the current date in sixteen named formats")
set(PROGRAM_SUMMARY_RU "Число и текущая дата в шестнадцати именованных форматах")
set(PROGRAM_KEYWORDS_EN "format;number;date;time;currency;percent")
set(PROGRAM_KEYWORDS_RU "формат;число;дата;время;денежный;процент")
set(PROGRAM_CATEGORIES Utility)

# The software centre's description, one string a paragraph.
set(PROGRAM_DESCRIPTION_EN
    "Prints one number and the present date and time in each of sixteen named formats, among them currency, fixed, percent, scientific, and the long and short forms of dates and times, as the desktop's regional settings render them."
    "The window is in Russian.")
set(PROGRAM_DESCRIPTION_RU
    "Выводит одно число и текущие дату и время в каждом из шестнадцати именованных форматов, среди них денежный, фиксированный, процентный, экспоненциальный, длинные и короткие формы даты и времени, как их задают региональные настройки рабочего стола."
    "Окно программы на русском языке.")

# The manual page: the line of its NAME section after the command, and its description,
# which follows the command's name (roff).
set(PROGRAM_MANUAL_NAME_EN "a number and the current date in sixteen named formats")
set(PROGRAM_MANUAL_NAME_RU "число и текущая дата в шестнадцати именованных форматах")
set(PROGRAM_MANUAL_EN "opens a window that shows one number and the present date and time in each of sixteen named
formats, such as currency, fixed, percent, scientific, and the long and short forms of dates
and times.")
set(PROGRAM_MANUAL_RU "открывает окно, в котором одно число и текущие дата и время показаны в каждом из
шестнадцати именованных форматов, например в денежном, фиксированном, процентном,
экспоненциальном, в длинных и коротких формах даты и времени.")

# The screenshots (docs/screenshots/NAME.png), the first the default, and their captions.
set(PROGRAM_SCREENSHOTS fmtgallery)
set(PROGRAM_CAPTIONS_EN
    "Sixteen named formats")
set(PROGRAM_CAPTIONS_RU
    "Шестнадцать именованных форматов")

# The first window as the form table gives it: its title, and its size in twips, the client
# size or, for a form that sets its Width and Height, the outer size.
set(PROGRAM_WINDOW_TITLE "Примеры именованных форматов")
set(PROGRAM_WINDOW_SIZE 4770 3480 client)
