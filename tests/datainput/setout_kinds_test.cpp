// The grids of the local setting-out kinds: every column shows its record string as stored, the
// transition lengths carry the clothoid-parameter command with the radius columns it reads, and
// the navigation panel's property list offers exactly the kind's methods and main points.

#include "data_view_fixture.h"

#include "app/left_view.h"
#include "datainput/setout_kinds.h"
#include "geometry/number_text.h"
#include "instrument/ui/port_dlg.h"
#include "platform/window_styles.h"
#include "table/property_list.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<CString>;

// Copies the MFC array into a vector, so that one EXPECT_EQ compares length, order and texts
// together and prints both lists when they differ.
Texts TextsOf(const CStringArray& texts)
{
    Texts out;
    for (int k = 0; k < texts.GetSize(); ++k)
        out.push_back(texts[k]);
    return out;
}

// Puts a property list and a port dialog behind the program's globals, so that showing a kind in
// m_view has something to fill. The globals point at members of the fixture and are valid only
// between SetUp and TearDown.
class SetoutKinds : public DataViewFixture {
protected:
    void SetUp() override
    {
        // The base set-up goes first, because MakePropertyList uses m_view as the parent window of
        // the list.
        DataViewFixture::SetUp();
        g_pPortDlg = &m_port;
        // Seven entries leave room for the three that receive choices (0 to 2) and for four more
        // (3 to 6) that must stay without any.
        MakePropertyList(7);
    }

    void TearDown() override
    {
        // Both globals point into this fixture, which is destroyed after the test; left set, they
        // would dangle into the next one.
        g_pPortDlg = nullptr;
        g_pLeftView = nullptr;
        DataViewFixture::TearDown();
    }

    // The navigation panel's property list with this many entries.
    void MakePropertyList(int entries)
    {
        m_properties.Create(WS_CHILD | LVS_REPORT, CRect(), &m_view, 1);
        m_properties.InsertColumn(0, "项目");
        m_properties.InsertColumn(1, "数据");
        // The entries that hold the choices are kept apart from the visible rows, so the array is
        // sized here and the rows are inserted below. Choices() may index only up to this size.
        m_properties.m_arrItem.SetSize(entries);
        for (int row = 0; row < entries; ++row)
            m_properties.InsertItem(row, "");
        m_left.m_pPropertyList = &m_properties;
        g_pLeftView = &m_left;
    }

    // Gives the kind's records these texts, string by string.
    void SetRecords(const char* key, const std::vector<Texts>& records)
    {
        // The lists have different record types, so a generic lambda visits them all and i counts
        // the visits. Only the list whose position equals the kind's index is changed.
        int i = 0;
        CDlFyView::ForEachKindList(m_setOut, [&](auto& list) {
            if (i++ != CDlFyView::FindKind(key))
                return;
            // The list gets exactly as many records as were passed, so an empty vector empties the
            // kind.
            list.SetSize(static_cast<int>(records.size()));
            // The inner loop runs over the texts given, not over the record's own strings. A
            // caller must not pass more texts than the record holds, and strings beyond those
            // given are not written.
            for (int r = 0; r < list.GetSize(); ++r)
                for (int s = 0; s < static_cast<int>(records[r].size()); ++s)
                    list[r].m_str[s] = records[r][s];
        });
    }

    // One record of the kind whose strings are their own numbers.
    void SetNumberedRecord(const char* key, int strings)
    {
        // String 3 gets the text "3" and so on, so a cell's text tells which record string it was
        // read from.
        Texts texts;
        for (int s = 0; s < strings; ++s)
            texts.push_back(FormatInt(s));
        SetRecords(key, {texts});
    }

    void Show(const char* key)
    {
        // Going through another type first makes the second call a real switch even if key is
        // already on show, for example after its records were changed.
        m_view.ShowDataType("");
        m_view.ShowDataType(key);
    }

    // Column 0 is left out, so element 0 of the result is column 1. The row has to exist in the
    // grid.
    Texts Row(int r)
    {
        Texts texts;
        for (int c = 1; c < m_view.m_List.GetColumnCount(); ++c)
            texts.push_back(m_view.m_List.GetCellText(r, c));
        return texts;
    }

    // Entry 0 holds the methods, 1 the stations and 2 the backsights, in the order they are
    // offered.
    Texts Choices(int entry) { return TextsOf(m_properties.m_arrItem[entry].m_arrChoices); }

    // This is a reference into the grid's own array, which the next Show fills anew. A test that
    // needs the attributes of two kinds at once has to copy the first set.
    const CListEx::CColAttrib& Attrib(int col) { return m_view.m_List.m_arrColAttrib[col]; }

    CPortDlg m_port;
    // Declared before m_left, so it is destroyed after the object that keeps a raw pointer to it.
    CPropertyList m_properties;
    CLeftView m_left;
};

// The headings and the shown strings run in parallel: element c - 1 of both belongs to column c.
struct LayoutCase {
    const char* key;
    int strings;                        // the record's string count
    std::vector<const char*> headings;  // columns 1..
    Texts shown;                        // the record string each column shows
};

// Column and string numbers need not agree. In DLFY_YQX column 6 shows string 8, as strings 6 and
// 7 have no column; in DLFY_YQXFY the last column, 9, shows string 7, after strings 8 and 9.
// DLFY_SHQX starts at string 0.
const std::vector<LayoutCase> kLayouts = {
    {"DLFY_YQX", 15, {"交点桩号", "转角", "R(m)", "T(m)", "E(m)", "交点坐标X", "交点坐标Y", "起点方位"},
     {"1", "2", "3", "4", "5", "8", "9", "10"}},
    {"DLFY_DCHJBX", 16, {"交点桩号", "转角", "Ls(m)", "R(m)", "T(m)", "E(m)", "交点坐标X", "交点坐标Y", "起点方位"},
     {"1", "2", "3", "4", "5", "6", "9", "10", "11"}},
    {"DLFY_ZHQX", 19,
     {"交点桩号", "转角", "Rs(m)", "Ls1(m)", "R(m)", "Ls2(m)", "Re(m)", "T1(m)", "T2(m)", "交点坐标X", "交点坐标Y", "起点方位"},
     {"1", "2", "3", "4", "5", "6", "7", "8", "9", "12", "13", "14"}},
    {"DLFY_TXQX", 17, {"交点桩号", "转角", "Ls1(m)", "R(m)", "Ls2(m)", "T(m)", "E(m)", "交点坐标X", "交点坐标Y", "起点方位"},
     {"1", "2", "3", "4", "5", "6", "7", "10", "11", "12"}},
    {"DLFY_QJXQX", 16, {"JDA桩号", "AB距离", "JDA转角", "JDB转角", "Ls1(m)", "Ls2(m)", "JDA坐标X", "JDA坐标Y", "起点方位"},
     {"1", "2", "3", "4", "5", "6", "9", "10", "11"}},
    {"DLFY_XJDQX", 17,
     {"JDA桩号", "AB距离", "JDA转角", "JDB转角", "Ls1(m)", "R(m)", "Ls2(m)", "JDA坐标X", "JDA坐标Y", "起点方位"},
     {"1", "2", "3", "4", "5", "6", "7", "10", "11", "12"}},
    {"DLFY_SXQX", 20,
     {"JDA桩号", "AB距离", "JDA转角", "JDB转角", "Ls1(m)", "R1(m)", "Ls2(m)", "Ls3(m)", "R2(m)", "Ls4(m)", "JDA坐标X",
      "JDA坐标Y", "起点方位"},
     {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "13", "14", "15"}},
    {"DLFY_YWFQX", 18,
     {"JDA桩号", "AB距离", "JDA转角", "JDB转角", "Ls1(m)", "R1(m)", "R2(m)", "Ls2(m)", "JDA坐标X", "JDA坐标Y", "起点方位"},
     {"1", "2", "3", "4", "5", "6", "7", "8", "11", "12", "13"}},
    {"DLFY_YWLXX", 18,
     {"JDA桩号", "AB距离", "JDA转角", "JDB转角", "Ls1(m)", "R1(m)", "R2(m)", "Ls2(m)", "JDA坐标X", "JDA坐标Y", "起点方位"},
     {"1", "2", "3", "4", "5", "6", "7", "8", "11", "12", "13"}},
    {"DLFY_ZHXFY", 14, {"起点桩号", "起点X(m)", "起点Y(m)", "方位角", "长度(m)", "终点X(m)", "终点Y(m)"},
     {"9", "3", "4", "5", "6", "7", "8"}},
    {"DLFY_YQXFY", 16,
     {"起点桩号", "起点X(m)", "起点Y(m)", "终点X(m)", "终点Y(m)", "起点方位", "长度(m)", "半径(m)", "转向"},
     {"1", "2", "3", "4", "5", "6", "8", "9", "7"}},
    {"DLFY_HXXFY", 17,
     {"起点桩号", "起点X(m)", "起点Y(m)", "终点X(m)", "终点Y(m)", "起点方位", "长度(m)", "起点半径", "终点半径", "转向"},
     {"1", "2", "3", "4", "5", "6", "8", "9", "10", "7"}},
    {"DLFY_SHQX", 8, {"变坡点桩号", "变坡点高程", "前段纵坡(%)", "后段纵坡(%)", "R(m)", "T(m)", "E(m)"},
     {"0", "1", "2", "3", "4", "5", "6"}},
    {"DLFY_ZHPFY", 10, {"中心点X", "中心点Y", "A轴方位", "A轴长度", "B轴夹角", "B轴长度", "点间距", "备注"},
     {"0", "1", "2", "3", "4", "5", "6", "9"}},
    {"DLFY_YXNH", 5, {"名称", "设计圆心X", "设计圆心Y", "设计圆半径", "实测坐标"}, {"0", "1", "2", "3", "4"}},
};

TEST_F(SetoutKinds, EveryColumnShowsItsRecordStringUnderItsHeading)
{
    // Column counts with column 0, as the kinds are specified.
    const std::map<std::string, int> counts = {
        {"DLFY_YQX", 9},    {"DLFY_DCHJBX", 10}, {"DLFY_ZHQX", 13},  {"DLFY_TXQX", 11},  {"DLFY_QJXQX", 10},
        {"DLFY_XJDQX", 11}, {"DLFY_SXQX", 14},   {"DLFY_YWFQX", 12}, {"DLFY_YWLXX", 12}, {"DLFY_ZHXFY", 8},
        {"DLFY_YQXFY", 10}, {"DLFY_HXXFY", 11},  {"DLFY_SHQX", 8},   {"DLFY_ZHPFY", 9},  {"DLFY_YXNH", 6},
    };
    for (const LayoutCase& kind : kLayouts) {
        SCOPED_TRACE(kind.key);
        SetNumberedRecord(kind.key, kind.strings);
        Show(kind.key);
        CListEx& grid = m_view.m_List;
        // The count comes from a second table, so a column missing from both the grid and kLayouts
        // is still noticed. Both checks are ASSERTs because the loop below indexes the headings by
        // column.
        ASSERT_EQ(grid.GetColumnCount(), counts.at(kind.key));
        ASSERT_EQ(grid.GetColumnCount(), static_cast<int>(kind.headings.size()) + 1);
        for (int c = 1; c < grid.GetColumnCount(); ++c)
            EXPECT_EQ(grid.GetColumnTitle(c), kind.headings[c - 1]) << c;
        // One record gives two rows: its own and the blank row at the end, whose cells must all be
        // empty.
        ASSERT_EQ(grid.GetRowCount(), 2);
        EXPECT_EQ(Row(0), kind.shown);
        EXPECT_EQ(Row(1), Texts(kind.shown.size()));
        EXPECT_EQ(m_view.m_List.m_arrColAttrib.GetSize(), counts.at(kind.key));
    }
}

TEST_F(SetoutKinds, ColumnsKeepTheirWidthEditorAndHint)
{
    // The columns count from 1, as in the grid. The type is the plain number stored in m_nType, so
    // renumbering the editors breaks these cases.
    struct Case {
        const char* key;
        int col;
        const char* heading;
        int width;
        int type;
        const char* hint;
    };
    const Case cases[] = {
        {"DLFY_YQX", 1, "交点桩号", 75, 4, "交点桩号，不输则默认直圆点为0"},
        {"DLFY_YQX", 8, "起点方位", 75, 6, "ZY点至交点方位角。需计算坐标时输入"},
        {"DLFY_DCHJBX", 1, "交点桩号", 75, 4, "交点桩号，不输则默认直缓点为0"},
        {"DLFY_ZHQX", 5, "R(m)", 55, 3, "圆曲线半径。已知则输入。R、T1, T2必须且仅需输一个。"},
        {"DLFY_ZHQX", 10, "交点坐标X", 70, 4, "交点坐标X。需计算坐标时输入"},
        {"DLFY_TXQX", 2, "转角", 75, 7, "转角，如需计算坐标则左转为负右转为正"},
        {"DLFY_QJXQX", 4, "JDB转角", 75, 7, "交点B转角，正负号与交点A转角同，两转角之和大于180度时为回头曲线。"},
        {"DLFY_SXQX", 2, "AB距离", 55, 3, "两交点距离。"},
        {"DLFY_SXQX", 13, "起点方位", 70, 6, "ZH点至交点A方位角。需计算坐标时输入"},
        {"DLFY_YWFQX", 1, "JDA桩号", 80, 4, "交点A桩号，不输则默认直缓点为0"},
        {"DLFY_ZHXFY", 5, "长度(m)", 75, 3, "可以选择输入直线的方位角与长度或输入直线段的终点坐标。"},
        {"DLFY_YQXFY", 4, "终点X(m)", 75, 4, "圆曲线的终点坐标X，如果输入终点坐标，则不需输入起点方位角与长度"},
        {"DLFY_HXXFY", 6, "起点方位", 75, 6, "缓和曲线起点处的切线方位角。使用方位角与长度进行计算时不需输入终点坐标"},
        {"DLFY_HXXFY", 10, "转向", 75, 10, "选择缓和曲线转向"},
        {"DLFY_SHQX", 3, "前段纵坡(%)", 75, 4, "前段纵坡。上坡为正，下坡为负。"},
        {"DLFY_ZHPFY", 5, "B轴夹角", 90, 7, "B轴与A轴的夹角。B轴相对A轴逆时针为负顺时针为正"},
        {"DLFY_ZHPFY", 8, "备注", 90, 8, "对该锥坡的说明"},
        {"DLFY_YXNH", 5, "实测坐标", 200, 11, "输入圆曲线上各点的实测坐标"},
    };
    // No records are set: the attributes belong to the kind's layout and do not depend on its
    // data.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " " << c.col);
        Show(c.key);
        EXPECT_EQ(Attrib(c.col).m_strTitle, c.heading);
        EXPECT_EQ(Attrib(c.col).m_nWidth, c.width);
        EXPECT_EQ(Attrib(c.col).m_nType, c.type);
        EXPECT_EQ(Attrib(c.col).m_strTip, c.hint);
    }

    // The element kinds offer only the two turns; the circle check edits its points in a dialog.
    for (const char* key : {"DLFY_YQXFY", "DLFY_HXXFY"}) {
        Show(key);
        // Column 0 is counted too, so the last column is the count less one: 9 for DLFY_YQXFY and
        // 10 for DLFY_HXXFY.
        const int last = m_view.m_List.GetColumnCount() - 1;
        EXPECT_EQ(TextsOf(Attrib(last).m_arrChoices), (Texts{"左", "右"})) << key;
    }
    Show("DLFY_YXNH");
    // The menu ids and menu texts are parallel arrays; the size is asserted first because element
    // 0 of both is read next.
    ASSERT_EQ(Attrib(5).m_arrMenuId.GetSize(), 1);
    EXPECT_EQ(Attrib(5).m_arrMenuId[0], CDataView::ID_INPUT_COORDINATES_DIALOG);
    EXPECT_EQ(Attrib(5).m_arrMenuText[0], "由对话框输入");
}

TEST_F(SetoutKinds, OuterBaseAndOvalCurvesDifferOnlyInTheHintsOfTheirTransitionsAndRadii)
{
    Show("DLFY_YWFQX");
    // A copy, not a reference, since the next Show replaces the grid's attributes with those of
    // the other kind.
    const CArray<CListEx::CColAttrib> compound = m_view.m_List.m_arrColAttrib;
    Show("DLFY_YWLXX");
    ASSERT_EQ(m_view.m_List.m_arrColAttrib.GetSize(), compound.GetSize());
    for (int c = 1; c < compound.GetSize(); ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(Attrib(c).m_strTitle, compound[c].m_strTitle);
        EXPECT_EQ(Attrib(c).m_nWidth, compound[c].m_nWidth);
        EXPECT_EQ(Attrib(c).m_nType, compound[c].m_nType);
        EXPECT_EQ(Attrib(c).m_arrMenuId.GetSize(), compound[c].m_arrMenuId.GetSize());
        // The hints must be equal outside columns 5 to 8 and must differ within them: at column 4
        // the right side is true, at 5 false. A hint made the same for both kinds fails here as
        // well.
        EXPECT_EQ(Attrib(c).m_strTip == compound[c].m_strTip, c < 5 || c > 8);
    }
    // The loop shows only that the hints differ, so one text of each kind is pinned: Attrib now
    // reads DLFY_YWLXX, compound still holds DLFY_YWFQX.
    EXPECT_EQ(Attrib(5).m_strTip, "第一缓和曲线长度。按右键可由回旋参数A推算");
    EXPECT_EQ(compound[7].m_strTip, "第二圆曲线半径，已知则输入。应同时输入Ls1与R1或同时输Ls2与R2");
}

TEST_F(SetoutKinds, TransitionLengthsCarryTheClothoidCommandWithTheirRadiusColumns)
{
    // Columns carrying 2054; every other column of these kinds, and every other kind, has none.
    const std::map<std::string, std::vector<int>> spirals = {
        {"DLFY_DCHJBX", {3}}, {"DLFY_ZHQX", {4, 6}},  {"DLFY_TXQX", {3, 5}},  {"DLFY_QJXQX", {5, 6}},
        {"DLFY_XJDQX", {5, 7}}, {"DLFY_SXQX", {5, 7, 8, 10}}, {"DLFY_YWFQX", {5, 8}}, {"DLFY_YWLXX", {5, 8}},
    };
    for (const LayoutCase& kind : kLayouts) {
        SCOPED_TRACE(kind.key);
        Show(kind.key);
        const auto found = spirals.find(kind.key);
        // Columns are added in ascending order, so the list compares directly with the map's. A
        // column carrying the command twice would appear twice and fail.
        std::vector<int> carrying;
        for (int c = 1; c < m_view.m_List.GetColumnCount(); ++c) {
            const CListEx::CColAttrib& attrib = Attrib(c);
            for (int k = 0; k < attrib.m_arrMenuId.GetSize(); ++k)
                if (attrib.m_arrMenuId[k] == CDataView::ID_SPIRAL_FROM_PARAMETER) {
                    EXPECT_EQ(attrib.m_arrMenuText[k], "由回旋参数计算");
                    carrying.push_back(c);
                }
            SpiralRadiusColumns radii;
            // The lookup has to agree with the menu on every column: a command without radius
            // columns, or radius columns without a command, fails. Column c has already been added
            // to carrying by the loop above if it has the command.
            EXPECT_EQ(FindSpiralRadiusColumns(kind.key, c, radii) != FALSE,
                      std::find(carrying.begin(), carrying.end(), c) != carrying.end()) << c;
        }
        // A kind missing from the map must carry the command nowhere, so it is compared with an
        // empty list.
        EXPECT_EQ(carrying, found == spirals.end() ? std::vector<int>{} : found->second);
    }

    // A start or end of 0 means the grid has no radius column for that end. In DLFY_ZHQX column 4
    // lies between the radii in 3 and 5; in DLFY_TXQX column 3 has a radius only at its end,
    // column 5 only at its start; DLFY_QJXQX has no radius column at all.
    struct RadiusCase {
        const char* key;
        int column;
        int start;
        int end;
    };
    const RadiusCase cases[] = {
        {"DLFY_DCHJBX", 3, 0, 4}, {"DLFY_ZHQX", 4, 3, 5}, {"DLFY_ZHQX", 6, 5, 7},  {"DLFY_TXQX", 3, 0, 4},
        {"DLFY_TXQX", 5, 4, 0},   {"DLFY_QJXQX", 5, 0, 0}, {"DLFY_QJXQX", 6, 0, 0}, {"DLFY_XJDQX", 5, 0, 6},
        {"DLFY_XJDQX", 7, 6, 0},  {"DLFY_SXQX", 5, 0, 6}, {"DLFY_SXQX", 7, 6, 0},  {"DLFY_SXQX", 8, 0, 9},
        {"DLFY_SXQX", 10, 9, 0},  {"DLFY_YWFQX", 5, 0, 6}, {"DLFY_YWFQX", 8, 7, 0}, {"DLFY_YWLXX", 5, 0, 6},
        {"DLFY_YWLXX", 8, 7, 0},
    };
    for (const RadiusCase& c : cases) {
        // Preset to -1, so that a field the lookup leaves unwritten cannot pass for an expected 0.
        SpiralRadiusColumns radii{-1, -1};
        ASSERT_TRUE(FindSpiralRadiusColumns(c.key, c.column, radii)) << c.key << " " << c.column;
        EXPECT_EQ(radii.start, c.start) << c.key << " " << c.column;
        EXPECT_EQ(radii.end, c.end) << c.key << " " << c.column;
    }
    SpiralRadiusColumns radii;
    // DLFY_SXQX has columns 0 to 13, so 14 is the first one past its end.
    for (int column : {-1, 0, 14, 99})
        EXPECT_FALSE(FindSpiralRadiusColumns("DLFY_SXQX", column, radii)) << column;
    EXPECT_FALSE(FindSpiralRadiusColumns("PMZD_PM", 5, radii));
}

TEST_F(SetoutKinds, PropertyListOffersExactlyTheKindsMethodsAndMainPoints)
{
    const Texts methods = {"极坐标法", "切线支距法", "弦线支距法", "任意直线支距法", "偏角法"};
    const Texts polar = {"极坐标法"};
    const Texts elementPoints = {"起点", "终点"};
    struct Case {
        const char* key;
        Texts methods;
        Texts stations;
        Texts backsights;
    };
    // The order counts as well as the content: DLFY_YQX offers the same four points for station
    // and backsight, but in different orders.
    const std::vector<Case> cases = {
        {"DLFY_YQX", methods, {"ZY", "YZ", "JD", "QZ"}, {"JD", "YZ", "ZY", "QZ"}},
        {"DLFY_DCHJBX", methods, {"ZH", "HY", "YH", "HZ", "JD", "QZ"}, {"ZH", "HY", "YH", "HZ", "JD", "QZ"}},
        {"DLFY_ZHQX", methods, {"ZH", "HY", "YH", "HZ", "JD", "QZ"}, {"ZH", "HY", "YH", "HZ", "JD", "QZ"}},
        {"DLFY_TXQX", methods, {"ZH", "HH", "HZ", "JD"}, {"ZH", "HH", "HZ", "JD"}},
        {"DLFY_QJXQX", methods, {"ZH", "HY", "YH", "HZ", "JDA", "JDB", "GQ"}, {"ZH", "HY", "YH", "HZ", "JDA", "JDB", "GQ"}},
        {"DLFY_XJDQX", methods, {"ZH", "HY", "YH", "HZ", "JDA", "JDB", "QZ"}, {"ZH", "HY", "YH", "HZ", "JDA", "JDB", "QZ"}},
        {"DLFY_SXQX", methods, {"ZH", "HY1", "YH1", "HH或GQ", "HY2", "YH2", "HZ", "JDA", "JDB"},
         {"ZH", "HY1", "YH1", "HH或GQ", "HY2", "YH2", "HZ", "JDA", "JDB"}},
        {"DLFY_YWFQX", methods, {"ZH", "HY", "GQ", "YH", "HZ", "JDA", "JDB"}, {"ZH", "HY", "GQ", "YH", "HZ", "JDA", "JDB"}},
        {"DLFY_YWLXX", methods, {"ZH", "HY1", "YH1", "HY2", "GQ", "YH2", "HZ", "JDA", "JDB"},
         {"ZH", "HY1", "YH1", "HY2", "GQ", "YH2", "HZ", "JDA", "JDB"}},
        {"DLFY_ZHXFY", polar, elementPoints, elementPoints},
        {"DLFY_YQXFY", polar, elementPoints, elementPoints},
        {"DLFY_HXXFY", polar, elementPoints, elementPoints},
        {"DLFY_ZHPFY", polar, {"O", "A", "B"}, {"O", "A", "B"}},
        {"DLFY_SHQX", {}, {}, {}},
        {"DLFY_YXNH", {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Another kind first: the switch leaves only the shown kind's choices.
        Show("DLFY_SXQX");
        Show(c.key);
        EXPECT_EQ(Choices(0), c.methods);
        EXPECT_EQ(Choices(1), c.stations);
        EXPECT_EQ(Choices(2), c.backsights);
        // The remaining entries exist in the list but take no choices from any kind.
        for (int entry = 3; entry < 7; ++entry)
            EXPECT_TRUE(Choices(entry).empty()) << entry;
    }
}

TEST_F(SetoutKinds, ShortPropertyListGetsChoicesOnlyInTheEntriesItHas)
{
    // Before the navigation panel is first shown its list has fewer entries than the layouts fill.
    m_left.m_pPropertyList = nullptr;
    CPropertyList shortList;
    // The list gets its own control id, as 1 belongs to the fixture's list under the same parent.
    shortList.Create(WS_CHILD | LVS_REPORT, CRect(), &m_view, 2);
    shortList.m_arrItem.SetSize(2);
    m_left.m_pPropertyList = &shortList;
    Show("DLFY_ZHQX");
    // Filling the choices must not enlarge the list. The five methods and six stations fit in
    // entries 0 and 1; the backsights would belong in entry 2 and are dropped.
    ASSERT_EQ(shortList.m_arrItem.GetSize(), 2);
    EXPECT_EQ(shortList.m_arrItem[0].m_arrChoices.GetSize(), 5);
    EXPECT_EQ(shortList.m_arrItem[1].m_arrChoices.GetSize(), 6);
    // The short list does not cut the grid's layout short: twelve headings and column 0.
    EXPECT_EQ(m_view.m_List.GetColumnCount(), 13);

    // With no list at all the grid is still laid out. This also drops the pointer to shortList
    // before that local is destroyed.
    m_left.m_pPropertyList = nullptr;
    Show("DLFY_YQX");
    EXPECT_EQ(m_view.m_List.GetColumnCount(), 9);
}

TEST_F(SetoutKinds, TextsShowAsStored)
{
    Texts yqx(15);
    yqx[1] = "K1+200";
    yqx[2] = "30.1530";
    // String 3 appears under the radius heading, and text that is no number must come through
    // unchanged.
    yqx[3] = "abc";
    // The blank record in the middle keeps its row: three records and the closing blank row make
    // four, with row 1 the blank record and row 3 the closing row.
    SetRecords("DLFY_YQX", {yqx, Texts(15), yqx});
    Show("DLFY_YQX");
    ASSERT_EQ(m_view.m_List.GetRowCount(), 4);
    EXPECT_EQ(Row(0), (Texts{"K1+200", "30.1530", "abc", "", "", "", "", ""}));
    EXPECT_EQ(Row(1), Texts(8));
    EXPECT_EQ(Row(3), Texts(8));

    Texts arc(16);
    // String 7 is shown in column 9, whose choices are only 左 and 右; a stored text outside them is
    // still displayed.
    arc[7] = "向左";
    SetRecords("DLFY_YQXFY", {arc});
    Show("DLFY_YQXFY");
    EXPECT_EQ(m_view.m_List.GetCellText(0, 9), "向左");

    // No records: one blank row, and the property list still offers the kind's choices.
    SetRecords("DLFY_TXQX", {});
    Show("DLFY_TXQX");
    EXPECT_EQ(m_view.m_List.GetRowCount(), 1);
    EXPECT_EQ(Row(0), Texts(10));
    EXPECT_EQ(Choices(1), (Texts{"ZH", "HH", "HZ", "JD"}));
}

TEST_F(SetoutKinds, CircleCheckExchangesItsPointsWithTheTotalStationThroughTheSetoutView)
{
    for (const LayoutCase& kind : kLayouts) {
        SCOPED_TRACE(kind.key);
        // Cleared for each kind, so a pointer found afterwards was set by this Show and not left
        // by an earlier one.
        m_port.m_pTableView = nullptr;
        Show(kind.key);
        // Wrapped in a CString to compare the text; two char pointers would compare their
        // addresses.
        const bool circle = CString(kind.key) == "DLFY_YXNH";
        EXPECT_EQ(m_view.m_btnTotalStation.isEnabled(), circle);
        // The table handed to the port dialog is m_setOut, although the grid on show belongs to
        // m_view. The other kinds must leave the pointer null.
        EXPECT_EQ(m_port.m_pTableView, circle ? static_cast<CTableView*>(&m_setOut) : nullptr);
    }
}

} // namespace
