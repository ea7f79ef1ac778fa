#pragma once

#include <QFontMetricsF>
#include <QHash>
#include <QList>
#include <QString>

namespace rt {

// Where the pieces of a printed line go: a tab moves to the next tab stop beyond the
// present position.
struct PrintedPiece {
    double x;  // pixels
    QString text;
};

// The widths of texts in one font: each text is shaped once, however often it is measured
// (a format's name sets the tab stop and places its value).
class TextWidths {
public:
    explicit TextWidths(const QFontMetricsF& metrics) : metrics_(metrics) {}
    double operator()(const QString& text);
    const QFontMetricsF& metrics() const { return metrics_; }

private:
    QFontMetricsF metrics_;
    QHash<QString, double> widths_;
};

QList<PrintedPiece> layoutPrintedLine(const QString& line, double startX, const QFontMetricsF& metrics,
                                      double tabStop);
QList<PrintedPiece> layoutPrintedLine(const QString& line, double startX, TextWidths& widths, double tabStop);

// The distance between tab stops for a font, in pixels: one tab after a long named format's
// name and two after a short one reach the same column, clear of every name.
double tabStopWidth(const QFontMetricsF& metrics);
double tabStopWidth(TextWidths& widths);

} // namespace rt
