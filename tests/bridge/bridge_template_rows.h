/*
 * Appends one row per call to a model's template lists, leaving the rows already there, such as a
 * new model's samples, in place.
 */
#pragma once
// Structure template rows and variable-section templates typed into a bridge model, as their
// tables store them.

#include "bridge/bridge.h"

inline void AddTemplateRow(CBridge& bridges, const char* name, const char* part, const char* form, const char* sizes)
{
    CBridge::CQlJg row;
    row.m_strMbName = name;
    row.m_strPart = part;
    row.m_strForm = form;
    row.m_strSize = sizes;
    bridges.m_aJgMb.Add(row);
}

// Only name has no default and must be given; a test names just the other fields it wants to vary.
struct VarSectionRow {
    const char* name;
    const char* start = "圆端墩";
    const char* end = "";
    const char* height = "20";
    const char* slopeH = "45";
    const char* slopeZ = "0";
};

inline void AddVarSectionTemplate(CBridge& bridges, const VarSectionRow& r)
{
    CBridge::CBjmQlJgMb row;
    row.m_strName = r.name;
    row.m_strStartMb = r.start;
    row.m_strEndMb = r.end;
    row.m_strHeight = r.height;
    row.m_strSlopeH = r.slopeH;
    row.m_strSlopeZ = r.slopeZ;
    bridges.m_aBjmMb.Add(row);
}
