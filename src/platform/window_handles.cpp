/*
 * Maps window handles to the actions that raise them, for one process. The map is not locked, so
 * callers must keep to one thread.
 */
#include "platform/window_handles.h"

#include <unordered_map>

namespace {

std::unordered_map<HWND, std::function<void()>>& Windows()
{
    // Built at first use, so even static initialisers may register.
    static std::unordered_map<HWND, std::function<void()>> windows;
    return windows;
}

} // namespace

void RegisterWindowHandle(HWND handle, std::function<void()> bringToTop)
{
    if (bringToTop)
        Windows()[handle] = std::move(bringToTop);
    else
        Windows().erase(handle);
}

BOOL BringWindowToTop(HWND handle)
{
    const auto found = Windows().find(handle);
    if (found == Windows().end())
        return FALSE;
    // A copy: the action may register windows itself.
    const std::function<void()> action = found->second;
    action();
    return TRUE;
}
