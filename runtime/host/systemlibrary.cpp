#include "runtime/host/systemlibrary.h"

#include <dlfcn.h>

namespace rt {

void* systemFunction(const char* library, const char* name)
{
    // Never closed: the functions stay in use as long as the platform does.
    void* handle = dlopen(library, RTLD_LAZY | RTLD_LOCAL);
    return handle ? dlsym(handle, name) : nullptr;
}

} // namespace rt
