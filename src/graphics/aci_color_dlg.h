#pragma once
// The modal dialog "选择颜色" in which the user picks a CAD colour index from a chart of coloured
// cells (24 hues of ten shades, the nine standard colours and six greys) or types it. The opener
// sets the initial and the chosen index, runs it and, on OK, takes the chosen index.

#include "platform/dialog.h"
#include "platform/geometry_types.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

class CAciColorDlg : public CDialog {
public:
    enum {
        IDD = 311,
        IDC_COLOR_INDEX = 1011,
        IDC_HOVER_INDEX = 1012,
        IDC_HOVER_RGB = 1013,
        IDC_CHOSEN_LABEL = 1014,
        IDC_HUE_FRAME = 1338,
        IDC_OLD_FRAME = 1339,
        IDC_NEW_FRAME = 1340,
        IDC_STANDARD_FRAME = 1341,
    };

    CAciColorDlg();

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnPaint();
    // Client points.
    void OnMouseMove(CPoint point);
    void OnLButtonDown(CPoint point);

    // Client rectangles by colour index: 1-255 the chart's cells, 0 the new colour's swatch.
    CRect m_rcCells[256];
    CRect m_rcOldColor;
    int m_nHoverColor = -1;
    int m_nInitialColor = 7;
    int m_nColor = 7;

    QLabel* m_stHoverIndex;
    QLabel* m_stHoverRgb;
    QLabel* m_stChosen;
    QLineEdit* m_editColor;
    QPushButton* m_btnOk;
    QPushButton* m_btnCancel;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // The cell under the client point, 0 for none.
    int CellAt(CPoint point) const;
    // Repaints the cell with the two pixels about it, where its frames are drawn.
    void UpdateAround(int index);

    QWidget* m_frames[4]; // hue cells, old colour, new colour, standard colours and greys
};
