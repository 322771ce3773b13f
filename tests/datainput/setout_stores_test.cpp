// The stores of the setting-out kinds: grid columns land in the fields the kinds' records name,
// and the common values of the navigation panel reach only the current row's record.

#include "data_view_fixture.h"

#include "app/left_view.h"
#include "geometry/number_text.h"
#include "platform/window_styles.h"
#include "table/property_list.h"

#include <vector>

namespace {

// The texts of one record of a kind.
std::vector<CString> FieldsOf(CDlFyView& view, int kind, int row)
{
    std::vector<CString> fields;
    int i = 0;
    CDlFyView::ForEachKindList(view, [&](auto& rows) {
        if (i++ == kind)
            fields.assign(std::begin(rows[row].m_str), std::end(rows[row].m_str));
    });
    return fields;
}

class SetoutStores : public DataViewFixture {
protected:
    void TearDown() override
    {
        g_pLeftView = nullptr;
        DataViewFixture::TearDown();
    }

    // The navigation panel's property list with these value texts.
    void ShowProperties(const std::vector<const char*>& values)
    {
        m_properties.Create(WS_CHILD | LVS_REPORT, CRect(), &m_view, 1);
        m_properties.InsertColumn(0, "项目");
        m_properties.InsertColumn(1, "数据");
        m_properties.m_arrItem.SetSize(static_cast<int>(values.size()));
        for (int row = 0; row < static_cast<int>(values.size()); ++row) {
            m_properties.InsertItem(row, "");
            m_properties.SetItemText(row, 1, values[row]);
        }
        m_left.m_pPropertyList = &m_properties;
        g_pLeftView = &m_left;
    }

    CPropertyList m_properties;
    CLeftView m_left;
};

// Field by field, the grid column each field of a kind's record comes from (0: a common value or
// nothing), as the record types list them.
struct KindCase {
    const char* key;
    std::vector<int> columnOfField;
};

const std::vector<KindCase> kKinds = {
    {"DLFY_ZHXFY", {0, 0, 0, 2, 3, 4, 5, 6, 7, 1, 0, 0, 0, 0}},
    {"DLFY_YQXFY", {0, 1, 2, 3, 4, 5, 6, 9, 7, 8, 0, 0, 0, 0, 0, 0}},
    {"DLFY_HXXFY", {0, 1, 2, 3, 4, 5, 6, 10, 7, 8, 9, 0, 0, 0, 0, 0, 0}},
    {"DLFY_YQX", {0, 1, 2, 3, 4, 5, 0, 0, 6, 7, 8, 0, 0, 0, 0}},
    {"DLFY_DCHJBX", {0, 1, 2, 3, 4, 5, 6, 0, 0, 7, 8, 9, 0, 0, 0, 0}},
    {"DLFY_ZHQX", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 10, 11, 12, 0, 0, 0, 0}},
    {"DLFY_TXQX", {0, 1, 2, 3, 4, 5, 6, 7, 0, 0, 8, 9, 10, 0, 0, 0, 0}},
    {"DLFY_QJXQX", {0, 1, 2, 3, 4, 5, 6, 0, 0, 7, 8, 9, 0, 0, 0, 0}},
    {"DLFY_XJDQX", {0, 1, 2, 3, 4, 5, 6, 7, 0, 0, 8, 9, 10, 0, 0, 0, 0}},
    {"DLFY_SXQX", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 0, 11, 12, 13, 0, 0, 0, 0}},
    {"DLFY_YWFQX", {0, 1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 9, 10, 11, 0, 0, 0, 0}},
    {"DLFY_YWLXX", {0, 1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 9, 10, 11, 0, 0, 0, 0}},
    {"DLFY_SHQX", {1, 2, 3, 4, 5, 6, 7, 0}},
    {"DLFY_ZHPFY", {1, 2, 3, 4, 5, 6, 7, 0, 0, 8}},
    // Centre, radius and contour interval are columns 3, 4 and 5, the roads 6 and 7.
    {"DLFY_JCHK", {1, 2, 3, 4, 6, 7, 5}},
    {"DLFY_YXNH", {1, 2, 3, 4, 5}},
};

TEST_F(SetoutStores, EveryColumnLandsInItsField)
{
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(c.key);
        const int kind = CDlFyView::FindKind(c.key);
        const int columns = *std::max_element(c.columnOfField.begin(), c.columnOfField.end());
        m_view.ShowDataType("");
        m_view.ShowDataType(c.key);
        CListEx& grid = m_view.m_List;
        for (int col = 1; col <= columns; ++col)
            grid.InsertColumn(col, "h", LVCFMT_LEFT, 60, col);
        grid.SetRowCount(3);
        for (int r = 0; r < 2; ++r)
            for (int col = 1; col <= columns; ++col)
                grid.SetCellText(r, col, CString(r == 0 ? "a" : "b") + std::to_string(col).c_str());
        grid.SetCellText(1, 1, "");   // an empty cell is an empty field
        m_view.MarkLaidOut();
        ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
        ASSERT_EQ(m_setOut.GetRowCount(c.key), 2);

        const std::vector<CString> fields = FieldsOf(m_setOut, kind, 0);
        ASSERT_EQ(fields.size(), c.columnOfField.size());
        for (size_t f = 0; f < fields.size(); ++f) {
            const int col = c.columnOfField[f];
            EXPECT_EQ(fields[f], col ? CString("a") + std::to_string(col).c_str() : CString())
                << "field " << f;
        }
        EXPECT_EQ(FieldsOf(m_setOut, kind, 1)[std::find(c.columnOfField.begin(), c.columnOfField.end(), 1) -
                                                c.columnOfField.begin()],
                  "");

        // The blank row alone empties the kind's rows, and the store still succeeds.
        LayOut(c.key, {"h"});
        EXPECT_EQ(m_view.StoreGridToDoc(TRUE), 1);
        EXPECT_EQ(m_setOut.GetRowCount(c.key), 0);
    }
    // The junction setting-out kind has a store but is no kind the view shows.
    EXPECT_EQ(Responder().Messages(), std::vector<CString>(2, CString("未知的数据类型!DLFY_JCHK")));
}

TEST_F(SetoutStores, CommonValuesReachOnlyTheCurrentRow)
{
    std::vector<const char*> typed = {"", "100；200", "JD", "85；", "-5；-10", "5", "1520；1540"};
    ShowProperties(typed);
    // The values are typed into the list while the row is current, after the row showed its own.
    const auto storeWithCurrentRow = [&](const char* key, int current) {
        LayOut(key, {"交点桩号"}, {{"100"}, {"200"}, {"300"}});
        m_view.m_List.SetCurCell(current, 1);
        for (int row = 0; row < static_cast<int>(typed.size()); ++row)
            m_properties.SetItemText(row, 1, typed[row]);
        return m_view.StoreGridToDoc(TRUE);
    };

    // Method 0, station 6, backsight 7, angle 11, offsets 12 and 13, extra stakes 14.
    m_setOut.m_arYqx.SetSize(3);
    // The stations make the rows the kind shows no blank end to trim.
    for (int r = 0; r < 3; ++r) {
        m_setOut.m_arYqx[r].m_str[6] = "ZY";
        m_setOut.m_arYqx[r].m_str[1] = FormatInt(100 * (r + 1));
    }
    ASSERT_EQ(storeWithCurrentRow("DLFY_YQX", 1), 1);
    const CDlFyView::CYqx& row = m_setOut.m_arYqx[1];
    const std::vector<CString> common = {row.m_str[0],  row.m_str[6],  row.m_str[7], row.m_str[11],
                                         row.m_str[12], row.m_str[13], row.m_str[14]};
    EXPECT_EQ(common, (std::vector<CString>{"极坐标法", "100;200", "JD", "85；", "-5;-10", "5", "1520；1540"}));
    EXPECT_EQ(m_setOut.m_arYqx[0].m_str[6], "ZY");
    EXPECT_EQ(m_setOut.m_arYqx[2].m_str[6], "ZY");
    EXPECT_EQ(m_setOut.m_arYqx[2].m_str[0], "");

    // A comma would split the saved row.
    typed[2] = "JD,1";
    ASSERT_EQ(storeWithCurrentRow("DLFY_YQX", 0), 1);
    EXPECT_EQ(m_setOut.m_arYqx[0].m_str[7], "JD，1");
    typed[2] = "JD";

    // The current cell on the blank row: no record takes the values.
    m_setOut.m_arYqx.RemoveAll();
    ASSERT_EQ(storeWithCurrentRow("DLFY_YQX", 3), 1);
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(m_setOut.m_arYqx[r].m_str[6], "") << r;

    // The vertical curve keeps the extra stakes only, the cone slope the two points as typed.
    ASSERT_EQ(storeWithCurrentRow("DLFY_SHQX", 0), 1);
    EXPECT_EQ(m_setOut.m_arShqx[0].m_str[7], "1520；1540");
    ASSERT_EQ(storeWithCurrentRow("DLFY_ZHPFY", 0), 1);
    EXPECT_EQ(m_setOut.m_arZhpFy[0].m_str[7], "100；200");
    EXPECT_EQ(m_setOut.m_arZhpFy[0].m_str[8], "JD");
    for (int f : {1, 2, 3, 4, 5, 6, 9})
        EXPECT_EQ(m_setOut.m_arZhpFy[0].m_str[f], "") << f;
}

TEST_F(SetoutStores, ShortOrMissingPropertyListFetchesNothing)
{
    CString values[7] = {"keep", "keep", "keep", "keep", "keep", "keep", "keep"};
    EXPECT_FALSE(m_view.FetchStakeoutCommonValues(values[0], values[1], values[2], values[3], values[4],
                                                  values[5], values[6]));
    ShowProperties({"偏角法", "ZH", "HZ", "90", "1", "2"});
    EXPECT_FALSE(m_view.FetchStakeoutCommonValues(values[0], values[1], values[2], values[3], values[4],
                                                  values[5], values[6]));
    EXPECT_EQ(values[0], "keep");

    m_setOut.m_arYqx.SetSize(1);
    m_setOut.m_arYqx[0].m_str[0] = "切线支距法";
    m_setOut.m_arYqx[0].m_str[1] = "100";
    LayOut("DLFY_YQX", {"交点桩号"}, {{"100"}});
    m_view.m_List.SetCurCell(0, 1);
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    EXPECT_EQ(m_setOut.m_arYqx[0].m_str[0], "切线支距法");
    EXPECT_EQ(m_setOut.m_arYqx[0].m_str[1], "100");
}

} // namespace
