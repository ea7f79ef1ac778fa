#include "runtime/host/printlayout.h"

#include <cmath>

namespace rt {

QList<PrintedPiece> layoutPrintedLine(const QString& line, double startX, const QFontMetricsF& metrics,
                                      double tabStop)
{
    QList<PrintedPiece> pieces;
    double x = startX;
    const QStringList texts = line.split(QLatin1Char('\t'));
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (i > 0)
            x = (std::floor(x / tabStop) + 1) * tabStop;
        pieces.append({x, texts[i]});
        x += metrics.horizontalAdvance(texts[i]);
    }
    return pieces;
}

// 6.8 digit widths: short names such as "Fixed" or "Percent" end before the first stop and
// longer ones such as "Currency" or "General Number" between the first and the second, so
// that one tab after a long name and two after a short one reach the same column in the
// proportional fonts of Linux desktops (DejaVu Sans, Liberation Sans).
double tabStopWidth(const QFontMetricsF& metrics)
{
    return metrics.horizontalAdvance(QLatin1Char('0')) * 6.8;
}

} // namespace rt
