/*
 * Reads an rt::TextBox through Qt's accessibility interface, as a screen reader would, and
 * compares the answers with the field's own text, selection and state. Each case builds a fresh
 * field in a window that is never shown. The field must exist before it is queried, since
 * constructing the first one installs the factory that describes it.
 */
#include "runtime/host/textbox.h"

#include <QAccessible>
#include <QTest>
#include <QWidget>

using namespace Qt::StringLiterals;

class TextBoxAccessibleTest : public QObject {
    Q_OBJECT

private slots:
    void runsReadWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("offset");
        QTest::newRow("number at its start") << u"10000"_s << 0;
        QTest::newRow("number at its last character") << u"10000"_s << 4;
        // Offset 3 is the length of "abc", the place after its last character: the run is still 0
        // to 3, but there is no character rectangle.
        QTest::newRow("letters at their end") << u"abc"_s << 3;
        QTest::newRow("two digits in the middle") << u"12"_s << 1;
        QTest::newRow("one digit") << u"5"_s << 0;
        QTest::newRow("Cyrillic text") << u"Пятница"_s << 6;
        // Here start and end of the run are both 0, and offset 0 is already past the last
        // character.
        QTest::newRow("empty field") << QString() << 0;
    }
    void runsReadWhole()
    {
        QFETCH(QString, text);
        QFETCH(int, offset);
        QWidget window;
        rt::TextBox box(&window);
        box.setText(text);
        QAccessibleTextInterface* reading =
            QAccessible::queryAccessibleInterface(&box)->textInterface();
        QVERIFY(reading);
        QCOMPARE(reading->characterCount(), text.size());
        QCOMPARE(reading->text(0, reading->characterCount()), text);
        // Starting from -1 makes the case fail if attributes() leaves them unset, even where 0 is
        // expected.
        int start = -1, end = -1;
        reading->attributes(offset, &start, &end);
        QCOMPARE(start, 0);
        QCOMPARE(end, text.size());
        // A magnifier finds each character on the screen, and none past the last.
        QCOMPARE(reading->characterRect(offset).isEmpty(), offset >= text.size());
    }

    void caretAndSelectionAsShown()
    {
        QWidget window;
        rt::TextBox box(&window);
        box.setText(u"1800,00"_s);
        // The field takes a start and a length, the interface reports a start and an exclusive
        // end: 1 and 3 select "800", reported as 1 to 4.
        box.setSelection(1, 3);
        QAccessibleTextInterface* reading =
            QAccessible::queryAccessibleInterface(&box)->textInterface();
        QCOMPARE(reading->selectionCount(), 1);
        int start = -1, end = -1;
        reading->selection(0, &start, &end);
        QCOMPARE(start, 1);
        QCOMPARE(end, 4);
        QCOMPARE(reading->cursorPosition(), box.cursorPosition());
        QCOMPARE(QAccessible::queryAccessibleInterface(&box)->text(QAccessible::Value),
                 u"1800,00"_s);
    }

    void statesAsForTheUser_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("editable");
        QTest::addColumn<bool>("focusable");
        QTest::newRow("input field") << true << false << true << true;
        // The field's own read-only flag is off in this row, yet the reported state must be
        // read-only, because the user cannot type into it.
        QTest::newRow("disabled result field") << false << false << false << false;
        // A read-only field stays focusable, so the user can still move to it and have it read.
        QTest::newRow("read-only field") << true << true << false << true;
    }
    void statesAsForTheUser()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, readOnly);
        QFETCH(bool, editable);
        QFETCH(bool, focusable);
        QWidget window;
        rt::TextBox box(&window);
        box.setEnabled(enabled);
        box.setReadOnly(readOnly);
        QAccessibleInterface* view = QAccessible::queryAccessibleInterface(&box);
        QCOMPARE(view->role(), QAccessible::EditableText);
        const QAccessible::State state = view->state();
        QCOMPARE(bool(state.editable), editable);
        // The expected state is the opposite of editable, not the flag passed to setReadOnly().
        QCOMPARE(bool(state.readOnly), !editable);
        QCOMPARE(bool(state.focusable), focusable);
        QCOMPARE(bool(state.disabled), !enabled);
    }
};

QTEST_MAIN(TextBoxAccessibleTest)
#include "tst_textboxaccessible.moc"
