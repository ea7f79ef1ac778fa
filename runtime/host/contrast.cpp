#include "runtime/host/contrast.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {

double linear(double channel)
{
    return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

QColor mixed(const QColor& from, const QColor& to, double share)
{
    const auto mix = [share](double a, double b) { return a + (b - a) * share; };
    return QColor::fromRgbF(float(mix(from.redF(), to.redF())), float(mix(from.greenF(), to.greenF())),
                            float(mix(from.blueF(), to.blueF())));
}

} // namespace

double relativeLuminance(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

double contrastRatio(const QColor& one, const QColor& other)
{
    const double a = relativeLuminance(one);
    const double b = relativeLuminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor strongestOn(const QColor& background)
{
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    return contrastRatio(black, background) >= contrastRatio(white, background) ? black : white;
}

QColor keepContrast(const QColor& colour, const QColor& background, double minimum)
{
    if (contrastRatio(colour, background) >= minimum)
        return colour;
    // Towards the end that can reach the minimum, the farther one when both can.
    const QColor end = strongestOn(background);
    if (contrastRatio(end, background) < minimum)
        return end;
    // The least share of the end that reaches it: contrast grows with the share.
    double low = 0, high = 1;
    for (int step = 0; step < 20; ++step) {
        const double share = (low + high) / 2;
        (contrastRatio(mixed(colour, end, share), background) >= minimum ? high : low) = share;
    }
    // As painted, in 8-bit channels, whose rounding may lose a little.
    QColor kept = QColor(mixed(colour, end, high).rgb());
    for (int step = 0; step < 20 && contrastRatio(kept, background) < minimum; ++step)
        kept = QColor(mixed(kept, end, 0.02).rgb());
    return kept;
}

} // namespace rt
