#pragma once
// "挡墙模板数据" (template 339): one wall of the wall library edited as a whole. The outline is a
// grid of segments, each a slope 1:x and a height or width, entered counter-clockwise from the
// wall's insertion point as the right-side wall; the grid derives every segment's step and end
// point, names the first faulty row and draws the outline beside it. The opener sets the five
// texts before the run and takes them back after OK.

#include "app/control_tips.h"
#include "geometry/data_unit.h"
#include "platform/cfont.h"
#include "platform/cstring.h"
#include "platform/dialog.h"
#include "platform/geometry_types.h"
#include "table/list_ex.h"

class CDC;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class CDqSetDlg : public CDialog {
public:
    enum {
        IDD = 339,
        IDC_IMPORT_CAD = 3,
        IDC_SET_INSERT_POINT = 4,
        IDC_MIRROR = 5,
        IDC_REVERSE = 7,
        IDC_GENERATE = 8,
        IDC_GRID = 1011,
        IDC_HELP = 1019,
        IDC_SAMPLE = 1043,
        IDC_HELP_TEXT = 1115,
        IDC_PREVIEW = 1148,
        IDC_FILL_HEIGHT = 1149,
        IDC_NAME = 1314,
        IDC_TYPE = 1315,
        IDC_EXPOSED_HEIGHT = 1349,
    };
    // Grid columns: the typed slope and height or width, the derived step and end point.
    enum { ColSlope = 1, ColLength = 2, ColStepD = 3, ColStepH = 4, ColEndD = 5, ColEndH = 6, ColCount = 7 };
    enum { SampleNone = 0, SampleBalanceWeight = 4, SampleToeWall = 5, SampleCount = 6 };

    explicit CDqSetDlg(QWidget* parent = nullptr);

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // Enter and the default button close as 确定 does.
    void OnOK() override { OnBnClickedOk(); }

    void LoadOutlineToGrid();
    void RecalcRows();
    LRESULT OnGridNotify();
    void OnSelchangeSample();
    void OnImportFromCad();
    void OnGenerateTransition();
    void OnSetInsertPoint();
    void OnMirror();
    void OnReverseOrder();
    void OnBnClickedOk();
    void OnHelp();
    // The preview of the outline into m_rcPreview.
    void DrawPreview(CDC& dc);
    // The character height of the dialog's font in pixels, the preview's margin.
    int PreviewFontHeight() const;
    // The end point of the last data row lies more than 0.01 from the insertion point.
    bool IsOutlineOpen() const;
    // The data rows joined into m_strOutline.
    void JoinGridToOutline();

    CControlTips m_tooltip;
    CListEx m_grid;
    QWidget* m_preview;
    CRect m_rcPreview;
    CString m_strOutline;
    CString m_strError;
    CString m_strName;
    QComboBox* m_cbSample;
    QPlainTextEdit* m_editHelp;
    int m_nSample = SampleNone;
    CString m_strFillHeight;
    CString m_strExposedHeight;
    CString m_strType;

    QComboBox* m_cbName;
    QComboBox* m_cbType;
    QLineEdit* m_editFillHeight;
    QLineEdit* m_editExposedHeight;
    QPushButton* m_btnImportCad;
    QPushButton* m_btnGenerate;
    QPushButton* m_btnHelp;
    QPushButton* m_btnSetInsertPoint;
    QPushButton* m_btnMirror;
    QPushButton* m_btnReverse;
    QPushButton* m_btnOK;
    QPushButton* m_btnCancel;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int DataRowCount() const { return m_grid.GetRowCount() - 1; }
    // The end point of data row k from its derived columns, empty cells counting as 0; the
    // insertion point for k < 0.
    CDataUnit EndPoint(int k) const;

    CFont m_font;
};
