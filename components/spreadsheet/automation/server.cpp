/*
 * Ties the ProgID to a factory that makes a new Book on each call and returns a workbook object
 * holding it.
 */
#include "components/spreadsheet/automation/server.h"

#include "components/spreadsheet/automation/book.h"
#include "components/spreadsheet/automation/workbookobject.h"
#include "runtime/automation/registry.h"

namespace spreadsheet {

void registerServer()
{
    rt::registerClass(progId, [] { return rt::makeObject<WorkbookObject>(std::make_shared<Book>()); });
}

int liveWorkbooks()
{
    return Book::live();
}

} // namespace spreadsheet
