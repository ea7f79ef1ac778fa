/*
 * Declares QObject types whose members can be reached by name through Qt's meta-object system.
 * Account mixes double, short, bool, text, variant and object properties, so conversion can be
 * exercised in both directions, and its invokable methods add arguments, a default value and
 * thrown errors. A Statement owns a reference to its Account, while the Account keeps no strong
 * reference back, so the two cannot keep each other alive.
 */
#pragma once

#include "runtime/automation/objectref.h"

#include <QObject>
#include <QString>
#include <QVariant>

// A small automation server for the tests: an account and the statement it hands out.
// Both count their live instances, so tests can see references being dropped.
class Account : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Owner READ owner WRITE setOwner)
    Q_PROPERTY(double Balance READ balance WRITE setBalance)
    Q_PROPERTY(int Number READ number)
    Q_PROPERTY(short Branch READ branch WRITE setBranch)
    Q_PROPERTY(bool Frozen READ frozen WRITE setFrozen)
    Q_PROPERTY(QVariant Note READ note WRITE setNote)
    Q_PROPERTY(rt::ObjectRef Statement READ statement)

public:
    explicit Account(int number = 1);
    ~Account() override;

    static int alive;

    QString owner() const { return owner_; }
    void setOwner(const QString& owner) { owner_ = owner; }
    double balance() const { return balance_; }
    void setBalance(double balance);
    int number() const { return number_; }
    short branch() const { return branch_; }
    void setBranch(short branch) { branch_ = branch; }
    bool frozen() const { return frozen_; }
    void setFrozen(bool frozen) { frozen_ = frozen; }
    QVariant note() const { return note_; }
    void setNote(const QVariant& note) { note_ = note; }
    rt::ObjectRef statement();

    Q_INVOKABLE QString Entry(int Index) const;
    Q_INVOKABLE QString Transfer(double Amount, const QString& To);
    Q_INVOKABLE int Close();
    // moc registers this both with and without Years, so a caller by name may leave Years out.
    Q_INVOKABLE double Interest(double Rate, int Years = 1) const;
    Q_INVOKABLE bool Matches(rt::ObjectRef Other) const;

signals:
    void changed();

private:
    QString owner_;
    double balance_ = 0;
    int number_;
    short branch_ = 0;
    bool frozen_ = false;
    QVariant note_;
    // Weak, because a strong reference to itself would keep the account alive for ever. It stays
    // null unless makeAccount() fills it.
    QWeakPointer<QObject> self_;

    friend rt::ObjectRef makeAccount(int number);
};

class Statement : public QObject {
    Q_OBJECT
    Q_PROPERTY(double Balance READ balance)

public:
    explicit Statement(rt::ObjectRef account);
    ~Statement() override;

    static int alive;

    double balance() const;

private:
    // Strong, so the account lives on while the statement exists, even with no other handle.
    rt::ObjectRef account_;
};

rt::ObjectRef makeAccount(int number = 1);
