#include "runtime/host/graphicalcontrol.h"

#include "runtime/host/form.h"

namespace rt {

GraphicalControl::GraphicalControl(Form* form) : QObject(form), form_(form)
{
    form_->addGraphical(this);
}

GraphicalControl::~GraphicalControl()
{
    form_->removeGraphical(this);
}

void GraphicalControl::touch() const
{
    form_->touch();
}

void GraphicalControl::repaint(const QRectF& pixels) const
{
    form_->update(pixels.toAlignedRect());
}

} // namespace rt
