/*
 * Runs the format gallery under a controlled clock and compares the printed lines with the exact
 * text expected on Russian and English desktops. Other tests measure the column and the right edge
 * in pixels, check that the lines survive a repaint, and use the clock itself as a probe for when
 * and how often the form reads the time. The locale and the clock must be set before the form
 * starts, because that is when the lines are formatted.
 */
#include "fmtgallery/form1.h"
#include "runtime/host/printlayout.h"
#include "runtime/lib/clock.h"
#include "runtime/testing/fixedclock.h"
#include "runtime/testing/scripteddialogs.h"

#include <QFontMetricsF>
#include <QTest>

using namespace Qt::StringLiterals;

class FmtgalleryTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void caption();
    void galleryLines_data();
    void galleryLines();
    void valuesLineUpAndFit_data();
    void valuesLineUpAndFit();
    void clockIsReadForEachDateLine();
    void linesAreKeptOnRepaint();
    void linesAreDrawnOntoTheVisibleForm();

private:
    // Must not be ignored: if the window was never exposed, the checks that follow would examine a
    // form that is not on screen.
    [[nodiscard]] bool startForm();

    std::unique_ptr<rt::testing::ScriptedDialogs> dialogs;
    std::unique_ptr<Form1> form;
};

// 5 March 2024, a Tuesday, 14:07:09: day and month tell apart, the hour is past noon.
static const QDateTime moment(QDate(2024, 3, 5), QTime(14, 7, 9));

// Unlike the dialog recorder, the form is not built here, because a test first has to choose its
// locale and its clock.
void FmtgalleryTest::init()
{
    QLocale::setDefault(QLocale(u"ru_RU"_s));
    QCoreApplication::setApplicationName(u"fmtgallery"_s);
    dialogs = std::make_unique<rt::testing::ScriptedDialogs>();
}

void FmtgalleryTest::cleanup()
{
    form.reset();
    dialogs.reset();
}

bool FmtgalleryTest::startForm()
{
    form = std::make_unique<Form1>();
    form->start();
    return QTest::qWaitForWindowExposed(form.get());
}

void FmtgalleryTest::caption()
{
    rt::testing::FixedClock clock(moment);
    QVERIFY(startForm());
    QCOMPARE(form->windowTitle(), u"Примеры именованных форматов"_s);
    QVERIFY(dialogs->shown().isEmpty());
}

// The number is rounded only for display: times 100 it is 465464654.4564, shown as 465464654.46%.
// A number other than zero gives Yes, True and On. Thousands on the Russian desktop are parted by
// no-break spaces (U+00A0), which a plain space would not match. Medium Time keeps its PM there
// too.
void FmtgalleryTest::galleryLines_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("Russian desktop") << u"ru_RU"_s << QStringList{
        u"General Number\t4654646,544564"_s,
        u"Currency\t4\u00a0654\u00a0646,54\u00a0₽"_s,
        u"Fixed\t\t4654646,54"_s,
        u"Standard\t4\u00a0654\u00a0646,54"_s,
        u"Percent\t\t465464654,46%"_s,
        u"Scientific\t4,65E+06"_s,
        u"Yes/No\t\tДа"_s,
        u"True/False\tИстина"_s,
        u"On/Off\t\tВкл"_s,
        u"General Date\t05.03.2024 14:07:09"_s,
        u"Long Date\tвторник, 5 марта 2024 г."_s,
        u"Medium Date\t05-мар-24"_s,
        u"Short Date\t05.03.2024"_s,
        u"Long Time\t14:07:09"_s,
        u"Medium Time\t02:07 PM"_s,
        u"Short Time\t14:07"_s,
    };
    QTest::newRow("English desktop") << u"en_US"_s << QStringList{
        u"General Number\t4654646.544564"_s,
        u"Currency\t$4,654,646.54"_s,
        u"Fixed\t\t4654646.54"_s,
        u"Standard\t4,654,646.54"_s,
        u"Percent\t\t465464654.46%"_s,
        u"Scientific\t4.65E+06"_s,
        u"Yes/No\t\tYes"_s,
        u"True/False\tTrue"_s,
        u"On/Off\t\tOn"_s,
        u"General Date\t3/5/2024 2:07:09 PM"_s,
        u"Long Date\tTuesday, March 5, 2024"_s,
        u"Medium Date\t05-Mar-24"_s,
        u"Short Date\t3/5/2024"_s,
        u"Long Time\t2:07:09 PM"_s,
        u"Medium Time\t02:07 PM"_s,
        u"Short Time\t14:07"_s,
    };
}

void FmtgalleryTest::galleryLines()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, lines);
    QLocale::setDefault(QLocale(locale));
    rt::testing::FixedClock clock(moment);
    QVERIFY(startForm());
    QCOMPARE(form->property("printedLines").toStringList(), lines);
}

// At 22:58:58 the hour has two digits on either clock, 22 or 10 PM, so the time lines are at full
// length as well.
void FmtgalleryTest::valuesLineUpAndFit_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QDateTime>("moment");

    // The longest day and month names: Sunday (воскресенье) and Wednesday, September.
    const QDateTime sunday(QDate(2024, 9, 29), QTime(22, 58, 58));
    const QDateTime wednesday(QDate(2024, 9, 25), QTime(22, 58, 58));
    QTest::newRow("Russian desktop, a Sunday in September") << u"ru_RU"_s << sunday;
    QTest::newRow("Russian desktop, a Wednesday in September") << u"ru_RU"_s << wednesday;
    QTest::newRow("English desktop, a Sunday in September") << u"en_US"_s << sunday;
    QTest::newRow("English desktop, a Wednesday in September") << u"en_US"_s << wednesday;
}

// Every value starts in one column and ends inside the form.
void FmtgalleryTest::valuesLineUpAndFit()
{
    QFETCH(QString, locale);
    QFETCH(QDateTime, moment);
    QLocale::setDefault(QLocale(locale));
    rt::testing::FixedClock clock(moment);
    QVERIFY(startForm());
    const QFontMetricsF metrics(form->font());
    const QStringList lines = form->printedLines();
    QCOMPARE(lines.size(), 16);
    // The last piece of a laid-out line is the value after the tabs. Its position in the first
    // line becomes the column that the others must match, and it has to lie beyond the longest
    // name.
    const double column = rt::layoutPrintedLine(lines.first(), 0, metrics, form->tabStopWidth()).last().x;
    QVERIFY(column > metrics.horizontalAdvance(u"General Number"_s));
    for (const QString& line : lines) {
        const rt::PrintedPiece value = rt::layoutPrintedLine(line, 0, metrics, form->tabStopWidth()).last();
        QCOMPARE(value.x, column);
        const double end = value.x + metrics.horizontalAdvance(value.text);
        QVERIFY2(end <= form->width(), qPrintable(u"%1 ends at %2 of %3 pixels"_s.arg(line).arg(end).arg(form->width())));
    }
}

// A clock that steps one second each time it is read, across the turn of a year.
void FmtgalleryTest::clockIsReadForEachDateLine()
{
    // Seven reads from 23:59:57 fall on :57, :58, :59, then 00:00:00 to 00:00:03. The first three
    // date lines therefore show 31 December and Short Date, the fourth, already shows 1 January.
    QDateTime next(QDate(2023, 12, 31), QTime(23, 59, 57));
    int reads = 0;
    rt::setClock([&] {
        ++reads;
        const QDateTime read = next;
        next = next.addSecs(1);
        return read;
    });
    QVERIFY(startForm());
    // The clock function holds references to local variables, so it is removed before they go out
    // of scope.
    rt::setClock({});
    QCOMPARE(reads, 7);
    const QStringList lines = form->printedLines();
    QCOMPARE(lines.mid(9), (QStringList{
        u"General Date\t31.12.2023 23:59:57"_s,
        u"Long Date\tвоскресенье, 31 декабря 2023 г."_s,
        u"Medium Date\t31-дек-23"_s,
        u"Short Date\t01.01.2024"_s,
        u"Long Time\t00:00:01"_s,
        u"Medium Time\t12:00 AM"_s,
        u"Short Time\t00:00"_s,
    }));
}

void FmtgalleryTest::linesAreKeptOnRepaint()
{
    rt::testing::FixedClock clock(moment);
    QVERIFY(startForm());
    const QStringList lines = form->printedLines();
    const QImage once = form->grab().toImage();
    // Hiding, showing and resizing each make the window paint anew. The size ends where it began,
    // so the two images can be compared pixel by pixel.
    form->hide();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    form->resize(form->width() + 40, form->height() + 40);
    form->resize(form->width() - 40, form->height() - 40);
    form->repaint();
    QCOMPARE(form->grab().toImage(), once);
    QCOMPARE(form->printedLines(), lines);
}

// The lines are printed after Load has shown the form, not before.
void FmtgalleryTest::linesAreDrawnOntoTheVisibleForm()
{
    rt::testing::FixedClock clock(moment);
    form = std::make_unique<Form1>();
    // The clock serves as a probe: the form reads it while formatting a date line, so each read
    // records whether the window was visible just then. Seven reads, all true, put the printing
    // after Show.
    QList<bool> visibleAtEachRead;
    rt::setClock([&] {
        visibleAtEachRead << form->isVisible();
        return moment;
    });
    form->start();
    rt::setClock({});
    QCOMPARE(visibleAtEachRead, QList<bool>(7, true));
    QCOMPARE(form->printedLines().size(), 16);
}

QTEST_MAIN(FmtgalleryTest)
#include "tst_fmtgallery.moc"
