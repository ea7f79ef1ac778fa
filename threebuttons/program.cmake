# threebuttons as the desktop, the software centre, its manual and the real-window check know it.
# The installed files are made from it (desktop entry, AppStream metadata, manual pages);
# see cmake/Description.cmake for what each field is.
set(PROGRAM_NAME_EN "Yes, No or Cancel")
set(PROGRAM_NAME_RU "Да, Нет или Отмена")
set(PROGRAM_SUMMARY_EN "A question with the answers Yes, No and Cancel, and the answer given")
set(PROGRAM_SUMMARY_RU "Вопрос с ответами Да, Нет и Отмена и выбранный ответ")
set(PROGRAM_KEYWORDS_EN "question;answer;yes;no;cancel;message box")
set(PROGRAM_KEYWORDS_RU "вопрос;ответ;да;нет;отмена;окно сообщения")
set(PROGRAM_CATEGORIES Utility)

# The software centre's description, one string a paragraph.
set(PROGRAM_DESCRIPTION_EN
    "Asks a question with the three answers Yes, No and Cancel as soon as it starts, then tells which button was pressed."
    "The window is in Russian.")
set(PROGRAM_DESCRIPTION_RU
    "Сразу после запуска задает вопрос с тремя ответами Да, Нет и Отмена, а затем сообщает, какая кнопка была нажата."
    "Окно программы на русском языке.")

# The manual page: the line of its NAME section after the command, and its description,
# which follows the command's name (roff).
set(PROGRAM_MANUAL_NAME_EN "a question with the answers Yes, No and Cancel")
set(PROGRAM_MANUAL_NAME_RU "вопрос с ответами Да, Нет и Отмена")
set(PROGRAM_MANUAL_EN "asks a question with the three answers Yes, No and Cancel as soon as it starts, tells in a
second message which button was pressed, and then shows its empty window until it is closed.")
set(PROGRAM_MANUAL_RU "сразу после запуска задает вопрос с тремя ответами Да, Нет и Отмена, во втором сообщении
говорит, какая кнопка была нажата, а затем показывает свое пустое окно, пока его не закроют.")

# The screenshots (docs/screenshots/NAME.png), the first the default, and their captions.
set(PROGRAM_SCREENSHOTS threebuttons-question threebuttons-answer)
set(PROGRAM_CAPTIONS_EN
    "The question"
    "The answer")
set(PROGRAM_CAPTIONS_RU
    "Вопрос"
    "Ответ")

# The first window as the form table gives it: its title, and its size in twips, the client
# size or, for a form that sets its Width and Height, the outer size.
set(PROGRAM_WINDOW_TITLE "Form1")
set(PROGRAM_WINDOW_SIZE 4680 3195 client)
