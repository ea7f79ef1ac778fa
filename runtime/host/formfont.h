#pragma once

#include <QFont>

namespace rt {

// The font in which a form description's twips fit: the desktop font's family at the largest
// whole pixel size, from 8 points at 96 dpi (10 px) down to 6 px, at which a line takes at
// most 12.5 px, two lines at most 25 px (a 375-twip label holds two) and the 33 lower-case
// Russian letters average at most 7 px; 6 px where none does.
QFont formFont(const QFont& desktop);

} // namespace rt
