#pragma once

#include <QColor>

namespace rt {

// Contrast as WCAG 2.1 measures it: from 1 (the same luminance) to 21 (black on white).
double relativeLuminance(const QColor& colour);
double contrastRatio(const QColor& one, const QColor& other);

// What readable text needs against its background: 4.5 for text, 3 for the greyed days of
// another month.
constexpr double TextContrast = 4.5;
constexpr double GreyedContrast = 3.0;

// `colour` itself when it keeps `minimum` against `background`; otherwise the nearest colour
// on its way to black or to white, whichever can, that does: a hue stays recognisable.
QColor keepContrast(const QColor& colour, const QColor& background, double minimum = TextContrast);

// Black or white, whichever stands out more against `background`.
QColor strongestOn(const QColor& background);

} // namespace rt
