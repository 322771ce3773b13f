// The engineering part, date, station range and layer name of a sheet, in its header texts and
// its placeholders.

#include "layering_fixture.h"

#include "inspection/ui/jc_view.h"

namespace {

class ReportFields : public LayeringTest {
protected:
    std::vector<std::pair<CString, CString>> Pairs() const
    {
        std::vector<std::pair<CString, CString>> pairs;
        for (int i = 0; i < m_records.m_pageTexts.GetSize(); ++i)
            pairs.emplace_back(m_records.m_pageTexts.m_arrFirst[i], m_records.m_pageTexts.m_arrSecond[i]);
        return pairs;
    }
    CJcView m_records;
};

TEST_F(ReportFields, HeaderTextsByTheirLabels)
{
    // The five texts cover the label forms: a wide space inside the label survives, an old value
    // after the colon is replaced, a missing colon is added, and the stray x after 部位 is dropped.
    m_records.SetHeaderText(0, "部　位：旧");
    m_records.SetHeaderText(1, "工程部位：");
    m_records.SetHeaderText(2, "检测日期");
    m_records.SetHeaderText(3, "部位x");
    m_records.SetHeaderText(4, "日期：1");
    m_records.SetHeaderPartAndDate("K0+100-K0+200 96区第1层", "2024.03.05");
    EXPECT_EQ(m_records.GetHeaderText(0), "部　位：K0+100-K0+200 96区第1层");
    EXPECT_EQ(m_records.GetHeaderText(1), "工程部位：K0+100-K0+200 96区第1层");
    EXPECT_EQ(m_records.GetHeaderText(2), "检测日期：2024.03.05");
    EXPECT_EQ(m_records.GetHeaderText(3), "部位：K0+100-K0+200 96区第1层");
    EXPECT_EQ(m_records.GetHeaderText(4), "日期：2024.03.05");
    // Three headers took the part and two the date, yet each placeholder is stored once.
    EXPECT_EQ(Pairs(), (std::vector<std::pair<CString, CString>>{{"[工程部位]", "K0+100-K0+200 96区第1层"},
                                                                  {"[日期]", "2024.03.05"}}));
}

TEST_F(ReportFields, TheRangeAndLayerOfALayeredSheet)
{
    LayeredSection(0, 100.0, 100.0);
    LayeredSection(1, 120.5, 100.0);
    ASSERT_TRUE(m_records.BuildLayering());
    // Layer 0 with sections 0 to 1: the range runs from the first section's station to the last
    // one's, and the part is the range, a space and the layer name.
    m_records.SetLayerReportFields(0, 0, 1, "2024.03.05");
    EXPECT_EQ(Pairs()[0], (std::pair<CString, CString>{"[桩号范围]", "K0+100-K0+120.5"}));
    EXPECT_EQ(Pairs()[1], (std::pair<CString, CString>{"[层名]", "96区第4层"}));
    EXPECT_EQ(Pairs()[2], (std::pair<CString, CString>{"[工程部位]", "K0+100-K0+120.5 96区第4层"}));
    EXPECT_EQ(m_records.GetHeaderText(7), "部位：K0+100-K0+120.5 96区第4层");

    // Emptied so that the indexes below refer to the entries of the second call, where layer -1
    // has no name and section 1 is both ends of the range.
    m_records.m_pageTexts.RemoveAll();
    m_records.SetLayerReportFields(-1, 1, 1, "");
    EXPECT_EQ(Pairs()[0].second, "K0+120.5-K0+120.5");
    EXPECT_EQ(Pairs()[2].second, "K0+120.5-K0+120.5 ") << "an empty layer name ends the part in one space";
}

} // namespace
