#pragma once
// A list control in report view: rows of items under a column header, scrolled vertically by
// whole rows and horizontally by pixels. In owner-data mode (LVS_OWNERDATA) it holds nothing but
// the number of items and its owner keeps the data; otherwise it holds the item texts. Its client
// area, like the class library's, includes the header band at the top; the rows start below it.
// The row height is the height of the small image list when one is set. Owners paint the rows
// and the header picture themselves by overriding OnPaint.

#include "platform/cfont.h"
#include "platform/cstring.h"
#include "platform/cstringarray.h"
#include "platform/geometry_types.h"
#include "platform/header_ctrl.h"
#include "platform/image_list.h"
#include "platform/types.h"
#include "platform/window_message.h"

#include <QAbstractScrollArea>

#include <vector>

inline constexpr DWORD LVS_REPORT = 0x0001;
inline constexpr DWORD LVS_SINGLESEL = 0x0004;
inline constexpr DWORD LVS_SHOWSELALWAYS = 0x0008;
inline constexpr DWORD LVS_OWNERDATA = 0x1000;

inline constexpr int LVCFMT_LEFT = 0x0000;
inline constexpr int LVCFMT_RIGHT = 0x0001;
inline constexpr int LVCFMT_CENTER = 0x0002;

inline constexpr UINT LVIR_BOUNDS = 0;
inline constexpr int LVSIL_SMALL = 1;

inline constexpr int SB_HORZ = 0;
inline constexpr int SB_VERT = 1;

inline constexpr int LVN_ENDLABELEDIT = -106;
inline constexpr UINT LVIF_TEXT = 0x0001;

struct NMHDR {
    QWidget* hwndFrom = nullptr;
    UINT idFrom = 0;
    int code = 0;
};

struct LVITEM {
    UINT mask = 0;
    int iItem = 0;
    int iSubItem = 0;
    LPSTR pszText = nullptr;
    int cchTextMax = 0;
};

// The record an in-place editor sends its owner when an edit ends. The text belongs to the
// sender and is valid only while the message is being sent.
struct NMLVDISPINFO {
    NMHDR hdr;
    LVITEM item;
    // Escape ended the edit: item.pszText is the text the edit began with, and the owner keeps
    // its cell as it was.
    BOOL bCancelled = FALSE;
};

class CListCtrl : public QAbstractScrollArea {
public:
    explicit CListCtrl(QWidget* parent = nullptr, DWORD style = LVS_REPORT);
    ~CListCtrl() override;
    CListCtrl(const CListCtrl&) = delete;
    CListCtrl& operator=(const CListCtrl&) = delete;

    // Makes the control a child window of parent with its styles and control id, as a dialog
    // template does, and then runs PreSubclassWindow. A list made for owner data stays so.
    BOOL Create(DWORD style, const CRect& rect, QWidget* parent, UINT id);
    // True once the control's window exists (after Create).
    bool HasWindow() const { return m_bHasWindow; }
    DWORD GetStyle() const { return m_dwStyle; }
    QWidget* GetParent() const { return parentWidget(); }
    void GetClientRect(CRect* rect) const;

    int InsertColumn(int col, LPCTSTR heading, int format = LVCFMT_LEFT, int width = -1,
                     int subItem = -1);
    BOOL DeleteColumn(int col);
    int GetColumnWidth(int col) const;
    BOOL SetColumnWidth(int col, int width);
    BOOL GetColumnOrderArray(int* order, int count) const;
    CHeaderCtrl* GetHeaderCtrl() const { return m_pHeader; }
    // Replaces the list's own header window by header (subclassing it into a member): header
    // takes over the columns and is laid out, hit and painted from now on.
    void SubclassHeader(CHeaderCtrl* header);

    int GetItemCount() const { return m_nItemCount; }
    // The number of items of an owner-data list.
    void SetItemCount(int count);
    int InsertItem(int item, LPCTSTR text);
    BOOL DeleteItem(int item);
    BOOL DeleteAllItems();
    // Texts of a list that is not in owner-data mode; empty for owner-data lists.
    CString GetItemText(int item, int subItem) const;
    BOOL SetItemText(int item, int subItem, LPCTSTR text);

    int GetTopIndex() const;
    // Rows that fit wholly below the header.
    int GetCountPerPage() const;
    // Scrolls item into view; without partialOK a row cut off at the bottom does not count as
    // visible.
    BOOL EnsureVisible(int item, BOOL partialOK);
    // Scrolls by size.cx pixels and size.cy pixels' worth of whole rows.
    BOOL Scroll(CSize size);
    // The horizontal position in pixels, the vertical one in rows.
    int GetScrollPos(int bar) const;
    // The item's rectangle in client coordinates, across every column (LVIR_BOUNDS).
    BOOL GetItemRect(int item, CRect* rect, UINT code) const;

    CImageList* SetImageList(CImageList* imageList, int imageListType);
    CImageList* GetImageList(int imageListType) const;
    // Gives the list a font (WM_SETFONT); the header keeps its own.
    void SetFont(CFont* font, BOOL redraw = TRUE);
    // WM_SETREDRAW: nothing is repainted while redrawing is off.
    void SetRedraw(BOOL redraw);
    void Invalidate(BOOL erase = TRUE);
    void UpdateWindow();

    virtual void PreSubclassWindow();

protected:
    // Paints the client area; the default shows the item texts on a white background.
    virtual void OnPaint();

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    friend class CHeaderCtrl;

    void ColumnsChanged();
    void HeaderDestroyed(CHeaderCtrl* header);
    // The client area below the header, where the rows are.
    CRect ItemArea() const;
    int RowHeight() const;
    int ColumnsWidth() const;
    void UpdateLayout();

    DWORD m_dwStyle = LVS_REPORT;
    bool m_bHasWindow = false;
    int m_nItemCount = 0;
    std::vector<CStringArray> m_itemTexts;
    CHeaderCtrl* m_pOwnHeader;
    CHeaderCtrl* m_pHeader;
    CImageList* m_pSmallImages = nullptr;
};
