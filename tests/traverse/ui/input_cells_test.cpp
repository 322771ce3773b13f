// The traverse view in the started program: the input table's cell rules applied after every edit,
// and the view's set-up (header labels, help text, buttons) and its table settings.

#include "../../app/started_program_fixture.h"
#include "../traverse_rows.h"
#include "scripted_interaction.h"

#include "app/data_view_font.h"
#include "app/process_objects.h"
#include "document/vaza_doc.h"
#include "instrument/ui/port_dlg.h"
#include "platform/local_date.h"
#include "table/table_set_dlg.h"
#include "traverse/ui/dx_view.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace traverse_test;

namespace {

class TraverseInputCells : public StartedProgramTest {
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        ASSERT_TRUE(StartAndRefresh());
    }

    CDxView& View() { return *g_pDxView; }

    // The input table of the type over rows named as given, every other cell holding "1", shown as
    // a project file just opened shows it.
    void ShowRows(int type, const std::vector<const char*>& names)
    {
        // Away from the input table first, which stores what it shows into the rows.
        View().BuildTables("");
        View().m_nTraverseType = type;
        std::vector<RowTexts> rows;
        for (const char* name : names)
            rows.push_back({name, "1", "1", "1", "1", "1", "1", "1"});
        SetRows(View(), rows);
        static_cast<CVazaDoc*>(g_pDoc)->SetModifiedFlag(FALSE);
        ASSERT_EQ(View().BuildTables(CDxView::kInputTable), 1);
        ASSERT_FALSE(g_pDoc->IsModified());
    }

    // A cell typed into as the in-place editor ends.
    void Type(int row, int col, const char* text)
    {
        std::string typed(text);
        NMLVDISPINFO info;
        info.item.iItem = row;
        info.item.iSubItem = col;
        info.item.pszText = typed.data();
        View().OnEditEnd(&info);
    }

    CString Protection(int row)
    {
        CString text;
        for (int c = 1; c <= View().GetColCount(); ++c)
            text += View().IsCellReadOnly(row, c) ? 'P' : 'E';
        return text;
    }
};

const std::vector<const char*> kSevenNames = {"A", "B", "P1", "P2", "P3", "C", "D"};

} // namespace

TEST_F(TraverseInputCells, EveryCellAfterAnEditFollowsItsTypeAndProtectedCellsAreEmptied)
{
    // Rows 1 to 7 of each type.
    const std::vector<std::vector<const char*>> expected = {
        {"EPPPPEEPE", "EEEEEEEEE", "EEEEEPPPE", "EEEEEPPPE", "EEEEEPPPE", "EEPPPEEEE", "EPPPPEEPE"},
        {"EPEEEEEEE", "EEEEEPPPE", "EEEEEPPPE", "EEEEEPPPE", "EEEEEPPPE", "EEEEEPPPE", "EPPPPEEEE"},
        {"EPPPPEEEE", "EEEEEEEEE", "EEEEEPPPE", "EEEEEPPPE", "EEEEEPPPE", "EEEEEPPPE", "EPPPPPPPE"},
        {"EPEEEEEEE", "EEEEEEEEE", "EEEEEEEEE", "EEEEEEEEE", "EEEEEEEEE", "EEEEEEEEE", "EPPPPEEEE"},
    };
    for (int type = 0; type <= 3; ++type) {
        ShowRows(type, kSevenNames);
        // Opened from a file, protected cells keep what was read.
        EXPECT_EQ(View().GetCellText(4, 6), CString("1")) << type;
        Type(3, 9, "备注");
        EXPECT_TRUE(g_pDoc->IsModified());
        for (int r = 1; r <= 7; ++r) {
            EXPECT_EQ(Protection(r), CString(expected[static_cast<size_t>(type)][static_cast<size_t>(r - 1)]))
                << "type " << type << " row " << r;
            EXPECT_EQ(View().GetCellText(r, 1), CString(kSevenNames[static_cast<size_t>(r - 1)]));
            for (int c = 2; c <= 9; ++c) {
                if (View().IsCellReadOnly(r, c)) {
                    EXPECT_EQ(View().GetCellText(r, c), CString()) << type << " " << r << "," << c;
                }
            }
        }
    }
}

TEST_F(TraverseInputCells, RowsGrowToTheMinimumAndRulesFollowTheRowPositions)
{
    struct Case { int type; int rows; int grown; };
    for (const Case& c : {Case{0, 3, 5}, Case{1, 2, 3}, Case{5, 1, 3}}) {
        ShowRows(c.type, {"A", "B", "C"});
        View().SetRowCount(c.rows);
        Type(1, 1, "Z");
        EXPECT_EQ(View().GetRowCount(), c.grown) << c.type;
    }
    // Five rows of type 0: row 3 is the only unknown point.
    ShowRows(0, {"A", "B", "P", "C", "D"});
    Type(3, 9, "x");
    for (int r : {1, 4, 5})
        EXPECT_EQ(Protection(r).Mid(2, 3), CString("PPP")) << r;
    EXPECT_EQ(Protection(2), CString("EEEEEEEEE"));

    // A row added after the last one makes the former end point an unknown point.
    ShowRows(0, kSevenNames);
    // As the table appends a row: the rules first make it editable.
    View().SetRowCount(8);
    View().OnCommand(CTableView::ID_DATA_CHANGED);
    Type(8, 1, "E");
    EXPECT_EQ(Protection(6), CString("EEEEEPPPE"));
    for (int c = 6; c <= 8; ++c)
        EXPECT_EQ(View().GetCellText(6, c), CString()) << c;
    EXPECT_EQ(Protection(7), CString("EEPPPEEEE"));

    // Levelling: every cell editable again after an edit, rows added included.
    ShowRows(5, {"A", "B", "C"});
    View().SetRowCount(4);
    View().SetCellReadOnly(2, 3, TRUE);
    View().SetCellReadOnly(4, 1, TRUE);
    Type(1, 6, "x");
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(Protection(r), CString("EEEEEE")) << r;

    // Coordinate traverse: the start has no observed coordinates, the known ones are at the ends.
    ShowRows(4, {"A", "P", "Q", "B"});
    EXPECT_EQ(Protection(1), CString("EPPPEEEEE"));
    EXPECT_EQ(Protection(2), CString("EEEEEPPPE"));
    EXPECT_EQ(Protection(4), CString("EEEEEEEEE"));
    View().SetCellText(1, 2, "5");
    Type(2, 2, "7");
    EXPECT_EQ(View().GetCellText(1, 2), CString());
    EXPECT_EQ(View().GetCellText(2, 2), CString("7"));
    EXPECT_EQ(Protection(3), CString("EEEEEPPPE"));
}

TEST_F(TraverseInputCells, TrigonometricHeightsTakeTheSectionLengthFromTheSideAtEachEdit)
{
    View().m_nHeightType = 1;
    View().m_nHeightDistanceUnit = 1;
    ShowRows(0, kSevenNames);
    for (int r = 1; r <= 7; ++r)
        for (int c = 3; c <= 5; ++c)
            View().SetCellText(r, c, "");
    Type(3, 3, "1234.6");
    EXPECT_EQ(View().GetCellText(3, 5), CString());   // no height difference yet
    Type(3, 4, "0.52");
    EXPECT_EQ(View().GetCellText(3, 5), CString("1.235"));
    EXPECT_TRUE(View().IsCellReadOnly(3, 5));
    Type(3, 4, "");
    EXPECT_EQ(View().GetCellText(3, 5), CString());
    // Without a side the section length is typed.
    Type(4, 5, "0.8");
    EXPECT_EQ(View().GetCellText(4, 5), CString("0.8"));
    EXPECT_FALSE(View().IsCellReadOnly(4, 5));

    // In metres the side is copied as typed; types 3 and 4 leave the column alone.
    View().m_nHeightDistanceUnit = 0;
    Type(3, 4, "0.52");
    EXPECT_EQ(View().GetCellText(3, 5), CString("1234.6"));
    for (int type : {3, 4}) {
        ShowRows(type, kSevenNames);
        Type(3, 5, "9");
        EXPECT_EQ(View().GetCellText(3, 5), CString("9")) << type;
        EXPECT_FALSE(View().IsCellReadOnly(3, 5)) << type;
    }
}

TEST_F(TraverseInputCells, HintsOfAClosedTraverseRowByRow)
{
    ShowRows(0, kSevenNames);
    const char* const names[] = {"输入导线起点处的定向点，如仅计算高程路线则本行可不输", "输入导线起点",
                                 "依次输入导线上各未知点", "依次输入导线上各未知点", "依次输入导线上各未知点",
                                 "输入导线终点",
                                 "输入导线终点处的定向点，闭合导线可以是第一个未知点，如仅计算高程路线则本行可不输"};
    for (int r = 1; r <= 7; ++r)
        EXPECT_EQ(View().GetColumnHint(1, r), CString(names[r - 1])) << r;
    EXPECT_EQ(View().GetColumnHint(6, 1),
              CString("定向点坐标X。如果仅已知定向方位角，则可以再假定一个边长用“常用工具”的“坐标正算”功能推算出该点坐标，"
                      "注意方位角的方向性\t\t\t\t\t\t\t "));
    EXPECT_EQ(View().GetColumnHint(7, 6), CString("输入终点坐标Y，与起点为同一点的闭合导线可不输"));
    EXPECT_EQ(View().GetColumnHint(6, 4), CString());
    // The angle's hint is shown where an angle can be typed: rows 2 to 6.
    for (int r = 1; r <= 7; ++r)
        EXPECT_EQ(View().IsCellReadOnly(r, 2) != FALSE, r == 1 || r == 7) << r;
}

TEST_F(TraverseInputCells, TheViewIsSetUpWithItsLabelsHelpAndButtons)
{
    g_pPortDlg->m_nPointNameConversion = 0;
    SetLocalDateSource([] { return CLocalDate{2026, 3, 7}; });
    View().OnInitialUpdate();
    SetLocalDateSource(nullptr);
    const CInPlaceCombo& labels = View().m_wndInPlaceCombo;
    const char* const expected[] = {"工程名称：", "测量单位：", "监理单位：", "等级：", "等级：　等", "等级：　级",
                                    "等级：图根导线", "测线：", "天气：", "仪器：", "地点：", "观测：",
                                    "记录：", "计算：", "校核：", "监理：", "日期：", "日期：2026.03.07"};
    ASSERT_EQ(labels.count(), 18);
    for (int i = 0; i < 18; ++i)
        EXPECT_EQ(FromQString(labels.itemText(i)), CString(expected[i])) << i;
    EXPECT_EQ(g_pPortDlg->m_nPointNameConversion, 1);
    EXPECT_EQ(View().m_strHintText,
              CString("　　一、请先设置计算方案。不同的计算方案将导致不同的计算结果及不同的表格样式，详见帮助。\n\n"
                      "　　二、平面与高程可以同时平差也可以分开平差。输入了角度、边长等平面数据则进行平面平差，输入高差等数据则进行高程的平差。\n\n"
                      "　　三、平面平差的先验误差如不能准确设置，建议尝试Helmert验后方差定权。\n\n"
                      "　　四、导线的角度均为前进方向的左角，如为右角，请前加负号以便转换为左角进行平差。\n\n"
                      "　　五、如果不需进行平面的平差，仅计算闭、附合高程路线，可以选择类型为“无定向导线”，或者选择类型为“闭附合导线”但表格中第一行及最后一行数据（均为定向点）不必输入，因为高程路线不需定向点。"));

    // A resize steps the ten buttons to the width, never closer than 20 pixels.
    const int widest = g_nRowHeight + 4 * (g_nTextHeight + 3);
    for (int width : {150, 500, 4000}) {
        View().resize(width, 300);
        const int pitch = std::max(std::min(widest, (width - 10) / 10), 20);
        EXPECT_EQ(View().GetButton(CTableView::ID_REDO)->x(), 2 + 9 * pitch) << width;
    }
}

TEST_F(TraverseInputCells, TableSettingsRebuildEvenAfterCancelAndSignOffChangesCount)
{
    ShowRows(0, kSevenNames);
    // Only a rebuild shows the kilometre heading.
    View().m_nHeightDistanceUnit = 1;
    Responder().AnswerDialog<CTableSetDlg>(IDCANCEL);
    View().OnCommand(CTableView::IDC_TABLE_SETTINGS);
    Responder().VerifyAllAnswersUsed();
    EXPECT_EQ(View().m_arrColumns[5].m_strLine2, CString("长(km)"));
    EXPECT_EQ(View().m_strTableKey, CString(CDxView::kInputTable));
    EXPECT_FALSE(g_pDoc->IsModified());

    // A sign-off text chosen in the drop-down is an edit; the text it already has is none.
    for (const bool same : {false, true}) {
        static_cast<CVazaDoc*>(g_pDoc)->SetModifiedFlag(FALSE);
        View().SetCellText(4, 6, "1");
        std::string text(same ? View().GetHeaderText(0).str() : std::string("校核：甲"));
        NMLVDISPINFO info;
        info.item.iItem = -20;
        info.item.iSubItem = 0;
        info.item.pszText = text.data();
        View().OnComboEnd(&info);
        EXPECT_EQ(g_pDoc->IsModified(), !same);
        EXPECT_EQ(View().GetCellText(4, 6), CString(same ? "1" : "")) << same;
    }
}
