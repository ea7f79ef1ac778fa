/*
 * Ties a windowless control to its form: touches and repaints go to the form, and places pass from
 * units through twips to pixels.
 */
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
    // Rounds outwards to whole pixels, so partly covered edge pixels are repainted too.
    form_->update(pixels.toAlignedRect());
}

QPointF GraphicalControl::toPixels(QPointF units) const
{
    return form_->scale().toTwips(units) / TwipsPerPixel;
}

QSizeF GraphicalControl::toPixels(QSizeF units) const
{
    return form_->scale().toTwips(units) / TwipsPerPixel;
}

} // namespace rt
