#pragma once

#include "components/spreadsheet/automation/book.h"
#include "runtime/automation/objectref.h"

#include <QObject>
#include <QString>
#include <QVariant>

namespace spreadsheet {

// One cell of a worksheet, as automation reaches it. It holds its workbook, so the
// workbook lives while the range does.
class RangeObject : public QObject {
    Q_OBJECT
    // A number (double), a boolean, a text or Empty. Reading a cell whose formula
    // cannot be computed refuses (1004), naming the error.
    Q_PROPERTY(QVariant Value READ value WRITE setValue)
    Q_PROPERTY(QString Formula READ formula WRITE setFormula)
    Q_PROPERTY(QString FormulaLocal READ formulaLocal WRITE setFormulaLocal)

public:
    RangeObject(BookRef book, CellAddress address);

    QVariant value() const;
    void setValue(const QVariant& value);
    QString formula() const;
    void setFormula(const QString& text);
    QString formulaLocal() const;
    void setFormulaLocal(const QString& text);

    // Varies ChangingCell, a constant on the same worksheet, until this cell's formula
    // equals Goal. True when it found such a value, which ChangingCell then holds;
    // otherwise ChangingCell is put back as it was.
    Q_INVOKABLE bool GoalSeek(double Goal, rt::ObjectRef ChangingCell);

    const Book* book() const { return book_.get(); }
    CellAddress address() const { return address_; }

private:
    BookRef book_;
    CellAddress address_;
};

} // namespace spreadsheet
