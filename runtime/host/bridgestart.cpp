#include "runtime/host/bridgestart.h"

#include <QAccessible>
#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace rt {

namespace {

// As the window's own activation tells it: the window active, then its focused control.
void presentActivation(QWidget* window)
{
    if (!window->isActiveWindow() || !QAccessible::isActive())
        return;
    QAccessible::State changed;
    changed.active = true;
    QAccessibleStateChangeEvent activated(window, changed);
    QAccessible::updateAccessibility(&activated);
    if (QWidget* focus = QApplication::focusWidget(); focus && focus->window() == window) {
        QAccessibleEvent focused(focus, QAccessible::Focus);
        QAccessible::updateAccessibility(&focused);
    }
}

// Qt tells its observers as the bridge turns active, before the bridge has connected what
// hears activations: what they send at that moment would be lost.
class BridgeStart final : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override
    {
        if (active)
            bridgeStarted();
    }
};

} // namespace

void bridgeStarted()
{
    QWidget* window = QApplication::activeWindow();
    if (!window)
        return;
    QTimer::singleShot(0, window, [window] { presentActivation(window); });
}

void watchBridgeStart()
{
    // Qt keeps the observer until the application ends; it is never removed.
    static auto* observer = new BridgeStart;
    QAccessible::installActivationObserver(observer);
}

} // namespace rt
