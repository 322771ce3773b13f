#pragma once
// The two-column list of named properties under the local-curve tree of the navigation panel:
// the name of each property in the first column, its value in the second. The owner inserts the
// columns and rows and gives every row an item record with its editor kind and tip. So far the
// list shows the rows; editing the values in place joins it later.

#include "platform/carray.h"
#include "platform/cstring.h"
#include "platform/cstringarray.h"
#include "platform/types.h"

#include <QTableWidget>

class CPropertyList : public QTableWidget {
public:
    // One per row: the value's editor (0 to 8 typed edits, 9 drop-down with free text, 10 and 11
    // drop-down lists, 12 read-only), its choices and its tip.
    class CItem {
    public:
        int m_nType = 8;
        CStringArray m_arrChoices;
        CString m_strTip;
    };

    explicit CPropertyList(QWidget* parent = nullptr);

    // The list control's column and row functions; they return the new index.
    int InsertColumn(int nCol, LPCTSTR lpszHeading, int nFormat = 0, int nWidth = -1,
                     int nSubItem = -1);
    int InsertItem(int nItem, LPCTSTR lpszItem);
    BOOL SetItemText(int nItem, int nSubItem, LPCTSTR lpszText);
    CString GetItemText(int nItem, int nSubItem) const;
    int GetItemCount() const { return rowCount(); }

    // The shared font, and rows as high as 1.5 times the shared text height.
    void UpdateRowHeight();

    CArray<CItem> m_arrItem;
};
