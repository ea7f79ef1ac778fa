#include "runtime/host/printlayout.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>

namespace rt {

double TextWidths::operator()(const QString& text)
{
    if (const auto found = widths_.constFind(text); found != widths_.constEnd())
        return *found;
    const double width = metrics_.horizontalAdvance(text);
    widths_.insert(text, width);
    return width;
}

QList<PrintedPiece> layoutPrintedLine(const QString& line, double startX, const QFontMetricsF& metrics,
                                      double tabStop)
{
    TextWidths widths(metrics);
    return layoutPrintedLine(line, startX, widths, tabStop);
}

QList<PrintedPiece> layoutPrintedLine(const QString& line, double startX, TextWidths& widths, double tabStop)
{
    QList<PrintedPiece> pieces;
    double x = startX;
    const QStringList texts = line.split(QLatin1Char('\t'));
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (i > 0)
            x = (std::floor(x / tabStop) + 1) * tabStop;
        pieces.append({x, texts[i]});
        // The last piece's width places nothing, and measuring it shapes its text.
        if (i + 1 < texts.size())
            x += widths(texts[i]);
    }
    return pieces;
}

// Tabs line up the names and values of the named formats, the one table the forms print with
// them: the short names end before the first stop, so that two tabs reach the second, and
// the others between the first stop and the second, at least a blank's width short of it, so
// that one tab reaches the second. Glyph widths differ from family to family, so no fixed
// number of digit or letter widths does that in every font; the stop is measured on the
// names, halfway between the narrowest and the widest stop that serve.
double tabStopWidth(const QFontMetricsF& metrics)
{
    TextWidths widths(metrics);
    return tabStopWidth(widths);
}

double tabStopWidth(TextWidths& widths)
{
    static const QStringList shortNames{QStringLiteral("Fixed"), QStringLiteral("Percent"),
                                        QStringLiteral("Yes/No"), QStringLiteral("On/Off")};
    static const QStringList longNames{
        QStringLiteral("General Number"), QStringLiteral("Currency"),    QStringLiteral("Standard"),
        QStringLiteral("Scientific"),     QStringLiteral("True/False"),  QStringLiteral("General Date"),
        QStringLiteral("Long Date"),      QStringLiteral("Medium Date"), QStringLiteral("Short Date"),
        QStringLiteral("Long Time"),      QStringLiteral("Medium Time"), QStringLiteral("Short Time")};
    double widestShort = 0;
    for (const QString& name : shortNames)
        widestShort = std::max(widestShort, widths(name));
    double narrowestLong = std::numeric_limits<double>::max();
    double widestLong = 0;
    for (const QString& name : longNames) {
        const double width = widths(name);
        narrowestLong = std::min(narrowestLong, width);
        widestLong = std::max(widestLong, width);
    }
    const double gap = widths.metrics().horizontalAdvance(QLatin1Char(' '));
    const double narrowest = std::max(widestShort, (widestLong + gap) / 2);
    // Where no stop serves every name, the widest still clears its value by a blank.
    return std::max(narrowest, (narrowest + narrowestLong) / 2);
}

} // namespace rt
