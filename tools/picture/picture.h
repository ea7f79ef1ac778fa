// What the real-window check reads from a picture of a window: whether it is blank, the
// contrast of a field's text, the part of a screen that something is drawn on.
#pragma once

#include <QImage>
#include <QRect>

namespace picture {

// A picture of a window with controls has more than one colour.
bool isBlank(const QImage &image);

// The contrast ratio of a field's text to its background: the background is the most common
// colour, the text the colour farthest from it in relative luminance.
double textContrast(const QImage &image);

// The rectangle of the pixels that are not black: a screen cropped to what is on it.
QRect drawnArea(const QImage &image);

// Pixels at a scale factor, rounded half up, as Qt scales a window's pixels.
int scaled(double pixels, double scale);

// Twips on the form in device pixels at a scale factor: the pixels the runtime lays the form
// out in (rt::twipsToPixels), scaled.
int pixelsOfTwips(double twips, double scale);

// A field's interior, inside its border, in the pixels of a window at a scale factor; the
// field is in twips on the form, placed as the runtime places a control.
QRect fieldInterior(double left, double top, double width, double height, double scale);

} // namespace picture
