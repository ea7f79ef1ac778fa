// deprecalc's double-declining depreciation by its form, from the press of Command1 to the
// figure in Text5, over lives of 12, 360 and 32767 periods (see formcase.h).
#include "bench/formcase.h"
#include "deprecalc/form1.h"
#include "runtime/testing/scripteddialogs.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

namespace {

// Builds one form that serves all three sizes. Widgets need a QApplication, so this may run only
// when runFormCases calls it.
std::vector<bench::FormCase> cases()
{
    auto dialogs = std::make_shared<rt::testing::ScriptedDialogs>();  // records any box
    auto form = std::make_shared<Form1>();
    form->start();
    // Chosen once: prepare fills only the text boxes, so this choice holds for every size.
    bench::formChild<QRadioButton>(*form, "Option3")->click();
    auto* result = bench::formChild<QLineEdit>(*form, "Text5");
    auto* calculate = bench::formChild<QPushButton>(*form, "Command1");
    QObject& owner = *form;

    bench::FormCase depreciation{"deprecalc DDB (Command1)", "press",
                                 {{"life 12", 12}, {"life 360", 360}, {"life 32767", 32767}}};
    depreciation.prepare = [&owner, result](long life) {
        bench::formChild<QLineEdit>(owner, "Text1")->setText(QStringLiteral("100000"));
        bench::formChild<QLineEdit>(owner, "Text2")->setText(QStringLiteral("1000"));
        bench::formChild<QLineEdit>(owner, "Text3")->setText(QString::number(life));
        // Integer division keeps this whole: 6 for 12, 180 for 360, 16383 for 32767.
        bench::formChild<QLineEdit>(owner, "Text4")->setText(QString::number(life / 2));
        // Without this, a figure left by the previous size would satisfy check.
        result->clear();
    };
    // The captured form owns the widgets. prepare and check reach them only through plain pointers
    // or references, so this closure must live as long as they are used.
    depreciation.press = [form, calculate] { calculate->click(); };
    depreciation.check = [result, dialogs] { return !result->text().isEmpty() && dialogs->shown().isEmpty(); };
    depreciation.note = "  deprecalc and marginrate: their Command1 through the form, per press (DDB and PV are closed"
                        "\n  formulas; marginrate's goal seek evaluates PV in the spreadsheet).";
    return {depreciation};
}

} // namespace

int main(int argc, char** argv)
{
    return bench::runFormCases(argc, argv, cases);
}
