/*
 * Checks that an rt::TextBox drops line breaks, whether its text is pasted, dropped or written by
 * code. The rows cross each clipboard text with each way in, and all must leave the same field:
 * 1000, the caret at its end and a single Change. Two further tests cover a paste between existing
 * characters and a text set through setText. A key press goes only to a field in a working window,
 * so the pasting tests wait until theirs is exposed.
 */
#include "runtime/host/textbox.h"
#include "runtime/lib/conversion.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

using namespace Qt::StringLiterals;

// What a user pastes or drops into a field is the one line the field shows: a spreadsheet
// cell copied to the clipboard ends in a line break, which the field must not keep hidden.
class TextBoxPasteTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale(u"ru_RU"_s)); }

    void pastedReadsAsShown_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("how");
        const struct {
            const char* name;
            QString text;
        } clips[] = {
            {"a trailing line feed", u"1000\n"_s},
            {"a trailing CR LF", u"1000\r\n"_s},
            {"a leading line feed", u"\n1000"_s},
            {"a leading CR LF", u"\r\n1000"_s},
            {"a line break inside", u"10\n00"_s},
            {"a Unicode line separator", u"1000\u2028"_s},
            {"one line alone", u"1000"_s},
        };
        // Seven clips by four ways in give 28 rows, named like "a trailing CR LF, Shift+Insert".
        for (const char* how : {"Ctrl+V", "Shift+Insert", "context menu", "drop"}) {
            for (const auto& clip : clips)
                QTest::addRow("%s, %s", clip.name, how) << clip.text << QString::fromLatin1(how);
        }
    }
    void pastedReadsAsShown()
    {
        QFETCH(QString, clipboard);
        QFETCH(QString, how);
        QWidget window;
        // Declared after its parent window, so it is destroyed first; otherwise the window would
        // try to delete a child that lives on the stack.
        rt::TextBox box(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        box.setFocus();
        // Created just before the paste, so it counts only what the paste raises; taking the line
        // breaks out must not raise a second Change.
        QSignalSpy changes(&box, &rt::TextBox::Change);
        QGuiApplication::clipboard()->setText(clipboard);
        if (how == u"Ctrl+V") {
            QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        } else if (how == u"Shift+Insert") {
            QTest::keyClick(&box, Qt::Key_Insert, Qt::ShiftModifier);
        } else if (how == u"context menu") {
            box.paste();  // what the menu's Paste does
        } else {
            // A drop carries its own data and is sent as the enter, move, drop sequence a real
            // drag produces.
            QMimeData data;
            data.setText(clipboard);
            QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&box, &enter);
            QDragMoveEvent move(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&box, &move);
            QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&box, &drop);
        }
        QCOMPARE(box.Text(), u"1000"_s);
        QCOMPARE(box.cursorPosition(), 4);
        QCOMPARE(changes.size(), 1);
        QCOMPARE(rt::toDouble(box.Text()), 1000.0);
    }

    void pastedIntoText()
    {
        QWidget window;
        rt::TextBox box(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        box.setFocus();
        box.setText(u"12"_s);
        box.setCursorPosition(1);
        QGuiApplication::clipboard()->setText(u"\r\n34\r\n"_s);
        // The six characters go in after the 1 and bring the caret to 7; the four line-break
        // characters before it are then taken out, which leaves it at 3, just after the 4.
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box.Text(), u"1342"_s);
        QCOMPARE(box.cursorPosition(), 3);
    }

    void setFromCode()
    {
        QWidget window;
        rt::TextBox box(&window);
        QSignalSpy changes(&box, &rt::TextBox::Change);
        box.setText(u"1000\n"_s);
        QCOMPARE(box.Text(), u"1000"_s);
        box.setText(u"1000\r\n"_s);
        // Both of these come down to the text already held, so the count stays at the one Change
        // from the first call.
        box.setText(u"1000"_s);
        QCOMPARE(changes.size(), 1);
    }
};

QTEST_MAIN(TextBoxPasteTest)
#include "tst_textboxpaste.moc"
