// The CAD link over a scripted CAD program: the text clean-up, forwarding by the selected
// program, picking, selecting, reading, adding and saving what was added into DXF files.

#include "dxf_audit.h"
#include "graphics/cad_link.h"
#include "graphics/cad_text.h"
#include "graphics/dxf_reader.h"
#include "platform/codepage.h"
#include "platform/file_paths.h"
#include "scripted_cad_program.h"
#include "scripted_interaction.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

TEST(CleanCadText, FormattingCodesAndSpecialCharacters)
{
    // Codes with an argument, such as \f and \H, run to their semicolon, and braces vanish. \U+
    // takes four hex digits, so in \U+0041B the B stays as text; an unknown %% code gives nothing.
    const struct {
        const char* text;
        const char* plain;
    } cases[] = {
        {"{\\fSimSun|b0;高程}%%c12", "高程Ф12"},
        {"1\\P2", "1\n2"},
        {"50%%%", "50%"},
        {"%%x", ""},
        {"A\\", "A"},
        {"1\\U+4", "1"},
        {"1\\U+123", "123"},
        {"\\U+0041B", "AB"},
        {"\\U+4E2D", "中"},
        {"%%d%%p5%", "°±5%"},
        {"\\Labc\\l\\H2.5x;def", "abcdef"},
        {"乗\\P亅", "乗\n亅"}, // trail bytes "\\" and "|" are no codes
    };
    // The texts are GBK bytes; they are turned into UTF-8 so that a failure can be read.
    for (const auto& c : cases)
        EXPECT_EQ(CleanCadText(c.text), c.plain) << GbkToUtf8(c.text);
}

// The fixture supplies a scripted program and a temporary directory but no link: the tests make
// their own, because what a link does before it has a program or a connection is part of what they
// check.
class CadLinkTest : public ::testing::Test {
protected:
    // The shared document lets a test look at the drawing behind the link's back, to see what was
    // added or left alone.
    std::shared_ptr<CCadDocument> Drawing(std::vector<CDxfEntity> entities)
    {
        return m_cad.OpenDrawingOf(std::move(entities));
    }

    static CDxfEntity Entity(DxfEntityType type, std::vector<CDxfVertex> points,
                             const char* layer = "0", const char* text = "")
    {
        return MakeCadEntity(type, std::move(points), layer, text);
    }

    CString TempPath(const char* name) const { return FromQtPath(m_dir.filePath(name)); }

    // Files are written here and not beside the fixtures; Qt removes the directory when the object
    // is destroyed. As the first member it outlives the others.
    QTemporaryDir m_dir;
    CScriptedCadProgram m_cad;
    CadProgramScope m_scope{&m_cad};
};

// A drawing is open in the program, but the link has no program selected. Its calls return 0 or
// empty values without a message, unlike a link with a selected program that is not connected.
TEST_F(CadLinkTest, WithNoProgramSelectedNothingIsTouched)
{
    auto document = Drawing({Entity(DxfEntityType::Line, {{0, 0, 0, 0}, {1, 1, 0, 0}})});
    CCadLink link;
    EXPECT_EQ(link.IsDrawingOpen(), 0);
    EXPECT_EQ(link.GetEntityClass(&document->m_drawing.m_entities[0]), "");
    link.AddLine("道路中线", 0, 0, 5, 5);
    CArray<CCadEntity> entities;
    EXPECT_EQ(link.GetModelSpaceEntities(entities), 0);
    CStringArray layers;
    EXPECT_EQ(link.GetLayerNames(layers), 0);
    double x = 0, y = 0, z = 0;
    EXPECT_EQ(link.GetPoint(x, y, z, "点"), 0);
    // The one line given at the start is still alone: AddLine above did not reach the document.
    EXPECT_EQ(document->m_drawing.m_entities.size(), 1u);
    EXPECT_TRUE(m_cad.m_prompts.empty());
    EXPECT_TRUE(Responder().Messages().empty());
}

TEST_F(CadLinkTest, ConnectingSettlesOnTheFirstProgramAndSetProgramDisconnects)
{
    Drawing({});
    CCadLink link;
    CString error;
    // No program was set before, so Connect makes the choice itself, and GetProgram tells which
    // one it took.
    link.Connect(error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(link.GetProgram(), 1);
    EXPECT_EQ(link.IsDrawingOpen(), 1);
    link.SetProgram(1); // the same program still lets the drawing go
    EXPECT_EQ(link.IsDrawingOpen(), 0);
    // The link connects again first; otherwise the 0 after SetProgram(2) would just be left over
    // from the call before.
    link.Connect(error);
    link.SetProgram(2);
    EXPECT_EQ(link.IsDrawingOpen(), 0);
}

TEST_F(CadLinkTest, ConnectWithoutADrawingGivesTheReasonUnlessTheUserOpensOne)
{
    CCadLink link;
    link.SetProgram(3);
    CString error;
    // No drawing is open and none is queued, so Connect reports the reason through error and
    // leaves the link without a drawing.
    link.Connect(error);
    EXPECT_NE(error, "");
    EXPECT_EQ(link.IsDrawingOpen(), 0);

    // The queued file stands for the user opening a drawing when asked. The same link can then try
    // again, and the earlier error text is emptied.
    m_cad.QueueDrawingFile(FromQtPath(QString(TESSELIN_FIXTURES) + "/dxf_r12_closed_polyline.dxf"));
    link.Connect(error);
    EXPECT_EQ(error, "");
    CStringArray layers;
    EXPECT_EQ(link.GetLayerNames(layers), 1);
    EXPECT_EQ(layers.GetSize(), 2);
}

TEST_F(CadLinkTest, PickPolylineTakesTheFirstSelectedEntityWithTwoPoints)
{
    Drawing({Entity(DxfEntityType::Text, {{5, 5, 0, 0}}, "0", "K1+200"),
             Entity(DxfEntityType::LwPolyline, {{0, 0, 3, 0.5}, {10, 0, 3, 0}, {10, 5, 3, 0}}, "路线")});
    CCadLink link;
    CString error;
    link.Connect(error);
    // The numbers are positions in the drawing: 0 is the text, 1 the polyline. The text comes
    // first but has no two points, so the pick goes on to the polyline.
    m_cad.QueueSelection({0, 1});
    CString layer, className;
    CArray<CCadPt> points;
    ASSERT_EQ(link.PickPolyline(layer, className, points, "请选择拟导入的一条多段线：", 1), 1);
    EXPECT_EQ(layer, "路线");
    EXPECT_EQ(className, "AcDbPolyline");
    ASSERT_EQ(points.GetSize(), 3);
    // The first vertex keeps its bulge of 0.5, unlike the 2-D polyline read further down, whose
    // bulges are dropped.
    EXPECT_DOUBLE_EQ(points[0].bulge, 0.5);
    EXPECT_DOUBLE_EQ(points[2].x, 10.0);
    EXPECT_DOUBLE_EQ(points[2].z, 3.0);
    EXPECT_EQ(m_cad.m_prompts.back(), "请选择拟导入的一条多段线：");
    EXPECT_GE(m_cad.m_nMinimizations, 1);

    // With the text alone selected nothing qualifies. The result is 0 and the three points of the
    // earlier pick are cleared, so a caller cannot take them for new ones.
    m_cad.QueueSelection({0});
    EXPECT_EQ(link.PickPolyline(layer, className, points, "再选", 0), 0);
    EXPECT_EQ(points.GetSize(), 0);
}

TEST_F(CadLinkTest, InvisibleEntitiesDoNotPassTheSelection)
{
    CDxfEntity hidden = Entity(DxfEntityType::Line, {{0, 0, 0, 0}, {1, 0, 0, 0}});
    hidden.visible = false;
    Drawing({hidden, Entity(DxfEntityType::Circle, {{2, 2, 0, 0}})});
    CCadLink link;
    CString error;
    link.Connect(error);
    // The script selects the hidden line as well; it is the link that drops it, and just the
    // circle arrives.
    m_cad.QueueSelection({0, 1});
    CArray<CCadEntity> entities;
    ASSERT_EQ(link.SelectEntities(entities, "选择", 0), 1);
    ASSERT_EQ(entities.GetSize(), 1);
    EXPECT_EQ(link.GetEntityClass(entities[0]), "AcDbCircle");
}

TEST_F(CadLinkTest, ACancelledPickGivesZero)
{
    Drawing({});
    CCadLink link;
    CString error;
    link.Connect(error);
    // Queued answers are used up in order: the cancel goes to the first GetPoint, the point to the
    // second and the text to GetString.
    m_cad.QueueCancel();
    // The starting values are not 0, so a cancelled pick that wrote to its arguments would show.
    double x = 7, y = 8, z = 9;
    EXPECT_EQ(link.GetPoint(x, y, z, "请点取基准点"), 0);
    EXPECT_EQ(x, 7);
    m_cad.QueuePoint(1.5, 2.5, 3.5);
    EXPECT_EQ(link.GetPoint(x, y, z, "请点取基准点"), 1);
    EXPECT_EQ(x, 1.5);
    EXPECT_EQ(z, 3.5);
    m_cad.QueueText("JD12");
    EXPECT_EQ(link.GetString("请输入该点名或编号(不输前缀): "), "JD12");
    EXPECT_EQ(m_cad.m_prompts.back(), "请输入该点名称: ");
}

TEST_F(CadLinkTest, ModelSpaceMessagesAreEachProgramsOwn)
{
    const struct {
        int program;
        const char* notConnected;
        const char* noDrawing;
    } programs[] = {{1, "CAD未连接成功。", "CAD未打开图形。"},
                    {2, "中望CAD未连接成功。", "中望CAD未打开图形。"},
                    {3, "浩辰CAD未连接成功。", "浩辰CAD未打开图形。"}};
    for (const auto& p : programs) {
        // The drawing of the round before is closed, so this round starts without one.
        m_cad.CloseDrawing();
        CCadLink link;
        link.SetProgram(p.program);
        CArray<CCadEntity> entities;
        // Messages of earlier rounds must not count towards the two expected here.
        Responder().ClearEvents();
        // The program is set but Connect has not run, which gives the first message.
        EXPECT_EQ(link.GetModelSpaceEntities(entities), 0);
        // An open drawing without entities leads to the second message even though the link is
        // connected.
        Drawing({});
        CString error;
        link.Connect(error);
        EXPECT_EQ(link.GetModelSpaceEntities(entities), 0);
        const std::vector<CString> messages = Responder().Messages();
        ASSERT_EQ(messages.size(), 2u);
        EXPECT_EQ(messages[0], p.notConnected);
        EXPECT_EQ(messages[1], p.noDrawing);
    }
}

TEST_F(CadLinkTest, AddingWithoutAConnectionShowsTheProgramsWriteMessage)
{
    CCadLink link;
    // Selecting a program without connecting is enough to choose the wording: program 2 answers
    // with its own write message.
    link.SetProgram(2);
    link.AddCircle("", 1, 2, 3);
    ASSERT_EQ(Responder().Messages().size(), 1u);
    EXPECT_EQ(Responder().Messages()[0], "写入中望Cad的dwg格式时发生错误，请尝试使用dxf格式！");
}

TEST_F(CadLinkTest, AddedEntitiesAreInsertedIntoTheUsersFileKeepingEveryOtherByte)
{
    const CString path = TempPath("road.dxf");
    const std::string original =
        ReadFileBytes(FromQtPath(QString(TESSELIN_FIXTURES) + "/dxf_r2000_lwpolyline.dxf"));
    // The link writes into the opened file itself, so the test works on a copy and keeps the
    // original bytes for the comparison at the end.
    WriteFileBytes(path, original);
    ASSERT_EQ(m_cad.OpenDrawing(path), "");

    CCadLink link;
    CString error;
    link.Connect(error);
    ASSERT_EQ(error, "");
    link.AddLine("道路中线", 100.0, 200.0, 300.0, 400.5);
    link.AddText("", 1, 2, "", 2.5, 0.0); // nothing for an empty text
    // The angle goes in as radians, here a quarter turn, and is read back from the file as 90
    // degrees.
    link.AddText("高程标注", 5, 6, "12.5", 2.5, 3.14159265358979323846 / 2.0);
    // Disconnecting is what writes the added entities to the file, so the file must not be read
    // before it.
    link.Disconnect();
    EXPECT_TRUE(Responder().Messages().empty());

    CDxfDrawing saved;
    ASSERT_EQ(ReadDxfFile(path, saved), "");
    // The fixture file's one entity stays in front, followed by the line and the text; the empty
    // text added nothing.
    ASSERT_EQ(saved.m_entities.size(), 3u);
    const CDxfEntity& line = saved.m_entities[1];
    EXPECT_EQ(line.type, DxfEntityType::Line);
    EXPECT_EQ(line.layer, "道路中线");
    EXPECT_DOUBLE_EQ(line.points[1].y, 400.5);
    EXPECT_EQ(saved.m_entities[2].text, "12.5");
    EXPECT_NEAR(saved.m_entities[2].rotation, 90.0, 1e-9);
    ASSERT_GE(saved.FindLayer("道路中线"), 0);
    ASSERT_GE(saved.FindLayer("高程标注"), 0);
    // Two layers and two entities took the handles 2F to 32; the seed was raised past them.
    EXPECT_EQ(saved.m_layout.handSeed, 0x33u);

    // Taking out what was inserted, and putting the old seed back, gives the file as it was.
    std::string bytes = ReadFileBytes(path);
    // The end of the table sits further back in the saved file by the length of the inserted
    // layers, so the difference of the two positions is the piece to take out. The seed lies
    // unchanged in length, two digits for two.
    const std::size_t layersAt = original.find("  0\r\nENDTAB");
    const std::size_t layersEnd = bytes.find("  0\r\nENDTAB");
    bytes.erase(layersAt, layersEnd - layersAt);
    // This needs the layers to be gone already: then the two files agree up to the end of the
    // entities. The search text includes the OBJECTS header, so it cannot stop at the end of
    // another section.
    const std::size_t entitiesAt = original.find("  0\r\nENDSEC\r\n  0\r\nSECTION\r\n  2\r\nOBJECTS");
    const std::size_t entitiesEnd = bytes.find("  0\r\nENDSEC\r\n  0\r\nSECTION\r\n  2\r\nOBJECTS");
    bytes.erase(entitiesAt, entitiesEnd - entitiesAt);
    // 16 is the length of the searched text: 9 for the name, 3 for the group code line and 4 for
    // two line ends. The position is then on the first digit of the seed.
    const std::size_t seed = bytes.find("$HANDSEED\r\n  5\r\n") + 16;
    bytes.replace(seed, 2, "2F");
    EXPECT_EQ(bytes, original);

    // The independent reader accepts the file with what was inserted, where it is installed.
    const std::optional<std::string> errors = AuditDxfFile(m_dir.filePath("road.dxf"));
    // No value means that the reader is not installed, and the check is skipped; an empty string
    // means that it found no errors.
    if (errors) {
        EXPECT_EQ(*errors, "");
    }

    // Nothing more was added: a second release leaves the file alone.
    const std::string once = ReadFileBytes(path);
    link.Connect(error);
    link.Disconnect();
    EXPECT_EQ(ReadFileBytes(path), once);
}

TEST_F(CadLinkTest, ANewDrawingIsWrittenWholeToTheFileTheUserNames)
{
    CCadLink link;
    // With no drawing open, ConnectForOutput makes a new one, which has no file yet.
    ASSERT_EQ(link.ConnectForOutput(1), 1);
    EXPECT_EQ(link.GetProgram(), 1);
    link.AddLine("道路中线", 0.0, 0.0, 10.0, 0.0);
    link.AddPoint("测点", 1.0, 2.0, 3.0);
    const CString path = TempPath("new.dxf");
    // The answer must be set before Disconnect, because the link asks for the file name while it
    // lets the drawing go.
    Responder().AnswerFileDialog(path);
    link.Disconnect();
    EXPECT_GE(m_cad.m_nActivations, 1); // a drawing the link made is shown

    CDxfDrawing saved;
    ASSERT_EQ(ReadDxfFile(path, saved), "");
    ASSERT_EQ(saved.m_entities.size(), 2u);
    EXPECT_EQ(saved.m_entities[0].layer, "道路中线");
    EXPECT_EQ(saved.m_entities[1].type, DxfEntityType::Point);
    // The document takes over the chosen path as its own.
    EXPECT_EQ(m_cad.Document()->m_strPath, path);
}

TEST_F(CadLinkTest, EntityReadersGiveWhatEachClassHolds)
{
    CDxfEntity arc = Entity(DxfEntityType::Arc, {{10, 20, 0, 0}});
    arc.radius = 5;
    arc.startAngle = 0;
    arc.endAngle = 90;
    CDxfEntity closed = Entity(DxfEntityType::Polyline2d, {{0, 0, 4, 0.3}, {10, 0, 4, 0}});
    closed.closed = true;
    CDxfEntity mtext = Entity(DxfEntityType::MText, {{1, 2, 0, 0}}, "注", "{\\H2;abc}\\Pdef%%d");
    auto document = Drawing({arc, closed, mtext});
    const auto& e = document->m_drawing.m_entities;
    CCadLink link;
    // Selecting a program is enough to read an entity that is already at hand; no connection is
    // made here.
    link.SetProgram(1);

    CString layer;
    CArray<CCadPt> points;
    double first = 0, second = 0;
    ASSERT_EQ(link.ReadArc(&e[0], layer, points, first, second), 1);
    // Index 0 is the start at x = 10 + 5, index 1 the end at y = 20 + 5, and index 2 has the
    // centre's x. The radius and the angle follow, the angle in radians.
    ASSERT_EQ(points.GetSize(), 3);
    EXPECT_NEAR(points[0].x, 15.0, 1e-12);
    EXPECT_NEAR(points[1].y, 25.0, 1e-12);
    EXPECT_NEAR(points[2].x, 10.0, 1e-12);
    EXPECT_DOUBLE_EQ(first, 5.0);
    EXPECT_NEAR(second, 3.14159265358979323846 / 2.0, 1e-12);

    // A closed polyline repeats its first vertex; a 2-D one gives no bulges.
    ASSERT_EQ(link.Read2dPolyline(&e[1], layer, points), 1);
    ASSERT_EQ(points.GetSize(), 3);
    EXPECT_EQ(points[2].x, 0.0);
    EXPECT_EQ(points[0].bulge, 0.0);
    EXPECT_EQ(points[0].z, 4.0);

    double x = 0, y = 0, z = 0;
    CString text;
    ASSERT_EQ(link.ReadText(&e[2], layer, x, y, z, text), 1);
    EXPECT_EQ(text, "abc\ndef°");
    EXPECT_EQ(layer, "注");

    // An arc is not read as a point list, so the result is 0, but the class name is filled in all
    // the same and lets a caller choose another reader.
    CString className;
    EXPECT_EQ(link.ReadEntityPoints(&e[0], points, layer, className), 0);
    EXPECT_EQ(className, "AcDbArc");
}

} // namespace
