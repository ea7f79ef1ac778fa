/*
 * Gives a screen reader its own reading of a QCalendarWidget's page of days. A factory answers
 * Qt's accessibility queries for that page with a table, which makes a cell object for a child
 * number when it is first asked for and keeps its id for later. A cell stores just its number and
 * kind and works out its name, place and state from the live widget and model, so it goes on
 * answering after a page turn. The functions at the end pass on focus, key presses and renamed
 * pages, and set which day still carries the description.
 */
#include "components/calendar/pageaccessible.h"

#include "runtime/host/applicationhooks.h"

#include <QAccessibleWidget>
#include <QCalendarWidget>
#include <QHash>
#include <QItemSelectionModel>
#include <QPointer>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace rt {

namespace {

const QString pageName = u"qt_calendar_calendarview"_s;
constexpr int weeks = 6;
constexpr int weekdays = 7;

// Where the page's model keeps what, and the numbering of the table's children.
//
// The view announces the focus on a day by a child number that counts its two headers,
// hidden as they are: a row above the model's first row and a column before its first
// column. The children follow that numbering; the headers' places hold hidden objects. The
// model's own first row (the weekday names) becomes the column headers, its first column
// (the week numbers, when shown) the row headers.
struct Layout {
    // Both pointers are followed unchecked, as is the view's model, so PageAccessible::isValid()
    // has to hold before the methods below are used.
    const QCalendarWidget* calendar;
    const QTableView* view;

    // Read afresh on each call, since switching a header format on or off shifts the numbering.
    int firstRow() const { return calendar->horizontalHeaderFormat() == QCalendarWidget::NoHorizontalHeader ? 0 : 1; }
    int firstColumn() const { return calendar->verticalHeaderFormat() == QCalendarWidget::NoVerticalHeader ? 0 : 1; }
    // The places in one row: the hidden header's, the week number's if shown, and seven days. That
    // is 8 without week numbers and 9 with them.
    int stride() const { return firstColumn() + weekdays + 1; }
    // With the weekday names shown and no week numbers: (1 + 6 + 1) * 8 = 64, numbered 0 to 63.
    int slotCount() const { return (firstRow() + weeks + 1) * stride(); }
    // Undoes slot(): with a stride of 8, child 42 is row 42 / 8 - 1 = 4, column 42 % 8 - 1 = 1. In
    // the hidden row or column one of them is -1, and the index is invalid.
    QModelIndex index(int slot) const { return view->model()->index(slot / stride() - 1, slot % stride() - 1); }
    // The added ones make room for the hidden headers: row 4, column 1 gives 5 * 8 + 2 = 42.
    int slot(const QModelIndex& index) const { return (index.row() + 1) * stride() + index.column() + 1; }
    // Counts weeks and weekdays from 0 without the headers: with weekday names and no week
    // numbers, week 0, weekday 0 is model row 1, column 0, thus child 17.
    int slotOfDay(int week, int weekday) const { return slot(view->model()->index(firstRow() + week, firstColumn() + weekday)); }
};

// Fixed when the cell is made. Hidden also covers the model's corner, where the weekday names and
// the week numbers meet.
enum class Kind { Hidden, ColumnHeader, RowHeader, Day };

class PageAccessible;

// One place of the table. There is no QObject behind it whose end would make Qt drop it, so
// PageAccessible registers and deletes it by hand.
class PageCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    PageCell(PageAccessible* table, int slot, Kind kind) : table_(table), slot_(slot), kind_(kind) {}

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text type) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast has to be made here, where the type is known: the second base lies at another
        // address than the first, and the caller gets a bare void*.
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    bool isSelected() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int columnIndex() const override;
    int rowIndex() const override;
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

    int slot() const { return slot_; }
    Kind kind() const { return kind_; }

private:
    QModelIndex index() const;
    QDate date() const;

    // Not owned; the table outlives its cells because its destructor deletes them.
    PageAccessible* table_;
    int slot_;
    Kind kind_;
};

class PageAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    PageAccessible(QTableView* view, QCalendarWidget* calendar)
        : QAccessibleWidget(view, QAccessible::Table), calendar_(calendar)
    {
    }
    ~PageAccessible() override { forgetCells(); }

    QTableView* view() const { return static_cast<QTableView*>(widget()); }
    const QCalendarWidget* calendar() const { return calendar_; }
    Layout layout() const { return {calendar_, view()}; }
    // The order matters: the base confirms that the widget still exists before view() is asked for
    // its model.
    bool isValid() const override { return QAccessibleWidget::isValid() && calendar_ && view()->model(); }

    int childCount() const override { return isValid() ? layout().slotCount() : 0; }
    // Looks the cell up in cells_ or makes it, so a number keeps its object until forgetCells()
    // runs. A number outside the layout gives null.
    QAccessibleInterface* child(int slot) const override
    {
        if (!isValid() || slot < 0 || slot >= layout().slotCount())
            return nullptr;
        if (const auto found = cells_.constFind(slot); found != cells_.constEnd())
            return QAccessible::accessibleInterface(*found);
        const Layout at = layout();
        const QModelIndex index = at.index(slot);
        Kind kind = Kind::Day;
        if (slot / at.stride() == 0 || slot % at.stride() == 0)
            kind = Kind::Hidden;
        else if (index.row() < at.firstRow())
            kind = index.column() < at.firstColumn() ? Kind::Hidden : Kind::ColumnHeader;
        else if (index.column() < at.firstColumn())
            kind = Kind::RowHeader;
        auto* cell = new PageCell(const_cast<PageAccessible*>(this), slot, kind);
        // Registering hands the cell to Qt's cache under an id. The map keeps the id rather than
        // the pointer, and each use goes through the cache.
        cells_.insert(slot, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto* cell = dynamic_cast<const PageCell*>(child);
        // A cell of another calendar's page passes the cast too, so its table is compared as well.
        return cell && cell->table() == this ? cell->slot() : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        if (!isValid())
            return nullptr;
        // The point comes in screen coordinates, while indexAt() expects the viewport's.
        const QModelIndex index = view()->indexAt(view()->viewport()->mapFromGlobal(QPoint(x, y)));
        return index.isValid() ? child(layout().slot(index)) : nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        // The view keeps its current day when the focus leaves it, so a valid current index alone
        // does not mean a focused day.
        if (!isValid() || !view()->hasFocus() || !view()->currentIndex().isValid())
            return nullptr;
        return child(layout().slot(view()->currentIndex()));
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // Counts days only: row 2, column 3 is the fourth day of the third week, child 36 with a
    // stride of 8 and the weekday names shown.
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        if (!isValid() || row < 0 || row >= weeks || column < 0 || column >= weekdays)
            return nullptr;
        return child(layout().slotOfDay(row, column));
    }
    QList<QAccessibleInterface*> selectedCells() const override
    {
        QList<QAccessibleInterface*> cells;
        if (!isValid() || !view()->selectionModel())
            return cells;
        const Layout at = layout();
        for (const QModelIndex& index : view()->selectionModel()->selectedIndexes()) {
            // Selected weekday names or week numbers are passed over, so selectedCellCount()
            // counts days alone.
            if (index.row() >= at.firstRow() && index.column() >= at.firstColumn())
                cells << child(at.slot(index));
        }
        return cells;
    }
    int selectedCellCount() const override { return int(selectedCells().size()); }
    QString columnDescription(int column) const override { return weekdayName(column); }
    QString rowDescription(int) const override { return {}; }
    // Whole rows and columns can't be selected through this interface: the queries report none,
    // and the four calls that would change the selection return false and touch nothing.
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return weekdays; }
    int rowCount() const override { return weeks; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent* event) override
    {
        // The days' numbers change with the page, which renames them; anything else may
        // move the cells.
        if (event->modelChangeType() != QAccessibleTableModelChangeEvent::DataChanged)
            forgetCells();
    }

    // The weekday of the page's column, counted from the calendar's first day of the week.
    QString weekdayName(int column) const
    {
        if (!calendar_ || column < 0 || column >= weekdays)
            return {};
        // Qt numbers the weekdays from 1, Monday, to 7, Sunday. With Sunday first, column 0 gives
        // (7 - 1 + 0) % 7 + 1 = 7 and column 1 gives 7 % 7 + 1 = 1, Monday.
        const int day = (int(calendar_->firstDayOfWeek()) - 1 + column) % weekdays + 1;
        return calendar_->locale().dayName(day, QLocale::LongFormat);
    }

    // The day the focus came to on the page, which tells how to move until a key is pressed;
    // -1 once told.
    int arrival = -1;

    // Goes over the cells made so far: a day never asked for has no name that a reader could have
    // kept.
    void renameDays() const
    {
        for (auto each = cells_.constBegin(); each != cells_.constEnd(); ++each) {
            QAccessibleInterface* cell = QAccessible::accessibleInterface(*each);
            if (cell && static_cast<PageCell*>(cell)->kind() == Kind::Day) {
                QAccessibleEvent renamed(cell, QAccessible::NameChanged);
                QAccessible::updateAccessibility(&renamed);
            }
        }
    }

private:
    void forgetCells()
    {
        // The map is emptied before the deletions, so a lookup made meanwhile can't find the id of
        // a cell on its way out.
        const auto ids = cells_;
        cells_.clear();
        for (const QAccessible::Id id : ids)
            QAccessible::deleteAccessibleInterface(id);
    }

    // Goes null when the calendar is destroyed, which isValid() tests.
    QPointer<QCalendarWidget> calendar_;
    // Child number to id; mutable because child(), const in Qt's interface, fills it.
    mutable QHash<int, QAccessible::Id> cells_;
};

bool PageCell::isValid() const
{
    // Switching a header off shortens the numbering, from 72 places to 64 without the week
    // numbers, and a cell numbered past the end is then invalid.
    return table_->isValid() && slot_ < table_->layout().slotCount();
}

QAccessibleInterface* PageCell::parent() const
{
    return table_;
}

QAccessibleInterface* PageCell::table() const
{
    return table_;
}

QModelIndex PageCell::index() const
{
    return table_->isValid() ? table_->layout().index(slot_) : QModelIndex();
}

int PageCell::rowIndex() const
{
    // The weekday names are not counted: with them shown, model row 4 is row 3. A cell that
    // belongs to no week answers -1.
    return kind_ == Kind::Day || kind_ == Kind::RowHeader ? index().row() - table_->layout().firstRow() : -1;
}

int PageCell::columnIndex() const
{
    return kind_ == Kind::Day || kind_ == Kind::ColumnHeader ? index().column() - table_->layout().firstColumn() : -1;
}

// The page shows six weeks around its month: a number above 7 in its first week belongs to
// the month before, one below 15 in its last two weeks to the month after.
QDate PageCell::date() const
{
    if (kind_ != Kind::Day || !isValid())
        return {};
    const int number = index().data().toInt();
    const int week = rowIndex();
    // Stepping from the first of the month carries the year along: on the page of January 100, a
    // 31 in the first week becomes 31 December 99.
    const QDate first(table_->calendar()->yearShown(), table_->calendar()->monthShown(), 1);
    QDate month = first;
    if (week == 0 && number > 7)
        month = first.addMonths(-1);
    else if (week >= 4 && number < 15)
        month = first.addMonths(1);
    return QDate(month.year(), month.month(), number);
}

QString PageCell::text(QAccessible::Text type) const
{
    // A screen reader tells the description of the day it comes to; moving, it hears the day
    // alone.
    if (type == QAccessible::Description && kind_ == Kind::Day && isValid() && slot_ == table_->arrival)
        return table_->view()->accessibleDescription();
    if (type != QAccessible::Name || !isValid())
        return {};
    switch (kind_) {
    case Kind::Day:
        return table_->calendar()->locale().toString(date(), QLocale::LongFormat);
    case Kind::ColumnHeader:
        return table_->weekdayName(columnIndex());
    case Kind::RowHeader:
        return index().data().toString();
    case Kind::Hidden:
        break;
    }
    return {};
}

QRect PageCell::rect() const
{
    if (kind_ == Kind::Hidden || !isValid())
        return {};
    const QTableView* view = table_->view();
    const QRect area = view->visualRect(index());
    // visualRect() answers in the viewport's coordinates, so the corner is mapped to the screen's;
    // the size needs no change.
    return QRect(view->viewport()->mapToGlobal(area.topLeft()), area.size());
}

QAccessible::Role PageCell::role() const
{
    // A day is an item of the table, not a cell: a screen reader reads a cell that the focus
    // reaches in another row with its whole row, seven dates that hide the one meant.
    switch (kind_) {
    case Kind::Day:
        return QAccessible::ListItem;
    case Kind::ColumnHeader:
        return QAccessible::ColumnHeader;
    case Kind::RowHeader:
        return QAccessible::RowHeader;
    case Kind::Hidden:
        break;
    }
    // A hidden place has to answer with some role; state() marks it invisible.
    return QAccessible::ColumnHeader;
}

QAccessible::State PageCell::state() const
{
    QAccessible::State state;
    if (!isValid() || kind_ == Kind::Hidden) {
        state.invisible = true;
        return state;
    }
    const QTableView* view = table_->view();
    const QModelIndex at = index();
    // A cell outside the viewport's visible area is invisible, but it stays a valid child.
    if (!view->isVisible() || !view->viewport()->rect().intersects(view->visualRect(at)))
        state.invisible = true;
    if (kind_ != Kind::Day)
        return state;
    state.focusable = true;
    state.selectable = true;
    state.focused = view->hasFocus() && view->currentIndex() == at;
    state.selected = isSelected();
    state.disabled = !(at.flags() & Qt::ItemIsEnabled);
    return state;
}

bool PageCell::isSelected() const
{
    const QTableView* view = table_->view();
    return kind_ == Kind::Day && isValid() && view->selectionModel() && view->selectionModel()->isSelected(index());
}

QList<QAccessibleInterface*> PageCell::columnHeaderCells() const
{
    if (kind_ != Kind::Day || !isValid())
        return {};
    const Layout at = table_->layout();
    // The weekday names lie in the model row just above the first week; the day's own column picks
    // its name.
    return {table_->child(at.slot(at.view->model()->index(at.firstRow() - 1, index().column())))};
}

QList<QAccessibleInterface*> PageCell::rowHeaderCells() const
{
    if (kind_ != Kind::Day || !isValid())
        return {};
    const Layout at = table_->layout();
    // Without week numbers the model's column 0 holds days, which must not pass for headers.
    if (at.firstColumn() == 0)
        return {};
    return {table_->child(at.slot(at.view->model()->index(index().row(), 0)))};
}

QAccessibleInterface* pageFactory(const QString& className, QObject* object)
{
    // The page's class is private to Qt, so it is told by its class name and object name. Null
    // leaves the object to other factories.
    if (className != "QCalendarView"_L1 || object->objectName() != pageName)
        return nullptr;
    auto* view = qobject_cast<QTableView*>(object);
    QCalendarWidget* calendar = nullptr;
    // Climbs to the nearest calendar, however many widgets lie between it and the page.
    for (QObject* up = object->parent(); up && !calendar; up = up->parent())
        calendar = qobject_cast<QCalendarWidget*>(up);
    return view && calendar ? new PageAccessible(view, calendar) : nullptr;
}

// The variable exists for its initialiser, which registers the factory without a call from
// elsewhere. pageName, defined further up, is initialised before it.
[[maybe_unused]] const bool accessible = registerAccessibleFactory(pageFactory);

} // namespace

void calendarDayFocused(QCalendarWidget* calendar)
{
    if (!QAccessible::isActive())
        return;
    auto* view = calendar->findChild<QTableView*>(pageName);
    auto* page = view ? dynamic_cast<PageAccessible*>(QAccessible::queryAccessibleInterface(view)) : nullptr;
    if (!page || !view->hasFocus() || !view->currentIndex().isValid())
        return;
    // Set before the event goes out, as a screen reader may ask for the description while it
    // handles the event.
    page->arrival = page->layout().slot(view->currentIndex());
    QAccessibleEvent focused(view, QAccessible::Focus);
    focused.setChild(page->arrival);
    QAccessible::updateAccessibility(&focused);
}

void calendarKeyPressed(QCalendarWidget* calendar)
{
    auto* view = calendar->findChild<QTableView*>(pageName);
    // Child numbers start at 0, so with -1 no day matches and none gives the description.
    if (auto* page = view ? dynamic_cast<PageAccessible*>(QAccessible::queryAccessibleInterface(view)) : nullptr)
        page->arrival = -1;
}

void calendarPageRenamed(QCalendarWidget* calendar)
{
    if (!QAccessible::isActive())
        return;
    auto* view = calendar->findChild<QTableView*>(pageName);
    // The cast gives null when another kind of interface answers for the view, and then nothing is
    // sent.
    if (auto* page = view ? dynamic_cast<PageAccessible*>(QAccessible::queryAccessibleInterface(view)) : nullptr)
        page->renameDays();
}

} // namespace rt
