/*
 * Gives out its workbook as a new wrapper object on each read; the wrappers share one Book.
 */
#include "components/spreadsheet/automation/applicationobject.h"

#include "components/spreadsheet/automation/workbookobject.h"

namespace spreadsheet {

ApplicationObject::ApplicationObject(BookRef book) : book_(std::move(book)) {}

rt::ObjectRef ApplicationObject::activeWorkbook() const
{
    return rt::makeObject<WorkbookObject>(book_);
}

} // namespace spreadsheet
