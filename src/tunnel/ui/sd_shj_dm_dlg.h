#pragma once
// "隧道设计断面模板" (template 357): the design section text of one lining stage of a library entry,
// edited as the crown's place and two grids of segments from the crown down, one per side, with
// samples, mirroring, an assisted closure and the crown and outline taken from CAD.

#include "app/cell_text_dlg.h"
#include "platform/tool_tip_ctrl.h"
#include "table/list_ex.h"
#include "tunnel/design_section_text.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

class CSdShjDmDlg : public CCellTextDlg {
public:
    enum {
        IDD = 357,
        IDC_CAD_IMPORT = 3,
        IDC_LEFT_TO_RIGHT = 4,
        IDC_RIGHT_TO_LEFT = 5,
        IDC_CLOSE_LINE = 6,
        IDC_LIST_IMPORT = 7,
        IDC_CAD_MEASURE = 8,
        IDC_HELP = 1018,
        IDC_HELP_TEXT = 1171,
        IDC_TEMPLATE = 1173,
        IDC_LEFT_GRID = 1174,
        IDC_RIGHT_GRID = 1175,
        IDC_CROWN_OFFSET = 1176,
        IDC_CROWN_HEIGHT = 1177,
        IDC_CROWN_HEIGHT_LABEL = 1213,
    };
    enum { HELP_TOPIC = 211 };

    explicit CSdShjDmDlg(QWidget* parent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    // Drops what was typed since the dialog opened only when the user agrees.
    void OnCancel() override;

    // The text into the crown edits and both grids.
    void SetGridsFromText();
    // "" when every row is sound and the outline closes, else the first fault. Closure mode 1
    // first brings ends that miss each other by a little together in the grids.
    CString CheckDesignLines(int closureMode);
    void OnCloseDesignLine();
    void OnLeftToRight();
    void OnRightToLeft();
    void OnSelchangeTemplate();
    void OnMeasureInCad();
    // The outline's sides picked as polylines in CAD, and pasted as a polyline's vertex list.
    void OnImportFromCad();
    void OnImportFromList();
    void OnHelp();

    CString m_strCrownOffset = "0";
    CString m_strCrownHeight;
    int m_nTemplate = 0;
    CListEx m_gridLeft;
    CListEx m_gridRight;
    QComboBox* m_cbTemplate;
    QLineEdit* m_editCrownOffset;
    QLineEdit* m_editCrownHeight;
    QLabel* m_staticCrownHeight;
    QPlainTextEdit* m_editHelp;
    CToolTipCtrl m_tip;
    // GridsText when the dialog opened.
    CString m_strOpenedText;

private:
    CArray<CSdSegmentText> GridRows(const CListEx& grid) const;
    // The section text of the crown fields and the grids as they stand.
    CString GridsText() const;
    // The rows, then the blank row; with undo, a snapshot of the grid as it then is.
    void SetGridRows(CListEx& grid, const CArray<CSdSegmentText>& rows, bool undo);
    // The assisted closure of two ends that miss each other by gap.
    void CloseEnds(const CArray<CSdWalkStep> (&steps)[2], double gap);
    // The rows of polylines: the left side's, the right side's or either missing (mirrored from
    // the other), each side with an undo snapshot.
    void TakePolylines(const CArray<CCadPt>* left, const CArray<CCadPt>* right);
};
