// The subgrade design table: the whole line with the default plates of riro type 0 worked by hand
// on its first straight (plate crossfalls -3 %, -2 %, -2 % and a level median), then stations set
// by hand for the three layouts, the plate sets with one median, none or two, and the refusals.

#include "../alignment/station_list_fixture.h"
#include "result_reading.h"

#include "../table/a4_pdf_printer.h"
#include "printed_boxes.h"

#include "platform/c_locale.h"
#include "platform/print_info.h"

#include <QTemporaryDir>

#include <initializer_list>
#include <vector>

namespace {

using Row = std::vector<CString>;

// Width, crossfall and outer-edge level of one plate of a station.
struct PlateValues {
    // In metres across the road; the whole-riro layout expects the sum of these on each side.
    double width;
    // A fraction, not a percentage: -0.02 is a fall of 2 % away from the centre, which the
    // crossfall layout prints as -2.000.
    double crossfall;
    // An absolute elevation, not a difference. Carried outwards from the plate before: 12 m at
    // -0.02 from 100.0 gives 99.76.
    double level;
};

// The helpers write stations and plates straight into the view, so a test can pick states that
// input rows would not readily give, such as a station with its widths but without its levels.
class SubgradeTableTest : public ResultReading<StationListTest> {
protected:
    // A whole station evaluated in full, its plates innermost first.
    static CZh Evaluated(double metres, double elevation, double centre,
                         std::initializer_list<PlateValues> left,
                         std::initializer_list<PlateValues> right)
    {
        CZh zh;
        zh.station = kOrigin + metres;
        // One of the kinds the table lists (bits 1, 2, 4 and 128), so a station made here gets its
        // own row.
        zh.kind = 2;
        // Tests clear single bits afterwards to blank one group of columns, so the starting point
        // has to be the full set.
        zh.doneFlags = CZh::DoneAll;
        zh.elevation = elevation;
        zh.centreLevel = centre;
        const auto addPlates = [](std::initializer_list<PlateValues> values,
                                  CArray<CZh::CBk>& plates, double& total) {
            // The side's total is summed from the same plates, so the two cannot disagree: 1.5 and
            // 12.0 give 13.5.
            total = 0.0;
            for (const PlateValues& p : values) {
                CZh::CBk bk;
                bk.width = p.width;
                bk.crossfall = p.crossfall;
                bk.level = p.level;
                plates.Add(bk);
                total += p.width;
            }
        };
        addPlates(left, zh.leftPlates, zh.leftWidth);
        addPlates(right, zh.rightPlates, zh.rightWidth);
        return zh;
    }

    void SetStations(std::initializer_list<CZh> stations)
    {
        View().m_arrZh.RemoveAll();
        for (const CZh& zh : stations)
            View().m_arrZh.Add(zh);
        // Marks the list as already evaluated, so that the table is built from these stations as
        // they stand.
        View().m_bWholeLineDone = 1;
    }

    // Plates named and sized by hand, each side innermost first, checked.
    void SetPlates(std::initializer_list<std::pair<const char*, const char*>> left,
                   std::initializer_list<std::pair<const char*, const char*>> right)
    {
        CPmZdView::CBzhHdm& plates = View().m_BzhHdm;
        plates.Reset();
        for (int side = 0; side < 2; ++side) {
            for (const auto& [name, kind] : side == 0 ? left : right) {
                CPmZdView::CBzhHdm::CBk bk;
                bk.m_strName = name;
                bk.m_strKind = kind;
                // Differs on purpose from the 1.0 and 0.5 of the stations used with these plates:
                // the widths expected in the table are the stations' own, not this nominal one.
                bk.m_dWidth = 2.0;
                (side == 0 ? plates.m_arrLeft : plates.m_arrRight).Add(bk);
            }
        }
        ASSERT_EQ(plates.CheckPlates(), 1) << plates.m_strError.GetString();
    }

    // Both ends are included, and the indices are the table's column numbers, which run from 1 to
    // GetColCount().
    std::vector<CString> Line2(int first, int last)
    {
        std::vector<CString> texts;
        for (int c = first; c <= last; ++c)
            texts.push_back(View().m_arrColumns[c].m_strLine2);
        return texts;
    }
};

TEST_F(SubgradeTableTest, DefaultPlatesOfTheWholeLineWorkedByHand)
{
    AddShiftedLine();
    // Rises 19.4 m over 1940 m, a grade of 1 %: K0+020 gets 100 + 0.1 = 100.1 and K1+500 gets 100
    // + 14.9 = 114.9.
    AddProfile({"K0+010,100", "K1+950,119.4"});
    // Rises 5 m over 1000 m, so K0+020 lies at 99 + 0.1 = 99.1. The ground ends at K1+000, which
    // leaves K1+500 without a ground level.
    AddGroundRows({"K0+000,99", "K1+000,104"});
    ASSERT_TRUE(View().ShowCalcTable("LJSHJ", -1)) << Reported();
    EXPECT_EQ(View().m_strTitle, CString("路基设计表"));
    ASSERT_EQ(View().GetColCount(), 20);
    EXPECT_EQ(Line2(1, 4), (Row{"", "(m)", "(m)", "(m)"}));
    EXPECT_EQ(View().m_arrColumns[5].m_strHeading, CString("路基宽度(m)"));
    EXPECT_EQ(View().m_arrColumns[5].m_nSpan, 7);
    EXPECT_EQ(Line2(5, 11), (Row{"左土路肩", "左硬路肩", "左行车道", "中分带", "右行车道", "右硬路肩",
                                 "右土路肩"}));
    EXPECT_EQ(View().m_arrColumns[12].m_strHeading, CString("与设计高之差(m)"));
    // Two more than the width group: there the median is one column, here it is two halves with
    // the centre between them, so 7 - 1 + 3 = 9.
    EXPECT_EQ(View().m_arrColumns[12].m_nSpan, 9);
    EXPECT_EQ(Line2(12, 20), (Row{"左土路肩", "左硬路肩", "左行车道", "左中分带", "中桩", "右中分带",
                                  "右行车道", "右硬路肩", "右土路肩"}));

    // Whole stations and main points are listed; the grade points alone are not.
    int listed = 0;
    for (const CZh& zh : List())
        listed += (zh.kind & (1 | 2 | 4 | 128)) ? 1 : 0;
    EXPECT_EQ(View().GetRowCount(), listed);
    // Proves that the list does hold stations the table leaves out; otherwise the row count above
    // would say nothing about the selection.
    EXPECT_LT(listed, List().GetSize());

    // K0+020: ground 99.1, design 100.1; the left edges fall by 0.24, 0.24 + 0.06 and
    // 0.30 + 0.0225 from the level median.
    const int r = RowWith(1, "K0+020.000");
    ASSERT_GT(r, 0);
    EXPECT_EQ(Cells(r, 1, 11), (Row{"K0+020.000", "99.100", "100.100", "+1.000", "0.750", "3.000",
                                    "12.000", "3.000", "12.000", "3.000", "0.750"}));
    const double expected[] = {-0.3225, -0.30, -0.24, 0.0, 0.0, 0.0, -0.24, -0.30, -0.3225};
    for (int k = 0; k < 9; ++k) {
        // Half a unit of the third decimal, plus a little for floating point: 0.3225 lies midway
        // between 0.322 and 0.323, and either rounding passes.
        EXPECT_NEAR(atof_c(Cell(r, 12 + k)), expected[k], 0.0005 + 1e-9) << 12 + k;
        // A zero difference carries a sign too; which one is left open here.
        EXPECT_TRUE(Cell(r, 12 + k)[0] == '+' || Cell(r, 12 + k)[0] == '-') << 12 + k;
    }
    // Beyond the ground line: the design elevation alone.
    const int beyond = RowWith(1, "K1+500.000");
    ASSERT_GT(beyond, 0);
    // Without a ground level there is no difference either, so both cells stay empty instead of
    // showing zero.
    EXPECT_EQ(Cells(beyond, 2, 4), (Row{"", "114.900", ""}));
}

TEST_F(SubgradeTableTest, PrintedFittedToA4EveryCellReadsWholeInsideItsColumn)
{
    AddShiftedLine();
    AddProfile({"K0+010,100", "K1+950,119.4"});
    AddGroundRows({"K0+000,99", "K1+000,104"});
    ASSERT_TRUE(View().ShowCalcTable("LJSHJ", -1)) << Reported();
    ASSERT_TRUE(View().m_bFitPaperWidth);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("subgrade.pdf"));
    std::vector<PdfBoxedText> texts;
    {
        // The inner block ends the printer's life before the PDF is read back; the texts are
        // copied out first because the recorder goes with it.
        A4PdfPrinter printer(path);
        CPrintInfo info;
        info.m_pPrinter = &printer;
        CTextBoxRecorder dc(&printer);
        View().PrintPages(&dc, &info);
        texts = dc.m_texts;
    }
    // Guards against a nearly empty print, for which the comparison below would have little to
    // check.
    ASSERT_GT(texts.size(), static_cast<size_t>(20 * 20));
    ExpectTextsWholeInTheirBoxes(ReadPdfWords(path), texts);
}

TEST_F(SubgradeTableTest, LayoutsShowWidthsLevelDifferencesOrCrossfalls)
{
    AddGroundRows({"K0+000,99", "K0+100,101"});
    // Innermost first: the level median half, then the carriageway, 12.0 x 0.02 = 0.24 below it.
    // On the right, 11.0 x 0.03 = 0.33 above.
    const std::initializer_list<PlateValues> left = {{1.5, 0.0, 100.0}, {12.0, -0.02, 99.76}};
    const std::initializer_list<PlateValues> right = {{1.5, 0.0, 100.0}, {11.0, 0.03, 100.33}};
    CZh noWidths = Evaluated(40, 100.0, 100.0, left, right);
    noWidths.doneFlags &= ~CZh::DoneWidths;
    CZh noLevels = Evaluated(60, 100.0, 100.0, left, right);
    noLevels.doneFlags &= ~CZh::DoneLevels;
    CZh noElevation = Evaluated(80, 0.0, 0.0, {}, {});
    noElevation.doneFlags = CZh::DonePlan;
    // The order fixes the rows: 1 is complete, 2 lacks widths, 3 lacks levels, 4 has the plan
    // alone. The centre of row 1 is 0.2 above the design elevation, so the middle column cannot be
    // mistaken for a constant zero.
    SetStations({Evaluated(20, 100.0, 100.2, left, right), noWidths, noLevels, noElevation});
    View().m_BzhHdm.SetDefaultsForType(0);
    // Cutting the default set to its two innermost plates leaves the median half and the
    // carriageway, matching the two plates of each station.
    View().m_BzhHdm.m_arrLeft.SetSize(2);
    View().m_BzhHdm.m_arrRight.SetSize(2);
    ASSERT_EQ(View().m_BzhHdm.CheckPlates(), 1);

    // The riro as a whole.
    View().m_nSubgradeTableType = 0;
    ASSERT_TRUE(View().ShowSubgradeTable());
    ASSERT_EQ(View().GetColCount(), 10);
    EXPECT_EQ(Line2(5, 10), (Row{"左", "右", "全宽", "左", "中", "右"}));
    EXPECT_EQ(View().m_arrColumns[8].m_strHeading, CString("与设计高之差(m)"));
    // Ground at K0+020 is 99 + 0.4 = 99.4, hence +0.600. The side levels are those of the
    // outermost plates: 99.76 - 100 and 100.33 - 100.
    EXPECT_EQ(Cells(1, 1, 10), (Row{"K0+020.000", "99.400", "100.000", "+0.600", "13.500", "12.500",
                                    "26.000", "-0.240", "+0.200", "+0.330"}));
    EXPECT_EQ(FilledColumns(2), (std::vector<int>{1, 2, 3, 4, 8, 9, 10}));
    EXPECT_EQ(FilledColumns(3), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(FilledColumns(4), (std::vector<int>{1}));

    // Plate by plate: the two halves of the median share one width column.
    View().m_nSubgradeTableType = 1;
    ASSERT_TRUE(View().ShowCalcTable("LJSHJ", -1));
    ASSERT_EQ(View().GetColCount(), 4 + 3 + 5);
    EXPECT_EQ(Line2(5, 12), (Row{"左行车道", "中分带", "右行车道", "左行车道", "左中分带", "中桩",
                                 "右中分带", "右行车道"}));
    EXPECT_EQ(Cells(1, 5, 12), (Row{"12.000", "3.000", "11.000", "-0.240", "+0.000", "+0.200",
                                    "+0.000", "+0.330"}));
    // Unlike the layout above, missing widths blank the level differences as well, not just the
    // width columns.
    EXPECT_EQ(FilledColumns(2), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(FilledColumns(3), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));

    View().m_nSubgradeTableType = 2;
    ASSERT_TRUE(View().ShowCalcTable("LJSHJ", -1));
    EXPECT_EQ(View().m_arrColumns[8].m_strHeading, CString("横坡(%)"));
    EXPECT_EQ(View().m_arrColumns[8].m_nSpan, 5);
    EXPECT_EQ(View().m_arrColumns[10].m_strLine2, CString("中桩高程"));
    // The crossfalls are signed percentages, but the centre column between them holds the absolute
    // elevation, without a sign.
    EXPECT_EQ(Cells(1, 8, 12), (Row{"-2.000", "+0.000", "100.200", "+0.000", "+3.000"}));

    // A layout only a project file could hold shows the plates' widths; the setting stays.
    View().m_nSubgradeTableType = 9;
    ASSERT_TRUE(View().ShowCalcTable("LJSHJ", -1));
    EXPECT_EQ(View().m_arrColumns[10].m_strLine2, CString("中桩"));
    EXPECT_EQ(View().m_nSubgradeTableType, 9);
}

TEST_F(SubgradeTableTest, WidthColumnsFollowTheMedians)
{
    const std::initializer_list<PlateValues> two = {{1.0, -0.02, 99.98}, {0.5, -0.04, 99.96}};
    // Two stations, since a single one is refused a table.
    SetStations({Evaluated(0, 100.0, 100.0, two, two), Evaluated(20, 100.0, 100.0, two, two)});

    // No median: every plate its own column, P = T.
    SetPlates({{"左车道", "车道"}, {"左路肩", "土路肩"}}, {{"右车道", "车道"}, {"右路肩", "土路肩"}});
    ASSERT_TRUE(View().ShowCalcTable("LJSHJ", -1));
    ASSERT_EQ(View().GetColCount(), 4 + 4 + 5);
    EXPECT_EQ(Line2(5, 8), (Row{"左路肩", "左车道", "右车道", "右路肩"}));
    EXPECT_EQ(Cells(1, 5, 8), (Row{"0.500", "1.000", "1.000", "0.500"}));

    // A median on the left only: named "中分带" and holding the left half alone.
    SetPlates({{"左分隔", "中分带"}, {"左车道", "车道"}}, {{"右车道", "车道"}, {"右路肩", "土路肩"}});
    ASSERT_TRUE(View().ShowCalcTable("LJSHJ", -1));
    ASSERT_EQ(View().GetColCount(), 4 + 4 + 5);
    // The width column takes the general median name, while the level column keeps the plate's own
    // name.
    EXPECT_EQ(Line2(5, 13), (Row{"左车道", "中分带", "右车道", "右路肩", "左车道", "左分隔", "中桩",
                                 "右车道", "右路肩"}));
    // The second value is the left half's 1.000 as it stands, neither doubled nor joined by a
    // right half.
    EXPECT_EQ(Cells(1, 5, 8), (Row{"0.500", "1.000", "1.000", "0.500"}));
}

TEST_F(SubgradeTableTest, NothingToShowBuildsNoTable)
{
    // One station.
    SetStations({Evaluated(0, 100.0, 100.0, {}, {})});
    EXPECT_FALSE(View().ShowCalcTable("LJSHJ", -1));
    EXPECT_EQ(View().GetColCount(), 0);

    // No width rows and no plate width.
    SetStations({Evaluated(0, 100.0, 100.0, {}, {}), Evaluated(20, 100.0, 100.0, {}, {})});
    View().m_BzhHdm.Reset();
    const CString message = "请先输入路幅宽度及横坡数据，或者在项目设置中进行正确的道路板块设置。";
    EXPECT_FALSE(View().ShowSubgradeTable());
    EXPECT_EQ(View().GetColCount(), 0);
    // The text is both kept in the view and reported to the user, so each is compared.
    EXPECT_EQ(View().m_strErrorText, message);
    EXPECT_EQ(Reported(), message);
}

} // namespace
