// The tunnel section of the project file: what the writer writes (a new project against a section
// written by hand, the number forms, the safe form of texts), that every list comes back and saves
// again to the same bytes, plain and enciphered, the reader's rules and the layouts of older
// files, and sections cut short.

#include "app/process_objects.h"
#include "document/vaza_doc.h"
#include "geometry/number_text.h"
#include "model/crypt_file.h"
#include "model/section_read_status.h"
#include "platform/file_paths.h"
#include "scripted_interaction.h"
#include "test_support.h"
#include "tunnel/sui_dao.h"
#include "tunnel/tunnel_settings.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Writes the tunnel section of a project file through CCryptFile into a temporary directory and
// reads it back, comparing bytes, model fields and the read status. Most tests go through the
// fixture's Write and Read: Write returns the bytes of the section alone, and Read takes bytes
// with a file version and password and consumes the marker line before it calls ReadSection. Input
// for the reader is either what Write produced or lines put together by hand, which must bring
// their own terminator. The file version is passed by way of m_doc, so it has to be set before the
// read. Damage does not make ReadSection fail; it shows only in the CSectionReadStatus.
constexpr const char* kMarker = "--------隧道--------";
// The line that closes the section; a read that does not meet it reports m_bEnded as false.
const std::string kEnd = "----------------------------";

// Passing the literal through CString gives the expected text in the byte form CString holds,
// which is what the written file is compared with.
std::string Gbk(const char* text)
{
    return CString(text).str();
}

class TunnelSectionFile : public ::testing::Test {
protected:
    // The section's code may reach the tunnel through the process-wide pointer, so it is set for
    // the length of a test and cleared before the model goes away.
    void SetUp() override { g_pSuiDao = &m_tunnel; }
    void TearDown() override { g_pSuiDao = nullptr; }

    // The directory belongs to m_dir and is removed with the fixture, so the fixed file names
    // cannot collide between tests.
    CString PathOf(const char* name) const { return FromQtPath(m_dir.path()) + "\\" + name; }

    // The model is taken by non-const reference because WriteSection may change it: texts that
    // would break a row are replaced in the model too. An empty password gives a plain file.
    std::string Write(CSuiDao& model, const char* password = "")
    {
        const CString path = PathOf("written.kvf");
        CCryptFile file;
        EXPECT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeWrite));
        file.SetKey(password);
        model.WriteSection(file);
        // The file is closed before its bytes are read back, so nothing is left in a buffer.
        file.Close();
        return ReadFileBytes(path);
    }

    // Reads bytes (the marker line first) into model at the file version given; the read status
    // comes back, and the line a later reader gets in after ("" at the end).
    CSectionReadStatus Read(CSuiDao& model, const std::string& bytes, int version = 13500, const char* password = "",
                            std::string* after = nullptr)
    {
        // ReadSection gets no version argument; the document's version decides which of the
        // reader's older rules apply.
        m_doc.m_nFileVersion = version;
        const CString path = PathOf("read.kvf");
        WriteFileBytes(path, bytes);
        CCryptFile file;
        EXPECT_TRUE(file.Open(path, CFile::modeRead));
        file.SetKey(password);
        CString marker;
        // The marker is read here because ReadSection starts at the line behind it. With a wrong
        // password or a missing marker the comparison below fails first.
        file.ReadString(marker, TRUE);
        EXPECT_EQ(marker, kMarker);
        CSectionReadStatus status;
        // A value of 1 is expected for damaged sections as well; the callers judge damage by the
        // status alone.
        EXPECT_EQ(model.ReadSection(file, &status), 1);
        CString next;
        // The next line shows where the reader stopped. If it had swallowed the marker of a
        // following section, that section would be lost to its own reader.
        if (after)
            *after = file.ReadString(next, TRUE) ? next.str() : std::string();
        file.Close();
        return status;
    }

    // Adds the marker in front but no terminator behind, so a test that wants a whole section
    // lists kEnd itself and one that wants a cut section leaves it out.
    static std::string Section(const std::vector<const char*>& lines) { return PlainSectionBytes(kMarker, lines); }

    CVazaDoc m_doc;
    CSuiDao m_tunnel;
    QTemporaryDir m_dir;
};

// Characters whose second byte is "]", "|" and "K": a reader that splits or deciphers bytes
// instead of characters breaks them.
const char* const kTrailBracket = "乚";
const char* const kTrailBar = "億";
const char* const kTrailK = "並";

// Every list of the section with rows: texts of awkward characters, empty fields, numbers of
// many decimals, the design texts' own separators.
void FillEveryList(CSuiDao& t)
{
    // Starting from the sample state keeps the rows added below from piling up on those of an
    // earlier fill, so the row counts hold for a used model too.
    t.SetSampleData();
    const CString odd = CString(kTrailBracket) + kTrailBar + kTrailK;
    t.m_nSplitMode = 2;
    // 0.25 and 1.125 are exact in binary, so reading them back can be compared with == without a
    // rounding allowance.
    t.m_dSplitTolerance = 0.25;
    t.m_strSplitCode = odd;
    t.m_dAreaInterval = 1.125;
    // A design text has ";" and "|" as its own separators; they must pass the writer unchanged,
    // unlike a comma, which would split the row.
    t.m_arShjDmK[0].m_strStage[4] = "0;5.2|;;5.2;180";
    CSuiDao::CSdZhx change;
    change.m_strStation = "K0+100";
    change.m_strValue = "-0.5";
    t.m_arZhx.Add(change);
    change.m_strValue = "0.25";
    t.m_arUpDown.Add(change);
    CSuiDao::CSdShjDmSet layout;
    layout.m_strStartStation = "K0+000";
    layout.m_strEndStation = "K0+500";
    layout.m_strStartSection = "示例隧道";
    layout.m_strTunnelName = odd;
    t.m_arShjDmSet.Add(layout);
    for (int stage = 0; stage < CSuiDao::StageCount; ++stage) {
        CSuiDao::CSdLxClPt point;
        point.m_strName = odd + FormatInt(stage);
        point.m_strX = "3000100.125";
        point.m_strY = "500020.5";
        // One stage leaves the height empty, so an empty field in the middle of a row is covered
        // as well as a filled one.
        point.m_strH = stage == 1 ? "" : "101.3";
        point.m_strCode = "K0+120";
        t.m_arLxClPt[stage].Add(point);
        // The same point is added twice on purpose: a current file must keep repeated rows, and
        // the reread list is expected to hold two.
        t.m_arLxClPt[stage].Add(point);
        CSuiDao::CSdDdChx query;
        query.m_strName = "Q";
        query.m_strX = "1";
        query.m_strDesignSection = "自动匹配";
        query.m_strThickness = "0.3";
        query.m_strStructureOffset = "-1.5";
        query.m_strStructureHeightDiff = "2";
        query.m_bStructureWithLift = 1;
        query.m_strGradeCorrection = "前坡校正";
        query.m_strFacing = odd;
        t.m_arLxDdChx[stage].Add(query);
        CSuiDao::CSdDmPy holes;
        holes.m_strStation = "K0+130";
        // Nine decimals are one more than the file keeps: the value is written as 0.12345679, and
        // that is what comes back.
        holes.m_dHoleSpacing = 0.123456789;
        holes.m_dRadialOffset = -1.5;
        holes.m_bFeaturePoints = 1;
        t.m_arLxDmPy[stage].Add(holes);
    }
    CSuiDao::CLxSdJgwFy range;
    range.m_strName = "电缆槽";
    range.m_strOffsets = "-3;3";
    range.m_bWithLift = 1;
    range.m_strBacksightPoint = "100;200";
    t.m_arLxSdJgwFy.Add(range);
    CSuiDao::CDzhSdJgwFy single;
    single.m_strName = odd;
    single.m_bWithLift = 1;
    t.m_arDzhSdJgwFy.Add(single);
    CSuiDao::CSdAlert part;
    part.m_strName = "预埋管";
    part.m_strRemark = odd;
    t.m_arAlert.Add(part);
    CSuiDao::CSDFsDsh chamber;
    chamber.m_strName = "洞室";
    chamber.m_strThickness = "0.3";
    chamber.m_strMeasured = "A;1;2;3|B;4;5;6";
    t.m_arFsDsh.Add(chamber);
    CSuiDao::CSdYp slope;
    slope.m_strName = "Y1";
    slope.m_strSlopeData = "K1+200;350;1.5;;;;-6;348;1";
    t.m_arYp.Add(slope);
    CSuiDao::CSdFit fit;
    fit.m_strRemark = odd;
    fit.m_strWithLift = "是";
    fit.m_strMeasured = "A;1;2;3";
    t.m_arFit.Add(fit);
    CSuiDao::CDgZtZero zero;
    zero.m_strName = "Z";
    zero.m_strCoordinateData = "F;1;2;3|R;4;5;6";
    t.m_arDgZtZero.Add(zero);
    CSuiDao::CDgZtKzh shield;
    shield.m_strInitialAttitude = "Z";
    t.m_arDgZtKzh.Add(shield);
    CSuiDao::CGpZtKzh ring;
    ring.m_strRing = odd;
    ring.m_strH = "185.25";
    t.m_arGpZtKzh.Add(ring);
    CSuiDao::CSdDClDm section;
    section.m_strStage = "初支";
    section.m_strStation = "K0+140";
    section.m_dTunnelOffset = -1.5;
    // The awkward characters stand right behind a real "|", so a split by bytes would find a
    // second separator inside 億.
    section.m_strMeasuredPoints = "1;2;3;4|" + odd;
    section.m_strTunnelName = odd;
    t.m_arDClDm.Add(section);
    // Copies the row that the stage loop added, so this line has to stay behind the loop.
    t.m_arDDmPy.Add(t.m_arLxDmPy[0][0]);
}

TEST_F(TunnelSectionFile, NewProjectWritesTheSectionWrittenByHand)
{
    // Opened without the text flag, so line ends are not translated and the comparison covers
    // every CR and LF.
    QFile fixture(QStringLiteral(TESSELIN_FIXTURES "/tunnel/new_project_section.txt"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    // m_tunnel has been touched by nothing but its constructor, which is the state of a new
    // project.
    EXPECT_EQ(Write(m_tunnel), fixture.readAll().toStdString());
}

// Written, read and written again, every list comes back to the byte; enciphered, exactly the
// rows of the four blocks of measured data stay readable.
TEST_F(TunnelSectionFile, EveryListSurvivesWriteReadWrite)
{
    for (const char* password : {"", "K9x"}) {
        SCOPED_TRACE(password);
        CSuiDao first;
        FillEveryList(first);
        const std::string written = Write(first, password);
        // This model already holds the sample section. The reader must replace it rather than
        // append, or the second writing would have one library row too many.
        CSuiDao reread;
        EXPECT_TRUE(Read(reread, written, 13500, password).IsWhole());
        // Comparing the second writing with the first covers fields that are not looked at singly
        // below, as long as they are written at all.
        EXPECT_EQ(Write(reread, password), written);
        EXPECT_EQ(reread.m_arLxClPt[4].GetSize(), 2);
        // The ninth decimal is lost in the first writing only; from then on the value is stable,
        // which is why both files agree.
        EXPECT_EQ(reread.m_arLxDmPy[2][0].m_dHoleSpacing, 0.12345679);
        EXPECT_EQ(reread.m_arDClDm[0].m_dTunnelOffset, -1.5);
        EXPECT_EQ(reread.m_arDClDm[0].m_strTunnelName, CString(kTrailBracket) + kTrailBar + kTrailK);
        EXPECT_EQ(reread.m_arLxDdChx[3][0].m_strThickness, "0.3");
        EXPECT_EQ(reread.m_arFsDsh[0].m_strThickness, "0.3");
        EXPECT_EQ(reread.m_strSplitCode, first.m_strSplitCode);
        EXPECT_EQ(reread.m_dAreaInterval, 1.125);
        // The rest sorts readable lines from enciphered ones, which has no meaning for a plain
        // file.
        if (!*password)
            continue;
        const CString key = CCryptFile::MakeKey(password);
        std::vector<std::string> readable;
        size_t start = 0;
        // Walks the file by CR LF and skips both bytes each time; the loop ends when no further
        // line end is found.
        for (size_t end; (end = written.find("\r\n", start)) != std::string::npos; start = end + 2) {
            const std::string line = written.substr(start, end - start);
            CString text;
            // Decipher refuses a line that is not cipher text, so a refusal is the sign of a row
            // stored plain.
            if (!CCryptFile::Decipher(CString(line), key, text))
                readable.push_back(line);
        }
        // Two points and a query per stage, a circle fit and a single section.
        ASSERT_EQ(readable.size(), 17u);
        // Five stages with three rows fill the indices 0 to 14, in the order point, point, query
        // within a stage, so 0 and 2 are the first point and the query of stage 0. The circle fit
        // follows at 15 and the single section at 16.
        EXPECT_EQ(readable[0], Gbk("乚億並0,3000100.125,500020.5,101.3,K0+120"));
        EXPECT_EQ(readable[2], Gbk("Q,1,,,自动匹配,-1.5,2,0.3,1,前坡校正,乚億並"));
        EXPECT_EQ(readable[15], Gbk("乚億並,,,是,,A;1;2;3"));
        EXPECT_EQ(readable[16], Gbk("K0+140,,,,,,1;2;3;4|乚億並,-1.5,初支,乚億並"));
    }
}

TEST_F(TunnelSectionFile, NumbersAndRowsTakeTheirForms)
{
    FillEveryList(m_tunnel);
    const std::string written = Write(m_tunnel);
    // The line ends on both sides make a match mean a whole row, not the tail or the start of a
    // longer one. The spacing appears with eight decimals and the settings with six, the fixed
    // form of "%f".
    for (const char* line : {"K0+130,0.12345679,-1.5,1", "电缆槽,,,,,-3;3,,1,,100;200", "洞室,,,,,,,,A;1;2;3|B;4;5;6,0.3",
                             "面积计算间隔:1.125000", "连续断面分解偏差:0.250000"})
        EXPECT_NE(written.find("\r\n" + Gbk(line) + "\r\n"), std::string::npos) << line;
    // A setting "%f" would change is written with the decimals that read it back.
    m_tunnel.m_dSplitTolerance = 0.0123456;
    // "%f" would give 0.012346, which reads back as another number, so the seven decimals must
    // appear.
    EXPECT_NE(Write(m_tunnel).find(Gbk("连续断面分解偏差:0.0123456\r\n")), std::string::npos);
}

// Texts that never passed the grid (sample rows, dialog texts) are kept from breaking their rows,
// in the file and in the model alike, and the user is told where; the design texts keep their
// own separators.
TEST_F(TunnelSectionFile, TextsThatWouldBreakTheirRowsAreWrittenSafe)
{
    m_tunnel.m_arShjDmK[0].m_strName = "示例,隧道";
    CSuiDao::CSdDmPy holes;
    // Without its blanks this station looks like the closing line of its own block. The writer
    // trims it and makes the last bracket full-width, so the reader cannot take the row for the
    // end.
    holes.m_strStation = " [开挖连续断面炮眼数据结束] ";
    m_tunnel.m_arLxDmPy[0].Add(holes);
    CSuiDao::CSdDClDm section;
    // Here the line break has to become one blank, while ";" and "|" stay because they separate
    // the points of the measured text.
    section.m_strMeasuredPoints = "A;1;2;3|B\r\nD;4;5;6|C;7;8;9";
    m_tunnel.m_arDClDm.Add(section);

    const std::string written = Write(m_tunnel);
    // The model is checked after Write because the replacement happens there too; otherwise the
    // text on screen and the saved one would differ.
    EXPECT_EQ(m_tunnel.m_arShjDmK[0].m_strName, "示例，隧道");
    EXPECT_EQ(m_tunnel.m_arLxDmPy[0][0].m_strStation, "[开挖连续断面炮眼数据结束］");
    EXPECT_EQ(m_tunnel.m_arDClDm[0].m_strMeasuredPoints, "A;1;2;3|B D;4;5;6|C;7;8;9");
    // A single message names all three places, with the block and the row counted from 1.
    EXPECT_EQ(Responder().Messages(),
              std::vector<CString>{"以下位置的文字含有数据分隔符（逗号、竖线）或换行，保存隧道数据时已分别替换为全角"
                                   "“，”“｜”或空格：\r\n设计断面库数据第1行\r\n开挖连续断面炮眼数据第1行\r\n"
                                   "单断面实测数据第1行\r\n"});
    CSuiDao reread;
    // After the replacement nothing is left to replace: the section reads whole and a second
    // writing gives the same bytes.
    EXPECT_TRUE(Read(reread, written).IsWhole());
    EXPECT_EQ(Write(reread), written);
}

// One rule of the reader: the lines behind the marker, the file version to read them at, and a
// check that runs on the model afterwards.
struct ReaderCase {
    const char* what;
    std::vector<const char*> lines;
    int version;
    std::function<void(CSuiDao&)> check;
};

// Each rule of the reader, an older version's rule at its last version and the one after it.
TEST_F(TunnelSectionFile, ReaderRules)
{
    // Points into a constant that outlives the cases, as the line lists hold bare pointers and
    // copy no text.
    const char* end = kEnd.c_str();
    const CString oldBuiltIn = "0;10.45|;;10.6;45;;;7.6;60|;;10.6;45;;;7.6;60";
    // The name, one stage text and four empty stages. The cases keep a pointer into this string,
    // so it has to live as long as they do.
    const CString oldRow = "A," + oldBuiltIn + ",,,,";
    // Pairs with the same lines at neighbouring versions pin a boundary from both sides. Unit 1 is
    // read as 2 at 1182 and as 1 at 1183; a missing 消除里程差 gives 0 at 670 and 1 at 671, while a key
    // that is present counts at 670 too.
    const ReaderCase cases[] = {
        {"marker and terminator only", {end}, 13500,
         [](CSuiDao& t) {
             // A section without blocks empties the lists, the sample included, but the settings
             // take their defaults.
             EXPECT_TRUE(t.m_arShjDmK.IsEmpty());
             EXPECT_TRUE(t.m_arLxClPt[0].IsEmpty());
             EXPECT_EQ(t.m_dDrawingSpacing, 25.0);
             EXPECT_EQ(t.m_strSplitCode, "SEC");
         }},
        {"no chainage setting at 670", {end}, 670, [](CSuiDao& t) { EXPECT_EQ(t.m_bEliminateChainageDiff, 0); }},
        {"no chainage setting at 671", {end}, 671, [](CSuiDao& t) { EXPECT_EQ(t.m_bEliminateChainageDiff, 1); }},
        {"the key at 670", {"[项目设置]", "消除里程差:1", "[项目设置结束]", end}, 670,
         [](CSuiDao& t) { EXPECT_EQ(t.m_bEliminateChainageDiff, 1); }},
        {"unit 1 at 1182", {"[项目设置]", "超欠挖单位:1", "[项目设置结束]", end}, 1182,
         [](CSuiDao& t) { EXPECT_EQ(t.m_nOverUnderUnit, 2); }},
        {"unit 1 at 1183", {"[项目设置]", "超欠挖单位:1", "[项目设置结束]", end}, 1183,
         [](CSuiDao& t) { EXPECT_EQ(t.m_nOverUnderUnit, 1); }},
        {"keys without value, colon or name",
         {"[项目设置]", "分页图页数:5", "分页图页数:", "测量点排序:0", "测量点排序", ":7", "连续断面分解编码: A B ",
          "[项目设置结束]", end},
         13500,
         [](CSuiDao& t) {
             // A name with a colon and no value sets the page count back from 5 to 0, while a line
             // without a colon changes nothing, so the ordering keeps its 0 instead of the default
             // 1. A text value keeps its blanks.
             EXPECT_EQ(t.m_nPageCount, 0);
             EXPECT_EQ(t.m_nPointOrdering, 0);
             EXPECT_EQ(t.m_strSplitCode, " A B ");
         }},
        {"numbers outside their ranges",
         {"[项目设置]", "连续断面分解偏差:3.5", "隧道图形间距:9", "分页图页数:101", "超欠挖符号:3", "连续断面分解方式:-1",
          "面积计算间隔:abc", "[项目设置结束]", end},
         13500,
         [](CSuiDao& t) {
             // A number out of range is not clamped to the nearest limit: 3.5 gives the default
             // 0.4 and a spacing of 9 gives 25.
             EXPECT_EQ(t.m_dSplitTolerance, 0.4);
             EXPECT_EQ(t.m_dDrawingSpacing, 25.0);
             EXPECT_EQ(t.m_nPageCount, 0);
             EXPECT_EQ(t.m_nOverUnderSign, 1);
             EXPECT_EQ(t.m_nSplitMode, 0);
             EXPECT_EQ(t.m_dAreaInterval, 3.0) << "no number keeps the default";
         }},
        {"a four-field library row at 721", {"[设计断面库数据]", "A,a,b,c", "[设计断面库数据结束]", end}, 721,
         [](CSuiDao& t) {
             // At this version the three fields after the name are parts of a single design text,
             // joined as a;b|c into stage 0.
             ASSERT_EQ(t.m_arShjDmK.GetSize(), 1);
             EXPECT_EQ(t.m_arShjDmK[0].m_strStage[0], "a;b|c");
             EXPECT_TRUE(t.m_arShjDmK[0].m_strStage[1].IsEmpty());
         }},
        {"a four-field library row at 800", {"[设计断面库数据]", "A,a,b,c", "[设计断面库数据结束]", end}, 800,
         [](CSuiDao& t) {
             // The same row now gives one stage per field: a, b and c go to the stages 0, 1 and 2,
             // and the stages without a field stay empty.
             EXPECT_EQ(t.m_arShjDmK[0].m_strStage[0], "a");
             EXPECT_EQ(t.m_arShjDmK[0].m_strStage[2], "c");
             EXPECT_TRUE(t.m_arShjDmK[0].m_strStage[3].IsEmpty());
         }},
        {"an older built-in section at 751", {"[设计断面库数据]", oldRow, "[设计断面库数据结束]", end}, 751,
         [](CSuiDao& t) {
             // The built-in text of these files is replaced by a longer one whose last two
             // elements carry four more fields and differ only in sign. One version later the same
             // text is left as it stands.
             EXPECT_EQ(t.m_arShjDmK[0].m_strStage[0],
                       "0;10.45|;;10.6;45;;;7.6;60;9.4624;0;;|;;10.6;45;;;7.6;60;-9.4624;-0;;");
         }},
        {"an older built-in section at 752", {"[设计断面库数据]", oldRow, "[设计断面库数据结束]", end}, 752,
         [oldBuiltIn](CSuiDao& t) { EXPECT_EQ(t.m_arShjDmK[0].m_strStage[0], oldBuiltIn); }},
        {"older stage words",
         {"[支护连续断面实测数据]", "P,1,2,3,", "[支护连续断面实测数据结束]", "[衬砌连续断面单点查询数据]",
          "Q,1,2,3,,,,,0,,", "[衬砌连续断面单点查询数据结束]", "[仰拱连续断面实测数据]", "R,1,2,3,",
          "[仰拱连续断面实测数据结束]", end},
         13500,
         [](CSuiDao& t) {
             // 支护 leads to stage 1 and 衬砌 to stage 2, as in the names the model accepts; rows
             // under 仰拱 land in stage 0.
             EXPECT_EQ(t.m_arLxClPt[1].GetSize(), 1);
             EXPECT_EQ(t.m_arLxDdChx[2].GetSize(), 1);
             ASSERT_EQ(t.m_arLxClPt[0].GetSize(), 1);
             EXPECT_EQ(t.m_arLxClPt[0][0].m_strName, "R");
         }},
        {"an eight-field query at 1004",
         {"[开挖连续断面单点查询数据]", "Q,1,2,3,-1.5,2,0.3,1", "[开挖连续断面单点查询数据结束]", end}, 1004,
         [](CSuiDao& t) {
             // Without a design section the fifth field is already the structure offset. At 1005
             // the same row is read in today's order, and -1.5 becomes the design section.
             const CSuiDao::CSdDdChx& q = t.m_arLxDdChx[0][0];
             EXPECT_EQ(q.m_strStructureOffset, "-1.5");
             EXPECT_EQ(q.m_strStructureHeightDiff, "2");
             EXPECT_EQ(q.m_strThickness, "0.3");
             EXPECT_EQ(q.m_bStructureWithLift, 1);
             EXPECT_TRUE(q.m_strDesignSection.IsEmpty());
         }},
        {"an eight-field query at 1005",
         {"[开挖连续断面单点查询数据]", "Q,1,2,3,-1.5,2,0.3,1", "[开挖连续断面单点查询数据结束]", end}, 1005,
         [](CSuiDao& t) { EXPECT_EQ(t.m_arLxDdChx[0][0].m_strDesignSection, "-1.5"); }},
        {"a slope code at 1010",
         {"[开挖连续断面单点查询数据]", "Q,1,2,3,A,,,,0,2,大里程", "Q,1,2,3,A,,,,0,,", "[开挖连续断面单点查询数据结束]",
          end},
         1010,
         [](CSuiDao& t) {
             // The code 2 is turned into its words and an empty field stays empty. From 1011 the
             // field is taken as text, so the 2 remains.
             EXPECT_EQ(t.m_arLxDdChx[0][0].m_strGradeCorrection, "前坡校正");
             EXPECT_TRUE(t.m_arLxDdChx[0][1].m_strGradeCorrection.IsEmpty());
         }},
        {"a slope code at 1011",
         {"[开挖连续断面单点查询数据]", "Q,1,2,3,A,,,,0,2,大里程", "[开挖连续断面单点查询数据结束]", end}, 1011,
         [](CSuiDao& t) { EXPECT_EQ(t.m_arLxDdChx[0][0].m_strGradeCorrection, "2"); }},
        {"repeated points at 960",
         {"[附一连续断面实测数据]", "P,1,2,3,", "P2,1,2,3,", "P3,1,2,3,x", "[附一连续断面实测数据结束]",
          "[二衬连续断面实测数据]", "P,1,2,3,", "P,1,2,3,", "[二衬连续断面实测数据结束]", "[附二连续断面炮眼数据]",
          "K1,0.5,0,1", "K1,0.50,-0,1", "K1,0.5,0,0", "[附二连续断面炮眼数据结束]", end},
         960,
         [](CSuiDao& t) {
             // P2 has the coordinates of P under another name and still counts as a repeat, so
             // only P is kept. The 二衬 block keeps both equal rows. Blast holes are compared as
             // numbers, so 0.50 and -0 repeat 0.5 and 0, but the third row differs in its last
             // field and is taken.
             ASSERT_EQ(t.m_arLxClPt[3].GetSize(), 1);
             EXPECT_EQ(t.m_arLxClPt[3][0].m_strName, "P");
             EXPECT_EQ(t.m_arLxClPt[2].GetSize(), 2);
             EXPECT_EQ(t.m_arLxDmPy[4].GetSize(), 2);
         }},
        {"repeated points at 961",
         {"[附一连续断面实测数据]", "P,1,2,3,", "P2,1,2,3,", "[附一连续断面实测数据结束]", end}, 961,
         [](CSuiDao& t) { EXPECT_EQ(t.m_arLxClPt[3].GetSize(), 2); }},
        {"a blast-hole row without comma",
         {"[开挖连续断面炮眼数据]", "K0+100", "[开挖连续断面炮眼数据结束]", end}, 13500,
         [](CSuiDao& t) {
             // A row without a comma is all station; the missing numbers and the flag become zero
             // and the row is not dropped.
             ASSERT_EQ(t.m_arLxDmPy[0].GetSize(), 1);
             EXPECT_EQ(t.m_arLxDmPy[0][0].m_strStation, "K0+100");
             EXPECT_EQ(t.m_arLxDmPy[0][0].m_dHoleSpacing, 0.0);
             EXPECT_EQ(t.m_arLxDmPy[0][0].m_bFeaturePoints, 0);
         }},
        {"a five-field circle fit at 981", {"[隧道圆心拟合数据]", "A,0,1.2,5.4,P", "[隧道圆心拟合数据结束]", end}, 981,
         [](CSuiDao& t) {
             // Five fields at this version mean that the lift field is absent: the fourth is the
             // radius and the fifth the measured text.
             const CSuiDao::CSdFit& f = t.m_arFit[0];
             EXPECT_EQ(f.m_strCentreHeightDiff, "1.2");
             EXPECT_TRUE(f.m_strWithLift.IsEmpty());
             EXPECT_EQ(f.m_strRadius, "5.4");
             EXPECT_EQ(f.m_strMeasured, "P");
         }},
        {"a five-field circle fit at 982", {"[隧道圆心拟合数据]", "A,0,1.2,5.4,P", "[隧道圆心拟合数据结束]", end}, 982,
         [](CSuiDao& t) {
             // One version later the fourth field is the lift, so the same row shifts by one: 5.4
             // lands there, P in the radius, and no measured text is left.
             const CSuiDao::CSdFit& f = t.m_arFit[0];
             EXPECT_EQ(f.m_strWithLift, "5.4");
             EXPECT_EQ(f.m_strRadius, "P");
             EXPECT_TRUE(f.m_strMeasured.IsEmpty());
         }},
        {"short rows and trimmed fields",
         {"[隧道附属洞室数据]", "C, d ,开挖,K1,90,5,*0.5,1,P", "[隧道附属洞室数据结束]", "[单断面实测数据]",
          "K1,1,2,3,0,S,P", "[单断面实测数据结束]", "[单断面炮眼数据]", "K1,0.5,0.1", "[单断面炮眼数据结束]", end},
         13500,
         [](CSuiDao& t) {
             // Blanks around a field are dropped. The nine fields end with the measured text, so
             // the thickness, which comes tenth, stays empty; the missing end of the other two
             // rows is zero or empty in the same way.
             EXPECT_EQ(t.m_arFsDsh[0].m_strDesignSection, "d");
             EXPECT_TRUE(t.m_arFsDsh[0].m_strThickness.IsEmpty());
             EXPECT_EQ(t.m_arFsDsh[0].m_strMeasured, "P");
             EXPECT_EQ(t.m_arDClDm[0].m_strMeasuredPoints, "P");
             EXPECT_EQ(t.m_arDClDm[0].m_dTunnelOffset, 0.0);
             EXPECT_TRUE(t.m_arDClDm[0].m_strStage.IsEmpty());
             EXPECT_EQ(t.m_arDDmPy[0].m_bFeaturePoints, 0);
         }},
        {"lines of blanks",
         {"[隧道圆心拟合数据]", "A,0,1.2,,5.4,P", "   ", "B,0,1,,5,P", "[隧道圆心拟合数据结束]", "[隧道仰坡数据]", "   ",
          "[隧道仰坡数据结束]", end},
         13500,
         [](CSuiDao& t) {
             // A line of blanks ends the circle fits, so B is not taken, but among the slopes it
             // is a row of its own with an empty name.
             EXPECT_EQ(t.m_arFit.GetSize(), 1);
             ASSERT_EQ(t.m_arYp.GetSize(), 1);
             EXPECT_TRUE(t.m_arYp[0].m_strName.IsEmpty());
         }},
        {"older blocks of the structure stake-out",
         {"[隧道中线放样数据]", "K1,K2,20,整桩号,A,B,N,-3;3", "[隧道中线放样数据结束]", "[隧道中线坐标查询数据]",
          "K1,M,1;2", "[隧道中线坐标查询数据结束]", end},
         13500,
         [](CSuiDao& t) {
             // Both older blocks feed the lists of today's stake-out, with the fields in their own
             // order: in the first, the backsight point B stands before the name N and the offsets
             // come last.
             EXPECT_EQ(t.m_arLxSdJgwFy[0].m_strName, "N");
             EXPECT_EQ(t.m_arLxSdJgwFy[0].m_strBacksightPoint, "B");
             EXPECT_EQ(t.m_arDzhSdJgwFy[0].m_strName, "M");
             EXPECT_EQ(t.m_arDzhSdJgwFy[0].m_strOffsets, "1;2");
         }},
    };
    // The model is not renewed between cases, so each read must also clear what the case before it
    // left behind.
    for (const ReaderCase& c : cases) {
        SCOPED_TRACE(c.what);
        Read(m_tunnel, Section(c.lines), c.version);
        c.check(m_tunnel);
    }
}

// Files up to 960 could repeat a stage's rows without end: the 20001 rows before the first row
// comes again are taken, the rest of the block not.
TEST_F(TunnelSectionFile, RepeatedRowsOfOlderFilesStopAtTheFirstRowAgain)
{
    // The rows get different coordinates, as equal ones would count as a repeat before the
    // intended place.
    std::vector<std::string> rows;
    for (int i = 0; i < 20001; ++i) {
        // Appended piece by piece: GCC 12 warns falsely on "..." + a temporary string at -O3.
        const std::string number = std::to_string(i);
        rows.push_back(std::string("P").append(number).append(",").append(number).append(",0,0,"));
    }
    // The pointers are taken only after rows is complete, because growing the vector moves its
    // strings and would leave earlier pointers dangling.
    std::vector<const char*> lines = {"[附二连续断面实测数据]"};
    for (const std::string& row : rows)
        lines.push_back(row.c_str());
    // P0 repeats the very first row. The row after it is new, and at 960 it is still not taken,
    // which shows that the reading of rows stops there instead of skipping one.
    for (const char* again : {"P0,0,0,0,", "P,9,9,9,", "[附二连续断面实测数据结束]", kEnd.c_str()})
        lines.push_back(again);
    Read(m_tunnel, Section(lines), 960);
    EXPECT_EQ(m_tunnel.m_arLxClPt[4].GetSize(), 20001);
    Read(m_tunnel, Section(lines), 961);
    // One version later the limit is gone: 20001 rows, the repeat and the row after it make 20003.
    EXPECT_EQ(m_tunnel.m_arLxClPt[4].GetSize(), 20003);
}

// Every setting the file holds, far from its default, is forgotten by a new project: the state
// after SetSampleData is a fresh model's, setting by setting and written.
TEST_F(TunnelSectionFile, SampleDataAfterAReadEqualsAFreshModel)
{
    // The values must lie inside their ranges as well as differ from the defaults; one outside
    // would fall back to its default and fail the first loop.
    std::vector<const char*> lines = {"[项目设置]"};
    const char* const values[] = {"连续断面分解方式:2", "连续断面分解偏差:2.5", "连续断面分解编码:XY", "拱顶高差方式:2",
                                  "隧道图形间距:150", "断面图显示点名:0", "断面图显示超欠挖:0", "消除里程差:0",
                                  "测量点排序:0", "超欠挖符号:2", "超欠挖单位:0", "面积计算方式:1", "计算局部面积:1",
                                  "面积计算间隔:5", "分页图调整:-3", "分页图页数:7"};
    lines.insert(lines.end(), std::begin(values), std::end(values));
    lines.push_back("[项目设置结束]");
    lines.push_back(kEnd.c_str());
    Read(m_tunnel, Section(lines));
    const CSuiDao fresh;
    // This loop proves the starting point: a setting whose value was not read in would still equal
    // the fresh model, and the comparison after the reset would then show nothing. A setting added
    // to the table needs a line above.
    for (const CSdSetting& setting : TunnelSettings()) {
        SCOPED_TRACE(setting.key);
        // A setting points to a member of one kind; when neither the integer nor the real pointer
        // is set, it is a text.
        if (setting.integer)
            EXPECT_NE(m_tunnel.*setting.integer, fresh.*setting.integer);
        else if (setting.real)
            EXPECT_NE(m_tunnel.*setting.real, fresh.*setting.real);
        else
            EXPECT_NE(m_tunnel.*setting.text, fresh.*setting.text);
    }
    m_tunnel.SetSampleData();
    for (const CSdSetting& setting : TunnelSettings()) {
        SCOPED_TRACE(setting.key);
        if (setting.integer)
            EXPECT_EQ(m_tunnel.*setting.integer, fresh.*setting.integer);
        else if (setting.real)
            EXPECT_EQ(m_tunnel.*setting.real, fresh.*setting.real);
        else
            EXPECT_EQ(m_tunnel.*setting.text, fresh.*setting.text);
    }
    // A second fresh model is needed because Write takes its model as non-const and fresh is
    // const.
    CSuiDao freshCopy;
    EXPECT_EQ(Write(m_tunnel), Write(freshCopy));
}

// Blocks of rows written plain in a file with a password: read as stored from the version that
// wrote them so, deciphered in older files; their closing lines end them either way.
TEST_F(TunnelSectionFile, PlainRowsOfPasswordFilesFollowTheirVersion)
{
    const CString key = CCryptFile::MakeKey("abc");
    // Enciphers a single line and adds the line end plain, which is how the lines of a password
    // file are built here.
    const auto enciphered = [&](const char* line) { return CCryptFile::Encipher(line, key).str() + "\r\n"; };
    const std::string head = enciphered(kMarker) + enciphered("[开挖连续断面实测数据]");
    // A second block follows the points, so that a reader which missed the enciphered closing line
    // would be caught by the count of m_arAlert.
    const std::string tail = enciphered("[开挖连续断面实测数据结束]") + enciphered("[隧道预埋数据]") +
                             enciphered("A,K1,,,") + enciphered("[隧道预埋数据结束]") + enciphered(kEnd.c_str());
    // From 12900 on the row stands plain between enciphered lines and must not be deciphered.
    EXPECT_TRUE(Read(m_tunnel, head + "P,1,2,3,K1\r\n" + tail, 12900, "abc").IsWhole());
    ASSERT_EQ(m_tunnel.m_arLxClPt[0].GetSize(), 1);
    EXPECT_EQ(m_tunnel.m_arLxClPt[0][0].m_strCode, "K1");
    EXPECT_EQ(m_tunnel.m_arAlert.GetSize(), 1);

    // At 12899 the same row has to be deciphered first. Its code is K2 instead of K1, so a row
    // left over from the read above cannot pass for it.
    EXPECT_TRUE(Read(m_tunnel, head + enciphered("P,1,2,3,K2") + tail, 12899, "abc").IsWhole());
    ASSERT_EQ(m_tunnel.m_arLxClPt[0].GetSize(), 1);
    EXPECT_EQ(m_tunnel.m_arLxClPt[0][0].m_strCode, "K2");
    EXPECT_EQ(m_tunnel.m_arAlert.GetSize(), 1);
}

// A block cut short takes neither the blocks after it nor the sections behind the section: the
// reader says the section is damaged and keeps what it read.
TEST_F(TunnelSectionFile, DamagedSectionsKeepWhatTheyHoldAndTheSectionsBehindThem)
{
    // The marker of another section. It stands where the tunnel section breaks off and has to
    // reach the next reader.
    const char* const next = "--------局部测设--------";
    struct Case {
        const char* what;
        std::vector<const char*> lines;
        const char* password;
        int cutBlocks;
    };
    // The first two cases count two cut blocks: the points, ended by the opening line of the
    // queries, and the 隧道预埋 rows, ended by the next marker. In the third only the blast holes are
    // cut, but the section still lacks its terminator.
    const Case cases[] = {
        {"a point block without its end line",
         {"[开挖连续断面实测数据]", "P,1,2,3,", "[开挖连续断面单点查询数据]", "Q,1,2,3,,,,,0,,",
          "[开挖连续断面单点查询数据结束]", "[隧道预埋数据]", "A,K1,,,", next, "[局部]"},
         "", 2},
        {"the same enciphered",
         {"[开挖连续断面实测数据]", "P,1,2,3,", "[开挖连续断面单点查询数据]", "Q,1,2,3,,,,,0,,",
          "[开挖连续断面单点查询数据结束]", "[隧道预埋数据]", "A,K1,,,", next, "[局部]"},
         "abc", 2},
        {"an enciphered block without its end line",
         {"[开挖连续断面实测数据]", "P,1,2,3,", "[开挖连续断面实测数据结束]", "[开挖连续断面炮眼数据]", "K1,0.5,0,1",
          "[开挖连续断面单点查询数据]", "Q,1,2,3,,,,,0,,", "[开挖连续断面单点查询数据结束]", "[隧道预埋数据]", "A,K1,,,",
          "[隧道预埋数据结束]", next, "[局部]"},
         "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes;
        if (*c.password) {
            const CString key = CCryptFile::MakeKey(c.password);
            // The marker is added by hand here, since Section, which does it for the plain cases,
            // cannot encipher.
            bytes = CCryptFile::Encipher(kMarker, key).str() + "\r\n";
            // The rows of measured points (P) and queries (Q) stand plain.
            for (const char* line : c.lines) {
                // The cases are read at 13500, where points and queries are stored plain under a
                // password; the rows starting with K or A belong to enciphered blocks.
                const bool plain = line[0] == 'P' || line[0] == 'Q';
                bytes += (plain ? Gbk(line) : CCryptFile::Encipher(line, key).str()) + "\r\n";
            }
        } else {
            bytes = Section(c.lines);
        }
        std::string after;
        const CSectionReadStatus status = Read(m_tunnel, bytes, 13500, c.password, &after);
        EXPECT_FALSE(status.IsWhole());
        EXPECT_FALSE(status.m_bEnded);
        EXPECT_EQ(status.m_nCutBlocks, c.cutBlocks);
        // One row in each of the three lists shows that a cut block keeps its rows and that the
        // blocks behind it are still read into their own lists.
        EXPECT_EQ(m_tunnel.m_arLxClPt[0].GetSize(), 1);
        EXPECT_EQ(m_tunnel.m_arLxDdChx[0].GetSize(), 1);
        EXPECT_EQ(m_tunnel.m_arAlert.GetSize(), 1);
        // The marker that ended the reading is given back, deciphered in the password case, so the
        // section behind starts as usual.
        EXPECT_EQ(after, Gbk(next));
    }
}

// A number turned into letters in a block the sample holds no row of is named by its block and
// row, and kept as it stood.
TEST_F(TunnelSectionFile, ANumberOfLettersIsNamedByItsBlockAndRowAndKeptAsItStood)
{
    // A row has exactly one number that cannot be read, either a field of its own, such as 1O with
    // a letter O, or a part of a packed text, such as the last value in R;4;5;六.
    const struct {
        const char* block;
        const char* row;
    } cases[] = {
        {"隧道附属洞室数据", "洞室,示例隧道,开挖,K1+200,90,5,180,2,,0.3x"},
        {"连续隧道结构物放样数据", "边墙,K1+000,K1+100,1O,整桩号,-5;5,1.2,0,,"},
        {"单桩号隧道结构物放样数据", "拱顶,K1+050,0,6.5a,0"},
        {"隧道中线放样数据", "K1+000,K1+1x0,10,整桩号,,,中线,0"},
        {"隧道盾构初始姿态数据", "始发,F;1;2;3|R;4;5;六"},
        {"隧道盾构姿态控制数据", "第1次,0,2.7S,始发,A;1;2;3"},
        {"隧道圆心拟合数据", ",0,2.750,,5.400,1;2;3|4;5;c"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.block);
        // Both lines are kept in named strings, because Section is handed pointers to their
        // characters.
        const std::string opening = std::string("[") + c.block + "]";
        const std::string closing = std::string("[") + c.block + "结束]";
        CSuiDao tunnel;
        const CSectionReadStatus status =
            Read(tunnel, Section({opening.c_str(), c.row, closing.c_str(), kEnd.c_str()}));
        // A count of exactly one also shows that the words and empty fields of the row are not
        // taken for numbers.
        EXPECT_EQ(status.m_nUnreadNumbers, 1);
        EXPECT_EQ(status.m_strUnreadNumber, CString(c.block) + "第1行");
        // An older block's row is written in today's block.
        if (CString(c.block) != "隧道中线放样数据") {
            // The text must return character by character; a number replaced by 0 would destroy
            // what the user could still correct.
            EXPECT_NE(Write(tunnel).find("\r\n" + Gbk(c.row) + "\r\n"), std::string::npos);
        }
    }
}

TEST_F(TunnelSectionFile, AFileCutInsideARowKeepsNoHalfRow)
{
    std::string bytes = Section({"[开挖连续断面实测数据]", "P,1,2,3,", "P2,4,5,6,K0+1"});
    // Removes the final CR LF, so the file ends in the middle of P2. K0+1 looks complete but could
    // be the start of a longer station such as K0+120.
    bytes.resize(bytes.size() - 2);
    const CSectionReadStatus status = Read(m_tunnel, bytes);
    // Only P, which has its line end, is kept.
    EXPECT_EQ(m_tunnel.m_arLxClPt[0].GetSize(), 1);
    EXPECT_EQ(status.m_nCutRows, 1);
    // The cut row is named by the place it would have had, the second, although it is not in the
    // list.
    EXPECT_EQ(status.m_strCutRow, "开挖连续断面实测数据第2行");
}

} // namespace
