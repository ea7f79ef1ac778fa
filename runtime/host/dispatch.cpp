#include "runtime/host/dispatch.h"

#include "runtime/host/dialogs.h"
#include "runtime/lib/error.h"

#include <QTimer>
#include <exception>
#include <new>

namespace rt {

namespace {

int depth = 0;

struct DepthScope {
    DepthScope() { ++depth; }
    ~DepthScope() { --depth; }
};

} // namespace

bool handlerRunning()
{
    return depth > 0;
}

void reportError(const RuntimeError& error)
{
    msgBox(error.message(), MsgBoxCritical);
}

void dispatch(const QObject* sender, const std::function<void()>& handler)
{
    if (depth > 0 && qobject_cast<const QTimer*>(sender))
        return;
    DepthScope scope;
    try {
        handler();
    } catch (const RuntimeError& error) {
        reportError(error);
    } catch (const std::bad_alloc&) {
        reportError(RuntimeError(OutOfMemory, QStringLiteral("Недостаточно памяти"), QString()));
    } catch (const std::exception& error) {
        reportError(RuntimeError(InternalError, QStringLiteral("Внутренняя ошибка"),
                                 QString::fromLocal8Bit(error.what())));
    }
}

} // namespace rt
