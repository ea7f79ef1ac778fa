/*
 * Ties a windowless control to its form: loading, repainting and units all go through the form,
 * and a point or size becomes twips first, then pixels.
 */
#include "runtime/host/graphicalcontrol.h"

#include "runtime/host/formhost.h"
#include "runtime/host/twips.h"

#include <QWidget>

namespace rt {

GraphicalControl::GraphicalControl(QWidget* form) : QObject(form), form_(form), host_(formHost(form))
{
}

void GraphicalControl::touch() const
{
    if (host_)
        host_->touch();
}

void GraphicalControl::repaint(const QRectF& pixels) const
{
    // Rounds outward, so pixels covered only in part are repainted too.
    form_->update(pixels.toAlignedRect());
}

FormScale GraphicalControl::scale() const
{
    return host_ ? host_->scale() : FormScale();
}

QPointF GraphicalControl::toPixels(QPointF units) const
{
    return scale().toTwips(units) / TwipsPerPixel;
}

QSizeF GraphicalControl::toPixels(QSizeF units) const
{
    return scale().toTwips(units) / TwipsPerPixel;
}

} // namespace rt
