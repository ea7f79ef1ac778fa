// The start-up benchmark's builds of the programs, and the bare window they are measured
// against, end once their first window has been painted, with a clean exit status.
#include <QProcess>
#include <QTest>

class ExitWhenShown : public QObject {
    Q_OBJECT
private slots:
    void endsAfterTheFirstWindow_data();
    void endsAfterTheFirstWindow();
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

QTEST_GUILESS_MAIN(ExitWhenShown)
#include "tst_exitwhenshown.moc"
