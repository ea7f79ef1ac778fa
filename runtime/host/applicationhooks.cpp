/*
 * Factories are gathered in one list until an application object exists, then installed in a
 * single pass together with the key filter and the watches.
 */
#include "runtime/host/applicationhooks.h"

#include "runtime/host/accelerators.h"
#include "runtime/host/bridgestart.h"
#include "runtime/host/outersize.h"

#include <QCoreApplication>
#include <vector>

namespace rt {

namespace {

struct Hooks {
    std::vector<QAccessible::InterfaceFactory> factories;
    bool installed = false;
};

// Made on first use: the factories register from other units' static initializers.
Hooks& hooks()
{
    static Hooks state;
    return state;
}

} // namespace

bool registerAccessibleFactory(QAccessible::InterfaceFactory factory)
{
    Hooks& state = hooks();
    state.factories.push_back(factory);
    // The pass over the list is already done, so a late factory has to be installed here.
    if (state.installed)
        QAccessible::installFactory(factory);
    return true;
}

void installApplicationHooks()
{
    Hooks& state = hooks();
    QCoreApplication* application = QCoreApplication::instance();
    // Without an application the flag stays unset, so a later call can still install everything.
    if (state.installed || !application)
        return;
    state.installed = true;
    for (QAccessible::InterfaceFactory factory : state.factories)
        QAccessible::installFactory(factory);
    // The application, as parent, owns the filter and deletes it.
    application->installEventFilter(new AltChords(application));
    OuterSize::watchFrames();
    watchBridgeStart();
}

} // namespace rt
