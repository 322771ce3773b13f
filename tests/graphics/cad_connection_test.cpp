// The three CAD connections at the level of their automation calls, against the CAD stand-in:
// what each writing operation sends, how a connection lets its drawing go, selections, the entity
// readers on a DXF fixture, the programs' own messages and window handles, and the automation
// errors that must not leave a command.

#include "graphics/cad/cad_dispatch_ids.h"
#include "graphics/cad_link.h"
#include "graphics/dxf_reader.h"
#include "platform/codepage.h"
#include "platform/file_paths.h"
#include "platform/tick_clock.h"
#include "scripted_cad_program.h"
#include "scripted_interaction.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cmath>

namespace {

// A right angle in radians, the unit the link's text and arc calls use. The drawing's entities
// hold degrees, so a text turned by this value is expected back with a rotation of 90.
constexpr double kQuarterTurn = 1.57079632679489661923;

// Time stands still until a test changes tick, so names built from the tick count are predictable.
// Sleep returns at once and records its argument, which lets a test check a wait without spending
// it.
class FixedClock : public CTickClock {
public:
    DWORD TickCount() override { return tick; }
    void Sleep(DWORD milliseconds) override { waits.push_back(milliseconds); }
    DWORD tick = 1000;
    std::vector<DWORD> waits;
};

// Member order matters here. Members are destroyed in reverse, so the link goes first, while the
// scope and the scripted CAD it may still call are alive, and the scope goes before the program it
// points to.
class CadConnectionTest : public ::testing::Test {
protected:
    // SetTickClock hands back the clock it replaces. TearDown puts that one back before m_clock is
    // destroyed, so no later test is left with a dangling pointer.
    void SetUp() override { m_previousClock = SetTickClock(&m_clock); }
    void TearDown() override { SetTickClock(m_previousClock); }

    // A connected link of the program, the drawing already open in CAD; the log starts empty.
    void ConnectTo(int program, std::vector<CDxfEntity> entities = {})
    {
        // A drawing that is already open is kept, and the entities argument is then ignored. A
        // test that wants a fixture file must therefore call OpenFixture before ConnectTo.
        if (!m_cad.Document())
            m_cad.OpenDrawingOf(std::move(entities));
        m_link.SetProgram(program);
        CString error;
        m_link.Connect(error);
        // A fatal assertion inside a helper returns from the helper alone; the calling test
        // carries on with whatever state the link has.
        ASSERT_EQ(error, "");
        // Logging starts after Connect, and the log is cleared as well because a repeated
        // ConnectTo finds it already switched on. Either way the calls made while connecting stay
        // out of the expectations.
        m_cad.LogCalls(true);
        m_cad.ClearCalls();
        Responder().ClearEvents();
    }

    void OpenFixture(const char* name)
    {
        ASSERT_EQ(m_cad.OpenDrawing(FromQtPath(QString(TESSELIN_FIXTURES) + "/cad/" + name)), "");
    }

    CString TempPath(const char* name) const { return FromQtPath(m_dir.filePath(name)); }

    FixedClock m_clock;
    CTickClock* m_previousClock = nullptr;
    QTemporaryDir m_dir;
    CScriptedCadProgram m_cad;
    // Makes m_cad the program that connections find for as long as the scope lives. It takes the
    // address of m_cad, which therefore has to be declared above it.
    CadProgramScope m_scope{&m_cad};
    CCadLink m_link;
};

// Each expected string gives the object, the dispatch id in hex, the kind of access and the typed
// arguments. The entity is created first; the layer is then added to the layer table and last put
// on the entity. A text gets its rotation between creation and layer. An empty layer name skips
// both layer calls, and an empty text sends no call at all.
TEST_F(CadConnectionTest, EachWritingOperationSendsItsMethodAndArgumentsInOrder)
{
    const struct {
        const char* what;
        std::function<void(CCadLink&)> write;
        std::vector<CString> calls;
    } cases[] = {
        {"a line on a layer", [](CCadLink& l) { l.AddLine("高程标注", 1, 2, 3, 4); },
         {"ModelSpace 0x62D call(r8[1,2,0], r8[3,4,0])", "Layers 0x2 call(\"高程标注\")",
          "Entity 0x501 put(\"高程标注\")"}},
        {"a line on the current layer", [](CCadLink& l) { l.AddLine("", 1, 2, 3, 4); },
         {"ModelSpace 0x62D call(r8[1,2,0], r8[3,4,0])"}},
        {"a point keeps its z", [](CCadLink& l) { l.AddPoint("", 1, 2, 3.5); },
         {"ModelSpace 0x61A call(r8[1,2,3.5])"}},
        {"a circle", [](CCadLink& l) { l.AddCircle("", 1, 2, 3); },
         {"ModelSpace 0x60A call(r8[1,2,0], r8 3)"}},
        {"a turned text on a layer", [](CCadLink& l) { l.AddText("坡度标注", 5, 6, "1:1.5", 2.5, kQuarterTurn); },
         {"ModelSpace 0x624 call(\"1:1.5\", r8[5,6,0], r8 2.5)", "Entity 0x7 put(r8 1.5708)",
          "Layers 0x2 call(\"坡度标注\")", "Entity 0x501 put(\"坡度标注\")"}},
        {"an empty text", [](CCadLink& l) { l.AddText("坡度标注", 5, 6, "", 2.5, 0); }, {}},
    };
    ConnectTo(1);
    for (const auto& c : cases) {
        // Cleared for each case, because the comparison covers the whole log and not just its end.
        m_cad.ClearCalls();
        c.write(m_link);
        EXPECT_EQ(CallTexts(m_cad), c.calls) << c.what;
    }
    EXPECT_TRUE(Responder().Messages().empty());
    const auto& added = m_cad.Document()->m_drawing.m_entities;
    // Six cases give five entities, since the empty text creates none. The turned text is
    // therefore the last one, at index 4.
    ASSERT_EQ(added.size(), 5u);
    EXPECT_EQ(added[0].layer, "高程标注");
    // With no layer put on it, the entity stays on the drawing's current layer, here "0".
    EXPECT_EQ(added[1].layer, "0");
    EXPECT_EQ(added[4].text, "1:1.5");
    EXPECT_NEAR(added[4].rotation, 90.0, 1e-12);
    // The layer that was made for the entity exists in the drawing.
    EXPECT_GE(m_cad.Document()->m_drawing.FindLayer("坡度标注"), 0);
}

// A refusal is handled inside the writing operation: it shows a message and returns, so the loop
// goes on to the next line. Ten refusals give ten messages; repeated ones are not merged.
TEST_F(CadConnectionTest, EveryEntityCadRefusesIsReportedInTheProgramsWording)
{
    const struct {
        int program;
        const char* message;
    } programs[] = {{1, "写入AutoCad的dwg格式时发生错误，请尝试使用dxf格式！"},
                    {2, "写入中望Cad的dwg格式时发生错误，请尝试使用dxf格式！"},
                    {3, "写入浩辰Cad的dwg格式时发生错误，请尝试使用dxf格式！"}};
    for (const auto& p : programs) {
        // The same link moves from program to program while the drawing stays open. ConnectTo also
        // clears the messages and the log, so each round counts just its own ten.
        ConnectTo(p.program);
        m_cad.RefuseEntities(10);
        for (int i = 0; i < 10; ++i)
            m_link.AddLine("高程标注", i, 0, i, 1);
        // No layer call follows a refused entity.
        EXPECT_EQ(CallTexts(m_cad).size(), 10u);
        EXPECT_EQ(Responder().Messages(), std::vector<CString>(10, p.message)) << p.program;
    }
    // Without a connection nothing is created either, and the message says so.
    CCadLink idle;
    idle.SetProgram(2);
    Responder().ClearEvents();
    idle.AddCircle("", 1, 2, 3);
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{"写入中望Cad的dwg格式时发生错误，请尝试使用dxf格式！"});
}

// ConnectTo opens the drawing before it connects, so the connection merely attaches to it.
// Disconnect then brings CAD to the front and leaves the drawing alone.
TEST_F(CadConnectionTest, ADrawingOpenBeforeTheConnectionIsLeftShown)
{
    ConnectTo(1);
    m_link.Disconnect();
    EXPECT_EQ(CallTexts(m_cad),
              (std::vector<CString>{"Application 0x1 put(true)", "Application 0x24 call()",
                                    "Application 0x22 put(i4 3)", "Application 0x2C get()"}));
    // The window handle fetched by the last of the four calls is the one raised to the top.
    EXPECT_EQ(m_cad.m_broughtToTop, std::vector<HWND>{0x42});
    // The wait of 200 ms goes through the tick clock, so it is recorded here and costs the test no
    // time.
    EXPECT_EQ(m_clock.waits, std::vector<DWORD>{200});
    EXPECT_EQ(m_link.IsDrawingOpen(), 0);
    // The link has dropped its reference and reports no drawing, while CAD itself still has the
    // drawing open.
    EXPECT_NE(m_cad.Document(), nullptr);

    // Once let go, a second Disconnect calls nothing.
    m_cad.ClearCalls();
    m_link.Disconnect();
    EXPECT_TRUE(m_cad.Calls().empty());
}

TEST_F(CadConnectionTest, ADrawingTheConnectionOpenedIsLetGo)
{
    // No drawing is open yet. The queued file is what CAD opens in the course of Connect, which
    // makes the drawing one that the connection itself brought in.
    m_cad.QueueDrawingFile(FromQtPath(QString(TESSELIN_FIXTURES) + "/cad/readers.dxf"));
    CAutoCadConnection connection;
    EXPECT_EQ(connection.IsDrawingOpen(), 0);
    ASSERT_EQ(connection.Connect(), "");
    // This flag decides what Disconnect does: FALSE for a drawing opened during Connect, TRUE for
    // one that was already open. FALSE leads to the single call below, after which CAD has no
    // document.
    EXPECT_EQ(connection.m_keepOpen, FALSE);
    m_cad.LogCalls(true);
    connection.Disconnect();
    EXPECT_EQ(CallTexts(m_cad), std::vector<CString>{"Application 0x19 call()"});
    EXPECT_EQ(m_cad.Document(), nullptr);
    EXPECT_EQ(connection.IsDrawingOpen(), 0);

    // An empty connection calls nothing, and neither does destroying an attached one.
    m_cad.ClearCalls();
    connection.Disconnect();
    m_cad.OpenDrawingOf({});
    {
        CZwCadConnection attached;
        ASSERT_EQ(attached.Connect(), "");
        EXPECT_EQ(attached.m_keepOpen, TRUE);
        // Clearing is the last step in the block, so a call found in the log afterwards could come
        // only from the destructor.
        m_cad.ClearCalls();
    }
    EXPECT_TRUE(m_cad.Calls().empty());
}

// Each point has a layer of its own, so the layer names reveal the order. Picking indices 0, 1, 2
// (A, B, C) yields a list that starts with C.
TEST_F(CadConnectionTest, TheSelectionComesBackInReverseOrder)
{
    ConnectTo(1, {MakeCadEntity(DxfEntityType::Point, {{1, 0, 0, 0}}, "A"),
                  MakeCadEntity(DxfEntityType::Point, {{2, 0, 0, 0}}, "B"),
                  MakeCadEntity(DxfEntityType::Point, {{3, 0, 0, 0}}, "C")});
    m_cad.QueueSelection({0, 1, 2});
    CDispatchList entities;
    ASSERT_EQ(m_link.SelectEntities(entities, "请选择：", 0), 1);
    std::vector<CString> layers;
    for (int i = 0; i < entities.GetSize(); ++i) {
        CString layer, className;
        BOOL visible = FALSE;
        m_link.GetEntityInfo(entities[i], layer, className, visible);
        layers.push_back(layer);
    }
    EXPECT_EQ(layers, (std::vector<CString>{"C", "B", "A"}));
    // The last argument was 0 and something was selected, so CAD keeps its window as it is.
    EXPECT_EQ(m_cad.m_nMinimizations, 0);
}

// An empty selection minimises CAD once by itself, and a minimise argument of 1 adds another time.
// The expected counts are thus 1 for argument 0 and 2 for argument 1.
TEST_F(CadConnectionTest, AnEmptySelectionAlwaysMinimisesCad)
{
    ConnectTo(1, {MakeCadEntity(DxfEntityType::Point, {{1, 0, 0, 0}})});
    for (const int minimise : {0, 1}) {
        // Without a new tick the second round would ask for a set name that already exists, and
        // would test that refusal instead of an empty selection.
        ++m_clock.tick; // a selection set of its own
        m_cad.m_nMinimizations = 0;
        m_cad.QueueSelection({});
        CDispatchList entities;
        EXPECT_EQ(m_link.SelectEntities(entities, "请选择：", minimise), 0);
        EXPECT_EQ(m_cad.m_nMinimizations, 1 + minimise);
    }
}

// The number in the name is the tick count modulo 50000000: 123456789 - 2 * 50000000 = 23456789,
// 49999999 stays as it is, and 50000000 becomes 0. Names therefore come round again after 50000000
// ms.
TEST_F(CadConnectionTest, SelectionSetsAreNamedByTheTickCount)
{
    ConnectTo(1, {MakeCadEntity(DxfEntityType::Point, {{1, 0, 0, 0}})});
    const struct {
        DWORD tick;
        const char* call;
    } cases[] = {{123456789, "SelectionSets 0x2 call(\"Vaza23456789\")"},
                 {49999999, "SelectionSets 0x2 call(\"Vaza49999999\")"},
                 {50000000, "SelectionSets 0x2 call(\"Vaza0\")"}};
    for (const auto& c : cases) {
        m_clock.tick = c.tick;
        m_cad.ClearCalls();
        m_cad.QueueSelection({0});
        CDispatchList entities;
        EXPECT_EQ(m_link.SelectEntities(entities, "请选择：", 0), 1);
        const std::vector<CString> calls = CallTexts(m_cad);
        // The log holds other calls of the selection too, so the two that matter are searched for,
        // wherever they stand.
        EXPECT_NE(std::find(calls.begin(), calls.end(), CString(c.call)), calls.end()) << c.tick;
        // The filter takes the visible entities.
        EXPECT_NE(std::find(calls.begin(), calls.end(), CString("SelectionSet 0xD call(i2[60], var[\"0\"])")),
                  calls.end());
    }

    // A set of the same name exists already: CAD refuses it, the user reads why.
    m_clock.tick = 123456789;
    m_cad.m_nMinimizations = 0;
    CDispatchList entities;
    EXPECT_EQ(m_link.SelectEntities(entities, "请选择：", 0), 0);
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{"选择集“Vaza23456789”已经存在。"});
    // A refused set ends like an empty selection: result 0 and CAD minimised once, even though the
    // argument was 0.
    EXPECT_EQ(m_cad.m_nMinimizations, 1);
}

// A line break goes in front of the message and another behind it. A message that already ends in
// a line break is sent unchanged, with none added in front, and an empty one makes no call.
TEST_F(CadConnectionTest, APromptStandsOnALineOfItsOwn)
{
    const struct {
        const char* message;
        std::vector<CString> calls;
    } cases[] = {
        {"请选择拟导入的一条多段线：", {"Utility 0x60020014 call(\"\n请选择拟导入的一条多段线：\n\")"}},
        {"已换行\n", {"Utility 0x60020014 call(\"已换行\n\")"}},
        {"", {}},
    };
    m_cad.OpenDrawingOf({});
    CGstarCadConnection connection;
    ASSERT_EQ(connection.Connect(), "");
    m_cad.LogCalls(true);
    for (const auto& c : cases) {
        m_cad.ClearCalls();
        connection.Prompt(c.message);
        // The message is GBK text, so it is converted to UTF-8 to be readable in the test output.
        EXPECT_EQ(CallTexts(m_cad), c.calls) << GbkToUtf8(c.message);
    }
}

TEST_F(CadConnectionTest, PolylinesGiveTheirVerticesAndClosingVertex)
{
    OpenFixture("readers.dxf");
    ConnectTo(1);
    CDispatchList all;
    ASSERT_EQ(m_link.GetModelSpaceEntities(all), 1);
    // The tests below address the fixture's entities by their index in model space, so reordering
    // readers.dxf would break them.
    ASSERT_EQ(all.GetSize(), 10);

    // The closed LWPOLYLINE (0,0) (10,0) (10,5) at elevation 2.
    CString layer, className;
    CArray<CCadPt> points;
    m_cad.ClearCalls();
    ASSERT_EQ(m_link.ReadEntityPoints(all[0], points, layer, className), 1);
    EXPECT_EQ(className, "AcDbPolyline");
    EXPECT_EQ(layer, "PL");
    // Columns are x, y and bulge. Three stored vertices give four points: the closed polyline
    // repeats its first vertex at the end, bulge 0.5 included.
    const double expected[4][3] = {{0, 0, 0.5}, {10, 0, 0}, {10, 5, -0.25}, {0, 0, 0.5}};
    ASSERT_EQ(points.GetSize(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(points[i].x, expected[i][0]) << i;
        EXPECT_EQ(points[i].y, expected[i][1]) << i;
        EXPECT_EQ(points[i].z, 2.0) << i;
        EXPECT_EQ(points[i].bulge, expected[i][2]) << i;
    }
    // Bulges are not part of the coordinate array; each is fetched by a call of its own with the
    // vertex index.
    const std::vector<CString> calls = CallTexts(m_cad);
    for (const char* bulge : {"Entity 0x6 call(i4 0)", "Entity 0x6 call(i4 1)", "Entity 0x6 call(i4 2)"})
        EXPECT_NE(std::find(calls.begin(), calls.end(), CString(bulge)), calls.end()) << bulge;

    // The 2-D polyline's vertices lie at z 7 in the file; every record carries the elevation 3.
    ASSERT_EQ(m_link.ReadEntityPoints(all[1], points, layer, className), 1);
    EXPECT_EQ(className, "AcDb2dPolyline");
    // The array still held the four points of the polyline before, so a count of 3 also shows that
    // a reader replaces the contents and does not append.
    ASSERT_EQ(points.GetSize(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(points[i].z, 3.0);
    EXPECT_EQ(points[2].y, 14.0);

    // A line gives its two ends with their own z.
    ASSERT_EQ(m_link.ReadEntityPoints(all[5], points, layer, className), 1);
    ASSERT_EQ(points.GetSize(), 2);
    EXPECT_EQ(points[1].x, 3.0);
    EXPECT_EQ(points[1].z, 2.0);
    EXPECT_EQ(layer, "L");

    // A circle has no vertices: nothing, the layer as it was.
    layer = "不变";
    // On an entity without vertices the points are emptied and the class name is still filled in,
    // so a caller can tell what was picked.
    EXPECT_EQ(m_link.ReadEntityPoints(all[4], points, layer, className), 0);
    EXPECT_EQ(points.GetSize(), 0);
    EXPECT_EQ(layer, "不变");
    EXPECT_EQ(className, "AcDbCircle");
}

TEST_F(CadConnectionTest, AnElevationStandsForTheVertexZOfA2dPolyline)
{
    // A point is given as x, y, z, bulge. The vertex heights 9 and -4 differ from each other and
    // from the elevation 1.5, so a reader that took either would be noticed.
    CDxfEntity polyline = MakeCadEntity(DxfEntityType::Polyline2d, {{0, 0, 9, 0}, {5, 0, -4, 0}}, "P");
    polyline.elevation = 1.5;
    polyline.closed = true;
    ConnectTo(3, {polyline});
    CDispatchList all;
    ASSERT_EQ(m_link.GetModelSpaceEntities(all), 1);
    CString layer;
    CArray<CCadPt> points;
    ASSERT_EQ(m_link.Read2dPolyline(all[0], layer, points), 1);
    // Two vertices plus the closing one, which returns to the first at x = 0.
    ASSERT_EQ(points.GetSize(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(points[i].z, 1.5);
    EXPECT_EQ(points[2].x, 0.0);
}

// An entity that hands out a coordinate array of five doubles.
class OddPolyline : public IDispatch {
public:
    // The object lives on the test's stack, so the reference count is a constant and Release must
    // not delete anything.
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return 1; }
    // Answers by dispatch id alone and ignores the access flags. Ids outside the few that the
    // polyline reader needs give DISP_E_MEMBERNOTFOUND.
    HRESULT Invoke(DISPID id, WORD, DISPPARAMS* params, VARIANT* result, EXCEPINFO*) override
    {
        using namespace CadDispId;
        switch (id) {
        case EntityLayer:
            result->vt = VT_BSTR;
            // The string is newly allocated; under the COM rules the receiver of the result frees
            // it.
            result->bstrVal = GbkToBstr("X");
            return S_OK;
        case PolylineElevation:
            result->vt = VT_R8;
            result->dblVal = 0.0;
            return S_OK;
        case PolylineCoordinates: {
            const double values[5] = {1, 2, 3, 4, 5};
            MakeSafeArrayR8(values, 1, 5, result);
            return S_OK;
        }
        // The bulge is computed from the index passed in, 0.1 for vertex 1, so the test can see
        // that the reader asks for the right vertex.
        case LwPolylineBulge:
            result->vt = VT_R8;
            result->dblVal = 0.1 * params->rgvarg[0].lVal;
            return S_OK;
        case LwPolylineClosed:
            result->vt = VT_BOOL;
            // Reported as open, so no closing vertex is added and the point count reflects the
            // coordinate array alone.
            result->boolVal = VARIANT_FALSE;
            return S_OK;
        default: return DISP_E_MEMBERNOTFOUND;
        }
    }
};

// The array is read in x, y pairs: 1, 2, 3, 4, 5 gives (1,2) and (3,4), and the 5 without a
// partner is dropped.
TEST_F(CadConnectionTest, AnOddCoordinateArrayLosesItsLastElement)
{
    OddPolyline odd;
    CString layer;
    CArray<CCadPt> points;
    // The reader is static and takes a bare IDispatch, so neither a connection nor the scripted
    // CAD takes part.
    CAutoCadConnection::ReadPolyline(&odd, &layer, &points);
    ASSERT_EQ(points.GetSize(), 2);
    EXPECT_EQ(points[1].x, 3.0);
    EXPECT_EQ(points[1].y, 4.0);
    EXPECT_DOUBLE_EQ(points[1].bulge, 0.1);
}

TEST_F(CadConnectionTest, TheOtherReadersGiveWhatTheirClassHolds)
{
    OpenFixture("readers.dxf");
    ConnectTo(2);
    CDispatchList all;
    ASSERT_EQ(m_link.GetModelSpaceEntities(all), 1);
    CString layer, text;
    CArray<CCadPt> points;
    double x = 0, y = 0, z = 0, radius = 0, first = 0, second = 0;

    // A spline without fit points gives its control points.
    ASSERT_EQ(m_link.ReadSpline(all[2], points), 1);
    ASSERT_EQ(points.GetSize(), 4);
    EXPECT_EQ(points[1].y, 2.0);
    EXPECT_EQ(points[3].z, 1.5);

    ASSERT_EQ(m_link.ReadText(all[3], layer, x, y, z, text), 1);
    EXPECT_EQ(text, "abc\ndef°");
    EXPECT_EQ(layer, "注");
    EXPECT_EQ(x, 1.0);

    m_link.ReadCircle(all[4], layer, x, y, z, radius);
    EXPECT_EQ(layer, "C");
    EXPECT_EQ(x, 5.0);
    EXPECT_EQ(radius, 2.0);

    m_link.ReadText(all[6], layer, x, y, z, text);
    EXPECT_EQ(text, "12.5");
    EXPECT_EQ(y, 200.0);

    // An arc: start, end, centre; its radius and swept angle.
    m_link.ReadArc(all[7], layer, points, first, second);
    // The numbers fit together: centre x 10 plus radius 5 gives the start at x 15, which is angle
    // 0. A quarter turn later the end lies straight above the centre, at y 25. The swept angle
    // comes back in radians.
    ASSERT_EQ(points.GetSize(), 3);
    EXPECT_NEAR(points[0].x, 15.0, 1e-12);
    EXPECT_NEAR(points[1].y, 25.0, 1e-12);
    EXPECT_EQ(points[2].x, 10.0);
    EXPECT_EQ(first, 5.0);
    EXPECT_NEAR(second, kQuarterTurn, 1e-12);

    m_link.ReadPoint(all[8], layer, x, y, z);
    EXPECT_EQ(z, 32.0);
    layer = "不变";
    // This reader gives the insertion point and takes no layer argument; the layer and the class
    // name of a block reference come from GetEntityInfo.
    ASSERT_EQ(m_link.ReadBlockReference(all[9], x, y, z), 1);
    EXPECT_EQ(x, 40.0);
    EXPECT_EQ(layer, "不变");

    CString className;
    BOOL visible = FALSE;
    m_link.GetEntityInfo(all[9], layer, className, visible);
    EXPECT_EQ(className, "AcDbBlockReference");
    EXPECT_EQ(layer, "B");
    EXPECT_TRUE(visible);
}

TEST_F(CadConnectionTest, PickPolylineTriesTheSelectionInReverseOrder)
{
    OpenFixture("readers.dxf");
    ConnectTo(1);
    // The circle, then the line.
    m_cad.QueueSelection({4, 5});
    CString layer, className;
    CArray<CCadPt> points;
    // The selection comes back reversed, so the line at index 5 is tried before the circle at
    // index 4 and supplies the two points.
    ASSERT_EQ(m_link.PickPolyline(layer, className, points, "请选择拟导入的一条多段线：", 1), 1);
    EXPECT_EQ(className, "AcDbLine");
    ASSERT_EQ(points.GetSize(), 2);
    EXPECT_EQ(points[0].x, 0.0);
    EXPECT_EQ(points[1].y, 4.0);
    EXPECT_EQ(m_cad.m_prompts.back(), "\n请选择拟导入的一条多段线：\n");

    m_cad.QueueSelection({4});
    // With the circle alone no candidate has vertices. The result is 0, and the points left from
    // the first pick are cleared.
    EXPECT_EQ(m_link.PickPolyline(layer, className, points, "请选择拟导入的一条多段线：", 1), 0);
    EXPECT_EQ(points.GetSize(), 0);
}

TEST_F(CadConnectionTest, TheOtherProgramsHandOutA64BitWindowHandle)
{
    for (const int program : {2, 3}) {
        // The upper half of this handle is not zero, so a conversion that mixed it into the result
        // would show up. The low 32 bits are 0x42.
        CScriptedCadProgram cad(0x1234567800000042LL);
        // While this inner scope lives, connections find this program and not the fixture's m_cad.
        CadProgramScope scope(&cad);
        cad.OpenDrawingOf({});
        CCadLink link;
        link.SetProgram(program);
        CString error;
        link.Connect(error);
        ASSERT_EQ(error, "");
        link.ActivateApp();
        EXPECT_EQ(cad.m_broughtToTop, std::vector<HWND>{0x42}) << program;
        EXPECT_EQ(cad.m_nActivations, 1);
    }
}

TEST_F(CadConnectionTest, SwitchingTheProgramLetsTheAttachedConnectionGo)
{
    ConnectTo(3);
    m_link.SetProgram(1);
    // SetProgram disconnects the old connection as Disconnect would, starting with the call that
    // makes CAD visible.
    EXPECT_EQ(CallTexts(m_cad).front(), "Application 0x1 put(true)");
    EXPECT_EQ(m_link.IsDrawingOpen(), 0);
    // Going back to the earlier program does not revive its connection; a new Connect is needed.
    m_link.SetProgram(3);
    EXPECT_EQ(m_link.IsDrawingOpen(), 0);
}

// An empty prompt from the caller is replaced by the link's own wording. Esc raises an automation
// error, which is taken as an empty answer without a message to the user.
TEST_F(CadConnectionTest, GetStringShowsTheCallersPromptElseItsOwnAndEscGivesNothing)
{
    ConnectTo(1);
    m_cad.QueueText("JD12");
    EXPECT_EQ(m_link.GetString("请输入该点名或编号(不输前缀): "), "JD12");
    EXPECT_EQ(m_cad.m_prompts.back(), "请输入该点名或编号(不输前缀): ");
    EXPECT_EQ(CallTexts(m_cad).back(), "Utility 0x6002000A call(i4 0, \"请输入该点名或编号(不输前缀): \")");
    m_cad.QueueText("A1");
    EXPECT_EQ(m_link.GetString(""), "A1");
    EXPECT_EQ(m_cad.m_prompts.back(), "请输入该点名称: ");
    m_cad.QueueCancel();
    EXPECT_EQ(m_link.GetString("请输入该点名称: "), "");
    EXPECT_TRUE(Responder().Messages().empty());
}

TEST_F(CadConnectionTest, APickSendsItsBasePointOrTheMissingArgument)
{
    ConnectTo(1);
    m_cad.QueuePoint(1.5, 2.5, 3.5);
    double x = 0, y = 0, z = 0;
    ASSERT_EQ(m_link.GetPoint(x, y, z, "请点取基准点"), 1);
    EXPECT_EQ(z, 3.5);
    // The pick without a base point passes the missing argument, which the scripted CAD records as
    // NaN coordinates. A base of 0,0,0 would be a real point and must not be confused with it.
    EXPECT_TRUE(std::isnan(m_cad.m_basePoints.back().x));
    COleVariant base;
    const double from[3] = {1.5, 2.5, 3.5};
    MakeSafeArrayR8(from, 1, 3, &base);
    m_cad.QueueCancel();
    // Set to a value the pick does not supply, to show that a cancelled pick leaves the caller's
    // coordinates untouched.
    x = 7;
    EXPECT_EQ(m_link.GetPoint(x, y, z, "请点取下一点", base), 0);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(m_cad.m_basePoints.back().y, 2.5);
    EXPECT_EQ(CallTexts(m_cad).back(), "Utility 0x60020010 call(r8[1.5,2.5,3.5], \"请点取下一点\")");
}

TEST_F(CadConnectionTest, AnErrorReadingTheDrawingIsShownAndGivesNothing)
{
    ConnectTo(1, {MakeCadEntity(DxfEntityType::Point, {{1, 0, 0, 0}})});
    // Armed after ConnectTo, so the failure hits the reading of the entity count and not the
    // connecting.
    m_cad.FailCall("ModelSpace", CadDispId::ModelSpaceCount, DISPATCH_PROPERTYGET, "图形正在重生成。");
    CDispatchList entities;
    EXPECT_EQ(m_link.GetModelSpaceEntities(entities), 0);
    EXPECT_EQ(entities.GetSize(), 0);
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{"图形正在重生成。"});
}

// The link is new in each round, so the first read finds no connection and the second, after
// Connect, reaches the drawing. Both messages are collected and compared in that order.
TEST_F(CadConnectionTest, ModelSpaceMessagesAreEachProgramsOwn)
{
    const struct {
        int program;
        const char* notConnected;
        const char* noDrawing;
    } programs[] = {{1, "CAD未连接成功。", "CAD未打开图形。"},
                    {2, "中望CAD未连接成功。", "中望CAD未打开图形。"},
                    {3, "浩辰CAD未连接成功。", "浩辰CAD未打开图形。"}};
    for (const auto& p : programs) {
        CCadLink link;
        link.SetProgram(p.program);
        CDispatchList entities;
        Responder().ClearEvents();
        EXPECT_EQ(link.GetModelSpaceEntities(entities), 0);
        // The drawing is open but has no entities, and an empty model space is what brings up the
        // "no drawing open" message.
        m_cad.OpenDrawingOf({});
        CString error;
        link.Connect(error);
        EXPECT_EQ(link.GetModelSpaceEntities(entities), 0);
        EXPECT_EQ(Responder().Messages(), (std::vector<CString>{p.notConnected, p.noDrawing}));
        // Closed so that the next program starts without a drawing and opens its own.
        m_cad.CloseDrawing();
    }
}

// A link without a program does nothing and stays silent. That differs from a link with a program
// but no connection, where writing an entity or reading model space shows a message.
TEST_F(CadConnectionTest, WithNoProgramSelectedNothingIsTouched)
{
    m_cad.OpenDrawingOf({MakeCadEntity(DxfEntityType::Line, {{0, 0, 0, 0}, {1, 1, 0, 0}})});
    m_cad.LogCalls(true);
    CCadLink link;
    EXPECT_EQ(link.IsDrawingOpen(), 0);
    link.AddLine("道路中线", 0, 0, 5, 5);
    CDispatchList entities;
    EXPECT_EQ(link.GetModelSpaceEntities(entities), 0);
    CStringArray layers;
    EXPECT_EQ(link.GetLayerNames(layers), 0);
    double x = 0, y = 0, z = 0;
    EXPECT_EQ(link.GetPoint(x, y, z, "点"), 0);
    EXPECT_EQ(m_cad.Document()->m_drawing.m_entities.size(), 1u);
    EXPECT_TRUE(m_cad.Calls().empty());
    EXPECT_TRUE(Responder().Messages().empty());
}

TEST_F(CadConnectionTest, ConnectWithoutADrawingGivesTheReasonUnlessTheUserOpensOne)
{
    // No drawing is open and no file is queued, so Connect has nothing to attach to and puts its
    // reason in error.
    m_link.SetProgram(3);
    CString error;
    m_link.Connect(error);
    EXPECT_NE(error, "");
    EXPECT_EQ(m_link.IsDrawingOpen(), 0);

    m_cad.QueueDrawingFile(FromQtPath(QString(TESSELIN_FIXTURES) + "/dxf_r12_closed_polyline.dxf"));
    // The same link can try again. error still holds the first reason here, so the check below
    // also shows that a successful Connect empties it.
    m_link.Connect(error);
    EXPECT_EQ(error, "");
    CStringArray layers;
    EXPECT_EQ(m_link.GetLayerNames(layers), 1);
    EXPECT_EQ(layers.GetSize(), 2);
}

TEST_F(CadConnectionTest, AddedEntitiesAreSavedIntoTheUsersFileKeepingEveryOtherByte)
{
    const CString path = TempPath("road.dxf");
    const std::string original = ReadFileBytes(FromQtPath(QString(TESSELIN_FIXTURES) + "/cad/hatch_block.dxf"));
    // Works on a copy, because saving writes back to the path the drawing was opened from.
    WriteFileBytes(path, original);
    ASSERT_EQ(m_cad.OpenDrawing(path), "");
    ConnectTo(1);
    // RunCadCommand returns true when the body ran to its end without an automation error leaving
    // it.
    EXPECT_TRUE(RunCadCommand(m_link, [&] {
        m_link.AddLine("道路中线", 100.0, 200.0, 300.0, 400.5);
        // Layer "0" is there already, so this line must not add a second entry to the layer table.
        m_link.AddLine("0", 1.0, 2.0, 3.0, 4.0);
        m_link.AddText("高程标注", 5, 6, "12.5", 2.5, kQuarterTurn);
        m_link.Disconnect();
    }));
    EXPECT_TRUE(Responder().Messages().empty());

    CDxfDrawing saved;
    ASSERT_EQ(ReadDxfFile(path, saved), "");
    // The hatch (known by its class alone), the block reference, the line and the three new.
    ASSERT_EQ(saved.m_entities.size(), 6u);
    EXPECT_EQ(saved.m_entities[0].className, "AcDbHatch");
    const CDxfEntity& line = saved.m_entities[3];
    EXPECT_EQ(line.type, DxfEntityType::Line);
    EXPECT_EQ(line.layer, "道路中线");
    EXPECT_DOUBLE_EQ(line.points[1].y, 400.5);
    EXPECT_EQ(saved.m_entities[4].layer, "0");
    EXPECT_EQ(saved.m_entities[5].text, "12.5");
    EXPECT_NEAR(saved.m_entities[5].rotation, 90.0, 1e-9);
    ASSERT_GE(saved.FindLayer("道路中线"), 0);
    ASSERT_GE(saved.FindLayer("高程标注"), 0);

    // Taking out the inserted layers and entities, and putting the old seed back, gives the
    // file as it was: the hatch and the block stay byte for byte.
    std::string bytes = ReadFileBytes(path);
    const char* layerEnd = "  0\r\nENDTAB\r\n  0\r\nTABLE\r\n  2\r\nBLOCK_RECORD";
    // Text before the insertion keeps its offset, so the inserted part starts where the marker
    // stood originally and is as long as the marker has moved. A marker moved from 1000 to 1120
    // means 120 bytes out from 1000. This relies on the new handle seed, further up in the header,
    // having as many digits as the old.
    bytes.erase(original.find(layerEnd), bytes.find(layerEnd) - original.find(layerEnd));
    const char* entitiesEnd = "  0\r\nENDSEC\r\n  0\r\nSECTION\r\n  2\r\nOBJECTS";
    // Has to follow the removal of the layers: only with those gone does everything up to the end
    // of the entities stand at its original offset again.
    bytes.erase(original.find(entitiesEnd), bytes.find(entitiesEnd) - original.find(entitiesEnd));
    // 16 is the length of the text searched for: 9 for $HANDSEED, 3 for the code line and 2 for
    // each of the two line ends. seed is thus the first character of the value.
    const std::size_t seed = bytes.find("$HANDSEED\r\n  5\r\n") + 16;
    bytes.replace(seed, bytes.find("\r\n", seed) - seed, "33");
    EXPECT_EQ(bytes, original);
}

// The document keeps its file's places from save to save, moved by what it inserted, and reads a
// file that another program changed in the meantime again. Its twin knows nothing of the file
// and reads it at every save: the two must write the same bytes. The fixtures: CR LF with
// handles; UTF-8 without handles; R12 whose entities stand on layers its table lacks.
TEST_F(CadConnectionTest, EverySaveInsertsWhereAReadingOfTheFileAsItStandsWould)
{
    // The type is not set, so the entity keeps the default one; the text further down overrides
    // it.
    const auto line = [](const char* layer, double x) {
        CDxfEntity entity;
        entity.layer = layer;
        entity.points = {{x, 1.0, 0.0, 0.0}, {x + 5.0, 2.0, 0.0, 0.0}};
        return entity;
    };
    // Another program's LINE on layer 0, before the ENDSEC that closes the entities.
    const auto otherProgramsSave = [](const CString& path) {
        std::string bytes = ReadFileBytes(path);
        // Follows the line ends of the file, since the fixtures do not all use the same.
        const std::string eol = bytes.find("\r\n") != std::string::npos ? "\r\n" : "\n";
        const std::size_t end = bytes.find("ENDSEC", bytes.find("ENTITIES"));
        // end - 1 is the line feed that closes the group code line above ENDSEC. Searching back
        // from end - 2 skips it and finds the one before, so codeLine is the start of that code
        // line. In "x\n  0\nENDSEC" end is 6, the search finds 1, and the new entity goes in at 2,
        // ahead of the whole pair.
        const std::size_t codeLine = bytes.rfind('\n', end - 2) + 1;
        bytes.insert(codeLine, "0" + eol + "LINE" + eol + "8" + eol + "0" + eol + "10" + eol + "7.0" + eol +
                                   "20" + eol + "8.0" + eol + "11" + eol + "9.0" + eol + "21" + eol + "10.0" + eol);
        WriteFileBytes(path, bytes);
    };
    for (const char* fixture : {"hatch_block.dxf", "pier_structures.dxf", "r12_arcs.dxf"}) {
        for (const bool changedBetween : {false, true}) {
            SCOPED_TRACE(std::string(fixture) + (changedBetween ? ", changed between the saves" : ""));
            const std::string original = ReadFileBytes(FromQtPath(QString(TESSELIN_FIXTURES) + "/cad/" + fixture));
            const CString kept = TempPath("kept.dxf");
            const CString read = TempPath("read.dxf");
            WriteFileBytes(kept, original);
            WriteFileBytes(read, original);
            ASSERT_EQ(m_cad.OpenDrawing(kept), "");
            CCadDocument& document = *m_cad.Document();
            // Copied now, because the last entity changes as soon as others are added. The layer
            // is one that the fixture's entities already use, whether or not the table lists it.
            const CString drawnLayer = document.m_drawing.m_entities.back().layer;
            // Builds a fresh document from the file on each call, so no position is carried over
            // from an earlier save. The assertions leave just this lambda; the byte comparison
            // after it then catches the difference.
            const auto twinSaves = [&](const std::vector<CDxfEntity>& added) {
                CCadDocument twin;
                ASSERT_EQ(ReadDxfFile(read, twin.m_drawing), "");
                twin.m_strPath = read;
                // Marks all entities just read as already in the file, so that Save inserts the
                // added ones alone.
                twin.m_nSavedEntities = twin.m_drawing.m_entities.size();
                for (const CDxfEntity& entity : added)
                    twin.Add(entity);
                ASSERT_EQ(twin.Save(), "");
            };

            // One line on a layer new to the file and one on a layer already in use, so both ways
            // of treating the layer table are covered.
            const std::vector<CDxfEntity> first = {line("甲", 1.0), line(drawnLayer, 2.0)};
            for (const CDxfEntity& entity : first)
                document.Add(entity);
            ASSERT_EQ(document.Save(), "");
            twinSaves(first);
            ASSERT_EQ(ReadFileBytes(kept), ReadFileBytes(read));
            if (changedBetween) {
                // Both files get the same foreign line. The positions the open document remembers
                // for its file are now out of date, while the twin reads the file afresh anyway.
                otherProgramsSave(kept);
                otherProgramsSave(read);
            }
            CDxfEntity text = line("乙", 3.0);
            text.type = DxfEntityType::Text;
            // The helper gives two points; a text has one, its insertion point.
            text.points.resize(1);
            text.text = "K1+200";
            text.height = 2.5;
            // The first layer comes up again, now already in the table from the first save, next
            // to another new one.
            const std::vector<CDxfEntity> second = {line("甲", 4.0), text};
            for (const CDxfEntity& entity : second)
                document.Add(entity);
            ASSERT_EQ(document.Save(), "");
            twinSaves(second);
            EXPECT_EQ(ReadFileBytes(kept), ReadFileBytes(read));

            CDxfDrawing saved;
            ASSERT_EQ(ReadDxfFile(kept, saved), "");
            CDxfDrawing before;
            ASSERT_EQ(ReadDxf(original, before), "");
            // Two saves of two entities each make 4, and the line written in between by the other
            // program adds 1.
            EXPECT_EQ(saved.m_entities.size(), before.m_entities.size() + 4 + (changedBetween ? 1 : 0));
            EXPECT_EQ(saved.m_entities.back().text, "K1+200");
            // Ends the life of the document reference above and lets the next round open a drawing
            // at the same path.
            m_cad.CloseDrawing();
        }
    }
}

TEST_F(CadConnectionTest, ANewDrawingIsWrittenWholeToTheFileTheUserNamesAndStaysShown)
{
    // No drawing is open, so the connection starts a new one without a file. The call also selects
    // the program, as GetProgram shows.
    ASSERT_EQ(m_link.ConnectForOutput(1), 1);
    EXPECT_EQ(m_link.GetProgram(), 1);
    m_link.AddLine("道路中线", 0.0, 0.0, 10.0, 0.0);
    m_link.AddPoint("测点", 1.0, 2.0, 3.0);
    const CString path = TempPath("new.dxf");
    // The answer must be ready before Disconnect, because that is when the new drawing is saved
    // and the user is asked for a file name.
    Responder().AnswerFileDialog(path);
    m_link.Disconnect();
    EXPECT_GE(m_cad.m_nActivations, 1);
    ASSERT_NE(m_cad.Document(), nullptr);
    // The drawing takes on the chosen path and remains open in CAD.
    EXPECT_EQ(m_cad.Document()->m_strPath, path);

    CDxfDrawing saved;
    ASSERT_EQ(ReadDxfFile(path, saved), "");
    ASSERT_EQ(saved.m_entities.size(), 2u);
    EXPECT_EQ(saved.m_entities[0].layer, "道路中线");
    EXPECT_EQ(saved.m_entities[1].type, DxfEntityType::Point);
    EXPECT_EQ(saved.m_entities[1].points[0].z, 3.0);
}

// Unlike a refused entity, this error is not handled by AddLine. It leaves the body of the
// command, and RunCadCommand catches it, shows its text, minimises CAD, releases the connection
// and returns false.
TEST_F(CadConnectionTest, AnErrorNoOperationHandlesEndsTheCommandAtItsGuard)
{
    ConnectTo(1);
    m_cad.FailCall("ModelSpace", CadDispId::AddLine, DISPATCH_METHOD, "写入失败：图形只读。");
    int drawn = 0;
    EXPECT_FALSE(RunCadCommand(m_link, [&] {
        m_link.AddLine("", 0, 0, 1, 1);
        ++drawn;
    }));
    // The error left AddLine before the increment, so the rest of the command was skipped.
    EXPECT_EQ(drawn, 0);
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{"写入失败：图形只读。"});
    EXPECT_EQ(m_cad.m_nMinimizations, 1);
    EXPECT_EQ(m_link.IsDrawingOpen(), 0);
    // Released without a call on CAD: nothing more was logged after the minimising.
    EXPECT_EQ(CallTexts(m_cad).back(), "Application 0x22 put(i4 2)");
}

} // namespace
