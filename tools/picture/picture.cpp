#include "tools/picture/picture.h"

#include "runtime/host/twips.h"

#include <QHash>

#include <cmath>

namespace picture {
namespace {

// Undoes the sRGB gamma of a channel from 0 to 255, giving 0.0 to 1.0; very dark values lie on a
// straight line, the rest on a power curve.
double linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(QRgb colour)
{
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) + 0.0722 * linear(qBlue(colour));
}

QHash<QRgb, int> colourCounts(const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        // RGB32 does not use its top byte; forcing it to ff keeps one colour from being counted
        // under two keys.
        for (int x = 0; x < rgb.width(); ++x)
            ++counts[line[x] | 0xff000000u];
    }
    return counts;
}

} // namespace

bool isBlank(const QImage &image)
{
    // A null image has no colours at all and so counts as blank too.
    return colourCounts(image).size() <= 1;
}

double textContrast(const QImage &image)
{
    const QHash<QRgb, int> counts = colourCounts(image);
    if (counts.isEmpty())
        return 1.0;
    QRgb background = counts.constBegin().key();
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
        if (it.value() > counts.value(background))
            background = it.key();
    }
    const double back = luminance(background);
    double far = back;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
        const double l = luminance(it.key());
        if (std::abs(l - back) > std::abs(far - back))
            far = l;
    }
    // Lighter over darker, so the ratio is at least 1 whichever is the text: white and black give
    // 1.05 / 0.05 = 21.
    return (std::max(far, back) + 0.05) / (std::min(far, back) + 0.05);
}

QRect drawnArea(const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    // Start values outside the picture: the first drawn pixel replaces all four, and right stays
    // -1 if there is none.
    int left = rgb.width(), top = rgb.height(), right = -1, bottom = -1;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            if ((line[x] & 0xffffffu) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    // All black: nothing to crop to, the picture stays whole.
    return right < 0 ? rgb.rect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

int scaled(double pixels, double scale)
{
    return int(std::floor(pixels * scale + 0.5));
}

int pixelsOfTwips(double twips, double scale)
{
    return scaled(rt::twipsToPixels(twips), scale);
}

QRect fieldInterior(double left, double top, double width, double height, double scale)
{
    const QRect field = rt::twipsToPixels(QRectF(left, top, width, height));
    const int inset = scaled(3, scale);
    return QRect(scaled(field.left(), scale) + inset, scaled(field.top(), scale) + inset,
                 scaled(field.width(), scale) - 2 * inset, scaled(field.height(), scale) - 2 * inset);
}

} // namespace picture
