// The inspection records' section of the project file: what a save writes, enciphered and plain
// lines, the rules of older versions, lenient reading, texts made safe, IDs of rows read without
// one, and blocks cut short.

#include "app/process_objects.h"
#include "document/project_file_format.h"
#include "document/vaza_doc.h"
#include "geometry/number_text.h"
#include "inspection/file/jc_section.h"
#include "inspection/ui/jc_view.h"
#include "model/crypt_file.h"
#include "model/section_read_status.h"
#include "platform/file_paths.h"
#include "scripted_interaction.h"
#include "test_support.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr const char* kMarker = "--------检测资料--------";
const std::string kEnd = "----------------------------";

std::string Gbk(const char* text)
{
    return CString(text).str();
}

class JcSection : public ::testing::Test {
protected:
    CString PathOf(const char* name) const { return FromQtPath(m_dir.path()) + "\\" + name; }

    std::string Write(const char* password = "")
    {
        const CString path = PathOf("written.kvf");
        CCryptFile file;
        EXPECT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeWrite));
        file.SetKey(password);
        m_view.WriteSection(file);
        file.Close();
        return ReadFileBytes(path);
    }

    // Reads bytes, the marker line first, as the document does with the file's version; the line
    // the document reads next comes back ("" at the end of the file).
    std::string Read(const std::string& bytes, int version = 13500, const char* password = "")
    {
        m_doc.m_nFileVersion = version;
        const CString path = PathOf("read.kvf");
        WriteFileBytes(path, bytes);
        CCryptFile file;
        EXPECT_TRUE(file.Open(path, CFile::modeRead));
        file.SetKey(password);
        CString marker;
        file.ReadString(marker, TRUE);
        m_status = CSectionReadStatus();
        m_view.ReadSection(file, m_status);
        CString next;
        const std::string after = file.ReadString(next, TRUE) ? next.str() : std::string();
        file.Close();
        return after;
    }

    static std::string Section(const std::vector<const char*>& lines) { return PlainSectionBytes(kMarker, lines); }

    // The section's lines as written, without line ends.
    std::vector<std::string> WrittenLines(const char* password = "")
    {
        std::vector<std::string> lines;
        const std::string bytes = Write(password);
        std::size_t from = 0;
        for (std::size_t at; (at = bytes.find("\r\n", from)) != std::string::npos; from = at + 2)
            lines.push_back(bytes.substr(from, at - from));
        return lines;
    }

    void SetUp() override
    {
        g_pDoc = &m_doc;
        m_view.SetDefaults();
    }
    void TearDown() override { g_pDoc = nullptr; }

    CVazaDoc m_doc;
    CJcView m_view;
    CSectionReadStatus m_status;
    QTemporaryDir m_dir;
};

TEST_F(JcSection, ANewProjectWritesItsSettingsAndEmptyBlocks)
{
    const std::vector<std::string> lines = WrittenLines();
    ASSERT_GE(lines.size(), 40u);
    EXPECT_EQ(lines.front(), Gbk(kMarker));
    EXPECT_EQ(lines[1], Gbk("[项目设置]"));
    EXPECT_EQ(lines.back(), kEnd);
    auto has = [&](const char* line) { return std::find(lines.begin(), lines.end(), Gbk(line)) != lines.end(); };
    for (const char* line : {"分层结构层厚度:0.660000", "分层高程限差小:-15", "分层超填限差大:0.35", "分层总层数:0",
                             "签署栏:承包单位：,,合同号：,监理单位：,,编　号：,工程名称：,部位：,日　期：,测量：,复核：,监理：",
                             "上方行数:3", "下方行数:1", "分层起点桩号:", "横坡表样式:1"})
        EXPECT_TRUE(has(line)) << line;
    EXPECT_EQ(lines[37], Gbk("[项目设置结束]"));
    // An empty list: its name line, then its end line.
    const auto at = std::find(lines.begin(), lines.end(), Gbk("[结构物水准检测抽检数据]"));
    ASSERT_NE(at, lines.end());
    EXPECT_EQ(*(at + 1), Gbk("[结构物水准检测抽检数据结束]"));
    // The four layering rows.
    const auto presets = std::find(lines.begin(), lines.end(), Gbk("[分层设置数据]"));
    ASSERT_NE(presets, lines.end());
    EXPECT_EQ(*(presets + 1), Gbk("4,0.2,96,按车道,不变"));
    EXPECT_EQ(*(presets + 5), Gbk("[分层设置数据结束]"));
}

// Every list with a row, texts whose second byte is "|" or "K", a batch text of two rows.
void FillEveryList(CJcView& view)
{
    for (int spot = 0; spot < 2; ++spot)
        for (int kind = 0; kind < CJcModel::LayerKindCount; ++kind) {
            CJcModel::CFcJc row;
            row.m_layerName = "96区第1层";
            row.m_startStation = "K0+100";
            row.m_endStation = "K0+200";
            // A width record's points hold the two widths where the others name their place.
            row.m_data = kind == CJcModel::LayerWidth ? "K0+100;6.2;6.3|K0+120;6.1;6.2"
                                                      : "K0+100;左路基;100.1|K0+120;右路基;99.9";
            row.m_positions = kind == CJcModel::LayerWidth ? "" : "左路基;右路基";
            if (kind <= CJcModel::LayerPlan) {
                row.m_stationPoint = "A";
                row.m_backsightPoint = "B";
            }
            row.m_tableName = "表" + FormatInt(kind);
            row.m_date = "2024.03.05";
            view.LayerRows(CJcModel::LayerKind(kind), spot).Add(row);
        }
    for (int spot = 0; spot < 2; ++spot)
        for (int kind = 0; kind < CJcModel::StructureKindCount; ++kind) {
            CJcModel::CJgwJc row;
            row.m_workElement = "桥1#墩";
            row.m_tolerance = "5;-10;10";
            row.m_data = "P1;1;2;3";
            if (kind != CJcModel::StructureLevelling) {
                row.m_stationPoint = "A";
                row.m_backsightPoint = "B";
            }
            row.m_tableName = "表";
            row.m_date = "2024.03.05";
            row.m_id = kind + 1;   // a spot check links to its kind's table
            view.StructureRows(CJcModel::StructureKind(kind), spot).Add(row);
        }
    view.m_sectionBatches = "1,K0+100,,\n,K0+120,是,A;B;C;D\n";
}

TEST_F(JcSection, WriteReadWriteIsByteIdenticalPlainAndEnciphered)
{
    for (const char* password : {"", "mima"}) {
        m_view.SetDefaults();
        FillEveryList(m_view);
        // GBK characters whose second byte is "|" (0x7C) and "K" (0x4B) inside data texts.
        m_view.LayerRows(CJcModel::LayerPlan, false)[0].m_data = CString("\x81\x7C;1;2|\x81\x4B;3;4");
        m_view.m_tolPlan = 12.5;
        m_view.m_backCutSlope = 1.0 / 3.0;   // "%f" would not read back
        m_view.SetHeaderText(1, "某某公路");
        const std::string first = Write(password);
        EXPECT_EQ(Read(first, 13500, password), "");
        EXPECT_EQ(m_view.m_backCutSlope, 1.0 / 3.0);
        EXPECT_TRUE(m_status.IsWhole()) << password;
        EXPECT_EQ(m_view.LayerRows(CJcModel::LayerPlan, false)[0].m_data, CString("\x81\x7C;1;2|\x81\x4B;3;4"));
        EXPECT_EQ(m_view.m_sectionBatches, "1,K0+100,,\n,K0+120,是,A;B;C;D\n");
        EXPECT_EQ(Write(password), first) << password;
        if (*password) {
            // Record rows stand plain in an enciphered file; the rest does not.
            EXPECT_NE(first.find(Gbk("桥1#墩,5;-10;10,P1;1;2;3,A,B,表,2024.03.05,1")), std::string::npos);
            EXPECT_EQ(first.find(Gbk("[项目设置]")), std::string::npos);
        }
    }
}

TEST_F(JcSection, TheOldMarkerReadsAsTheNewOne)
{
    FillEveryList(m_view);
    std::string bytes = Write();
    bytes.replace(0, Gbk(kMarker).size(), Gbk("--------横断面分层--------"));
    Read(bytes);
    EXPECT_TRUE(m_status.IsWhole());
    EXPECT_EQ(m_view.StructureRows(CJcModel::StructurePlan, true).GetSize(), 1);
}

TEST_F(JcSection, RowsBeforeVersion12900AreEnciphered)
{
    // A row enciphered, as files before 12900 held them.
    const CString path = PathOf("old.kvf");
    {
        CCryptFile file;
        ASSERT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeWrite));
        file.SetKey("mima");
        file.WriteString(CString(kMarker) + "\n", TRUE);
        file.WriteString("[结构物平面位置检测数据]\n", TRUE);
        file.WriteString("桥1#墩,5,P1;1;2,A,B,表,2024.03.05,4\n", TRUE);
        file.WriteString("[结构物平面位置检测数据结束]\n", TRUE);
        file.WriteString(CString(kEnd.c_str()) + "\n", TRUE);
        file.Close();
    }
    Read(ReadFileBytes(path), 12899, "mima");
    ASSERT_EQ(m_view.StructureRows(CJcModel::StructurePlan, false).GetSize(), 1);
    EXPECT_EQ(m_view.StructureRows(CJcModel::StructurePlan, false)[0].m_id, 4);
    Read(ReadFileBytes(path), 12900, "mima");
    EXPECT_EQ(m_view.StructureRows(CJcModel::StructurePlan, false).GetSize(), 0);
}

TEST_F(JcSection, VersionRulesAndAKeyInTheFileWins)
{
    struct Case {
        int version;
        std::vector<const char*> settings;
        int allPoints, style;
    };
    const Case cases[] = {
        {13200, {}, 1, 1},
        {13201, {}, 0, 1},
        {13100, {"全站仪放样显示所有点:0"}, 0, 1},
        {12600, {"横坡表样式:2"}, 1, 2},
        {12601, {"横坡表样式:2"}, 1, 3},
        {12610, {"横坡表样式:2"}, 1, 3},
        {12611, {"横坡表样式:2"}, 1, 2},
    };
    for (const Case& c : cases) {
        std::vector<const char*> lines{"[项目设置]"};
        lines.insert(lines.end(), c.settings.begin(), c.settings.end());
        lines.push_back("[项目设置结束]");
        lines.push_back(kEnd.c_str());
        Read(Section(lines), c.version);
        EXPECT_EQ(m_view.m_showAllPoints, c.allPoints) << c.version;
        EXPECT_EQ(m_view.m_crossSlopeStyle, c.style) << c.version;
    }
}

TEST_F(JcSection, SettingsAndRowsAreReadLeniently)
{
    m_view.SetHeaderText(7, "旧部位");
    Read(Section({
        "[项目设置]",
        "分层总层数:",                  // empty: 0
        "分层结构层厚度:abc",           // no number: the default
        "分层反挖深度: 0.5",
        "未知:1",
        ":1",
        "分层中线偏位限差:40",
        "分层中线偏位限差:45",          // the later one
        "签署栏: a , b ,c,d,e",         // five texts, the rest kept
        "横坡表样式:9",                  // out of range: the default
        "上方行数:-1",
        "分层最小厚度:0",
        "[项目设置结束]",
        "[分层水准检测数据]",
        " 96区第1层 ,K0+100,K0+200,左路基,1;2,表,日期",
        "94区第1层,K0+100,,,,,,,,,,",
        "[分层水准检测数据结束]",
        "[分层全站仪放样数据]",
        "1,2,3",
        "[分层全站仪放样数据结束]",
        "[断面分批数据]",
        "1,K0+100",
        "[断面分批数据结束]",
        kEnd.c_str(),
    }));
    // What is no number keeps the default, and is named with it, so that it is not saved over the
    // file.
    EXPECT_EQ(m_status.m_nUnreadNumbers, 1);
    EXPECT_EQ(m_status.m_strUnreadNumber, "项目设置第2行分层结构层厚度“abc”取默认值0.66");
    m_status.m_nUnreadNumbers = 0;
    EXPECT_TRUE(m_status.IsWhole());
    EXPECT_EQ(m_view.m_layerCount, 0);
    EXPECT_DOUBLE_EQ(m_view.m_pavementThickness, 0.66);
    EXPECT_DOUBLE_EQ(m_view.m_backCutDepth, 0.5);
    EXPECT_DOUBLE_EQ(m_view.m_tolPlan, 45.0);
    EXPECT_EQ(m_view.GetHeaderText(0), "a");
    EXPECT_EQ(m_view.GetHeaderText(1), "b");
    EXPECT_EQ(m_view.GetHeaderText(5), "编　号：");
    EXPECT_EQ(m_view.m_crossSlopeStyle, 1);
    EXPECT_EQ(m_view.m_nHeaderLines, 3);
    EXPECT_DOUBLE_EQ(m_view.m_minLayerThickness, 0.12);
    const CArray<CJcModel::CFcJc>& levelling = m_view.LayerRows(CJcModel::LayerLevelling, false);
    ASSERT_EQ(levelling.GetSize(), 2);
    EXPECT_EQ(levelling[0].m_layerName, "96区第1层");
    EXPECT_EQ(levelling[0].m_positions, "左路基");
    EXPECT_EQ(levelling[0].m_data, "1;2");
    EXPECT_EQ(levelling[0].m_tableName, "表");
    EXPECT_EQ(levelling[0].m_stationPoint, "");
    const CJcModel::CFcJc& stakeout = m_view.LayerRows(CJcModel::LayerStakeout, false)[0];
    EXPECT_EQ(stakeout.m_endStation, "3");
    EXPECT_EQ(stakeout.m_positions, "");
    EXPECT_EQ(m_view.m_layerPresets.GetSize(), 0) << "a section without layering rows has none";
    EXPECT_EQ(m_view.m_sectionBatches, "1,K0+100\n") << "one final line feed";
}

TEST_F(JcSection, ACutSettingsBlockOrRecordBlockLeavesTheNextSectionToTheDocument)
{
    const std::string tunnel = Gbk(ProjectSectionMarker(SectionTunnel));
    for (const std::vector<const char*>& lines : {
             std::vector<const char*>{"[项目设置]", "分层总层数:3"},
             std::vector<const char*>{"[结构物平面位置检测数据]", "A,5,P;1;2,,,,,7", "[结构物水准检测数据]",
                                      "B,5,P;1;2,,,3", "[结构物水准检测数据结束]"},
         }) {
        std::string bytes = Section(lines);
        bytes += tunnel + "\r\n";
        EXPECT_EQ(Read(bytes), tunnel);
        EXPECT_FALSE(m_status.IsWhole());
    }
    // The levelling block after a cut plan block still gives its row.
    EXPECT_EQ(m_view.StructureRows(CJcModel::StructureLevelling, false).GetSize(), 1);
    EXPECT_EQ(m_view.StructureRows(CJcModel::StructurePlan, false).GetSize(), 1);
}

// The section's lines are read ahead of the rows in hand: the document still reads on at the line
// just after the section, or finds the file ended where a row was cut.
TEST_F(JcSection, TheDocumentReadsOnJustAfterTheSectionOrWhereARowWasCut)
{
    const CString tunnel = ProjectSectionMarker(SectionTunnel);
    for (const char* password : {"", "mima"}) {
        m_view.SetDefaults();
        FillEveryList(m_view);
        const CString path = PathOf("followed.kvf");
        CCryptFile file;
        ASSERT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeWrite));
        file.SetKey(password);
        m_view.WriteSection(file);
        file.WriteString(tunnel + "\n", TRUE);
        file.Close();
        EXPECT_EQ(Read(ReadFileBytes(path), 13500, password), tunnel.str()) << password;
        EXPECT_TRUE(m_status.IsWhole()) << password;
        EXPECT_EQ(m_view.StructureRows(CJcModel::StructureLevelling, true).GetSize(), 1) << password;
    }
    // The file ends inside the second row of the plan block: the first row stays, the cut one is
    // named and taken as no row.
    m_view.SetDefaults();
    FillEveryList(m_view);
    m_view.StructureRows(CJcModel::StructurePlan, false).Add(m_view.StructureRows(CJcModel::StructurePlan, false)[0]);
    std::string bytes = Write();
    const std::string opening = Gbk("[结构物平面位置检测数据]") + "\r\n";
    const size_t secondRow = bytes.find("\r\n", bytes.find(opening) + opening.size()) + 2;
    bytes.resize(secondRow + 10);
    EXPECT_EQ(Read(bytes), "");
    EXPECT_EQ(m_status.m_nCutRows, 1);
    EXPECT_EQ(m_status.m_strCutRow, "结构物平面位置检测数据第2行");
    EXPECT_EQ(m_view.StructureRows(CJcModel::StructurePlan, false).GetSize(), 1);
    EXPECT_EQ(m_view.StructureRows(CJcModel::StructureLevelling, false).GetSize(), 0);
}

TEST_F(JcSection, RowsWithoutAnIdAreNumberedAboveTheListsLargest)
{
    Read(Section({
        "[结构物全站仪放样数据]",
        "A,5,P,,,,,",
        "B,5,P,,,,,7",
        "C,5,P,,,,,0",
        "[结构物全站仪放样数据结束]",
        "[结构物全站仪放样抽检数据]",
        "D,5,P,,,,,7",
        "E,5,P,,,,,3",
        "[结构物全站仪放样抽检数据结束]",
        kEnd.c_str(),
    }));
    const CArray<CJcModel::CJgwJc>& own = m_view.StructureRows(CJcModel::StructureStakeout, false);
    ASSERT_EQ(own.GetSize(), 3);
    EXPECT_EQ(own[0].m_id, 8);
    EXPECT_EQ(own[1].m_id, 7);
    EXPECT_EQ(own[2].m_id, 9);
    EXPECT_EQ(m_view.m_nextIdStakeout, 9);
    const CArray<CJcModel::CJgwJc>& spot = m_view.StructureRows(CJcModel::StructureStakeout, true);
    EXPECT_EQ(spot[0].m_id, 7);
    EXPECT_EQ(spot[1].m_id, 0) << "its table does not exist";
}

// An ID is read as the number it is, up to its separator; one that is no number keeps what its
// digits read and is counted.
TEST_F(JcSection, AStructureRowsIdIsReadWhole)
{
    const struct {
        const char* text;
        int id;
        bool readable;
    } cases[] = {
        {"12", 12, true},       {" 13 ", 13, true}, {"014", 14, true},  {"+16", 16, true},
        {"1.5", 1, true},       {"15x", 15, false}, {"x", 0, false},    {"1234567890", 1234567890, true},
    };
    for (const auto& c : cases) {
        const std::string row = std::string("A,5,P,,,,,") + c.text;
        Read(Section({"[结构物全站仪放样数据]", row.c_str(), "[结构物全站仪放样数据结束]", kEnd.c_str()}));
        const CArray<CJcModel::CJgwJc>& rows = m_view.StructureRows(CJcModel::StructureStakeout, false);
        ASSERT_EQ(rows.GetSize(), 1) << c.text;
        // A row without an ID of its own is numbered once the list is read.
        if (c.id > 0) {
            EXPECT_EQ(rows[0].m_id, c.id) << c.text;
        }
        EXPECT_EQ(m_status.m_nUnreadNumbers, c.readable ? 0 : 1) << c.text;
    }
}

// A project read over another takes its rows' room only: nothing of the rows read before stays,
// neither a text no value of the new row reaches, nor an ID, nor a row of a list now empty.
TEST_F(JcSection, ASectionReadOverAnotherKeepsNoneOfItsRows)
{
    Read(Section({
        "[分层全站仪放样数据]",
        "96区第1层面层左幅,K0+100,K0+200,左路基;中桩;右路基,K0+100;-12.250;100.000,D1,D2,放样表一,2024.03.05",
        "94区第1层,K0+100,K0+200,左路基,K0+100;1;2,D1,D2,表,日期",
        "[分层全站仪放样数据结束]",
        "[结构物全站仪放样数据]",
        "桥1#墩左幅承台顶面,5;-10;10,P1;3456789.000;512345.000,D1,D2,表,2024.03.05,7",
        "[结构物全站仪放样数据结束]",
        kEnd.c_str(),
    }));
    ASSERT_EQ(m_view.LayerRows(CJcModel::LayerStakeout, false).GetSize(), 2);
    // A list whose block stands twice reads on after the first block's rows.
    Read(Section({
        "[分层全站仪放样数据]",
        "a,b",
        "[分层全站仪放样数据结束]",
        "[分层全站仪放样数据]",
        "f,g",
        "[分层全站仪放样数据结束]",
        "[结构物全站仪放样数据]",
        "c,d,e",
        "[结构物全站仪放样数据结束]",
        kEnd.c_str(),
    }));
    EXPECT_TRUE(m_status.IsWhole());
    const CArray<CJcModel::CFcJc>& layers = m_view.LayerRows(CJcModel::LayerStakeout, false);
    ASSERT_EQ(layers.GetSize(), 2);
    CJcModel::CFcJc layer;
    layer.m_layerName = "a";
    layer.m_startStation = "b";
    EXPECT_EQ(layers[0], layer);
    layer.m_layerName = "f";
    layer.m_startStation = "g";
    EXPECT_EQ(layers[1], layer);
    const CArray<CJcModel::CJgwJc>& structures = m_view.StructureRows(CJcModel::StructureStakeout, false);
    ASSERT_EQ(structures.GetSize(), 1);
    CJcModel::CJgwJc structure;
    structure.m_workElement = "c";
    structure.m_tolerance = "d";
    structure.m_data = "e";
    structure.m_id = 1;   // numbered, as a row read without an ID is
    EXPECT_EQ(structures[0], structure);
    Read(Section({kEnd.c_str()}));
    EXPECT_EQ(m_view.LayerRows(CJcModel::LayerStakeout, false).GetSize(), 0);
    EXPECT_EQ(m_view.StructureRows(CJcModel::StructureStakeout, false).GetSize(), 0);
}

// Rows are joined in one reused line: a row longer than every row before it moves that line.
TEST_F(JcSection, ARowLongerThanTheRowsBeforeItIsWrittenWhole)
{
    const int lengths[] = {1, 300, 40, 2000};
    CArray<CJcModel::CJgwJc>& rows = m_view.StructureRows(CJcModel::StructurePlan, false);
    for (int length : lengths) {
        CJcModel::CJgwJc row;
        row.m_workElement = "桥1#墩";
        row.m_data = CString('1', length);
        row.m_tableName = "表,一";   // not safe as it stands: the row is also joined again
        row.m_id = length;
        rows.Add(row);
    }
    Read(Write());
    ASSERT_EQ(rows.GetSize(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(rows[i].m_data, CString('1', lengths[i]));
        EXPECT_EQ(rows[i].m_tableName, "表，一");
    }
}

TEST_F(JcSection, ACommaInATextIsWrittenFullWidthAndReadsBackAsOneText)
{
    Responder().ClearEvents();
    m_view.SetHeaderText(7, "部位：a,b");
    CJcModel::CFcJc row;
    row.m_layerName = "1";
    row.m_tableName = "表,一";
    row.m_data = "K0+100;-3;1|K0+120;3;2";
    m_view.LayerRows(CJcModel::LayerWidth, false).Add(row);
    const std::string bytes = Write();
    ASSERT_EQ(Responder().Messages().size(), 1u);
    EXPECT_GE(Responder().Messages()[0].Find("检测资料"), 0);
    Read(bytes);
    EXPECT_EQ(m_view.GetHeaderText(7), "部位：a，b");
    EXPECT_EQ(m_view.GetHeaderText(8), "日　期：");
    const CJcModel::CFcJc& back = m_view.LayerRows(CJcModel::LayerWidth, false)[0];
    EXPECT_EQ(back.m_tableName, "表，一");
    EXPECT_EQ(back.m_data, "K0+100;-3;1|K0+120;3;2");
    EXPECT_EQ(back.m_date, "");
}

TEST_F(JcSection, APresetLineThatReadsAsABlockOpeningIsWrittenFullWidthAndEndsNothing)
{
    Responder().ClearEvents();
    m_view.m_layerPresets.RemoveAll();
    m_view.m_layerPresets.Add("[项目设置]");
    m_view.m_layerPresets.Add("[结构物水准检测数据]");
    m_view.m_layerPresets.Add("4,0.2,96,按车道,不变");
    const std::string bytes = Write();
    ASSERT_EQ(Responder().Messages().size(), 1u);
    Read(bytes);
    // No count is typed so: the two are kept, and named as unread.
    EXPECT_TRUE(m_status.IsWholeButUnreadNumbers());
    EXPECT_EQ(m_status.m_nUnreadNumbers, 2);
    ASSERT_EQ(m_view.m_layerPresets.GetSize(), 3);
    EXPECT_EQ(m_view.m_layerPresets[0], "［项目设置]");
    EXPECT_EQ(m_view.m_layerPresets[1], "［结构物水准检测数据]");
    EXPECT_EQ(m_view.m_layerPresets[2], "4,0.2,96,按车道,不变");
}

} // namespace
