// Layers addressed by station texts, position names and offsets, on layer lines made by hand.

#include "layering_fixture.h"

#include <tuple>
#include <vector>

namespace {

using LinePoints = std::vector<std::tuple<double, double, int>>;   // distance, elevation, pen code

// Lookups are tried on hand-made layer lines instead of a layering built from the ground.
// Layered() puts the same lines into every section of m_jc and sets the layer counts and the ready
// flag itself, so each test knows the exact distance and elevation that a name, an offset or a
// station must lead to.
class LayerLookupTest : public LayeringTest {
protected:
    // Sections at the chainages, each with the same hand-made layer lines.
    void Layered(const std::vector<double>& chainages, const std::vector<LinePoints>& left,
                 const std::vector<LinePoints>& right)
    {
        // All records are made before the next loop takes their addresses, because a CArray may
        // move its elements when it grows.
        for (std::size_t i = 0; i < chainages.size(); ++i)
            LayeredSection(int(i), chainages[i], 100.0);
        m_jc.m_sections.RemoveAll();
        for (std::size_t i = 0; i < chainages.size(); ++i) {
            CJcModel::CFcDm section;
            // The section only points at the model's record, so m_arDDmSj must not grow or be
            // cleared while a test still uses m_jc.
            section.m_section = &m_model.m_arDDmSj[int(i)];
            for (const LinePoints& line : left)
                section.m_leftLayers.Add(LineOf(line));
            for (const LinePoints& line : right)
                section.m_rightLayers.Add(LineOf(line));
            m_jc.m_sections.Add(section);
        }
        // The side with more lines sets the count, so a layer present on one side only still has
        // an index. An empty line counts as well: {kLeft, {}} makes two layers.
        m_jc.m_builtLayerCount = m_jc.m_layerTotal = int(std::max(left.size(), right.size()));
        m_jc.m_layeringReady = 1;
    }

    // Distances run outward from the centre and carry no sign, on the left too. The last one
    // becomes the width, 8.2 for kLeft.
    static CJcModel::CFcx LineOf(const LinePoints& points)
    {
        CJcModel::CFcx line;
        for (const auto& [d, z, pen] : points)
            line.m_points.Add(CDataUnit{d, z, 0.0, pen});
        // An empty line is a valid argument and stands for a layer without points here; back() on
        // an empty vector would be undefined.
        if (!points.empty())
            line.m_width = std::get<0>(points.back());
        return line;
    }

    static std::vector<double> Offsets(const CArray<CDataUnit>& positions)
    {
        std::vector<double> offsets;
        for (int k = 0; k < positions.GetSize(); ++k)
            offsets.push_back(positions[k].x);
        return offsets;
    }
};

const LinePoints kLeft = {{0.0, 10.0, 0}, {3.75, 9.9, 0}, {8.2, 9.8, 0}};
const LinePoints kRight = {{0.0, 10.0, 0}, {3.75, 9.9, 0}, {7.5, 9.85, 0}};
// Centres 0.002 m apart, and a gap after 3 m on the right.
const LinePoints kLeftApart = {{0.0, 9.8, 0}, {7.5, 9.7, 0}};
// Pen code 2 ends a piece and 1 starts the next, so no segment joins 3.0 and 5.0 and an offset of
// 4 has no elevation.
const LinePoints kRightGap = {{0.0, 9.802, 0}, {3.0, 9.74, 2}, {5.0, 9.7, 1}, {7.5, 9.65, 0}};

// A range is a pair of inclusive indices. The start goes to the first section at or after it (110
// gives index 1, at 120) and the end to the last one at or before it (130 gives index 1 too). An
// empty text leaves that end open.
TEST_F(LayerLookupTest, StationRanges)
{
    Layered({100.0, 120.0, 140.0}, {kLeft}, {kRight});
    struct Case {
        double start, end;   // chainages, below 0 for an empty text
        int first, last;
        const char* error;
    };
    // In the two error cases the indices are still written and come out crossed: 3 and 2 for a
    // start past the end, 0 and -1 for an end before the start.
    const Case cases[] = {
        {-1, -1, 0, 2, ""},
        {110, 200, 1, 2, ""},             // past the last section: the range ends there
        {-1, 130, 0, 1, ""},
        {120, 120, 1, 1, ""},
        {160, -1, 3, 2, "起止桩号有误，该范围内无断面。"},   // beyond the last section
        {-1, 90, 0, -1, "起止桩号有误，该范围内无断面。"},    // before the first
    };
    for (const Case& c : cases) {
        // No case expects -5, so an output left unwritten fails the comparison.
        int first = -5, last = -5;
        const CString error = m_jc.SectionRangeFromStations(0, c.start < 0 ? CString() : Station(c.start),
                                                            c.end < 0 ? CString() : Station(c.end), first, last);
        EXPECT_EQ(error, c.error) << c.start << " " << c.end;
        EXPECT_EQ(first, c.first) << c.start << " " << c.end;
        EXPECT_EQ(last, c.last) << c.start << " " << c.end;
    }
}

// Two pairs of sections stand 3 mm and 4 mm apart. Where the tolerance takes in both of a pair,
// the scan returns the lower index, and the bisection has to agree.
TEST_F(LayerLookupTest, SectionsByBisectionFindWhatALinearScanFinds)
{
    Layered({100.0, 100.003, 120.0, 140.0, 140.004, 160.0}, {kLeft}, {kRight});
    const double tolerance = Line().m_dStationTolerance;
    auto linear = [&](double station) {
        for (int i = 0; i < m_jc.m_sections.GetSize(); ++i)
            if (std::fabs(station - m_jc.m_sections[i].m_section->m_Zh.station) < tolerance)
                return i;
        return -1;
    };
    // Half-millimetre steps give about 140,000 stations, before, between and beyond the sections.
    // ASSERT ends the run at the first mismatch instead of reporting thousands.
    for (double station = 95.0; station <= 165.0; station += 0.0005)
        ASSERT_EQ(m_jc.SectionFromStation(station), linear(station)) << station;
}

// A side name starts from that side's edge and an added number moves outward: 左外侧0.5 gives -(8.2 +
// 0.5) = -8.7, and 右外侧-1.5 gives 7.5 - 1.5 = 6.0. The offset is reported even when no point is
// found.
TEST_F(LayerLookupTest, PointsOnALayerByNameOrOffset)
{
    Layered({100.0}, {kLeft, kLeftApart}, {kRight, kRightGap});
    CJcModel::CFcUnit centreRef;
    centreRef.m_sideRef = 2;
    struct Case {
        const char* position;
        int layer;
        bool found;
        double offset, z;
    };
    // A miss leaves z at -1e10, except at a centre where the two sides disagree: there z is the
    // left line's 9.8 and the result is still false.
    const Case cases[] = {
        {"左路基", 0, true, -8.2, 9.8},
        {"左外侧0.5", 0, false, -8.7, -1e10},   // moved beyond the line's end
        {"右路基", 0, true, 7.5, 9.85},
        {"右外侧-1.5", 0, true, 6.0, 9.9 - 0.05 * 2.25 / 3.75},
        {"左内侧", 0, true, 0.0, 10.0},          // the centre line is the reference edge
        {"中桩", 0, true, 0.0, 10.0},
        {"-3.75", 0, true, -3.75, 9.9},
        {"中桩", 1, false, 0.0, 9.8},            // centres 0.002 m apart
        {"4", 1, false, 4.0, -1e10},             // across the gap after a piece's end
        {"2", 1, true, 2.0, 9.802 - 0.062 * 2 / 3},
    };
    // The whole table has to hold both without layer units and with a single one whose m_sideRef
    // is 2.
    for (const bool centreLine : {false, true}) {
        m_jc.m_layerUnits.RemoveAll();
        if (centreLine)
            m_jc.m_layerUnits.Add(centreRef);
        for (const Case& c : cases) {
            CCheckPt point;
            EXPECT_EQ(m_jc.PointOnLayer(0, c.layer, c.position, point), c.found) << c.position;
            EXPECT_NEAR(point.m_offset, c.offset, 1e-12) << c.position;
            EXPECT_NEAR(point.z, c.z, 1e-9) << c.position;
            // EXPECT_NEAR cannot tell -0.0 from 0.0, and negating a zero distance for the left
            // side would give -0.0, so the sign bit is checked separately.
            if (CString(c.position) == "左内侧") {
                EXPECT_FALSE(std::signbit(point.m_offset)) << "+0";
            }
        }
    }
}

// Positions come back in rising offset, left side negative. With the flag set, the line's own
// vertices join the named positions.
TEST_F(LayerLookupTest, CheckPositionsOfASection)
{
    const LinePoints three = {{0.0, 10.0, 0}, {3.75, 9.9, 0}, {7.5, 9.85, 0}};
    Layered({100.0}, {three}, {three});
    struct Case {
        std::vector<const char*> names;
        bool all;
        std::vector<double> offsets;
    };
    // In the last case the vertex at -3.75 gives way to the name 0.0005 m from it, and 9, beyond
    // the edge at 7.5, is left out without making the call fail.
    const Case cases[] = {
        {{}, true, {-7.5, -3.75, 0.0, 3.75, 7.5}},
        {{"左路基", "左路基", "右路基"}, false, {-7.5, 7.5}},          // the repeat skipped, the second name too
        {{"-2", "右路基"}, true, {-7.5, -3.75, -2.0, 0.0, 3.75, 7.5}},  // vertices merged in order
        {{"-3.7505", "9"}, true, {-7.5, -3.7505, 0.0, 3.75, 7.5}},      // a vertex within 0.001 of a name
    };
    for (const Case& c : cases) {
        CStringArray names;
        for (const char* name : c.names)
            names.Add(name);
        CArray<CDataUnit> positions;
        EXPECT_EQ(m_jc.GetCheckPositions(0, 0, positions, c.all, &names), 1);
        EXPECT_EQ(Offsets(positions), c.offsets) << (c.names.empty() ? "" : c.names[0]);
    }
}

// Layer 1 exists but has no points, while layer 2 is past the built count, so the two give
// different messages.
TEST_F(LayerLookupTest, PlannedRowsOfALayerOverARange)
{
    Layered({100.0, 120.0}, {kLeft, {}}, {kRight, {}});
    CStringArray names;
    names.Add("左路基");
    names.Add("右路基");
    CStringArray rows;
    // Two sections times two names make four rows, section by section, so row 3 is the right edge
    // at 120. Each successful call replaces the rows of the one before.
    EXPECT_EQ(m_jc.CollectLayerRows(0, 0, 0, 1, &names, rows), "");
    EXPECT_EQ(rows.GetSize(), 4);
    EXPECT_EQ(rows[0], Line().FormatStation(100.0, 1, 3) + ";-8.200");
    EXPECT_EQ(rows[3], Line().FormatStation(120.0, 1, 3) + ";7.500");
    // With 3 as second argument and no names, a row is the station alone, one for each section.
    EXPECT_EQ(m_jc.CollectLayerRows(0, 3, 0, 1, nullptr, rows), "");
    EXPECT_EQ(rows.GetSize(), 2);
    EXPECT_EQ(rows[1], Station(120.0));
    EXPECT_EQ(m_jc.CollectLayerRows(1, 3, 0, 1, nullptr, rows), "该分层线在起终点桩号范围内无数据");
    EXPECT_EQ(m_jc.CollectLayerRows(2, 0, 0, 1, &names, rows), "层名不存在。");
    EXPECT_EQ(m_jc.CollectLayerRows(0, 0, 1, 0, &names, rows), "起止桩号有误，该范围内无断面。");
}

// The number is first layer + layer count - index. For the 94 zone, index 4 gives 4 + 3 - 4 = 3
// and index 6 gives 1; an index below 0 gives an empty name.
TEST_F(LayerLookupTest, LayerNamesCountUpFromAZonesBottom)
{
    m_jc.m_builtLayerCount = 7;
    // The second zone starts where the first ends, so together they cover the seven built layers
    // with no gap.
    for (const auto& [label, first, count] : {std::tuple{96, 0, 4}, std::tuple{94, 4, 3}}) {
        CJcModel::CFqUnit zone;
        zone.m_label = label;
        zone.m_firstLayer = first;
        zone.m_zoneLayerCount = count;
        m_jc.m_zones.Add(zone);
    }
    EXPECT_EQ(m_jc.LayerNameFromIndex(0), "96区第4层");
    EXPECT_EQ(m_jc.LayerNameFromIndex(3), "96区第1层");
    EXPECT_EQ(m_jc.LayerNameFromIndex(4), "94区第3层");
    EXPECT_EQ(m_jc.LayerNameFromIndex(-1), "");
    EXPECT_EQ(m_jc.LayerNumberFromIndex(6), 1);
}

} // namespace
