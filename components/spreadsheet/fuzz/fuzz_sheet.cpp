// A short program against the automation server, decoded from the input: numbers, texts
// and formulas written into A1..C3, values and formulas read, goal seeks, the desktop
// switched between Russian, English and German. Every call succeeds or raises run-time
// error 1004 and changes nothing; what was written reads back; a goal seek that succeeds
// leaves the target within the tolerance of the goal, and a present value's rate above
// -100 %; the values the server keeps up to date agree with a workbook written afresh
// with the same contents; and no workbook outlives the program's handles.
#include "components/spreadsheet/engine/goalseek.h"
#include "components/spreadsheet/automation/server.h"
#include "runtime/automation/registry.h"
#include "runtime/lib/fuzz/fuzzinput.h"
#include "runtime/lib/error.h"

#include <QDate>
#include <QLocale>
#include <QStringList>

#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

constexpr int cellCount = 9;   // A1..C3
constexpr int maxSteps = 64;

// The input as the steps of a program.
class Program : public FuzzInput {
public:
    using FuzzInput::FuzzInput;

    // Up to 31 bytes of UTF-8.
    QString text() { return utf8(31); }

    // A formula of up to 23 pieces, most of them ones a formula is made of.
    QString formula()
    {
        static const QStringList pieces = {
            u"A1"_s, u"B1"_s, u"C1"_s, u"A2"_s, u"B2"_s, u"C2"_s, u"A3"_s, u"B3"_s, u"C3"_s,
            u"$B$2"_s, u"0"_s, u"1"_s, u"2"_s, u"12"_s, u"0.05"_s, u"0,05"_s, u"1E+300"_s,
            u"+"_s, u"-"_s, u"-"_s, u"*"_s, u"/"_s, u"^"_s, u"("_s, u")"_s, u"PV("_s,
            u"ПЗ("_s, u","_s, u";"_s, u" "_s};
        QString result = u"="_s;
        for (int count = byte() % 24; count > 0; --count)
            result += pieces[byte() % pieces.size()];
        return result;
    }
};

QString cellName(int index)
{
    return QString(QChar(u'A' + index % 3)) + QString::number(index / 3 + 1);
}

// A call that may be refused: only with run-time error 1004 and a reason.
template <class Call>
bool attempt(Call call)
{
    try {
        call();
        return true;
    } catch (const rt::RuntimeError& error) {
        if (error.number() != rt::ApplicationDefined || error.description().isEmpty())
            std::abort();
        return false;
    }
}

// A cell's value as the program reads it, or the description of the error it raises.
QVariant valueOf(const rt::Object& worksheet, int cell)
{
    try {
        return worksheet.get("Range", cellName(cell)).get("Value").value();
    } catch (const rt::RuntimeError& error) {
        if (error.number() != rt::ApplicationDefined)
            std::abort();
        return QStringLiteral("error: ") + error.description();
    }
}

bool sameVariant(const QVariant& a, const QVariant& b)
{
    if (a.metaType() != b.metaType())
        return false;
    if (a.metaType().id() == QMetaType::Double) {
        const double x = a.toDouble(), y = b.toDouble();
        return std::memcmp(&x, &y, sizeof x) == 0;
    }
    return a == b;
}

class Session {
public:
    explicit Session(Program& program) : program_(program) { worksheet_ = newWorksheet(); }

    void step()
    {
        const uint8_t op = program_.byte();
        const int cell = program_.byte() % cellCount;
        switch (op % 12) {
        case 0: writeValue(cell, program_.number()); break;
        case 1: writeValue(cell, whole()); break;
        case 2: writeValue(cell, program_.text()); break;
        case 3: writeValue(cell, other()); break;
        case 4: writeFormula(cell, "Formula", program_.formula()); break;
        case 5: writeFormula(cell, "FormulaLocal", program_.formula()); break;
        case 6: writeFormula(cell, (op & 0x80) ? "FormulaLocal" : "Formula", program_.text()); break;
        case 7: read(cell); break;
        case 8: goalSeek(cell, program_.byte() % cellCount); break;
        case 9: switchDesktop(); break;
        case 10: rangeByAddress(program_.text()); break;
        default: foreignChangingCell(cell); break;
        }
    }

    // Writes every cell's contents afresh into a new workbook, formulas by their text,
    // constants by their value, in an order unrelated to the one they were written in:
    // the new workbook computes the same values.
    void checkRecalculation() const
    {
        const rt::Object fresh = newWorksheet();
        for (int cell = 0; cell < cellCount; ++cell) {
            const rt::Object range = fresh.get("Range", cellName(cell));
            if (holdsFormula_[cell]) {
                const QString text = contents(cell);
                if (!attempt([&] { range.set("Formula", text); }))
                    std::abort();
            } else if (const QVariant value = valueOf(worksheet_, cell); value.isValid()) {
                range.set("Value", value);
            }
        }
        for (int cell = 0; cell < cellCount; ++cell)
            if (!sameVariant(valueOf(fresh, cell), valueOf(worksheet_, cell)))
                std::abort();
    }

private:
    static rt::Object newWorksheet()
    {
        return rt::createObject(spreadsheet::progId).get("Application").get("ActiveWorkbook").get("ActiveSheet");
    }

    QVariant whole()
    {
        const uint8_t pick = program_.byte();
        if (pick & 0x80) {
            const double bits = program_.number();
            qlonglong value;
            std::memcpy(&value, &bits, sizeof value);
            return value;
        }
        return int(pick);
    }

    // A boolean, Empty, or a type no cell holds.
    QVariant other()
    {
        switch (program_.byte() % 4) {
        case 0: return false;
        case 1: return true;
        case 2: return QVariant();
        default: return QDate(2024, 1, 31);
        }
    }

    rt::Object range(int cell) const { return worksheet_.get("Range", cellName(cell)); }
    QString contents(int cell) const { return range(cell).get("Formula").value().toString(); }

    std::array<QString, cellCount> snapshot() const
    {
        std::array<QString, cellCount> all;
        for (int cell = 0; cell < cellCount; ++cell)
            all[cell] = contents(cell);
        return all;
    }

    void writeValue(int cell, const QVariant& value)
    {
        const auto before = snapshot();
        if (!attempt([&] { range(cell).set("Value", value); })) {
            if (snapshot() != before)
                std::abort();
            return;
        }
        holdsFormula_[cell] = false;
        const QVariant back = valueOf(worksheet_, cell);
        const bool emptied = value.typeId() == QMetaType::QString && value.toString().isEmpty();
        const bool whole = value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong;
        const QVariant expected = emptied ? QVariant() : whole ? QVariant(value.toDouble()) : value;
        if (!sameVariant(back, expected))
            std::abort();
    }

    void writeFormula(int cell, const char* property, const QString& text)
    {
        const auto before = snapshot();
        if (!attempt([&] { range(cell).set(property, text); })) {
            if (snapshot() != before)
                std::abort();
            return;
        }
        holdsFormula_[cell] = text.startsWith(u'=');
        if (!holdsFormula_[cell])
            return;
        // What a formula reads back, written again, is taken and reads back the same.
        for (const char* reading : {"Formula", "FormulaLocal"}) {
            const QString shown = range(cell).get(reading).value().toString();
            if (!attempt([&] { range(cell).set(reading, shown); })
                || range(cell).get(reading).value().toString() != shown)
                std::abort();
        }
    }

    void read(int cell) const
    {
        valueOf(worksheet_, cell);
        contents(cell);
        range(cell).get("FormulaLocal");
    }

    void goalSeek(int target, int changing)
    {
        static const double goals[] = {0, 1, -1, 1000, 10000, 1e-9, 1e300, -5e6};
        const uint8_t pick = program_.byte();
        const double goal = pick < 200 ? goals[pick % std::size(goals)] : program_.number();
        const auto before = snapshot();
        bool found = false;
        if (!attempt([&] {
                found = worksheet_.get("Range", cellName(target))
                            .call("GoalSeek", {{QStringLiteral("Goal"), goal},
                                               {QStringLiteral("ChangingCell"), range(changing).value()}})
                            .value()
                            .toBool();
            })) {
            if (snapshot() != before)
                std::abort();
            return;
        }
        if (!found) {
            if (snapshot() != before)
                std::abort();
            return;
        }
        const QVariant reached = valueOf(worksheet_, target);
        if (reached.typeId() != QMetaType::Double
            || !(std::abs(reached.toDouble() - goal) <= spreadsheet::goalTolerance(goal)))
            std::abort();
        // A present value's rate found is one above -100 %, never beyond the pole.
        const QString rateFirst = u"=PV("_s + cellName(changing) + u","_s;
        if (contents(target).startsWith(rateFirst, Qt::CaseInsensitive)
            && !(valueOf(worksheet_, changing).toDouble() > -1))
            std::abort();
    }

    void switchDesktop()
    {
        static const QLocale desktops[] = {QLocale(QLocale::Russian, QLocale::Russia),
                                           QLocale(QLocale::English, QLocale::UnitedStates),
                                           QLocale(QLocale::German, QLocale::Germany)};
        QLocale::setDefault(desktops[program_.byte() % std::size(desktops)]);
    }

    void rangeByAddress(const QString& address) const
    {
        attempt([&] { worksheet_.get("Range", address).get("Formula"); });
    }

    // A changing cell of another workbook, or an object that is no cell, is refused.
    void foreignChangingCell(int target)
    {
        const auto before = snapshot();
        const rt::Object other = newWorksheet();
        for (const rt::Object& changing : {other.get("Range", u"A1"_s), worksheet_}) {
            if (attempt([&] {
                    range(target).call("GoalSeek", {{QStringLiteral("ChangingCell"), changing.value()},
                                                    {QStringLiteral("Goal"), 1.0}});
                }))
                std::abort();
        }
        if (snapshot() != before)
            std::abort();
    }

    Program& program_;
    rt::Object worksheet_;
    std::array<bool, cellCount> holdsFormula_{};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool registered = (spreadsheet::registerServer(), true);
    (void)registered;
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    Program program(data, size);
    {
        Session session(program);
        for (int steps = 0; steps < maxSteps && !program.atEnd(); ++steps)
            session.step();
        session.checkRecalculation();
    }
    if (spreadsheet::liveWorkbooks() != 0)
        std::abort();
    return 0;
}
