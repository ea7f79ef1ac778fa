# strshift as the desktop, the software centre, its manual and the real-window check know it.
# The installed files are made from it (desktop entry, AppStream metadata, manual pages);
# see cmake/Description.cmake for what each field is.
set(PROGRAM_NAME_EN "String Transformer")
set(PROGRAM_NAME_RU "Преобразование строк")
set(PROGRAM_SUMMARY_EN "A string reversed, rotated and shifted along the alphabet")
set(PROGRAM_SUMMARY_RU "Строка задом наперед, по кругу и со сдвигом по алфавиту")
set(PROGRAM_KEYWORDS_EN "string;text;reverse;rotate;shift;alphabet;cipher")
set(PROGRAM_KEYWORDS_RU "строка;текст;задом наперед;сдвиг;алфавит;шифр")
set(PROGRAM_CATEGORIES Utility)

# The software centre's description, one string a paragraph.
set(PROGRAM_DESCRIPTION_EN
    "Transforms a typed string in one of three ways: reverses it, rotates it by two characters, or shifts its Latin and Russian letters two places along their alphabets."
    "The window is in Russian.")
set(PROGRAM_DESCRIPTION_RU
    "Преобразует введенную строку одним из трех способов: записывает ее задом наперед, сдвигает по кругу на два символа или сдвигает ее латинские и русские буквы на две позиции по алфавиту."
    "Окно программы на русском языке.")

# The manual page: the line of its NAME section after the command, and its description,
# which follows the command's name (roff).
set(PROGRAM_MANUAL_NAME_EN "reverse, rotate and shift a string along the alphabet")
set(PROGRAM_MANUAL_NAME_RU "строка задом наперед, по кругу и со сдвигом по алфавиту")
set(PROGRAM_MANUAL_EN "opens a window that transforms a typed string in one of three ways, chosen by three buttons:
reversed, rotated by two characters (its last two characters moved to the front), or with its
Latin and Russian letters moved two places along their alphabets.")
set(PROGRAM_MANUAL_RU "открывает окно, которое преобразует введенную строку одним из трех способов, выбранным одной
из трех кнопок: задом наперед, по кругу на два символа (ее последние два символа переходят
в начало) или со сдвигом ее латинских и русских букв на две позиции по алфавиту.")

# The screenshots (docs/screenshots/NAME.png), the first the default, and their captions.
set(PROGRAM_SCREENSHOTS strshift)
set(PROGRAM_CAPTIONS_EN
    "A string and its transformation")
set(PROGRAM_CAPTIONS_RU
    "Строка и ее преобразование")

# The first window as the form table gives it: its title, and its size in twips, the client
# size or, for a form that sets its Width and Height, the outer size.
set(PROGRAM_WINDOW_TITLE "Преобразование строк")
set(PROGRAM_WINDOW_SIZE 4680 3195 client)
