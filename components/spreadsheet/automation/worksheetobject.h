#pragma once

#include "components/spreadsheet/automation/book.h"
#include "runtime/automation/objectref.h"

#include <QObject>
#include <QString>

namespace spreadsheet {

class WorksheetObject : public QObject {
    Q_OBJECT

public:
    explicit WorksheetObject(BookRef book);

    // The range of one cell, "B1" or "$B$1"; refuses (1004) anything else.
    Q_INVOKABLE rt::ObjectRef Range(const QString& Cell1) const;

private:
    BookRef book_;
};

} // namespace spreadsheet
