// With the start-up probe preloaded, the shipped programs, and the bare window they are
// measured against, end once their first window has been painted, with a clean exit status.
// The programs do not need the probe: none of them links it.
#include <QProcess>
#include <QTest>

class ExitWhenShown : public QObject {
    Q_OBJECT
private slots:
    void endsAfterTheFirstWindow_data();
    void endsAfterTheFirstWindow();
    void programsDoNotLinkTheProbe_data();
    void programsDoNotLinkTheProbe();
};

void ExitWhenShown::endsAfterTheFirstWindow_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("a form shown by Load") << QStringLiteral(DEPRECALC) << QStringList();
    QTest::newRow("a question box before the form") << QStringLiteral(THREEBUTTONS) << QStringList();
    QTest::newRow("an input box before the form") << QStringLiteral(GREETER) << QStringList();
    QTest::newRow("the bare window") << QStringLiteral(BARE_WINDOW) << QStringList();
    QTest::newRow("the bare window after a box") << QStringLiteral(BARE_WINDOW) << QStringList{u"--box"_qs};
    QTest::newRow("the bare window after an input box") << QStringLiteral(BARE_WINDOW) << QStringList{u"--input"_qs};
}

void ExitWhenShown::endsAfterTheFirstWindow()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"LD_PRELOAD"_qs, QStringLiteral(PROBE));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    QVERIFY2(process.waitForStarted(), qPrintable(process.errorString()));
    // A box waits for an answer that never comes; only the probe can end the program.
    const bool ended = process.waitForFinished(60000);
    if (!ended)
        process.kill();
    QVERIFY2(ended, "still running: the probe did not end it");
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
}

void ExitWhenShown::programsDoNotLinkTheProbe_data()
{
    QTest::addColumn<QString>("program");
    for (const char* program : {DEPRECALC, THREEBUTTONS, GREETER})
        QTest::newRow(program) << QString::fromLocal8Bit(program);
}

// The loader's list of what a program needs names no probe (LD_TRACE_LOADED_OBJECTS makes the
// loader print it and stop, as ldd does).
void ExitWhenShown::programsDoNotLinkTheProbe()
{
    QFETCH(QString, program);
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(u"LD_PRELOAD"_qs);
    environment.insert(u"LD_TRACE_LOADED_OBJECTS"_qs, u"1"_qs);
    process.setProcessEnvironment(environment);
    process.start(program, {});
    QVERIFY2(process.waitForFinished(60000), qPrintable(process.errorString()));
    QCOMPARE(process.exitCode(), 0);
    const QString needed = QString::fromLocal8Bit(process.readAllStandardOutput());
    QVERIFY2(needed.contains(u"libQt6Widgets"_qs), qPrintable(needed));
    QVERIFY2(!needed.contains(u"startup_probe"_qs), qPrintable(needed));
}

QTEST_GUILESS_MAIN(ExitWhenShown)
#include "tst_exitwhenshown.moc"
