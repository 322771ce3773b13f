#pragma once
// The CAD layer table of the drawing settings: one row per layer with its name, whether it is
// on ("1") or off, its colour index (empty counts as 7) and its line-type number. A click on
// "开关" switches the layer, on "颜色" opens the colour dialog, on "线型" lays the line-type drop
// list over the cell. The owner fills the rows and reads them back as item texts.

#include "platform/image_list.h"
#include "platform/list_ctrl.h"
#include "platform/types.h"
#include "table/pick_combo.h"

#include <QPixmap>

class CLayerList : public CListCtrl {
public:
    enum { IDC_PICK = 102 };
    enum Column { ColName, ColOn, ColColor, ColLineType };

    CLayerList();

    void PreSubclassWindow() override;
    // The cell's rectangle in client coordinates; *pRect is left as it was for a column that
    // does not exist or is narrower than 5 pixels.
    void GetCellRect(int nRow, int nCol, CRect* pRect);
    void OnLButtonDown(UINT nFlags, CPoint point);
    // The line-type drop list's choice for the cell it was laid over.
    LRESULT OnPickEnd(const CString* text);

    CImageList m_imageList;
    int m_nCurRow = -1;
    int m_nCurCol = -1;
    QPixmap m_hIconOn;
    QPixmap m_hIconOff;
    CPickCombo m_pick;

protected:
    void OnPaint() override;

    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void InsertColumns();
};
