// strshift's alphabet shift by its form, its refusal of a text too long for it, and the
// loop of runtime calls the shift runs, alone (see formcase.h).
#include "bench/formcase.h"
#include "runtime/lib/codepage.h"
#include "runtime/lib/strings.h"
#include "runtime/testing/scripteddialogs.h"
#include "strshift/form1.h"

#include <QLineEdit>
#include <QPushButton>
#include <memory>

namespace {

// Latin and Cyrillic letters in turn, one code unit each.
QString letters(long n)
{
    // Every character is a single code unit, so size() equals n, which the checks rely on. Even
    // positions are Latin and odd ones Cyrillic: i = 0 gives the first Latin letter, i = 1 the
    // second Cyrillic one, i = 2 the third Latin one.
    QString text;
    text.reserve(n);
    for (long i = 0; i < n; ++i)
        text += QChar(char16_t(i % 2 ? u'а' + i % 32 : u'a' + i % 26));
    return text;
}

std::vector<bench::FormCase> cases()
{
    auto dialogs = std::make_shared<rt::testing::ScriptedDialogs>();  // answers the error box
    auto form = std::make_shared<Form1>();
    form->start();
    auto* input = bench::formChild<QLineEdit>(*form, "Text1");
    auto* output = bench::formChild<QLineEdit>(*form, "Text2");
    auto* shift = bench::formChild<QPushButton>(*form, "Command3");
    // The length of the text now in Text1. It is shared because type is copied into two cases that
    // fill the same box, and each must see what the other typed.
    auto typed = std::make_shared<long>(0);
    const auto type = [input, output, typed](long n) {
        if (*typed != n)
            input->setText(letters(n));
        *typed = n;
        // Cleared even when the input is unchanged, so that check sees only what the next press
        // writes.
        output->clear();
    };

    bench::FormCase byForm{"strshift shift (Command3)", "character", {{"32767 chars", 32767}}};
    // Put first because the table compares each size with the entry before it.
    byForm.sizes.insert(byForm.sizes.begin(), {"100 chars", 100});
    byForm.prepare = type;
    byForm.press = [form, shift] { shift->click(); };
    byForm.check = [output, typed, dialogs] { return output->text().size() == *typed && dialogs->shown().isEmpty(); };

    bench::FormCase refusal{"strshift refusal (Command3)", "character", {{"32768 chars", 32768}, {"2^20 chars", 1 << 20}}};
    refusal.prepare = [type, dialogs](long n) {
        type(n);
        dialogs->clear();
    };
    // The log is emptied after each press so that boxes do not pile up over the many presses of a
    // sample; the clearing is timed too.
    refusal.press = [form, shift, dialogs] {
        shift->click();
        dialogs->clear();
    };
    // The log is already empty here, so a refusal shows as Text2 still blank.
    refusal.check = [output, dialogs] { return output->text().isEmpty(); };

    // What Command3 does for one character, without the form's limit.
    auto text = std::make_shared<QString>();
    auto result = std::make_shared<QString>();
    bench::FormCase loop{"shift loop of runtime calls", "character",
                         {{"100 chars", 100}, {"32767 chars", 32767}, {"2^20 chars", 1 << 20}}};
    loop.prepare = [text](long n) { *text = letters(n); };
    loop.press = [text, result] {
        const qsizetype n = text->size();
        QString shifted = rt::spaces(n);
        for (qsizetype i = 1; i <= n; ++i)
        {
            const int code = rt::ansiCode(rt::mid(*text, i, 1));
            // The code must stay within one byte: up to 253 it moves on by 2, and the last two go
            // back by 30, 254 to 224 and 255 to 225.
            rt::replaceMid(shifted, i, 1, rt::ansiChar(code <= 253 ? code + 2 : code - 30));
        }
        *result = std::move(shifted);
    };
    loop.check = [text, result] { return result->size() == text->size(); };
    loop.note = "Growth: each size against the next smaller, time a unit, median (p10–p90) of the samples'; a sample"
                "\n  is this thread's CPU time over presses enough for 20 ms. strshift: Command3 through its form; the"
                "\n  form refuses a text over 32767 characters with an error box (timed, answered by a script); the"
                "\n  runtime calls of its loop, alone (mid, ansiCode, ansiChar, replaceMid a character), to 2^20.";
    return {byForm, refusal, loop};
}

} // namespace

int main(int argc, char** argv)
{
    return bench::runFormCases(argc, argv, cases);
}
