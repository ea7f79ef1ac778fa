// The yardstick for start-up time and memory: a bare Qt window of a form's size, no runtime.
#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace {

class BareWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        if (qEnvironmentVariableIsSet("SUITE_EXIT_WHEN_SHOWN"))
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    BareWindow window;
    window.setWindowTitle(QStringLiteral("Form1"));
    window.resize(290, 324);
    window.show();
    return application.exec();
}
