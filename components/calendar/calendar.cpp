#include "components/calendar/calendar.h"

#include "components/calendar/pageaccessible.h"

#include "runtime/host/announcement.h"
#include "runtime/host/applicationhooks.h"
#include "runtime/host/contrast.h"
#include "runtime/lib/conversion.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextCharFormat>

namespace rt {

namespace {

// The page's accessible table is made when a screen reader first asks for it, which may be
// while the calendar is being built.
QWidget* withAccessiblePage(QWidget* container)
{
    installApplicationHooks();
    return container;
}

} // namespace

Calendar::Calendar(QWidget* container) : WindowedControl<QCalendarWidget>(withAccessiblePage(container))
{
    // Compact enough to keep the day numbers and the month bar legible in the 273 x 145
    // pixels the forms give it; typing a date into the page is left out because Enter on
    // the page is a click.
    setVerticalHeaderFormat(NoVerticalHeader);
    setHorizontalHeaderFormat(ShortDayNames);
    setDateEditEnabled(false);
    // The days a date value can hold; the page shows the days beyond them but offers none.
    setDateRange(QDate(100, 1, 1), QDate(9999, 12, 31));

    // The arrows of the month bar show icons alone; a screen reader reads these names.
    if (auto* previous = findChild<QWidget*>(QStringLiteral("qt_calendar_prevmonth")))
        previous->setAccessibleName(QStringLiteral("Предыдущий месяц"));
    if (auto* next = findChild<QWidget*>(QStringLiteral("qt_calendar_nextmonth")))
        next->setAccessibleName(QStringLiteral("Следующий месяц"));
    if (auto* year = findChild<QWidget*>(QStringLiteral("qt_calendar_yearedit")))
        year->setAccessibleName(QStringLiteral("Год"));

    keepColoursReadable();

    page_ = findChild<QAbstractItemView*>(QStringLiteral("qt_calendar_calendarview"));
    page_->installEventFilter(this);
    page_->viewport()->installEventFilter(this);

    // A screen reader reads the day that the page moves to, not the month it turns to.
    connect(this, &QCalendarWidget::currentPageChanged, this, [this](int year, int month) {
        calendarPageRenamed(this);
        const QWidget* focus = QApplication::focusWidget();
        if (focus && (focus == this || isAncestorOf(focus)))
            announce(this, locale().standaloneMonthName(month) + u' ' + QString::number(year));
    });

    connect(this, &QCalendarWidget::clicked, this, &Calendar::dayClicked);
    connect(this, &QCalendarWidget::selectionChanged, this, [this] { setHasDate(true); });
    // Turning the page back to the month of the last day held highlights that day again.
    connect(page_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected) {
                if (!hasDate_ && !selected.isEmpty())
                    clearHighlight();
            });
}

QVariant Calendar::Value() const
{
    touch();
    return hasDate_ ? QVariant(selectedDate()) : QVariant();
}

void Calendar::setValue(const QVariant& value)
{
    touch();
    const bool nullDate = value.metaType() == QMetaType::fromType<QDate>() && value.toDate().isNull();
    if (!value.isValid() || value.isNull() || nullDate) {
        setHasDate(false);
        return;
    }
    const QDate day = toDate(value).date();
    setSelectedDate(day);
    setHasDate(true);
}

// The desktop's colours, each text at least 4.5 against what it stands on (the greyed days of
// another month 3, as a disabled text may be): the weekend days in a red that reads on the
// page, the selected day and the month bar on a highlight that its text reads on.
void Calendar::keepColoursReadable()
{
    const QPalette desktop = parentWidget() ? parentWidget()->palette() : QApplication::palette();
    QPalette colours = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor text = desktop.color(group, QPalette::HighlightedText);
        // A style may shade a highlight lighter towards its top: a little to spare.
        colours.setColor(group, QPalette::Highlight,
                         keepContrast(desktop.color(group, QPalette::Highlight), text, TextContrast * 1.15));
        colours.setColor(group, QPalette::HighlightedText, text);
    }
    const QColor base = desktop.color(QPalette::Active, QPalette::Base);
    colours.setColor(QPalette::Disabled, QPalette::Text,
                     keepContrast(desktop.color(QPalette::Disabled, QPalette::Text), base, GreyedContrast));
    colouring_ = true;
    setPalette(colours);
    colouring_ = false;

    QTextCharFormat weekend;
    weekend.setForeground(keepContrast(QColor(Qt::red), base));
    setWeekdayTextFormat(Qt::Saturday, weekend);
    setWeekdayTextFormat(Qt::Sunday, weekend);
}

void Calendar::changeEvent(QEvent* event)
{
    WindowedControl<QCalendarWidget>::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && !colouring_)
        keepColoursReadable();
}

// Without a date the page shows no day as picked.
void Calendar::setHasDate(bool hasDate)
{
    if (hasDate == hasDate_)
        return;
    hasDate_ = hasDate;
    setSelectionMode(hasDate ? SingleSelection : NoSelection);
    if (!hasDate)
        clearHighlight();
}

// The page keeps the last day highlighted in every selection mode.
void Calendar::clearHighlight()
{
    page_->selectionModel()->clearSelection();
}

void Calendar::dayClicked()
{
    setHasDate(true);
    // A program may answer the day picked at its next tick, as daycount's count does.
    answerAwaited(this);
    emit Click();
}

// A day of the range stands at this point of the page's viewport: the days beyond the
// range, and the row of weekday names, are cells the page does not enable.
bool Calendar::offersDayAt(QPoint point) const
{
    const QModelIndex cell = page_->indexAt(point);
    return cell.isValid() && (cell.flags() & Qt::ItemIsEnabled);
}

// Without a date the page ignores the mouse and the arrow keys. A press on a day it offers
// picks that day, as it does on a page with a date, so it gives the calendar its date back
// before the page sees it; the arrow keys then start from the day it last held.
bool Calendar::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        // Coming to the page, the reader hears the day under the focus; the day it holds is
        // said as a whole.
        if (watched == page_ && hasDate_
            && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            announce(this, locale().toString(selectedDate(), QLocale::LongFormat));
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && offersDayAt(mouse->position().toPoint()))
            setHasDate(true);
        return false;
    }
    case QEvent::KeyPress:
        break;
    default:
        return false;
    }
    if (watched != page_)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        answerAwaited(this);
        emit Click();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        setHasDate(true);
        return false;
    default:
        return false;
    }
}

} // namespace rt
