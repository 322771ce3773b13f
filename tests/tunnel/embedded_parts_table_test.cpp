// The embedded parts table: every faulty row listed in place of the table, the parts listed with
// their stations in K form and their texts as typed.

#include "tunnel_line_fixture.h"

namespace {

// Fixture whose tests fill the tunnel's part rows through SetParts, build the table, then read the
// outcome from the line object and the drawing. A return of 1 goes with a filled table, 0 with a
// message in its place.
class EmbeddedPartsTable : public TunnelOnALine {
protected:
    void SetParts(std::initializer_list<std::array<const char*, 5>> parts)
    {
        // Each call replaces the rows of the one before, so an empty list leaves the tunnel with
        // no parts.
        m_tunnel.m_arAlert.RemoveAll();
        for (const auto& [name, station, offset, height, remark] : parts) {
            // Only the typed texts are set; the numeric m_dStation is left for the table call to
            // work out.
            CSuiDao::CSdAlert part;
            part.m_strName = name;
            part.m_strStation = station;
            part.m_strOffset = offset;
            part.m_strHeightDiff = height;
            part.m_strRemark = remark;
            m_tunnel.m_arAlert.Add(part);
        }
    }
};

TEST_F(EmbeddedPartsTable, EveryFaultyRowIsListedInRowOrder)
{
    // Stations from K1+000 go on at K1+100: K1+050 names none.
    CPmZdView::CDuanLian chainBreak;
    chainBreak.m_strBackStation = "1000";
    chainBreak.m_strAheadStation = "1100";
    m_line.m_arrDuanLian.Add(chainBreak);
    // Row 1 is sound, row 2 lacks its station, row 3 falls in the break and row 4 lacks its name,
    // hence messages for rows 2, 3 and 4.
    SetParts({{"A", "K0+100", "", "", ""}, {"B", "", "", "", ""}, {"C", "K1+050", "", "", ""}, {"", "K0+1", "", "", ""}});
    EXPECT_EQ(m_tunnel.MakeEmbeddedPartsTable(), 0);
    const CString faults = "第2行数据桩号与预埋构件名称必须输入。\r\n第3行数据桩号不存在。\r\n"
                           "第4行数据桩号与预埋构件名称必须输入。\r\n";
    EXPECT_EQ(m_line.m_strErrorText, faults);
    EXPECT_EQ(m_drawing.GetShownText(), "当前图形无法显示：" + faults);
    EXPECT_EQ(m_tunnel.m_arAlert[0].m_dStation, kOrigin + 100.0) << "a sound row is read all the same";
}

TEST_F(EmbeddedPartsTable, AnOffsetThatDoesNotReadWholeIsRefusedByItsRowBeforeAnyOtherFault)
{
    // Row 2 also lacks its station, yet the expected text holds the offset fault alone.
    SetParts({{"A", "K0+100", "1", "", ""}, {"B", "", "-4.S", "", ""}});
    EXPECT_EQ(m_tunnel.MakeEmbeddedPartsTable(), 0);
    EXPECT_EQ(m_line.m_strErrorText, "隧道预埋数据第2行(名称:B)处发现错误：\n  “-4.S”不是有效的数值；\n");
}

TEST_F(EmbeddedPartsTable, PartsAreListedWithTheirStationsInKFormAndTheirTextsAsTyped)
{
    // One station is a plain number and one in K form: 1200 must come out as K1+200.000, while the
    // offset -4.50 keeps its trailing zero.
    SetParts({{"预埋钢板", "1200", "-4.50", "-0.5", "拱顶"}, {"接地", "K0+350.25", "2", "", ""}});
    ASSERT_EQ(m_tunnel.MakeEmbeddedPartsTable(), 1);
    EXPECT_EQ(m_line.m_strTitle, "隧道预埋构件表");
    ASSERT_EQ(m_line.GetRowCount(), 2);
    ASSERT_EQ(m_line.GetColCount(), 6);
    const char* const headings[][2] = {{"序号", ""}, {"名称", ""}, {"桩号", ""}, {"偏距", "(m)"}, {"高差", "(m)"}, {"备注", ""}};
    for (int c = 0; c < 6; ++c) {
        // Columns and cells count from 1 here, hence the c + 1 and r + 1.
        EXPECT_EQ(m_line.m_arrColumns[c + 1].m_strHeading, headings[c][0]);
        EXPECT_EQ(m_line.m_arrColumns[c + 1].m_strLine2, headings[c][1]);
    }
    const char* const cells[][6] = {{"1", "预埋钢板", "K1+200.000", "-4.50", "-0.5", "拱顶"},
                                    {"2", "接地", "K0+350.250", "2", "", ""}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 6; ++c)
            EXPECT_EQ(m_line.GetCellText(r + 1, c + 1), cells[r][c]) << r << "," << c;
    ASSERT_EQ(m_line.m_arrItemRows.GetSize(), 2);
    EXPECT_EQ(m_line.m_arrItemRows[0], 1);
    EXPECT_EQ(m_line.m_arrItemRows[1], 2);
    EXPECT_EQ(m_line.m_strErrorText, "");

    // No parts: the table view would refuse a table of no rows; a hint stands in its place.
    SetParts({});
    // The same tunnel has just given a table, so this also shows that the hint replaces the empty
    // error text.
    EXPECT_EQ(m_tunnel.MakeEmbeddedPartsTable(), 0);
    EXPECT_EQ(m_line.m_strErrorText, "请先输入隧道预埋构件数据。");
}

} // namespace
