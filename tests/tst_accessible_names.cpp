// What a screen reader reads of each program's window: the role and the name of every
// control, through Qt's accessibility interfaces. Built once for each program (PROGRAM,
// FORM_HEADER), with the rows the program keeps in its tests/accessible_names.h.
#include FORM_HEADER
#include ACCESSIBLE_NAMES
#include "runtime/testing/fixedclock.h"
#include "runtime/testing/scripteddialogs.h"

#include <QAccessible>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

class AccessibleNamesTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void nameAndRole_data();
    void nameAndRole();
    void everyReachableControlIsNamed();

private:
    std::unique_ptr<rt::testing::ScriptedDialogs> dialogs;
    std::unique_ptr<rt::testing::FixedClock> clock;
    std::unique_ptr<Form1> form;
};

void AccessibleNamesTest::init()
{
    QLocale::setDefault(QLocale(u"ru_RU"_s));
    dialogs = std::make_unique<rt::testing::ScriptedDialogs>();
    clock = std::make_unique<rt::testing::FixedClock>(QDateTime(QDate(2024, 12, 21), QTime(12, 0)));
    form = std::make_unique<Form1>();
    form->start();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

void AccessibleNamesTest::cleanup()
{
    form.reset();
    clock.reset();
    dialogs.reset();
}

void AccessibleNamesTest::nameAndRole_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");

    for (const AccessibleName& row : accessibleNames)
        QTest::addRow("%s %s", PROGRAM, row.control)
            << QString::fromLatin1(PROGRAM) << QString::fromLatin1(row.control) << row.role
            << QString::fromUtf16(row.name);
}

void AccessibleNamesTest::nameAndRole()
{
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QObject* object = control == u"Form1"_s ? form.get() : form->findChild<QObject*>(control);
    QVERIFY2(object, qPrintable(control));
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(object);
    QVERIFY(view);
    QCOMPARE(view->role(), role);
    QCOMPARE(view->text(QAccessible::Name), name);
}

// A control on view that the focus can reach has a name, whatever the table says.
void AccessibleNamesTest::everyReachableControlIsNamed()
{
    QStringList unnamed;
    for (QWidget* control : form->findChildren<QWidget*>()) {
        if (!(control->focusPolicy() & Qt::TabFocus) || !control->isVisibleTo(form.get()))
            continue;
        QAccessibleInterface* view = QAccessible::queryAccessibleInterface(control);
        QVERIFY(view);
        if (view->text(QAccessible::Name).isEmpty())
            unnamed << control->objectName() + u' ' + QString::fromLatin1(control->metaObject()->className());
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u", "_s)));
}

QTEST_MAIN(AccessibleNamesTest)
#include "tst_accessible_names.moc"
