# greeter as the desktop, the software centre, its manual and the real-window check know it.
# The installed files are made from it (desktop entry, AppStream metadata, manual pages);
# see cmake/Description.cmake for what each field is.
set(PROGRAM_NAME_EN "Greeting")
set(PROGRAM_NAME_RU "Приветствие")
set(PROGRAM_SUMMARY_EN "Asks for your name and greets you")
set(PROGRAM_SUMMARY_RU "Запрос имени и приветствие")
set(PROGRAM_KEYWORDS_EN "name;greeting;hello;input box")
set(PROGRAM_KEYWORDS_RU "имя;приветствие;привет;окно ввода")
set(PROGRAM_CATEGORIES Utility)

# The software centre's description, one string a paragraph.
set(PROGRAM_DESCRIPTION_EN
    "Asks for your name as soon as it starts and greets you by it, or reproaches you when the name is left empty."
    "The window is in Russian.")
set(PROGRAM_DESCRIPTION_RU
    "Сразу после запуска спрашивает ваше имя и приветствует вас по имени, а если имя не введено, упрекает."
    "Окно программы на русском языке.")

# The manual page: the line of its NAME section after the command, and its description,
# which follows the command's name (roff).
set(PROGRAM_MANUAL_NAME_EN "a name prompt and a greeting")
set(PROGRAM_MANUAL_NAME_RU "запрос имени и приветствие")
set(PROGRAM_MANUAL_EN "asks for the user's name as soon as it starts and answers with a greeting, or with a
reproach when the name is left empty; then it shows its empty window until it is closed.")
set(PROGRAM_MANUAL_RU "сразу после запуска спрашивает имя пользователя и отвечает приветствием, а если имя не
введено, упреком; затем показывает свое пустое окно, пока его не закроют.")

# The screenshots (docs/screenshots/NAME.png), the first the default, and their captions.
set(PROGRAM_SCREENSHOTS greeter-prompt greeter-greeting)
set(PROGRAM_CAPTIONS_EN
    "The name prompt"
    "The greeting")
set(PROGRAM_CAPTIONS_RU
    "Запрос имени"
    "Приветствие")

# The first window as the form table gives it: its title, and its size in twips, the client
# size or, for a form that sets its Width and Height, the outer size.
set(PROGRAM_WINDOW_TITLE "Form1")
set(PROGRAM_WINDOW_SIZE 4680 3195 client)
