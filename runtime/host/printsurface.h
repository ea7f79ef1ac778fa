#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <optional>

class QPainter;
class QWidget;

namespace rt {

// What Print writes onto a window: each line at the print position in the window's font,
// kept and repainted with the window.
class PrintSurface {
public:
    explicit PrintSurface(QWidget* window);

    // Writes a line at the print position and moves to the start of the next line. A tab
    // moves to the next tab stop.
    void print(const QString& text);
    // The print position, in twips.
    QPointF position() const { return position_; }
    void setX(double twips) { position_.setX(twips); }
    void setY(double twips) { position_.setY(twips); }
    QStringList lines() const;
    // The distance between tab stops, in pixels.
    double tabStopWidth() const;
    // The window's font changed: the tab stops follow it.
    void fontChanged() { tabStop_.reset(); }

    void paint(QPainter& painter) const;

    struct PrintedText {
        QPointF position;  // pixels
        QString text;
    };
    // The lines printed, in order.
    const QList<PrintedText>& printed() const { return printed_; }
    // Where the line's character `column` starts, in pixels on the window; a tab spans the
    // space to its tab stop. `column` past the end gives the line's end.
    QRectF characterRect(int line, int column) const;

private:
    QWidget* window_;
    QPointF position_;  // twips
    QList<PrintedText> printed_;
    // Pixels, for the window's font; measured at the first print, as most forms print nothing.
    mutable std::optional<double> tabStop_;
};

} // namespace rt
