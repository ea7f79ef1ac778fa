// The benchmarks' rows, printed on a Russian desktop (whose numbers take a decimal comma),
// are read by bench_tabulate: the numbers one program writes for another have a point.
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <clocale>
#include <langinfo.h>
#include <locale.h>

namespace {

// Serves both as the LANG of the benchmarks and as the name of the directory localedef fills,
// which is how the C library finds it under LOCPATH.
const char* const russian = "ru_RU.UTF-8";

// Whether the C library, looking in LOCPATH when it is set, has a locale whose decimal
// separator is a comma.
bool hasCommaLocale(const QByteArray& path)
{
    const QByteArray saved = qgetenv("LOCPATH");
    if (!path.isEmpty())
        qputenv("LOCPATH", path);
    // Loads the locale as an object of its own, without switching the test's own locale; a null
    // result means it was not found.
    locale_t locale = newlocale(LC_NUMERIC_MASK, russian, locale_t(0));
    const bool comma = locale && QByteArray(nl_langinfo_l(RADIXCHAR, locale)) == ",";
    if (locale)
        freelocale(locale);
    // A null value means the variable was unset, which differs from set but empty, so each state
    // is restored as it was.
    if (saved.isNull())
        qunsetenv("LOCPATH");
    else
        qputenv("LOCPATH", saved);
    return comma;
}

} // namespace

class TableRows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void readUnderTheRussianLocale_data();
    void readUnderTheRussianLocale();

private:
    // Removes the directory when the test object goes, so the locale lasts through all the runs.
    QTemporaryDir locales_;
    QByteArray localePath_;  // empty: the system's
};

void TableRows::initTestCase()
{
    // Leaving here keeps localePath_ empty, and the benchmarks then run without a LOCPATH of the
    // test's making.
    if (hasCommaLocale({}))
        return;
    // Not installed: made here from the C library's locale sources, for these runs alone.
    QVERIFY(locales_.isValid());
    QProcess localedef;
    localedef.start(u"localedef"_qs, {u"-i"_qs, u"ru_RU"_qs, u"-f"_qs, u"UTF-8"_qs,
                                      QDir(locales_.path()).filePath(QString::fromLatin1(russian))});
    // The outcome of localedef is not looked at here; whether the locale now loads, tested below,
    // decides between running and skipping.
    localedef.waitForFinished(120000);
    localePath_ = QFile::encodeName(locales_.path());
    if (!hasCommaLocale(localePath_))
        QSKIP("ru_RU.UTF-8 is neither installed nor can be made here (the package locales has its sources)");
}

void TableRows::readUnderTheRussianLocale_data()
{
    QTest::addColumn<QString>("benchmark");
    QTest::addColumn<QStringList>("arguments");
    const QStringList calls{u"--table"_qs, u"--benchmark_min_time=0.001"_qs};
    QTest::newRow("a form's growth rows") << QStringLiteral(FORM_DEPRECALC) << QStringList{u"--table"_qs, u"--samples"_qs, u"1"_qs};
    QTest::newRow("a form's growth rows with a note")
        << QStringLiteral(FORM_MARGINRATE) << QStringList{u"--table"_qs, u"--samples"_qs, u"1"_qs};
    // The filter admits both families, because a row needs each side of its pair.
    QTest::newRow("call time rows") << QStringLiteral(RUNTIME) << calls + QStringList{u"--benchmark_filter=^(rt|qt)/format \"Fixed\""_qs};
    QTest::newRow("goal seek rows")
        << QStringLiteral(GOALSEEK) << calls + QStringList{u"--benchmark_filter=^(brent|bisection)/12x100_vs_1000_from_1pc"_qs};
}

void TableRows::readUnderTheRussianLocale()
{
    QFETCH(QString, benchmark);
    QFETCH(QStringList, arguments);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL and LC_NUMERIC take precedence over LANG, so either one left in place could bring
    // back the decimal point and the test would prove nothing.
    for (const QString& name : {u"LC_ALL"_qs, u"LC_NUMERIC"_qs, u"LC_MESSAGES"_qs, u"LANGUAGE"_qs})
        environment.remove(name);
    environment.insert(u"LANG"_qs, QString::fromLatin1(russian));
    environment.insert(u"QT_QPA_PLATFORM"_qs, u"offscreen"_qs);
    if (!localePath_.isEmpty())
        environment.insert(u"LOCPATH"_qs, QFile::decodeName(localePath_));

    QProcess writer;
    writer.setProcessEnvironment(environment);
    writer.start(benchmark, arguments);
    QVERIFY2(writer.waitForFinished(240000), qPrintable(benchmark + u" did not finish"_qs));
    const QByteArray rows = writer.readAllStandardOutput();
    QVERIFY2(writer.exitStatus() == QProcess::NormalExit && writer.exitCode() == 0,
             writer.readAllStandardError().constData());
    // A row has ten fields and so nine tabs, a note only one; this keeps empty output from passing
    // as well read.
    QVERIFY2(rows.count('\t') >= 9, rows.constData());

    QProcess reader;
    // The reader keeps the test's own environment; only the writer runs under the Russian locale.
    reader.start(QStringLiteral(TABULATE), {});
    QVERIFY(reader.waitForStarted());
    reader.write(rows);
    // bench_tabulate reads to the end of its input and prints the table only then, so it would
    // wait for ever on an open channel.
    reader.closeWriteChannel();
    QVERIFY(reader.waitForFinished(60000));
    const QByteArray refused = reader.readAllStandardError();
    // Checked before the exit code, because stderr quotes each refused line and so shows in the
    // failure which number was written wrongly.
    QVERIFY2(refused.isEmpty(), refused.constData());
    QCOMPARE(reader.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TableRows)
#include "tst_tablerows.moc"
