#pragma once
// "运算与查找": the modeless dialog of a grid's command that works on its selected cells (add a
// constant or random numbers, negate, round, find and replace text) and on its current column
// (smallest and largest value, filtering rows by a range, sorting). Each change is one undo step
// of the grid and is told to the grid's owner as the grid's own edits are.

#include "platform/cstring.h"
#include "platform/dialog.h"

#include <functional>

class CListEx;
class QComboBox;
class QLineEdit;
class QPushButton;

class CListCalcDlg : public CDialog {
public:
    enum {
        IDD = 396,
        IDC_FILTER = 1203,
        IDC_FIND_TEXT = 1204,
        IDC_ROUND = 1205,
        IDC_NEGATE = 1206,
        IDC_ADD_RANDOM = 1207,
        IDC_ADD_CONSTANT = 1208,
        IDC_FIND_MIN = 1209,
        IDC_FIND_MAX = 1210,
        IDC_SORT = 1211,
        IDC_REPLACE_TEXT = 1212,
        IDC_RAND_MIN = 1272,
        IDC_FIND = 1273,
        IDC_RAND_MAX = 1274,
        IDC_FILTER_MIN = 1275,
        IDC_FILTER_MAX = 1276,
        IDC_REPLACE = 1277,
        IDC_CONSTANT = 1383,
        IDC_DECIMALS = 1442,
    };

    explicit CListCalcDlg(QWidget* parent = nullptr);

    void DoDataExchange(CDataExchange* pDX) override;

    void OnAddConstant();
    void OnAddRandom();
    void OnNegate();
    void OnRoundDecimals();
    void OnFindText();
    void OnReplaceText();
    void OnFindMin();
    void OnFindMax();
    void OnFilter();
    void OnSort();

    double m_dConst = 1.0;
    CString m_strFind;
    double m_dRandMax = 0.01;
    double m_dRandMin = -0.01;
    int m_nDecimals = 3;
    double m_dFilterMin = 0;
    double m_dFilterMax = 0;
    CListEx* m_pList = nullptr;
    CString m_strReplace;

    QLineEdit* m_editConst;
    QLineEdit* m_editFind;
    QLineEdit* m_editRandMax;
    QLineEdit* m_editRandMin;
    QComboBox* m_cbDecimals;
    QLineEdit* m_editFilterMin;
    QLineEdit* m_editFilterMax;
    QLineEdit* m_editReplace;

private:
    // Gives every non-empty selected cell, row by row and column by column, to change, which
    // returns whether it set a new text; returns the number of cells changed.
    int ChangeSelectedCells(const std::function<bool(CString& text)>& change);
    // PushUndo, then the grid's data-changed notice to its owner.
    void NotifyChanged();
    void FindExtreme(bool maximum);
    int DataRowCount() const;
    // "即将对表格按当前列(标题：" + the current column's title + ")进行".
    CString CurrentColumnPrefix() const;
};
