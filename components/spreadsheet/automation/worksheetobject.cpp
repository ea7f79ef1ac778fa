/*
 * Turns the text of a cell address into a range object over the same book, or refuses it.
 */
#include "components/spreadsheet/automation/worksheetobject.h"

#include "components/spreadsheet/automation/rangeobject.h"
#include "components/spreadsheet/engine/sheeterror.h"
#include "runtime/lib/error.h"

namespace spreadsheet {

WorksheetObject::WorksheetObject(BookRef book) : book_(std::move(book)) {}

rt::ObjectRef WorksheetObject::Range(const QString& Cell1) const
{
    // Outer spaces are dropped for parsing only; a refusal quotes Cell1 as it was passed.
    const std::optional<CellAddress> address = CellAddress::parse(Cell1.trimmed());
    if (!address)
        refuse(QStringLiteral("Неверный адрес ячейки %1: нужен адрес одной ячейки от A1 до XFD1048576")
                   .arg(rt::quoted(Cell1)));
    return rt::makeObject<RangeObject>(book_, *address);
}

} // namespace spreadsheet
