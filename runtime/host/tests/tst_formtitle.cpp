/*
 * Shows a form, sets its caption and checks that three readings give back the string as set:
 * Caption(), the "Caption" property and the title of the native window. Qt takes "[*]" in a window
 * title as the place of its modified mark and collapses doubled ones, so most rows hold that
 * marker in different positions and numbers.
 */
#include "runtime/host/form.h"

#include <QTest>
#include <QWindow>

using namespace Qt::StringLiterals;

class FormTitleTest : public QObject {
    Q_OBJECT
private slots:
    void captionIsShownAsSet_data();
    void captionIsShownAsSet();
};

void FormTitleTest::captionIsShownAsSet_data()
{
    QTest::addColumn<QString>("caption");
    QTest::newRow("plain") << u"Счет дней"_s;
    QTest::newRow("a marker between words") << u"Счет [*] дней"_s;
    QTest::newRow("two markers") << u"a[*]b[*]c"_s;
    QTest::newRow("a doubled marker") << u"a[*][*]b"_s;
    QTest::newRow("three markers in a row") << u"[*][*][*]"_s;
    QTest::newRow("a marker at the end") << u"x[*]"_s;
    QTest::newRow("a marker inside brackets") << u"[[*]*]"_s;
    QTest::newRow("a half marker before one") << u"[*[*]]"_s;
    QTest::newRow("empty") << QString();
}

// What the window system shows is the caption as set, and Caption reads it back.
void FormTitleTest::captionIsShownAsSet()
{
    QFETCH(QString, caption);
    rt::Form form(3000, 2000);
    form.start();
    // The native window must exist by now: windowHandle() is null before that.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.setCaption(caption);
    QCOMPARE(form.Caption(), caption);
    QCOMPARE(form.property("Caption").toString(), caption);
    QCOMPARE(form.windowHandle()->title(), caption);
}

QTEST_MAIN(FormTitleTest)
#include "tst_formtitle.moc"
