#pragma once
// The choices of "从数字地形生成地面线", kept by the cross-section model from one run to the next
// (never saved). It holds no window: one is made only while the dialog runs, because the model
// outlives every window.

#include "platform/cstring.h"
#include "platform/cstringarray.h"
#include "platform/types.h"

class CTinToDmxDlg {
public:
    // The window of one run (template 397).
    class CWindow;

    // Shows the choices with the targets "地面线" and the construction lines' names; IDOK after a
    // confirmed run, which leaves the choices as the user set them.
    int DoModal(const CStringArray& constructionLines);

    int m_nStationSource = 0;        // 0 the stations of the station table, 1 the stations typed
    BOOL m_bLimitRange = FALSE;      // "指定桩号范围从："
    CString m_strRangeStart;
    CString m_strRangeEnd;
    BOOL m_bSkipComplete = FALSE;    // "已输入完整的的地面线数据不重新生成"
    double m_dWidth = 100.0;         // "地面线截取宽度（距中桩）：", metres
    BOOL m_bProfileGround = TRUE;    // "同时生成纵断面地面线"
    int m_nTarget = 0;               // 0 the ground lines, k the construction line k
    BOOL m_bWholeStationsOnly = TRUE;    // "仅生成整桩号"
    BOOL m_bFilter = TRUE;           // "过滤点：平距差<"
    double m_dFilterDistance = 0.5;
    double m_dFilterHeight = 0.2;
    BOOL m_bAddDeductionStations = TRUE; // "加入方量扣除段桩号"
};
