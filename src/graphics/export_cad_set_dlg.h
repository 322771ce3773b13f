#pragma once
// The modeless window "图形输出到CAD设置" from which the user sends a drawing view's drawing, or a
// table view's table, to CAD: as a DWG drawing through the CAD link, or as a DXF file on disk.
// Each drawing view and each table view holds one; every output ends by closing the window, and
// its choices stay for the next showing.

#include "graphics/cad_link.h"
#include "platform/cstring.h"
#include "platform/dialog.h"

class CDrawView;
class CTableView;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

class CExportCadSetDlg : public CDialog {
public:
    enum {
        IDD = 163,
        IDC_PROGRESS = 1035,
        IDC_OPEN_AFTER = 1041,
        IDC_EXIT = 1053,
        IDC_OUTPUT_CURRENT = 1054,
        IDC_OUTPUT_NEW = 1055,
        IDC_BROWSE = 1059,
        IDC_PATH = 1061,
        IDC_HINT = 1067,
        IDC_PATH_LABEL = 1123,
        IDC_FORMAT_DWG = 1124,
        IDC_FORMAT_DXF = 1125,
        IDC_PLATFORM = 1494,
    };
    enum { FORMAT_DWG = 0, FORMAT_DXF = 1 };

    // A drawing view owns the window for its drawing; a table view passes none and sets the
    // table before each showing.
    explicit CExportCadSetDlg(CDrawView* drawView = nullptr, QWidget* parent = nullptr);
    ~CExportCadSetDlg() override;

    // Makes the window when it does not exist (the table, or null for the drawing, set first)
    // and shows it.
    void ShowFor(CTableView* table);
    BOOL IsWindowCreated() const { return m_bCreated; }

    void SetScaleHint(double scale);
    const CString& GetScaleHint() const { return m_strScaleHint; }
    void SetProgressText(const CString& text);
    CString GetProgressText() const;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnCancel() override;
    void UpdateControls();
    void OnBrowse();
    void OnOutputCurrent();
    void OnOutputNew();
    void OnExit();

    QPushButton* m_btnCurrent;
    QPushButton* m_btnNew;
    QPushButton* m_btnExit;
    QProgressBar* m_progress;
    CTableView* m_pTableView = nullptr;
    CDrawView* m_pDrawView;
    CString m_strScaleHint;
    CCadLink m_cad;
    CString m_strPath;
    BOOL m_bOpenAfterOutput = 1;
    QLabel* m_stHint;
    int m_nFormat = FORMAT_DWG;
    QComboBox* m_cbPlatform;
    int m_nPlatform = 0;
    QLabel* m_stPathLabel;
    QPushButton* m_btnBrowse;
    QLineEdit* m_edPath;
    QCheckBox* m_chkOpenAfter;
    QRadioButton* m_rbDwg;
    QRadioButton* m_rbDxf;

private:
    // What closing the window does: in DWG format the link lets CAD go; the table is forgotten.
    void OnDestroy();
    // The three buttons, the format radios and, when platform is set, the platform list.
    void EnableOutputControls(bool enable, bool platform);
    // Into the drawing open in CAD (0) or a new one (1).
    void OutputToCad(int newDrawing);

    BOOL m_bCreated = FALSE;
};
