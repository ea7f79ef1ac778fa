#pragma once

#include <functional>

class QWidget;

namespace rt::testing {

// Runs `act` on the next modal window (a real QMessageBox or QInputDialog) as soon as it is
// on screen, from inside its event loop; gives up after `timeoutMs`.
void whenModalShown(std::function<void(QWidget*)> act, int timeoutMs = 5000);

} // namespace rt::testing
