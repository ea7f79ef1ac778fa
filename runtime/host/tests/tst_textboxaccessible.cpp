/*
 * Checks what a text box tells assistive tools through Qt's accessibility interfaces, against what
 * the box itself holds and draws. The tests put a box in a plain window, set its text or state and
 * then query its interface. Text runs, character places, caret and selection are read through the
 * text interface, while the value, the role and the states come from the general one. The window
 * is not shown, so positions are compared through the widgets' own mapping to the screen.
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
        // Offset 3 is one past the last letter, where a caret can stand; the run must still be
        // reported from there.
        QTest::newRow("letters at their end") << u"abc"_s << 3;
        QTest::newRow("two digits in the middle") << u"12"_s << 1;
        QTest::newRow("one digit") << u"5"_s << 0;
        QTest::newRow("Cyrillic text") << u"Пятница"_s << 6;
        QTest::newRow("empty field") << QString() << 0;
    }
    void runsReadWhole()
    {
        QFETCH(QString, text);
        QFETCH(int, offset);
        QWidget window;
        // Declared after its parent, the box is destroyed first and leaves the parent's list; in
        // the reverse order the window would delete an object on the stack.
        rt::TextBox box(&window);
        box.setText(text);
        QAccessibleTextInterface* reading =
            QAccessible::queryAccessibleInterface(&box)->textInterface();
        // Ends the test here if there is no text interface, before the pointer is used.
        QVERIFY(reading);
        QCOMPARE(reading->characterCount(), text.size());
        QCOMPARE(reading->text(0, reading->characterCount()), text);
        int start = -1, end = -1;
        // The whole text must come back as one run whatever the offset: "10000" asked at 4 gives 0
        // to 5. The initial -1 cannot pass for an answer.
        reading->attributes(offset, &start, &end);
        QCOMPARE(start, 0);
        QCOMPARE(end, text.size());
        // A magnifier finds each character on the screen, and none past the last.
        QCOMPARE(reading->characterRect(offset).isEmpty(), offset >= text.size());
    }

    // A magnifier follows the characters and a braille display's routing keys point at
    // them: each character's place is where the field draws it, in reading order, and the
    // way back from a point finds the same character.
    void characterPlaces_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("frame");
        QTest::newRow("digits with a decimal comma") << u"1800,50"_s << true;
        QTest::newRow("Cyrillic, wide and narrow letters") << u"Шил ш"_s << true;
        QTest::newRow("without a frame") << u"iWi"_s << false;
    }
    void characterPlaces()
    {
        QFETCH(QString, text);
        QFETCH(bool, frame);
        QWidget window;
        window.resize(300, 100);
        rt::TextBox box(&window);
        // Kept away from the window's corner, so coordinates of the window and of the box cannot
        // be mixed up unnoticed.
        box.setGeometry(40, 30, 200, 25);
        box.setFrame(frame);
        box.setText(text);
        box.setCursorPosition(0);
        QAccessibleTextInterface* reading =
            QAccessible::queryAccessibleInterface(&box)->textInterface();
        // In screen coordinates, as characterRect() and offsetAtPoint() use them.
        const QRect field(box.mapToGlobal(QPoint(0, 0)), box.size());
        QRect before;
        for (int i = 0; i < text.size(); ++i) {
            const QRect place = reading->characterRect(i);
            QVERIFY2(field.contains(place), qPrintable(u"character %1"_s.arg(i)));
            // Left edges must grow strictly, so two characters cannot share a place.
            QVERIFY2(i == 0 || place.left() > before.left(), qPrintable(u"character %1"_s.arg(i)));
            QCOMPARE(reading->offsetAtPoint(place.center()), i);
            // The field's own caret goes before the character at its left edge, after it at
            // its right one.
            const int middle = place.center().y();
            // cursorPositionAt() takes the box's own coordinates, hence the mapping back.
            QCOMPARE(box.cursorPositionAt(box.mapFromGlobal(QPoint(place.left() + 1, middle))), i);
            // QRect::right() is the last pixel inside the rectangle, so this point still belongs
            // to character i.
            QCOMPARE(box.cursorPositionAt(box.mapFromGlobal(QPoint(place.right(), middle))), i + 1);
            before = place;
        }
        // One pixel outside the box, diagonally, there is no character to find.
        QCOMPARE(reading->offsetAtPoint(field.topLeft() - QPoint(1, 1)), -1);
        QCOMPARE(reading->offsetAtPoint(field.bottomRight() + QPoint(1, 1)), -1);
    }

    void caretAndSelectionAsShown()
    {
        QWidget window;
        rt::TextBox box(&window);
        box.setText(u"1800,00"_s);
        // The arguments are a start and a length, while the interface reports a start and an end
        // past the last character: 1 and 3 become 1 and 4, the text "800".
        box.setSelection(1, 3);
        QAccessibleTextInterface* reading =
            QAccessible::queryAccessibleInterface(&box)->textInterface();
        QCOMPARE(reading->selectionCount(), 1);
        int start = -1, end = -1;
        reading->selection(0, &start, &end);
        QCOMPARE(start, 1);
        QCOMPARE(end, 4);
        QCOMPARE(reading->cursorPosition(), box.cursorPosition());
        box.deselect();
        QCOMPARE(reading->selectionCount(), 0);
        // Reset so that the zeros expected below must come from the call.
        start = end = -1;
        reading->selection(0, &start, &end);
        QCOMPARE(start, 0);  // no selection: an empty one at the start
        QCOMPARE(end, 0);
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
        // A disabled box counts as read-only for the user, although its readOnly property is
        // false.
        QTest::newRow("disabled result field") << false << false << false << false;
        // Read-only text can still take the focus, so it can be read and copied.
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
        QCOMPARE(bool(state.readOnly), !editable);
        QCOMPARE(bool(state.focusable), focusable);
        QCOMPARE(bool(state.disabled), !enabled);
    }
};

QTEST_MAIN(TextBoxAccessibleTest)
#include "tst_textboxaccessible.moc"
