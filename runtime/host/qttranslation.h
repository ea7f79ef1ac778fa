#pragma once

class QCoreApplication;

namespace rt {

// Qt's own texts (the standard buttons of boxes, the entries of context menus) in the
// desktop's language. Loading them costs the start memory and time, and no form shows one
// at its first paint, so they load on first need: translateQt() before a box, and
// translateQtBeforeContextMenu() arranges it for the first context menu.
void translateQt();
void translateQtBeforeContextMenu(QCoreApplication& application);

} // namespace rt
