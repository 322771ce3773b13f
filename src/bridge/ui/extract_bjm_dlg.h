#pragma once
// "从桥梁数据提取变截面结构" (template 563): the structures of one part of the chosen bridges' piers
// become variable-section stake-out rows, each referring to a variable-section template that
// starts from the structure and changes with height by the chosen slope ratios. Templates are
// reused where one with the same start and slopes exists; everything goes into the bridge model
// at once.

#include "bridge/bridge.h"
#include "platform/cstring.h"
#include "platform/dialog.h"

class QComboBox;

class CExtractBjmDlg : public CDialog {
public:
    enum {
        IDD = 563,
        IDC_HELP = 1206,
        IDC_PART = 1357,
        IDC_BRIDGE = 1363,
        IDC_SLOPE_H = 1488,
        IDC_SLOPE_Z = 1489,
    };

    explicit CExtractBjmDlg(QWidget* parent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnHelp();

    // Finds or adds the variable-section template that starts from startTemplate with the
    // dialog's slopes, and appends the pier's stake-out row referring to it. Always 1.
    int AddVariableSection(const CString& bridgeName, const CBridge::CQlDt& pier, const CString& startTemplate,
                           const CString& elevation);

    CString m_strBridge = "全部";     // "全部" or one bridge's name
    CString m_strPart = "墩身";
    CString m_strSlopeH = "45";       // transverse slope ratio
    CString m_strSlopeZ = "45";       // longitudinal slope ratio

    QComboBox* m_pBridge = nullptr;
    QComboBox* m_pPart = nullptr;
    QComboBox* m_pSlopeH = nullptr;
    QComboBox* m_pSlopeZ = nullptr;

private:
    bool IsChosen(const CBridge::CQl& bridge) const { return m_strBridge == "全部" || m_strBridge == bridge.m_strName; }
    // The pier's structure of the chosen part, if it has one, as a stake-out row.
    void ExtractPier(const CBridge::CQl& bridge, const CBridge::CQlDt& pier);
};
