// The drawing model: a fresh view, the adders with their layers and extents, slots, line edits,
// and starting drawings of each kind.

#include "drawing_view_fixture.h"

#include <cmath>
#include <functional>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

// Entries are compared by position, so their order is part of what is tested: other tests rely on
// "道路中线" being layer 0 and on the first added layer getting index 44.
TEST_F(DrawingViewTest, FreshViewHoldsTheDefaultLayersAndAnEmptyDrawing)
{
    // The layer table as drawn up for the program: name, colour, line style; all on.
    const struct {
        const char* name;
        int color;
        int style;
    } layers[] = {
        {"道路中线", 1, 3},       {"纵断面设计线", 1, 16}, {"构造物", 6, 0},
        {"左行车道", 7, 16},      {"右行车道", 7, 16},     {"左快车道", 7, 16},
        {"右快车道", 7, 16},      {"左机动车道", 7, 16},   {"右机动车道", 7, 16},
        {"加桩", 1, 0},           {"查询放样", 1, 0},      {"边桩", 6, 0},
        {"实测点", 6, 0},         {"横断面中线", 1, 0},    {"道路横断面中线", 7, 1},
        {"道路横断面", 1, 16},    {"高程标注", 3, 0},      {"横断面绿化带", 3, 16},
        {"横断设计线", 1, 16},    {"横断面设计线", 1, 16}, {"横断面挡墙", 5, 16},
        {"横断面护面墙", 5, 16},  {"占地界", 3, 0},        {"横断面路槽线", 4, 0},
        {"横断面清表线", 3, 0},   {"老路分界线", 252, 1},  {"检测点", 6, 0},
        {"水准点", 130, 0},       {"施工线", 5, 0},        {"挡墙", 1, 16},
        {"护面墙", 1, 16},        {"砌护线", 5, 16},       {"路基施工线", 4, 0},
        {"轨道中线", 6, 0},       {"网格", 252, 0},        {"网格高程", 252, 0},
        {"网格偏距", 252, 0},     {"小桥涵", 6, 0},        {"桥梁", 1, 0},
        {"承台", 1, 0},           {"墩柱", 5, 15},         {"墩身", 5, 0},
        {"盖梁", 6, 15},          {"垫石", 3, 0},
    };
    const CDrawView& v = View();
    // Stops the test on a wrong count, since the loop would otherwise read past the end of one of
    // the two tables.
    ASSERT_EQ(v.m_arrLayers.GetSize(), 44);
    for (int i = 0; i < 44; ++i) {
        const CDrawView::CLayer& layer = v.m_arrLayers[i];
        EXPECT_EQ(layer.m_strName, layers[i].name) << i;
        EXPECT_EQ(layer.m_nColor, layers[i].color) << layers[i].name;
        EXPECT_EQ(layer.m_nLineStyle, layers[i].style) << layers[i].name;
        EXPECT_EQ(layer.m_bOn, 1) << layers[i].name;
        // A layer counts as used once an entity lands on it, so a fresh table has none in use even
        // though its layers are on.
        EXPECT_EQ(layer.m_bUsed, 0) << layers[i].name;
    }
    EXPECT_EQ(v.m_nDrawingKind, 1);
    EXPECT_EQ(v.m_dViewScale, 10000.0);
    // The factor is 10000 divided by the view scale: 10000 gives 1 here, and the mouse tests' 1000
    // gives 10.
    EXPECT_EQ(v.m_dViewFactor, 1.0);
    EXPECT_EQ(v.m_nOriginX, 200);
    EXPECT_EQ(v.m_nOriginY, -200);
    // Far-off coordinates stand for a point that is not set. ClearDrawing puts the mark back to
    // this same value, and the query's first point at -1e21 lies below the -1e20 that the distance
    // query test compares with.
    EXPECT_EQ(v.m_ptMark.x, -1e20);
    EXPECT_EQ(v.m_ptMark.y, -1e20);
    EXPECT_EQ(v.m_bFixedTextHeight, 0);
    EXPECT_EQ(v.m_bHasExtents, 0);
    EXPECT_EQ(v.m_nSheetCount, 1);
    EXPECT_EQ(v.m_nTool, -1);
    EXPECT_EQ(v.m_nFindPos, -1);
    EXPECT_EQ(v.m_ptQueryFirst.x, -1e21);
    EXPECT_EQ(v.m_nKnownPointType, 2);
    EXPECT_EQ(v.m_nOtherPointType, 3);
    EXPECT_EQ(v.m_dEllipseScale, 1.0);
}

TEST_F(DrawingViewTest, AddersFillTheirListsLayersAndExtents)
{
    // One row is one adder call on a fresh view and the state expected after it. The four bounds
    // are compared if hasExtents is set; in the other rows their zeros are mere filler.
    struct Case {
        const char* what;
        std::function<void(CDrawView&)> add;
        int lines, texts, circles, arcs, dimensions;
        int hasExtents;
        double minX, maxX, minY, maxY;
        const char* layer; // the layer the entity lands on, "" for none added
    };
    // A refused entity, such as empty text or a circle of radius 0, must leave no trace: no
    // record, no extents and no new layer. A circle widens the extents by its centre alone, so
    // radius 2 at (5, 6) gives 5..5 and 6..6. A line's ends are sorted: x from 1 to -3 gives
    // -3..1. Forbidden characters are dropped from a layer name, turning "a<b>c" into "abc", and a
    // name left empty becomes "0".
    const Case cases[] = {
        {"empty text", [](CDrawView& v) { v.AddText("文字", "", 5, 6, 1, 0, 0); },
         0, 0, 0, 0, 0, 0, 0, 0, 0, 0, ""},
        {"circle of radius 0", [](CDrawView& v) { v.AddCircle("圆", 5, 6, 0); },
         0, 0, 0, 0, 0, 0, 0, 0, 0, 0, ""},
        {"circle of radius 2", [](CDrawView& v) { v.AddCircle("圆", 5, 6, 2); },
         0, 0, 1, 0, 0, 1, 5, 5, 6, 6, "圆"},
        {"line on layer \"\"", [](CDrawView& v) { v.AddLine("", 1, 2, -3, 4); },
         1, 0, 0, 0, 0, 1, -3, 1, 2, 4, "0"},
        {"text on a<b>c", [](CDrawView& v) { v.AddText("a<b>c", "T", 7, 8, 1, 0, 0); },
         0, 1, 0, 0, 0, 1, 7, 7, 8, 8, "abc"},
        {"only forbidden characters", [](CDrawView& v) { v.AddLine("<>|:*", 0, 0, 1, 1); },
         1, 0, 0, 0, 0, 1, 0, 1, 0, 1, "0"},
        // 東 is 0x96 0x7C: its trail byte is '|', which must not be taken for one.
        {"double-byte trail byte", [](CDrawView& v) { v.AddLine("東線", 0, 0, 1, 1); },
         1, 0, 0, 0, 0, 1, 0, 1, 0, 1, "東線"},
        {"arc widens by its ends", [](CDrawView& v) { v.AddArc("弧", 0, 0, 10, 0, 0, 10, 10, 1); },
         0, 0, 0, 1, 0, 1, 0, 10, 0, 10, "弧"},
        {"dimension widens nothing",
         [](CDrawView& v) { v.AddDimension("标注", 0, 0, 3, 4, "", 0, 1, 2); },
         0, 0, 0, 0, 1, 0, 0, 0, 0, 0, "标注"},
    };
    for (const Case& c : cases) {
        // Brings the view back to empty lists and the 44 default layers. Without it the counts
        // would add up from case to case and the new layer would not be at index 44.
        View().SetDefaults();
        c.add(View());
        const CDrawView& v = View();
        EXPECT_EQ(v.m_arrLines.GetSize(), c.lines) << c.what;
        EXPECT_EQ(v.m_arrTexts.GetSize(), c.texts) << c.what;
        EXPECT_EQ(v.m_arrCircles.GetSize(), c.circles) << c.what;
        EXPECT_EQ(v.m_arrArcs.GetSize(), c.arcs) << c.what;
        EXPECT_EQ(v.m_arrDimensions.GetSize(), c.dimensions) << c.what;
        EXPECT_EQ(v.m_bHasExtents, c.hasExtents) << c.what;
        // The bounds mean something once the flag is set, so they are not looked at for an entity
        // that widened nothing.
        if (c.hasExtents) {
            EXPECT_EQ(v.m_dMinX, c.minX) << c.what;
            EXPECT_EQ(v.m_dMaxX, c.maxX) << c.what;
            EXPECT_EQ(v.m_dMinY, c.minY) << c.what;
            EXPECT_EQ(v.m_dMaxY, c.maxY) << c.what;
        }
        if (*c.layer) {
            // The new layer is appended behind the 44 defaults. The assertion guards the read of
            // index 44 that follows.
            ASSERT_EQ(v.m_arrLayers.GetSize(), 45) << c.what;
            const CDrawView::CLayer& added = v.m_arrLayers[44];
            EXPECT_EQ(added.m_strName, c.layer) << c.what;
            EXPECT_EQ(added.m_strName.GetLength(), CString(c.layer).GetLength()) << c.what;
            EXPECT_EQ(added.m_bOn, 1) << c.what;
            // A layer that an adder had to create gets colour 7 and line style 0, is switched on,
            // and is already in use by the entity that caused it.
            EXPECT_EQ(added.m_nColor, 7) << c.what;
            EXPECT_EQ(added.m_nLineStyle, 0) << c.what;
            EXPECT_EQ(added.m_bUsed, 1) << c.what;
        } else {
            EXPECT_EQ(v.m_arrLayers.GetSize(), 44) << c.what;
        }
    }
}

// The steps share one view and build on each other, so the indices used below depend on the order
// of the calls: arcs 0 and 1 come from AddArc, arcs 2 and 3 from AddArcFromTangent.
TEST_F(DrawingViewTest, RecordsKeepWhatTheAddersWereGiven)
{
    CDrawView& v = View();
    v.AddLine("道路中线", 1, 2, 3, 4);
    v.AddLine("道路中线", 5, 6, 7, 8);
    EXPECT_EQ(v.m_arrLayers.GetSize(), 44) << "a second entity on a layer appends no layer";
    EXPECT_EQ(v.m_arrLines[1].m_nLayer, 0);
    EXPECT_EQ(Layer("道路中线").m_bUsed, 1);

    // Both calls give the centre (0, 0) and the points (10, 0) and (0, 10); the last argument is
    // the turn, 1 for right and -1 for left. The same curve run backwards turns the other way, so
    // swapping the ends of the right-hand arc makes both records run left-handed from start to
    // end.
    v.AddArc("弧", 0, 0, 10, 0, 0, 10, 10, 1);
    v.AddArc("弧", 0, 0, 10, 0, 0, 10, 10, -1);
    EXPECT_EQ(v.m_arrArcs[0].m_ptStart.x, 0.0) << "a right-hand arc starts at its second point";
    EXPECT_EQ(v.m_arrArcs[0].m_ptStart.y, 10.0);
    EXPECT_EQ(v.m_arrArcs[1].m_ptStart.x, 10.0);

    // From (0, 0) heading north (azimuth 0) and turning right, the centre lies east.
    v.AddArcFromTangent("弧", 0, 0, 10, 10, 10, 0, 1);
    // x points north and y east. The centre lies one radius from the start, at the azimuth plus a
    // quarter turn to the side of the turn: 10·cos 90° = 0 and 10·sin 90° = 10. In floating point
    // that cosine is not exactly 0, hence the tolerance.
    EXPECT_NEAR(v.m_arrArcs[2].m_ptCenter.x, 0.0, 1e-12);
    EXPECT_NEAR(v.m_arrArcs[2].m_ptCenter.y, 10.0, 1e-12);
    v.AddArcFromTangent("弧", 0, 0, 10, -10, 10, 0, -1);
    EXPECT_NEAR(v.m_arrArcs[3].m_ptCenter.y, -10.0, 1e-12);

    // With an empty text the dimension shows its measured length, here √(3² + 4²) = 5, and style 0
    // is stored as 1. The second call shows that a given text and style are kept. The azimuth is
    // atan2 of the y difference over the x difference, so a dimension along y gives π/2.
    v.AddDimension("标注", 0, 0, 3, 4, "", 0, 0, 1.5);
    v.AddDimension("标注", 0, 0, 0, 2.5, "宽", 3, 1, 0);
    EXPECT_EQ(v.m_arrDimensions[0].m_strText, "5");
    EXPECT_EQ(v.m_arrDimensions[0].m_nStyle, 1);
    EXPECT_NEAR(v.m_arrDimensions[0].m_dAzimuth, std::atan2(4.0, 3.0), 1e-12);
    EXPECT_EQ(v.m_arrDimensions[1].m_strText, "宽");
    EXPECT_EQ(v.m_arrDimensions[1].m_nStyle, 3);
    EXPECT_NEAR(v.m_arrDimensions[1].m_dAzimuth, kPi / 2, 1e-12);

    // AddPolyLine returns the index that addresses its vertices. An index of -1 appends to the
    // polyline added last, so both vertices end up in the same one; an index beyond the list
    // throws.
    const int first = v.AddPolyLine("边线");
    v.AddPolyLineVertex(1, 2, 0.5, first);
    v.AddPolyLineVertex(3, 4, 0, -1);
    ASSERT_EQ(v.m_arrPolyLines[first].m_arrX.GetSize(), 2);
    EXPECT_EQ(v.m_arrPolyLines[first].m_arrBulge[0], 0.5);
    EXPECT_THROW(v.AddPolyLineVertex(0, 0, 0, 5), std::invalid_argument);

    // What was added before lies within 10 units of the origin, so the bounds 100, 200, -50 and
    // -60 can come from these two points alone.
    v.AddControlPoint("GPS1", 1, 100, 200, "12.5", 0.01, 0.02, 1);
    EXPECT_EQ(v.m_arrControlPoints[0].m_strName, "GPS1");
    EXPECT_EQ(v.m_dMaxX, 100.0);
    EXPECT_EQ(v.m_dMaxY, 200.0);
    v.AddDetailPoint("碎部点", "1", "房角", -50, -60, 2);
    EXPECT_EQ(v.m_arrDetailPoints[0].m_strText2, "房角");
    EXPECT_EQ(v.m_dMinX, -50.0);
    EXPECT_EQ(v.m_dMinY, -60.0);
}

// After the name, SetLayer takes on/off, colour, line style and a keep flag. With keep set, an
// existing layer stays as it is; without it, the values that count as given are applied.
TEST_F(DrawingViewTest, SetLayerGivesALookWithoutOverridingTheUser)
{
    CDrawView& v = View();
    v.SetLayer("", 0, 3, 2, FALSE);
    EXPECT_EQ(v.m_arrLayers.GetSize(), 44) << "an empty name does nothing";

    v.m_arrLayers[LayerIndex("道路中线")].m_nColor = 5;
    v.SetLayer("道路中线", -1, 1, 3, TRUE);
    EXPECT_EQ(Layer("道路中线").m_nColor, 5) << "keep leaves an existing layer alone";
    // Just the on/off value is taken here: colour 0 and style -1 mean "leave as it is", so the
    // colour stays 5 and the style stays 3 from the default table.
    v.SetLayer("道路中线", 0, 0, -1, FALSE);
    EXPECT_EQ(Layer("道路中线").m_bOn, 0);
    EXPECT_EQ(Layer("道路中线").m_nColor, 5) << "colour 0 is not taken";
    EXPECT_EQ(Layer("道路中线").m_nLineStyle, 3);

    // Empties the table without going through the view, so a remembered index for this name is now
    // out of range and must not be used.
    v.m_arrLayers.RemoveAll();
    v.SetLayer("道路中线", -1, 1, 3, TRUE);
    ASSERT_EQ(v.m_arrLayers.GetSize(), 1) << "a table changed directly is searched anew";
    // For a layer that has to be created, keep holds nothing back: colour and style are taken, and
    // the on/off value -1 becomes on. It is not in use, as no entity was drawn on it.
    EXPECT_EQ(Layer("道路中线").m_bOn, 1);
    EXPECT_EQ(Layer("道路中线").m_nColor, 1);
    EXPECT_EQ(Layer("道路中线").m_nLineStyle, 3);
    EXPECT_EQ(Layer("道路中线").m_bUsed, 0);
}

TEST_F(DrawingViewTest, LayersFoundInTurnStayTheirOwnWhenTheTableChangesDirectly)
{
    CDrawView& v = View();
    // More layers in turn than the lookup remembers, each entity on its own layer.
    const char* const names[] = {"网格", "桥梁", "承台", "墩柱", "墩身", "盖梁", "垫石", "检测点", "施工线", "新层一", "新层二"};
    // The second and third rounds ask for names that may have dropped out of the lookup meanwhile.
    // Three rounds of 11 names give 33 lines, so line i must lie on the layer names[i % 11].
    for (int round = 0; round < 3; ++round)
        for (const char* name : names)
            v.AddLine(name, 0, 0, 1, 1);
    ASSERT_EQ(v.m_nLineCount, 33);
    for (int i = 0; i < v.m_nLineCount; ++i)
        EXPECT_EQ(v.m_arrLayers[v.m_arrLines[i].m_nLayer].m_strName, names[i % 11]) << i;
    // Nine of the eleven names are default layers; the other two were appended at 44 and 45.
    EXPECT_EQ(v.m_arrLayers.GetSize(), 46) << "two new layers, added once";

    // Two layers found lately, one renamed and one emptied behind the view's back: their old
    // names no longer lead to them.
    const int renamed = LayerIndex("施工线"), emptied = LayerIndex("墩柱");
    v.m_arrLayers[renamed].m_strName = "施工线二";
    v.m_arrLayers[emptied].m_strName = "";
    // Index 46 is the next free place. Returning the index of the renamed layer would mean that
    // the lookup trusted a remembered position without comparing the name stored there.
    EXPECT_EQ(v.FindOrAddLayer("施工线", 0), 46) << "the old name is a new layer";
    EXPECT_EQ(v.FindOrAddLayer("墩柱", 0), 47);
    EXPECT_EQ(v.FindOrAddLayer("新层一", 0), 44);
    EXPECT_EQ(v.FindOrAddLayer("网格", 0), LayerIndex("网格"));
}

TEST_F(DrawingViewTest, ReservedRoomHoldsWhatIsAddedAndNoBlankSlots)
{
    CDrawView& v = View();
    // A reservation returns the number of records already present and adds room, not records. The
    // station marks below show the same: with one mark stored, the call returns 1.
    EXPECT_EQ(v.ReserveLines(100), 0);
    EXPECT_EQ(v.m_arrLines.GetSize(), 0);
    EXPECT_GE(v.m_arrLines.GetRoom(), 100);
    v.AddLine("网格", 0, 0, 0, 1);
    // The address of the first record shows whether the array was moved to a bigger block.
    const CDrawView::CLine* first = v.m_arrLines.GetData();
    for (int i = 1; i < 100; ++i)
        v.AddLine("网格", i, 0, i, 1);
    EXPECT_EQ(v.m_arrLines.GetData(), first) << "no line moved";
    v.TrimLines();
    EXPECT_EQ(v.m_arrLines.GetSize(), 100);
    EXPECT_EQ(v.m_nLineCount, 100);
    // Reserving a little at a time still grows the room by half at least.
    int moves = 0;
    // Growing by half, room for 100 lines becomes 150, 225, 337, 505, 757 and 1135, so about six
    // moves reach the 1100 lines needed. Growing by the single line asked for would move the array
    // nearly every time.
    for (int i = 0; i < 1000; ++i) {
        const CDrawView::CLine* before = v.m_arrLines.GetData();
        v.ReserveLines(1);
        v.AddLine("网格", i, 2, i, 3);
        moves += v.m_arrLines.GetData() != before;
    }
    EXPECT_LE(moves, 8);
    EXPECT_EQ(v.m_nLineCount, 1100);

    EXPECT_EQ(v.ReserveTexts(2), 0);
    EXPECT_EQ(v.m_arrTexts.GetSize(), 0);
    // Empty texts are refused, so the reserved room stays unfilled and trimming must leave no
    // records.
    v.AddText("网格高程", "", 0, 0, 1, 0, 0);
    v.AddText("网格高程", "", 0, 0, 1, 0, 0);
    v.TrimTexts();
    EXPECT_EQ(v.m_arrTexts.GetSize(), 0);

    EXPECT_EQ(v.ReserveStationMarks(5), 0);
    v.AddStationMark("加桩", 1, 1, "K0+100", "", 0, 0, 1, 0);
    EXPECT_EQ(v.ReserveStationMarks(1), 1);
    EXPECT_EQ(v.m_arrStationMarks.GetSize(), 1);
    v.TrimStationMarks();
    EXPECT_EQ(v.m_arrStationMarks.GetSize(), 1);
}

TEST_F(DrawingViewTest, LinesAreMatchedInEitherDirection)
{
    CDrawView& v = View();
    v.AddLine("网格", 0, 0, 10, 0);
    v.AddLine("网格", 10, 0, 10, 10);

    // The stored line runs from (10, 0) to (10, 10) and is named here from its other end. It still
    // matches, and it takes the new ends in the order given, so its start becomes (1, 1) and not
    // (2, 2).
    v.MoveLine(10, 10, 10, 0, 1, 1, 2, 2);
    EXPECT_EQ(v.m_arrLines[1].m_ptStart.x, 1.0) << "given end first";
    EXPECT_EQ(v.m_arrLines[1].m_ptEnd.y, 2.0);
    v.MoveLine(0.0001, 0, 10, 0, 5, 5, 6, 6);
    EXPECT_EQ(v.m_arrLines[0].m_ptStart.x, 0.0) << "0.0001 away is not the line";

    // An offset of 0.00009 still matches while 0.0001 does not, and the ends are again given in
    // reverse. What remains is the line moved to (1, 1)-(2, 2).
    v.DeleteLine(10, 0, 0.00009, 0);
    ASSERT_EQ(v.m_arrLines.GetSize(), 1);
    EXPECT_EQ(v.m_nLineCount, 1);
    v.DeleteLine(1, 1, 2, 2.0001);
    EXPECT_EQ(v.m_arrLines.GetSize(), 1);

    // With the counter kept, a reservation after a deletion leaves no unset line behind.
    v.ReserveLines(5);
    v.AddLine("网格", 3, 3, 4, 4);
    v.TrimLines();
    ASSERT_EQ(v.m_arrLines.GetSize(), 2);
    // A record that was reserved but not filled would show up here as NaN coordinates.
    for (const CDrawView::CLine& line : v.m_arrLines)
        EXPECT_FALSE(std::isnan(line.m_ptStart.x));
}

TEST_F(DrawingViewTest, NewDrawingTakesTheScaleAndTextHeightOfItsKind)
{
    CDrawView& v = View();
    // Distinct values, so that each kind shows where it took them from.
    v.m_dOtherTextHeight = 21;
    v.m_dGridTextHeight = 22;
    v.m_dSectionTextHeight = 23;
    v.m_dTunnelTextHeight = 24;
    v.m_dOtherScale = 1001;
    v.m_dPlanMediumScale = 301;
    v.m_dPlanLargeScale = 51;
    v.m_dGridScale = 1002;
    v.m_dSectionScale = 201;
    v.m_dTemplateScale = 101;
    v.m_dTrackSectionScale = 49;
    v.m_dTunnelScale = 102;
    // The track flag changes the scale of kinds 18 and 19, which then take 49. Kinds 12 and 21 are
    // listed with it to show that they do not react. Kinds 0, 1, 15 and 21 set the fixed text
    // height.
    const struct {
        int kind;
        bool track;
        double textHeight, scale;
        int fixed;
    } cases[] = {
        {10, false, 21, 1001, 0}, {14, false, 21, 1001, 0}, {16, false, 21, 1001, 0},
        {17, false, 21, 1001, 0}, {11, false, 21, 301, 0},  {12, false, 21, 51, 0},
        {12, true, 21, 51, 0},    {13, false, 22, 1002, 0}, {18, false, 23, 201, 0},
        {18, true, 23, 49, 0},    {19, false, 23, 101, 0},  {19, true, 23, 49, 0},
        {20, false, 24, 102, 0},  {15, false, 21, 1001, 1}, {0, false, 21, 1001, 1},
        {1, false, 21, 1001, 1},  {21, true, 21, 1001, 1},
    };
    for (const auto& c : cases) {
        Plan().m_BzhHdm.m_nRiroType = c.track ? 6 : 0;
        // Starts from the opposite of the expected flag, so a NewDrawing that did not write it
        // would fail.
        v.m_bFixedTextHeight = 1 - c.fixed;
        v.NewDrawing(c.kind);
        EXPECT_EQ(v.m_nDrawingKind, c.kind);
        EXPECT_EQ(v.m_dTextHeight, c.textHeight) << c.kind << " track " << c.track;
        EXPECT_EQ(v.m_dScale, c.scale) << c.kind << " track " << c.track;
        EXPECT_EQ(v.m_bFixedTextHeight, c.fixed) << c.kind;
    }
}

// The half turn is added when the setting is 1 and the drawing is of kind 10 or 14; kinds 17 and
// 18 keep the given 0.5. Reading mark 0 each time relies on NewDrawing emptying the list.
TEST_F(DrawingViewTest, PlanStationMarksFaceTheOtherWayWhenTheProjectSaysSo)
{
    Plan().m_nPlanLabelDirection = 1;
    const struct {
        int kind;
        double angle;
    } cases[] = {{10, 0.5 + kPi}, {14, 0.5 + kPi}, {17, 0.5}, {18, 0.5}};
    for (const auto& c : cases) {
        View().NewDrawing(c.kind);
        View().AddStationMark("加桩", 0, 0, "K0+000", "", 1, 0.5, 1, 0);
        EXPECT_DOUBLE_EQ(View().m_arrStationMarks[0].m_dAngle, c.angle) << c.kind;
    }
    Plan().m_nPlanLabelDirection = 0;
    View().NewDrawing(10);
    View().AddStationMark("加桩", 0, 0, "K0+000", "", 1, 0.5, 1, 0);
    EXPECT_EQ(View().m_arrStationMarks[0].m_dAngle, 0.5);
}

TEST_F(DrawingViewTest, QuietLoadAddsToTheDrawingInsteadOfReplacingIt)
{
    View().NewDrawing(10);
    View().AddLine("道路中线", 0, 0, 1, 1);
    // While this flag is set, NewDrawing does not empty the lists, so the second line joins the
    // first. Once it is reset, the next NewDrawing clears them again.
    Doc().m_bQuietLoad = TRUE;
    View().NewDrawing(10);
    View().AddLine("道路中线", 1, 1, 2, 2);
    EXPECT_EQ(View().m_arrLines.GetSize(), 2);
    Doc().m_bQuietLoad = FALSE;
    View().NewDrawing(10);
    EXPECT_EQ(View().m_arrLines.GetSize(), 0);
}

TEST_F(DrawingViewTest, ClearingKeepsTheLayerLookAndTheHint)
{
    CDrawView& v = View();
    // A scale below 0.1 is raised to 0.1, which gives the largest factor: 10000 / 0.1 = 100000.
    v.SetViewScale(0.05);
    EXPECT_EQ(v.m_dViewScale, 0.1);
    EXPECT_DOUBLE_EQ(v.m_dViewFactor, 100000.0);

    // Fills what clearing has to sort out: the layer switched off here and the hint must survive,
    // while the used flags, notice, reason, mark, tool, commands, records and extents go back to
    // their starting state.
    v.SetLayer("挡墙", 0, -1, -1, FALSE);
    v.AddLine("挡墙", 0, 0, 1, 1);
    v.AddText("新层", "文字", 0, 0, 1, 0, 0);
    v.SetHintText("提示");
    v.SetNoticeText("通知");
    v.SetNoDrawingText("原因");
    v.m_ptMark.x = v.m_ptMark.y = 5;
    v.m_nTool = 1227;
    v.m_arrModifyCommands.Add(CDrawView::CModifyCommand());
    v.ClearDrawing();

    EXPECT_EQ(Layer("挡墙").m_bOn, 0);
    EXPECT_EQ(Layer("挡墙").m_bUsed, 0);
    EXPECT_EQ(Layer("新层").m_bUsed, 0) << "the layers a drawing added stay";
    EXPECT_EQ(v.m_strHintText, "提示");
    EXPECT_EQ(v.m_strNoticeText, "");
    EXPECT_EQ(v.m_strNoDrawingText, "");
    EXPECT_EQ(v.m_ptMark.x, -1e20);
    EXPECT_EQ(v.m_nTool, -1);
    EXPECT_TRUE(v.m_arrModifyCommands.IsEmpty());
    EXPECT_TRUE(v.m_arrLines.IsEmpty());
    EXPECT_TRUE(v.m_arrTexts.IsEmpty());
    EXPECT_EQ(v.m_nLineCount + v.m_nTextCount, 0);
    EXPECT_EQ(v.m_bHasExtents, 0);
    EXPECT_EQ(v.m_dMaxX, 0.0);
}

// Destroying a view clears the global pointer that refers to that view and leaves the other alone.
// The second view goes first, so clearing both pointers at once would be noticed while the first
// view is still alive.
TEST(DrawingViews, EachViewLetsGoOfItsOwnPointerOnly)
{
    auto first = std::make_unique<CDrawView>();
    auto second = std::make_unique<CDrawView>();
    g_pDrawView = first.get();
    g_pDrawView2 = second.get();
    second.reset();
    EXPECT_EQ(g_pDrawView, first.get());
    EXPECT_EQ(g_pDrawView2, nullptr);
    first.reset();
    EXPECT_EQ(g_pDrawView, nullptr);
}

} // namespace
