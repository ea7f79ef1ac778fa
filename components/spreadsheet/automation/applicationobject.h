#pragma once

#include "components/spreadsheet/automation/book.h"
#include "runtime/automation/objectref.h"

#include <QObject>

namespace spreadsheet {

// The server's application object. Each created object has its own, whose only
// workbook is the one created with it.
class ApplicationObject : public QObject {
    Q_OBJECT
    Q_PROPERTY(rt::ObjectRef ActiveWorkbook READ activeWorkbook)

public:
    explicit ApplicationObject(BookRef book);

    rt::ObjectRef activeWorkbook() const;

private:
    BookRef book_;
};

} // namespace spreadsheet
