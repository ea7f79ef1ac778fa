# deprecalc as the desktop, the software centre, its manual and the real-window check know it.
# The installed files are made from it (desktop entry, AppStream metadata, manual pages);
# see cmake/Description.cmake for what each field is.
set(PROGRAM_NAME_EN "Depreciation Calculator")
set(PROGRAM_NAME_RU "Расчет амортизации")
set(PROGRAM_SUMMARY_EN "Depreciation of an asset for one period by three methods")
set(PROGRAM_SUMMARY_RU "Амортизация имущества за один период тремя методами")
set(PROGRAM_KEYWORDS_EN "depreciation;asset;straight-line;declining balance;sum of years digits")
set(PROGRAM_KEYWORDS_RU "амортизация;имущество;линейный метод;уменьшаемый остаток;сумма чисел лет")
set(PROGRAM_CATEGORIES Office Finance)

# The software centre's description, one string a paragraph.
set(PROGRAM_DESCRIPTION_EN
    "Computes the depreciation of an asset for one period. Type the cost of the asset, its salvage value, its life and the period, pick a method and press Enter."
    "Three methods are offered: straight-line, sum-of-years' digits, and declining balance with a chosen multiplicity. The window is in Russian.")
set(PROGRAM_DESCRIPTION_RU
    "Вычисляет амортизацию имущества за один период. Введите стоимость имущества, его остаточную стоимость, срок эксплуатации и период, выберите метод и нажмите Enter."
    "На выбор три метода: линейный, по сумме чисел лет и уменьшаемого остатка с выбранной кратностью. Окно программы на русском языке.")

# The manual page: the line of its NAME section after the command, and its description,
# which follows the command's name (roff).
set(PROGRAM_MANUAL_NAME_EN "depreciation of an asset for one period")
set(PROGRAM_MANUAL_NAME_RU "амортизация имущества за один период")
set(PROGRAM_MANUAL_EN "opens a window that computes the depreciation of an asset for one period.
The user types the cost of the asset, its salvage value, its life and the period, picks a
method and presses Enter: straight-line, sum-of-years' digits, or declining balance with a
chosen multiplicity.
The result appears in a read-only field; an entry that is not a valid number is reported in
a message box and gets the focus back.")
set(PROGRAM_MANUAL_RU "открывает окно, в котором вычисляется амортизация имущества за один период.
Пользователь вводит стоимость имущества, его остаточную стоимость, срок эксплуатации и
период, выбирает метод и нажимает Enter: линейный, по сумме чисел лет или уменьшаемого
остатка с выбранной кратностью.
Результат появляется в поле только для чтения; о записи, которая не является допустимым
числом, сообщает окно сообщения, и фокус возвращается в это поле.")

# The screenshots (docs/screenshots/NAME.png), the first the default, and their captions.
set(PROGRAM_SCREENSHOTS deprecalc)
set(PROGRAM_CAPTIONS_EN
    "The depreciation of an asset by the straight-line method")
set(PROGRAM_CAPTIONS_RU
    "Амортизация имущества линейным методом")

# The first window as the form table gives it: its title, and its size in twips, the client
# size or, for a form that sets its Width and Height, the outer size.
set(PROGRAM_WINDOW_TITLE "Расчет амортизации")
set(PROGRAM_WINDOW_SIZE 4350 4860 client)
