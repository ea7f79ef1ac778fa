#pragma once

namespace rt {

// A function of a system library that the program does not link, looked up when first needed:
// the window system's libraries are loaded only on the platform that uses them (where Qt's
// platform plugin has loaded them already). Null when the library or the function is missing.
void* systemFunction(const char* library, const char* name);

template <class Function>
Function* systemFunction(const char* library, const char* name)
{
    return reinterpret_cast<Function*>(systemFunction(library, name));
}

} // namespace rt
