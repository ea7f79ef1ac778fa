/*
 * Starts the form and checks the question, the report that follows each answer and the moment the
 * window appears. answers() works on real message boxes by click, key or close, while the other
 * two tests hand their answers to ScriptedDialogs beforehand and compare its log. QTest calls
 * init() and cleanup() around each test function and each data row, so every run starts with a
 * newly built form that has not loaded yet.
 */
#include "threebuttons/form1.h"
#include "runtime/testing/modalanswer.h"
#include "runtime/testing/scripteddialogs.h"
#include "runtime/testing/seenbox.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

using rt::testing::SeenBox;

class ThreebuttonsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void answers_data();
    void answers();
    void answerWithoutItsOwnReport();
    void questionIsAskedOnce();

private:
    enum class Answer { ClickYes, ClickNo, ClickCancel, PressEnter, PressEscape, CloseWindow };

    std::unique_ptr<Form1> form;
};

void ThreebuttonsTest::init()
{
    QLocale::setDefault(QLocale(u"ru_RU"_s));
    QCoreApplication::setApplicationName(u"threebuttons"_s);
    form = std::make_unique<Form1>();
}

void ThreebuttonsTest::cleanup()
{
    form.reset();
}

void ThreebuttonsTest::answers_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QString>("report");
    QTest::newRow("click Yes") << Answer::ClickYes << u"Выбрали Да"_s;
    QTest::newRow("click No") << Answer::ClickNo << u"Выбрали Нет"_s;
    QTest::newRow("click Cancel") << Answer::ClickCancel << u"Выбрали Отмена"_s;
    QTest::newRow("Enter takes the default Yes") << Answer::PressEnter << u"Выбрали Да"_s;
    QTest::newRow("Esc counts as Cancel") << Answer::PressEscape << u"Выбрали Отмена"_s;
    QTest::newRow("close button counts as Cancel") << Answer::CloseWindow << u"Выбрали Отмена"_s;
}

// Both boxes are real QMessageBox windows, answered from inside their own event loops.
void ThreebuttonsTest::answers()
{
    QFETCH(Answer, answer);
    QFETCH(QString, report);

    SeenBox question, second;
    int boxes = 0;
    // Must be in place before start(): the load handler opens the boxes in nested event loops, so
    // start() does not return until both are answered.
    rt::testing::whenModalShown([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box)
            return;
        ++boxes;
        question = rt::testing::readBox(box, form.get());
        // Set before the answer: the first box has closed by the time this looks.
        rt::testing::whenModalShown([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box)
                return;
            ++boxes;
            second = rt::testing::readBox(box, form.get());
            box->button(QMessageBox::Ok)->click();
        });
        switch (answer) {
        case Answer::ClickYes: box->button(QMessageBox::Yes)->click(); break;
        case Answer::ClickNo: box->button(QMessageBox::No)->click(); break;
        case Answer::ClickCancel: box->button(QMessageBox::Cancel)->click(); break;
        // Return goes to the box and not to a button, so this row also checks that Yes is the
        // default.
        case Answer::PressEnter: QTest::keyClick(box, Qt::Key_Return); break;
        case Answer::PressEscape: QTest::keyClick(box, Qt::Key_Escape); break;
        // QMessageBox treats closing like Esc: both choose its escape button, here Cancel.
        case Answer::CloseWindow: box->close(); break;
        }
    });
    form->start();

    // Checked first: with fewer than two boxes, question or second would never have been filled
    // and the comparisons below would mislead.
    QCOMPARE(boxes, 2);
    QCOMPARE(question.title, u"Еще пример"_s);
    QCOMPARE(question.text, u"Выбираете Да, Нет или Отмена?"_s);
    QCOMPARE(question.icon, QMessageBox::Question);
    QCOMPARE(question.buttons,
             (QList<QMessageBox::StandardButton>{QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}));
    QVERIFY(!question.formVisible);

    QCOMPARE(second.title, u"Еще пример"_s);
    QCOMPARE(second.text, report);
    QCOMPARE(second.icon, QMessageBox::Information);
    QCOMPARE(second.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
    QVERIFY2(!second.formVisible, "the form is shown only after the second box has closed");

    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QCOMPARE(form->windowTitle(), u"Form1"_s);
    // The form holds no controls, so it must have no child widgets at all.
    QVERIFY(form->findChildren<QWidget*>().isEmpty());
}

void ThreebuttonsTest::answerWithoutItsOwnReport()
{
    rt::testing::ScriptedDialogs dialogs;
    // Ok is none of the three answers the form looks for, so only the question is logged, and the
    // form must still be shown.
    dialogs.answer(rt::MsgBoxOk);
    form->start();
    // A log line is title, style and text. The style is the sum of the flags: MsgBoxYesNoCancel +
    // MsgBoxQuestion gives 35, and MsgBoxInformation alone gives the 64 seen in the next test.
    QCOMPARE(dialogs.log(), QStringList{u"Еще пример|35|Выбираете Да, Нет или Отмена?"_s});
    QVERIFY(form->isVisible());
}

void ThreebuttonsTest::questionIsAskedOnce()
{
    rt::testing::ScriptedDialogs dialogs;
    dialogs.answer(rt::MsgBoxNo);
    form->start();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    // Hiding the form, showing it again and setting its caption must not run the load handler a
    // second time: the log still holds one question and one report.
    form->hide();
    form->Show();
    form->setCaption(u"Form1"_s);
    QCOMPARE(dialogs.log(), (QStringList{u"Еще пример|35|Выбираете Да, Нет или Отмена?"_s,
                                         u"Еще пример|64|Выбрали Нет"_s}));
}

QTEST_MAIN(ThreebuttonsTest)
#include "tst_threebuttons.moc"
