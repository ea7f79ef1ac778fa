// The yardstick for start-up time and memory: a bare Qt window of a form's size, no runtime.
// With --text it also paints one line of text, so that it pays for the font system as
// every window with a caption does.
#include <QApplication>
#include <QPainter>
#include <QTimer>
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
        if (qEnvironmentVariableIsSet("SUITE_EXIT_WHEN_SHOWN"))
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    BareWindow window;
    window.withText = QCoreApplication::arguments().contains(QStringLiteral("--text"));
    window.setWindowTitle(QStringLiteral("Form1"));
    window.resize(290, 324);
    window.show();
    return application.exec();
}
