// marginrate in a real window on an X server: its size, its captions on screen, and a
// calculation typed and started as a user does it.
#include "marginrate/form1.h"
#include "components/spreadsheet/automation/server.h"
#include "runtime/testing/scripteddialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

// Takes the form through one session on the xcb platform, from start to a finished calculation. It
// checks the window's size and captions first, then sends keys to whichever widget has the focus,
// so the tab order is tested along with the arithmetic. The results count only if no dialog was
// logged and no workbook is left alive.
class MarginrateWindowTest : public QObject {
    Q_OBJECT
private slots:
    void realWindow();
};

void MarginrateWindowTest::realWindow()
{
    QCOMPARE(QGuiApplication::platformName(), u"xcb"_s);
    // Set before the form exists, since the results below are compared with a decimal comma, as in
    // 1125,51.
    QLocale::setDefault(QLocale(u"ru_RU"_s));
    spreadsheet::registerServer();
    rt::testing::ScriptedDialogs dialogs;
    Form1 form;
    form.start();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.windowTitle(), u"Маргинальная процентная ставка"_s);
    QCOMPARE(form.size(), QSize(369, 204));

    QCOMPARE(form.findChildren<QLabel*>().size(), 6);
    QCOMPARE(form.findChildren<QLineEdit*>().size(), 6);
    QCOMPARE(form.findChildren<QPushButton*>().size(), 2);
    // Every caption fits its control, to within the font's descent below the last line.
    for (QLabel* label : form.findChildren<QLabel*>())
        QVERIFY2(label->heightForWidth(label->contentsRect().width()) <= label->contentsRect().height() + 1,
                 qPrintable(label->objectName()));
    for (QPushButton* button : form.findChildren<QPushButton*>())
        QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(button->objectName()));

    auto* text1 = form.findChild<QLineEdit*>(u"Text1"_s);
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTRY_COMPARE(QApplication::focusWidget(), text1);
    // Text1 holds the focus here, and Tab moves it on after each value; four values and four tabs
    // must end on Command1, so a changed tab order fails the check below the loop.
    for (const QString& typed : {u"12"_s, u"1000"_s, u"100"_s, u"1"_s}) {
        QTest::keyClicks(QApplication::focusWidget(), typed);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), form.findChild<QPushButton*>(u"Command1"_s));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(dialogs.log(), QStringList());
    QCOMPARE(form.findChild<QLineEdit*>(u"Text5"_s)->text(), u"1125,51"_s);
    QCOMPARE(form.findChild<QLineEdit*>(u"Text6"_s)->text(), u"2,92%"_s);
    QCOMPARE(spreadsheet::liveWorkbooks(), 0);
}

QTEST_MAIN(MarginrateWindowTest)
#include "tst_marginrate_window.moc"
