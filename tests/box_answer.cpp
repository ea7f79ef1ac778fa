// Shows one of the runtime's boxes and prints what it answered, for the checks that drive a
// real desktop from outside: `box_answer message` prints the code of the button pressed,
// `box_answer input` the text typed.
#include "runtime/host/application.h"
#include "runtime/host/dialogs.h"

#include <cstdio>

int main(int argc, char** argv)
{
    rt::Application application(argc, argv, QStringLiteral("box_answer"));
    const QString kind = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    QString answer;
    if (kind == QLatin1String("message"))
        answer = QString::number(rt::msgBox(QStringLiteral("Выбираете Да, Нет или Отмена?"),
                                            rt::MsgBoxYesNoCancel + rt::MsgBoxQuestion));
    else if (kind == QLatin1String("input"))
        answer = rt::inputBox(QStringLiteral("Введите ваше имя"));
    else {
        std::fprintf(stderr, "usage: box_answer message|input\n");
        return 2;
    }
    std::printf("%s\n", answer.toUtf8().constData());
    std::fflush(stdout);
    return 0;
}
