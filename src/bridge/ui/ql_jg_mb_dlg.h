#pragma once
// "桥梁结构模板数据" (template 546, resizable): one structure of a structure template, with its
// template's name, part, shape and the table of its positions and sizes, handed in and out as one
// coded size text. Opened from the template table, the template can also be renamed through the
// whole bridge model; opened from the template selection dialog (embedded) it shows only the
// structure, read-only unless that dialog is editing its template.

#include "app/control_tips.h"
#include "platform/cfont.h"
#include "platform/cstring.h"
#include "platform/dialog.h"
#include "platform/geometry_types.h"
#include "table/list_ex.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// What the editor says in place of importing a structure from CAD.
inline constexpr const char* kBridgeCadImportNotice =
    "请在“墩台中心与轴向”对话框中点“从CAD导入”，导入墩台中心、轴线和桥梁结构。";

class CQlJgMbDlg : public CDialog {
public:
    enum {
        IDD = 546,
        IDC_GRID = 1011,
        IDC_RENAME = 1203,
        IDC_CAD_IMPORT = 1204,
        IDC_OLD_NAME = 1272,
        IDC_PART = 1357,
        IDC_SHAPE = 1480,
        IDC_NEW_NAME = 1482,
        IDC_OLD_NAME_LABEL = 1484,
        IDC_NEW_NAME_LABEL = 1485,
        IDC_HELP_BUTTON = 3,
    };

    explicit CQlJgMbDlg(QWidget* parent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    // Renames the template through the bridge model and the template table shown.
    void OnRename();
    void OnImportFromCad();
    void OnHelp();
    void OnSelChangeShape();
    // Columns for the shape, then the size text's rows.
    void FillGrid();
    // The grid spans the window; the buttons stand on its bottom edge.
    void ArrangeControls();

    CString m_strOldName;       // the template's name in the model
    CString m_strName;          // the new name; an empty one keeps the old
    CString m_strPart;
    CString m_strForm;          // the shape
    CString m_strPositionSizes; // rows by "|", cells by ";"
    int m_bEmbedded = 0;        // naming and CAD controls hidden
    int m_bReadOnly = 0;        // nothing editable; OK returns the size text as handed in

    CRect m_rcInitial;          // no smaller than this
    CControlTips m_tips;
    CListEx m_grid;
    QLabel* m_labelOldName;
    QLineEdit* m_editOldName;
    QLabel* m_labelNewName;
    QComboBox* m_cbNewName;
    QPushButton* m_btnRename;
    QComboBox* m_cbPart;
    QComboBox* m_cbShape;
    QPushButton* m_btnOK;
    QPushButton* m_btnCancel;
    QPushButton* m_btnCadImport;
    QPushButton* m_btnHelp;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    bool m_bArranged = false;   // the controls exist and were placed once
    CFont m_font;
};
