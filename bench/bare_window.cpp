// The yardstick for start-up time and memory: a bare Qt window of a form's size, no runtime.
// With --text it also paints one line of text, so that it pays for the font system as
// every window with a caption does. The other modes add what some forms hold, on Qt
// alone, to tell what Qt costs from what the runtime adds: --calendar a month calendar,
// --box a Yes/No/Cancel question box shown before the window, --input an input box
// shown before it.
//
// It links the start-up probe, as the benchmark's builds of the programs do, and so ends
// right after the first paint of its first top-level window.
#include <QApplication>
#include <QCalendarWidget>
#include <QInputDialog>
#include <QMessageBox>
#include <QPainter>
#include <QWidget>

namespace {

class BareWindow : public QWidget {
public:
    bool withText = false;

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (withText)
            QPainter(this).drawText(10, 20, QStringLiteral("Начальная стоимость"));
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.contains(QStringLiteral("--box")))
        QMessageBox(QMessageBox::Question, QStringLiteral("Еще пример"), QStringLiteral("Выбираете Да, Нет или Отмена?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)
            .exec();
    if (arguments.contains(QStringLiteral("--input")))
        QInputDialog::getText(nullptr, QStringLiteral("Пример окна ввода"), QStringLiteral("Введите ваше имя"));
    BareWindow window;
    window.withText = arguments.contains(QStringLiteral("--text"));
    if (arguments.contains(QStringLiteral("--calendar")))
        (new QCalendarWidget(&window))->setGeometry(8, 8, 274, 180);
    window.setWindowTitle(QStringLiteral("Form1"));
    window.resize(290, 324);
    window.show();
    return application.exec();
}
