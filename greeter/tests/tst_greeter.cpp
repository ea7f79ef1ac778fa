/*
 * Drives the greeter's form through real dialog windows and, in one test, through scripted ones. A
 * real dialog holds form->start() in its own event loop, so the tests with real windows install a
 * whenModalShown callback first. The callback for the input box installs the one for the message
 * box and then answers the prompt; start() returns once both are closed. What the callbacks saw is
 * kept in the test's local variables and checked after start().
 */
#include "greeter/form1.h"
#include "runtime/testing/modalanswer.h"
#include "runtime/testing/scripteddialogs.h"
#include "runtime/testing/seenbox.h"

#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// What the input box showed before it was answered. The defaults of mode and formVisible are the
// opposite of what the test expects, so a prompt that was never recorded cannot pass.
struct SeenPrompt {
    QString title;
    QString label;
    QString initialText;
    QInputDialog::InputMode mode = QInputDialog::IntInput;
    bool formVisible = true;
};

// Types text as a user does, one key a character (a whole surrogate pair for an emoji).
void type(QWidget* field, const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The bounds check keeps a lone high surrogate at the end of the text as a single unit.
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        const QChar first = character.at(0);
        // Qt's key codes for Latin letters and digits equal the upper-case character code: 'a'
        // gives 0x41, Key_A. The field inserts the event's text, so Key_unknown is enough for an
        // emoji.
        const Qt::Key key = first.isLetterOrNumber() && length == 1 ? Qt::Key(first.toUpper().unicode())
                          : first == u' '                           ? Qt::Key_Space
                                                                    : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, field, key, character, Qt::NoModifier);
        // The loop's own step adds the last unit. For "Аня 😀" the pair starts at 4, i becomes 5
        // here and 6 in the loop header, which ends the loop.
        i += length - 1;
    }
}

} // namespace

class GreeterTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void answers_data();
    void answers();
    void nameIsAskedOnce();
    void pastedNameIsGreetedWhole();

private:
    // The first two accept the prompt; the other three reject it, and the typed text is then lost.
    enum class Finish { PressEnter, ClickOk, ClickCancel, PressEscape, CloseWindow };

    std::unique_ptr<Form1> form;
};

// Runs before each data row too. The form is built but not started, so a test can prepare its
// dialog answers before Load asks the question.
void GreeterTest::init()
{
    QLocale::setDefault(QLocale(u"ru_RU"_s));
    QCoreApplication::setApplicationName(u"greeter"_s);
    form = std::make_unique<Form1>();
}

void GreeterTest::cleanup()
{
    form.reset();
}

void GreeterTest::answers_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Finish>("finish");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QMessageBox::Icon>("icon");
    QTest::addColumn<QString>("title");

    const QString greetingTitle = u"Пример окна сообщения"_s;
    const QString reproach = u"Невежа, ты забыл ввести свое имя "_s;
    const QString reproachTitle = u"Еще один пример окна сообщения"_s;
    const auto information = QMessageBox::Information;
    const auto warning = QMessageBox::Warning;

    QTest::newRow("a name and Enter") << u"Иван"_s << Finish::PressEnter << u"Привет, Иван"_s << information
                                      << greetingTitle;
    QTest::newRow("a Latin name and OK") << u"Mary"_s << Finish::ClickOk << u"Привет, Mary"_s << information
                                         << greetingTitle;
    // The greeting ends in one space of its own, so three typed blanks make four after the comma.
    QTest::newRow("blanks only") << u"   "_s << Finish::PressEnter << u"Привет,    "_s << information << greetingTitle;
    QTest::newRow("one blank") << u" "_s << Finish::ClickOk << u"Привет,  "_s << information << greetingTitle;
    QTest::newRow("blanks around the name are kept") << u"  Пётр Ильич  "_s << Finish::PressEnter
                                                     << u"Привет,   Пётр Ильич  "_s << information << greetingTitle;
    QTest::newRow("a name with an emoji") << u"Аня 😀"_s << Finish::PressEnter << u"Привет, Аня 😀"_s << information
                                          << greetingTitle;
    QTest::newRow("nothing typed and Enter") << QString() << Finish::PressEnter << reproach << warning << reproachTitle;
    QTest::newRow("nothing typed and OK") << QString() << Finish::ClickOk << reproach << warning << reproachTitle;
    // The reproach also has the answer appended to it. A rejected prompt gives an empty one, so
    // the expected text is the bare reproach with its closing space and no "Иван".
    QTest::newRow("a name, then Cancel") << u"Иван"_s << Finish::ClickCancel << reproach << warning << reproachTitle;
    QTest::newRow("nothing typed and Cancel") << QString() << Finish::ClickCancel << reproach << warning
                                              << reproachTitle;
    QTest::newRow("a name, then Esc") << u"Иван"_s << Finish::PressEscape << reproach << warning << reproachTitle;
    QTest::newRow("a name, then the close button") << u"Иван"_s << Finish::CloseWindow << reproach << warning
                                                   << reproachTitle;
}

// The input box and the message box are real QInputDialog and QMessageBox windows,
// answered from inside their own event loops.
void GreeterTest::answers()
{
    QFETCH(QString, typed);
    QFETCH(Finish, finish);
    QFETCH(QString, text);
    QFETCH(QMessageBox::Icon, icon);
    QFETCH(QString, title);

    SeenPrompt prompt;
    rt::testing::SeenBox box;
    QString fieldBeforeFinish;
    int windows = 0;
    rt::testing::whenModalShown([&](QWidget* modal) {
        auto* dialog = qobject_cast<QInputDialog*>(modal);
        if (!dialog)
            return;
        ++windows;
        prompt = {dialog->windowTitle(), dialog->labelText(), dialog->textValue(), dialog->inputMode(),
                  form->isVisible()};
        // Set before the answer: the input box has closed by the time this looks.
        rt::testing::whenModalShown([&](QWidget* modal) {
            auto* message = qobject_cast<QMessageBox*>(modal);
            if (!message)
                return;
            ++windows;
            box = rt::testing::readBox(message, form.get());
            message->button(QMessageBox::Ok)->click();
        });
        auto* field = dialog->findChild<QLineEdit*>();
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        // Without the field or the buttons the prompt could not be answered, and its event loop
        // would keep start() from returning. Rejecting it lets the checks below run and fail.
        if (!field || !buttons) {
            dialog->reject();
            return;
        }
        type(field, typed);
        // Read before the prompt is finished, so the rows that cancel also prove that the text had
        // reached the field.
        fieldBeforeFinish = field->text();
        switch (finish) {
        case Finish::PressEnter: QTest::keyClick(field, Qt::Key_Return); break;
        case Finish::ClickOk: buttons->button(QDialogButtonBox::Ok)->click(); break;
        case Finish::ClickCancel: buttons->button(QDialogButtonBox::Cancel)->click(); break;
        case Finish::PressEscape: QTest::keyClick(field, Qt::Key_Escape); break;
        case Finish::CloseWindow: dialog->close(); break;
        }
    });
    form->start();

    QCOMPARE(windows, 2);
    QCOMPARE(prompt.title, u"Пример окна ввода"_s);
    QCOMPARE(prompt.label, u"Введите ваше имя"_s);
    QCOMPARE(prompt.initialText, QString());
    QCOMPARE(prompt.mode, QInputDialog::TextInput);
    QVERIFY(!prompt.formVisible);
    QCOMPARE(fieldBeforeFinish, typed);

    QCOMPARE(box.text, text);
    QCOMPARE(box.icon, icon);
    QCOMPARE(box.title, title);
    QCOMPARE(box.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
    QVERIFY2(!box.formVisible, "the form is shown only after the message box has closed");

    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QCOMPARE(form->windowTitle(), u"Form1"_s);
    QVERIFY(form->findChildren<QWidget*>().isEmpty());
}

// A log entry is title, style and prompt joined by bars; the input box has -1 where a message box
// has its style. The later Show() must add no third entry, because Load has already run.
void GreeterTest::nameIsAskedOnce()
{
    rt::testing::ScriptedDialogs dialogs;
    dialogs.answerText(u"Оля"_s);
    form->start();
    QCOMPARE(dialogs.log(), (QStringList{u"Пример окна ввода|-1|Введите ваше имя"_s,
                                         u"Пример окна сообщения|64|Привет, Оля"_s}));
    form->Show();
    QCOMPARE(dialogs.shown().size(), 2);
}

// A paste longer than Qt's default field limit of 32767 characters is greeted whole.
void GreeterTest::pastedNameIsGreetedWhole()
{
    const QString name = QString(40000, u'я');
    QString greeting;
    rt::testing::whenModalShown([&](QWidget* modal) {
        auto* dialog = qobject_cast<QInputDialog*>(modal);
        if (!dialog)
            return;
        rt::testing::whenModalShown([&](QWidget* modal) {
            if (auto* message = qobject_cast<QMessageBox*>(modal)) {
                greeting = message->text();
                message->button(QMessageBox::Ok)->click();
            }
        });
        // Inserted in one piece, as a paste is, and cut to the field's maximum length if there is
        // one.
        dialog->findChild<QLineEdit*>()->insert(name);
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    form->start();
    // The size is compared first, so a cut text fails with two numbers: 8 characters of greeting
    // and 40000 of name make 40008.
    QCOMPARE(greeting.size(), u"Привет, "_s.size() + name.size());
    QCOMPARE(greeting, u"Привет, "_s + name);
}

QTEST_MAIN(GreeterTest)
#include "tst_greeter.moc"
