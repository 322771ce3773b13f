#pragma once
// The toolbar's pictures: our own SVG drawings, built into the program, rendered at the size the
// data-view font asks for.

#include "platform/types.h"

#include <QIcon>

// The picture's name for a toolbar command, null for a command without one.
const char* ToolbarIconName(UINT id);
// The picture rendered as a square of size pixels ("tesselin" is the program's own); an empty
// icon for an unknown name.
QIcon ToolbarIcon(const char* name, int size);
