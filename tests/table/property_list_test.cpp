// The navigation panel's property list: which clicks open which editor and tell the owner, how
// an edit ends (Escape keeps the typed value; only a changed value makes the data-input view
// compute), the locked project, the tips, the column widths and the painting.

#include "recording_owner.h"
#include "scripted_interaction.h"

#include "app/data_view_font.h"
#include "app/process_objects.h"
#include "datainput/data_view.h"
#include "document/vaza_doc.h"
#include "platform/codepage.h"
#include "platform/gdi_objects.h"
#include "platform/window_styles.h"
#include "table/list_cells.h"
#include "table/property_list.h"

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

namespace {

// Counts the computations the property list asks for.
class CRecordingDataView : public CDataView {
public:
    void OnCompute() override { ++computes; }
    int computes = 0;
};

class PropertyListTest : public ::testing::Test {
protected:
    enum Row { RowMethod, RowStation, RowAngle, RowFixed, RowCount };

    void SetUp() override
    {
        g_pDoc = &m_doc;
        g_pDataView = &m_dataView;
        m_savedTextHeight = g_nTextHeight;
        g_nTextHeight = 12;
        m_list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 200, 200), &m_owner, 1000);
        m_list.InsertColumn(0, "项目", LVCFMT_LEFT, 60);
        m_list.InsertColumn(1, "数据", LVCFMT_LEFT, 120);
        struct {
            const char* name;
            int type;
            std::initializer_list<const char*> choices;
            const char* value;
        } rows[RowCount] = {
            {"方式：", 10, {"极坐标法", "偏角法"}, "极坐标法"},
            {"设站：", 9, {"ZH", "HY"}, "ZH"},
            {"夹角：", 7, {}, "90 00 00"},
            {"固定：", 12, {}, "不可改"},
        };
        m_list.m_arrItem.SetSize(RowCount);
        for (int row = 0; row < RowCount; ++row) {
            m_list.InsertItem(row, rows[row].name);
            m_list.SetItemText(row, 1, rows[row].value);
            m_list.m_arrItem[row].m_nType = rows[row].type;
            m_list.m_arrItem[row].m_strTip = rows[row].name;
            for (const char* choice : rows[row].choices)
                m_list.m_arrItem[row].m_arrChoices.Add(choice);
        }
        m_list.UpdateRowHeight();
        m_owner.Activate();
    }

    void TearDown() override
    {
        g_nTextHeight = m_savedTextHeight;
        g_pDataView = nullptr;
        g_pDoc = nullptr;
    }

    CPoint CellCentre(int row, int col)
    {
        CRect cell;
        GetListCellRect(m_list, row, col, &cell);
        return cell.CenterPoint();
    }
    void Click(int row, int col) { m_list.OnLButtonDown(0, CellCentre(row, col)); }
    static void Press(QWidget* editor, Qt::Key key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(editor, &press);
    }
    bool EditorShown() { return m_list.m_edit.isVisible() || m_list.m_combo.isVisible(); }
    int RowNotices()
    {
        int count = 0;
        for (const auto& notice : m_owner.notices)
            count += notice.code == CPropertyList::NOTIFY_CUR_ROW_CHANGED && notice.lParam == 0;
        m_owner.notices.clear();
        return count;
    }

    CVazaDoc m_doc;
    CRecordingDataView m_dataView;
    CRecordingOwner m_owner{CPropertyList::WM_LIST_NOTIFY};
    CPropertyList m_list;
    int m_savedTextHeight = 12;
};

TEST_F(PropertyListTest, ClicksChangeTheRowAndOpenTheEditorOfTheValue)
{
    Click(RowAngle, 0);
    EXPECT_EQ(RowNotices(), 1);
    EXPECT_FALSE(EditorShown()) << "the name column opens nothing";
    EXPECT_EQ(m_list.m_nCurRow, RowAngle);
    EXPECT_EQ(m_list.m_nCurCol, 0);

    Click(RowAngle, 1);
    EXPECT_EQ(RowNotices(), 0) << "the same row again";
    ASSERT_TRUE(m_list.m_edit.isVisible());
    EXPECT_EQ(m_list.m_edit.text(), "90 00 00");
    EXPECT_EQ(m_list.m_edit.m_nType, 7) << "the item's type is the edit's filter";
    EXPECT_EQ(m_list.m_edit.m_nRow, RowAngle);
    EXPECT_EQ(m_list.m_edit.m_nCol, 1);

    Click(RowFixed, 1);
    EXPECT_EQ(RowNotices(), 1);
    EXPECT_FALSE(EditorShown()) << "a read-only value";
    EXPECT_EQ(Responder().BeepCount(), 1);

    // Below the rows: no row, which is a change too.
    CRect last;
    m_list.GetItemRect(RowFixed, &last, LVIR_BOUNDS);
    m_list.OnLButtonDown(0, CPoint(10, last.bottom + 5));
    EXPECT_EQ(RowNotices(), 1);
    EXPECT_EQ(m_list.m_nCurRow, -1);
    EXPECT_EQ(m_dataView.computes, 0) << "no value changed";
}

TEST_F(PropertyListTest, TheComboIsMadeAgainWithTheStyleOfTheType)
{
    Click(RowMethod, 1);
    ASSERT_TRUE(m_list.m_combo.isVisible());
    EXPECT_FALSE(m_list.m_combo.isEditable()) << "type 10 is a drop list";
    EXPECT_EQ(m_list.m_combo.count(), 2);
    EXPECT_EQ(m_list.m_combo.currentIndex(), 0);
    EXPECT_EQ(m_list.m_combo.height(), m_list.m_combo.GetItemHeight(-1) + 6);

    m_list.m_arrItem[RowMethod].m_nType = 9;
    Click(RowMethod, 1);
    EXPECT_TRUE(m_list.m_combo.isEditable()) << "type 9 takes typing";
    EXPECT_EQ(FromQString(m_list.m_combo.currentText()), CString("极坐标法"));
}

TEST_F(PropertyListTest, AnEditEndsByItsKeysAndComputesOnlyAChangedValue)
{
    struct Case {
        const char* name;
        int row;
        Qt::Key key;
        const char* choose;   // typed into the edit or picked in the combo; null leaves it
        const char* value;
        int computes;
    };
    const Case cases[] = {
        {"edit, Escape keeps the typed text", RowAngle, Qt::Key_Escape, "45", "45 00 00", 1},
        {"edit, Enter", RowAngle, Qt::Key_Return, "-30.3", "-30 30 00", 2},
        {"edit unchanged", RowAngle, Qt::Key_Return, nullptr, "-30 30 00", 2},
        {"drop list, Escape", RowMethod, Qt::Key_Escape, "偏角法", "偏角法", 3},
        {"drop list unchanged", RowMethod, Qt::Key_Return, nullptr, "偏角法", 3},
        {"drop-down typed", RowStation, Qt::Key_Return, "100;200", "100;200", 4},
    };
    for (const Case& c : cases) {
        Click(c.row, 1);
        QWidget* editor = m_list.m_edit.isVisible() ? static_cast<QWidget*>(&m_list.m_edit)
                                                    : static_cast<QWidget*>(&m_list.m_combo);
        if (c.choose && editor == &m_list.m_edit)
            m_list.m_edit.setText(ToQString(c.choose));
        else if (c.choose && m_list.m_combo.isEditable())
            m_list.m_combo.setEditText(ToQString(c.choose));
        else if (c.choose)
            m_list.m_combo.setCurrentIndex(m_list.m_combo.findText(ToQString(c.choose)));
        Press(editor, c.key);
        EXPECT_EQ(m_list.GetItemText(c.row, 1), CString(c.value)) << c.name;
        EXPECT_EQ(m_dataView.computes, c.computes) << c.name;
        EXPECT_FALSE(EditorShown()) << c.name;
    }
}

TEST_F(PropertyListTest, ALockedProjectOpensNoEditorAndTheTipSaysWhy)
{
    m_doc.m_bLocked = TRUE;
    Click(RowAngle, 1);
    EXPECT_FALSE(EditorShown());
    EXPECT_EQ(m_list.m_nCurRow, RowAngle) << "the row is still chosen";
    EXPECT_TRUE(Responder().Messages().empty()) << "no prompt";

    EXPECT_EQ(m_list.m_tooltip.GetDelayTime(TTDT_INITIAL), 50);
    EXPECT_EQ(m_list.m_tooltip.GetDelayTime(TTDT_AUTOPOP), 30000);
    m_list.OnMouseMove(0, CellCentre(RowAngle, 1));
    EXPECT_TRUE(m_list.m_tooltip.IsActive());
    EXPECT_EQ(m_list.m_tooltip.GetText(), CString("文件已锁定，请在工具条或菜单“文件”下解锁"));
    m_doc.m_bLocked = FALSE;
    m_list.OnMouseMove(0, CellCentre(RowAngle, 1));
    EXPECT_EQ(m_list.m_tooltip.GetText(), CString("夹角：")) << "unlocked, the same row says its own tip";
    m_list.OnMouseMove(0, CellCentre(RowStation, 1));
    EXPECT_EQ(m_list.m_tooltip.GetText(), CString("设站："));
    m_list.OnMouseMove(0, CellCentre(RowStation, 0));
    EXPECT_FALSE(m_list.m_tooltip.IsActive()) << "no value under the pointer";
    EXPECT_TRUE(m_list.m_rcTip.IsRectEmpty());
}

TEST_F(PropertyListTest, ItemsOutOfStepWithTheRowsAreReported)
{
    m_list.m_arrItem.SetSize(RowCount - 1);
    Click(RowAngle, 1);
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{"尚未设置m_arrItem"});
    EXPECT_FALSE(EditorShown());
    EXPECT_EQ(RowNotices(), 0);
}

TEST_F(PropertyListTest, RowsAndColumnsFollowTheTextHeightAndTheWidth)
{
    CRect row;
    m_list.GetItemRect(0, &row, LVIR_BOUNDS);
    EXPECT_EQ(row.Height(), 18);
    EXPECT_EQ(m_list.m_header.m_nHeight, 24);

    struct Case {
        int textHeight;
        int clientWidth;
        int nameWidth;
        int valueWidth;
    };
    const Case cases[] = {{12, 100, 50, 48}, {12, 300, 50, 248}, {20, 100, 50, 48}, {20, 300, 82, 216}};
    for (const Case& c : cases) {
        g_nTextHeight = c.textHeight;
        const int frame = m_list.width() - m_list.viewport()->width();
        m_list.resize(c.clientWidth + frame, 200);
        EXPECT_EQ(m_list.viewport()->width(), c.clientWidth);
        EXPECT_EQ(m_list.GetColumnWidth(0), c.nameWidth) << c.textHeight << " " << c.clientWidth;
        EXPECT_EQ(m_list.GetColumnWidth(1), c.valueWidth) << c.textHeight << " " << c.clientWidth;
    }
    g_nTextHeight = 20;
    m_list.UpdateRowHeight();
    m_list.GetItemRect(0, &row, LVIR_BOUNDS);
    EXPECT_EQ(row.Height(), 30);
    EXPECT_EQ(m_list.m_header.m_nHeight, 36);
}

TEST_F(PropertyListTest, PaintsItsRowsGridAndHeader)
{
    const QImage picture = m_list.viewport()->grab().toImage();
    auto colourAt = [&](int x, int y) { return picture.pixelColor(x, y); };
    // The darkest grey level in an area: the colour of a text's solid strokes.
    auto darkest = [&](const CRect& area) {
        int level = 255;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                level = std::min(level, qGray(picture.pixel(x, y)));
        return level;
    };
    CRect last;
    m_list.GetItemRect(RowFixed, &last, LVIR_BOUNDS);
    EXPECT_EQ(colourAt(150, last.bottom + 10), QColor(240, 240, 255)) << "background below the rows";
    EXPECT_EQ(colourAt(20, last.bottom - 1), QColor(200, 200, 200)) << "row line";
    EXPECT_EQ(colourAt(m_list.GetColumnWidth(0) - 1, last.top + 3), QColor(200, 200, 200))
        << "column line";
    EXPECT_EQ(colourAt(100, 3), ToQColor(GetSysColor(COLOR_3DFACE))) << "header";

    CRect fixedValue;
    GetListCellRect(m_list, RowFixed, 1, &fixedValue);
    CRect otherValue;
    GetListCellRect(m_list, RowAngle, 1, &otherValue);
    fixedValue.DeflateRect(1, 1);
    otherValue.DeflateRect(1, 1);
    EXPECT_NEAR(darkest(fixedValue), 150, 10) << "a read-only value is grey";
    EXPECT_LT(darkest(otherValue), 100);
}

} // namespace
