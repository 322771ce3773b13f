#pragma once
// "分期施工管理" (template 363): the construction lines of staged construction, edited in place in
// the model's list, and the five staged-measurement settings, which the opener sets before the
// run and takes back however the dialog closes. Grid row i is always construction line i.

#include "crosssection/hdm.h"
#include "platform/dialog.h"
#include "table/list_ex.h"

class QComboBox;
class QPushButton;
class QRadioButton;

class CShgxGlDlg : public CDialog {
public:
    enum {
        IDD = 363,
        IDC_INSERT = 1014,
        IDC_DELETE = 1015,
        IDC_MOVE_UP = 1016,
        IDC_MOVE_DOWN = 1017,
        IDC_ADD = 1195,
        IDC_GRID = 1196,
        IDC_START_LINE = 1197,
        IDC_END_LINE = 1198,
        IDC_HELP = 1206,
        IDC_SINGLE_ROW = 1240,
        IDC_MULTI_ROW = 1241,
        IDC_INDEPENDENT = 1312,
        IDC_CAPPED_STAGED = 1313,
        IDC_CLOSE_MODE = 1314,
    };
    enum { HELP_PAGE = 214 };
    // More lines than the navigation tree can name.
    enum { MaxLines = 500 };
    enum { ColName = 1, ColDate = 2, ColOffsetType = 3, ColHeightType = 4, ColFillSlope = 5, ColCutSlope = 6 };

    explicit CShgxGlDlg(CArray<CHdm::CShgX>& lines, QWidget* parent = nullptr);

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    void FillGrid();
    void StoreGrid();
    LRESULT OnGridNotify();
    void OnLineComboChanged();
    void OnIndependentClicked();
    void OnCappedStagedClicked();
    void OnAdd();
    void OnInsert();
    void OnDelete();
    void OnMoveUp();
    void OnMoveDown();
    void OnHelp();

    CListEx m_grid;
    CArray<CHdm::CShgX>& m_arLines;
    int m_nStartIndex = 0;   // "计量开始线": 0 "地面线", k construction line k counted from 1
    QComboBox* m_cbStart;
    QComboBox* m_cbEnd;
    int m_nEndIndex = 0;     // "计量结束线": k construction line k + 1, the last "设计线"
    int m_nInputMode = 0;    // 0 "单行", 1 "多行"
    int m_nMeasureMode = 0;  // 0 "两期断面独立计量", 1 "戴帽断面分期计量"
    int m_nCloseMode = 0;    // 0 "垂直相交", 1 "最外点相连", 2 "按边坡"

    QRadioButton* m_rbSingleRow;
    QRadioButton* m_rbMultiRow;
    QRadioButton* m_rbIndependent;
    QRadioButton* m_rbCappedStaged;
    QComboBox* m_cbCloseMode;

protected:
    bool event(QEvent* event) override;

private:
    // Both combo boxes listed from the lines, with the start and end indices selected.
    void FillLineCombos();
    // A line more would pass the limit: the user is told and false returned.
    bool RoomForOneMore();
};
