// The yardstick for start-up time and memory: a bare Qt window of a form's size, no runtime.
// With --text it also paints one line of text, so that it pays for the font system as
// every window with a caption does. The other modes add what some forms hold, on Qt
// alone, to tell what Qt costs from what the runtime adds: --calendar a month calendar,
// --box a Yes/No/Cancel question box shown before the window, --input an input box
// shown before it.
//
// With SUITE_EXIT_WHEN_SHOWN set it ends as the programs do: right after the first paint
// of a top-level window, by ending the process directly, without the teardown.
#include <QApplication>
#include <QCalendarWidget>
#include <QInputDialog>
#include <QMessageBox>
#include <QPainter>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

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

class ExitWhenShown : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !exiting_ && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->isWindow()) {
            exiting_ = true;
            QMetaObject::invokeMethod(
                this,
                [] {
                    std::fflush(nullptr);
                    std::_Exit(0);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool exiting_ = false;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (qEnvironmentVariableIsSet("SUITE_EXIT_WHEN_SHOWN"))
        application.installEventFilter(new ExitWhenShown(&application));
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
