// The DXF reader and writer: what the writer writes reads back unchanged, the fixtures of older
// and newer versions read correctly, bad files are refused with a reason, and an independent
// reader's audit accepts our files.

#include "dxf_audit.h"
#include "graphics/dxf_reader.h"
#include "graphics/dxf_writer.h"
#include "platform/codepage.h"
#include "platform/file_paths.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cmath>

namespace {

CString FixturePath(const char* name)
{
    return FromQtPath(QString(TESSELIN_FIXTURES) + "/" + name);
}

void ExpectVertex(const CDxfVertex& v, double x, double y, double z, double bulge)
{
    EXPECT_NEAR(v.x, x, 1e-9);
    EXPECT_NEAR(v.y, y, 1e-9);
    EXPECT_NEAR(v.z, z, 1e-9);
    EXPECT_NEAR(v.bulge, bulge, 1e-9);
}

// Texts whose second byte is "\\" (乗) or "|" (亅) must not be split or taken for escapes.
const CString kTrickyText = "乗亅\\P高程 12.5";

std::string WriteEveryKind()
{
    CDxfWriter writer;
    writer.BeginDrawing({{"道路中线", 1, true, false}, {"关闭", 3, false, false},
                         {"冻结", 250, true, true}});
    writer.Line("道路中线", 3512345.678901234, 512345.123456789, 0.0, -1.0e-7, 2.5, 1.25);
    writer.Circle("关闭", 10.0, 20.0, 0.0, 0.333333333333);
    writer.Arc("冻结", 1.0, 2.0, 0.0, 5.0, 30.0, 300.5);
    writer.Point("", 7.0, 8.0, 9.0);
    writer.Text("道路中线", 100.0, 200.0, 0.0, 2.5, 90.0, kTrickyText);
    const CDxfVertex ring[] = {{0.0, 0.0, 4.0, 0.4142}, {10.0, 0.0, 4.0, 0.0}, {10.0, 5.0, 4.0, -1.0}};
    writer.Polyline("道路中线", ring, 3, true, false);
    const CDxfVertex path[] = {{0.0, 0.0, 1.0, 0.0}, {1.0, 2.0, 3.0, 0.0}};
    writer.Polyline("0", path, 2, false, true);
    writer.EndDrawing();
    return writer.Data();
}

TEST(DxfFile, EveryKindTheWriterWritesReadsBackAsWritten)
{
    CDxfDrawing d;
    ASSERT_EQ(ReadDxf(WriteEveryKind(), d), "");
    EXPECT_EQ(d.m_strVersion, "AC1009");
    EXPECT_EQ(d.m_strCodePage, "ANSI_936");

    const struct {
        const char* name;
        int color;
        bool on;
        bool frozen;
    } layers[] = {{"道路中线", 1, true, false}, {"关闭", 3, false, false}, {"冻结", 250, true, true},
                  {"0", 7, true, false}};
    for (const auto& l : layers) {
        const int i = d.FindLayer(l.name);
        ASSERT_GE(i, 0) << l.name;
        EXPECT_EQ(d.Layer(i).color, l.color) << l.name;
        EXPECT_EQ(d.Layer(i).on, l.on) << l.name;
        EXPECT_EQ(d.Layer(i).frozen, l.frozen) << l.name;
    }

    ASSERT_EQ(d.m_entities.size(), 7u);
    const CDxfEntity& line = d.m_entities[0];
    EXPECT_EQ(line.type, DxfEntityType::Line);
    EXPECT_EQ(line.layer, "道路中线");
    ExpectVertex(line.points[0], 3512345.678901234, 512345.123456789, 0.0, 0.0);
    ExpectVertex(line.points[1], -1.0e-7, 2.5, 1.25, 0.0);

    const CDxfEntity& circle = d.m_entities[1];
    EXPECT_EQ(circle.type, DxfEntityType::Circle);
    EXPECT_NEAR(circle.radius, 0.333333333333, 1e-12);
    EXPECT_FALSE(d.IsShown(circle)); // its layer is off

    const CDxfEntity& arc = d.m_entities[2];
    EXPECT_EQ(arc.type, DxfEntityType::Arc);
    ExpectVertex(arc.points[0], 1.0, 2.0, 0.0, 0.0);
    EXPECT_NEAR(arc.startAngle, 30.0, 1e-9);
    EXPECT_NEAR(arc.endAngle, 300.5, 1e-9);
    EXPECT_FALSE(d.IsShown(arc)); // frozen

    EXPECT_EQ(d.m_entities[3].type, DxfEntityType::Point);
    EXPECT_EQ(d.m_entities[3].layer, "0");
    ExpectVertex(d.m_entities[3].points[0], 7.0, 8.0, 9.0, 0.0);

    const CDxfEntity& text = d.m_entities[4];
    EXPECT_EQ(text.type, DxfEntityType::Text);
    EXPECT_EQ(text.text.str(), kTrickyText.str());
    EXPECT_NEAR(text.height, 2.5, 1e-12);
    EXPECT_NEAR(text.rotation, 90.0, 1e-12);

    const CDxfEntity& ring = d.m_entities[5];
    EXPECT_EQ(ring.type, DxfEntityType::Polyline2d);
    EXPECT_TRUE(ring.closed);
    ASSERT_EQ(ring.points.size(), 3u);
    ExpectVertex(ring.points[0], 0.0, 0.0, 4.0, 0.4142);
    ExpectVertex(ring.points[2], 10.0, 5.0, 4.0, -1.0);

    const CDxfEntity& path = d.m_entities[6];
    EXPECT_EQ(path.type, DxfEntityType::Polyline3d);
    ASSERT_EQ(path.points.size(), 2u);
    ExpectVertex(path.points[1], 1.0, 2.0, 3.0, 0.0);
}

TEST(DxfFile, ATextWithLineBreaksCannotAddGroupsOfItsOwn)
{
    CDxfWriter writer;
    writer.BeginDrawing({});
    writer.Text("0", 0.0, 0.0, 0.0, 1.0, 0.0, "a\n0\nLINE\r\nb");
    writer.EndDrawing();
    CDxfDrawing d;
    ASSERT_EQ(ReadDxf(writer.Data(), d), "");
    ASSERT_EQ(d.m_entities.size(), 1u);
    EXPECT_EQ(d.m_entities[0].text, "a 0 LINE  b");
}

TEST(DxfFile, FixturesOfR12R2000AndR2007ReadCorrectly)
{
    CDxfDrawing r12;
    ASSERT_EQ(ReadDxfFile(FixturePath("dxf_r12_closed_polyline.dxf"), r12), "");
    ASSERT_EQ(r12.m_entities.size(), 2u);
    const CDxfEntity& polyline = r12.m_entities[0];
    EXPECT_EQ(polyline.type, DxfEntityType::Polyline2d);
    EXPECT_EQ(polyline.layer, "ROAD");
    EXPECT_TRUE(polyline.closed);
    ASSERT_EQ(polyline.points.size(), 3u);
    ExpectVertex(polyline.points[0], 0.0, 0.0, 5.0, 0.5);
    ExpectVertex(polyline.points[1], 100.0, 0.0, 5.0, 0.0);
    ExpectVertex(polyline.points[2], 100.0, 50.0, 5.0, -0.25);
    EXPECT_EQ(r12.Layer(r12.FindLayer("ROAD")).color, 1);
    EXPECT_FALSE(r12.HasHandles());
    EXPECT_FALSE(r12.m_layout.crlf);

    CDxfDrawing r2000;
    ASSERT_EQ(ReadDxfFile(FixturePath("dxf_r2000_lwpolyline.dxf"), r2000), "");
    ASSERT_EQ(r2000.m_entities.size(), 1u);
    const CDxfEntity& lw = r2000.m_entities[0];
    EXPECT_EQ(lw.type, DxfEntityType::LwPolyline);
    EXPECT_TRUE(lw.closed);
    ASSERT_EQ(lw.points.size(), 3u);
    ExpectVertex(lw.points[0], 10.0, 20.0, 12.5, 1.0);
    ExpectVertex(lw.points[2], 30.0, 40.0, 12.5, 0.0);
    EXPECT_TRUE(r2000.HasHandles());
    EXPECT_EQ(r2000.m_layout.handSeed, 0x2Fu);
    EXPECT_EQ(r2000.m_layout.modelSpaceHandle, "1F");
    EXPECT_EQ(r2000.m_layout.layerTableHandle, "2");
    EXPECT_TRUE(r2000.m_layout.crlf);
    const std::string bytes = ReadFileBytes(FixturePath("dxf_r2000_lwpolyline.dxf"));
    EXPECT_EQ(bytes.substr(static_cast<std::size_t>(r2000.m_layout.entitiesEnd), 16), "  0\r\nENDSEC\r\n  0");
    EXPECT_EQ(bytes.substr(static_cast<std::size_t>(r2000.m_layout.layerTableEnd), 11), "  0\r\nENDTAB");
    EXPECT_EQ(bytes.substr(static_cast<std::size_t>(r2000.m_layout.handSeedValue),
                           static_cast<std::size_t>(r2000.m_layout.handSeedLength)), "2F");

    CDxfDrawing utf8;
    ASSERT_EQ(ReadDxfFile(FixturePath("dxf_ac1021_utf8.dxf"), utf8), "");
    ASSERT_EQ(utf8.m_entities.size(), 4u);
    ASSERT_EQ(utf8.m_paperSpace.size(), 1u);
    EXPECT_EQ(utf8.m_paperSpace[0].type, DxfEntityType::Point);
    const CDxfEntity& text = utf8.m_entities[0];
    EXPECT_EQ(text.layer, "道路中线");
    EXPECT_EQ(text.text, "高程中😀"); // the escape is read, a character GBK lacks is kept
    EXPECT_TRUE(utf8.IsShown(text));
    EXPECT_FALSE(utf8.m_entities[1].visible);
    EXPECT_FALSE(utf8.IsShown(utf8.m_entities[1]));
    EXPECT_EQ(utf8.m_entities[2].layer, "冻结");
    EXPECT_FALSE(utf8.IsShown(utf8.m_entities[2]));
    EXPECT_EQ(utf8.Layer(utf8.FindLayer("冻结")).color, 5);
    EXPECT_FALSE(utf8.Layer(utf8.FindLayer("关闭")).on);
    EXPECT_EQ(utf8.Layer(utf8.FindLayer("关闭")).color, 4);
    EXPECT_EQ(utf8.m_entities[3].type, DxfEntityType::MText);
    EXPECT_EQ(utf8.m_entities[3].text, "{\\f宋体;第一段\\P第二段}");
}

// An MTEXT of R2018 carries an embedded object after its text whose 10/20/30 is its x axis and
// whose 40 is a column width: the entity keeps its own insertion point and height.
TEST(DxfFile, AnMTextKeepsItsOwnGroupsBeforeItsEmbeddedObject)
{
    CDxfDrawing d;
    ASSERT_EQ(ReadDxfFile(FixturePath("dxf_ac1032_mtext_embedded_object.dxf"), d), "");
    ASSERT_EQ(d.m_entities.size(), 3u);
    const struct {
        DxfEntityType type;
        double x, y, height;
        const char* text;
    } expected[] = {{DxfEntityType::MText, 36.873, 30.055, 2.5, "K12+345 路面"},
                    {DxfEntityType::MText, 100.0, 50.0, 3.0, "第一栏\\N第二栏"},
                    {DxfEntityType::Text, 5.0, 6.0, 2.0, "后"}};
    for (std::size_t i = 0; i < d.m_entities.size(); ++i) {
        const CDxfEntity& e = d.m_entities[i];
        EXPECT_EQ(e.type, expected[i].type) << i;
        ASSERT_EQ(e.points.size(), 1u) << i;
        ExpectVertex(e.points[0], expected[i].x, expected[i].y, 0.0, 0.0);
        EXPECT_DOUBLE_EQ(e.height, expected[i].height) << i;
        EXPECT_EQ(e.text, expected[i].text) << i;
        EXPECT_EQ(e.layer, "标注") << i;
    }
}

// An MTEXT is turned by its x axis (11/21/31) unless it gives its rotation (50) itself.
TEST(DxfFile, AnMTextWithoutARotationIsTurnedByItsXAxis)
{
    const struct {
        const char* groups;
        double rotation; // degrees
    } cases[] = {
        {"11\n1.0\n21\n1.0\n31\n0.0\n", 45.0},
        {"11\n0.0\n21\n-2.0\n31\n0.0\n", -90.0},
        {"11\n-0.5\n21\n0.0\n31\n0.0\n", 180.0},
        {"11\n0.866025403784\n21\n0.5\n31\n0.0\n", 30.0},
        {"50\n12.5\n11\n0.0\n21\n1.0\n31\n0.0\n", 12.5},
        {"11\n0.0\n21\n1.0\n31\n0.0\n50\n12.5\n", 12.5},
        {"11\n0.0\n21\n0.0\n31\n1.0\n", 0.0},
        {"", 0.0},
        // The embedded object's own axes are none of the text's.
        {"101\nEmbedded Object\n70\n1\n10\n0.0\n20\n1.0\n30\n0.0\n11\n0.0\n21\n1.0\n31\n0.0\n", 0.0},
    };
    for (const auto& c : cases) {
        const std::string file = std::string("0\nSECTION\n2\nENTITIES\n0\nMTEXT\n8\n0\n10\n5.0\n20\n6.0\n30\n0.0\n"
                                             "40\n2.5\n1\nK1+200\n") +
                                 c.groups + "0\nENDSEC\n0\nEOF\n";
        CDxfDrawing d;
        ASSERT_EQ(ReadDxf(file, d), "") << c.groups;
        ASSERT_EQ(d.m_entities.size(), 1u) << c.groups;
        EXPECT_NEAR(d.m_entities[0].rotation, c.rotation, 1e-9) << c.groups;
        ExpectVertex(d.m_entities[0].points[0], 5.0, 6.0, 0.0, 0.0);
    }
}

// Before R2007 the texts are in the code page $DWGCODEPAGE names (a character GBK lacks is kept);
// from R2007 on they are UTF-8 whatever it names.
TEST(DxfFile, TextsAreReadInTheDrawingsCodePage)
{
    CDxfDrawing fixture;
    ASSERT_EQ(ReadDxfFile(FixturePath("dxf_r2000_ansi_1252.dxf"), fixture), "");
    EXPECT_GE(fixture.FindLayer("tracé"), 0);
    EXPECT_EQ(fixture.Layer(fixture.FindLayer("Straße")).color, 2);
    ASSERT_EQ(fixture.m_entities.size(), 2u);
    EXPECT_EQ(fixture.m_entities[0].layer, "tracé");
    EXPECT_EQ(fixture.m_entities[0].text, "Côte à 12.5");
    EXPECT_EQ(fixture.m_entities[1].layer, "Straße");

    const struct {
        const char* version;
        const char* codePage; // null: the header names none
        std::string bytes;
        CString text;
    } cases[] = {
        {"AC1015", "ANSI_1252", "trac\xe9 \\U+00E9", "tracé é"},
        {"AC1015", "ansi_1251", "\xcf\xf3\xf2\xfc", "Путь"},
        {"AC1015", "ANSI_932", "\x93\xb9\x98\x48", "道路"},
        {"AC1015", "ANSI_936", "\xb5\xc0\xc2\xb7", "道路"},
        {"AC1009", nullptr, "\xb5\xc0\xc2\xb7", "道路"},
        {"AC1015", "ANSI_99999", "\xb5\xc0\xc2\xb7", "道路"},
        {"AC1021", "ANSI_1252", "trac\xc3\xa9", "tracé"},
    };
    for (const auto& c : cases) {
        std::string file = std::string("0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\n") + c.version + "\n";
        if (c.codePage)
            file += std::string("9\n$DWGCODEPAGE\n3\n") + c.codePage + "\n";
        file += "0\nENDSEC\n0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n0\nLAYER\n2\n" + c.bytes +
                "\n62\n3\n0\nENDTAB\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\nTEXT\n8\n" + c.bytes +
                "\n10\n0\n20\n0\n1\n" + c.bytes + "\n0\nENDSEC\n0\nEOF\n";
        CDxfDrawing d;
        ASSERT_EQ(ReadDxf(file, d), "") << c.version << " " << (c.codePage ? c.codePage : "-");
        ASSERT_EQ(d.m_entities.size(), 1u);
        EXPECT_EQ(d.m_entities[0].text, c.text) << c.version << " " << (c.codePage ? c.codePage : "-");
        EXPECT_EQ(d.m_entities[0].layer, c.text) << c.version << " " << (c.codePage ? c.codePage : "-");
        EXPECT_EQ(d.Layer(d.FindLayer(c.text)).color, 3);
    }
}

// An R12 file names no classes: what the reader does not read keeps the class CAD gives it,
// parts of other entities stay with their owners.
TEST(DxfFile, EntitiesNotReadAreKeptByTheirClassAlone)
{
    const std::string r12 =
        "0\nSECTION\n2\nENTITIES\n"
        "0\n3DFACE\n8\nDGX\n10\n0\n20\n0\n30\n5\n"
        "0\nPOLYLINE\n66\n1\n70\n64\n0\nVERTEX\n10\n1\n20\n1\n0\nSEQEND\n"
        "0\nINSERT\n2\nMARK\n66\n1\n0\nATTRIB\n1\nA1\n0\nSEQEND\n"
        "0\nWIPEOUT\n60\n1\n"
        "0\nENDSEC\n0\nEOF\n";
    CDxfDrawing d;
    ASSERT_EQ(ReadDxf(r12, d), "");
    ASSERT_EQ(d.m_entities.size(), 4u);
    const struct {
        DxfEntityType type;
        const char* className;
    } expected[] = {{DxfEntityType::Other, "AcDbFace"}, {DxfEntityType::Other, "AcDbPolyFaceMesh"},
                    {DxfEntityType::Insert, ""}, {DxfEntityType::Other, "WIPEOUT"}};
    for (std::size_t i = 0; i < d.m_entities.size(); ++i) {
        EXPECT_EQ(d.m_entities[i].type, expected[i].type) << i;
        EXPECT_EQ(d.m_entities[i].className, expected[i].className) << i;
    }
    EXPECT_EQ(d.m_entities[0].layer, "DGX");
    EXPECT_FALSE(d.m_entities[3].visible);
}

TEST(DxfFile, FilesItCannotReadAreRefusedWithAReason)
{
    const std::string good = WriteEveryKind();
    const struct {
        const char* what;
        std::string bytes;
        const char* fragment;
    } cases[] = {
        {"binary", std::string("AutoCAD Binary DXF\r\n\x1a", 22) + "\x00\x00", "二进制"},
        {"not a drawing", "hello\nworld\n", "组码"},
        {"no sections", "0\nEOF\n", "不是DXF"},
        {"truncated", good.substr(0, good.size() / 2), "不完整"},
        {"group code not a number", "0\nSECTION\n2\nENTITIES\nX\nLINE\n", "组码"},
        // Read for ever once: the layer record put back the group before the fault.
        {"fault inside a layer", "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n0\nLAYER\nX\nA\n", "组码"},
        // Read for ever once: the polyline took the vertex's "0" group again after a read that
        // found none.
        {"fault inside a vertex", "0\nSECTION\n2\nENTITIES\n0\nPOLYLINE\n70\n0\n0\nVERTEX\nX\nA\n", "组码"},
        {"ends at a vertex", "0\nSECTION\n2\nENTITIES\n0\nPOLYLINE\n70\n0\n0\nVERTEX\n", "不完整"},
        {"empty", "", "不是DXF"},
    };
    for (const auto& c : cases) {
        CDxfDrawing d;
        const CString error = ReadDxf(c.bytes, d);
        EXPECT_NE(error.Find(c.fragment), -1) << c.what << ": " << GbkToUtf8(error.str());
        EXPECT_TRUE(d.m_entities.empty()) << c.what;
    }
}

// An independent reader checks our files where it is installed.
TEST(DxfFile, TheIndependentAuditFindsNoErrorInOurFiles)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("every_kind.dxf");
    WriteFileBytes(FromQtPath(path), WriteEveryKind());
    const std::optional<std::string> errors = AuditDxfFile(path);
    if (!errors)
        GTEST_SKIP() << "python3-ezdxf is not installed";
    EXPECT_EQ(*errors, "");
}

// A character the code page ANSI_936 lacks is written as "\U+XXXX", one for each UTF-16 unit, as
// CAD programs read it; GBK's characters keep their bytes, the euro sign its 0x80. Our reader and
// an independent one read every text and layer name back whole, and the rest of the file decodes
// as the code page.
TEST(DxfFile, CharactersTheCodePageLacksAreWrittenAsEscapes)
{
    const struct {
        QString text;
        const char* written;
    } cases[] = {
        {QStringLiteral(u"A€B"), "A\x80" "B"},
        {QStringLiteral(u"桩€한국어😀㘎"), "桩\x80\\U+D55C\\U+AD6D\\U+C5B4\\U+D83D\\U+DE00\\U+360E"},
        {QStringLiteral(u"箱涵中心"), "箱涵中心"},
        {QStringLiteral(u"𠀀"), "\\U+D840\\U+DC00"},
    };
    const CString layer = FromQString(QStringLiteral(u"标注€𠀀"));
    CDxfWriter writer;
    writer.BeginDrawing({{layer, 1, true, false}});
    for (std::size_t i = 0; i < std::size(cases); ++i)
        writer.Text(layer, 0.0, 10.0 * static_cast<double>(i), 0.0, 2.5, 0.0, FromQString(cases[i].text));
    writer.EndDrawing();
    const std::string bytes = writer.Data();
    EXPECT_NE(bytes.find(CString("\n8\n标注\x80\\U+D840\\U+DC00\n").str()), std::string::npos);

    CDxfDrawing d;
    ASSERT_EQ(ReadDxf(bytes, d), "");
    ASSERT_EQ(d.m_entities.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_NE(bytes.find(CString(CString("\n1\n") + cases[i].written + "\n").str()), std::string::npos)
            << cases[i].text.toStdString();
        EXPECT_EQ(d.m_entities[i].text, FromQString(cases[i].text));
        EXPECT_EQ(d.m_entities[i].layer, layer);
    }

    QTemporaryDir dir;
    const QString path = dir.filePath("escapes.dxf");
    WriteFileBytes(FromQtPath(path), bytes);
    const std::optional<QStringList> read = EzdxfTexts(path);
    if (!read)
        GTEST_SKIP() << "python3-ezdxf is not installed";
    QStringList expected;
    for (const auto& c : cases)
        expected << QStringLiteral(u"标注€𠀀\t") + c.text;
    EXPECT_EQ(*read, expected);
}

// A CAD program opens the drawing at its header's extents and its active viewport: both fit
// what is drawn, arcs and bulges by the points they pass, however far from the origin.
TEST(DxfFile, TheHeaderAndTheOpeningViewFitTheEntities)
{
    CDxfWriter writer;
    writer.BeginDrawing({{"中线", 1, true, false}});
    writer.Line("中线", 486040.0, 3386000.0, 0.0, 486100.0, 3386020.0, 0.0);
    // Counter-clockwise from 30 to 300 degrees: it passes north, west and south.
    writer.Arc("中线", 486050.0, 3386010.0, 0.0, 12.0, 30.0, 300.0);
    writer.Circle("中线", 486200.0, 3386000.0, 0.0, 5.0);
    // A half circle counter-clockwise from west to east of its centre: it passes south.
    const CDxfVertex bulged[] = {{486100.0, 3385990.0, 2.0, 1.0}, {486120.0, 3385990.0, 2.0, 0.0}};
    writer.Polyline("中线", bulged, 2, false, false);
    writer.Point("中线", 486150.0, 3386030.0, -1.5);
    writer.EndDrawing();
    // Worked out by hand: west by the arc (486038), east by the circle (486205), south by the
    // bulge (3385980), north by the point (3386030); z from the point to the polyline.
    const double expected[] = {486038.0, 3385980.0, -1.5, 486205.0, 3386030.0, 2.0};

    CDxfDrawing d;
    ASSERT_EQ(ReadDxf(writer.Data(), d), "");
    EXPECT_EQ(d.m_entities.size(), 5u) << "the viewport table reads as a table";
    QTemporaryDir dir;
    const QString path = dir.filePath("far.dxf");
    WriteFileBytes(FromQtPath(path), writer.Data());
    const std::optional<std::vector<double>> view = DxfViewOfFile(path);
    if (!view)
        GTEST_SKIP() << "python3-ezdxf is not installed";
    ASSERT_EQ(view->size(), 16u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR((*view)[i], expected[i], 1e-9) << "header value " << i;
        // The reader follows arcs as Bezier curves: 2 mm off at a radius of 12 m.
        EXPECT_NEAR((*view)[i], (*view)[6 + i], 5e-3) << "the reader's own box, value " << i;
    }
    const double centreX = (*view)[12], centreY = (*view)[13], height = (*view)[14], aspect = (*view)[15];
    EXPECT_NEAR(centreX, (expected[0] + expected[3]) / 2.0, 1e-9);
    EXPECT_NEAR(centreY, (expected[1] + expected[4]) / 2.0, 1e-9);
    EXPECT_GE(height, expected[4] - expected[1]);
    EXPECT_GE(height * aspect, expected[3] - expected[0]);
    EXPECT_LT(height * aspect, 1.2 * (expected[3] - expected[0])) << "the view is fitted, not just large";
    EXPECT_EQ(*AuditDxfFile(path), "");
}

} // namespace
