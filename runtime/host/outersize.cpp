/*
 * Keeps a window at the outer size that code asked for by resizing its client area to what the
 * frame leaves. Setters store the size and apply it at once. Later window events and frame
 * announcements queue follow(), which applies it again if the frame has changed. Width and height
 * are independent: an axis that code never set keeps its current client size.
 */
#include "runtime/host/outersize.h"

#include "runtime/host/twips.h"
#include "runtime/host/x11frame.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace rt {

OuterSize::OuterSize(QWidget* window) : QObject(window), window_(window)
{
    window->installEventFilter(this);
}

double OuterSize::width() const
{
    const QMargins frame = currentFrame();
    const int outer = window_->width() + frame.left() + frame.right();
    // The stored twips are returned while they convert to the measured pixels, which spares code
    // the loss of a round trip through whole pixels. Once the window measures otherwise, as after
    // the user drags its edge, the measurement wins.
    if (window_->isVisible() && !(width_ && twipsToPixels(*width_) == outer))
        return pixelsToTwips(outer);
    // A hidden window has no frame here, so without a stored width this is the client width alone.
    return width_.value_or(pixelsToTwips(window_->width()));
}

double OuterSize::height() const
{
    const QMargins frame = currentFrame();
    const int outer = window_->height() + frame.top() + frame.bottom();
    if (window_->isVisible() && !(height_ && twipsToPixels(*height_) == outer))
        return pixelsToTwips(outer);
    return height_.value_or(pixelsToTwips(window_->height()));
}

void OuterSize::setWidth(double twips)
{
    width_ = twips;
    apply();
}

void OuterSize::setHeight(double twips)
{
    height_ = twips;
    apply();
}

void OuterSize::apply()
{
    const QMargins frame = currentFrame();
    // Remembered before resizing, so that follow() can tell a new frame from the one already
    // allowed for.
    appliedFrame_ = frame;
    // A stored width of 300 pixels with a frame of 4 on the left and right leaves 292 for the
    // client area.
    const int clientWidth = width_ ? twipsToPixels(*width_) - frame.left() - frame.right() : window_->width();
    const int clientHeight = height_ ? twipsToPixels(*height_) - frame.top() - frame.bottom() : window_->height();
    // A frame larger than the requested size would give zero or less, so the client area is held
    // to at least 1 pixel.
    window_->resize(std::max(1, clientWidth), std::max(1, clientHeight));
}

QMargins OuterSize::currentFrame() const
{
    QWindow* handle = window_->windowHandle();
    // Until the window shows, the frame counts as empty.
    if (!handle || !window_->isVisible())
        return {};
    // Qt keeps the first frame it learns of; the window manager's word is the newer.
    return x11FrameExtents(handle).value_or(handle->frameMargins());
}

void OuterSize::follow()
{
    if (!(width_ || height_) || !window_->isVisible() || !window_->windowHandle())
        return;
    // This ends the cycle: the resize in apply() queues another follow(), which finds the same
    // frame and stops.
    if (currentFrame() != appliedFrame_)
        apply();
}

bool OuterSize::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    const bool frameMayChange = type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show
                                || type == QEvent::WindowStateChange || type == QEvent::ActivationChange;
    // Looked at after Qt has taken in the change that the event reports.
    if (watched == window_ && frameMayChange && (width_ || height_))
        QTimer::singleShot(0, this, &OuterSize::follow);
    // The filter only observes; the window still receives the event.
    return false;
}

void OuterSize::watchFrames()
{
    watchX11FrameExtents([](QWindow* window) {
        // The announcement may concern a window that belongs to no widget, or a widget without an
        // OuterSize child; both are passed over.
        QWidget* widget = QWidget::find(window->winId());
        if (auto* size = widget ? widget->findChild<OuterSize*>(QString(), Qt::FindDirectChildrenOnly) : nullptr)
            QTimer::singleShot(0, size, &OuterSize::follow);
    });
}

} // namespace rt
