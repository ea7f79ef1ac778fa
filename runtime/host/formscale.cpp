/*
 * Maps points and sizes between a form's units and twips in proportion to the client area. Without
 * units_, values pass through unchanged in both directions. A point is taken relative to the
 * top-left corner, while a size uses the ratio alone.
 */
#include "runtime/host/formscale.h"

#include <cmath>

namespace rt {

FormScale::FormScale(QPointF topLeft, QPointF bottomRight, QSizeF client)
    : units_(Area{topLeft.x(), topLeft.y(), bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y()}),
      client_(client)
{
}

FormScale FormScale::over(QSizeF client) const
{
    // Only the client area is replaced, so the corners keep their values and one unit comes to
    // cover more or fewer twips.
    FormScale scale = *this;
    scale.client_ = client;
    return scale;
}

QPointF FormScale::toTwips(QPointF units) const
{
    if (!units_)
        return units;
    // With corners (0, 100) and (200, 0) over 4000 by 2000 twips, the height is -100, so (50, 75)
    // gives 50 * 4000 / 200 = 1000 and (75 - 100) * 2000 / -100 = 500.
    return QPointF((units.x() - units_->left) * client_.width() / units_->width,
                   (units.y() - units_->top) * client_.height() / units_->height);
}

QPointF FormScale::toUnits(QPointF twips) const
{
    if (!units_)
        return twips;
    return QPointF(units_->left + twips.x() * units_->width / client_.width(),
                   units_->top + twips.y() * units_->height / client_.height());
}

QSizeF FormScale::toTwips(QSizeF units) const
{
    if (!units_)
        return units;
    return QSizeF(units.width() * client_.width() / std::abs(units_->width),
                  units.height() * client_.height() / std::abs(units_->height));
}

QSizeF FormScale::toUnits(QSizeF twips) const
{
    if (!units_)
        return twips;
    return QSizeF(twips.width() * std::abs(units_->width) / client_.width(),
                  twips.height() * std::abs(units_->height) / client_.height());
}

} // namespace rt
