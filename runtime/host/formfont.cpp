#include "runtime/host/formfont.h"

#include <QFontMetricsF>
#include <QHash>
#include <QStringView>
#include <cmath>

namespace rt {

namespace {

// The descriptions' twips were laid out for an 8-point font at 96 dpi, 15 twips a pixel: a
// 375-twip label holds two lines, and the widest line a description wraps holds some 25
// letters and blanks in 2655 twips.
bool fitsDescription(const QFont& font)
{
    constexpr double line = 12.5;
    constexpr double twoLines = 25;
    constexpr double letter = 7;
    // From the font's metrics alone, without laying text out, which would load and shape
    // glyphs in every size tried: a first line as tall as text layout rounds it, a second
    // a line's spacing below it; the letters' own advances, unkerned.
    const QFontMetricsF metrics(font);
    if (metrics.lineSpacing() > line)
        return false;
    if (std::ceil(metrics.height()) + metrics.lineSpacing() > twoLines)
        return false;
    const QStringView letters = u"абвгдеёжзийклмнопрстуфхцчшщъыьэюя";
    double advances = 0;
    for (const QChar character : letters)
        advances += metrics.horizontalAdvance(character);
    return advances <= letter * double(letters.size());
}

} // namespace

QFont formFont(const QFont& desktop)
{
    // Measured once for each desktop font: every form of a program shares the size.
    static QHash<QString, int> chosen;
    constexpr int largest = 10;  // 8 points at 96 dpi are 10.67 px
    constexpr int smallest = 6;
    QFont font = desktop;
    const QString key = desktop.key();
    if (const auto found = chosen.constFind(key); found != chosen.constEnd()) {
        font.setPixelSize(*found);
        return font;
    }
    int pixels = largest;
    for (; pixels > smallest; --pixels) {
        font.setPixelSize(pixels);
        if (fitsDescription(font))
            break;
    }
    font.setPixelSize(pixels);
    chosen.insert(key, pixels);
    return font;
}

} // namespace rt
