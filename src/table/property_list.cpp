#include "table/property_list.h"

#include "app/data_view_font.h"
#include "platform/codepage.h"

#include <QHeaderView>

CPropertyList::CPropertyList(QWidget* parent) : QTableWidget(parent)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
}

int CPropertyList::InsertColumn(int nCol, LPCTSTR lpszHeading, int /*nFormat*/, int nWidth,
                                int /*nSubItem*/)
{
    const int column = qBound(0, nCol, columnCount());
    insertColumn(column);
    setHorizontalHeaderItem(column, new QTableWidgetItem(ToQString(CString(lpszHeading))));
    if (nWidth >= 0)
        setColumnWidth(column, nWidth);
    return column;
}

int CPropertyList::InsertItem(int nItem, LPCTSTR lpszItem)
{
    const int row = qBound(0, nItem, rowCount());
    insertRow(row);
    SetItemText(row, 0, lpszItem);
    return row;
}

BOOL CPropertyList::SetItemText(int nItem, int nSubItem, LPCTSTR lpszText)
{
    if (nItem < 0 || nItem >= rowCount() || nSubItem < 0 || nSubItem >= columnCount())
        return FALSE;
    QTableWidgetItem* cell = item(nItem, nSubItem);
    if (!cell) {
        cell = new QTableWidgetItem;
        setItem(nItem, nSubItem, cell);
    }
    cell->setText(ToQString(CString(lpszText)));
    return TRUE;
}

CString CPropertyList::GetItemText(int nItem, int nSubItem) const
{
    const QTableWidgetItem* cell = item(nItem, nSubItem);
    return cell ? FromQString(cell->text()) : CString();
}

void CPropertyList::UpdateRowHeight()
{
    setUpdatesEnabled(false);
    setFont(g_Font.ToQFont());
    const int height = static_cast<int>(1.5 * g_nTextHeight);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(height);
    horizontalHeader()->setFixedHeight(height + 6);
    setUpdatesEnabled(true);
}
