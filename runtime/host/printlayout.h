#pragma once

#include <QFontMetricsF>
#include <QList>
#include <QString>

namespace rt {

// Where the pieces of a printed line go: a tab moves to the next tab stop beyond the
// present position.
struct PrintedPiece {
    double x;  // pixels
    QString text;
};

QList<PrintedPiece> layoutPrintedLine(const QString& line, double startX, const QFontMetricsF& metrics,
                                      double tabStop);

// The distance between tab stops for a font, in pixels: one tab after a long named format's
// name and two after a short one reach the same column, clear of every name.
double tabStopWidth(const QFontMetricsF& metrics);

} // namespace rt
