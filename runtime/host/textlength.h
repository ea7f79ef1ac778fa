#pragma once

namespace rt {

// The most characters a form's text field and an input box's field hold: room for the longest
// text the programs accept and more, so that over-long input reaches the program and gets its
// message instead of being cut silently.
inline constexpr int TextMaximumLength = 1 << 20;

} // namespace rt
