// The CAD layer list: the on/off, colour and line-type cells as a click changes them, the
// line-type drop list's choice (and the lack of one), and the painting of rows, swatches and
// line samples.

#include "recording_owner.h"
#include "scripted_interaction.h"

#include "geometry/aci_palette.h"
#include "graphics/aci_color_dlg.h"
#include "platform/cdc.h"
#include "platform/gdi_objects.h"
#include "platform/window_styles.h"
#include "table/layer_list.h"

#include <QImage>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// Two layers cover both sides of each cell: row 0 is on, with colour 1 and line type 0; row 1 is
// off, has no colour and uses line type 17. Tests click by cell and then read the cell texts, the
// drop list or the painted pixels.
class LayerListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_owner.resize(600, 300);
        m_list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 600, 300), &m_owner, 1010);
        const char* const rows[][4] = {{"中线", "1", "1", "0"}, {"边线", "0", "", "17"}};
        for (int row = 0; row < 2; ++row) {
            // The row has to exist before the texts of its other columns can be set.
            m_list.InsertItem(row, rows[row][0]);
            for (int col = 1; col < 4; ++col)
                m_list.SetItemText(row, col, rows[row][col]);
        }
        // The drop list commits when it loses the focus, and Qt moves the focus within an active
        // window.
        m_owner.Activate();
    }

    // The cell must exist and not be too narrow: GetCellRect leaves the rectangle as it was
    // otherwise, and the point would mean nothing.
    CPoint CellCentre(int row, int col)
    {
        CRect cell;
        m_list.GetCellRect(row, col, &cell);
        return cell.CenterPoint();
    }
    // Calls the list's handler directly, so whatever a click does to the focus is the handler's
    // own doing.
    void Click(int row, int col) { m_list.OnLButtonDown(0, CellCentre(row, col)); }
    // Paints the list's viewport into an image at once; the image has the same coordinates as the
    // cell rectangles.
    QImage Picture() { return m_list.viewport()->grab().toImage(); }

    CRecordingOwner m_owner;
    CLayerList m_list;
};

TEST_F(LayerListTest, ColumnsAndRowHeight)
{
    const int widths[] = {150, 80, 80, 150};
    ASSERT_EQ(m_list.GetHeaderCtrl()->GetItemCount(), 4);
    for (int col = 0; col < 4; ++col)
        EXPECT_EQ(m_list.GetColumnWidth(col), widths[col]);
    CRect row;
    m_list.GetItemRect(0, &row, LVIR_BOUNDS);
    EXPECT_EQ(row.Height(), 20) << "an owner without a font of its own";
    EXPECT_EQ(m_list.m_pick.count(), 11);
    EXPECT_FALSE(m_list.m_pick.isVisible());

    // One rectangle goes through both calls and is checked once at the end. Column 4 lies past the
    // last column, 3, and column 1 is first narrowed to 4 pixels; neither call may write to it.
    CRect untouched(1, 2, 3, 4);
    m_list.GetCellRect(0, 4, &untouched);
    m_list.SetColumnWidth(1, 4);
    m_list.GetCellRect(0, 1, &untouched);
    EXPECT_EQ(untouched, CRect(1, 2, 3, 4)) << "no such column, and one too narrow";
}

TEST_F(LayerListTest, OnOffCellToggles)
{
    // Just "1" counts as on. Any other text tried here, even an empty one, is taken as off and
    // becomes "1".
    const struct {
        const char* before;
        const char* after;
    } cases[] = {{"1", "0"}, {"0", "1"}, {"", "1"}, {"x", "1"}};
    for (const auto& c : cases) {
        m_list.SetItemText(0, CLayerList::ColOn, c.before);
        Click(0, CLayerList::ColOn);
        EXPECT_EQ(m_list.GetItemText(0, CLayerList::ColOn), CString(c.after)) << c.before;
    }
    // The last case left the cell at "1", so a toggle by mistake would show as "0". The click
    // still makes row 0 current.
    Click(0, CLayerList::ColName);
    EXPECT_EQ(m_list.GetItemText(0, CLayerList::ColOn), CString("1")) << "the name column changes nothing";
    EXPECT_EQ(m_list.m_nCurRow, 0);
}

TEST_F(LayerListTest, ColourCellRunsTheColourDialog)
{
    std::vector<std::pair<int, int>> opened;
    // The answer is queued before the click because the dialog runs inside it. The callback notes
    // the colours the dialog opened with.
    Responder().AnswerDialog<CAciColorDlg>(IDCANCEL, [&](CAciColorDlg& dialog) {
        opened.emplace_back(dialog.m_nInitialColor, dialog.m_nColor);
    });
    Click(1, CLayerList::ColColor);
    EXPECT_EQ(m_list.GetItemText(1, CLayerList::ColColor), CString("")) << "Cancel keeps it empty";

    Responder().AnswerDialog<CAciColorDlg>(IDOK, [&](CAciColorDlg& dialog) {
        opened.emplace_back(dialog.m_nInitialColor, dialog.m_nColor);
        dialog.m_editColor->setText("30");
    });
    Click(0, CLayerList::ColColor);
    EXPECT_EQ(m_list.GetItemText(0, CLayerList::ColColor), CString("30"));
    // Row 1 has no colour and opens the dialog on 7; row 0 opens it on its own colour, 1.
    EXPECT_EQ(opened, (std::vector<std::pair<int, int>>{{7, 7}, {1, 1}}));
    Responder().VerifyAllAnswersUsed();
}

TEST_F(LayerListTest, LineTypeCellOpensTheDropListOnItsNumber)
{
    // Losing the focus reports the item the list opened on: "7" opens on "17" and becomes it;
    // "25" opens on nothing and stays.
    const struct {
        const char* text;
        int selected;
        const char* after;
    } cases[] = {{"17", 7, "17"}, {"2", 2, "2"}, {"7", 7, "17"}, {"25", -1, "25"}};
    // The list's item numbers are not the line types: item 7 is type 17 and item 8 is type 18,
    // while item 2 is type 2.
    for (const auto& c : cases) {
        m_list.SetItemText(1, CLayerList::ColLineType, c.text);
        Click(1, CLayerList::ColLineType);
        ASSERT_TRUE(m_list.m_pick.isVisible()) << c.text;
        EXPECT_EQ(m_list.m_pick.GetCurSel(), c.selected) << c.text;
        // The drop list has to hold the focus before it can lose it to the list on the next line;
        // that loss is what writes the cell.
        m_list.m_pick.setFocus();
        m_list.setFocus();
        EXPECT_EQ(m_list.GetItemText(1, CLayerList::ColLineType), CString(c.after)) << c.text;
        EXPECT_FALSE(m_list.m_pick.isVisible()) << c.text;
        // The selection is cleared on closing, so nothing of this cell is left when the list opens
        // on another.
        EXPECT_EQ(m_list.m_pick.GetCurSel(), -1) << c.text;
    }

    // A choice arrives when the next click takes the focus.
    Click(0, CLayerList::ColLineType);
    m_list.m_pick.setFocus();
    m_list.m_pick.setCurrentIndex(8);
    // The click falls on row 1, but the choice must go to row 0, where the list was opened. So the
    // commit has to come before the current row changes.
    Click(1, CLayerList::ColName);
    EXPECT_EQ(m_list.GetItemText(0, CLayerList::ColLineType), CString("18"));
    EXPECT_FALSE(m_list.m_pick.isVisible());
}

TEST_F(LayerListTest, PaintsTheCurrentRowSwatchesAndLineSamples)
{
    m_list.SetItemText(0, CLayerList::ColColor, "5");
    Click(0, CLayerList::ColName);
    QImage picture = Picture();
    CRect name;
    m_list.GetCellRect(0, CLayerList::ColName, &name);
    // A point near the top right corner lies clear of the short name and shows the background.
    EXPECT_EQ(picture.pixelColor(name.right - 10, name.top + 2), QColor(50, 50, 150)) << "current row";
    m_list.GetCellRect(1, CLayerList::ColName, &name);
    EXPECT_EQ(picture.pixelColor(name.right - 10, name.top + 2), Qt::white);
    // The bottom of a rectangle is one past its last row of pixels, and the line between the rows
    // is drawn there.
    EXPECT_EQ(picture.pixelColor(name.right - 10, name.bottom), QColor(200, 200, 200)) << "row line";

    for (int row = 0; row < 2; ++row) {
        CRect colour;
        m_list.GetCellRect(row, CLayerList::ColColor, &colour);
        const QPoint swatch(colour.left + 6 + colour.Height() / 2, (colour.top + colour.bottom) / 2);
        // Row 1 has an empty colour cell and is painted as colour 7, the same one its dialog opens
        // on.
        EXPECT_EQ(picture.pixelColor(swatch), ToQColor(AciToRgb(row == 0 ? 5 : 7))) << row;
    }
    // Our own pictures: a lit lamp for a layer that is on, a grey one for a layer that is off.
    for (int row = 0; row < 2; ++row) {
        CRect on;
        m_list.GetCellRect(row, CLayerList::ColOn, &on);
        const QPoint lamp((on.left + 2 + on.right) / 2, (on.top + on.bottom) / 2 - 1);
        EXPECT_EQ(picture.pixelColor(lamp), row == 0 ? QColor(0xff, 0xd8, 0x3a) : QColor(0xe4, 0xe8, 0xee));
    }
    // Line type 17 is a solid pen of 4 pixels, in black outside the current row.
    CRect line;
    m_list.GetCellRect(1, CLayerList::ColLineType, &line);
    EXPECT_EQ(picture.pixelColor(line.left + 20, (line.top + line.bottom) / 2), Qt::black);

    // Outside every cell: no current row.
    m_list.OnLButtonDown(0, CPoint(590, 250));
    // The four columns end at 460 and there are two rows, so the point (590, 250) meets no cell.
    EXPECT_EQ(m_list.m_nCurRow, -1);
    picture = Picture();
    m_list.GetCellRect(0, CLayerList::ColName, &name);
    EXPECT_EQ(picture.pixelColor(name.right - 10, name.top + 2), Qt::white);

    m_list.setEnabled(false);
    picture = Picture();
    EXPECT_EQ(picture.pixelColor(300, 250), ToQColor(GetSysColor(COLOR_3DFACE))) << "disabled";
}

TEST(PickComboTest, DrawsEachLineTypeAsASample)
{
    CPickCombo combo;
    for (const char* lineType : {"0", "1", "2", "3", "4", "15", "16", "17", "18", "19", "20"})
        combo.AddString(lineType);
    const struct {
        int item;
        bool selected;
        QColor back;
        QColor line;
    } cases[] = {
        {0, false, Qt::white, Qt::black},
        {6, true, QColor(50, 50, 150), Qt::white},
        {10, false, Qt::white, Qt::black},
    };
    for (const auto& c : cases) {
        QImage picture(120, 16, QImage::Format_RGB32);
        // Green is neither a background nor a line colour here, so a pixel that DrawItem missed
        // would stand out.
        picture.fill(Qt::green);
        {
            // The inner block ends the device context before the image is read, so that the
            // painting is finished by then.
            CDC dc(&picture);
            DRAWITEMSTRUCT draw;
            draw.itemID = static_cast<UINT>(c.item);
            draw.itemState = c.selected ? ODS_SELECTED : 0;
            draw.pDC = &dc;
            draw.rcItem = CRect(0, 0, 120, 16);
            combo.DrawItem(&draw);
        }
        // Even the widest pen, 7 pixels for type 20, stays clear of y = 1 when it is centred at y
        // = 8. So this point shows the background and the next one the line.
        EXPECT_EQ(picture.pixelColor(40, 1), c.back) << c.item;
        EXPECT_EQ(picture.pixelColor(10, 8), c.line) << c.item;
    }
}

TEST(PickComboTest, LineTypePens)
{
    const struct {
        int lineType;
        int style;
        int width;
    } cases[] = {{0, PS_SOLID, 1}, {3, PS_DASHDOT, 1}, {4, PS_DASHDOTDOT, 1}, {15, PS_SOLID, 2}, {20, PS_SOLID, 7}};
    // The thick lines are solid and their width is the type less 13: 15 gives 2 and 20 gives 7.
    for (const auto& c : cases) {
        EXPECT_EQ(LineTypePenStyle(c.lineType), c.style) << c.lineType;
        EXPECT_EQ(LineTypePenWidth(c.lineType), c.width) << c.lineType;
    }
}

} // namespace
