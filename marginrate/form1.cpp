/*
 * Checks four typed numbers, computes the present value of equal payments at the typed rate, and
 * has the spreadsheet server seek the rate at which those payments are worth exactly the loan.
 * Command1_Click runs in a fixed order: text checks, 16-bit conversions, the shortfall test, the
 * present value, the seek, and the two result fields last. An exit before that last step leaves
 * the earlier results on screen. The server objects live in an inner block and are gone before a
 * result or a failed seek is shown.
 */
#include "marginrate/form1.h"

#include "runtime/automation/registry.h"
#include "runtime/host/commandbutton.h"
#include "runtime/host/dialogs.h"
#include "runtime/host/label.h"
#include "runtime/host/textbox.h"
#include "runtime/lib/conversion.h"
#include "runtime/lib/finance.h"
#include "runtime/lib/format.h"

using namespace Qt::StringLiterals;

// The last column is the tab index. Text5 and Text6 have one too, but Form_Load disables them, so
// Tab passes from Text4 to Command1.
Form1::Form1() : rt::Form(5535, 3060)
{
    //                                          Left   Top  Width Height Tab
    Label1 = add<rt::Label>("Label1",              0,  120,  2655,  375,  0);
    Text1 = add<rt::TextBox>("Text1",           3120,  120,  1095,  375,  1);
    Text2 = add<rt::TextBox>("Text2",           3120,  600,  1095,  375,  2);
    Text3 = add<rt::TextBox>("Text3",           3120, 1080,  1095,  375,  3);
    Text4 = add<rt::TextBox>("Text4",           3120, 1560,  1095,  375,  4);
    Text5 = add<rt::TextBox>("Text5",           3120, 2040,  1095,  375,  5);
    Text6 = add<rt::TextBox>("Text6",           3120, 2520,  1095,  375,  6);
    Label2 = add<rt::Label>("Label2",              0,  600,  2655,  375,  7);
    Label3 = add<rt::Label>("Label3",              0, 1080,  2655,  375,  8);
    Label4 = add<rt::Label>("Label4",              0, 1560,  2655,  375,  9);
    Label5 = add<rt::Label>("Label5",              0, 2040,  2655,  375, 10);
    Label6 = add<rt::Label>("Label6",              0, 2520,  2895,  375, 11);
    Command1 = add<rt::CommandButton>("Command1", 4320,  120,  1215,  375, 12);
    Command2 = add<rt::CommandButton>("Command2", 4320,  600,  1215,  375, 13);

    on(this, &Form1::Load, &Form1::Form_Load);
    on(Command1, &rt::CommandButton::Click, &Form1::Command1_Click);
    on(Command2, &rt::CommandButton::Click, &Form1::Command2_Click);
}

void Form1::Form_Load()
{
    setCaption(u"Маргинальная процентная ставка"_s);

    Label1->setCaption(u"Число выплат"_s);
    Label2->setCaption(u"Размер ссуды"_s);
    Label3->setCaption(u"Размер одной выплаты"_s);
    Label4->setCaption(u"Процентная ставка, %"_s);
    Label5->setCaption(u"Текущий объем ссуды"_s);
    Label6->setCaption(u"Маргинальная процентная ставка, %"_s);

    Command1->setCaption(u"&Вычислить"_s);
    Command2->setCaption(u"&Отмена"_s);

    Text1->setText(QString());
    Text2->setText(QString());
    Text3->setText(QString());
    Text4->setText(QString());

    Text5->setEnabled(false);
    Text5->setBackColor(BackColor());
    Text5->setText(QString());
    Text6->setEnabled(false);
    Text6->setBackColor(BackColor());
    Text6->setText(QString());
}

void Form1::Command1_Click()
{
    const QString title = u"Маргинальная ставка"_s;

    // The texts are checked from top to bottom and the first bad one ends the click, so one box
    // appears and the focus goes to the field to correct.
    if (!rt::isNumeric(Text1->Text())) {
        rt::msgBox(u"Ошибка в числе выплат"_s, rt::MsgBoxInformation, title);
        Text1->SetFocus();
        return;
    }
    if (!rt::isNumeric(Text2->Text())) {
        rt::msgBox(u"Ошибка в размере ссуды"_s, rt::MsgBoxInformation, title);
        Text2->SetFocus();
        return;
    }
    if (!rt::isNumeric(Text3->Text())) {
        rt::msgBox(u"Ошибка в размере одной выплаты"_s, rt::MsgBoxInformation, title);
        Text3->SetFocus();
        return;
    }
    if (!rt::isNumeric(Text4->Text())) {
        rt::msgBox(u"Ошибка в процентной ставке"_s, rt::MsgBoxInformation, title);
        Text4->SetFocus();
        return;
    }

    // toInteger rounds halves to the even neighbour and raises an overflow outside -32768 to
    // 32767. Payments of 12,5 become 12, a payment of 100,4 becomes 100, and a rate of 7,5 becomes
    // 8 and then 0.08. The loan alone keeps its fraction.
    const int16_t payments = rt::toInteger(Text1->Text());
    const double loan = rt::toDouble(Text2->Text());
    const double payment = rt::toInteger(Text3->Text());
    const double rate = rt::toInteger(Text4->Text()) / 100.0;

    const double total = double(payments) * payment;
    // A total equal to the loan passes: 12 x 100 against 1200 goes on to a marginal rate of 0.
    if (total < loan) {
        rt::msgBox(u"Возвращается на "_s + rt::format(loan - total, u"Fixed") + u" меньше размера ссуды"_s, rt::MsgBoxExclamation, title);
        Text1->SetFocus();
        return;
    }

    // The payment is negated so that the value comes out positive, as -B3 does in the sheet: 12
    // payments of 100 at 1 % give 1125.51.
    const double presentValue = rt::pv(rate, payments, -payment);

    bool found = false;
    double marginalRate = 0;
    {
        const rt::Object sheet =
            rt::createObject(u"Spreadsheet.Sheet"_s).get("Application").get("ActiveWorkbook").get("ActiveSheet");

        const rt::Object worksheet = sheet;
        // B1 is both the rate the formula reads and the cell the seek changes, so the typed rate
        // is where the search starts.
        worksheet.get("Range", u"B1"_s).set("Value", rate);
        // Wrapped explicitly so that the cell receives a 16-bit integer.
        worksheet.get("Range", u"B2"_s).set("Value", QVariant::fromValue(payments));
        worksheet.get("Range", u"B3"_s).set("Value", payment);
        // The function name and the semicolons are in local notation, hence FormulaLocal.
        worksheet.get("Range", u"B4"_s).set("FormulaLocal", u"=ПЗ(B1;B2;-B3)"_s);
        const rt::Object changingCell = worksheet.get("Range", u"B1"_s);
        const rt::Object target = worksheet.get("Range", u"B4"_s);
        found = target.call("GoalSeek", {{u"Goal"_s, loan}, {u"ChangingCell"_s, changingCell}}).value().toBool();
        // A failed seek leaves B1 at the typed rate, which is no marginal rate: nothing
        // to read back.
        if (found)
            marginalRate = rt::toDouble(worksheet.get("Range", u"B1"_s).get("Value"));
    }

    if (!found) {
        rt::msgBox(u"Не удалось найти маргинальную ставку"_s, rt::MsgBoxExclamation, title);
        return;
    }

    // Both texts are made before either is written, so a result that cannot be shown
    // leaves both fields as they were.
    const QString presentValueText = rt::format(presentValue, u"Fixed");
    const QString marginalRateText = rt::format(marginalRate, u"Percent");
    Text5->setText(presentValueText);
    Text6->setText(marginalRateText);
}

void Form1::Command2_Click()
{
    Unload();
}
