#pragma once

namespace rt::testing {

// The one bound of the tests' waits: how long a test waits for something that is due (a
// window exposed or framed, the accessibility bridge up, a marker delivered) before it
// fails. Every wait is for an event, never a fixed pause, so a test that passes never waits
// this out; it is generous, for a loaded machine.
inline constexpr int waitBoundMs = 30000;

} // namespace rt::testing
