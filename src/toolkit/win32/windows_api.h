#pragma once
// <windows.h> for the binder: lean, without min/max, and without the DrawText
// macro that would rename the drawing context's method.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#undef DrawText
