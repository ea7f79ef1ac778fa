#pragma once

#include <QPointF>
#include <QSizeF>
#include <optional>

namespace rt {

// A form's own units against the twips of its client area. Without a scale of its own a
// form's units are twips; with one, the client area's top-left corner is at (x1, y1) and its
// bottom-right at (x2, y2), whatever size the client area has. Points and sizes map alike
// in both directions; a size is a distance, so it stays positive where an axis runs backwards.
class FormScale {
public:
    // Twips both ways.
    FormScale() = default;
    // The corners must differ on both axes and be finite: the form checks them.
    FormScale(QPointF topLeft, QPointF bottomRight, QSizeF client);

    // The same units over a client area of `client` twips.
    FormScale over(QSizeF client) const;

    QPointF toTwips(QPointF units) const;
    QPointF toUnits(QPointF twips) const;
    QSizeF toTwips(QSizeF units) const;
    QSizeF toUnits(QSizeF twips) const;

private:
    struct Area {
        double left, top, width, height;  // in the form's units; width and height may be negative
    };

    std::optional<Area> units_;
    QSizeF client_;  // twips
};

} // namespace rt
