#pragma once
// "地面线数据转换" (template 549): rewrites the point texts of a ground-line or construction-line
// table of the data-input grid, all rows or the selected ones, from one ground-line format into
// another. The opener sets the key and both formats to the table's own before the run and, after
// OK, takes the target as the table's format.

#include "crosssection/ground_line_conversion.h"
#include "platform/cstring.h"
#include "platform/dialog.h"

#include <vector>

class QComboBox;
class QPlainTextEdit;
class QRadioButton;

class CDmxConvertDlg : public CDialog {
public:
    enum { IDD = 549, IDC_HINT = 1115 };
    enum { ScopeAllRows = 0, ScopeSelectedRows = 1 };

    explicit CDmxConvertDlg(QWidget* parent = nullptr);
    ~CDmxConvertDlg() override;

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override { OnClickedOk(); }

    void OnClickedOk();
    // Converts row `row` of the data-input grid into the pending rows; empty on success, else
    // the message naming the row.
    CString ConvertRow(int row);

    CString m_strKey;           // the data-input view's key, set by the opener
    // Offset types: 0 "相对中桩", 1 "相对前点", 2 "由坐标反算"; height types: 0 "相对中桩",
    // 1 "相对前点", 2 "绝对高程".
    int m_nSrcOffsetType = 0;
    int m_nSrcHeightType = 2;
    int m_nDstOffsetType = 0;
    int m_nDstHeightType = 2;
    int m_nScope = ScopeAllRows;
    QPlainTextEdit* m_editHint;

private:
    struct PendingRow {
        int row;
        CString left;
        CString right;
    };

    QComboBox* m_cbFormats[4];
    QRadioButton* m_rbScope[2];
    // Rows converted in this run, written into the grid only once every row has converted.
    std::vector<PendingRow> m_pending;
};
