#include "runtime/host/xkbcontext.h"

#include <xkbcommon/xkbcommon.h>

namespace rt {

xkb_context* xkbContext()
{
    // The keymaps come whole from the server, so no include path or environment is read.
    static xkb_context* context =
        xkb_context_new(xkb_context_flags(XKB_CONTEXT_NO_DEFAULT_INCLUDES | XKB_CONTEXT_NO_ENVIRONMENT_NAMES));
    return context;
}

} // namespace rt
