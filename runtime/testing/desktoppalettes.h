#pragma once

#include <QColor>
#include <QList>
#include <QPalette>

class QWidget;

namespace rt::testing {

// The rows of a QPalette column "desktop": the desktop's own palette, and one under which a
// disabled field keeps a colour of its own, as some desktop themes give it.
void addDesktopPalettes();

// Desktops by their look: a light one (the style's own palette), a dark one (Breeze Dark's
// colours, as Qt reads a Plasma desktop's kdeglobals) and a high-contrast one (white on
// black, the greyed text green).
struct Look {
    const char* name;
    QPalette palette;
};
QList<Look> looks();

// Whether a text field shows `colour` as its BackColor and as its base in every colour group.
[[nodiscard]] bool fieldHasColour(const QWidget& field, const QColor& colour);

} // namespace rt::testing
