#pragma once

#include "runtime/host/windowedcontrol.h"

#include <QCalendarWidget>
#include <QVariant>

class QAbstractItemView;

namespace rt {

// A month calendar: a page of days with a month and year bar above it.
//
// Value is the day it holds, read and written by property name; reading it gives a QDate,
// or a null value while the calendar holds no date. Writing takes whatever the runtime
// converts to a date (a QDate, a QDateTime, a date serial, a regional date text); a null
// value or a null QDate leaves the calendar without a date; anything else raises the
// conversion's run-time error and changes nothing.
//
// The page offers the days from 1 January 100 to 31 December 9999, those a date value
// holds; a click on a day beyond them picks nothing and raises no Click.
//
// Click is raised when the user clicks a day, and when the user presses Enter or Space on
// the page (a day picked with the arrow keys). Turning the page to another month or year
// raises none. Beside the arrows, Home, End and Page Up and Down, Shift+Page Up and Down move
// to the same day of the year before and after, and the four digits of a year typed on the
// page to the same day of that year: any year in a few keys.
class Calendar : public WindowedControl<QCalendarWidget> {
    Q_OBJECT
    Q_PROPERTY(QVariant Value READ Value WRITE setValue)
    RT_WINDOWED_CONTROL_PROPERTIES

public:
    explicit Calendar(QWidget* container);

    QVariant Value() const;
    void setValue(const QVariant& value);

    void describeDefaults() {}

signals:
    void Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void dayClicked();
    void setHasDate(bool hasDate);

    void clearHighlight();
    // The page's and the month bar's colours from the desktop's, each text readable.
    void keepColoursReadable();
    void moveToYear(int year);
    bool offersDayAt(QPoint point) const;

    QAbstractItemView* page_;
    bool hasDate_ = true;
    bool colouring_ = false;
    // The digits of a year typed on the page so far.
    QString yearTyped_;
};

} // namespace rt
