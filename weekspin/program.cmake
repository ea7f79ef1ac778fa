# weekspin as the desktop, the software centre, its manual and the real-window check know it.
# The installed files are made from it (desktop entry, AppStream metadata, manual pages);
# see cmake/Description.cmake for what each field is.
set(PROGRAM_NAME_EN "Weekday Names")
set(PROGRAM_NAME_RU "Дни недели")
set(PROGRAM_SUMMARY_EN "The name of a weekday from its number")
set(PROGRAM_SUMMARY_RU "Название дня недели по его номеру")
set(PROGRAM_KEYWORDS_EN "weekday;week;day;number;spin")
set(PROGRAM_KEYWORDS_RU "день недели;неделя;день;номер;счетчик")
set(PROGRAM_CATEGORIES Utility)

# The software centre's description, one string a paragraph.
set(PROGRAM_DESCRIPTION_EN
    "A spin control steps a number from 0 to 7, and a label beside it names the weekday that the number stands for: Monday for 0 to Friday for 4, a day off for the others."
    "The window is in Russian.")
set(PROGRAM_DESCRIPTION_RU
    "Счетчик перебирает числа от 0 до 7, а надпись рядом с ним называет день недели, которому соответствует число: от понедельника для 0 до пятницы для 4, выходной для остальных."
    "Окно программы на русском языке.")

# The manual page: the line of its NAME section after the command, and its description,
# which follows the command's name (roff).
set(PROGRAM_MANUAL_NAME_EN "the name of a weekday from its number")
set(PROGRAM_MANUAL_NAME_RU "название дня недели по его номеру")
set(PROGRAM_MANUAL_EN "opens a window with a spin control that steps a number from 0 to 7 and a label that names
the weekday the number stands for: Monday for 0 to Friday for 4, and a day off for 5 to 7.")
set(PROGRAM_MANUAL_RU "открывает окно со счетчиком, который перебирает числа от 0 до 7, и надписью, которая
называет день недели, соответствующий числу: от понедельника для 0 до пятницы для 4 и
выходные для чисел от 5 до 7.")

# The screenshots (docs/screenshots/NAME.png), the first the default, and their captions.
set(PROGRAM_SCREENSHOTS weekspin)
set(PROGRAM_CAPTIONS_EN
    "A number and the weekday it stands for")
set(PROGRAM_CAPTIONS_RU
    "Номер и соответствующий ему день недели")

# The first window as the form table gives it: its title, and its size in twips, the client
# size or, for a form that sets its Width and Height, the outer size.
set(PROGRAM_WINDOW_TITLE "Перечисленный тип")
set(PROGRAM_WINDOW_SIZE 4605 3045 client)
