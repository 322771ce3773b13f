/*
 * Packs red, green and blue into one number and takes them out again.
 */
#pragma once
// A colour as the system's code holds it: 0x00BBGGRR.

#include "platform/types.h"

using COLORREF = DWORD;

constexpr COLORREF RGB(int red, int green, int blue)
{
    // The masks keep 256 from spilling into the next colour: it becomes 0. RGB(255, 128, 0) gives
    // 0x000080FF.
    return static_cast<COLORREF>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
constexpr int GetRValue(COLORREF colour) { return static_cast<int>(colour & 0xFF); }
constexpr int GetGValue(COLORREF colour) { return static_cast<int>((colour >> 8) & 0xFF); }
constexpr int GetBValue(COLORREF colour) { return static_cast<int>((colour >> 16) & 0xFF); }
