// The bridge section of the project file: what the writer writes, that every record comes back
// and saves again to the same bytes, plain and enciphered, the reader's rules and the centre texts
// of older files, and sections cut short.

#include "app/process_objects.h"
#include "bridge/bridge.h"
#include "document/vaza_doc.h"
#include "model/crypt_file.h"
#include "model/section_read_status.h"
#include "platform/file_paths.h"
#include "scripted_interaction.h"
#include "test_support.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr const char* kMarker = "--------桥梁--------";

// Each test gets its own fixture, so m_bridges starts with the sample templates and the folder
// starts empty. The global bridge pointer refers to m_bridges only while a test runs.
class BridgeSectionFile : public ::testing::Test {
protected:
    void SetUp() override { g_pBridge = &m_bridges; }
    // The pointer is cleared before the fixture's members are destroyed, so it never outlives the
    // model.
    void TearDown() override { g_pBridge = nullptr; }

    CString PathOf(const char* name) const { return FromQtPath(m_dir.path()) + "\\" + name; }

    // Returns the bytes as they lie on disk, still enciphered if a password was given. The model
    // isn't const because saving can change its texts.
    std::string Write(CBridge& model, const char* password = "")
    {
        const CString path = PathOf("written.kvf");
        CCryptFile file;
        EXPECT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeWrite));
        file.SetKey(password);
        EXPECT_EQ(model.WriteSection(file), TRUE);
        // The file is closed before its bytes are read back, so nothing is left in a write buffer.
        file.Close();
        return ReadFileBytes(path);
    }

    // Reads bytes (the marker line first) into model at the file version given; the read status
    // comes back, and the line a later reader gets ("" at the end of the file).
    CSectionReadStatus Read(CBridge& model, const std::string& bytes, int version = 13500, const char* password = "",
                            std::string* after = nullptr)
    {
        // ReadSection takes no version argument, so the version is set on the document before
        // reading.
        m_doc.m_nFileVersion = version;
        const CString path = PathOf("read.kvf");
        WriteFileBytes(path, bytes);
        CCryptFile file;
        EXPECT_TRUE(file.Open(path, CFile::modeRead));
        file.SetKey(password);
        CString marker;
        // The marker line is consumed here, because ReadSection starts with the line after it.
        file.ReadString(marker, TRUE);
        EXPECT_EQ(marker, kMarker);
        CSectionReadStatus status;
        // The return value and the status must tell the same story in every test that reads.
        const BOOL whole = model.ReadSection(file, &status);
        EXPECT_EQ(whole, status.IsWhole() ? TRUE : FALSE);
        // Reading goes on from where ReadSection stopped, which shows whether it left a later
        // section's first line alone.
        CString next;
        if (after)
            *after = file.ReadString(next, TRUE) ? next.str() : std::string();
        file.Close();
        return status;
    }

    // Callers leave out the marker line; it is put in front here.
    static std::string Section(const std::vector<const char*>& lines) { return PlainSectionBytes(kMarker, lines); }

    CVazaDoc m_doc;
    CBridge m_bridges;
    QTemporaryDir m_dir;
};

// Unlike Section, this adds no marker, so the caller lists every line of the file. Each line ends
// with CR LF.
std::string Lines(const std::vector<const char*>& lines)
{
    std::string bytes;
    for (const char* line : lines)
        bytes += CString(line).str() + "\r\n";
    return bytes;
}

TEST_F(BridgeSectionFile, FixedLinesAndTheSampleTemplates)
{
    CBridge empty;
    // Without this the template block would hold the nine sample rows.
    empty.m_aJgMb.RemoveAll();
    EXPECT_EQ(Write(empty),
              Lines({kMarker, "[项目设置]", "[项目设置结束]", "[桥梁结构显示数据]", "[桥梁结构显示数据结束]",
                     "[桥梁结构模板数据]", "[桥梁结构模板数据结束]", "[变截面桥梁结构模板数据]",
                     "[变截面桥梁结构模板数据结束]", "[变截面桥梁结构放样数据]", "[变截面桥梁结构放样数据结束]",
                     "[桥梁墩台数据]", "[桥梁墩台数据结束]", "----------------------------"}));

    // A reset model holds the nine sample rows; reading gives back exactly the file's templates.
    const std::string samples = Write(m_bridges);
    // The comma at the end of the row belongs to the angle, an empty fifth field that is still
    // written.
    EXPECT_NE(samples.find(CString("示例铁路桥墩,承台,四边形,*C1;0;0;9.5;5.2,\r\n").str()), std::string::npos);
    CBridge reread;
    EXPECT_TRUE(Read(reread, samples).IsWhole());
    // The model read into had its own nine samples, so nine rows rather than 18 show that reading
    // replaces them.
    EXPECT_EQ(reread.m_aJgMb.GetSize(), 9);
    // An empty block must clear the rows left by the read before.
    EXPECT_TRUE(Read(reread, Write(empty)).IsWhole());
    EXPECT_EQ(reread.m_aJgMb.GetSize(), 0);
}

TEST_F(BridgeSectionFile, EveryRecordComesBackToTheSameBytes)
{
    CBridge& model = m_bridges;
    model.m_aJgShow.RemoveAll();
    // Each row gives show, centre, corner and cross, in that order.
    const int integers[][4] = {{1, 1, 2, 0}, {0, 0, 1, 1}};
    const char* const parts[] = {"桩基", "亅並"};   // the second's trail bytes include "|"
    for (int i = 0; i < 2; ++i) {
        CBridge::CQlJgShow setting;
        setting.m_strPart = parts[i];
        setting.m_bShow = integers[i][0];
        setting.m_bCenter = integers[i][1];
        setting.m_nCorner = integers[i][2];
        setting.m_bCross = integers[i][3];
        model.m_aJgShow.Add(setting);
    }
    CBridge::CQlJg structure;
    structure.m_strMbName = "方墩";
    structure.m_strPart = "墩身";
    structure.m_strForm = "圆端形";
    structure.m_strSize = "*S1;0;0;4;2.2|*S2;1;1;4;2.2";
    structure.m_strZzAngle = "80";
    model.m_aJgMb.Add(structure);
    CBridge::CBjmQlJgMb varTemplate;
    varTemplate.m_strName = "方墩变";
    varTemplate.m_strStartMb = "方墩";
    varTemplate.m_strEndMb = "方墩-墩身";
    varTemplate.m_strHeight = "-20";
    varTemplate.m_strSlopeH = "45";
    varTemplate.m_strSlopeZ = "0";
    model.m_aBjmMb.Add(varTemplate);
    // The eight strings are matched to the members by position. As they share a type, reordering
    // the members would still compile but put the texts in the wrong fields.
    CBridge::CBjmQlJgFy stakeOut{"沙河大桥", "1#墩", "K1+200", "垂直偏移;-5;夹角;80", "方墩变", "D-2;C-1.5",
                                 "305;310", "备注"};
    model.m_aBjmFy.Add(stakeOut);
    CBridge::CQl bridge;
    bridge.m_strName = "沙河大桥";
    bridge.m_strRemark = "亅注";
    for (const char* name : {"0#台", "1#墩"}) {
        CBridge::CQlDt pier;
        pier.m_strName = name;
        pier.m_strStation = "K1+100";
        pier.m_strCenter = "斜向偏移;0;夹角;90";
        pier.m_strJg = "桩基;圆形|*Z1;0;0;1.5";
        pier.m_strElev = "D-2;C-1.5";
        pier.m_strRemark = name;
        bridge.m_aDt.Add(pier);
    }
    model.m_aQl.Add(bridge);
    model.m_aQl.Add(CBridge::CQl());   // neither name nor piers

    for (const char* password : {"", "abc123"}) {
        SCOPED_TRACE(password);
        const std::string written = Write(model, password);
        CBridge reread;
        EXPECT_TRUE(Read(reread, written, 13500, password).IsWhole());
        // Equal bytes prove that nothing written is lost on reading. They can't reveal a field the
        // writer leaves out, so single fields are checked as well.
        EXPECT_EQ(Write(reread, password), written);
        ASSERT_EQ(reread.m_aJgShow.GetSize(), 2);
        EXPECT_EQ(reread.m_aJgShow[1].m_strPart, "亅並");
        EXPECT_EQ(reread.m_aJgShow[0].m_nCorner, 2);
        EXPECT_EQ(reread.m_aBjmFy[0].m_strStartElev, "D-2;C-1.5");
        // The second bridge has no name and no piers, yet it must come back as a record of its
        // own.
        ASSERT_EQ(reread.m_aQl.GetSize(), 2);
        EXPECT_EQ(reread.m_aQl[1].m_strName, "");
        EXPECT_EQ(reread.m_aQl[0].m_strRemark, "亅注");
    }
    // A round trip would also pass if writer and reader swapped the same two columns, so one row
    // is checked literally.
    EXPECT_NE(Write(model).find(CString("桩基,1,1,2,0\r\n").str()), std::string::npos);
    // No message may have come up so far, or the exact list compared below would not match.
    EXPECT_TRUE(Responder().Messages().empty());

    // A comma would split its row: it is written full width, and said.
    model.m_aQl[0].m_strName = "沙河,大桥";
    const std::string safe = Write(model);
    // The replacement is made in the model too, so memory and file hold the same name.
    EXPECT_EQ(model.m_aQl[0].m_strName, "沙河，大桥");
    EXPECT_EQ(Responder().Messages(),
              std::vector<CString>{"以下位置的文字含有数据分隔符（逗号）或换行，保存桥梁数据时已分别替换为全角“，”或空格："
                                   "\r\n桥梁数据第1座桥“桥梁名称”或“备注”\r\n"});
}

TEST_F(BridgeSectionFile, ReaderRules)
{
    // An empty number, station or centre is taken from the pier above, but elevation and remark
    // stay empty: ",,,T2,," repeats 1#墩, 100 and its centre only. Nothing is carried into the next
    // bridge. A pier with no bridge before it opens one named 大桥, an empty line does the same, and
    // a lone comma gives a nameless bridge. A seventh field is dropped. Version 12220 still has
    // its centre words converted; 12221 does not.
    const struct {
        const char* what;
        std::vector<const char*> lines;
        int version;
        const char* expected;   // bridges as "name/remark: number|station|centre|structure|elevation|remark; ..."
    } cases[] = {
        {"carried fields", {"[桥梁墩台数据]", "A,r", "1#墩,100,斜向偏移;0,T,D-2,x", ",,,T2,,", "B", ",,,T3",
                            "[桥梁墩台数据结束]", "----------------------------"},
         13500, "A/r: 1#墩|100|斜向偏移;0|T|D-2|x; 1#墩|100|斜向偏移;0|T2||; B/: |||T3||;"},
        {"pier before any bridge, empty line, lone comma",
         {"[桥梁墩台数据]", "1#墩,100,c,T,E,R,extra", "", ",", "[桥梁墩台数据结束]", "----------------------------"}, 13500,
         "大桥/: 1#墩|100|c|T|E|R; 大桥/: ; /: ;"},
        {"old centre words", {"[桥梁墩台数据]", "A", "1#墩,100,相交中线;0;线路夹角;80,T", "[桥梁墩台数据结束]",
                              "----------------------------"},
         12220, "A/: 1#墩|100|斜向偏移;0;夹角;80|T||;"},
        {"new files as they stand", {"[桥梁墩台数据]", "A", "1#墩,100,相交中线;0,T", "[桥梁墩台数据结束]",
                                     "----------------------------"},
         12221, "A/: 1#墩|100|相交中线;0|T||;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CBridge model;
        EXPECT_TRUE(Read(model, Section(c.lines), c.version).IsWhole());
        CString described;
        for (const CBridge::CQl& bridge : model.m_aQl) {
            described += (described.IsEmpty() ? "" : " ") + bridge.m_strName + "/" + bridge.m_strRemark + ":";
            for (const CBridge::CQlDt& pier : bridge.m_aDt)
                described += " " + pier.m_strName + "|" + pier.m_strStation + "|" + pier.m_strCenter + "|" +
                             pier.m_strJg + "|" + pier.m_strElev + "|" + pier.m_strRemark + ";";
            // A bridge without piers is written as " ;", so that it shows in the expected text.
            if (bridge.m_aDt.IsEmpty())
                described += " ;";
        }
        EXPECT_EQ(described, c.expected);
    }

    // A structure written as direct data is judged by its size fields: a size that does not read
    // whole names its row and is kept as it stood.
    for (const char* structure : {"墩身;四边形|*C1;0;0;1.5;2", "墩身;四边形|*C1;0;0;1.S;2"}) {
        SCOPED_TRACE(structure);
        CBridge model;
        const CString row = CString("1#墩,100,斜向偏移;0;夹角;90,") + structure + ",,";
        const CSectionReadStatus status =
            Read(model, Section({"[桥梁墩台数据]", "A", row, "[桥梁墩台数据结束]", "----------------------------"}));
        // Rows are counted from the block's header and include bridge lines, so the pier below "A"
        // is row 2. Only the second structure contains an "S", in "1.S".
        EXPECT_EQ(status.m_strUnreadNumber, CString(structure).Find('S') > 0 ? "桥梁墩台数据第2行" : "");
        ASSERT_EQ(model.m_aQl.GetSize(), 1);
        ASSERT_EQ(model.m_aQl[0].m_aDt.GetSize(), 1);
        EXPECT_EQ(model.m_aQl[0].m_aDt[0].m_strJg, structure);
    }

    // A display part alone reads with all four switches off; the old template block name and old
    // stake-out centre texts are taken.
    CBridge model;
    // Version 12000 is old enough for the centre text to be converted. The template block opens
    // under its old name but closes under the present one.
    EXPECT_TRUE(Read(model,
                     Section({"[桥梁结构显示数据]", "桩基", "[桥梁结构显示数据结束]", "[桥梁墩台模板数据]",
                              "T,P,四边形,*C1;0;0;1;1", "[桥梁结构模板数据结束]", "[变截面桥梁结构放样数据]",
                              "Q,1#墩,100,垂直中线;2;横轴夹角;80,V,300", "[变截面桥梁结构放样数据结束]",
                              "----------------------------"}),
                     12000)
                    .IsWhole());
    ASSERT_EQ(model.m_aJgShow.GetSize(), 1);
    // GetShowSetting would create this part with three of these values at 1; a row read from a
    // file must not pick up those defaults.
    EXPECT_EQ(model.m_aJgShow[0].m_bShow + model.m_aJgShow[0].m_bCenter + model.m_aJgShow[0].m_nCorner +
                  model.m_aJgShow[0].m_bCross,
              0);
    ASSERT_EQ(model.m_aJgMb.GetSize(), 1);
    EXPECT_EQ(model.m_aJgMb[0].m_strSize, "*C1;0;0;1;1");
    ASSERT_EQ(model.m_aBjmFy.GetSize(), 1);
    EXPECT_EQ(model.m_aBjmFy[0].m_strCenter, "垂直偏移;2;夹角;80");
    // The row stops after six fields, so the later ones stay empty.
    EXPECT_EQ(model.m_aBjmFy[0].m_strSgElev, "");
}

TEST_F(BridgeSectionFile, SectionsCutShortTakeNoLaterLines)
{
    const char* const cross = "--------横断面--------";
    // ended tells whether the section's own terminator line was reached. bridges counts what was
    // kept.
    const struct {
        const char* what;
        std::vector<const char*> lines;
        int bridges;
        bool ended;
        const char* after;   // the next line a later reader gets
    } cases[] = {
        // The terminator ends a block whose end line is missing.
        {"pier block", {"[桥梁墩台数据]", "A", "1#墩,100,,T", "----------------------------", cross}, 1, true, cross},
        // Another section's marker is left for the document.
        {"no terminator", {"[桥梁墩台数据]", "A", "[桥梁墩台数据结束]", cross, "[横断面设置]"}, 1, false, cross},
        // A block header ends the block before it and opens its own.
        {"display block", {"[桥梁结构显示数据]", "桩基,1,1,1,0", "[桥梁墩台数据]", "B", "[桥梁墩台数据结束]",
                           "----------------------------", cross},
         1, true, cross},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CBridge model;
        std::string after;
        const CSectionReadStatus status = Read(model, Section(c.lines), 13500, "", &after);
        // Reaching the terminator isn't enough: a block without its end line already makes the
        // section incomplete.
        EXPECT_FALSE(status.IsWhole());
        EXPECT_EQ(status.m_bEnded, c.ended);
        EXPECT_EQ(model.m_aQl.GetSize(), c.bridges);
        EXPECT_EQ(after, CString(c.after).str());
    }

    // A file that ends inside a pier line keeps no half pier.
    CBridge model;
    std::string bytes = Section({"[桥梁墩台数据]", "A", "1#墩,100,,T,,"});
    // The text has enough commas to pass for a full pier row. Only the missing line end shows that
    // it was cut, so it is counted and not stored.
    bytes += CString("2#墩,200,,T").str();
    const CSectionReadStatus status = Read(model, bytes);
    EXPECT_FALSE(status.IsWhole());
    EXPECT_EQ(status.m_nCutRows, 1);
    ASSERT_EQ(model.m_aQl.GetSize(), 1);
    // The complete pier before the cut is kept.
    EXPECT_EQ(model.m_aQl[0].m_aDt.GetSize(), 1);
}

} // namespace
