#include "runtime/host/dialogs.h"
#include "runtime/host/textbox.h"
#include "runtime/testing/modalanswer.h"

#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>

using namespace Qt::StringLiterals;

// The real input box, answered from inside its own event loop.
class InputBoxTest : public QObject {
    Q_OBJECT
private slots:
    void staysOnScreen_data();
    void staysOnScreen();
    void scrollsOnlyPastTheRoom();
    void returnsTheWholeText_data();
    void returnsTheWholeText();
    void fieldReadsWhole_data();
    void fieldReadsWhole();
};

static QString sentences(int count)
{
    QStringList text;
    for (int i = 0; i < count; ++i)
        text << u"Это предложение номер %1 подсказки, которая растет без конца."_s.arg(i + 1);
    return text.join(u' ');
}

// Whether what shows the prompt shows all of it: a label as tall as its wrapped text with no
// word running past its edge, or a view that wraps anywhere and scrolls.
static bool promptWhole(const QInputDialog* dialog)
{
    for (const QTextEdit* view : dialog->findChildren<QTextEdit*>()) {
        if (view->isVisible())
            return view->toPlainText() == dialog->labelText() && view->horizontalScrollBar()->maximum() == 0
                && view->document()->size().width() <= view->viewport()->width();
    }
    const QLabel* text = dialog->findChild<QLabel*>();
    const QRect needed = text->fontMetrics().boundingRect(QRect(0, 0, text->width(), 1 << 24), Qt::TextWordWrap, text->text());
    return text->isVisible() && needed.width() <= text->width() && text->height() >= text->heightForWidth(text->width());
}

void InputBoxTest::staysOnScreen_data()
{
    QTest::addColumn<QString>("prompt");
    QTest::newRow("a short prompt") << u"Введите ваше имя"_s;
    QTest::newRow("a paragraph of 60 sentences") << sentences(60);
    QTest::newRow("600 sentences, taller than the screen") << sentences(600);
    QTest::newRow("one word of 5,000 letters") << QString(5000, u'ж');
}

// The box lies within the screen's available area, and so do OK and Cancel; the prompt's
// label is as tall as its wrapped text, which scrolls where the box cannot show it whole.
void InputBoxTest::staysOnScreen()
{
    QFETCH(QString, prompt);
    QRect screen, box;
    QList<QRect> buttons;
    QString label;
    bool labelWhole = false;
    QList<QFrame::Shape> scrollFrames;
    QStringList scrollShort;
    rt::testing::whenModalShown([&](QWidget* modal) {
        auto* dialog = qobject_cast<QInputDialog*>(modal);
        if (!dialog)
            return;
        screen = dialog->screen()->availableGeometry();
        box = dialog->frameGeometry();
        label = dialog->labelText();
        labelWhole = promptWhole(dialog);
        for (const QScrollArea* scroll : dialog->findChildren<QScrollArea*>()) {
            scrollFrames << scroll->frameShape();
            // It shows the prompt's whole width, and as much of its height as the room
            // (two thirds of the screen) takes.
            const QWidget* text = scroll->widget();
            const int room = dialog->screen()->availableSize().height() * 2 / 3;
            if (scroll->viewport()->width() < text->width()
                || scroll->viewport()->height() != std::min(text->height(), room))
                scrollShort << u"%1 x %2 of %3 x %4"_s.arg(scroll->viewport()->width()).arg(scroll->viewport()->height())
                                   .arg(text->width()).arg(text->height());
        }
        for (const QPushButton* button : dialog->findChild<QDialogButtonBox*>()->findChildren<QPushButton*>())
            buttons << QRect(button->mapToGlobal(QPoint(0, 0)), button->size());
        dialog->reject();
    });
    QCOMPARE(rt::inputBox(prompt, u"Пример окна ввода"_s), QString());
    QCOMPARE(label, prompt);
    QVERIFY(labelWhole);
    // A prompt that scrolls reads as the box's text: no frame of its own around it.
    for (QFrame::Shape frame : scrollFrames)
        QCOMPARE(frame, QFrame::NoFrame);
    QCOMPARE(scrollShort, QStringList());
    QVERIFY2(screen.contains(box), qPrintable(u"the box is %1 x %2 px on a screen of %3 x %4"_s.arg(box.width())
                                                  .arg(box.height()).arg(screen.width()).arg(screen.height())));
    QCOMPARE(buttons.size(), 2);
    for (const QRect& button : buttons)
        QVERIFY(box.contains(button));
}

// A prompt exactly as tall as the room (two thirds of the screen) stays in its label; one line
// more scrolls. The prompt is a column of lines in a font size whose lines add up to the room.
void InputBoxTest::scrollsOnlyPastTheRoom()
{
    const int room = QGuiApplication::primaryScreen()->availableSize().height() * 2 / 3;
    const QFont before = QApplication::font();
    const auto restore = qScopeGuard([&] { QApplication::setFont(before); });
    int fitting = 0;
    for (int pixels = 8; pixels <= 32 && !fitting; ++pixels) {
        QFont font = before;
        font.setPixelSize(pixels);
        QLabel label;
        label.setFont(font);
        label.setTextFormat(Qt::PlainText);
        label.setWordWrap(true);
        for (int lines = 1; lines < 200 && !fitting; ++lines) {
            label.setText(QStringList(lines, u"ж"_s).join(u'\n'));
            if (label.heightForWidth(label.sizeHint().width()) == room) {
                QApplication::setFont(font);
                fitting = lines;
            }
        }
    }
    if (!fitting)
        QSKIP("no font size makes lines exactly as tall as the room");
    for (const int lines : {fitting, fitting + 1}) {
        int scrolls = -1;
        bool whole = false;
        rt::testing::whenModalShown([&](QWidget* modal) {
            auto* dialog = qobject_cast<QInputDialog*>(modal);
            if (!dialog)
                return;
            scrolls = int(dialog->findChildren<QScrollArea*>().size());
            whole = promptWhole(dialog);
            dialog->reject();
        });
        QCOMPARE(rt::inputBox(QStringList(lines, u"ж"_s).join(u'\n'), u"Пример окна ввода"_s), QString());
        QCOMPARE(scrolls, lines == fitting ? 0 : 1);
        QVERIFY(whole);
    }
}

void InputBoxTest::returnsTheWholeText_data()
{
    QTest::addColumn<QString>("defaultText");
    QTest::addColumn<int>("pasted");
    QTest::addColumn<int>("returned");
    const int limit = rt::TextBox::MaximumLength;
    QTest::newRow("a name") << QString() << 4 << 4;
    QTest::newRow("Qt's own limit") << QString() << 32767 << 32767;
    QTest::newRow("one more than Qt's own limit") << QString() << 32768 << 32768;
    QTest::newRow("a hundred thousand") << QString() << 100000 << 100000;
    QTest::newRow("a text field's limit") << QString() << limit << limit;
    QTest::newRow("a paste past a text field's limit")
        << QString(limit - 10, u'д') << 20 << limit;
    QTest::newRow("a default text over Qt's limit") << QString(40000, u'д') << 0 << 40000;
}

// A paste goes through the field's length limit as typing does.
void InputBoxTest::returnsTheWholeText()
{
    QFETCH(QString, defaultText);
    QFETCH(int, pasted);
    QFETCH(int, returned);
    rt::testing::whenModalShown([&](QWidget* modal) {
        auto* dialog = qobject_cast<QInputDialog*>(modal);
        if (!dialog)
            return;
        auto* field = dialog->findChild<QLineEdit*>();
        field->end(false);
        field->insert(QString(pasted, u'ж'));
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    const QString text = rt::inputBox(u"Введите ваше имя"_s, u"Пример окна ввода"_s, defaultText);
    QCOMPARE(text.size(), returned);
}

void InputBoxTest::fieldReadsWhole_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionLength");
    QTest::newRow("a name, selected whole, as Shift+Tab back to it leaves it") << u"Ivan"_s << 0 << 4;
    QTest::newRow("a Russian name, its end selected") << u"Иван Петрович"_s << 5 << 8;
    QTest::newRow("nothing selected") << u"Ivan"_s << 0 << 0;
}

// What a screen reader reads of the field: its whole text in one run from any offset, and the
// selection as the field has it.
void InputBoxTest::fieldReadsWhole()
{
    QFETCH(QString, text);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionLength);
    QString value, runs, selection;
    rt::testing::whenModalShown([&](QWidget* modal) {
        auto* field = modal->findChild<QLineEdit*>();
        field->setText(text);
        field->setSelection(selectionStart, selectionLength);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field);
        QAccessibleTextInterface* reading = accessible ? accessible->textInterface() : nullptr;
        if (reading) {
            value = accessible->text(QAccessible::Value);
            for (int offset = 0; offset < text.size(); ++offset) {
                int start = -1, end = -1;
                reading->attributes(offset, &start, &end);
                runs += u"%1-%2 "_s.arg(start).arg(end);
            }
            for (int i = 0; i < reading->selectionCount(); ++i) {
                int start = -1, end = -1;
                reading->selection(i, &start, &end);
                selection += reading->text(start, end);
            }
        }
        QMetaObject::invokeMethod(modal, "reject");
    });
    rt::inputBox(u"Введите ваше имя"_s, u"Пример окна ввода"_s);
    QCOMPARE(value, text);
    QCOMPARE(runs, u"0-%1 "_s.arg(text.size()).repeated(text.size()));
    QCOMPARE(selection, text.mid(selectionStart, selectionLength));
}

QTEST_MAIN(InputBoxTest)
#include "tst_inputbox.moc"
