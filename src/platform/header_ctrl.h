#pragma once
// The column header of a report list: one item per column with its text, width and format, laid
// out left to right from x 0 of its own client area. The user drags a divider (the right edge of
// an item) to change a column's width; the owning list follows at once.

#include "platform/cstring.h"
#include "platform/geometry_types.h"
#include "platform/types.h"

#include <QWidget>

#include <vector>

class CListCtrl;

inline constexpr UINT HDI_WIDTH = 0x0001;
inline constexpr UINT HDI_TEXT = 0x0002;
inline constexpr UINT HDI_FORMAT = 0x0004;

inline constexpr int HDF_LEFT = 0x0000;
inline constexpr int HDF_RIGHT = 0x0001;
inline constexpr int HDF_CENTER = 0x0002;
inline constexpr int HDF_STRING = 0x4000;
inline constexpr int HDF_OWNERDRAW = 0x8000;

// One header item as read or written; mask says which fields count. On reading, the text is
// copied into pszText, at most cchTextMax - 1 bytes and a terminating zero.
struct HDITEM {
    UINT mask = 0;
    int cxy = 0;
    LPSTR pszText = nullptr;
    int cchTextMax = 0;
    int fmt = 0;
};

class CHeaderCtrl : public QWidget {
public:
    explicit CHeaderCtrl(QWidget* parent = nullptr);
    ~CHeaderCtrl() override;

    int GetItemCount() const { return static_cast<int>(m_items.size()); }
    // The item's rectangle in the header's client coordinates; FALSE for an index outside.
    BOOL GetItemRect(int index, CRect* rect) const;
    BOOL GetItem(int index, HDITEM* item) const;
    // The item's text, without a buffer between; empty for an index outside.
    CString GetItemText(int index) const;
    BOOL SetItem(int index, const HDITEM* item);
    // Returns the index given to the item, -1 on failure; an index past the end appends.
    int InsertItem(int index, const HDITEM* item);
    BOOL DeleteItem(int index);
    // The display order of the items; it is always their index order here.
    BOOL GetOrderArray(int* order, int count) const;
    void GetClientRect(CRect* rect) const;

    // The window the header belongs to: the list that shows it.
    QWidget* GetParent() const;
    // True while the user drags a divider (the header holds the mouse capture).
    bool HasCapture() const { return m_nTrackItem >= 0; }

    // Lays the header out for its list (HDM_LAYOUT): header receives the header's rectangle at
    // the top of area, and area's top moves below it.
    virtual void OnLayout(CRect* area, CRect* header);

protected:
    virtual void OnPaint();
    virtual void OnLButtonDown(UINT flags, CPoint point);
    virtual void OnMouseMove(UINT flags, CPoint point);
    virtual void OnLButtonUp(UINT flags, CPoint point);

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    friend class CListCtrl;

    struct Item {
        CString text;
        int width = 0;
        int format = HDF_LEFT;
    };

    // Takes the fields of source that its mask names.
    static void Apply(const HDITEM& source, Item& target);
    // The divider under x (an item's right edge), -1 when none is near.
    int DividerAt(int x) const;
    int ItemLeft(int index) const;
    void ItemsChanged();

    std::vector<Item> m_items;
    CListCtrl* m_pList = nullptr;
    int m_nTrackItem = -1;
};
