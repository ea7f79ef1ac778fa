// deprecalc in a real window on an X server: its title, its controls on screen, typing and
// Enter as a user does them.
#include "deprecalc/form1.h"
#include "runtime/testing/scripteddialogs.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;

class DeprecalcWindowTest : public QObject {
    Q_OBJECT
private slots:
    void realWindow();
};

void DeprecalcWindowTest::realWindow()
{
    QCOMPARE(QGuiApplication::platformName(), u"xcb"_s);
    QLocale::setDefault(QLocale(u"ru_RU"_s));
    Form1 form;
    form.start();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.windowTitle(), u"Расчет амортизации"_s);
    QCOMPARE(form.size(), QSize(290, 324));

    QCOMPARE(form.findChildren<QLabel*>().size(), 6);
    QCOMPARE(form.findChildren<QLineEdit*>().size(), 6);
    QCOMPARE(form.findChildren<QRadioButton*>().size(), 3);
    QCOMPARE(form.findChildren<QPushButton*>().size(), 2);
    QCOMPARE(form.findChildren<QGroupBox*>().size(), 1);
    // Every caption on view fits its control, to within the font's descent below the last line.
    for (QLabel* label : form.findChildren<QLabel*>()) {
        if (label->isVisibleTo(&form))
            QVERIFY2(label->heightForWidth(label->contentsRect().width()) <= label->contentsRect().height() + 1,
                     qPrintable(label->objectName()));
    }
    for (QAbstractButton* button : form.findChildren<QAbstractButton*>())
        QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(button->objectName()));

    auto* text1 = form.findChild<QLineEdit*>(u"Text1"_s);
    QCOMPARE(form.focusWidget(), text1);
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTRY_COMPARE(QApplication::focusWidget(), text1);
    QTest::keyClicks(text1, u"10000"_s);
    QTest::keyClick(text1, Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), u"1000"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), u"5"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(form.findChild<QLineEdit*>(u"Text5"_s)->text(), u"1800,00"_s);
    // The result stands in a disabled field, in a grey dark enough to read.
    const QImage result = form.findChild<QLineEdit*>(u"Text5"_s)->grab().toImage();
    int darkest = 255;
    for (int y = 4; y < result.height() - 4; ++y) {
        for (int x = 4; x < result.width() - 4; ++x)
            darkest = std::min(darkest, qGray(result.pixel(x, y)));
    }
    QVERIFY2(darkest < 100, qPrintable(QString::number(darkest)));
}

QTEST_MAIN(DeprecalcWindowTest)
#include "tst_deprecalc_window.moc"
