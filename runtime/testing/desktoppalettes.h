#pragma once

#include <QColor>

class QWidget;

namespace rt::testing {

// The rows of a QPalette column "desktop": the desktop's own palette, and one under which a
// disabled field keeps a colour of its own, as some desktop themes give it.
void addDesktopPalettes();

// Whether a text field shows `colour` as its BackColor and as its base in every colour group.
[[nodiscard]] bool fieldHasColour(const QWidget& field, const QColor& colour);

} // namespace rt::testing
