/*
 * Runs event handlers, turns the exceptions they throw into message boxes, then runs the
 * follow-ups registered for the same sender. dispatch holds one DepthScope over the handler, its
 * error report and its follow-ups, so handlerRunning and the timer check count all three as a
 * running handler. Follow-ups sit in a single registry shared by every sender, and destroyed
 * signals remove their entries.
 */
#include "runtime/host/dispatch.h"

#include "runtime/host/dialogs.h"
#include "runtime/lib/error.h"

#include <QObject>
#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <exception>
#include <new>
#include <vector>

namespace rt {

namespace {

// Goes above 1 when a handler's message box runs an event loop that dispatches another handler.
int depth = 0;
// The senders of the handlers running, innermost last.
std::vector<const QObject*> senders;

struct DepthScope {
    explicit DepthScope(const QObject* sender)
    {
        ++depth;
        senders.push_back(sender);
    }
    ~DepthScope()
    {
        senders.pop_back();
        --depth;
    }
};

struct FollowUp {
    std::uint64_t id;
    const QObject* sender;
    const QObject* context;
    std::function<void()> run;
};

std::vector<FollowUp>& followUps()
{
    static std::vector<FollowUp> registered;
    return registered;
}

// Compares addresses only: `gone` is already being destroyed when this runs.
void forgetFollowUpsOf(const QObject* gone)
{
    std::erase_if(followUps(), [gone](const FollowUp& f) { return f.sender == gone || f.context == gone; });
}

void runGuarded(const std::function<void()>& code)
{
    try {
        code();
    } catch (const RuntimeError& error) {
        reportError(error);
    } catch (const std::bad_alloc&) {
        // Caught ahead of std::exception, its base class, which would otherwise report it as an
        // internal error.
        reportError(RuntimeError(OutOfMemory, QStringLiteral("Недостаточно памяти"), QString()));
    } catch (const std::exception& error) {
        reportError(RuntimeError(InternalError, QStringLiteral("Внутренняя ошибка"),
                                 QString::fromLocal8Bit(error.what())));
    }
}

// A follow-up may register others or destroy a sender or context: each is looked up afresh
// before it runs, and one registered meanwhile waits for the next handler.
void runFollowUps(const QObject* sender)
{
    std::vector<std::uint64_t> due;
    for (const FollowUp& f : followUps())
        if (f.sender == sender)
            due.push_back(f.id);
    for (const std::uint64_t id : due) {
        const auto& registered = followUps();
        const auto found = std::find_if(registered.begin(), registered.end(),
                                        [id](const FollowUp& f) { return f.id == id; });
        if (found == registered.end())
            continue;
        // A copy, because the follow-up may erase its own registry entry or make the vector
        // reallocate while it executes.
        const std::function<void()> run = found->run;
        runGuarded(run);
    }
}

} // namespace

bool handlerRunning()
{
    return depth > 0;
}

const QObject* runningHandlerSender()
{
    return senders.empty() ? nullptr : senders.back();
}

void reportError(const RuntimeError& error)
{
    msgBox(error.message(), MsgBoxCritical);
}

void dispatch(const QObject* sender, const std::function<void()>& handler)
{
    if (depth > 0 && qobject_cast<const QTimer*>(sender))
        return;
    DepthScope scope(sender);
    runGuarded(handler);
    // The handler may have destroyed the sender. Its follow-ups have then left the registry, and
    // the pointer is compared, not dereferenced.
    if (sender)
        runFollowUps(sender);
}

void afterHandler(const QObject* sender, const QObject* context, std::function<void()> followUp)
{
    static std::uint64_t lastId = 0;
    followUps().push_back({++lastId, sender, context, std::move(followUp)});
    QObject::connect(sender, &QObject::destroyed, [sender] { forgetFollowUpsOf(sender); });
    QObject::connect(context, &QObject::destroyed, [context] { forgetFollowUpsOf(context); });
}

} // namespace rt
