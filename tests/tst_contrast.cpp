// The contrast of every text on a program's form, in every state a user reaches, on a light,
// a dark and a high-contrast desktop: the colour each control paints its text in against the
// one it paints behind it, in each colour group the control can be shown in. Built once for
// each program (PROGRAM, FORM_HEADER); the table holds the states of all.
#include FORM_HEADER
#include "runtime/host/contrast.h"
#include "runtime/testing/desktoppalettes.h"
#include "runtime/testing/fixedclock.h"
#include "runtime/testing/scripteddialogs.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextCharFormat>

using namespace Qt::StringLiterals;

namespace {

// One text in one colour group, with the contrast it has and the least it may have. The group and
// the control's name are already part of `what`, so a list of these from many controls can be
// reported without looking back at the widgets.
struct Measure {
    QString what;
    double ratio;
    double minimum;
};

// Collects the measures of a single control. It holds only a pointer to the control, which must
// outlive it; the finished list in `all` holds values, so it can be copied out and kept after both
// are gone.
class Measures {
public:
    explicit Measures(const QWidget* control) : control_(control) {}

    // Text of `foreground` on `background`, in each group the control is shown in.
    void text(const QString& what, QPalette::ColorRole foreground, QPalette::ColorRole background, double minimum)
    {
        for (const auto group : groups())
            add(what, palette().color(group, foreground), palette().color(group, background), minimum, group);
    }
    // For colours that are not simply two roles of the control's own palette: the caller has
    // resolved them for `group`, which here only labels the measure.
    void colours(const QString& what, const QColor& foreground, const QColor& background, double minimum,
                 QPalette::ColorGroup group)
    {
        add(what, foreground, background, minimum, group);
    }
    // An enabled control is seen both in the window that has the focus and in one that has lost
    // it, so each of its texts is measured twice; a disabled one is measured once.
    QList<QPalette::ColorGroup> groups() const
    {
        if (!control_->isEnabled())
            return {QPalette::Disabled};
        return {QPalette::Active, QPalette::Inactive};
    }
    QPalette palette() const { return control_->palette(); }

    QList<Measure> all;

private:
    void add(const QString& what, const QColor& foreground, const QColor& background, double minimum,
             QPalette::ColorGroup group)
    {
        // Indexed by the value of QPalette::ColorGroup, so the order has to stay Qt's: Active 0,
        // Disabled 1, Inactive 2.
        static const char* const names[] = {"active", "disabled", "inactive"};
        // The three-argument arg() replaces all places in one pass, so a percent sign inside a
        // name is not taken for a place. An enabled Text1 gives "Text1 text (active)" and "Text1
        // text (inactive)".
        all.append({u"%1 %2 (%3)"_s.arg(control_->objectName(), what, QLatin1String(names[group])),
                    rt::contrastRatio(foreground, background), minimum});
    }
    const QWidget* control_;
};

// A disabled field still shows a result, read as any text; other disabled text is greyed.
double minimumFor(const QWidget* control, bool result = false)
{
    return control->isEnabled() || result ? rt::TextContrast : rt::GreyedContrast;
}

// The calendar paints its page with the formats it keeps and its palette, as Qt's month view
// does: the days in Text on Base merged with the weekday's and the header's formats, the
// other months' days in the disabled Text, the selected day in HighlightedText on Highlight,
// the month bar in its buttons' text on the bar's Window.
void measureCalendar(const QCalendarWidget* calendar, Measures& measures)
{
    // The calendar's inner widgets are reached by the object names Qt gives them, which are not
    // part of its documented interface; a Qt that renamed them would break these lookups.
    const auto* page = calendar->findChild<QAbstractItemView*>(u"qt_calendar_calendarview"_s);
    const QPalette colours = page->palette();
    for (const auto group : measures.groups()) {
        const QColor base = colours.color(group, QPalette::Base);
        for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
            // A format that sets no foreground returns a brush of style NoBrush, whose color()
            // says nothing about what is painted, so the palette's Text stands in for it.
            const QBrush own = calendar->weekdayTextFormat(Qt::DayOfWeek(day)).foreground();
            const QColor text = own.style() == Qt::NoBrush ? colours.color(group, QPalette::Text) : own.color();
            measures.colours(u"day %1"_s.arg(day), text, base, rt::TextContrast, group);
        }
        // The format is the same for each group; only the palette colours used where it leaves a
        // brush unset differ. Foreground and background fall back separately, since a format may
        // set just one.
        const QTextCharFormat header = calendar->headerTextFormat();
        measures.colours(u"weekday names"_s,
                         header.foreground().style() == Qt::NoBrush ? colours.color(group, QPalette::Text)
                                                                    : header.foreground().color(),
                         header.background().style() == Qt::NoBrush ? base : header.background().color(),
                         rt::TextContrast, group);
        // The text colour comes from the Disabled group whichever group is being measured, while
        // the background follows the group.
        measures.colours(u"another month's days"_s, colours.color(QPalette::Disabled, QPalette::Text), base,
                         rt::GreyedContrast, group);
        measures.colours(u"selected day"_s, colours.color(group, QPalette::HighlightedText),
                         colours.color(group, QPalette::Highlight), rt::TextContrast, group);
    }
    const auto* bar = calendar->findChild<QWidget*>(u"qt_calendar_navigationbar"_s);
    const auto* month = calendar->findChild<QWidget*>(u"qt_calendar_monthbutton"_s);
    // Taken outside the loop above because these colours come from the button's and the bar's own
    // palettes, not the page's. With seven weekdays, the header, the other days, the selection and
    // this, a calendar yields 11 measures per group, 22 when enabled.
    for (const auto group : measures.groups())
        measures.colours(u"month bar"_s, month->palette().color(group, month->foregroundRole()),
                         bar->palette().color(group, bar->backgroundRole()), rt::TextContrast, group);
}

// Picks the roles by the control's class. A widget of no class listed here adds nothing, so a new
// kind of control with text needs a branch of its own, or it goes unmeasured without a failure.
void measure(const QWidget* control, Measures& measures)
{
    if (const auto* calendar = qobject_cast<const QCalendarWidget*>(control)) {
        measureCalendar(calendar, measures);
    } else if (qobject_cast<const QLineEdit*>(control)) {
        // Passing true holds a disabled field to the full text contrast too.
        measures.text(u"text"_s, QPalette::Text, QPalette::Base, minimumFor(control, true));
    } else if (qobject_cast<const QPushButton*>(control)) {
        measures.text(u"caption"_s, QPalette::ButtonText, QPalette::Button, minimumFor(control));
    } else if (qobject_cast<const QRadioButton*>(control) || qobject_cast<const QGroupBox*>(control)
               || qobject_cast<const QLabel*>(control)) {
        measures.text(u"caption"_s, QPalette::WindowText, QPalette::Window, minimumFor(control));
    } else if (const auto* form = qobject_cast<const rt::Form*>(control); form && !form->printedLines().isEmpty()) {
        measures.text(u"printed lines"_s, QPalette::WindowText, QPalette::Window, rt::TextContrast);
    }
}

// A key name used in a "key" step must be listed here, or the step sends Key_unknown.
Qt::Key keyNamed(const QString& name)
{
    static const QHash<QString, Qt::Key> keys{{u"Return"_s, Qt::Key_Return}, {u"Up"_s, Qt::Key_Up},
                                              {u"Right"_s, Qt::Key_Right}, {u"Tab"_s, Qt::Key_Tab}};
    return keys.value(name, Qt::Key_unknown);
}

} // namespace

class ContrastTest : public QObject {
    Q_OBJECT
private slots:
    void everyText_data();
    void everyText();
};

// Makes a row for each pair of a look and a state of this program.
void ContrastTest::everyText_data()
{
    QTest::addColumn<QPalette>("look");
    QTest::addColumn<QStringList>("steps");  // "click CONTROL", "type CONTROL TEXT", "key CONTROL KEY"

    struct State {
        const char* program;
        const char* name;
        QStringList steps;
    };
    // Steps are split at single spaces and at most three words are used, so the text to type
    // cannot contain a space.
    const State states[] = {
        {"deprecalc", "as it opens", {}},
        {"deprecalc", "Стандартный метод, a period typed", {u"click Option2"_s, u"type Text4 3"_s}},
        {"deprecalc", "Метод k-кратного учета", {u"click Option3"_s, u"type Text4 3"_s}},
        {"deprecalc", "back to Равномерный метод", {u"click Option3"_s, u"click Option1"_s}},
        {"deprecalc", "computed",
         {u"type Text1 10000"_s, u"type Text2 1000"_s, u"type Text3 5"_s, u"click Command1"_s}},
        {"marginrate", "as it opens", {}},
        {"marginrate", "computed",
         {u"type Text1 12"_s, u"type Text2 1000"_s, u"type Text3 100"_s, u"type Text4 1"_s, u"click Command1"_s}},
        {"daycount", "as it opens", {}},
        {"daycount", "a day picked", {u"key qt_calendar_calendarview Right"_s, u"key qt_calendar_calendarview Return"_s}},
        {"strshift", "as it opens", {}},
        {"strshift", "reversed", {u"type Text1 abc"_s, u"click Command1"_s}},
        {"weekspin", "as it opens", {}},
        {"weekspin", "at 6", {u"key UpDown1 Up"_s, u"key UpDown1 Up"_s, u"key UpDown1 Up"_s, u"key UpDown1 Up"_s,
                              u"key UpDown1 Up"_s, u"key UpDown1 Up"_s}},
        {"fmtgallery", "as it opens", {}},
        {"threebuttons", "as it opens", {}},
        {"greeter", "as it opens", {}},
    };
    for (const rt::testing::Look& look : rt::testing::looks()) {
        for (const State& state : states) {
            // The other programs' states name controls that this Form1 need not have, so they are
            // left out.
            if (QLatin1String(state.program) == QLatin1String(PROGRAM))
                QTest::addRow("%s, %s", look.name, state.name) << look.palette << state.steps;
        }
    }
}

void ContrastTest::everyText()
{
    QFETCH(QPalette, look);
    QFETCH(QStringList, steps);
    QLocale::setDefault(QLocale(u"ru_RU"_s));
    // Set before the form is built, so that it is constructed and started under the look being
    // tested. The palette belongs to the application and outlasts the row, but each row sets its
    // own.
    QApplication::setPalette(look);
    rt::testing::ScriptedDialogs dialogs;
    rt::testing::FixedClock clock(QDateTime(QDate(2024, 12, 21), QTime(12, 0)));
    // A new form for each row, so the steps start from the opening state. It is declared after the
    // dialogs and the clock, and so is destroyed before them.
    Form1 form;
    form.start();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    for (const QString& step : steps) {
        const QStringList words = step.split(u' ');
        auto* control = form.findChild<QWidget*>(words.value(1));
        QVERIFY2(control, qPrintable(step));
        if (words[0] == u"click"_s) {
            qobject_cast<QAbstractButton*>(control)->click();
        } else if (words[0] == u"type"_s) {
            control->setFocus();
            QTest::keyClicks(control, words.value(2));
        } else if (words[0] == u"key"_s) {
            control->setFocus();
            QTest::keyClick(control, keyNamed(words.value(2)));
        }
    }

    QList<Measure> all;
    // findChildren() does not return the form itself, which may have printed lines to measure.
    QList<const QWidget*> controls{&form};
    for (const QWidget* control : form.findChildren<QWidget*>()) {
        // The calendar's parts are measured with it.
        const QWidget* up = control->parentWidget();
        // The walk starts at the parent, so a calendar is not taken for a part of itself; `up`
        // ends null when no calendar encloses the control.
        while (up && !qobject_cast<const QCalendarWidget*>(up))
            up = up->parentWidget();
        // Controls hidden in this state are skipped, since the user cannot read them.
        if (!up && control->isVisibleTo(&form))
            controls << control;
    }
    for (const QWidget* control : controls) {
        Measures measures(control);
        measure(control, measures);
        all << measures.all;
    }
    QStringList low;
    // Only lowered from here, so it stays 21 if nothing was measured; the test then passes and the
    // log shows 0 texts.
    double lowest = 21;
    for (const Measure& each : all) {
        lowest = std::min(lowest, each.ratio);
        // A ratio equal to the minimum passes. Failures are gathered rather than checked one by
        // one, so a single run reports every low text of the row.
        if (each.ratio < each.minimum)
            low << u"%1: %2 (%3 at least)"_s.arg(each.what).arg(each.ratio, 0, 'f', 2).arg(each.minimum);
    }
    // Logged before the check, so the figures appear for a failing row as well.
    qInfo("%lld texts, the lowest contrast %.2f", qlonglong(all.size()), lowest);
    QVERIFY2(low.isEmpty(), qPrintable(low.join(u"; "_s)));
}

QTEST_MAIN(ContrastTest)
#include "tst_contrast.moc"
