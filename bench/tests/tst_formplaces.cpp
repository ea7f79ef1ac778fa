// Builds one program's form (FORM_HEADER, PROGRAM; one executable a program, as every form is
// a Form1), starts it and checks that what Qt alone holds for it (bench/formplaces.h) is what
// the form shows as it is first painted: its client area, its printed lines, and each
// windowed control's kind, container, place in pixels, visibility and caption, in the order
// of its description; and whether it draws shapes and lines, which Qt alone stands for with
// daycount's clock.
#include FORM_HEADER
#include "bench/formplaces.h"
#include "runtime/host/control.h"

#include <QTest>
#include <algorithm>

Q_DECLARE_METATYPE(formplaces::Widget)

using namespace Qt::StringLiterals;

namespace {

// The standard widget that stands for a control in Qt alone.
QString kindOf(const QWidget* control)
{
    if (control->inherits("rt::Label"))
        return control->property("BorderStyle").toInt() == 1 ? u"boxed"_s : u"label"_s;
    for (const auto& [type, kind] : {std::pair{"rt::TextBox", u"edit"_s},
                                     {"rt::CommandButton", u"button"_s},
                                     {"rt::OptionButton", u"radio"_s},
                                     {"rt::Frame", u"group"_s},
                                     {"rt::UpDown", u"updown"_s},
                                     {"rt::Calendar", u"calendar"_s}}) {
        if (control->inherits(type))
            return kind;
    }
    return QString::fromLatin1(control->metaObject()->className());
}

QString captionOf(const QWidget* control)
{
    for (const char* property : {"Caption", "Text"}) {
        if (const QVariant value = control->property(property); value.isValid())
            return value.toString();
    }
    return QString();
}

} // namespace

// The form as it is first painted: started, with no turn of the event loop yet, so that no
// timer has run.
class StartedForm : public Form1 {
public:
    StartedForm() { start(); }

    // Its windowed controls, in the order of its description.
    QList<QWidget*> controls() const
    {
        QList<QWidget*> found;
        for (QWidget* widget : findChildren<QWidget*>()) {
            if (dynamic_cast<rt::Control*>(widget))
                found.append(widget);
        }
        return found;
    }
};

class FormPlacesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void window();
    void control_data();
    void control();

private:
    formplaces::Form entry;
};

void FormPlacesTest::initTestCase()
{
    QVERIFY2(formplaces::forms().contains(QStringLiteral(PROGRAM)), "bench/formplaces.h has no entry for " PROGRAM);
    entry = formplaces::forms().value(QStringLiteral(PROGRAM));
}

void FormPlacesTest::window()
{
    const StartedForm form;
    QCOMPARE(form.size(), entry.client);
    QCOMPARE(form.printedLines().size(), entry.lines);
    // Qt alone paints daycount's clock for the shapes and lines a form draws.
    const QList<QObject*> children = form.findChildren<QObject*>(Qt::FindDirectChildrenOnly);
    QCOMPARE(std::any_of(children.cbegin(), children.cend(),
                         [](const QObject* child) { return child->inherits("rt::GraphicalControl"); }),
             entry.clock);
    QStringList names;
    for (const QWidget* control : form.controls())
        names.append(control->objectName());
    QStringList held;
    for (const formplaces::Widget& widget : entry.widgets)
        held.append(widget.name);
    QCOMPARE(held, names);
}

void FormPlacesTest::control_data()
{
    QTest::addColumn<formplaces::Widget>("widget");
    for (const formplaces::Widget& widget : entry.widgets)
        QTest::newRow(qPrintable(widget.name)) << widget;
}

void FormPlacesTest::control()
{
    if (entry.widgets.isEmpty())
        QSKIP("The form has no windowed controls");
    QFETCH(formplaces::Widget, widget);
    const StartedForm form;
    const QWidget* control = form.findChild<QWidget*>(widget.name);
    QVERIFY(control && dynamic_cast<const rt::Control*>(control));
    QCOMPARE(kindOf(control), widget.kind);
    QCOMPARE(control->parentWidget() == &form ? QString() : control->parentWidget()->objectName(), widget.container);
    QCOMPARE(control->geometry(), widget.place);
    QCOMPARE(control->isVisible(), widget.shown);
    QCOMPARE(captionOf(control), widget.caption);
}

QTEST_MAIN(FormPlacesTest)
#include "tst_formplaces.moc"
