#pragma once

// The Windows API as the system's side uses it: without the min and max
// macros that would stand in for std::min and std::max, and without the
// rarely used parts of windows.h.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
