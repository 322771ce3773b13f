// Chain-break segments, station text written from a continuous mileage, and station text read
// back. Expected mileages are built by hand from the break stations: mileage = station + 1000000
// before the first break, and the offset grows by (back - ahead) at every break.

#include "whole_line_model_fixture.h"

#include <cmath>
#include <limits>

namespace {

using StationTextTest = WholeLineModelTest;

TEST(FormatStationKTest, PaddingRoundingSignAndStripping)
{
    struct Case {
        double station;
        int decimals;
        const char* text;
    };
    const Case cases[] = {
        {12345.678, 3, "K12+345.678"},
        {5.2, 1, "K0+005.2"},
        {12999.9996, 3, "K13+000.000"},     // rounding carries into the next kilometre
        {12999.9994, 3, "K12+999.999"},
        {999.96, 1, "K1+000.0"},
        {12000.4, 0, "K12+000"},
        {12999.6, 0, "K13+000"},
        {-1234.5, 2, "-K1+234.50"},
        {-0.0000005, 3, "K0+000.000"},      // a hair below zero counts as zero
        {12340.0, -3, "K12+340"},
        {50.0, -3, "K0+050"},
        {12345.6, -3, "K12+345.6"},
        {12300.0, -2, "K12+300"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatStationK(c.station, c.decimals), CString(c.text)) << c.station;
}

TEST_F(StationTextTest, WithoutChainBreaksStationsAreOffsetByTheOrigin)
{
    EXPECT_EQ(View().CheckChainBreaks(), 1);
    ASSERT_EQ(View().m_arrDlQj.GetSize(), 1);
    EXPECT_EQ(View().m_arrDlQj[0].m_dOffset, 1000000.0);
    EXPECT_EQ(View().m_arrDlQj[0].m_dStartStation, -1000000.0);
    EXPECT_EQ(View().m_arrDlQj[0].m_dStartMileage, -1e9);
    EXPECT_EQ(View().m_arrDlQj[0].m_dEndMileage, 1e20);

    EXPECT_EQ(View().FormatStation(1012345.678), CString("K12+345.678"));
    EXPECT_NEAR(View().ParseStation("K12+345.678"), 1012345.678, 1e-9);
    EXPECT_EQ(View().FormatStation(1012999.9996, 1, 3), CString("K13+000.000"));
    EXPECT_EQ(View().FormatStation(1012345.678, 0, 2), CString("12345.68"));
    EXPECT_EQ(View().FormatStation(-1e10), CString(""));
    EXPECT_EQ(View().ParseStation(""), 1000000.0);

    // Station decimals and stripping from the project when asked with decimals below -20.
    View().m_bStripStationZeros = 1;
    EXPECT_EQ(View().FormatStation(1012340.0), CString("K12+340"));
    View().m_bStripStationZeros = 0;
    View().m_nStationDecimals = 1;
    EXPECT_EQ(View().FormatStation(1012340.0), CString("K12+340.0"));
}

TEST_F(StationTextTest, ParsingAcceptsEveryWrittenForm)
{
    struct Case {
        const char* text;
        double station;
    };
    const Case cases[] = {
        {"K1+234", 1234.0},   {"k1+234", 1234.0},    {"K1 + 234", 1234.0},
        {"ZK1+234", 1234.0},  {"AK1+234", 1234.0},   {"234", 234.0},
        {"K0+234", 234.0},    {"-K1+500", -1500.0},  {"K-1+500", -500.0},
        {"-500", -500.0},     {"K12+5", 125.0},      {"K12+005", 12005.0},
        {"K12", 12.0},        {"K15.5", 15.5},       {"AK", 0.0},
        {"K+500", 500.0},     {"12345.678", 12345.678}, {"abc", 0.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(View().ParseStation(c.text), c.station + 1000000.0, 1e-9) << c.text;
}

TEST_F(StationTextTest, TrailByteOfAChineseCharacterIsNotTakenForK)
{
    // "奒" is 0x8A 0x4B in GBK: its second byte is the code of "K".
    const CString text = "奒1+234";
    ASSERT_EQ(static_cast<unsigned char>(text[1]), 0x4B);
    EXPECT_NEAR(View().ParseStation(text), 0.0 + 1000000.0, 1e-9);
    // "妅" is 0x8A 0x6B: its second byte is "k", which must not become "K" either.
    EXPECT_NEAR(View().ParseStation("妅1+234"), 0.0 + 1000000.0, 1e-9);
    // With a real "K" after it the prefix is skipped as usual.
    EXPECT_NEAR(View().ParseStation("奒K1+234"), 1234.0 + 1000000.0, 1e-9);
}

TEST_F(StationTextTest, LongChainRepeatsStationsWithAMark)
{
    AddChainBreak("12500.568", "12488.235");  // 12.333 m of stations occur twice
    ASSERT_EQ(View().CheckChainBreaks(), 1);
    ASSERT_EQ(View().m_arrDlQj.GetSize(), 2);
    const double breakMileage = 1012500.568;
    EXPECT_NEAR(View().m_arrDlQj[0].m_dEndMileage, breakMileage, 1e-9);
    EXPECT_NEAR(View().m_arrDlQj[1].m_dStartMileage, breakMileage, 1e-9);
    EXPECT_NEAR(View().m_arrDlQj[1].m_dOffset, 1000000.0 + 12.333, 1e-9);
    EXPECT_EQ(m_draw1.m_strNoDrawingText, CString(""));

    EXPECT_EQ(View().FormatStation(1012495.0), CString("K12+495.000"));
    EXPECT_EQ(View().FormatStation(1012507.333), CString("*K12+495.000"));
    EXPECT_EQ(View().FormatStation(1012507.333, 0, 3), CString("*12495.000"));
    EXPECT_NEAR(View().ParseStation("*K12+495.000"), 1012507.333, 1e-6);
    EXPECT_NEAR(View().ParseStation("K12+4*95"), 1012507.333, 1e-6);
    EXPECT_NEAR(View().ParseStation("K12+495"), 1012495.0, 1e-9);
    // The back station met again after the break is a repeat, and so is a station written onto
    // it; each reads back after the break, while the break itself keeps the plain text.
    const double backAgain = breakMileage + 12.333;
    EXPECT_EQ(View().FormatStation(breakMileage), CString("K12+500.568"));
    EXPECT_NEAR(View().ParseStation("K12+500.568"), breakMileage, 1e-9);
    EXPECT_EQ(View().FormatStation(backAgain), CString("*K12+500.568"));
    EXPECT_NEAR(View().ParseStation("*K12+500.568"), backAgain, 1e-6);
    EXPECT_EQ(View().FormatStation(backAgain + 0.0004), CString("*K12+500.568"));
    // Written with a decimal more it names a station past the back one.
    EXPECT_EQ(View().FormatStation(backAgain + 0.0004, 1, 4), CString("K12+500.5684"));
    EXPECT_EQ(View().FormatStation(backAgain + 0.0004, 0, -3), CString("*12500.568"));
    EXPECT_EQ(View().FormatStation(backAgain + 0.0006), CString("K12+500.569"));
    // After the overlap the stations are plain again.
    EXPECT_EQ(View().FormatStation(1012600.0), CString("K12+587.667"));
    // A repeat mark on a station that occurs once names no station.
    EXPECT_EQ(View().ParseStation("*K13+000"), -1e10);
    EXPECT_EQ(View().StationToMileage(12495.0, 1), View().MileageOfStation(12495.0, true));
}

TEST_F(StationTextTest, ShortChainSkipsStations)
{
    AddChainBreak("12480", "12500");
    EXPECT_EQ(View().ParseStation("K12+490"), -1e10);
    EXPECT_EQ(View().FormatStation(1012480.0), CString("K12+480.000"));
    EXPECT_NEAR(View().ParseStation("K12+500"), 1012480.0, 1e-9);
    EXPECT_EQ(View().FormatStation(1012485.0), CString("K12+505.000"));

    // A station past a break shorter than the decimals, written onto its back station, is no
    // repeat: it reads as the break, the nearest point that text names.
    AddChainBreak("13000", "13000.0003");
    EXPECT_EQ(View().FormatStation(1012980.0001), CString("K13+000.000"));
    EXPECT_NEAR(View().ParseStation("K13+000.000"), 1012980.0, 1e-9);
}

TEST_F(StationTextTest, EveryWrittenTextReadsBackToItsMileage)
{
    AddChainBreak("1200", "1100");
    AddChainBreak("2500", "2550");
    View().m_bStationPrefix = 1;
    View().m_nPrefixIncrement = 1;
    for (double mileage = 999500.0; mileage < 1003000.0; mileage += 37.125) {
        const CString text = View().FormatStation(mileage);
        EXPECT_NEAR(View().ParseStation(text), mileage, 0.0005) << text.GetString();
    }
}

TEST_F(StationTextTest, PrefixesFollowTheIncrementMode)
{
    struct Case {
        const char* prefix;
        int mode;
        const char* expected[3];
    };
    const Case cases[] = {
        {"A", 0, {"A", "A", "A"}},     {"A", 1, {"A", "B", "C"}},
        {"A", 2, {"A", "A1", "A2"}},   {"A1", 2, {"A1", "A2", "A3"}},
        {"A9", 2, {"A9", "A10", "A11"}}, {"", 1, {"", "B", "C"}},
        {"", 2, {"", "1", "2"}},       {"A", 3, {"A", "甲", ""}},
    };
    AddChainBreak("1000", "990", "甲");
    AddChainBreak("2000", "1990");
    View().m_bStationPrefix = 1;
    for (const Case& c : cases) {
        View().m_strStationPrefix = c.prefix;
        View().m_nPrefixIncrement = c.mode;
        ASSERT_EQ(View().CheckChainBreaks(), 1);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(View().m_arrDlQj[i].m_strPrefix, CString(c.expected[i]))
                << c.prefix << " mode " << c.mode << " segment " << i;
    }

    View().m_strStationPrefix = "A";
    View().m_nPrefixIncrement = 1;
    View().m_bChainBreaksDone = 0;
    EXPECT_EQ(View().FormatStation(1000500.0), CString("AK0+500.000"));
    EXPECT_EQ(View().FormatStation(998765.5), CString("-AK1+234.500"));
    EXPECT_EQ(View().FormatStation(1001005.0), CString("*BK0+995.000"));
    EXPECT_NEAR(View().ParseStation("*BK0+995"), 1001005.0, 1e-9);
    // Without the prefix flag the segments carry no prefix at all.
    View().m_bStationPrefix = 0;
    View().m_bChainBreaksDone = 0;
    EXPECT_EQ(View().FormatStation(1001005.0), CString("*K0+995.000"));
    EXPECT_EQ(View().m_arrDlQj[1].m_strPrefix, CString(""));
}

TEST_F(StationTextTest, FaultyChainBreakTablesAreReportedAndBlockStationText)
{
    struct Case {
        const char* rows[2][2];
        int rowCount;
        const char* message;
    };
    const Case cases[] = {
        {{{"1000", ""}, {"", ""}}, 1, "第1断链桩的来向与去向桩号应输入完整\n"},
        {{{"1000", "990"}, {"", "2000"}}, 2, "第2断链桩的来向与去向桩号应输入完整\n"},
        {{{"1000", "990"}, {"980", "970"}}, 2,
         "断链桩数据应按顺序输入，第2断链桩的来向桩号应比前一断链桩的去向桩号大。\n"},
        {{{"1000", "990"}, {"990", "900"}}, 2,
         "断链桩数据应按顺序输入，第2断链桩的来向桩号应比前一断链桩的去向桩号大。\n"},
        {{{"-2000000", "0"}, {"", ""}}, 1,
         "断链桩数据应按顺序输入，第1断链桩的来向桩号应比前一断链桩的去向桩号大。\n"},
    };
    for (const Case& c : cases) {
        View().m_arrDuanLian.RemoveAll();
        for (int i = 0; i < c.rowCount; ++i)
            AddChainBreak(c.rows[i][0], c.rows[i][1]);
        EXPECT_EQ(View().CheckChainBreaks(), 0) << c.message;
        EXPECT_EQ(View().m_bChainBreaksDone, 0);
        EXPECT_EQ(m_draw1.m_strNoDrawingText, CString(c.message));
        EXPECT_EQ(m_draw2.m_strNoDrawingText, CString(c.message));
        EXPECT_EQ(m_draw1.GetShownText(), CString("当前图形无法显示：") + c.message);
        EXPECT_EQ(View().FormatStation(1000500.0), CString("断链数据有误"));
        EXPECT_EQ(View().ParseStation("K0+500"), -1e10);
        EXPECT_EQ(View().FormatStation(-1e10), CString(""));
    }

    // Mending the table clears the fault text from both drawing views.
    View().m_arrDuanLian.RemoveAll();
    AddChainBreak("1000", "990");
    EXPECT_EQ(View().CheckChainBreaks(), 1);
    EXPECT_EQ(m_draw1.m_strNoDrawingText, CString(""));
    EXPECT_EQ(m_draw2.m_strNoDrawingText, CString(""));
}

TEST_F(StationTextTest, MileagesInNoSegmentWriteNoText)
{
    EXPECT_EQ(View().FormatStation(2e20), CString(""));
    EXPECT_EQ(View().FormatStation(std::numeric_limits<double>::quiet_NaN()), CString(""));
    EXPECT_EQ(View().MileageOfStation(std::numeric_limits<double>::quiet_NaN(), false), -1e10);
    // Far beyond any riro, but inside the last segment: the kilometres must not overflow.
    EXPECT_EQ(View().FormatStation(1e6 + 5e12, 1, 0), CString("K5000000000+000"));
}

}  // namespace
