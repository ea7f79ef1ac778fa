// A form's Width and Height are its outer size under a real window manager, whose frame
// becomes known only after the window is shown, and may change while it is open.
#include "daycount/form1.h"
#include "runtime/testing/fixedclock.h"
#include "runtime/testing/scripteddialogs.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(10000);
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// The window that the running window manager names on the root window, or empty.
QString managerCheckWindow()
{
    const QRegularExpression id(u"window id # (0x[0-9a-f]+)"_s);
    return id.match(run(u"xprop"_s, {u"-root"_s, u"_NET_SUPPORTING_WM_CHECK"_s})).captured(1);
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
};

bool WindowManagerTest::startManager(const QString& name)
{
    const QString before = managerCheckWindow();
    manager = std::make_unique<QProcess>();
    manager->start(name, {u"--replace"_s});
    if (!manager->waitForStarted()) {
        qWarning("%s did not start: %s", qPrintable(name), qPrintable(manager->errorString()));
        return false;
    }
    // Up once it has named itself on the root for a moment, two looks 100 ms apart: Openbox
    // names itself before it has set up the rest of the root, and a form mapped in between
    // may stay unmapped.
    const auto named = [&] { return !managerCheckWindow().isEmpty() && managerCheckWindow() != before; };
    for (int waited = 0;; waited += 50) {
        if (named()) {
            QTest::qWait(100);
            if (named())
                return true;
        }
        if (waited >= 15000) {
            qWarning("%s did not take over the screen within 15 s", qPrintable(name));
            return false;
        }
        QTest::qWait(50);
    }
}

void WindowManagerTest::stopManager()
{
    if (!manager)
        return;
    manager->kill();
    manager->waitForFinished();
    manager.reset();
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
        QVERIFY(QTest::qWaitForWindowExposed(&form, 30000));  // a window manager maps it in its own time
        QMargins previous;
        for (qsizetype i = 0; i < managers.size(); ++i) {
            if (i > 0) {
                stopManager();
                QVERIFY(startManager(managers[i]));
            }
            // Until the manager frames the window, the extents are none or the last one's.
            QTRY_VERIFY_WITH_TIMEOUT(!frameOnServer(form.winId()).isNull() && frameOnServer(form.winId()) != previous,
                                     15000);
            previous = frameOnServer(form.winId());
            QTRY_COMPARE_WITH_TIMEOUT(outerSizeOnServer(form.winId()), QSize(467, 200), 15000);
            // The client's own view follows once the server's answer reaches it.
            QTRY_COMPARE(form.property("Width").toDouble(), 7000.0);
            QTRY_COMPARE(form.property("Height").toDouble(), 3000.0);
            QCOMPARE(outerSizeOnServer(form.winId()), QSize(467, 200));
        }
    }
}

QTEST_MAIN(WindowManagerTest)
#include "tst_window_manager.moc"
