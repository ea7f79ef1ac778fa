/*
 * Hands out the application and the active sheet as new wrapper objects on each read, all built
 * over the same book reference this workbook holds.
 */
#include "components/spreadsheet/automation/workbookobject.h"

#include "components/spreadsheet/automation/applicationobject.h"
#include "components/spreadsheet/automation/worksheetobject.h"

namespace spreadsheet {

WorkbookObject::WorkbookObject(BookRef book) : book_(std::move(book)) {}

rt::ObjectRef WorkbookObject::application() const
{
    return rt::makeObject<ApplicationObject>(book_);
}

rt::ObjectRef WorkbookObject::activeSheet() const
{
    return rt::makeObject<WorksheetObject>(book_);
}

} // namespace spreadsheet
