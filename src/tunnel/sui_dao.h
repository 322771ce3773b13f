#pragma once
// The tunnel model, one process-wide object reached through g_pSuiDao. Its sections, stages,
// tables and project-file section join it later (until then its table records its call,
// model/pending_entry_points.h); constructing it touches nothing but itself.

#include "platform/cstring.h"

class CSuiDao {
public:
    // Lining stages: excavation, primary support, secondary lining, two additional layers.
    enum { StageCount = 5 };

    CSuiDao() = default;
    CSuiDao(const CSuiDao&) = delete;
    CSuiDao& operator=(const CSuiDao&) = delete;

    // The centre and ellipticity check table of the current stage, in the whole-line table view.
    void MakeCentreEllipseTable();
    // Clears the results and flags computed from the tunnel's input.
    void Reset();

    // 0 until computed from the current input: the three results of each lining stage's
    // continuous measured points, and the two of the single measured section.
    int m_bStageResult[StageCount][3] = {};
    int m_bSingleSectionResult[2] = {};
};

// The name of lining stage 0 to 4 ("开挖" .. "附二"); empty for another index.
CString GetTunnelStageName(int stage);
