#pragma once
// "地面线数据转换" (template 549): the format a ground-line or construction-line table is written
// in before and after a conversion, and whether all rows or the selected ones are converted. The
// opener sets both formats to the table's own before the run and reads the target after OK.

#include "platform/dialog.h"

class CDmxConvertDlg : public CDialog {
public:
    enum { IDD = 549 };
    enum { ScopeAllRows = 0, ScopeSelectedRows = 1 };

    explicit CDmxConvertDlg(QWidget* parent = nullptr) : CDialog(IDD, parent) {}

    // Offset types: 0 "相对中桩", 1 "相对前点", 2 "由坐标反算"; height types: 0 "相对中桩",
    // 1 "相对前点", 2 "绝对高程".
    int m_nSrcOffsetType = 0;
    int m_nSrcHeightType = 2;
    int m_nDstOffsetType = 0;
    int m_nDstHeightType = 2;
    int m_nScope = ScopeAllRows;
};
