#include "runtime/host/announcement.h"

#include "runtime/host/dispatch.h"
#include "runtime/host/formhost.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace rt {

namespace {

// A screen reader drops text changes of objects that lack the focus, but speaks a
// notification that appears. Each announcement is an object of its own, never painted, that
// the screen reader sees appear and vanish at once; it lives on for a while so that the
// reader can still ask for its name.
class Announcement : public QObject {
public:
    Announcement(QWidget* window, const QString& text) : QObject(window), said(text) {}
    const QString said;
    bool showing = false;
};

class AccessibleAnnouncement : public QAccessibleObject {
public:
    explicit AccessibleAnnouncement(Announcement* announcement)
        : QAccessibleObject(announcement)
    {
    }

    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(object()->parent());
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        // Follows the flag that speak flips, so a state query made during either event agrees with
        // that event.
        state.invisible = !static_cast<const Announcement*>(object())->showing;
        return state;
    }
    QString text(QAccessible::Text type) const override
    {
        return type == QAccessible::Name ? static_cast<const Announcement*>(object())->said
                                         : QString();
    }
    QRect rect() const override { return {}; }
};

constexpr int AnnouncementLifetimeMs = 60 * 1000;

struct Pending {
    QPointer<QWidget> window;
    QStringList texts;
};

QList<Pending>& pending()
{
    static QList<Pending> queue;
    return queue;
}

void speak(QWidget* window, const QString& text)
{
    auto* announcement = new Announcement(window, text);
    QAccessibleInterface* view = new AccessibleAnnouncement(announcement);
    // Qt's accessibility cache owns the interface from here and deletes it along with the
    // announcement.
    QAccessible::registerAccessibleInterface(view);
    announcement->showing = true;
    QAccessibleEvent shown(view, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    announcement->showing = false;
    QAccessibleEvent hidden(view, QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&hidden);
    // The announcement is the timer's context object: if its window is destroyed first, it goes as
    // the window's child and the timer never fires.
    QTimer::singleShot(AnnouncementLifetimeMs, announcement, &QObject::deleteLater);
}

void speakPending()
{
    // Emptied before speaking, so a text announced meanwhile finds an empty queue and starts a
    // timer of its own.
    const QList<Pending> due = std::exchange(pending(), {});
    for (const Pending& each : due) {
        if (each.window && QAccessible::isActive())
            speak(each.window, each.texts.join(u". "));
    }
}

} // namespace

void announce(QWidget* from, const QString& text)
{
    if (!from || text.trimmed().isEmpty() || !QAccessible::isActive())
        return;
    QWidget* window = from->window();
    QList<Pending>& queue = pending();
    // A queue with entries has its timer due already. Texts "A" and "B" given for one window in
    // the same turn share one entry and are spoken as "A. B".
    if (queue.isEmpty())
        QTimer::singleShot(0, &speakPending);
    for (Pending& each : queue) {
        if (each.window == window) {
            each.texts.append(text);
            return;
        }
    }
    queue.append({window, {text}});
}

namespace {

// The window whose user's last action waits for its answer from a tick.
QPointer<QWidget>& awaitingAnswer()
{
    static QPointer<QWidget> window;
    return window;
}

} // namespace

void answerAwaited(QWidget* control)
{
    if (QAccessible::isActive())
        awaitingAnswer() = control->window();
}

void announceAnswer(QWidget* control, const QString& text, bool changed)
{
    if (!QAccessible::isActive() || text.isEmpty() || !control->isVisible())
        return;
    const QObject* sender = runningHandlerSender();
    if (!sender || formHost(sender) || sender == control)
        return;
    QPointer<QWidget>& awaiting = awaitingAnswer();
    const bool awaited = awaiting == control->window();
    if (qobject_cast<const QTimer*>(sender)) {
        if (!changed && !awaited)
            return;
    }
    // The action's own handler answered, or the tick brought the answer.
    if (awaited)
        awaiting = nullptr;
    announce(control, text);
}

} // namespace rt
