#pragma once
// The two-column list of named properties under the local-curve tree of the navigation panel:
// the name of each property in the first column, its value in the second, which the user edits
// in place with the editor of the property's type. The owner inserts the columns and rows and
// gives every row an item record; it reads the values back as item texts. A changed value makes
// the data-input view compute, which stores the values into the current row's record. While the
// project is locked no editor opens and the tip over a value says how to unlock.

#include "platform/carray.h"
#include "platform/cstring.h"
#include "platform/cstringarray.h"
#include "platform/image_list.h"
#include "platform/list_ctrl.h"
#include "platform/tool_tip_ctrl.h"
#include "platform/types.h"
#include "table/header_ctrl_ex.h"
#include "table/in_place_combo.h"
#include "table/in_place_edit.h"

class CDC;

class CPropertyList : public CListCtrl {
public:
    enum : UINT { WM_LIST_NOTIFY = WM_USER + 200 };
    enum : WPARAM { NOTIFY_CUR_ROW_CHANGED = 1327 };
    enum { IDC_EDIT = 100, IDC_COMBO = 101 };

    // One per row: the value's editor (0 to 8 the edit with that input filter, 9 drop-down with
    // free text, 10 and 11 drop lists, 12 read-only), its choices and its tip.
    class CItem {
    public:
        int m_nType = 8;
        CStringArray m_arrChoices;
        CString m_strTip;
    };

    CPropertyList();

    // The list control's column insertion; the header picture is the list's own.
    virtual int InsertColumn(int nCol, LPCTSTR lpszHeading, int nFormat = LVCFMT_LEFT,
                             int nWidth = -1, int nSubItem = -1);
    // The shared font, rows 1.5 times the shared text height, the header 6 pixels higher.
    void UpdateRowHeight();

    void PreSubclassWindow() override;

    // Mouse and size handlers; points in client coordinates.
    void OnLButtonDown(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    void OnSize();
    // The ends of an in-place edit: the cell takes the text, and a changed value is computed.
    LRESULT OnEditEnd(const NMLVDISPINFO* info);
    LRESULT OnComboEnd(const NMLVDISPINFO* info);
    void DrawHeader(CDC* pDC);

    CImageList m_imageList;
    CHeaderCtrlEx m_header;
    CInPlaceCombo m_combo;
    CInPlaceEdit m_edit;
    CToolTipCtrl m_tooltip;
    CRect m_rcTip;
    int m_nCurRow = -1;
    int m_nPrevRow = -1;
    int m_nCurCol = -1;
    CArray<CItem> m_arrItem;

protected:
    void OnPaint() override;

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Ends an edit with the editor's text; a value that changed makes the data-input view compute.
    LRESULT EndValueEdit(const NMLVDISPINFO* info, QWidget* editor);
};
