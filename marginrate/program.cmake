# marginrate as the desktop, the software centre, its manual and the real-window check know it.
# The installed files are made from it (desktop entry, AppStream metadata, manual pages);
# see cmake/Description.cmake for what each field is.
set(PROGRAM_NAME_EN "Marginal Interest Rate")
set(PROGRAM_NAME_RU "Маргинальная процентная ставка")
set(PROGRAM_SUMMARY_EN "The present value of a loan and the rate at which its payments repay it")
set(PROGRAM_SUMMARY_RU "Текущий объем ссуды и ставка, при которой выплаты погашают ее")
set(PROGRAM_KEYWORDS_EN "loan;interest rate;present value;payment;goal seek")
set(PROGRAM_KEYWORDS_RU "ссуда;кредит;процентная ставка;текущий объем;выплата;подбор параметра")
set(PROGRAM_CATEGORIES Office Finance)

# The software centre's description, one string a paragraph.
set(PROGRAM_DESCRIPTION_EN
    "For a loan repaid by equal payments, type the number of payments, the loan amount, the amount of one payment and an interest rate in per cent. The program shows the present value of the payments at that rate and the marginal interest rate, the rate at which the payments repay exactly the loan."
    "The marginal rate is found by a goal seek in a spreadsheet. The window is in Russian.")
set(PROGRAM_DESCRIPTION_RU
    "Для ссуды, которая погашается равными выплатами, введите число выплат, сумму ссуды, размер одной выплаты и процентную ставку. Программа покажет текущий объем выплат при этой ставке и маргинальную процентную ставку, при которой выплаты погашают ссуду в точности."
    "Маргинальная ставка находится подбором параметра в электронной таблице. Окно программы на русском языке.")

# The manual page: the line of its NAME section after the command, and its description,
# which follows the command's name (roff).
set(PROGRAM_MANUAL_NAME_EN "present value and marginal interest rate of a loan")
set(PROGRAM_MANUAL_NAME_RU "текущий объем и маргинальная процентная ставка ссуды")
set(PROGRAM_MANUAL_EN "opens a window for a loan repaid by equal payments.
The user types the number of payments, the loan amount, the amount of one payment and an
interest rate in per cent.
The program shows the present value of the payments at that rate and the marginal interest
rate, the rate at which the payments repay exactly the loan, found by a goal seek in a
spreadsheet.")
set(PROGRAM_MANUAL_RU "открывает окно для ссуды, которая погашается равными выплатами.
Пользователь вводит число выплат, сумму ссуды, размер одной выплаты и процентную ставку в
процентах.
Программа показывает текущий объем выплат при этой ставке и маргинальную процентную ставку,
при которой выплаты погашают ссуду в точности; ее находит подбор параметра в электронной
таблице.")

# The screenshots (docs/screenshots/NAME.png), the first the default, and their captions.
set(PROGRAM_SCREENSHOTS marginrate)
set(PROGRAM_CAPTIONS_EN
    "The present value of a loan and its marginal rate")
set(PROGRAM_CAPTIONS_RU
    "Текущий объем ссуды и ее маргинальная ставка")

# The first window as the form table gives it: its title, and its size in twips, the client
# size or, for a form that sets its Width and Height, the outer size.
set(PROGRAM_WINDOW_TITLE "Маргинальная процентная ставка")
set(PROGRAM_WINDOW_SIZE 5535 3060 client)
