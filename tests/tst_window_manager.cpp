// A form's Width and Height are its outer size under a real window manager, whose frame
// becomes known only after the window is shown, and may change while it is open.
#include "daycount/form1.h"
#include "runtime/testing/fixedclock.h"
#include "runtime/testing/scripteddialogs.h"
#include "runtime/testing/waits.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>

using namespace Qt::StringLiterals;
using rt::testing::waitBoundMs;

namespace {

QString run(const QString& program, const QStringList& arguments, int* exitCode = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(waitBoundMs);
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// The window that the running window manager names on the root window, or empty.
QString managerCheckWindow()
{
    const QRegularExpression id(u"window id # (0x[0-9a-f]+)"_s);
    return id.match(run(u"xprop"_s, {u"-root"_s, u"_NET_SUPPORTING_WM_CHECK"_s})).captured(1);
}

// Whether the X server still has the window: a client's windows go once the server has
// closed the client down.
bool windowExists(const QString& window)
{
    int status = -1;
    run(u"xwininfo"_s, {u"-id"_s, window}, &status);
    return status == 0;
}

// The frame extents (left, right, top, bottom) that the window manager announces.
QMargins frameOnServer(WId window)
{
    const QRegularExpression extents(u"= (\\d+), (\\d+), (\\d+), (\\d+)"_s);
    const auto frame = extents.match(run(u"xprop"_s, {u"-id"_s, QString::number(window), u"_NET_FRAME_EXTENTS"_s}));
    if (!frame.hasMatch())
        return {};
    return {frame.captured(1).toInt(), frame.captured(3).toInt(), frame.captured(2).toInt(), frame.captured(4).toInt()};
}

// The outer size of a window as the X server and the window manager report it: the
// client window's size plus the frame extents the manager announces.
QSize outerSizeOnServer(WId window)
{
    const QString info = run(u"xwininfo"_s, {u"-id"_s, QString::number(window)});
    const int width = QRegularExpression(u"Width: (\\d+)"_s).match(info).captured(1).toInt();
    const int height = QRegularExpression(u"Height: (\\d+)"_s).match(info).captured(1).toInt();
    const QMargins frame = frameOnServer(window);
    if (frame.isNull())
        return {};
    return {width + frame.left() + frame.right(), height + frame.top() + frame.bottom()};
}

} // namespace

class WindowManagerTest : public QObject {
    Q_OBJECT
private slots:
    void outerSizeHolds_data();
    void outerSizeHolds();
    void cleanup() { stopManager(); }

private:
    [[nodiscard]] bool startManager(const QString& name);
    void stopManager();

    std::unique_ptr<QProcess> manager;
    QString managerWindow;  // the one it names on the root
};

// A manager takes over the windows already on the screen once it has set itself up; a window
// mapped in between may stay unmapped for good (Openbox names itself on the root before it is
// ready for one). So a probe window is mapped first, with no manager running, and the manager
// is up once it has framed the probe.
bool WindowManagerTest::startManager(const QString& name)
{
    QWidget probe;
    probe.setWindowTitle(u"probe"_s);
    probe.show();
    if (!QTest::qWaitForWindowExposed(&probe, waitBoundMs)) {
        qWarning("the probe window was not shown before %s started", qPrintable(name));
        return false;
    }
    manager = std::make_unique<QProcess>();
    manager->start(name, {u"--replace"_s});
    if (!manager->waitForStarted(waitBoundMs)) {
        qWarning("%s did not start: %s", qPrintable(name), qPrintable(manager->errorString()));
        return false;
    }
    if (!QTest::qWaitFor([&] { return !frameOnServer(probe.winId()).isNull(); }, waitBoundMs)) {
        qWarning("%s did not take over the screen within %d s", qPrintable(name), waitBoundMs / 1000);
        return false;
    }
    managerWindow = managerCheckWindow();
    return true;
}

// Over once the server has let the manager go: until then a window mapped would still be
// the manager's to map, which it never will.
void WindowManagerTest::stopManager()
{
    if (!manager)
        return;
    manager->kill();
    manager->waitForFinished(waitBoundMs);
    manager.reset();
    if (!managerWindow.isEmpty() && !QTest::qWaitFor([&] { return !windowExists(managerWindow); }, waitBoundMs))
        qWarning("the X server kept the killed manager's window %s", qPrintable(managerWindow));
    managerWindow.clear();
}

void WindowManagerTest::outerSizeHolds_data()
{
    QTest::addColumn<QStringList>("managers");  // one after the other, the window open
    QTest::newRow("IceWM") << QStringList{u"icewm"_s};
    QTest::newRow("Openbox") << QStringList{u"openbox"_s};
    QTest::newRow("IceWM, then Openbox in its place") << QStringList{u"icewm"_s, u"openbox"_s};
}

// daycount sets 7000 x 3000 twips: 467 x 200 pixels at 96 dpi.
void WindowManagerTest::outerSizeHolds()
{
    QFETCH(QStringList, managers);
    rt::testing::ScriptedDialogs dialogs;
    rt::testing::FixedClock clock(QDateTime(QDate(2024, 12, 21), QTime(12, 0)));
    QVERIFY(startManager(managers.first()));
    {
        Form1 form;
        form.start();
        QVERIFY(QTest::qWaitForWindowExposed(&form, waitBoundMs));  // a window manager maps it in its own time
        QMargins previous;
        for (qsizetype i = 0; i < managers.size(); ++i) {
            if (i > 0) {
                stopManager();
                QVERIFY(startManager(managers[i]));
            }
            // Until the manager frames the window, the extents are none or the last one's.
            QTRY_VERIFY_WITH_TIMEOUT(!frameOnServer(form.winId()).isNull() && frameOnServer(form.winId()) != previous,
                                     waitBoundMs);
            previous = frameOnServer(form.winId());
            QTRY_COMPARE_WITH_TIMEOUT(outerSizeOnServer(form.winId()), QSize(467, 200), waitBoundMs);
            // The client's own view follows once the server's answer reaches it.
            QTRY_COMPARE_WITH_TIMEOUT(form.property("Width").toDouble(), 7000.0, waitBoundMs);
            QTRY_COMPARE_WITH_TIMEOUT(form.property("Height").toDouble(), 3000.0, waitBoundMs);
            QCOMPARE(outerSizeOnServer(form.winId()), QSize(467, 200));
        }
    }
}

QTEST_MAIN(WindowManagerTest)
#include "tst_window_manager.moc"
