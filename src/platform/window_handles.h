#pragma once
// Window handles as other programs hand them out: a number that names a top-level window. A
// program that shows a window here registers what bringing it to the top does, and
// BringWindowToTop with its handle does that.

#include "platform/types.h"

#include <functional>

using HWND = DWORD;

// Registers the handle (replacing what it did before); an empty action unregisters it.
void RegisterWindowHandle(HWND handle, std::function<void()> bringToTop);
// FALSE when no window has the handle.
BOOL BringWindowToTop(HWND handle);
