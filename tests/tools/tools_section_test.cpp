// The survey tools' section of the project file: what a new project writes, the reader's rules for
// the settings block, every block filled and read back, texts brought into their safe form, and
// sections cut short.

#include "document/vaza_doc.h"
#include "geometry/number_text.h"
#include "model/crypt_file.h"
#include "model/section_read_status.h"
#include "platform/file_paths.h"
#include "scripted_interaction.h"
#include "test_support.h"
#include "tools/file/tools_section.h"
#include "tools/tool_layouts.h"
#include "tools/ui/aux_view.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// A reader is handed the file after this line has been taken, so it is both the first line written
// and a line that ReadData does not expect to meet.
constexpr const char* kToolsSectionMarker = "--------常用工具--------";
// Held as a std::string so that "\r\n" can be appended to it directly. The lists of const char*
// borrow its c_str(), which stays valid because the object lives as long as the program.
const std::string kToolsSectionEnd = "----------------------------";

// The settings block of a new project, line by line.
const char* const kNewToolsSettings[] = {
    "[设置]",
    "坐标系:2",
    "Y坐标含500公里:1",
    "自定义椭球长半轴:6378137.000000",
    "自定义椭球扁率分母:298.25722210100",
    "椭球膨胀方式:4",
    "投影面大地高:0.000000",
    "换带后投影面大地高:0.000000",
    "测区中心纬度:0.0000000000",
    "换带前中央子午线经度:114.0000000000",
    "换带后中央子午线经度:111.0000000000",
    "高程归算面:0.000000",
    "距离类型:0",
    "大气折光系数:0.140000",
    "坐标转换公共点:",
    "坐标转换四参数:0.00000000,0.00000000,0.000000000000,0.000000000000",
    "七参数坐标转换公共点:",
    "坐标转换七参数:0.00000000,0.00000000,0.00000000,0.00000000,0.00000000,0.00000000,0.00000000",
    "碎部测量观测方式:1",
    "竖盘顺时针注记:1",
    "碎部测量后视:,0.000000,0.000000,0.000000",
    "碎部测量测站:,0.000000,0.000000,0.000000,0.000000,0.000000",
    "碎部测量显示点名或高程:1",
    "角度单位:1",
    "角度取位:2",
    "距离取位:4",
    "坐标取位:4",
    "高程取位:4",
    "桩号取位:3",
    "坡度取位:3",
    "经纬度取位:4",
    "适应纸宽:1",
    "适应纸高:1",
    "上方行数:1",
    "下方行数:1",
    "签署栏:工程名称：,,第   页  共   页,,,,,,,计算：,复核：,日期：",
    "[设置结束]",
};

// The order is part of the file format: the names are joined in sequence and compared byte for
// byte with what WriteData produces. The position is also the index into m_arrToolRows, so 高斯正算,
// third here, is m_arrToolRows[2], and 碎部测量, the last, is m_arrToolRows[25].
const char* const kBlockNames[] = {
    "空间坐标转大地坐标", "大地坐标转空间坐标", "高斯正算", "高斯反算", "换带计算", "换带计算2",
    "方向边长改化", "平面坐标正算", "平面坐标反算", "极坐标放样计算", "坐标转换计算",
    "四参数坐标转换反算", "七参数坐标转换计算", "坐标旋转计算", "夹角与转角计算", "三角高程计算",
    "面积计算", "支导线", "角度转换", "前方交会", "侧方交会", "方位交会", "边长交会", "后方交会",
    "边角后方交会", "碎部测量",
};

// Expected texts go through CString because the section's bytes are compared, and Chinese
// characters take two bytes each in GBK. Pure ASCII pieces such as the end line need no
// conversion.
std::string GbkBytes(const char* text)
{
    return CString(text).str();
}

// Writes a section from one view and reads sections back into the same view, going through real
// files in a temporary directory. Tests that call Read several times without ResetData therefore
// also check that ReadData clears what was there before.
class ToolsSectionTest : public ::testing::Test {
protected:
    // ResetData puts the view into the state of a new project, which is the baseline every
    // expected default refers to.
    void SetUp() override { m_view.ResetData(); }

    // The file classes take paths with a backslash separator, hence FromQtPath and the explicit
    // "\\". QTemporaryDir deletes the directory with the fixture.
    CString PathOf(const char* name) const { return FromQtPath(m_dir.path()) + "\\" + name; }

    // Returns the bytes as they stand on disk, so with a password the result is not plain text and
    // has to go back through Read with the same password. The file is closed before it is read, so
    // that everything written has reached it.
    std::string Write(const char* password = "")
    {
        const CString path = PathOf("written.kvf");
        CCryptFile file;
        EXPECT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeWrite));
        file.SetKey(password);
        m_view.WriteData(file);
        file.Close();
        return ReadFileBytes(path);
    }

    // Reads bytes whose first line is the marker, as the document does; the line the document
    // reads next comes back ("" at the end of the file).
    std::string Read(const std::string& bytes, int version = 13500, const char* password = "")
    {
        // ReadData takes no version argument, so the version has to be on the document before the
        // call. 680 and 13500 lead to different results for the same line.
        m_doc.m_nFileVersion = version;
        const CString path = PathOf("read.kvf");
        WriteFileBytes(path, bytes);
        CCryptFile file;
        EXPECT_TRUE(file.Open(path, CFile::modeRead));
        file.SetKey(password);
        CString marker;
        // Takes the marker off the file first, since ReadData starts on the line after it.
        file.ReadString(marker, TRUE);
        // A fresh status for each read; otherwise the counts of cut blocks and unread numbers
        // would add up over the cases of a loop.
        m_status = CSectionReadStatus();
        m_view.ReadData(file, &m_status);
        CString next;
        // An empty result means either the end of the file or an empty line; the two cannot be
        // told apart here, so tests that care put a recognisable line after the section.
        const std::string after = file.ReadString(next, TRUE) ? next.str() : std::string();
        file.Close();
        return after;
    }

    // A section of the settings lines given, without any block, and the end line.
    std::string Settings(const std::vector<const char*>& lines)
    {
        // Messages count settings lines from the one after [设置], so lines[0] is reported as 第1行.
        std::vector<const char*> all = {"[设置]"};
        all.insert(all.end(), lines.begin(), lines.end());
        all.push_back("[设置结束]");
        all.push_back(kToolsSectionEnd.c_str());
        return PlainSectionBytes(kToolsSectionMarker, all);
    }

    CVazaDoc m_doc;
    CAuxView m_view;
    // Describes the latest Read and is replaced by the next one, so check it before reading again.
    CSectionReadStatus m_status;
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(ToolsSectionTest, ANewProjectWritesItsSettingsAndEmptyBlocksAndReadsThemBack)
{
    std::string expected = GbkBytes(kToolsSectionMarker) + "\r\n";
    for (const char* line : kNewToolsSettings)
        expected += GbkBytes(line) + "\r\n";
    // A tool without rows still writes its pair of lines, for example [支导线] followed at once by
    // [支导线结束].
    for (const char* name : kBlockNames) {
        // Appended piece by piece: GCC 12 warns falsely on "..." + a temporary string at -O3.
        const std::string block = GbkBytes(name);
        expected.append("[").append(block).append("]\r\n[").append(block).append(GbkBytes("结束]")).append("\r\n");
    }
    expected += kToolsSectionEnd + "\r\n";
    const std::string written = Write();
    EXPECT_EQ(written, expected);

    // The heading of another section is appended to prove that ReadData consumes its own end line
    // and nothing beyond it: the next line the caller gets is that heading.
    EXPECT_EQ(Read(written + GbkBytes("--------图形--------\r\n")), GbkBytes("--------图形--------"));
    EXPECT_TRUE(m_status.IsWhole());
    EXPECT_EQ(Write(), expected);
}

TEST_F(ToolsSectionTest, SettingsLinesAreReadByTheirRules)
{
    using Check = std::function<void(const CAuxView&)>;
    // Each case is a few settings lines in an otherwise empty section; whatever they leave out
    // must come out as in a new project.
    struct Case {
        const char* name;
        int version;
        std::vector<const char*> lines;
        Check check;
    };
    // Sign-off texts that a line does not supply fall back to these defaults, each at its own
    // position.
    const auto fresh = [](int i) { return CString(kFreshHeaderTexts[i]); };
    const Case cases[] = {
        {"old systems counted from 0", 680, {"坐标系:1"}, [](const CAuxView& v) { EXPECT_EQ(v.m_set.nCoordSystem, 2); }},
        {"today's count", 13500, {"坐标系:1"}, [](const CAuxView& v) { EXPECT_EQ(v.m_set.nCoordSystem, 1); }},
        {"blanks before the number", 13500, {"坐标系: 3"}, [](const CAuxView& v) { EXPECT_EQ(v.m_set.nCoordSystem, 3); }},
        {"a blank before the colon", 13500, {"坐标系 :3"}, [](const CAuxView& v) { EXPECT_EQ(v.m_set.nCoordSystem, 2); }},
        {"a system code outside the list means the custom ellipsoid", 13500, {"坐标系:9"},
         [](const CAuxView& v) { EXPECT_EQ(v.m_set.nCoordSystem, 9); }},
        {"the later line wins", 13500, {"距离类型:1", "距离类型:2"},
         [](const CAuxView& v) { EXPECT_EQ(v.m_set.nDistanceType, 2); }},
        {"three sign-off texts", 13500, {"签署栏:甲,乙 , 丙"},
         [&fresh](const CAuxView& v) {
             // Blanks around an item are dropped: "乙 " and " 丙" come back bare. Items 3 to 11 are
             // not in the line and keep their defaults.
             EXPECT_EQ(v.GetHeaderText(0), "甲");
             EXPECT_EQ(v.GetHeaderText(1), "乙");
             EXPECT_EQ(v.GetHeaderText(2), "丙");
             for (int i = 3; i < 12; ++i)
                 EXPECT_EQ(v.GetHeaderText(i), fresh(i)) << i;
         }},
        {"two of the four parameters", 13500, {"坐标转换四参数:1.5,-2.5"},
         [](const CAuxView& v) {
             // A short list fills from the front, and the remaining parameters keep the new
             // project's zero.
             EXPECT_EQ(v.m_set.dFourParams[0], 1.5);
             EXPECT_EQ(v.m_set.dFourParams[1], -2.5);
             EXPECT_EQ(v.m_set.dFourParams[2], 0);
             EXPECT_EQ(v.m_set.dFourParams[3], 0);
         }},
        {"a station of a name and two numbers", 13500, {"碎部测量测站: S1 ,10.5,20"},
         [](const CAuxView& v) {
             EXPECT_EQ(v.m_set.strStationName, "S1");
             EXPECT_EQ(v.m_set.dStationX, 10.5);
             EXPECT_EQ(v.m_set.dStationY, 20);
             EXPECT_EQ(v.m_set.dStationH, 0);
             EXPECT_EQ(v.m_set.dInstrumentHeight, 0);
             EXPECT_EQ(v.m_set.dIndexError, 0);
         }},
        {"an old file's parameters are solved from its points", 680, {"坐标转换公共点:0,0,10,20; 100,0,110,20"},
         [](const CAuxView& v) {
             // ASSERT rather than EXPECT, as the next line indexes the second point.
             ASSERT_EQ(v.m_arrFourParamPoints.GetSize(), 2);
             EXPECT_EQ(v.m_arrFourParamPoints[1], "100,0,110,20");
             // The points map (0,0) to (10,20) and (100,0) to (110,20): a shift of 10 and 20, no
             // rotation, and a scale of 1 because both pairs lie 100 apart. A new project has 0 as
             // its fourth parameter, so a 1 there shows that the solution ran.
             const double solved[4] = {10, 20, 0, 1};
             for (int i = 0; i < 4; ++i)
                 EXPECT_NEAR(v.m_set.dFourParams[i], solved[i], 1e-9) << i;
         }},
        {"today's file keeps its parameters", 13500, {"坐标转换公共点:0,0,10,20;100,0,110,20"},
         [](const CAuxView& v) { EXPECT_EQ(v.m_set.dFourParams[3], 0); }},
        {"a later parameter line wins over the solution", 680,
         {"坐标转换公共点:0,0,10,20;100,0,110,20", "坐标转换四参数:1,2,3,4"},
         [](const CAuxView& v) { EXPECT_EQ(v.m_set.dFourParams[3], 4); }},
        {"values the program cannot work with", 13500,
         {"自定义椭球扁率分母:0", "自定义椭球长半轴:1e9", "测区中心纬度:91", "角度取位:9", "角度单位:-1",
          "上方行数:4", "坐标取位:6"},
         [](const CAuxView& v) {
             // Each rejected value falls back on its own: the flattening denominator 0, the axis
             // 1e9, the latitude 91 and the others give the defaults, while 坐标取位:6 in the same
             // block is in range and is taken.
             EXPECT_EQ(v.m_set.dCustomInvF, 298.257222101);
             EXPECT_EQ(v.m_set.dCustomA, 6378137.0);
             EXPECT_EQ(v.m_set.dAreaLatitude, 0);
             EXPECT_EQ(v.m_nAngleDecimals, 2);
             EXPECT_EQ(v.m_nAngleUnit, 1);
             EXPECT_EQ(v.m_nHeaderLines, 1);
             EXPECT_EQ(v.m_nCoordDecimals, 6);
         }},
        {"lines without a key or known key change nothing", 13500, {"", ":5", "坐标系", "未知:1", "坐标系：3"},
         [](const CAuxView& v) { EXPECT_EQ(v.m_set.nCoordSystem, 2); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_view.ResetData();
        // Values of the project before, which the read must not keep.
        m_view.m_nAngleUnit = 4;
        m_view.SetHeaderText(5, "前一项目");
        // Nothing follows the end line in these sections, so a complete read leaves Read with an
        // empty result.
        EXPECT_EQ(Read(Settings(c.lines), c.version), "");
        EXPECT_TRUE(m_status.IsWhole());
        // Valid for every case in the table: none gives a usable angle unit, and the sign-off case
        // supplies items 0 to 2 only. The values 4 and 前一项目 set above could thus survive only if
        // the read kept old data.
        EXPECT_EQ(m_view.GetHeaderText(5), "");
        EXPECT_EQ(m_view.m_nAngleUnit, 1);
        c.check(m_view);
    }

    // Values that are no number as a whole keep the new project's, each item of a list on its own,
    // and the first is named with the value it keeps.
    m_view.ResetData();
    Read(Settings({"高程归算面:nan", "投影面大地高:0x1A", "坐标转换四参数:1,2x,3,4", "碎部测量测站:S,1,inf"}));
    // The four are nan, 0x1A, 2x and inf. Only the first is described in the text; the others are
    // just counted.
    EXPECT_EQ(m_status.m_nUnreadNumbers, 4);
    EXPECT_EQ(m_status.m_strUnreadNumber, "设置第1行高程归算面“nan”取默认值0");
    EXPECT_EQ(m_view.m_set.dReductionHeight, 0);
    EXPECT_EQ(m_view.m_set.dProjectionHeight, 0);
    // The items around 2x are still read, so the list becomes 1, 0, 3 and then 4 rather than being
    // dropped as a whole.
    EXPECT_EQ(m_view.m_set.dFourParams[0], 1);
    EXPECT_EQ(m_view.m_set.dFourParams[1], 0);
    EXPECT_EQ(m_view.m_set.dFourParams[2], 3);
    EXPECT_EQ(m_view.m_set.strStationName, "S");
    EXPECT_EQ(m_view.m_set.dStationX, 1);
    EXPECT_EQ(m_view.m_set.dStationY, 0);
}

TEST_F(ToolsSectionTest, EveryBlockFilledReadsBackAndWritesTheSameBytes)
{
    m_view.m_set.nCoordSystem = 0;
    // A new project's line shows six decimals; this value has nine and the refraction below is
    // 1e-9, so a writer that stopped at six would round the one and turn the other into zero.
    m_view.m_set.dCustomA = 6378245.123456789;
    m_view.m_set.dMeridianBefore = 117.30123456789;
    m_view.m_set.dRefraction = 1e-9;
    // In GBK the second byte of 乗 is the code of a backslash and that of 亅 the code of a vertical
    // bar, so code that looks at single bytes instead of whole characters would damage these
    // names.
    m_view.m_set.strStationName = "测站乗";
    m_view.m_set.strBacksightName = "后视亅";
    m_view.m_set.dIndexError = -12.5;
    m_view.m_arrFourParamPoints.Add("1,2,3,4");
    m_view.m_arrFourParamPoints.Add("5 ,6,7,8");
    m_view.m_arrSevenParamPoints.Add("1,2,3,4,5,6");
    // Runs from -3.25 to 2.75, so every parameter differs and swapped positions or lost signs show
    // up; the fractions are exact in binary.
    for (int i = 0; i < 7; ++i)
        m_view.m_set.dSevenParams[i] = i - 3.25;
    m_view.m_nAngleUnit = 3;
    m_view.m_nHeaderLines = 3;
    m_view.SetHeaderText(4, "设计：张乗亅");
    for (int t = 0; t < CAuxModel::ToolCount; ++t) {
        // Each cell as its column takes it: double-byte names in the text columns.
        CToolLayout layout;
        // The layout tells which columns take text, here input type 8; the others must receive
        // numbers, or the cell would not suit its column. For tool 3 a text cell becomes 点3乗亅.
        GetToolLayout(CAuxModel::kToolKeys[t], 0, 0, &layout);
        ASSERT_GE(layout.columns.size(), 3u);
        CString row, other;
        for (int c = 0; c < 3; ++c) {
            const bool text = layout.columns[static_cast<size_t>(c)].inputType == 8;
            row += (c ? "," : "") + (text ? CString("点") + FormatInt(t) + "乗亅" : CString(c == 2 ? "2.25" : "1.5"));
            // 乚 and 乕 end in the bytes of "]" and "[" in GBK, the characters that enclose block
            // headings.
            other += (c ? "," : "") + (text ? CString("乚乕") : FormatInt(c + 2));
        }
        CStringArray& rows = m_view.m_arrToolRows[t];
        rows.Add(row);
        // A blank row between filled ones.
        rows.Add(",,");
        rows.Add(other);
    }
    // The second pass starts from the data the first one read back, so it repeats the round trip
    // on reloaded values as well as trying a password.
    for (const char* password : {"", "钥匙"}) {
        SCOPED_TRACE(password);
        const std::string first = Write(password);
        Read(first, 13500, password);
        EXPECT_TRUE(m_status.IsWhole());
        EXPECT_EQ(m_view.m_set.strStationName, "测站乗");
        EXPECT_EQ(m_view.m_set.dCustomA, 6378245.123456789);
        EXPECT_EQ(m_view.m_set.dMeridianBefore, 117.30123456789);
        EXPECT_EQ(m_view.m_set.dRefraction, 1e-9);
        EXPECT_EQ(m_view.m_arrFourParamPoints.GetSize(), 2);
        EXPECT_EQ(m_view.m_arrToolRows[25].GetSize(), 3);
        // The blank row has to keep its place, or the rows after it would move up.
        EXPECT_EQ(m_view.m_arrToolRows[25][1], ",,");
        EXPECT_EQ(m_view.GetHeaderText(4), "设计：张乗亅");
        EXPECT_EQ(m_view.m_nAngleUnit, 3);
        // Holds with the password too, so the same data and key must give the same bytes.
        EXPECT_EQ(Write(password), first);
    }
}

TEST_F(ToolsSectionTest, SeparatorsInTextsAreWrittenFullWidthAndNamedOnce)
{
    m_view.m_set.strStationName = "A,1";
    m_view.m_arrFourParamPoints.Add("1;2,3,4,5");
    m_view.SetHeaderText(9, "计算：甲,乙");
    Responder().ClearEvents();
    const std::string written = Write();
    // The places are listed in the order of the file and numbered from one, so header text 9 is
    // reported as 第10项.
    EXPECT_EQ(Responder().Messages(),
              std::vector<CString>{"以下位置的文字含有数据分隔符（逗号、分号）或换行，保存常用工具数据时已分别替换为全角"
                                   "“，”“；”或空格：\r\n坐标转换公共点第1点\r\n碎部测量测站点名\r\n签署栏第10项\r\n"});
    EXPECT_NE(written.find(GbkBytes("碎部测量测站:A，1,")), std::string::npos);
    // In a point the semicolon divides points and is replaced, while the commas divide its
    // coordinates and stay.
    EXPECT_NE(written.find(GbkBytes("坐标转换公共点:1；2,3,4,5\r\n")), std::string::npos);
    // Writing also changes the text in the view, so that screen and file agree; this is why the
    // second Write below has nothing left to report.
    EXPECT_EQ(m_view.m_set.strStationName, "A，1");
    Read(written);
    // A point's cells are numbers: one that held a separator is no point the grid gives.
    EXPECT_TRUE(m_status.IsWholeButUnreadNumbers());
    // 坐标转换公共点 is the 14th line after [设置] in the order of kNewToolsSettings.
    EXPECT_EQ(m_status.m_strUnreadNumber, "设置第14行");
    EXPECT_EQ(m_view.m_set.strStationName, "A，1");
    EXPECT_EQ(m_view.GetHeaderText(9), "计算：甲，乙");
    // The neighbouring item is still in its place; a plain comma in item 9 would have pushed 乙
    // into it.
    EXPECT_EQ(m_view.GetHeaderText(10), "复核：");
    Responder().ClearEvents();
    EXPECT_EQ(Write(), written);
    EXPECT_TRUE(Responder().Messages().empty());
}

TEST_F(ToolsSectionTest, ACommaTypedIntoAToolCellComesBackWholeAndOldRowsReadAsBefore)
{
    m_view.SelectTool("XYZTOBLH");
    m_view.SetRowCount(3);
    const char* const typed[3][4] = {{"P,1", "1", "2", "3"}, {"\"Q\"", "4", "5,5", ""}, {"R\"", "7", "8", "9"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            m_view.SetCellText(r + 1, c + 1, typed[r][c]);
    // Leaving the tool is what moves the table's cells into m_arrToolRows, which the checks below
    // read.
    m_view.SelectTool("");
    const CStringArray& rows = m_view.m_arrToolRows[0];
    ASSERT_EQ(rows.GetSize(), 3);
    // A cell is quoted if it holds a comma, or if it would itself look quoted, as "Q" does; its
    // inner quotes are then doubled. R" has a single quote at its end and is stored as typed.
    EXPECT_EQ(rows[0], "\"P,1\",1,2,3");
    EXPECT_EQ(rows[1], "\"\"\"Q\"\"\",4,\"5,5\",");
    EXPECT_EQ(rows[2], "R\",7,8,9");
    const std::string written = Write();
    m_view.ResetData();
    Read(written);
    m_view.SelectTool("XYZTOBLH");
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(m_view.GetCellText(r + 1, c + 1), CString(typed[r][c])) << r << "," << c;
    EXPECT_EQ(Write(), written);

    // Rows stored before split at every comma as they did, unless a cell is exactly the quoted form.
    struct Case { const char* row; std::vector<CString> cells; };
    // "abc" keeps its quotes because abc would not have needed any. "a,b,1 has no closing quote,
    // and in "a,b"c the closing one is not followed by a comma, so both split at each comma. "a,b"
    // is the form written for a cell with a comma and comes back as one cell.
    const Case cases[] = {
        {"P1, 1 ,2,", {"P1", "1", "2", ""}},
        {",,,", {"", "", "", ""}},
        {"\"abc\",1", {"\"abc\"", "1"}},
        {"\"a,b,1", {"\"a", "b", "1"}},
        {"\"a,b\"c,1", {"\"a", "b\"c", "1"}},
        {"x,\"a,b\"", {"x", "a,b"}},
    };
    for (const Case& c : cases) {
        CStringArray cells;
        CAuxModel::SplitRowText(c.row, cells);
        EXPECT_EQ(std::vector<CString>(cells.begin(), cells.end()), c.cells) << c.row;
    }
}

TEST_F(ToolsSectionTest, ASectionCutShortEndsWhereTheFramePicksUp)
{
    // after is the line the caller must get next, cutBlocks counts blocks or settings left without
    // their closing line, and ended tells whether the section's own end line was reached.
    struct Case {
        const char* name;
        std::vector<const char*> lines;
        const char* after;
        int rows;       // of the first tool
        int cutBlocks;
        bool ended;
    };
    const Case cases[] = {
        {"a block ends at the next block", {"[空间坐标转大地坐标]", "a,1,2,3", "[高斯正算]", "b,1,2", "[高斯正算结束]",
                                            kToolsSectionEnd.c_str()}, "", 1, 1, true},
        {"a block ends at the end line", {"[空间坐标转大地坐标]", "a,1,2,3", kToolsSectionEnd.c_str(), "x"}, "x", 1, 1, true},
        {"the settings end at another section", {"[设置]", "坐标系:3", "--------图形--------", "[图形设置]"},
         "--------图形--------", 0, 1, false},
        {"no end line before another section", {"[空间坐标转大地坐标]", "a,1,2,3", "[空间坐标转大地坐标结束]",
                                                "--------图形--------"}, "--------图形--------", 1, 0, false},
        {"a line between the blocks is passed over", {"[未知]", "a,b", "[空间坐标转大地坐标]", "a,1,2,3",
                                                      "[空间坐标转大地坐标结束]", kToolsSectionEnd.c_str()}, "", 1, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A heading of another section must still be there for the caller, whereas the section's
        // own end line is consumed.
        EXPECT_EQ(Read(PlainSectionBytes(kToolsSectionMarker, c.lines)), GbkBytes(c.after));
        // Rows read before the cut are kept. The settings case expects 0 although the cases before
        // it left a row, so every read has to empty the tools first.
        EXPECT_EQ(m_view.m_arrToolRows[0].GetSize(), c.rows);
        EXPECT_EQ(m_status.m_nCutBlocks, c.cutBlocks);
        EXPECT_EQ(m_status.m_bEnded, c.ended);
    }
    // Only the first case fills 高斯正算, with "b,1,2"; the later reads must have cleared it.
    EXPECT_EQ(m_view.m_arrToolRows[2].GetSize(), 0);
}

// A common point is judged as the common-point grid judges its cells: one that does not read whole
// is named by its settings line and kept as it stood, and an old file's points that do not read
// are not solved from.
TEST_F(ToolsSectionTest, ACommonPointThatDoesNotReadWholeIsNamedByItsLine)
{
    const struct {
        const char* name;
        int version;
        std::vector<const char*> lines;
        const char* place;   // empty: read whole
    } cases[] = {
        {"a letter in a four-parameter point", 13500, {"坐标系:3", "坐标转换公共点:0,0,10,20;100,O,110,20"}, "设置第2行"},
        {"an exponent in a seven-parameter point", 13500, {"七参数坐标转换公共点:1,2,3,4,5,6e1"}, "设置第1行"},
        {"blanks around the numbers", 13500, {"七参数坐标转换公共点: 1 ,2,3,4,5,-6"}, ""},
        {"an old file's point", 680, {"坐标转换公共点:0,0,10,20;100,0,11O,20"}, "设置第1行"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_view.ResetData();
        const std::string bytes = Settings(c.lines);
        Read(bytes, c.version);
        // An empty place stands for a point that reads whole, so neither a count nor a text is
        // expected.
        EXPECT_EQ(m_status.m_nUnreadNumbers, *c.place ? 1 : 0);
        EXPECT_EQ(m_status.m_strUnreadNumber, c.place);
        // Kept as it stood, not solved from.
        const CString line(c.lines.back());
        // The last line of each case holds the points, and its key decides which of the two lists
        // they land in.
        const CStringArray& points =
            line.Find("七参数") == 0 ? m_view.m_arrSevenParamPoints : m_view.m_arrFourParamPoints;
        CStringArray kept;
        SplitString(line.Mid(line.Find(':') + 1), kept, ';');
        ASSERT_EQ(points.GetSize(), kept.GetSize());
        for (int i = 0; i < kept.GetSize(); ++i)
            EXPECT_EQ(points[i], kept[i]);
        // Had the old file's points been solved, the scale here would be close to 1 instead of the
        // new project's 0.
        EXPECT_EQ(m_view.m_set.dFourParams[3], 0);
    }
}
