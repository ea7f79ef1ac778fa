#pragma once

#include "components/spreadsheet/automation/book.h"
#include "runtime/automation/objectref.h"

#include <QObject>

namespace spreadsheet {

// A workbook as the server hands it out; CreateObject returns one.
class WorkbookObject : public QObject {
    Q_OBJECT
    Q_PROPERTY(rt::ObjectRef Application READ application)
    Q_PROPERTY(rt::ObjectRef ActiveSheet READ activeSheet)

public:
    explicit WorkbookObject(BookRef book);

    rt::ObjectRef application() const;
    rt::ObjectRef activeSheet() const;

private:
    BookRef book_;
};

} // namespace spreadsheet
