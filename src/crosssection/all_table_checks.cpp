// Before capping, every table it reads is checked in one fixed order, so that the stations, step
// lists, drain depths and wall shapes it finds were refreshed from the current data.

#include "crosssection/hdm.h"

#include <functional>

// Runs the table checks one after another and returns 1 only if each gives a nonzero result;
// CapSections calls it first and gives up on 0, before any section is prepared or capped.
int CHdm::CheckAllTables()
{
    // Building the array runs nothing: each lambda holds its call until the loop reaches it, so
    // the order of entries is the order of checking. The wall library is skipped once
    // m_bWallLibChecked is set, while the face wall library is checked on every call.
    const std::function<int()> checks[] = {
        [this] { return CheckTemplates("HDM_LBG"); },
        [this] { return CheckTemplates("HDM_RBG"); },
        [this] { return CheckTemplates("HDM_LWBP"); },
        [this] { return CheckTemplates("HDM_RWBP"); },
        [this] { return CheckTemplates("HDM_LTBP"); },
        [this] { return CheckTemplates("HDM_RTBP"); },
        [this] { return CheckTemplates("HDM_LGWWBP"); },
        [this] { return CheckTemplates("HDM_RGWWBP"); },
        [this] { return CheckTemplates("HDM_LGWTBP"); },
        [this] { return CheckTemplates("HDM_RGWTBP"); },
        [this] { return CheckTemplates("HDM_LPSG"); },
        [this] { return CheckTemplates("HDM_RPSG"); },
        [this] { return CheckDrainSlope(1); },
        [this] { return CheckDrainSlope(0); },
        [this] { return CheckTemplates("HDM_LJSG"); },
        [this] { return CheckTemplates("HDM_RJSG"); },
        [this] { return m_bWallLibChecked ? 1 : CheckWallLibrary(); },
        [this] { return CheckWallPlacement(1); },
        [this] { return CheckWallPlacement(0); },
        [this] { return CheckFaceWallLibrary(); },
        [this] { return CheckFaceWallPlacement(1); },
        [this] { return CheckFaceWallPlacement(0); },
        [this] { return CheckLandWidening(); },
        [this] { return CheckLeftOverfill(); },
        [this] { return CheckRightOverfill(); },
        [this] { return CheckTopsoilRemoval(); },
    };
    // The first zero ends the run: if CheckDrainSlope(1) fails, the twelve template checks before
    // it have run, but no wall check has.
    for (const auto& check : checks)
        if (!check())
            return 0;
    return 1;
}
