// The design lines edited per section: stored as typed into the model's table, and fetched from
// the model's automatic capping of a section as texts that read back to the same design.

#include "data_view_fixture.h"

#include "crosssection/slope_template.h"
#include "geometry/number_text.h"
#include "model/pending_entry_points.h"

#include <utility>

namespace {

CArray<CDataUnit> Points(std::initializer_list<std::pair<double, double>> xy)
{
    CArray<CDataUnit> points;
    for (const auto& [x, y] : xy) {
        CDataUnit p;
        p.x = x;
        p.y = y;
        points.Add(p);
    }
    return points;
}

CHdm::CHdmx NamedLine(int left, const char* name, std::initializer_list<std::pair<double, double>> xy)
{
    CHdm::CHdmx line;
    line.m_nKind = left;
    line.m_strName = name;
    line.m_arPts = Points(xy);
    return line;
}

class DesignLineStores : public DataViewFixture {
protected:
    // A capped section at design elevation 100. Left, in cut: a riro surface falling 2% over
    // 3 m, a side ditch of two points, a slope of two, an intercepting ditch 2.5 m beyond the
    // slope's end. Right, in fill: no surface, no side ditch, a slope and a drain ditch.
    CHdm::CDDmSj& AddCappedSection()
    {
        CHdm::CDDmSj section;
        section.m_dDesignElev = 100;
        section.m_bCutL = 1;
        section.m_arSurfaceL = Points({{0, 100}, {3, 99.94}});
        section.m_arSideL = Points({{4, 98.94}, {4.5, 98.94}, {7.5, 100.94}, {9.5, 101.94}});
        section.m_nSideDitchPtsL = 2;
        section.m_arOuterL = Points({{12, 101.94}, {13, 100.94}, {13.5, 100.94}});
        section.m_arRiroL = Points({{0, 99.8}, {3, 99.74}});
        section.m_arSideR = Points({{4, 98}});
        section.m_arOuterR = Points({{5, 98}, {6, 97.5}, {6, 97}});
        section.m_arClearR = Points({{0, 99.12345}, {20.5, 98}});
        section.m_arWallL = Points({{10, 101}, {10.5, 103}});
        section.m_arExtraLine.Add(NamedLine(0, "砌护线", {{4, 98}, {4.2, 98.3}}));
        section.m_arExtraLine.Add(NamedLine(0, "其他", {{1, 1}, {2, 2}}));
        section.m_arExtraLine.Add(NamedLine(1, "横断面护面墙", {{8, 101}}));
        section.m_nEditSjx = 3;
        m_sections.m_arDDmSj.Add(section);
        return m_sections.m_arDDmSj[m_sections.m_arDDmSj.GetSize() - 1];
    }

    CString Cell(int col) const { return m_view.m_List.GetCellText(0, col); }

    void LayOutDesignLines(const std::vector<std::vector<const char*>>& rows)
    {
        LayOut("HDM_SJX", {"中桩桩号", "左设计线", "左路槽线", "左清表线", "右设计线", "右路槽线", "右清表线", "其他线"},
               rows);
    }
};

TEST_F(DesignLineStores, RowsAreCopiedAsTypedAndKeepTheirLinks)
{
    LayOutDesignLines({{"100", "0%;3;路面|1.5;-8;边坡", "1;99", "2;98", "1;-1;边沟", "3;97", "4;96", "-2;100;砌护线"},
                       {"*120", " 1;2 "}});
    m_sections.m_arEditSjx.SetSize(1);
    m_sections.m_arEditSjx[0].m_nSection = 5;
    EXPECT_EQ(m_view.StoreGridToDoc(TRUE), 1);

    const CArray<CHdm::CStrSjx>& rows = m_sections.m_arEditSjx;
    ASSERT_EQ(rows.GetSize(), 2);
    const CHdm::CStrSjx& first = rows[0];
    EXPECT_EQ((std::vector<CString>{first.m_strStation, first.m_strDesignL, first.m_strDesignR, first.m_strTroughL,
                                    first.m_strTroughR, first.m_strClearL, first.m_strClearR, first.m_strOtherLines}),
              (std::vector<CString>{"100", "0%;3;路面|1.5;-8;边坡", "1;-1;边沟", "1;99", "3;97", "2;98", "4;96",
                                    "-2;100;砌护线"}));
    EXPECT_EQ(first.m_nSection, 5);
    EXPECT_EQ(rows[1].m_strStation, "*120");
    EXPECT_EQ(rows[1].m_strDesignL, " 1;2 ");
    EXPECT_EQ(rows[1].m_nSection, -1);

    LayOutDesignLines({});
    EXPECT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    EXPECT_EQ(m_sections.m_arEditSjx.GetSize(), 0);
}

TEST(DesignLineText, StepsInTheirThreeFormsLabelledOnce)
{
    struct Case {
        std::initializer_list<std::pair<double, double>> points;
        const char* label;
        const char* text;
    };
    const Case cases[] = {
        {{{0, 0}, {2, -0.04}}, "", "-2%;2"},
        {{{0, 0}, {3, 2}}, "", "1.5;2"},
        {{{0, 0}, {0, -0.5}}, "", "0;-0.5"},
        // A step of less than 0.1 m in 1 m is a crossfall; one of 0.1 m a slope.
        {{{0, 0}, {1, 0.1}, {2, 0.19}}, "边坡", "10;0.1;边坡|9%;1"},
        // Too small to be a step at all: nothing, and the label goes to the next one.
        {{{0, 0}, {0.00005, 0.00005}, {1.00005, -0.99995}}, "边沟", "1;-1;边沟"},
        {{{5, 5}}, "边坡", ""},
        {{}, "边坡", ""},
        {{{0, 0}, {1.123456, -0.333333}}, "", "3.3704;-0.3333"},
    };
    for (const Case& c : cases) {
        CString text = "old";
        EXPECT_EQ(CHdm::FormatDesignLineText(text, Points(c.points), c.label), CString(c.text)) << c.text;
        EXPECT_EQ(text, CString(c.text));
    }
}

TEST_F(DesignLineStores, FetchWritesTheCappedSectionAsText)
{
    AddCappedSection();
    LayOutDesignLines({{"100", "x", "x", "x", "x", "x", "x", "x"}});
    m_view.FetchAutoDesignLines(0, 0);

    // The capping stops at the preparation, as the model holds no ground-line rows, and leaves
    // the record as it stood.
    EXPECT_EQ(m_drawing.m_strNoDrawingText, "请输入横断面地面线数据");
    EXPECT_EQ(m_sections.m_arDDmSj[0].m_nEditSjx, -1);

    EXPECT_EQ(Cell(1), "100");
    EXPECT_EQ(Cell(2), "-2%;3;路面线|1;-1;边沟|0%;0.5|1.5;2;边坡|2;1|1;-1;截水沟2.5|0%;0.5");
    EXPECT_EQ(Cell(3), "0;99.8|3;99.74");
    EXPECT_EQ(Cell(4), "");
    EXPECT_EQ(Cell(5), "2;-2;边坡|2;-0.5;排水沟|0;-0.5");
    EXPECT_EQ(Cell(6), "");
    EXPECT_EQ(Cell(7), "0;99.123|20.5;98");
    EXPECT_EQ(Cell(8), "-10;101;横断面挡墙|-10.5;103|4;98;砌护线|4.2;98.3|-8;101;横断面护面墙");

    // Read back as steps from the centre, the surface, ditch and slope end where the slope ends.
    CString continuous = Cell(2).Left(Cell(2).Find("|1;-1;截水沟"));
    CStringArray pieces;
    SplitString(continuous, pieces, '|');
    CString steps;
    for (int i = 0; i < pieces.GetSize(); ++i) {
        CStringArray fields;
        SplitString(pieces[i], fields, ';');
        steps += (i ? "|" : "") + fields[0] + ";" + fields[1];
    }
    CArray<CDataUnit> read;
    ASSERT_TRUE(ParseSlopeTemplate(steps, read).IsEmpty()) << steps;
    double x = 0, y = 100;
    for (int i = 0; i < read.GetSize(); ++i)
        x += read[i].x, y += read[i].y;
    EXPECT_NEAR(x, 9.5, 1e-9);
    EXPECT_NEAR(y, 101.94, 1e-9);
}

TEST_F(DesignLineStores, FetchEdgeCases)
{
    CHdm::CDDmSj& section = AddCappedSection();
    // An intercepting ditch that starts inside the slope's end; a side-ditch count beyond the
    // side line; the right side without a slope.
    section.m_arOuterL[0].x = 9;
    section.m_nSideDitchPtsL = 9;
    section.m_arSideR.RemoveAll();
    section.m_arWallL.RemoveAll();
    section.m_arWallR = Points({{10, 101}});
    LayOutDesignLines({{"100"}});
    m_view.FetchAutoDesignLines(0, 0);
    EXPECT_EQ(Cell(2), "-2%;3;路面线|1;-1;边沟|0%;0.5|1.5;2|2;1|4;-1;截水沟0|0%;0.5");
    EXPECT_EQ(Cell(5), "2;-0.5;排水沟|0;-0.5");
    EXPECT_EQ(Cell(8), "10;101;横断面挡墙|4;98;砌护线|4.2;98.3|-8;101;横断面护面墙");

    // No section of that index: nothing is capped and the row stays as it was.
    LayOutDesignLines({{"100", "a", "b", "c", "d", "e", "f", "g"}});
    pending_entry_points::Clear();
    for (int index : {-1, 1}) {
        m_view.FetchAutoDesignLines(index, 0);
        for (int col = 2; col <= 8; ++col)
            EXPECT_EQ(Cell(col), CString(static_cast<char>('a' + col - 2))) << index << " " << col;
    }
    EXPECT_EQ(pending_entry_points::Log().GetSize(), 0);
}

} // namespace
