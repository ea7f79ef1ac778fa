// The yardstick for a ticking window's CPU time: a bare Qt window, no runtime, whose label
// a 100 ms timer rewrites on every tick with the time of day to the tenth of a second.
#include <QApplication>
#include <QLabel>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Form1"));
    window.resize(459, 206);
    auto* label = new QLabel(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(label);
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);  // as the runtime's timer
    QObject::connect(&timer, &QTimer::timeout, label, [label] {
        label->setText(QTime::currentTime().toString(QStringLiteral("hh:mm:ss.z")));
    });
    timer.start(100);
    window.show();
    return application.exec();
}
