#pragma once
// "分期施工管理" (template 363): the construction lines of staged construction, edited in place in
// the model's list, and the five staged-measurement settings, which the opener sets before the
// run and takes back however the dialog closes.

#include "crosssection/hdm.h"
#include "platform/dialog.h"

class CShgxGlDlg : public CDialog {
public:
    enum { IDD = 363 };

    explicit CShgxGlDlg(CArray<CHdm::CShgX>& lines, QWidget* parent = nullptr)
        : CDialog(IDD, parent), m_arLines(lines)
    {
        SetWindowText("分期施工管理");
    }

    CArray<CHdm::CShgX>& m_arLines;
    int m_nStartIndex = 0;   // "计量开始线": 0 "地面线", k construction line k counted from 1
    int m_nEndIndex = 0;     // "计量结束线": k construction line k + 1, the last "设计线"
    int m_nInputMode = 0;    // 0 "单行", 1 "多行"
    int m_nMeasureMode = 0;  // 0 "两期断面独立计量", 1 "戴帽断面分期计量"
    int m_nCloseMode = 0;    // 0 "垂直相交", 1 "最外点相连", 2 "按边坡"
};
