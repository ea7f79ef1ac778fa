/*
 * Checks that touching any property the runtime declares loads the form when it happens inside
 * Initialize, and that the windowed controls share one set of properties. The rows are not written
 * by hand: they come from the meta-objects in kinds, so a property added to one of those classes
 * is tested without a change here. Each access row starts a new EveryKindForm, whose Initialize
 * runs the row's access and records the outcome for the test to compare. Values to write are read
 * from a reference form started once before the tests.
 */
#include "components/calendar/calendar.h"
#include "components/updown/updown.h"
#include "runtime/host/commandbutton.h"
#include "runtime/host/form.h"
#include "runtime/host/frame.h"
#include "runtime/host/label.h"
#include "runtime/host/line.h"
#include "runtime/host/optionbutton.h"
#include "runtime/host/shape.h"
#include "runtime/host/textbox.h"
#include "runtime/host/timer.h"
#include "runtime/lib/error.h"
#include "runtime/testing/scripteddialogs.h"

#include <QMetaProperty>
#include <QSet>
#include <QTest>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Every kind of control the runtime offers, and the form itself.
const QList<const QMetaObject*> kinds{
    &rt::Form::staticMetaObject,          &rt::Label::staticMetaObject,
    &rt::TextBox::staticMetaObject,       &rt::CommandButton::staticMetaObject,
    &rt::OptionButton::staticMetaObject,  &rt::Frame::staticMetaObject,
    &rt::Timer::staticMetaObject,         &rt::Shape::staticMetaObject,
    &rt::Line::staticMetaObject,          &rt::UpDown::staticMetaObject,
    &rt::Calendar::staticMetaObject,
};

// "rt::Label" -> "Label": the name the kind's control has on the form.
QString kindName(const QMetaObject* kind)
{
    // The result has to equal the object name given in EveryKindForm, because ofKind looks
    // controls up by it.
    return QString::fromLatin1(kind->className()).remove(u"rt::"_s);
}

// The properties the runtime declares for a kind, its own classes' and not Qt's.
QList<QMetaProperty> runtimeProperties(const QMetaObject* kind)
{
    QList<QMetaProperty> properties;
    QSet<QByteArray> seen;
    // Climbs from the class to its bases and stops at the first one outside rt. For Timer that is
    // QTimer, so Interval and Enabled are listed, while QTimer's interval and QObject's objectName
    // are not.
    for (const QMetaObject* level = kind; level && QByteArrayView(level->className()).startsWith("rt::");
         level = level->superClass()) {
        for (int i = level->propertyOffset(); i < level->propertyCount(); ++i) {
            const QMetaProperty property = level->property(i);
            // A property declared again in a derived class is met there first, so that declaration
            // is kept and the base's is skipped; without this the test would get two rows of one
            // name.
            if (!seen.contains(property.name())) {
                seen.insert(property.name());
                properties << property;
            }
        }
    }
    return properties;
}

} // namespace

// One control of every kind, each named for its kind. Its Initialize makes the one access
// under test and notes whether that loaded the form.
class EveryKindForm : public rt::Form {
public:
    EveryKindForm() : rt::Form(6000, 4000)
    {
        // Each name must be the class name without its namespace, or ofKind finds nothing for that
        // kind.
        add<rt::Label>("Label", 0, 0, 1000, 300, 0);
        add<rt::TextBox>("TextBox", 1200, 0, 1500, 375, 1);
        add<rt::CommandButton>("CommandButton", 1200, 400, 1200, 400, 2);
        auto* frame = add<rt::Frame>("Frame", 0, 1200, 1800, 1200, 3);
        add<rt::OptionButton>("OptionButton", frame, 120, 240, 1500, 300, 4);
        add<rt::UpDown>("UpDown", 2800, 0, 240, 495, 5);
        add<rt::Calendar>("Calendar", 2000, 1200, 3500, 2500, 6);
        addUnplaced<rt::Timer>("Timer");
        addUnplaced<rt::Shape>("Shape", 0.0, 2500.0, 1500.0, 1000.0);
        addUnplaced<rt::Line>("Line", 0.0, 0.0, 1500.0, 1500.0);
        on(this, &EveryKindForm::Initialize, &EveryKindForm::Form_Initialize);
    }

    // The form is not its own child, so it is answered directly. The search for the others is
    // recursive, which is how the OptionButton inside the Frame is found; an unknown name gives
    // null.
    QObject* ofKind(const QString& kind) { return kind == u"Form"_s ? this : findChild<QObject*>(kind); }

    // Must be set before start, since Initialize runs during it. Left empty, as in the reference
    // form, it makes Initialize do nothing and outcome stay empty.
    std::function<void(EveryKindForm&)> access;
    QString outcome;

private:
    void Form_Initialize()
    {
        if (!access)
            return;
        try {
            access(*this);
            // Asked while Initialize is still running. The reference form touches nothing there
            // and is loaded by the time start returns, so a check made after start would pass even
            // for an access that loads nothing.
            outcome = isLoaded() ? u"loaded"_s : u"not loaded"_s;
        } catch (const rt::RuntimeError& error) {
            // Turned into text so that a refused access fails the comparison with its own message.
            outcome = u"refused: "_s + error.message();
        }
    }
};

class TouchTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyPropertyLoads_data();
    void everyPropertyLoads();
    void windowedControlsShareTheirProperties_data();
    void windowedControlsShareTheirProperties();

private:
    // A started form, whose properties give each write a value its control takes.
    std::unique_ptr<EveryKindForm> reference;
    // Its log must still be empty after each access, so a dialog recorded there fails the row.
    rt::testing::ScriptedDialogs dialogs;
};

void TouchTest::initTestCase()
{
    // Qt Test runs this once before the other tests and skips them if it fails, so they can use
    // the reference form without checking it.
    reference = std::make_unique<EveryKindForm>();
    reference->start();
    QVERIFY(reference->isLoaded());
}

void TouchTest::everyPropertyLoads_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<bool>("write");
    for (const QMetaObject* kind : kinds) {
        const QString name = kindName(kind);
        for (const QMetaProperty& property : runtimeProperties(kind)) {
            QTest::addRow("%s %s read", qPrintable(name), property.name()) << name << QByteArray(property.name()) << false;
            // A read-only property gets just its read row. Timer, with two writable properties,
            // gives four rows.
            if (property.isWritable())
                QTest::addRow("%s %s write", qPrintable(name), property.name()) << name << QByteArray(property.name()) << true;
        }
    }
}

// The first read or write of any property, of the form or of any control, after the
// description loads the form.
void TouchTest::everyPropertyLoads()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, property);
    QFETCH(bool, write);
    QObject* source = reference->ofKind(kind);
    QVERIFY(source);
    // Read from a loaded form and written back unchanged, so the write row needs no table of
    // suitable values for each property.
    const QVariant value = source->property(property.constData());
    QVERIFY(value.isValid());

    // A new form for each row: a form that is already loaded could not show that the access loads
    // it.
    EveryKindForm form;
    QVERIFY(form.ofKind(kind));
    form.access = [&](EveryKindForm& self) {
        QObject* control = self.ofKind(kind);
        // setProperty reports a missing property or an unsuitable type only by returning false.
        // The exception is caught in Form_Initialize and shows up as a "refused" outcome.
        if (write && !control->setProperty(property.constData(), value))
            throw rt::RuntimeError(rt::InternalError, u"the value read from a form is not taken back"_s);
        // The value is not needed; calling the getter is the access under test.
        if (!write)
            control->property(property.constData());
    };
    // Shows that neither building the form nor looking up the control has loaded it, so the load
    // seen later comes from the access.
    QVERIFY(!form.isLoaded());
    form.start();
    QCOMPARE(form.outcome, u"loaded"_s);
    QCOMPARE(dialogs.log(), QStringList());
}

void TouchTest::windowedControlsShareTheirProperties_data()
{
    QTest::addColumn<const QMetaObject*>("kind");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QByteArray>("type");
    const QList<const QMetaObject*> windowed{
        &rt::Label::staticMetaObject,        &rt::TextBox::staticMetaObject, &rt::CommandButton::staticMetaObject,
        &rt::OptionButton::staticMetaObject, &rt::Frame::staticMetaObject,   &rt::UpDown::staticMetaObject,
        &rt::Calendar::staticMetaObject,
    };
    const QList<std::pair<QByteArray, QByteArray>> shared{
        {"Left", "double"},   {"Top", "double"},    {"Width", "double"},   {"Height", "double"},
        {"Visible", "bool"},  {"Enabled", "bool"},  {"TabIndex", "int"},
    };
    // Seven kinds by seven properties, 49 rows. Form, Timer, Shape and Line are left out.
    for (const QMetaObject* kind : windowed) {
        for (const auto& [property, type] : shared)
            QTest::addRow("%s %s", qPrintable(kindName(kind)), property.constData()) << kind << property << type;
    }
}

// Every windowed control declares its place, size, Visible, Enabled and TabIndex as properties
// of its own class, from the one shared declaration, readable and writable.
void TouchTest::windowedControlsShareTheirProperties()
{
    QFETCH(const QMetaObject*, kind);
    QFETCH(QByteArray, property);
    QFETCH(QByteArray, type);
    const int index = kind->indexOfProperty(property.constData());
    // One check covers two failures: a missing property has index -1, and an inherited one has an
    // index below the class's own offset.
    QVERIFY2(index >= kind->propertyOffset(), "not a property of the control's own class");
    const QMetaProperty declared = kind->property(index);
    QCOMPARE(QByteArray(declared.typeName()), type);
    QVERIFY(declared.isReadable());
    QVERIFY(declared.isWritable());
}

QTEST_MAIN(TouchTest)
#include "tst_touch.moc"
