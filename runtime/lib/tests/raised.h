#pragma once

#include "runtime/lib/error.h"

#include <optional>

// The run-time error that a call raises, if any, for checking its number and detail.
template <typename Call>
std::optional<rt::RuntimeError> raised(Call call)
{
    try {
        call();
    } catch (const rt::RuntimeError& error) {
        return error;
    }
    return std::nullopt;
}
