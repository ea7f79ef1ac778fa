/*
 * Polls from a timer every 10 ms, because the call that opens a modal window blocks its caller
 * while that window's event loop still delivers timer events.
 */
#include "runtime/testing/modalanswer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <memory>

namespace rt::testing {

void whenModalShown(std::function<void(QWidget*)> act, int timeoutMs)
{
    auto* poll = new QTimer(qApp);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(poll, &QTimer::timeout, poll, [poll, clock, act = std::move(act), timeoutMs] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible()) {
            // Stopped before act runs: if act enters an event loop, another tick would call it
            // again.
            poll->stop();
            poll->deleteLater();
            act(modal);
        } else if (clock->elapsed() > timeoutMs) {
            poll->stop();
            poll->deleteLater();
        }
    });
    poll->start(10);
}

} // namespace rt::testing
