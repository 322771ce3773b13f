#pragma once
// "桥梁结构模板选择" (template 559): the structures of a pier row, called from a structure template
// (the whole template, every part on its own, or one part) or typed in directly as one structure.
// A template can be edited here and saved back, and typed structures saved as a template.

#include "platform/cfont.h"
#include "platform/cstring.h"
#include "platform/cstringarray.h"
#include "platform/dialog.h"
#include "platform/window_message.h"
#include "table/list_ex.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabBar;

// The tab of the last selection dialog closed with OK, where the next one on an empty cell opens:
// 0 templates, 1 structure data. The first one opens on structure data.
extern int g_nLastStructureSelMode;

class CQlJgMbSelDlg : public CDialog {
public:
    enum {
        IDD = 559,
        IDC_TEMPLATE_GRID = 1011,
        IDC_DATA_GRID = 1012,
        IDC_HELP_BUTTON = 1206,
        IDC_PART = 1357,
        IDC_TEMPLATE = 1358,
        IDC_DATA_PART = 1359,
        IDC_DATA_SHAPE = 1360,
        IDC_NOTICE = 1365,
        IDC_FIRST_LABEL = 1457,
        IDC_GO_TO_TEMPLATES = 1478,
        IDC_EDIT_TEMPLATE = 1479,
        IDC_CONVERT = 1480,
        IDC_SECOND_LABEL = 1549,
        IDC_TAB = 1550,
        // The template grid's menu entry that opens the structure editor.
        ID_STRUCTURE_DIALOG = 2087,
    };
    enum { ModeTemplate = 0, ModeData = 1 };
    // Entries of the part combo before the template's own parts.
    enum { PartWhole = 0, PartEach = 1 };

    explicit CQlJgMbSelDlg(QWidget* parent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    void OnTabChange();
    void OnSelChangeTemplate();
    void OnSelChangePart() { FillTemplateGrid(); }
    void OnSelChangeShape();
    // "转为数据" on the template tab: the template's structures as data. "转为模板" on the data tab:
    // the typed structure saved as a template and called by name.
    void OnConvert();
    // Cancels and shows the template in the template table.
    void OnGoToTemplates();
    void OnHelp();
    // Switches template editing on, or off after saving the changed grid.
    void OnTemplateEdit();
    LRESULT OnGridNotify(WPARAM code, LPARAM lParam);
    // The structure editor on the template grid's current row.
    void OnStructureDialog();
    // The template grid, or the typed structure, saved as a template named in the save dialog;
    // nonzero when saved.
    int SaveAsTemplate();

    void FillTemplateCombo();
    void FillTemplateGrid();
    void BuildDataGrid();
    void ShowMode();

    // The caller's: the pier cell's text in, and the default name of a new template.
    CString m_strText;
    CString m_strLabel;
    // After OK, the texts for the pier's cells; while a template is chosen, its distinct parts.
    CStringArray m_arrSelected;
    int m_nMode = ModeTemplate;
    int& m_bStructureData = m_nMode;    // after OK: the texts are structure data, not templates
    int m_bTemplateChanged = 0;         // the template grid was changed since it was filled or saved
    int m_bEditTemplate = 0;
    CString m_strTemplate;
    CString m_strPart;
    CString m_strDataPart = "桩基";
    CString m_strDataShape = "圆形";
    CString m_strDataRows;

    QTabBar* m_tab;
    QPlainTextEdit* m_editNotice;
    QLabel* m_labelFirst;
    QLabel* m_labelSecond;
    QComboBox* m_cbTemplate;
    QComboBox* m_cbPart;
    QComboBox* m_cbDataPart;
    QComboBox* m_cbDataShape;
    QPushButton* m_btnEditTemplate;
    QPushButton* m_btnGoTo;
    QPushButton* m_btnConvert;
    CListEx m_gridTemplate;
    CListEx m_gridData;

protected:
    bool event(QEvent* event) override;

private:
    CFont m_font;
};
