/*
 * Keeps what a window has printed and draws it again at every repaint. print() stores a line with
 * its place in pixels, asks for a repaint of that strip and moves the print position, held in
 * twips, down a line; paint() later splits the stored text at its tabs and draws the pieces.
 * Painting and characterRect() share one tab stop, measured on first need and kept until the font
 * changes.
 */
#include "runtime/host/printsurface.h"

#include "runtime/host/printlayout.h"
#include "runtime/host/twips.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QWidget>
#include <cmath>

namespace rt {

PrintSurface::PrintSurface(QWidget* window) : window_(window)
{
}

void PrintSurface::print(const QString& text)
{
    const QPointF position(position_.x() / TwipsPerPixel, position_.y() / TwipsPerPixel);
    printed_.append({position, text});
    const QFontMetricsF metrics(window_->font());
    window_->update(QRectF(position, QSizeF(window_->width() - position.x(), metrics.lineSpacing())).toAlignedRect());
    // X goes back to 0, not to where this line began, so a setX() holds for one line.
    position_ = QPointF(0, position_.y() + pixelsToTwips(metrics.lineSpacing()));
}

QStringList PrintSurface::lines() const
{
    QStringList lines;
    lines.reserve(printed_.size());
    for (const PrintedText& line : printed_)
        lines.append(line.text);
    return lines;
}

QRectF PrintSurface::characterRect(int line, int column) const
{
    const PrintedText& printed = printed_.at(line);
    const QFontMetricsF metrics(window_->font());
    const double stop = tabStopWidth();
    double x = printed.position.x();
    const auto widthOf = [&](QChar character) {
        // With stops 50 apart, a tab at x = 70 is 30 wide and ends at 100; one at exactly 50 is a
        // whole 50 wide, as a tab moves on from the stop it stands on.
        return character == u'\t' ? (std::floor(x / stop) + 1) * stop - x : metrics.horizontalAdvance(character);
    };
    for (int at = 0; at < column && at < printed.text.size(); ++at)
        x += widthOf(printed.text.at(at));
    const double width = column < printed.text.size() ? widthOf(printed.text.at(column)) : 0;
    return QRectF(x, printed.position.y(), width, metrics.lineSpacing());
}

double PrintSurface::tabStopWidth() const
{
    if (!tabStop_)
        tabStop_ = rt::tabStopWidth(QFontMetricsF(window_->font()));
    return *tabStop_;
}

void PrintSurface::paint(QPainter& painter) const
{
    // Nothing printed needs no tab stop, whose measure loads glyphs.
    if (printed_.isEmpty())
        return;
    const QFontMetricsF metrics(window_->font());
    TextWidths widths(metrics);
    if (!tabStop_)
        tabStop_ = rt::tabStopWidth(widths);
    const double stop = *tabStop_;
    painter.setPen(window_->palette().color(QPalette::WindowText));
    for (const PrintedText& line : printed_) {
        // drawText() takes the baseline, while the stored position is the line's top.
        const double baseline = line.position.y() + metrics.ascent();
        for (const PrintedPiece& piece : layoutPrintedLine(line.text, line.position.x(), widths, stop)) {
            if (!piece.text.isEmpty())
                painter.drawText(QPointF(piece.x, baseline), piece.text);
        }
    }
}

} // namespace rt
