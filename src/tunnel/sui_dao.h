#pragma once
// The tunnel model, one process-wide object reached through g_pSuiDao. Its sections, stages and
// project-file section join it later; constructing it touches nothing but itself.

class CSuiDao {
public:
    CSuiDao() = default;
    CSuiDao(const CSuiDao&) = delete;
    CSuiDao& operator=(const CSuiDao&) = delete;
};
