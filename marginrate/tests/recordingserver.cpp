/*
 * Plays the spreadsheet server for the tests and logs what the form does to it. The registered
 * factory makes a workbook, and each getter makes the next object down to a range, handing on the
 * same ServerScript. An operation reports to ServerScript::call before it returns anything, so a
 * refused one is logged and then raised. Constructors and destructors keep the count of live
 * objects.
 */
#include "recordingserver.h"

#include "components/spreadsheet/automation/server.h"
#include "runtime/automation/registry.h"
#include "runtime/lib/error.h"

namespace {

// "double 0.01", "short 12": the type matters as much as the value.
QString described(const QVariant& value)
{
    return QString::fromLatin1(value.metaType().name()) + u' ' + value.toString();
}

} // namespace

void ServerScript::registerAsServer()
{
    // The factory keeps a bare pointer to this script, so another server has to be registered
    // before the script's memory is used again through it.
    rt::registerClass(spreadsheet::progId, [this] { return rt::makeObject<RecordedWorkbook>(this, QStringLiteral("created object")); });
}

void ServerScript::call(const QString& entry)
{
    log << entry;
    // An empty refuse matches none of the entries made here, so nothing is refused by default.
    if (entry == refuse)
        throw rt::RuntimeError(rt::ApplicationDefined, QStringLiteral("Сервер отказал"), entry);
}

RecordedObject::RecordedObject(ServerScript* script, QString name) : script_(script), name_(std::move(name))
{
    ++script_->alive;
}

RecordedObject::~RecordedObject()
{
    --script_->alive;
    script_->log << QStringLiteral("drop ") + name_;
}

rt::ObjectRef RecordedWorkbook::application() const
{
    script_->call(QStringLiteral("Application"));
    return rt::makeObject<RecordedApplication>(script_, QStringLiteral("application"));
}

rt::ObjectRef RecordedWorkbook::activeSheet() const
{
    script_->call(QStringLiteral("ActiveSheet"));
    return rt::makeObject<RecordedWorksheet>(script_, QStringLiteral("worksheet"));
}

rt::ObjectRef RecordedApplication::activeWorkbook() const
{
    script_->call(QStringLiteral("ActiveWorkbook"));
    return rt::makeObject<RecordedWorkbook>(script_, QStringLiteral("workbook"));
}

rt::ObjectRef RecordedWorksheet::Range(const QString& Cell1) const
{
    script_->call(QStringLiteral("Range(%1)").arg(Cell1));
    return rt::makeObject<RecordedRange>(script_, Cell1);
}

// The base is initialised first and builds its name from cell while it is still whole; only then
// is cell moved into cell_.
RecordedRange::RecordedRange(ServerScript* script, QString cell)
    : RecordedObject(script, QStringLiteral("range ") + cell), cell_(std::move(cell))
{
}

QVariant RecordedRange::value() const
{
    script_->call(cell_ + QStringLiteral(".Value"));
    // The scripted rate is returned for whichever cell is read, regardless of what was written to
    // it.
    return script_->marginalRate;
}

void RecordedRange::setValue(const QVariant& value)
{
    script_->call(cell_ + QStringLiteral(".Value = ") + described(value));
}

QString RecordedRange::formulaLocal() const
{
    script_->call(cell_ + QStringLiteral(".FormulaLocal"));
    return QString();
}

void RecordedRange::setFormulaLocal(const QString& text)
{
    script_->call(cell_ + QStringLiteral(".FormulaLocal = ") + text);
}

bool RecordedRange::GoalSeek(double Goal, rt::ObjectRef ChangingCell)
{
    // An argument that is not a recorded range is logged as "?", so a wrong changing cell shows up
    // in the log.
    const auto* changing = qobject_cast<const RecordedRange*>(ChangingCell.data());
    script_->call(QStringLiteral("%1.GoalSeek(Goal = double %2, ChangingCell = %3)")
                      .arg(cell_, QString::number(Goal), changing ? changing->cell() : QStringLiteral("?")));
    return script_->goalFound;
}
