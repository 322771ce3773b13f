// Point collection: the columns recognised from the headings, station-and-offset names, the
// inspection key's groups and the rows taken.

#include "table/table_view.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace {

struct Heading {
    const char* heading;
    const char* line2;
};

// A table of the given headings and rows (cells in column order).
void MakeTable(CTableView& view, std::initializer_list<Heading> headings,
               std::initializer_list<std::initializer_list<const char*>> rows)
{
    view.CreateTable(static_cast<int>(rows.size()), static_cast<int>(headings.size()), "表");
    int c = 1;
    for (const Heading& h : headings)
        view.SetColumn(c++, h.heading, h.line2);
    int r = 1;
    for (const auto& row : rows) {
        c = 1;
        for (const char* text : row)
            view.SetCellText(r, c++, text);
        ++r;
    }
}

std::vector<CString> Collect(CTableView& view, BOOL allRows, BOOL forInspection, BOOL* result = nullptr)
{
    CStringArray lines;
    lines.Add("stale");
    const BOOL collected = view.CollectPoints(allRows, FALSE, forInspection, &lines);
    if (result)
        *result = collected;
    std::vector<CString> out;
    for (int i = 0; i < lines.GetSize(); ++i)
        out.push_back(lines[i]);
    return out;
}

TEST(PointCollection, ColumnsAreRecognisedByTheirSecondLines)
{
    CTableView view;
    MakeTable(view, {{"点名", ""}, {"坐标", "X(m)"}, {"", "Y(m)"}, {"高程", "H(m)"}},
              {{"P1", "100.000", "200.000", "10.000"}, {"P2", "", "", ""}});
    BOOL ok = FALSE;
    EXPECT_EQ(Collect(view, TRUE, FALSE, &ok),
              (std::vector<CString>{"P1,100.000,200.000,10.000,", "P2,,,,"}));
    EXPECT_TRUE(ok);

    // Differences are not coordinates nor heights.
    CTableView differences;
    MakeTable(differences, {{"点名", ""}, {"差值", "dX"}, {"", "dY"}, {"", "△H"}},
              {{"P1", "0.001", "0.002", "0.003"}});
    EXPECT_TRUE(Collect(differences, TRUE, FALSE, &ok).empty());
    EXPECT_FALSE(ok);

    // H alone qualifies, found from the first column; without a name column rows are numbered.
    CTableView heights;
    MakeTable(heights, {{"高程", "H"}, {"说明", ""}}, {{"12.5", "a"}, {"13.5", "b"}});
    EXPECT_EQ(Collect(heights, TRUE, FALSE), (std::vector<CString>{"1,,,12.5,", "2,,,13.5,"}));

    // Stored columns win, a code column fills the fifth field.
    heights.SetPointColumns(2, -1, -1, -1, 1, 2, 0, 0, 0);
    EXPECT_EQ(Collect(heights, TRUE, FALSE), (std::vector<CString>{"a,,,12.5,a", "b,,,13.5,b"}));
}

TEST(PointCollection, StationAndOffsetNames)
{
    CTableView view;
    MakeTable(view, {{"桩号", ""}, {"偏距", "(m)"}, {"坐标", "X"}, {"", "Y"}},
              {{"K1+100", "-5.250", "1", "2"},
               {"", "0.000", "3", "4"},
               {"", "3.000", "5", "6"},
               {"", "左5", "7", "8"},
               {"K1+120", "+10.50", "9", "10"}});
    // The owner names the offset column; the coordinates are recognised.
    view.SetPointColumns(1, 2, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(Collect(view, TRUE, FALSE),
              (std::vector<CString>{"K1+100左5.25m,1,2,,", "K1+100中,3,4,,", "K1+100右3m,5,6,,",
                                    "K1+100 左5,7,8,,", "K1+120右10.5m,9,10,,"}));

    // A selection starting below the first station finds it above.
    view.SelectCell(3, 1, 0);
    view.SelectCell(4, 1, MK_SHIFT);
    EXPECT_EQ(Collect(view, FALSE, FALSE),
              (std::vector<CString>{"K1+100右3m,5,6,,", "K1+100 左5,7,8,,"}));

    // Without a station heading the offset only follows the name.
    view.SetColumn(1, "点号", "");
    EXPECT_EQ(Collect(view, TRUE, FALSE)[0], CString("K1+100 -5.250,1,2,,"));
}

TEST(PointCollection, InspectionGroupsAreParted)
{
    CTableView view;
    MakeTable(view, {{"点名", ""}, {"坐标", "X"}, {"", "Y"}, {"分组", ""}},
              {{"A1", "1", "2", "A"}, {"A2", "3", "4", ""}, {"B1", "5", "6", "B"}});
    view.SetPointColumns(0, 0, 0, 0, 0, 0, 4, 0, 9);
    EXPECT_EQ(Collect(view, TRUE, TRUE),
              (std::vector<CString>{"A1,1,2,,A", "A2,3,4,,A", "", "B1,5,6,,B"}));
    // A group column beyond the table is dropped for good.
    EXPECT_EQ(view.m_nPointColumns[8], 0);
    EXPECT_EQ(view.m_nPointColumns[6], 4);
}

TEST(PointCollection, RowsFromTheSelectionOrAll)
{
    CTableView view;
    MakeTable(view, {{"点名", ""}, {"坐标", "X"}, {"", "Y"}},
              {{"1", "", ""}, {"2", "", ""}, {"3", "", ""}, {"4", "", ""}, {"5", "", ""}, {"6", "", ""}});
    struct Case {
        int anchor;
        int current;
        BOOL all;
        std::vector<CString> names;
    };
    const Case cases[] = {
        {5, 3, FALSE, {"3", "4", "5"}},
        {3, 5, FALSE, {"3", "4", "5"}},
        {5, 3, TRUE, {"1", "2", "3", "4", "5", "6"}},
        {2, 7, FALSE, {"1", "2", "3", "4", "5", "6"}},
        {0, 0, FALSE, {"1", "2", "3", "4", "5", "6"}},
    };
    for (const Case& c : cases) {
        view.m_nAnchorRow = c.anchor;
        view.m_nCurRow = c.current;
        std::vector<CString> names;
        for (const CString& line : Collect(view, c.all, FALSE))
            names.push_back(line.Left(line.Find(',')));
        EXPECT_EQ(names, c.names) << c.anchor << ".." << c.current;
    }
}

} // namespace
