#include "runtime/host/graphicalcontrol.h"

#include "runtime/host/form.h"

namespace rt {

GraphicalControl::GraphicalControl(Form* form) : QObject(form), form_(form)
{
}

void GraphicalControl::touch() const
{
    form_->touch();
}

void GraphicalControl::repaint(const QRectF& pixels) const
{
    form_->update(pixels.toAlignedRect());
}

QPointF GraphicalControl::toPixels(QPointF units) const
{
    return QPointF(form_->unitsToTwipsX(units.x()), form_->unitsToTwipsY(units.y())) / TwipsPerPixel;
}

QSizeF GraphicalControl::toPixels(QSizeF units) const
{
    return QSizeF(form_->unitsToTwipsWidth(units.width()), form_->unitsToTwipsHeight(units.height())) / TwipsPerPixel;
}

} // namespace rt
