#pragma once
// The tunnel's project settings, defined once: key of the section's "[项目设置]" block, place in
// the model and default. The new-project state and the section's reader and writer walk this one
// table.

#include "platform/cstring.h"
#include "tunnel/sui_dao.h"

#include <span>

struct CSdSetting {
    const char* key;
    // Exactly one place is set.
    int CSuiDao::*integer;
    double CSuiDao::*real;
    CString CSuiDao::*text;
    const char* defaultText;
};

std::span<const CSdSetting> TunnelSettings();
// Every setting of the table to its default.
void ResetTunnelSettings(CSuiDao& tunnel);
