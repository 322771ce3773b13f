#pragma once
// The tunnel model, one process-wide object reached through g_pSuiDao. Its sections, stages and
// project-file section join it later; constructing it touches nothing but itself.

#include "platform/cstring.h"

class CSuiDao {
public:
    // Lining stages: excavation, primary support, secondary lining, two additional layers.
    enum { StageCount = 5 };

    CSuiDao() = default;
    CSuiDao(const CSuiDao&) = delete;
    CSuiDao& operator=(const CSuiDao&) = delete;
};

// The name of lining stage 0 to 4 ("开挖" .. "附二"); empty for another index.
CString GetTunnelStageName(int stage);
