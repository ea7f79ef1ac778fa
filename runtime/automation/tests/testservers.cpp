/*
 * Implements two reference-counted objects whose live counts rise in the constructor and fall in
 * the destructor. makeAccount() gives an Account a weak handle to itself; statement() turns that
 * handle into the strong reference a Statement keeps, and the Statement reads the balance through
 * it on each request.
 */
#include "testservers.h"

#include "runtime/lib/error.h"

int Account::alive = 0;
int Statement::alive = 0;

rt::ObjectRef makeAccount(int number)
{
    auto* account = new Account(number);
    rt::ObjectRef reference(account);
    // The handle can be set only now: the reference that owns the account does not exist while its
    // constructor runs.
    account->self_ = reference;
    return reference;
}

Account::Account(int number) : number_(number)
{
    ++alive;
}

Account::~Account()
{
    --alive;
}

void Account::setBalance(double balance)
{
    if (balance < 0)
        throw rt::RuntimeError(rt::ApplicationDefined, QStringLiteral("Остаток не может быть отрицательным"),
                               QString());
    balance_ = balance;
}

rt::ObjectRef Account::statement()
{
    return rt::makeObject<Statement>(self_.toStrongRef());
}

QString Account::Entry(int Index) const
{
    return QStringLiteral("запись %1").arg(Index);
}

QString Account::Transfer(double Amount, const QString& To)
{
    // Checked before the balance changes: 25 from 10 throws and leaves 10.
    if (Amount > balance_)
        throw rt::RuntimeError(rt::ApplicationDefined, QStringLiteral("Недостаточно средств на счёте"),
                               QStringLiteral("остаток %1").arg(balance_));
    balance_ -= Amount;
    return QStringLiteral("%1 → %2").arg(Amount).arg(To);
}

int Account::Close()
{
    frozen_ = true;
    return number_;
}

double Account::Interest(double Rate, int Years) const
{
    return balance_ * Rate * Years;
}

bool Account::Matches(rt::ObjectRef Other) const
{
    return Other.data() == this;
}

Statement::Statement(rt::ObjectRef account) : account_(std::move(account))
{
    ++alive;
}

Statement::~Statement()
{
    --alive;
}

double Statement::balance() const
{
    // The cast relies on account_ holding an Account.
    return static_cast<Account*>(account_.data())->balance();
}
