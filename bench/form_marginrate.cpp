// marginrate's marginal rate by its form, from the press of Command1 to the rate in Text6,
// a goal seek in the spreadsheet server, on 12, 360 and 32767 payments (see formcase.h).
#include "bench/formcase.h"
#include "components/spreadsheet/automation/server.h"
#include "marginrate/form1.h"
#include "runtime/testing/scripteddialogs.h"

#include <QLineEdit>
#include <QPushButton>
#include <cstdio>
#include <memory>

namespace {

std::vector<bench::FormCase> cases()
{
    spreadsheet::registerServer();
    auto dialogs = std::make_shared<rt::testing::ScriptedDialogs>();  // records any box
    auto form = std::make_shared<Form1>();
    form->start();
    auto* result = bench::formChild<QLineEdit>(*form, "Text6");
    auto* calculate = bench::formChild<QPushButton>(*form, "Command1");
    QObject& owner = *form;

    // A loan that the payments repay at a rate of a few percent.
    bench::FormCase rate{"marginrate goal seek (Command1)", "press",
                         {{"12 payments", 12}, {"360 payments", 360}, {"32767 payments", 32767}}};
    rate.prepare = [&owner, result](long payments) {
        const long loan = payments == 12 ? 11000 : payments == 360 ? 180000 : 1000000;
        bench::formChild<QLineEdit>(owner, "Text1")->setText(QString::number(payments));
        bench::formChild<QLineEdit>(owner, "Text2")->setText(QString::number(loan));
        bench::formChild<QLineEdit>(owner, "Text3")->setText(QStringLiteral("1000"));
        bench::formChild<QLineEdit>(owner, "Text4")->setText(QStringLiteral("1"));
        result->clear();
    };
    rate.press = [form, calculate] { calculate->click(); };
    rate.check = [result, dialogs] {
        for (const QString& box : dialogs->log())
            std::fprintf(stderr, "a box instead of the rate: %s\n", qPrintable(box));
        return !result->text().isEmpty() && dialogs->shown().isEmpty();
    };
    return {rate};
}

} // namespace

int main(int argc, char** argv)
{
    return bench::runFormCases(argc, argv, cases);
}
