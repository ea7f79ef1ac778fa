#pragma once

#include <QRect>
#include <QRectF>
#include <cmath>

namespace rt {

// Twips map to device-independent pixels; Qt scales those for high-DPI screens.
inline constexpr double TwipsPerPixel = 15.0;

inline int twipsToPixels(double twips) { return int(std::lround(twips / TwipsPerPixel)); }
inline double pixelsToTwips(double pixels) { return pixels * TwipsPerPixel; }

inline QRect twipsToPixels(const QRectF& twips)
{
    const int left = twipsToPixels(twips.left());
    const int top = twipsToPixels(twips.top());
    return QRect(left, top, twipsToPixels(twips.left() + twips.width()) - left,
                 twipsToPixels(twips.top() + twips.height()) - top);
}

} // namespace rt
