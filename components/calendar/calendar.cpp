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
#include <QTimer>
#include <algorithm>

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
    // How to move on the page, which a screen reader tells as the page comes to have the focus.
    page_->setAccessibleDescription(QStringLiteral(
        "Стрелки: день и неделя; Page Up и Page Down: месяц; Shift+Page Up и Shift+Page Down: год; "
        "четыре цифры года: тот же день того года; Enter или пробел: выбрать день"));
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

// The same day of `year`, or the month's last where the month is shorter that year; a year
// beyond the range changes nothing.
void Calendar::moveToYear(int year)
{
    const QDate from = selectedDate();
    const QDate first(year, from.month(), 1);
    if (!first.isValid())
        return;
    const QDate day(year, from.month(), std::min(from.day(), first.daysInMonth()));
    if (day < minimumDate() || day > maximumDate())
        return;
    setHasDate(true);
    setSelectedDate(day);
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
        // Coming to the page, the reader is on the day it holds, once the page's own focus
        // has been told.
        if (watched == page_ && hasDate_
            && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            QTimer::singleShot(0, this, [this] { calendarDayFocused(this); });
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
    calendarKeyPressed(this);
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    const bool digit = key->key() >= Qt::Key_0 && key->key() <= Qt::Key_9;
    if (!digit || modifiers != Qt::NoModifier)
        yearTyped_.clear();
    if (modifiers == Qt::ShiftModifier && (key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown)) {
        moveToYear(selectedDate().year() + (key->key() == Qt::Key_PageUp ? -1 : 1));
        return true;
    }
    if (modifiers != Qt::NoModifier)
        return false;
    if (digit) {
        yearTyped_.append(QChar(u'0' + (key->key() - Qt::Key_0)));
        if (yearTyped_.size() == 4)
            moveToYear(std::exchange(yearTyped_, {}).toInt());
        return true;
    }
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
