// The keys that answer a real message or input box, Enter and Esc, answer it on their release:
// the box stays open while the key is down, however long it is held, so that a box opened next
// comes only after the whole key. Driven from inside the box's own event loop.
#include "runtime/host/dialogs.h"
#include "runtime/testing/modalanswer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

class BoxKeysTest : public QObject {
    Q_OBJECT
private slots:
    void answersOnRelease_data();
    void answersOnRelease();
};

void BoxKeysTest::answersOnRelease_data()
{
    QTest::addColumn<bool>("input");       // an input box holding "Ivan", else a Yes/No/Cancel box
    QTest::addColumn<QStringList>("steps");  // what is sent to the focused widget, in order
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("openAfter");  // the box's state after each step: o open, c closed
    QTest::addColumn<QString>("answer");     // the input box's text or the message box's code

    const QStringList pressed{u"press"_s, u"release"_s};
    const QStringList held{u"press"_s, u"repeat"_s, u"repeat"_s, u"release"_s};
    const QString yes = QString::number(rt::MsgBoxYes), no = QString::number(rt::MsgBoxNo);
    const QString cancel = QString::number(rt::MsgBoxCancel);
    QTest::newRow("Enter on the default button, Yes") << false << pressed << int(Qt::Key_Return) << u"oc"_s << yes;
    QTest::newRow("keypad Enter") << false << pressed << int(Qt::Key_Enter) << u"oc"_s << yes;
    QTest::newRow("Esc, Cancel") << false << pressed << int(Qt::Key_Escape) << u"oc"_s << cancel;
    QTest::newRow("Enter held down answers once, on its release")
        << false << held << int(Qt::Key_Return) << u"oooc"_s << yes;
    QTest::newRow("Enter on the button Tab reached, No")
        << false << QStringList{u"tab"_s, u"press"_s, u"release"_s} << int(Qt::Key_Return) << u"ooc"_s << no;
    // The release of a key pressed before the box opened (the Enter that opened it) is no answer.
    QTest::newRow("a release alone leaves the box open")
        << false << QStringList{u"release"_s, u"press"_s, u"release"_s} << int(Qt::Key_Return) << u"ooc"_s << yes;
    QTest::newRow("input box: Enter gives the text") << true << pressed << int(Qt::Key_Return) << u"oc"_s << u"Ivan"_s;
    QTest::newRow("input box: Enter held down") << true << held << int(Qt::Key_Return) << u"oooc"_s << u"Ivan"_s;
    QTest::newRow("input box: Esc gives the empty text")
        << true << pressed << int(Qt::Key_Escape) << u"oc"_s << QString();
}

void BoxKeysTest::answersOnRelease()
{
    QFETCH(bool, input);
    QFETCH(QStringList, steps);
    QFETCH(int, key);
    QFETCH(QString, openAfter);
    QFETCH(QString, answer);
    const Qt::KeyboardModifiers modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QString seen;
    rt::testing::whenModalShown([&](QWidget* box) {
        if (auto* field = box->findChild<QLineEdit*>())
            field->setText(u"Ivan"_s);
        for (const QString& step : steps) {
            QWidget* focused = box->focusWidget() ? box->focusWidget() : box;
            if (step == u"tab"_s) {
                QTest::keyClick(focused, Qt::Key_Tab);
            } else if (step == u"repeat"_s) {
                QKeyEvent repeat(QEvent::KeyPress, key, modifiers, QString(), true);
                QApplication::sendEvent(focused, &repeat);
            } else {
                QTest::sendKeyEvent(step == u"press"_s ? QTest::Press : QTest::Release, focused, Qt::Key(key),
                                    QString(), modifiers);
            }
            seen += box->isVisible() ? u'o' : u'c';
            if (!box->isVisible())
                return;
        }
        QMetaObject::invokeMethod(box, "reject");
    });
    const int style = rt::MsgBoxYesNoCancel + rt::MsgBoxQuestion;
    const QString given = input ? rt::inputBox(u"Введите ваше имя"_s, u"Пример окна ввода"_s)
                                : QString::number(rt::msgBox(u"Выбираете Да, Нет или Отмена?"_s, style, u"Еще пример"_s));
    QCOMPARE(seen, openAfter);
    QCOMPARE(given, answer);
}

QTEST_MAIN(BoxKeysTest)
#include "tst_boxkeys.moc"
