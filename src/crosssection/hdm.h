#pragma once
// The cross-section model, one process-wide object reached through g_pHdm. Its templates,
// sections, earthwork and project-file section join it later; constructing it touches nothing
// but itself.

class CHdm {
public:
    CHdm() = default;
    CHdm(const CHdm&) = delete;
    CHdm& operator=(const CHdm&) = delete;
};
