#pragma once
// "结构尺寸" (template 504): the shape of a structure and its sizes, or the points of an irregular
// one, edited from the short coded dimension text of one data-input cell ("圆形;1.5",
// "四边;2;3", "圆端;4;2", "圆角;4;6;1", "其他;x;y;r;..."; a bare diameter and "A*B" are read
// too). After OK the cell text is the composed dimension text.

#include "app/cell_text_dlg.h"
#include "table/list_ex.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

class CQlJgDimDlg : public CCellTextDlg {
public:
    enum {
        IDD = 504,
        IDC_GRID = 1011,
        IDC_HELP = 1018,
        IDC_R = 1268,
        IDC_SHAPE = 1314,
        IDC_A = 1386,
        IDC_B = 1387,
        IDC_DIAGRAM = 1388,
        IDC_A_LABEL = 1389,
        IDC_NOTE = 1467,
        IDC_B_LABEL = 1471,
        IDC_R_LABEL = 1472,
    };
    enum Shape { Circle, Rectangle, RoundEnded, RoundCornered, Irregular };

    explicit CQlJgDimDlg(QWidget* parent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnSelChangeShape() { ShowShapeFields(); }
    // Shows, enables and labels the fields of the chosen shape, with its note.
    void ShowShapeFields();

    int m_nShape = Circle;
    CString m_strA;     // a circle's diameter D, else the transverse length A
    CString m_strB;
    CString m_strR;
    CListEx m_grid;     // points of an irregular shape: transverse, longitudinal, radius

    QComboBox* m_pShape = nullptr;
    QLineEdit* m_pA = nullptr;
    QLineEdit* m_pB = nullptr;
    QLineEdit* m_pR = nullptr;
    QLabel* m_pALabel = nullptr;
    QLabel* m_pBLabel = nullptr;
    QLabel* m_pRLabel = nullptr;
    QPlainTextEdit* m_pNote = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The fields the dimension text gives; the grid's points are read from it later.
    void ReadDimensionText();
    void FillPointGrid();
    // The composed dimension text, or the message that keeps the dialog open.
    bool ComposeDimensionText(CString& text, CString& message);

    QWidget* m_pDiagram = nullptr;
};
