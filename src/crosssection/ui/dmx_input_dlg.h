#pragma once
// "横断面地面线输入" (template 486): one row of the data-input view's ground-line or construction-
// line table as a form, the stake's station and centre elevation above, each side's points as a
// table of one point a row. Leaving a row (上一行, 下一行, 确定) writes it straight back into the
// data-input grid; the dialog keeps no table of its own.

#include "platform/cstring.h"
#include "platform/dialog.h"
#include "table/list_ex.h"

class CSeparatorsInValues;
class QLabel;
class QLineEdit;

class CDmxInputDlg : public CDialog {
public:
    enum {
        IDD = 486,
        IDC_HINT = 1067,
        IDC_STATION = 1070,
        IDC_PREV_ROW = 1204,
        IDC_NEXT_ROW = 1205,
        IDC_HELP = 1206,
        IDC_CENTRE_ELEVATION_BUTTON = 1207,
        IDC_CURRENT_ROW = 1227,
        IDC_LEFT = 1369,
        IDC_RIGHT = 1370,
        IDC_IMPORT_LEFT = 1371,
        IDC_IMPORT_RIGHT = 1372,
        IDC_SORT_LEFT = 1373,
        IDC_SORT_RIGHT = 1374,
        IDC_CENTRE_ELEVATION = 1375,
    };
    enum Side { Left, Right };

    explicit CDmxInputDlg(QWidget* parent = nullptr);

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void OnPrevRow();
    void OnNextRow();
    void OnBnClickedOk();
    // The default button and Enter store the row as 确定 does.
    void OnOK() override { OnBnClickedOk(); }
    void OnHelp();
    void OnGetCentreElevation();
    void OnImportLeftFromCad() { ImportFromCad(Left); }
    void OnImportRightFromCad() { ImportFromCad(Right); }
    void OnSortLeft() { SortSide(Left); }
    void OnSortRight() { SortSide(Right); }

    // Row index from 0; a row outside the data-input grid shows an empty stake.
    BOOL LoadRow(int row);
    // FALSE after a message, with the data-input grid unchanged.
    BOOL StoreRow();
    void SortSide(Side side);
    void ImportFromCad(Side side);

    int m_nRow = 0;                 // row of the data-input grid, from 1
    CString m_strStation;
    CString m_strCenterElevation;
    CListEx m_listLeft;
    CListEx m_listRight;
    CString m_strLineName;          // "地面线" or "施工线"
    int m_nSection = -1;            // -1 ground lines, else the construction line edited
    int m_nOffsetType = 1;          // 0 相对中桩, 1 相对前点, 2 由坐标反算
    int m_nHeightType = 2;          // 0 相对中桩, 1 相对前点, 2 绝对高程

    QLabel* m_stHint;
    QLineEdit* m_edStation;
    QLineEdit* m_edCenterElevation;
    QLineEdit* m_edRow;

private:
    CListEx& Grid(Side side) { return side == Left ? m_listLeft : m_listRight; }
    static const char* SideWord(Side side) { return side == Left ? "左" : "右"; }
    // Values a point: X, Y and the height for coordinates, else the distance and the height.
    int ValueCount() const { return m_nOffsetType == 2 ? 3 : 2; }
    void InsertPointColumns(CListEx& grid);
    void FillSide(CListEx& grid, CString text);
    // The side's points as a cell text; FALSE after the incomplete-row message.
    BOOL JoinSide(Side side, CString& text, CSeparatorsInValues& separators);
    // The station's value; FALSE after a message when it is empty or does not parse.
    BOOL TakeStation(double& station, const char* badStation);
    CString ProposedStation(int row) const;
};
