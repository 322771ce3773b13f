// The cross-section section of the project file: what the writer writes (a default project
// against a section written by hand, the number forms, the safe form of texts, backups), that
// every table comes back and saves again to the same bytes, plain and enciphered, the reader's
// rules, the layouts of older files, and sections cut short.

#include "alignment/pmzd_view.h"
#include "app/process_objects.h"
#include "crosssection/hdm.h"
#include "tin_models.h"
#include "document/vaza_doc.h"
#include "geometry/number_text.h"
#include "model/crypt_file.h"
#include "model/section_read_status.h"
#include "platform/file_paths.h"
#include "scripted_interaction.h"
#include "test_support.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr const char* kMarker = "--------横断面及土石方量--------";
// Kept as a std::string of static lifetime because the case tables store its c_str() in vectors of
// plain pointers, which must stay valid until the section is put together.
const std::string kEnd = "----------------------------";

// Goes through CString so that an expected text has the same byte form as the model's texts. The
// searches compare raw file bytes, where a literal in another encoding would never be found.
std::string Gbk(const char* text)
{
    return CString(text).str();
}

// A fixture that cannot be opened records a failure and gives an empty string, so the caller runs
// on and may report a second mismatch that comes only from the absent file.
std::string FixtureBytes(const char* name)
{
    QFile file(QStringLiteral(TESSELIN_FIXTURES "/cross_section/") + QString::fromLatin1(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll().toStdString();
}

// googletest builds this fixture anew for each test, so the model, the view and the temporary
// folder never carry over from one test to the next. Within one test they do, which is why Read
// resets its target first.
class CrossSectionFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The globals point at members of this object, not at heap objects. Nothing here is to
        // delete them, and TearDown must clear them before the members are destroyed.
        g_pHdm = &m_hdm;
        g_pPmZdView = &m_view;
        m_hdm.SetDefaults();
    }

    void TearDown() override
    {
        g_pHdm = nullptr;
        g_pPmZdView = nullptr;
    }

    // Both files, the written and the read one, live in the temporary folder, which QTemporaryDir
    // removes when the fixture ends.
    CString PathOf(const char* name) const { return FromQtPath(m_dir.path()) + "\\" + name; }

    // The section as the document writes it, in a file of its own.
    std::string Write(const char* password = "", BOOL backup = FALSE, CHdm* model = nullptr)
    {
        // The same name serves each call. modeCreate empties the earlier file, so a second,
        // shorter section leaves no tail of the first behind it.
        const CString path = PathOf("written.kvf");
        CCryptFile file;
        EXPECT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeWrite));
        // The key is set before the first line goes out, and an empty password gives a plain file.
        // WriteText may also change the model it saves: it fits trough depths to the plate counts
        // and replaces separators in texts.
        file.SetKey(password);
        (model ? *model : m_hdm).WriteText(file, backup);
        // Closed before the bytes are read back, so that the comparison sees the complete file and
        // no second handle is open on it.
        file.Close();
        return ReadFileBytes(path);
    }

    // Reads bytes (the marker line first) into model, reset as the document resets it, with the
    // file version given. The line a later reader gets comes back in after ("" at the end).
    int Read(const std::string& bytes, int version = 13500, const char* password = "", CHdm* model = nullptr,
             std::string* after = nullptr, CSectionReadStatus* status = nullptr)
    {
        // Without a model given, the fixture's own is used. The reset matters in the tests that
        // read many sections in a row: rows of the case before would otherwise be counted again.
        CHdm& target = model ? *model : m_hdm;
        target.SetDefaults();
        // ReadText takes no version argument; the version reaches it through the document, so it
        // has to be set before the call. It also stays set for later reads until the next call
        // replaces it.
        m_doc.m_nFileVersion = version;
        const CString path = PathOf("read.kvf");
        WriteFileBytes(path, bytes);
        CCryptFile file;
        EXPECT_TRUE(file.Open(path, CFile::modeRead));
        file.SetKey(password);
        CString marker;
        // ReadText starts behind the marker, as it does when the document has recognised the
        // section by that line. In a password file the marker is enciphered too, so the key must
        // be set before this read.
        file.ReadString(marker, TRUE);
        EXPECT_EQ(marker, kMarker);
        const int result = target.ReadText(file, status);
        CString next;
        // Read with the same file object, so it shows exactly where ReadText stopped: a marker of
        // another section that ReadText had swallowed would be missing here.
        if (after)
            *after = file.ReadString(next, TRUE) ? next.str() : std::string();
        file.Close();
        return result;
    }

    // A section of the given lines after the marker, plain, CR LF.
    static std::string Section(const std::vector<const char*>& lines) { return PlainSectionBytes(kMarker, lines); }

    // The plate counts decide how many trough depths a row holds on each side. With 3 and 2, one
    // left depth is filled up to three and four right depths are cut to two, in the model as well
    // as in the file.
    void SetPlates(int left, int right)
    {
        m_view.m_BzhHdm.m_nLeftCount = left;
        m_view.m_BzhHdm.m_nRightCount = right;
    }

    CVazaDoc m_doc;
    CHdm m_hdm;
    CPmZdView m_view;
    QTemporaryDir m_dir;
};

// Every table emptied, as a project of no data but the settings.
void EmptyEveryTable(CHdm& h)
{
    // Only the tables named in this function are emptied. The settings and the remaining tables
    // keep what SetDefaults gave them, so a table that gets default rows later has to be added
    // here.
    for (auto& table : h.m_arMb)
        table.RemoveAll();
    h.m_arMbLib.RemoveAll();
    h.m_arDqMb.RemoveAll();
    h.m_arHmqMb.RemoveAll();
    h.m_arZhdJk.RemoveAll();
    h.m_arTshFlBl.RemoveAll();
    h.m_arShgX.RemoveAll();
}

// Texts that test the cipher and the splitting: a character whose second byte is "|", one whose
// second byte is "K", and the grammars' own separators.
const char* const kTrailBar = "億";
const char* const kTrailK = "並";

// Every table of the section with rows: texts, empty fields, unset numbers, two construction
// lines and a built model 1.
void FillEveryTable(CHdm& h)
{
    // Begins with the defaults, so the rows below are added to whatever rows the defaults bring.
    // The template library, for one, is not touched here and goes through the round trip with its
    // default rows.
    h.SetDefaults();
    const CString bar(kTrailBar), k(kTrailK);
    h.m_nTinEdgeFactor = 12;
    h.m_dGridSpacing = 12.5;
    h.m_bBenching = 1;
    for (int m = 0; m < 2; ++m) {
        for (int i = 0; i < 3; ++i) {
            CHdm::CTinPt p;
            p.m_strName = bar + FormatInt(i);
            // The coordinates are texts in the model, so their digits are expected back as typed,
            // with no rounding or added zeros. The middle point has no height, which puts an empty
            // field between filled ones.
            p.m_strX = "3000100.125";
            p.m_strY = "500020.5";
            p.m_strH = i == 1 ? "" : "101.3";
            p.m_strCode = k;
            h.m_arTinPt[m].Add(p);
            h.m_arTinQuery[m].Add(p);
        }
    }
    CHdm::CTinPt q;
    q.m_strName = "Q1";
    q.m_strX = "1";
    q.m_strY = "2";
    h.m_arTinQuery12.Add(q);
    h.m_arGridBoundary.Add(q);
    // The net and its flag are set separately: filling the net does not stand in for the flag.
    // Model 2 keeps its points but no net, so both states pass through the same file.
    tin_models::BuildSquare(h.m_tin[0]);
    h.m_bTinBuilt[0] = 1;

    CHdm::CStrDmx ground;
    ground.m_strStation = "K1+000";
    ground.m_strGroundL = "1;-0.5|2;-1";
    ground.m_strGroundR = "1;0.5";
    ground.m_strFillCutR = bar + k;
    ground.m_strFillCutL = "填";
    h.m_arDmx.Add(ground);
    // The same object is added again, so the second row repeats the ground sides and the fill and
    // cut texts. Only the station and the centre elevation differ, which gives one row with an
    // empty fourth field and one with 101.25 there.
    ground.m_strStation = "K1+020";
    ground.m_strCenterElev = "101.25";
    h.m_arDmx.Add(ground);
    CHdm::CFlKchQj deduction;
    deduction.m_strStartStation = "K1+100";
    deduction.m_strEndStation = "K1+200";
    deduction.m_strName = "桥梁";
    h.m_arFlKchQj.Add(deduction);
    for (auto& table : h.m_arMb) {
        CHdm::CMbData row;
        // A real bar is followed directly by a character whose second byte is also a bar. A reader
        // that splits by bytes instead of characters would find one part too many here.
        row.Set("K1+040", "1.5;-8|" + bar, "是", "0%;0.1");
        table.Add(row);
    }
    for (int side = 0; side < 2; ++side) {
        CHdm::CPsgLp slope;
        slope.m_strStartStation = "K1+000";
        slope.m_strEndStation = "K1+100";
        slope.m_dStartElev = 100.0;
        slope.m_dEndElev = -1e10;
        h.m_arPsgLp[side].Add(slope);
        CHdm::CMbJsg ditch;
        ditch.Set("K1+000", "K1+300", 2.0, "1;-1|0%;1|1;1", "");
        h.m_arJsg[side].Add(ditch);
        CHdm::CDqSet wall;
        wall.m_strStartStation = "K1+000";
        wall.m_strEndStation = "K1+050";
        wall.m_strStartWall = "路堤墙衡重式36";
        wall.m_strEndWall = bar;
        h.m_arDqSet[side].Add(wall);
        CHdm::CDqFyData stakeout;
        stakeout.m_strStartStation = "K1+000";
        stakeout.m_strExtraStakes = "K1+010;0.02;是|K1+020;0.02;否";
        stakeout.m_strCheck = "1|2";
        h.m_arDqFyData[side].Add(stakeout);
        CHdm::CHmqSet faceWall;
        faceWall.m_strStartStation = "K1+000";
        faceWall.m_strWalls = "顶6;-;底6";
        h.m_arHmqSet[side].Add(faceWall);
        CHdm::CChaoTian overfill;
        overfill.m_strStation = "K1+000";
        overfill.m_dWidth = 0.5;
        h.m_arChaoTian[side].Add(overfill);
    }
    CHdm::CLcShd trough;
    trough.m_strStation = "K1+000";
    // One left depth and two right ones match the plates 1 and 2 that the round trip sets. Under
    // other counts the writer would fill up or cut the lists, and the model would no longer hold
    // what was put in here.
    trough.m_arDepthL.Add(0.2);
    trough.m_arDepthR.Add(0.3);
    trough.m_arDepthR.Add(0.35);
    h.m_arLcShd.Add(trough);
    CHdm::CQchBt topsoil;
    topsoil.m_strStartStation = "K1+000";
    topsoil.m_strEndStation = "K1+500";
    topsoil.m_dThickness = 0.3;
    topsoil.m_strClearEndL = "占地界+1";
    h.m_arQchBt.Add(topsoil);
    CHdm::CStrSjx edited;
    edited.m_strStation = "K1+020";
    edited.m_strDesignL = "1;-2;边坡|" + k;
    edited.m_strOtherLines = "线1:1;2";
    h.m_arEditSjx.Add(edited);
    CHdm::CXgHdm modified;
    modified.m_strStation = "K1+020";
    modified.m_strCutArea = "12.5";
    modified.m_strFillArea = "3";
    modified.m_strRemark = bar;
    h.m_arXgHdm.Add(modified);
    CHdm::CDzhFyD single;
    single.m_strStation = "K1+000";
    single.m_strOffsets = "-3;3";
    h.m_arDzhFyD.Add(single);
    CHdm::CDzhFyLx range;
    range.m_strStartStation = "K1+000";
    range.m_strDisplayMode = "竖向";
    h.m_arDzhFyLx.Add(range);
    CHdm::CHdmDzhFy byStake;
    byStake.m_strPointName = "P1";
    byStake.m_strStation = "K1+000";
    h.m_arHdmDzhFy.Add(byStake);
    CHdm::CHdmDdFy byPoint;
    byPoint.m_strPointName = "P2";
    byPoint.m_strMedianCrossfall = "不变";
    byPoint.m_strSide = "左幅";
    h.m_arHdmDdFy.Add(byPoint);
    CHdm::CHdmChqwJc check;
    check.m_strStation = "K1+000";
    check.m_strMeasured = "1;2|" + bar;
    h.m_arChqwJc.Add(check);
    // No line is added here: the two construction lines come from SetDefaults, and the index 0
    // relies on that. Giving only the first an offset type makes the two headers differ.
    h.m_arShgX[0].m_nOffsetType = 1;
    for (CHdm::CShgX& line : h.m_arShgX) {
        CHdm::CStrDmx stake;
        stake.m_strStation = "K1+000" + k;
        stake.m_strGroundL = "1;2";
        // The same stake goes in twice on purpose. Repeated stations must both survive, and the
        // round trip expects two rows in the second line.
        line.m_arDmx.Add(stake);
        line.m_arDmx.Add(stake);
    }
}

TEST_F(CrossSectionFile, DefaultProjectWritesTheSectionWrittenByHand)
{
    EmptyEveryTable(m_hdm);
    // The whole section is compared byte by byte, so the order of keys, the number forms and the
    // line ends all count. A new setting or block in the writer needs the same line in the
    // fixture.
    EXPECT_EQ(Write(), FixtureBytes("default_section.txt"));
}

// Written, read and written again, every table comes back to the byte; enciphered, the bulky
// measured rows stay readable text.
TEST_F(CrossSectionFile, EveryTableSurvivesWriteReadWrite)
{
    // These counts must agree with the trough row of FillEveryTable, one depth on the left and two
    // on the right.
    SetPlates(1, 2);
    for (const char* password : {"", "K9x"}) {
        SCOPED_TRACE(password);
        CHdm first;
        FillEveryTable(first);
        const std::string written = Write(password, FALSE, &first);
        CHdm reread;
        ASSERT_EQ(Read(written, 13500, password, &reread), 1);
        // Comparing the two written texts covers every field that the writer puts out. A field
        // that writer and reader both drop would still compare equal, so the checks below look at
        // some values in the model itself.
        EXPECT_EQ(Write(password, FALSE, &reread), written);
        EXPECT_EQ(reread.m_bTinBuilt[0], 1);
        EXPECT_EQ(reread.m_tin[0].GetNodeCount(), 2);
        ASSERT_EQ(reread.m_arShgX.GetSize(), 2);
        EXPECT_EQ(reread.m_arShgX[1].m_arDmx.GetSize(), 2);
        EXPECT_EQ(reread.m_arDmx[0].m_strFillCutR, CString(kTrailBar) + kTrailK);
        EXPECT_EQ(reread.m_arPsgLp[0][0].m_dEndElev, -1e10);
        EXPECT_EQ(reread.m_bBenching, 1);
        // In the password file the block's heading must not be found as plain text, while its rows
        // must. This fixes which lines are enciphered: headings are, ground and terrain point rows
        // are not.
        if (*password) {
            EXPECT_EQ(written.find(Gbk("[横断面地面线数据]")), std::string::npos);
            for (const char* plain : {"K1+000,1;-0.5|2;-1,1;0.5,,填,億並,,", "K1+020,1;-0.5|2;-1,1;0.5,101.25,填,億並,,",
                                      "億0,3000100.125,500020.5,101.3,並"})
                EXPECT_NE(written.find(Gbk(plain)), std::string::npos) << plain;
        }
    }
}

TEST_F(CrossSectionFile, NumbersAndRowsTakeTheirForms)
{
    EmptyEveryTable(m_hdm);
    // Three left plates and two right ones: the row with one left and four right depths becomes
    // K1|0.25,0,0|0.5,0.75. Zeros fill the left side, while 1.0 and 1.25 are dropped.
    SetPlates(3, 2);
    CHdm::CPsgLp slope;
    slope.m_strStartStation = "A";
    slope.m_strEndStation = "B";
    slope.m_dStartElev = 100.0;
    slope.m_dEndElev = 99.25;
    m_hdm.m_arPsgLp[0].Add(slope);
    CHdm::CMbJsg ditch;
    ditch.Set("A", "B", 2.0, "D", "");
    m_hdm.m_arJsg[0].Add(ditch);
    m_hdm.m_arHmqMb.Add(CHdm::CHmqMb());
    CHdm::CLcShd trough;
    trough.m_strStation = "K1";
    trough.m_arDepthL.Add(0.25);
    for (double depth : {0.5, 0.75, 1.0, 1.25})
        trough.m_arDepthR.Add(depth);
    m_hdm.m_arLcShd.Add(trough);
    CHdm::CStrDmx ground;
    ground.m_strStation = "K2";
    ground.m_strGroundL = "L";
    ground.m_strGroundR = "R";
    ground.m_strFillCutL = "挖";
    m_hdm.m_arDmx.Add(ground);
    CHdm::CMbData row;
    // The empty third text is written as 0 and the empty fourth leaves nothing, not even a comma,
    // so the row ends as 0,D,0.
    row.Set("0", "D", "", "");
    m_hdm.m_arMb[0].Add(row);
    m_hdm.m_arDqFyData[0].Add(CHdm::CDqFyData());

    const std::string written = Write();
    // Each expected row is searched with a line break on both sides, so it must be a whole line.
    // Without that, a row of bare commas would also be found inside a longer row. Elevations drop
    // trailing zeros, 100.0 becoming 100, while the ditch value keeps three decimals, 2.0 becoming
    // 2.000.
    for (const char* line : {"A,B,100,99.25", "A,B,2.000,D,", "K1|0.25,0,0|0.5,0.75", "K2,L,R,,挖,,,", "0,D,0",
                             ",0,0,0,0,0,顶宽不变,0,0", ",,,,"})
        EXPECT_NE(written.find("\r\n" + Gbk(line) + "\r\n"), std::string::npos) << line;
    EXPECT_EQ(m_hdm.m_arLcShd[0].m_arDepthL.GetSize(), 3);
    EXPECT_EQ(m_hdm.m_arLcShd[0].m_arDepthR.GetSize(), 2);
}

// Texts that never passed the grid (names from dialogs, generated lines) are kept from breaking
// their rows, in the file and in the model alike, and the user is told where.
TEST_F(CrossSectionFile, TextsThatWouldBreakTheirRowsAreWrittenSafe)
{
    EmptyEveryTable(m_hdm);
    CHdm::CStrDmx ground;
    ground.m_strStation = "K1";
    m_hdm.m_arDmx.Add(ground);
    // A comma would add a field and a line break would cut the row in two. The comma becomes a
    // full-width one, and CR LF together become a single space, not two.
    ground.m_strFillCutR = "1,3\r\n4";
    m_hdm.m_arDmx.Add(ground);
    CHdm::CHdmDdFy point;
    // A point named like its block's closing line could end the block when read back. The writer
    // changes only the last bracket to the full-width form, which is enough to make the line
    // differ.
    point.m_strPointName = "[定桩横断放样数据结束]";
    m_hdm.m_arHdmDdFy.Add(point);
    CHdm::CLcShd trough;
    // In trough rows the bar parts the station from the depths, so a bar inside the station would
    // move the depths by one part.
    trough.m_strStation = "K1|2";
    m_hdm.m_arLcShd.Add(trough);

    const std::string written = Write();
    EXPECT_EQ(m_hdm.m_arDmx[1].m_strFillCutR, "1，3 4");
    EXPECT_EQ(m_hdm.m_arHdmDdFy[0].m_strPointName, "[定桩横断放样数据结束］");
    EXPECT_EQ(m_hdm.m_arLcShd[0].m_strStation, "K1｜2");
    // One message gathers the three places. They stand in the order of the blocks in the section,
    // trough before stakeout point, not in the order the rows were added here, and rows count from
    // 1: index 1 of the ground lines is row 2.
    EXPECT_EQ(Responder().Messages(),
              std::vector<CString>{"以下位置的文字含有数据分隔符（逗号、竖线）或换行，保存横断面数据时已分别替换为全角"
                                   "“，”“｜”或空格：\r\n横断面地面线数据第2行\r\n横断面路槽深度数据第1行\r\n"
                                   "定点横断放样数据第1行\r\n"});
    CHdm reread;
    ASSERT_EQ(Read(written, 13500, "", &reread), 1);
    EXPECT_EQ(reread.m_arHdmDdFy.GetSize(), 1);
    EXPECT_EQ(reread.m_arDmx[1].m_strFillCutR, "1，3 4");
}

TEST_F(CrossSectionFile, BackupLeavesOutAModelOfManyPoints)
{
    EmptyEveryTable(m_hdm);
    // The limit is tested from both sides: 40000 points leave model 1 out of the backup, 39999
    // keep model 2 in. Only the count matters, so the points can stay empty. The query points of
    // model 1 are written in either case.
    m_hdm.m_arTinPt[0].SetSize(40000);
    m_hdm.m_arTinPt[1].SetSize(39999);
    const std::string backup = Write("", TRUE);
    EXPECT_EQ(backup.find(Gbk("[数模1坐标数据]")), std::string::npos);
    EXPECT_EQ(backup.find(Gbk("[数模1数据]")), std::string::npos);
    EXPECT_NE(backup.find(Gbk("[数模1查询数据]")), std::string::npos);
    EXPECT_NE(backup.find(Gbk("[数模2坐标数据]")), std::string::npos);
    EXPECT_NE(backup.find(Gbk("[数模2数据]")), std::string::npos);
    // The same model saved without the backup flag writes both blocks again, so the backup has
    // only skipped them and not removed the points.
    const std::string saved = Write("", FALSE);
    EXPECT_NE(saved.find(Gbk("[数模1坐标数据]")), std::string::npos);
    EXPECT_NE(saved.find(Gbk("[数模1数据]")), std::string::npos);
}

// One section and what it must leave in the model. The check runs after the read on the fixture's
// model, and the default result lets cases of undamaged sections leave the last member out.
struct ReaderCase {
    const char* what;
    std::vector<const char*> lines;
    int version;
    std::function<void(CHdm&)> check;
    int result = 1;   // 0: read as damaged
};

TEST_F(CrossSectionFile, ReaderRules)
{
    const ReaderCase cases[] = {
        {"a number that reads as none", {"[项目设置]", "Tin允许边的倍数:abc", "[项目设置结束]", kEnd.c_str()}, 13500,
         [](CHdm& h) { EXPECT_EQ(h.m_nTinEdgeFactor, 10) << "the default, not the 0 of no digits"; }, 0},
        {"lines that hold no key",
         {"[项目设置]", ":7", "Tin允许边角度 :7", "Tin允许边角度", "[项目设置结束]", kEnd.c_str()}, 13500,
         [](CHdm& h) { EXPECT_EQ(h.m_nTinEdgeAngle, 5); }},
        {"an older label key", {"[项目设置]", "地面线标注:1", "[项目设置结束]", kEnd.c_str()}, 13500,
         [](CHdm& h) { EXPECT_EQ(h.m_bGroundLabel, 1); }},
        {"nothing but the end line", {kEnd.c_str()}, 13500,
         [](CHdm& h) {
             // A section that names no table leaves these empty instead of giving them default
             // rows, while the template library below keeps its 33 defaults. An absent block
             // therefore does not mean the same for each table.
             for (const auto& table : h.m_arMb)
                 EXPECT_TRUE(table.IsEmpty());
             EXPECT_TRUE(h.m_arDqMb.IsEmpty());
             EXPECT_TRUE(h.m_arHmqMb.IsEmpty());
             EXPECT_TRUE(h.m_arZhdJk.IsEmpty());
             EXPECT_TRUE(h.m_arTshFlBl.IsEmpty());
             EXPECT_TRUE(h.m_arShgX.IsEmpty());
             EXPECT_EQ(h.m_arMbLib.GetSize(), 33);
         }},
        {"a missing key of a current file", {"[项目设置]", "[项目设置结束]", kEnd.c_str()}, 13500,
         [](CHdm& h) {
             EXPECT_EQ(h.m_bDrainSlopeAsFill, 1);
             EXPECT_EQ(h.m_bCutWallNoVolume, 1);
         }},
        {"a missing key of an older file", {"[项目设置]", "[项目设置结束]", kEnd.c_str()}, 13499,
         [](CHdm& h) {
             // One version earlier, the same absent keys mean 0 for these two settings, so an old
             // project keeps its former result. The next check shows that the rule is not general:
             // that setting stays 1.
             EXPECT_EQ(h.m_bDrainSlopeAsFill, 0);
             EXPECT_EQ(h.m_bCutWallNoVolume, 0);
             EXPECT_EQ(h.m_bFillTroughExtend, 1);
         }},
        {"an empty fifth header field", {"[施工线数据]", "一期,,1,2,,", "K1,100,1;2,", "[施工线数据结束]", kEnd.c_str()},
         13500,
         [](CHdm& h) {
             ASSERT_EQ(h.m_arShgX.GetSize(), 1);
             // No field of the header holds 1.5, so this value is supplied by the reader when the
             // field is empty. Taking the empty field as the number 0 would fail here.
             EXPECT_EQ(h.m_arShgX[0].m_dSetting1, 1.5);
             EXPECT_EQ(h.m_arShgX[0].m_dSetting2, 1.0);
             EXPECT_EQ(h.m_arShgX[0].m_nOffsetType, 1);
             ASSERT_EQ(h.m_arShgX[0].m_arDmx.GetSize(), 1);
             EXPECT_EQ(h.m_arShgX[0].m_arDmx[0].m_strGroundL, "1;2");
         }},
        {"a header without comma",
         {"[施工线数据]", "一期", "[左挡墙数据]", "A,B,,,,,,", "[左挡墙数据结束]", kEnd.c_str()}, 13500,
         [](CHdm& h) {
             // The line without a comma makes no construction line, and the wall block behind it
             // is not read either, so its row A,B is absent and the section counts as damaged.
             EXPECT_TRUE(h.m_arShgX.IsEmpty());
             EXPECT_TRUE(h.m_arDqSet[0].IsEmpty());
         },
         0},
        {"display and median codes",
         {"[连续定桩横断放样数据]", "A,B,,,,,,1,", "A,B,,,,,,0,", "[连续定桩横断放样数据结束]", "[定点横断放样数据]",
          "P,1,2,3,,,,按车道,是,,,,", "[定点横断放样数据结束]", kEnd.c_str()},
         13500,
         [](CHdm& h) {
             // The stored codes turn into the texts shown to the user: 1 and 0 in the display
             // field, and a yes in the median field.
             EXPECT_EQ(h.m_arDzhFyLx[0].m_strDisplayMode, "竖向");
             EXPECT_EQ(h.m_arDzhFyLx[1].m_strDisplayMode, "横向带坐标");
             EXPECT_EQ(h.m_arHdmDdFy[0].m_strMedianCrossfall, "不变");
         }},
        {"older block names",
         {"[数字地面模型数据]", "P1,1,2,3,", "[数模1坐标数据结束]", "[边坡放样与检查数据]", "P2,1,2,3,,,,,,,,,",
          "[定点横断放样数据结束]", kEnd.c_str()},
         13500,
         [](CHdm& h) {
             // The older headings open the blocks, but the current closing lines end them. Opening
             // and closing lines must therefore not be matched by comparing their names with each
             // other.
             EXPECT_EQ(h.m_arTinPt[0].GetSize(), 1);
             EXPECT_EQ(h.m_arHdmDdFy.GetSize(), 1);
         }},
        {"short rows",
         {"[占地加宽数据]", "K1+000,2", "[占地加宽数据结束]", "[横断面路槽深度数据]", "K1|0.2", "[横断面路槽深度数据结束]",
          kEnd.c_str()},
         13500,
         [](CHdm& h) {
             ASSERT_EQ(h.m_arZhdJk.GetSize(), 1);
             // Fields missing at the end of a row count as 0 and do not make the section damaged.
             // The trough row K1|0.2 gives 0.2 and 0 on the left and three zeros on the right, as
             // the plates are 2 and 3.
             EXPECT_EQ(h.m_arZhdJk[0].m_dFillWidenL, 2.0);
             EXPECT_EQ(h.m_arZhdJk[0].m_dCutWidenR, 0.0);
             ASSERT_EQ(h.m_arLcShd.GetSize(), 1);
             EXPECT_EQ(h.m_arLcShd[0].m_arDepthL.GetSize(), 2);
             EXPECT_EQ(h.m_arLcShd[0].m_arDepthL[1], 0.0);
             EXPECT_EQ(h.m_arLcShd[0].m_arDepthR.GetSize(), 3);
         }},
        {"a model whose header is not one",
         {"[数模1数据]", "1,2", "1,2,3", "[数模1数据结束]", "[数模1查询数据]", "Q,1,2,3", "[数模1查询数据结束]",
          kEnd.c_str()},
         13500,
         [](CHdm& h) {
             // The header has two numbers where a good one, such as 3,0,0, has three. The stored
             // net is refused, yet the row 1,2,3 is kept as a point and the query block behind it
             // is still read.
             EXPECT_EQ(h.m_bTinBuilt[0], 0);
             EXPECT_EQ(h.m_tin[0].GetPointCount(), 1) << "the model is built again from its points";
             EXPECT_EQ(h.m_arTinQuery[0].GetSize(), 1);
         },
         0},
    };
    // Set once for all cases; the two sides differ so that a mix-up of left and right shows in the
    // trough row.
    SetPlates(2, 3);
    for (const ReaderCase& c : cases) {
        SCOPED_TRACE(c.what);
        // An expectation, not an assertion, so the case's own check still runs and shows what the
        // model holds when the result is wrong.
        EXPECT_EQ(Read(Section(c.lines), c.version), c.result);
        c.check(m_hdm);
    }
}

// Blocks of rows written plain in a file with a password: read as stored from the version that
// wrote them so, deciphered in older files; their closing lines end them either way.
TEST_F(CrossSectionFile, PlainRowsOfPasswordFilesFollowTheirVersion)
{
    // The key is made from the same password that Read passes to SetKey, so single lines can be
    // enciphered by hand and mixed with plain ones.
    const CString key = CCryptFile::MakeKey("abc");
    const auto enciphered = [&](const char* line) { return CCryptFile::Encipher(line, key).str() + "\r\n"; };
    const std::string frame = enciphered(kMarker) + enciphered("[横断面地面线数据]");
    // The overfill block stands behind the ground lines as a probe. It gets its row only if the
    // enciphered closing line was recognised and ended the block before it.
    const std::string tail = enciphered("[横断面地面线数据结束]") + enciphered("[左超填数据]") + enciphered("K1,0.5") +
                             enciphered("[左超填数据结束]") + enciphered(kEnd.c_str());
    const std::string plainRow = Gbk("K1,1;2,1;3,100,,,,") + "\r\n";
    // From this version on, the plain row is taken as it stands; deciphering it would spoil it.
    // The fourth field, 100, must arrive as the centre elevation.
    ASSERT_EQ(Read(frame + plainRow + tail, 13500, "abc"), 1);
    ASSERT_EQ(m_hdm.m_arDmx.GetSize(), 1);
    EXPECT_EQ(m_hdm.m_arDmx[0].m_strCenterElev, "100");
    EXPECT_EQ(m_hdm.m_arChaoTian[0].GetSize(), 1);

    // In an older file the same row is enciphered and has to be deciphered, though the frame and
    // the tail are byte for byte the same as before.
    ASSERT_EQ(Read(frame + enciphered("K1,1;2,1;3,100,,,,") + tail, 12899, "abc"), 1);
    ASSERT_EQ(m_hdm.m_arDmx.GetSize(), 1);
    EXPECT_EQ(m_hdm.m_arDmx[0].m_strGroundR, "1;3");
    EXPECT_EQ(m_hdm.m_arChaoTian[0].GetSize(), 1);
}

// A block cut short takes neither the blocks after it nor the sections behind the section: the
// reader names the section damaged and keeps what it read.
TEST_F(CrossSectionFile, BlockWithoutItsClosingLineEndsAtTheNextBlock)
{
    struct Case {
        const char* what;
        std::vector<const char*> lines;
    };
    // In each case the first block lacks its closing line and two sound blocks follow. Then comes
    // the marker of another section, with no end line of this one. The cases differ in how the
    // open block recognises that it is over.
    const Case cases[] = {
        {"a block of its own closing line",
         {"[左填边坡数据]", "0,D,0", "[右填边坡数据]", "0,E,1", "[右填边坡数据结束]", "[左超填数据]", "K1,0.5",
          "[左超填数据结束]", "--------检测资料--------", "[检测]"}},
        {"a block ended by the first line without comma",
         {"[横断面地面线数据]", "K1,1;2,1;3,,,,,", "[右填边坡数据]", "0,E,1", "[右填边坡数据结束]", "[左超填数据]",
          "K1,0.5", "[左超填数据结束]", "--------检测资料--------", "[检测]"}},
        {"a model",
         {"[数模1数据]", "3,0,0", "0,0,1", "1,0,2", "0,1,3", "[右填边坡数据]", "0,E,1", "[右填边坡数据结束]",
          "[左超填数据]", "K1,0.5", "[左超填数据结束]", "--------检测资料--------", "[检测]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string after;
        CSectionReadStatus status;
        // The result is 0, yet both later blocks are in the model, and the foreign marker is still
        // there for the document to read. One cut block is counted, and the missing end line is
        // reported apart from it by m_bEnded.
        EXPECT_EQ(Read(Section(c.lines), 13500, "", nullptr, &after, &status), 0);
        ASSERT_EQ(m_hdm.m_arMb[1].GetSize(), 1);
        EXPECT_EQ(m_hdm.m_arMb[1][0].m_strDesignLine, "E");
        EXPECT_EQ(m_hdm.m_arChaoTian[0].GetSize(), 1);
        EXPECT_EQ(after, Gbk("--------检测资料--------"));
        EXPECT_EQ(status.m_nCutBlocks, 1);
        EXPECT_FALSE(status.m_bEnded);
    }
}

// A block of thousands of rows is read where its lines stand: it ends, counts its rows and names
// its damage as a block of a few rows does, and the lines after it are read as before.
TEST_F(CrossSectionFile, LongBlockEndsAsAShortOne)
{
    const CString key = CCryptFile::MakeKey("abc");
    struct Ending {
        const char* what;
        std::vector<const char*> lines;   // after the rows
        int overfillRows;                  // the left overfill block after the points
        int cutBlocks;
        const char* after;                 // the line the document reads next
    };
    const Ending endings[] = {
        {"its closing line", {"[数模1坐标数据结束]", "[左超填数据]", "K1,0.5", "[左超填数据结束]", kEnd.c_str()}, 1, 0, ""},
        {"another block's end", {"[数模1查询数据结束]", "[左超填数据]", "K1,0.5", "[左超填数据结束]", kEnd.c_str()}, 1, 1,
         ""},
        {"another block's opening", {"[左超填数据]", "K1,0.5", "[左超填数据结束]", kEnd.c_str()}, 1, 1, ""},
        {"another section's marker", {"--------检测资料--------", "[检测]"}, 0, 1, "--------检测资料--------"},
    };
    // Three counts lie next to each other around 4096, so a step at that size which loses or
    // repeats a row shows in the table's size. Ten rows give the short block to compare with.
    for (const int rows : {10, 4095, 4096, 4097, 9000}) {
        for (const char* password : {"", "abc"}) {
            // Rows written plain in a password file, with one line the cipher refuses among them.
            const auto line = [&](const std::string& text, bool row = false) {
                // Rows stay plain even in a password file, as the current version stores them;
                // headings, closing lines and the other blocks are enciphered.
                return (*password && !row ? CCryptFile::Encipher(CString(text.c_str()), key).str() : text) + "\r\n";
            };
            std::string bytes = line(Gbk(kMarker)) + line(Gbk("[数模1坐标数据]"));
            // With 10 rows, the stray line follows P9, the refused one follows P5 in the password
            // file, and P10 has the X value 10x. None of the extra lines may count as a row.
            for (int i = 1; i <= rows; ++i) {
                // An unread number in the last row, a line no writer writes before it.
                bytes += line("P" + std::to_string(i) + "," + std::to_string(i) + (i == rows ? "x" : "") + ",2,3,", true);
                if (i == rows - 1)
                    bytes += line(std::string("P\x01,1,2,3,"), true);
                if (i == rows / 2 && *password)
                    bytes += "3G5\r\n";
            }
            for (const Ending& ending : endings) {
                SCOPED_TRACE(std::string(ending.what) + ", rows " + std::to_string(rows) + ", password " + password);
                // The long part is built once and copied for each ending, so the endings are tried
                // on the same rows.
                std::string section = bytes;
                for (const char* text : ending.lines)
                    section += line(Gbk(text));
                std::string after;
                CSectionReadStatus status;
                // Even the ending with a proper closing line gives 0, because the unread number
                // alone is enough to mark the section damaged.
                EXPECT_EQ(Read(section, 13500, password, nullptr, &after, &status), 0);
                ASSERT_EQ(m_hdm.m_arTinPt[0].GetSize(), rows);
                EXPECT_EQ(m_hdm.m_arTinPt[0][rows - 1].m_strName, CString(("P" + std::to_string(rows)).c_str()));
                // A number that cannot be read is reported, but its text stays in the row as
                // written, so the user can still see and correct it.
                EXPECT_EQ(m_hdm.m_arTinPt[0][rows - 1].m_strX, CString((std::to_string(rows) + "x").c_str()));
                // With 10 rows this is P6, the first row after the refused line. Its Y shows that
                // the refused line did not shift the fields or rows behind it.
                EXPECT_EQ(m_hdm.m_arTinPt[0][rows / 2].m_strY, "2");
                EXPECT_EQ(m_hdm.m_arChaoTian[0].GetSize(), ending.overfillRows);
                EXPECT_EQ(after, Gbk(ending.after));
                EXPECT_EQ(status.m_nCutBlocks, ending.cutBlocks);
                EXPECT_EQ(status.m_nUnplacedLines, 1);
                EXPECT_EQ(status.m_nRefusedLines, *password ? 1 : 0);
                // The row number counts the rows taken, so it is 10 for 10 rows although the stray
                // and refused lines stand before it in the file.
                EXPECT_EQ(status.m_strUnreadNumber, CString(Gbk("数模1坐标数据第").c_str()) + FormatInt(rows) + Gbk("行").c_str());
                // The rows themselves are complete here, so a block cut short must not be reported
                // as a cut row as well.
                EXPECT_EQ(status.m_nCutRows, 0);
            }
            // The file ends inside a row after the others: none of it is taken.
            std::string cut = bytes + "P0,1,2";
            CSectionReadStatus status;
            EXPECT_EQ(Read(cut, 13500, password, nullptr, nullptr, &status), 0);
            EXPECT_EQ(m_hdm.m_arTinPt[0].GetSize(), rows);
            // The half row is named by the place it would have had, row 11 after 10 good ones, and
            // it stays out of the table.
            EXPECT_EQ(status.m_strCutRow, CString(Gbk("数模1坐标数据第").c_str()) + FormatInt(rows + 1) + Gbk("行").c_str());
        }
    }
}

// The coordinates of a terrain point are judged as typing them would judge them, whether they
// are plain numbers or not, in each table of points.
TEST_F(CrossSectionFile, TerrainPointCoordinatesAreJudgedAsTyped)
{
    struct Case {
        const char* row;
        bool read;
    };
    // Spaces around a number, an empty field, a leading sign and a bare point before or after the
    // digits are accepted. Refused are letters, two points, a lone sign, a sign in the middle and
    // a number of 13 digits. A letter in the code field after the height is no fault.
    const Case cases[] = {
        {"P,1,2,3,", true},         {"P, 1 ,2,3,", true},     {"P,1,,3,", true},
        {"P,-.5,+2,3.,", true},     {"P,123456789,2,3,", true}, {"P,1,2,3x,", false},
        {"P,1,2x,3,", false},       {"P,1.2.3,2,3,", false},  {"P,1234567890123,2,3,", false},
        {"P,-,2,3,", false},        {"P,1-2,2,3,", false},    {"P,1,2,3,x", true},
    };
    const std::pair<const char*, const char*> blocks[] = {
        {"[数模1坐标数据]", "[数模1坐标数据结束]"},
        {"[数模1查询数据]", "[数模1查询数据结束]"},
        {"[方格网土方计算边界数据]", "[方格网土方计算边界数据结束]"},
    };
    for (const auto& [opening, closing] : blocks) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(opening) + " " + c.row);
            // The boundary's rows end at Y.
            const bool unread = !c.read && (std::string(opening) != "[方格网土方计算边界数据]" ||
                                            std::string(c.row).find("3x") == std::string::npos);
            CSectionReadStatus status;
            EXPECT_EQ(Read(Section({opening, c.row, closing, kEnd.c_str()}), 13500, "", nullptr, nullptr, &status),
                      unread ? 0 : 1);
            // Exactly one unread number per faulty row, so a field must not be reported twice.
            EXPECT_EQ(status.m_nUnreadNumbers, unread ? 1 : 0);
        }
    }
}

TEST_F(CrossSectionFile, OlderLayouts)
{
    // Three plates on each side fit the trough fixture with its three depths per side; smaller
    // counts would cut them.
    SetPlates(3, 3);
    for (int slot = 2; slot <= 7; ++slot)
        m_view.m_BzhHdm.m_bLegacySlots[slot] = 1;
    struct Case {
        const char* fixture;
        int version;
        std::function<void(CHdm&)> check;
        // Read at a version after its layout, an outline or a slope lands in a number's column.
        bool whole = true;
    };
    // Most fixtures are read twice or more, at the last version of the old layout and at the next
    // one. The same bytes must give different models, which fixes the version at which the reader
    // changes over. A limit moved by one fails one of the pair.
    const Case cases[] = {
        {"old_stake_marker.txt", 510,
         [](CHdm& h) {
             // Read at 510, stations of ground lines and slopes come out with a leading star,
             // while the deduction keeps its minus. At 511 the same bytes give a minus in the
             // ground line and the slope as well.
             EXPECT_EQ(h.m_arDmx[0].m_strStation, "*1500.208");
             EXPECT_EQ(h.m_arFlKchQj[0].m_strStartStation, "-1400");
             EXPECT_EQ(h.m_arPsgLp[0][0].m_strEndStation, "*1400");
         }},
        {"old_stake_marker.txt", 511,
         [](CHdm& h) {
             EXPECT_EQ(h.m_arDmx[0].m_strStation, "-1500.208");
             EXPECT_EQ(h.m_arPsgLp[0][0].m_strEndStation, "-1400");
         }},
        {"old_stakeout_numbers.txt", 592,
         [](CHdm& h) {
             ASSERT_EQ(h.m_arHdmDdFy.GetSize(), 3);
             ASSERT_EQ(h.m_arHdmDzhFy.GetSize(), 3);
             for (int i = 0; i < 3; ++i) {
                 // These rows carry no point name, so the reader numbers them from 1. Read one
                 // version later, the first column is taken as the name, and the X value 3000100
                 // lands there.
                 EXPECT_EQ(h.m_arHdmDdFy[i].m_strPointName, FormatInt(i + 1));
                 EXPECT_EQ(h.m_arHdmDzhFy[i].m_strPointName, FormatInt(i + 1));
             }
             EXPECT_EQ(h.m_arHdmDdFy[0].m_strX, "3000100");
             EXPECT_EQ(h.m_arHdmDdFy[1].m_strMedianCrossfall, "从中线起算");
             EXPECT_EQ(h.m_arHdmDzhFy[2].m_strStation, "K1+040");
         }},
        {"old_stakeout_numbers.txt", 593,
         [](CHdm& h) {
             EXPECT_EQ(h.m_arHdmDdFy[0].m_strPointName, "3000100");
             EXPECT_EQ(h.m_arHdmDzhFy[2].m_strPointName, "K1+040");
         }},
        {"old_crossfall_modes.txt", 691,
         [](CHdm& h) {
             EXPECT_EQ(h.m_arHdmDdFy[0].m_strCrossfallMode, "按车道");
             EXPECT_EQ(h.m_arHdmDdFy[0].m_strMedianCrossfall, "从中线起算");
         }},
        {"old_crossfall_modes.txt", 692,
         [](CHdm& h) {
             EXPECT_EQ(h.m_arHdmDdFy[0].m_strCrossfallMode, "全按车道");
             EXPECT_EQ(h.m_arHdmDdFy[0].m_strMedianCrossfall, "不变");
         }},
        {"old_wall_library.txt", 920,
         [](CHdm& h) {
             // At 920 the wall types become names and the outline reaches its own column. At 921
             // the columns are taken as stored, so the type stays 3 and the outline falls into the
             // fill height, a number column, which marks the section damaged.
             ASSERT_EQ(h.m_arDqMb.GetSize(), 3);
             EXPECT_EQ(h.m_arDqMb[0].m_strType, "路堑墙");
             EXPECT_EQ(h.m_arDqMb[1].m_strType, "路肩墙");
             EXPECT_EQ(h.m_arDqMb[2].m_strType, "路堤墙");
             EXPECT_EQ(h.m_arDqMb[2].m_strFillHeight, "3");
             EXPECT_EQ(h.m_arDqMb[2].m_strExposedHeight, "");
             EXPECT_EQ(h.m_arDqMb[2].m_strOutline, "-0.45;-2.64|1000;-1.48");
         }},
        {"old_wall_library.txt", 921,
         [](CHdm& h) {
             EXPECT_EQ(h.m_arDqMb[2].m_strType, "3");
             EXPECT_EQ(h.m_arDqMb[2].m_strFillHeight, "-0.45;-2.64|1000;-1.48");
         },
         false},
        {"old_outside_ditch.txt", 921,
         [](CHdm& h) {
             // Tables 8 and 9 get the fill slope and 10 and 11 the cut slope, each built from the
             // settings with the platform first: width 2, then 1.75;-6 or 0.5;6. From 922 on the
             // reader builds none, and the tables stay empty.
             for (int t = 8; t < 12; ++t) {
                 ASSERT_EQ(h.m_arMb[t].GetSize(), 1);
                 EXPECT_EQ(h.m_arMb[t][0].m_strStation, "0");
                 EXPECT_EQ(h.m_arMb[t][0].m_strDesignLine, t < 10 ? "0%;2|1.75;-6" : "0%;2|0.5;6");
             }
         }},
        {"old_outside_ditch.txt", 922,
         [](CHdm& h) {
             for (int t = 8; t < 12; ++t)
                 EXPECT_TRUE(h.m_arMb[t].IsEmpty());
         }},
        {"old_benching.txt", 951, [](CHdm& h) { EXPECT_EQ(h.m_bBenching, 0); }},
        {"old_benching.txt", 952, [](CHdm& h) { EXPECT_EQ(h.m_bBenching, 1); }},
        {"old_template_library.txt", 1121, [](CHdm& h) { EXPECT_EQ(h.m_arMbLib.GetSize(), 33); }},
        {"old_template_library.txt", 1122,
         [](CHdm& h) {
             // The file's single row replaces the 33 defaults from this version on; one version
             // earlier the block is passed over and the defaults stay.
             ASSERT_EQ(h.m_arMbLib.GetSize(), 1);
             EXPECT_EQ(h.m_arMbLib[0].m_strName, "旧边坡");
             EXPECT_EQ(h.m_arMbLib[0].m_strType, "填方边坡");
         }},
        {"old_design_lines.txt", 1131,
         [](CHdm& h) {
             ASSERT_EQ(h.m_arEditSjx.GetSize(), 2);
             // The older layout holds the parts of a line in separate columns. They are joined
             // here into one design line with a label on each part, and the trough column stays
             // empty. At 1132 the first columns are taken as they stand, so 1;-2 is the whole
             // design line.
             EXPECT_EQ(h.m_arEditSjx[0].m_strDesignL, "0.5;-0.5;边沟|0%;0.4|1;-2;边坡|0%;1;排水沟");
             EXPECT_EQ(h.m_arEditSjx[0].m_strTroughL, "");
             EXPECT_EQ(h.m_arEditSjx[1].m_strDesignL, "");
             EXPECT_EQ(h.m_arEditSjx[1].m_strDesignR, "1.5;-8;边坡|0%;1;截水沟5");
         }},
        {"old_design_lines.txt", 1132,
         [](CHdm& h) {
             EXPECT_EQ(h.m_arEditSjx[0].m_strDesignL, "1;-2");
             EXPECT_EQ(h.m_arEditSjx[0].m_strTroughL, "0%;1");
         },
         false},
        {"old_wall_stakeout.txt", 12804,
         [](CHdm& h) {
             // The two fields change over at different versions. At 12804 both have their
             // semicolons turned into bars, at 12805 only the check text, and at 12806 neither,
             // which leaves a;b as stored.
             EXPECT_EQ(h.m_arDqFyData[0][0].m_strCheck, "a|b");
             EXPECT_EQ(h.m_arDqFyData[0][0].m_strExtraStakes, "a|b");
             EXPECT_EQ(h.m_arDqFyData[0][0].m_strName, "墙1");
         }},
        {"old_wall_stakeout.txt", 12805,
         [](CHdm& h) {
             EXPECT_EQ(h.m_arDqFyData[0][0].m_strCheck, "a|b");
             EXPECT_EQ(h.m_arDqFyData[0][0].m_strExtraStakes, "a;b");
         }},
        {"old_wall_stakeout.txt", 12806,
         [](CHdm& h) {
             EXPECT_EQ(h.m_arDqFyData[0][0].m_strCheck, "a;b");
             EXPECT_EQ(h.m_arDqFyData[0][0].m_strExtraStakes, "a;b");
         }},
        {"old_trough_depths.txt", 13500,
         [](CHdm& h) {
             ASSERT_EQ(h.m_arLcShd.GetSize(), 1);
             const CHdm::CLcShd& r = h.m_arLcShd[0];
             EXPECT_EQ(r.m_strStation, "K1+000");
             // Read at the current version, so the version number cannot tell this layout from the
             // present one; the reader has to know it by the row itself.
             EXPECT_EQ(std::vector<double>(r.m_arDepthL.begin(), r.m_arDepthL.end()),
                       (std::vector<double>{0.3, 0.2, 0.1}));
             EXPECT_EQ(std::vector<double>(r.m_arDepthR.begin(), r.m_arDepthR.end()),
                       (std::vector<double>{0.4, 0.5, 0.6}));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fixture) + " " + std::to_string(c.version));
        // The check runs even when the result is wrong, and each read starts with a reset model,
        // so one failing fixture does not disturb the next.
        EXPECT_EQ(Read(FixtureBytes(c.fixture), c.version), c.whole ? 1 : 0);
        c.check(m_hdm);
    }
}

TEST_F(CrossSectionFile, OlderOutsideDitchSettingsWithoutPlatform)
{
    const std::string bytes = Section({"[项目设置]", "排水沟外平台宽度:2", "排水沟外填坡度:1.75", "排水沟外填方平台宽度:0",
                                       "[项目设置结束]", kEnd.c_str()});
    ASSERT_EQ(Read(bytes, 921), 1);
    // A fill platform of width 0 is left out altogether instead of being written as 0%;0, so the
    // line is the slope alone. The cut side still has its platform of 2, as the two widths are
    // separate settings.
    EXPECT_EQ(m_hdm.m_arMb[8][0].m_strDesignLine, "1.75;-6");
    EXPECT_EQ(m_hdm.m_arMb[10][0].m_strDesignLine, "0%;2|0.5;6");
    // With no settings in the file, the rows are still built, now from the defaults: a platform of
    // 1 and slopes of 1.5 and 0.5.
    ASSERT_EQ(Read(Section({kEnd.c_str()}), 921), 1);
    EXPECT_EQ(m_hdm.m_arMb[9][0].m_strDesignLine, "0%;1|1.5;-6");
    EXPECT_EQ(m_hdm.m_arMb[11][0].m_strDesignLine, "0%;1|0.5;6");
    // A file that already has one of these tables gets no built rows, not even in the tables it
    // does not name: table 10 stays empty though only the left fill one is given.
    ASSERT_EQ(Read(Section({"[左沟外填边坡数据]", "0,D,0", "[左沟外填边坡数据结束]", kEnd.c_str()}), 921), 1);
    EXPECT_TRUE(m_hdm.m_arMb[10].IsEmpty());
}

} // namespace
