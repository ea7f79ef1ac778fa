#pragma once

#include "runtime/host/label.h"

#include <QString>

class QFont;

// The day count must stand on the one line of its label whatever the desktop's font.
namespace daycount {

// The longest text the day count can show with the regional settings: the last day of
// the range of dates on both sides and the largest count between two dates.
QString widestDayCount();

// The horizontal scale, at most 1, at which `text` in `font` takes no more than `width`
// pixels: 1 where it fits already.
double narrowingToFit(const QFont& font, const QString& text, int width);

// The day-count label. Once fitted, it draws its text in its own font narrowed by a
// horizontal scale, as a font's stretch narrows a face that has no narrower one, without
// making a font of another stretch: each of those is a font lookup and a face of its own.
// Its text, its font and what a screen reader reads of it stay those of a Label, which it is
// to automation (no Q_OBJECT of its own).
class DayCountLabel : public rt::Label {
public:
    using rt::Label::Label;

    // Narrows the text so that the widest day count fits on one line within the frame, set in
    // by the margins, and by the width of an "x" where that is more; and again whenever the
    // font or the size changes. Calls after the first do nothing.
    void fitToWidestDayCount();
    double narrowing() const { return narrowing_; }

    // The height the label takes to draw its text as it does, narrowed.
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fit();
    // Where the label lays its text out: its contents less its margin, and less its indent
    // at the aligned edges (half an "x" within a frame, where no indent is set).
    QRect textRect() const;
    QRect widened(const QRect& box) const;
    int textFlags() const;

    bool fitted_ = false;
    double narrowing_ = 1;
};

} // namespace daycount
