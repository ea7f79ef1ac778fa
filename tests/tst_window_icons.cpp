// Every window of every program carries the program's icon (_NET_WM_ICON), the first
// window a program shows included, be it its form or a box, and the window class of its
// desktop entry (WM_CLASS), by which a task bar ties the window to its launcher. The icon
// comes right after the window's first paint, so it is waited for once the window is shown.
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

QStringList visibleWindowsOf(qint64 pid)
{
    return run(u"xdotool"_s, {u"search"_s, u"--onlyvisible"_s, u"--pid"_s, QString::number(pid)})
        .split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

class WindowIconsTest : public QObject {
    Q_OBJECT
private slots:
    void programIcon_data();
    void programIcon();
};

void WindowIconsTest::programIcon_data()
{
    QTest::addColumn<QString>("program");
    for (const QString& program : QStringLiteral(SUITE_PROGRAMS).split(u' ', Qt::SkipEmptyParts))
        QTest::newRow(qPrintable(program)) << program;
}

void WindowIconsTest::programIcon()
{
    QFETCH(QString, program);
    QProcess running;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    running.setProcessEnvironment(environment);
    running.start(QStringLiteral(SUITE_BINARY_DIR) + u'/' + program + u'/' + program, {});
    QVERIFY(running.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(!visibleWindowsOf(running.processId()).isEmpty(), 30000);
    const QRegularExpression iconOfASize(u"Icon \\((16|[2-9]\\d|\\d{3}) x \\1\\)"_s);
    for (const QString& window : visibleWindowsOf(running.processId())) {
        QString icon;
        QTRY_VERIFY2_WITH_TIMEOUT(
            iconOfASize.match(icon = run(u"xprop"_s, {u"-id"_s, window, u"_NET_WM_ICON"_s})).hasMatch(),
            qPrintable(program + u": "_s + icon.left(200)), 30000);
        // The instance is the command's name, the class the desktop entry's.
        const QString windowClass = run(u"xprop"_s, {u"-id"_s, window, u"WM_CLASS"_s}).trimmed();
        QCOMPARE(windowClass, u"WM_CLASS(STRING) = \""_s + program + u"\", \""_s
                                  + QStringLiteral(SUITE_INSTALLED_PREFIX) + program + u'"');
    }
    running.kill();
    running.waitForFinished();
}

QTEST_MAIN(WindowIconsTest)
#include "tst_window_icons.moc"
