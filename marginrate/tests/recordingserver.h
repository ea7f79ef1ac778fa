#pragma once

#include "runtime/automation/objectref.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

// A stand-in for the spreadsheet server that writes down every call made on it and every
// object of it that is dropped, in the order they happen. It can be told to refuse one of
// the calls, to miss the goal, or what B1 reads back after the seek.
struct ServerScript {
    QStringList log;
    QString refuse;              // the log entry of the call that fails instead
    bool goalFound = true;
    QVariant marginalRate = 0.05;
    int alive = 0;

    // Registers a factory under the spreadsheet's ProgID that makes objects of this script.
    void registerAsServer();
    void call(const QString& entry);
};

class RecordedObject : public QObject {
    Q_OBJECT
public:
    RecordedObject(ServerScript* script, QString name);
    ~RecordedObject() override;

protected:
    ServerScript* script_;
    QString name_;
};

class RecordedWorkbook : public RecordedObject {
    Q_OBJECT
    Q_PROPERTY(rt::ObjectRef Application READ application)
    Q_PROPERTY(rt::ObjectRef ActiveSheet READ activeSheet)
public:
    using RecordedObject::RecordedObject;
    rt::ObjectRef application() const;
    rt::ObjectRef activeSheet() const;
};

class RecordedApplication : public RecordedObject {
    Q_OBJECT
    Q_PROPERTY(rt::ObjectRef ActiveWorkbook READ activeWorkbook)
public:
    using RecordedObject::RecordedObject;
    rt::ObjectRef activeWorkbook() const;
};

class RecordedWorksheet : public RecordedObject {
    Q_OBJECT
public:
    using RecordedObject::RecordedObject;
    Q_INVOKABLE rt::ObjectRef Range(const QString& Cell1) const;
};

class RecordedRange : public RecordedObject {
    Q_OBJECT
    Q_PROPERTY(QVariant Value READ value WRITE setValue)
    Q_PROPERTY(QString FormulaLocal READ formulaLocal WRITE setFormulaLocal)
public:
    RecordedRange(ServerScript* script, QString cell);

    QVariant value() const;
    void setValue(const QVariant& value);
    QString formulaLocal() const;
    void setFormulaLocal(const QString& text);
    Q_INVOKABLE bool GoalSeek(double Goal, rt::ObjectRef ChangingCell);

    const QString& cell() const { return cell_; }

private:
    QString cell_;
};
