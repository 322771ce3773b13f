#pragma once
// A slope or ditch template row: a named template of the template library ("HDM_MBK"), or a
// stretch of one of the twelve per-side template tables, from its station to the next row's.

#include "geometry/data_unit.h"
#include "crosssection/hdm.h"

class CHdm::CMbData {
public:
    CMbData() = default;
    // A copy takes x and y of every point only: the control data of a step belong to the
    // template check, which parses the lines again.
    CMbData(const CMbData& other);
    CMbData& operator=(const CMbData& other);
    // Moving, as a list does when it grows or shifts, keeps the points whole.
    CMbData(CMbData&& other) noexcept = default;
    CMbData& operator=(CMbData&& other) noexcept = default;
    ~CMbData() = default;

    // A table row as typed: no name or kind, no parsed points; "是" makes the slope gradual.
    void Set(CString station, CString designLine, CString transition, CString liningLine);

    CString m_strName;          // "模板名称", library rows
    CString m_strType;          // "模板类型", library rows: "填方边坡", "挖方边坡", "边沟" ...
    CString m_strStation;       // stretch rows: start of the stretch
    CString m_strDesignLine;    // "坡度;高差(或平距)|...", or the name of a library template
    int m_bTransition = 0;      // "渐变": the slope changes gradually up to the next row's
    CString m_strLiningLine;    // "砌护线" of ditches, same form
    double m_dStation = -1e10;  // continuous; resolved by the template check
    CArray<CDataUnit> m_arDesignPts;    // the parsed design line
    CArray<CDataUnit> m_arLiningPts;    // the parsed lining line
};
