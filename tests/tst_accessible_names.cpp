// What a screen reader reads of each program's window: the role and the name of every
// control, through Qt's accessibility interfaces. Built once for each program (PROGRAM,
// FORM_HEADER); the table holds the rows of all of them.
#include FORM_HEADER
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

    struct Row {
        const char* program;
        const char* control;
        QAccessible::Role role;
        QString name;
    };
    const Row rows[] = {
        {"deprecalc", "Form1", QAccessible::Window, u"Расчет амортизации"_s},
        {"deprecalc", "Text1", QAccessible::EditableText, u"Начальная стоимость"_s},
        {"deprecalc", "Text2", QAccessible::EditableText, u"Остаточная стоимость"_s},
        {"deprecalc", "Text3", QAccessible::EditableText, u"Время полной амортизации"_s},
        {"deprecalc", "Text4", QAccessible::EditableText, u"Период для которого рассчитывается амортизация"_s},
        {"deprecalc", "Text5", QAccessible::EditableText, u"Величина амортизации"_s},
        {"deprecalc", "Text6", QAccessible::EditableText, u"Кратность метода"_s},
        {"deprecalc", "UpDown1", QAccessible::SpinBox, u"Кратность метода"_s},
        {"deprecalc", "Frame1", QAccessible::Grouping, u"Тип амортизации"_s},
        {"deprecalc", "Option1", QAccessible::RadioButton, u"Равномерный метод"_s},
        {"deprecalc", "Option2", QAccessible::RadioButton, u"Стандартный метод"_s},
        {"deprecalc", "Option3", QAccessible::RadioButton, u"Метод k-кратного учета"_s},
        {"deprecalc", "Command1", QAccessible::Button, u"Вычислить"_s},
        {"deprecalc", "Command2", QAccessible::Button, u"Отмена"_s},
        {"deprecalc", "Label1", QAccessible::StaticText, u"Начальная стоимость"_s},
        {"deprecalc", "Label6", QAccessible::StaticText, u"Кратность метода"_s},

        {"marginrate", "Form1", QAccessible::Window, u"Маргинальная процентная ставка"_s},
        {"marginrate", "Text1", QAccessible::EditableText, u"Число выплат"_s},
        {"marginrate", "Text2", QAccessible::EditableText, u"Размер ссуды"_s},
        {"marginrate", "Text3", QAccessible::EditableText, u"Размер одной выплаты"_s},
        {"marginrate", "Text4", QAccessible::EditableText, u"Процентная ставка, %"_s},
        {"marginrate", "Text5", QAccessible::EditableText, u"Текущий объем ссуды"_s},
        {"marginrate", "Text6", QAccessible::EditableText, u"Маргинальная процентная ставка, %"_s},
        {"marginrate", "Command1", QAccessible::Button, u"Вычислить"_s},
        {"marginrate", "Command2", QAccessible::Button, u"Отмена"_s},

        {"daycount", "Form1", QAccessible::Window, u"Счет дней"_s},
        {"daycount", "Calendar1", QAccessible::Table, u"Дата отсчета"_s},
        {"daycount", "qt_calendar_prevmonth", QAccessible::Button, u"Предыдущий месяц"_s},
        {"daycount", "qt_calendar_nextmonth", QAccessible::Button, u"Следующий месяц"_s},
        {"daycount", "qt_calendar_yearedit", QAccessible::SpinBox, u"Год"_s},
        {"daycount", "clockFace", QAccessible::Clock, u"Часы"_s},

        {"strshift", "Form1", QAccessible::Window, u"Преобразование строк"_s},
        {"strshift", "Text1", QAccessible::EditableText, u"Первоначальная строка"_s},
        {"strshift", "Text2", QAccessible::EditableText, u"Преобразованная строка"_s},
        {"strshift", "Command1", QAccessible::Button, u"Задом наперед"_s},
        {"strshift", "Command2", QAccessible::Button, u"По кругу"_s},
        {"strshift", "Command3", QAccessible::Button, u"Сдвиг по алфавиту"_s},

        {"weekspin", "Form1", QAccessible::Window, u"Перечисленный тип"_s},
        {"weekspin", "UpDown1", QAccessible::SpinBox, u"Понедельник"_s},
        {"weekspin", "Label1", QAccessible::StaticText, u"Понедельник"_s},

        {"fmtgallery", "Form1", QAccessible::Window, u"Примеры именованных форматов"_s},
    };
    for (const Row& row : rows) {
        if (QLatin1String(row.program) != QLatin1String(PROGRAM))
            continue;
        QTest::addRow("%s %s", row.program, row.control)
            << QString::fromLatin1(row.program) << QString::fromLatin1(row.control) << row.role << row.name;
    }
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
