#pragma once

struct xkb_context;

namespace rt {

// The context the runtime's keymaps are made in.
xkb_context* xkbContext();

} // namespace rt
