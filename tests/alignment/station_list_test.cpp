// The whole-line station list: whole stations per chain-break segment, main points, vertical-curve
// points, structures and junction zones, merged where they meet; the range of the project
// settings and its failures; the sorted insertion on its own.

#include "cross_section_fixture.h"
#include "station_list_fixture.h"

#include "alignment/query_stakeout_records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

struct Expected {
    double at;  // metres from K0+000
    const char* text;
    int kind;
};

// The bridge A桥 from K0+100 to K0+240, of six spans.
void AddBridge(CPmZdView& view)
{
    CPmZdView::CQlSdData bridge;
    bridge.m_strStartStation = "K0+100";
    bridge.m_strEndStation = "K0+240";
    bridge.m_strName = "A桥";
    bridge.m_strSpans = "20m+4*25m+20m";
    view.m_arrQlSd.Add(bridge);
}

void ExpectEntry(const CZh& zh, const Expected& e)
{
    EXPECT_EQ(zh.text, CString(e.text)) << e.at;
    EXPECT_EQ(zh.kind, e.kind) << e.at;
}

TEST_F(StationListTest, WholeStationsMainPointsAndTheCurveMiddle)
{
    AddShiftedLine();
    ASSERT_EQ(View().BuildStationList(), 1) << Reported();
    ExpectAscending();

    // 97 whole stations K0+020 .. K1+940 and the four main points; the curve middle merged into
    // the whole station 0.25 mm before it, which keeps its own station.
    EXPECT_EQ(List().GetSize(), 101);
    const Expected expected[] = {
        {kShift, "QD", 6}, {20, "", 2},      {Zy(), "ZY", 4}, {980, "QZ", 6},
        {Yz(), "YZ", 4},   {1940, "", 2},    {Zd(), "ZD", 6},
    };
    for (const Expected& e : expected)
        ExpectEntry(One(e.at), e);
    EXPECT_DOUBLE_EQ(One(980).station, kOrigin + 980);
    EXPECT_TRUE(Near(0).empty());

    // The whole-line mode writes its extent into the range texts.
    EXPECT_EQ(View().m_strIntervalStart, CString("6.876"));
    EXPECT_EQ(View().m_strIntervalEnd, CString("1953.125"));
}

TEST_F(StationListTest, ChainBreakOnAWholeStationIsListedOnce)
{
    struct Case {
        int prefix;
        const char* first;
        const char* second;
    };
    const Case cases[] = {{0, "=K0+600.000", "=K0+900.000"}, {1, "=BK0+600.000", "=CK0+900.000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefix);
        SetUp();
        AddShiftedLine();
        // The ahead station a whole one: the break stands for it.
        AddChainBreak("500", "600");
        // A break 3 mm past a whole station: that whole station is not listed.
        AddChainBreak("800.003", "900");
        View().m_bStationPrefix = c.prefix;
        View().m_strStationPrefix = "A";
        View().m_nPrefixIncrement = 1;
        ASSERT_EQ(View().BuildStationList(), 1) << Reported();
        ExpectAscending();

        ExpectEntry(One(500), {500, c.first, 1});
        EXPECT_TRUE(Near(700).empty());
        ExpectEntry(One(700.003), {700.003, c.second, 1});
        // Whole stations run on in each segment's own numbering.
        ExpectEntry(One(480), {480, "", 2});
        ExpectEntry(One(520), {520, "", 2});
        ExpectEntry(One(720.003), {720.003, "", 2});
    }
}

TEST_F(StationListTest, VerticalCurvePointsAndTouchingCurves)
{
    AddShiftedLine();
    // Grades +1 %, -1 %, +1 %; T = 20000 * 0.02 / 2 = 200, so the two curves meet at K0+600.
    AddProfile({"K0+000,100", "K0+400,104,20000", "K0+800,100,20000", "K1+200,104"});
    ASSERT_EQ(View().BuildStationList(), 1) << Reported();
    ExpectAscending();

    struct Point {
        double at;
        const char* text;
        int profileCode;
    };
    const Point points[] = {
        {0, "", -2},    {200, "SZY", 1}, {400, "SJD", -2}, {600, "SYY", 1},
        {800, "SJD", -2}, {1000, "SYZ", -1}, {1200, "", -2},
    };
    for (const Point& p : points) {
        const CZh& zh = One(p.at);
        EXPECT_EQ(zh.text, CString(p.text)) << p.at;
        EXPECT_EQ(zh.kind, 2 | 8) << p.at;
        EXPECT_EQ(zh.profileCode, p.profileCode) << p.at;
    }
    // The profile starts first: no range-start kind on the plan's start point.
    ExpectEntry(One(kShift), {kShift, "QD", 4});
}

TEST_F(StationListTest, CloseGradePointsKeepTheirOwnStations)
{
    AddShiftedLine();
    AddProfile({"K0+000,100", "K0+500,101", "K0+500.004,101", "K1+200,104"});
    ASSERT_EQ(View().BuildStationList(), 1) << Reported();
    EXPECT_EQ(One(500).text, CString("SJD"));
    EXPECT_EQ(One(500).kind, 2 | 8);
    EXPECT_EQ(One(500.004).text, CString("SJD"));
    EXPECT_EQ(One(500.004).kind, 8);
}

TEST_F(StationListTest, StructuresAndTheirPiers)
{
    AddShiftedLine();
    AddBridge(View());
    CPmZdView::CQlSdData tunnel;
    tunnel.m_strStartStation = "K0+240";
    tunnel.m_strEndStation = "K0+300";
    tunnel.m_strName = "B隧";
    tunnel.m_strType = "隧道";
    View().m_arrQlSd.Add(tunnel);
    ASSERT_EQ(View().BuildStationList(), 1) << Reported();
    ExpectAscending();

    struct Mark {
        double at;
        const char* text;
        int kind;
        std::vector<int> structures;
    };
    const Mark marks[] = {
        {100, "A桥起点", 0x602, {0}},
        {120, "", 0x402, {0}},
        {145, "", 0x400, {0}},
        {170, "A桥", 0x600, {0}},
        {195, "", 0x400, {0}},
        {240, "A桥终点 B隧起点", 0x602, {0, 1}},
        {270, "B隧", 0x200, {1}},
        {300, "B隧终点", 0x202, {1}},
    };
    for (const Mark& m : marks) {
        const CZh& zh = One(m.at);
        ExpectEntry(zh, {m.at, m.text, m.kind});
        std::vector<int> structures(zh.indexList.begin(), zh.indexList.end());
        EXPECT_EQ(structures, m.structures) << m.at;
    }
    EXPECT_EQ(CountKind(0x400), 7);
}

TEST_F(StationListTest, StationsBeyondTheRoomReservedAreEachListedInOrder)
{
    AddShiftedLine();
    ASSERT_EQ(View().BuildStationList(), 1) << Reported();
    std::vector<double> listed;
    for (const CZh& zh : List())
        listed.push_back(zh.station - kOrigin);
    // 22 bridges of 30 m on the first straight, their 19 spans of 1.2 m centred between their
    // ends: each lists two stations more than the list makes room for before it is built.
    std::vector<std::pair<double, int>> marks;
    for (int b = 0; b < 22; ++b) {
        const double start = 30.3 + 31 * b;
        CPmZdView::CQlSdData bridge;
        bridge.m_strStartStation.Format("K0+%07.3f", start);
        bridge.m_strEndStation.Format("K0+%07.3f", start + 30);
        bridge.m_strName.Format("%d号桥", b + 1);
        bridge.m_strSpans = "19*1.2m";
        View().m_arrQlSd.Add(bridge);
        for (const double at : {start, start + 15, start + 30})
            marks.emplace_back(at, b);
        for (int p = 0; p <= 19; ++p)
            marks.emplace_back(start + 15 - 11.4 + 1.2 * p, b);
    }
    ASSERT_EQ(View().BuildStationList(), 1) << Reported();
    ExpectAscending();
    int added = 0;
    for (const auto& mark : marks) {
        const double at = mark.first;
        const CZh& zh = One(at);
        ASSERT_EQ(zh.indexList.GetSize(), 1) << at;
        EXPECT_EQ(zh.indexList[0], mark.second) << at;
        added += std::none_of(listed.begin(), listed.end(), [at](double s) { return std::fabs(s - at) < 1e-3; });
    }
    EXPECT_EQ(List().GetSize(), static_cast<int>(listed.size()) + added);
}

TEST_F(StationListTest, ExtraStationsInRangeAreListedWithTheirNames)
{
    AddShiftedLine();
    AddChainBreak("500", "600");
    struct Extra {
        const char* station;
        const char* name;
    };
    // Typed out of order, as a user adds them.
    const Extra extras[] = {
        {"K0+733.3", "涵洞"},   // inside the second segment, own numbering K0+733.3
        {"210.5", " 水井 "},    // between whole stations of the first segment
        {"K0+240.002", "电杆"}, // within the tolerance of a whole station: merged into it
        {"500", "断链"},        // on the chain break: the break keeps its label
        {"K0+003", "起点外"},   // before the line starts
        {"K2+100", "终点外"},   // after it ends, K2+053.125
        {"", "无桩号"},
        {"K0+320", ""},
    };
    for (const Extra& e : extras) {
        CPmZdView::CJzh row;
        row.m_strStation = e.station;
        row.m_strName = e.name;
        View().m_arrJzh.Add(row);
    }
    ASSERT_EQ(View().BuildStationList(), 1) << Reported();
    ExpectAscending();

    const Expected listed[] = {
        {210.5, "水井", 0x80},
        {240, "电杆", 0x82},
        {320, "", 0x82},
        {500, "=K0+600.000", 0x81},
        {633.3, "涵洞", 0x80},
    };
    for (const Expected& e : listed)
        ExpectEntry(One(e.at), e);
    EXPECT_EQ(CountKind(0x80), 5);
    EXPECT_TRUE(Near(3).empty());
    EXPECT_TRUE(Near(2000).empty());
}

TEST_F(StationListTest, JunctionZonesMarkTheirStationsAndSides)
{
    // Lane 3.75, shoulders 1.5 and 0.75 on each side.
    View().m_BzhHdm.SetDefaultsForType(1);
    View().m_bWidthsDone = 0;
    AddShiftedLine();
    // Crossing angle 90, branch 50, kerb radii 15, subgrade chamfers 10: each corner's tangent
    // point lies 18.5 m from the junction, and the zone reaches 23.5 m each way.
    const CString left = "1;90;50;15;-10;15;-10;3.5;5;3.5;5";
    const char* names[] = {"J0", "J1", "J2"};
    const char* stations[] = {"K0+020", "K0+300", "K0+600"};
    // J0 lies too near the start for its behind corners; J2 has a crossing riro on both sides.
    const CString data[] = {left, left, left + "|" + left};
    for (int i = 0; i < 3; ++i) {
        CPmZdView::CJchk row;
        row.m_strName = names[i];
        row.m_strStation = stations[i];
        row.m_strData = data[i];
        View().m_arrJchk.Add(row);
    }
    ASSERT_EQ(View().BuildStationList(), 1) << Reported();
    ExpectAscending();

    struct Station {
        double at;
        const char* text;
        int kind;
        int sides;
    };
    const Station expected[] = {
        {kShift, "QD", 6, 3},
        {20, "J0", 0x82, 3},  // behind half without corners: both edges stay
        {40, "J0", 2, 2},
        {43.5, "", 0, 3},
        {276.5, "", 0, 3},
        {280, "J1", 2, 2},
        {300, "J1", 0x82, 2},
        {320, "J1", 2, 2},
        {323.5, "", 0, 3},
        {580, "J2", 2, 0},
        {600, "J2", 0x82, 0},
        {620, "J2", 2, 0},
        {640, "", 2, 3},
    };
    for (const Station& s : expected) {
        const CZh& zh = One(s.at);
        ExpectEntry(zh, {s.at, s.text, s.kind});
        EXPECT_EQ(zh.sideMask, s.sides) << s.at;
    }
}

// The list is built again over the records of the last computation and of its building, which
// keep their room: a record may carry nothing over from the station it stood for before.
TEST_F(StationListTest, AListBuiltOverAComputedOneIsAsIfBuiltAnew)
{
    View().m_BzhHdm.SetDefaultsForType(1);
    View().m_bWidthsDone = 0;
    AddShiftedLine();
    AddProfile({"0,100", "1000,110,5000", "1953.125,105"});
    AddBridge(View());
    CPmZdView::CJchk junction;
    junction.m_strName = "J1";
    junction.m_strStation = "K0+300";
    junction.m_strData = "1;90;50;15;-10;15;-10;3.5;5;3.5;5";
    View().m_arrJchk.Add(junction);
    CPmZdView::CJzh extra;
    extra.m_strStation = "K0+210.5";
    extra.m_strName = "水井";
    View().m_arrJzh.Add(extra);
    ASSERT_EQ(View().ComputeWholeLine(), 1) << Reported();
    ASSERT_GT(List()[List().GetSize() / 2].leftPlates.GetSize(), 0);

    // Fewer stations, so that every record after the first structure now stands for another one.
    View().m_arrQlSd.RemoveAll();
    View().m_arrJchk.RemoveAll();
    View().m_arrJzh.RemoveAll();
    View().m_dStationInterval = 25.0;
    ASSERT_EQ(View().BuildStationList(), 1) << Reported();
    const CArray<CZh> again = std::move(View().m_arrZh);
    View().m_arrZh.RemoveAll();
    View().m_arrInsertedZhRoom.RemoveAll();
    ASSERT_EQ(View().BuildStationList(), 1) << Reported();

    ASSERT_EQ(again.GetSize(), List().GetSize());
    for (int i = 0; i < List().GetSize(); ++i) {
        const CZh& a = again[i];
        const CZh& b = List()[i];
        EXPECT_EQ(a.station, b.station) << i;
        EXPECT_EQ(a.text, b.text) << i;
        EXPECT_EQ(a.kind, b.kind) << i;
        EXPECT_EQ(a.sideMask, b.sideMask) << i;
        EXPECT_EQ(a.sourceIndex, b.sourceIndex) << i;
        EXPECT_EQ(a.profileCode, b.profileCode) << i;
        EXPECT_EQ(a.doneFlags, b.doneFlags) << i;
        EXPECT_EQ(std::vector<int>(a.indexList.begin(), a.indexList.end()),
                  std::vector<int>(b.indexList.begin(), b.indexList.end())) << i;
        EXPECT_EQ(a.elevation, b.elevation) << i;
        EXPECT_EQ(a.x, b.x) << i;
        EXPECT_TRUE(a.leftPlates.IsEmpty() && a.rightPlates.IsEmpty()) << i;
    }
}

TEST_F(StationListTest, RangeOfTheLine)
{
    AddShiftedLine();
    View().m_bIntervalOnly = 1;
    View().m_strIntervalStart = "K0+800";
    View().m_strIntervalEnd = "K1+500";
    ASSERT_EQ(View().BuildStationList(), 1) << Reported();
    ExpectAscending();

    // Whole stations 800 .. 1480 and the two main points inside: the middle and the end of an
    // arc that starts before the range, the end labelled from that arc.
    EXPECT_EQ(List().GetSize(), 35 + 2);
    ExpectEntry(List()[0], {800, "", 6});
    EXPECT_DOUBLE_EQ(List()[0].station, kOrigin + 800);
    ExpectEntry(One(980), {980, "QZ", 6});
    ExpectEntry(One(Yz()), {Yz(), "YZ", 4});
    ExpectEntry(List()[List().GetSize() - 1], {1500, "", 6});
    EXPECT_EQ(View().m_strIntervalStart, CString("K0+800"));
}

TEST_F(StationListTest, RangeAndExtentFailures)
{
    const CString rangeMissing =
        "您选择的是计算指定区间的数据，\n但该区间起始桩号不存在，请重新指定。";
    struct Case {
        const char* why;
        bool line;
        const char* start;  // nullptr: whole-line mode
        const char* end;
        CString message;
    };
    const Case cases[] = {
        {"a start in the gap of a short chain", true, "K0+550", "K1+500", rangeMissing},
        {"an end in the gap of a short chain", true, "K0+100", "K0+550", rangeMissing},
        {"a start after the end", true, "K1+500", "K0+800", rangeMissing},
        {"a range beside the line", true, "K3+000", "K3+500", rangeMissing},
        {"neither plan nor profile", false, nullptr, nullptr,
         "全线测设的“平面设计线”及“纵断面设计线”均未输入数据。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        SetUp();
        if (c.line)
            AddShiftedLine();
        AddChainBreak("500", "600");
        View().m_bIntervalOnly = c.start ? 1 : 0;
        View().m_strIntervalStart = c.start;
        View().m_strIntervalEnd = c.end;
        View().m_arrZh.SetSize(3);  // an earlier list stays as it was
        EXPECT_EQ(View().BuildStationList(), 0);
        EXPECT_EQ(Reported(), c.message);
        EXPECT_EQ(View().m_strErrorText, c.message);
        EXPECT_EQ(List().GetSize(), 3);
    }
}

// A station list built on an element chain: a typed azimuth leaves a kink.
class StationListKinkTest : public CrossSectionTest {};

TEST_F(StationListKinkTest, KinkGivesAStationOnEitherSide)
{
    AddElement('Z', 500.0);
    AddElement('Z', 500.0, 0.0, 1, 0.1);
    ClosePlan();
    ASSERT_EQ(View().BuildStationList(), 1);

    std::vector<const CZh*> at;
    for (const CZh& zh : View().m_arrZh) {
        if (std::fabs(zh.station - (kOrigin + 500.0)) < 1e-4)
            at.push_back(&zh);
    }
    ASSERT_EQ(at.size(), 3u);
    EXPECT_NEAR(at[0]->station, kOrigin + 500.0 - 1e-5, 1e-9);
    EXPECT_EQ(at[0]->kind, 0x1000);
    EXPECT_EQ(at[1]->station, kOrigin + 500.0);
    EXPECT_EQ(at[1]->kind, 2);
    EXPECT_NEAR(at[2]->station, kOrigin + 500.0 + 1e-5, 1e-9);
    EXPECT_EQ(at[2]->kind, 4);
    EXPECT_EQ(at[2]->text, CString("ZZ"));
}

// The sorted insertion on its own.
class InsertStationTest : public WholeLineModelTest {
protected:
    static CZh Station(double metres, int kind, const char* text)
    {
        CZh zh;
        zh.station = 1000000.0 + metres;
        zh.kind = kind;
        zh.text = text;
        return zh;
    }

    std::vector<double> Metres(int last) const
    {
        std::vector<double> out;
        for (int i = 0; i <= last; ++i)
            out.push_back(m_pView->m_arrZh[i].station - 1000000.0);
        return out;
    }
};

TEST_F(InsertStationTest, MergesWithinTheTolerance)
{
    int last = -1;
    EXPECT_EQ(View().InsertStation(Station(100, 2, "QD"), last, 1), 0);
    EXPECT_EQ(View().InsertStation(Station(200, 1, "=K0+250"), last, 1), 1);

    CZh zy = Station(100.003, 4, "ZY");
    zy.sourceIndex = 5;
    zy.profileCode = -2;
    zy.indexList.Add(3);
    EXPECT_EQ(View().InsertStation(zy, last, 1), 0);
    EXPECT_EQ(View().InsertStation(Station(200.004, 4, "ZY"), last, 1), 1);
    EXPECT_EQ(last, 1);

    const CZh& merged = View().m_arrZh[0];
    EXPECT_EQ(merged.kind, 6);
    EXPECT_EQ(merged.text, CString("QD ZY"));
    EXPECT_EQ(merged.station, 1000100.0);
    EXPECT_EQ(merged.sourceIndex, 5);
    EXPECT_EQ(merged.profileCode, -2);
    ASSERT_EQ(merged.indexList.GetSize(), 1);
    EXPECT_EQ(merged.indexList[0], 3);
    // A chain-break text stays as it is.
    EXPECT_EQ(View().m_arrZh[1].text, CString("=K0+250"));
    EXPECT_EQ(View().m_arrZh[1].kind, 5);

    // Unset codes and an empty label leave the entry's own.
    EXPECT_EQ(View().InsertStation(Station(100.001, 0, ""), last, 1), 0);
    EXPECT_EQ(merged.text, CString("QD ZY"));
    EXPECT_EQ(merged.sourceIndex, 5);
    EXPECT_EQ(merged.profileCode, -2);

    // Exact insertion keeps stations 3 mm apart.
    EXPECT_EQ(View().InsertStation(Station(100.003, 4, "HY"), last, 0), 1);
    const std::vector<double> metres = Metres(last);
    ASSERT_EQ(metres.size(), 3u);
    EXPECT_NEAR(metres[0], 100.0, 1e-9);
    EXPECT_NEAR(metres[1], 100.003, 1e-9);
    EXPECT_NEAR(metres[2], 200.0, 1e-9);
}

TEST_F(InsertStationTest, KeepsEveryEntryWhenAStationTakesTheLastSpareOne)
{
    // 99 entries in the first 100 the list makes room for: the station put in at the front takes
    // the last spare entry, and the entries behind it must keep their structures.
    View().m_arrZh.RemoveAll();
    int last = -1;
    for (int k = 1; k <= 99; ++k) {
        CZh zh = Station(10.0 * k, 2, "");
        zh.indexList.Add(k);
        View().InsertStation(zh, last, 1);
    }
    ASSERT_EQ(View().m_arrZh.GetSize(), 100);
    EXPECT_EQ(View().InsertStation(Station(0, 4, "QD"), last, 1), 0);
    ASSERT_EQ(last, 99);
    for (int k = 1; k <= 99; ++k) {
        const CZh& entry = View().m_arrZh[k];
        EXPECT_NEAR(entry.station, 1000000.0 + 10.0 * k, 1e-9) << k;
        ASSERT_EQ(entry.indexList.GetSize(), 1) << k;
        EXPECT_EQ(entry.indexList[0], k);
    }
}

TEST_F(InsertStationTest, StaysInOrderWhereStationsLieFarApart)
{
    // Entries 100 m apart: the index estimate, made for 25 m, lies well past the right place.
    int last = -1;
    for (int k = 0; k <= 10; ++k)
        View().InsertStation(Station(100.0 * k, 2, ""), last, 1);
    EXPECT_EQ(View().InsertStation(Station(150, 4, "ZY"), last, 1), 2);
    EXPECT_EQ(View().InsertStation(Station(900.002, 4, "YZ"), last, 1), 10);
    EXPECT_EQ(View().m_arrZh[10].text, CString("YZ"));
    EXPECT_EQ(View().InsertStation(Station(5000, 4, "ZD"), last, 1), 12);
    EXPECT_EQ(View().InsertStation(Station(-50, 4, "QD"), last, 1), 0);
    EXPECT_EQ(last, 13);
    const std::vector<double> metres = Metres(last);
    EXPECT_TRUE(std::is_sorted(metres.begin(), metres.end()));
    // Entries past the last used one stay blank.
    EXPECT_GT(View().m_arrZh.GetSize(), last + 1);
    EXPECT_FALSE(View().m_arrZh[last + 1].HasStation());
}

} // namespace
