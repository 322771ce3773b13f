// The local setting-out section of the project file: what a save writes, the row formats of every
// block with the rules of older versions, the settings block's rules, texts brought into their
// safe form, junction rows, and blocks cut short.

#include "app/process_objects.h"
#include "document/vaza_doc.h"
#include "model/crypt_file.h"
#include "model/section_read_status.h"
#include "platform/file_paths.h"
#include "scripted_interaction.h"
#include "setout/dlfy_kind_columns.h"
#include "setout/file/dlfy_section.h"
#include "setout/ui/dlfy_view.h"
#include "test_support.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

namespace {

constexpr const char* kMarker = "--------局部测设--------";
const std::string kEnd = "----------------------------";

std::string Gbk(const char* text)
{
    return CString(text).str();
}

// The settings block of a new project.
const char* const kNewSettings[] = {
    "[设置]",
    "桩号间隔:5.000000",
    "桩号递增方式:0",
    "桩号允许偏差:0.002000",
    "角度取位:1",
    "距离取位:3",
    "坐标取位:3",
    "高程取位:3",
    "桩号取位:3",
    "坡度取位:3",
    "适应纸宽:1",
    "适应纸高:1",
    "上方行数:1",
    "下方行数:1",
    "签署栏:　　　公路　　　段,,第   页  共   页,,,,,,,计算：,复核：,日期：",
    "[设置结束]",
};

class DlFySection : public ::testing::Test {
protected:
    CString PathOf(const char* name) const { return FromQtPath(m_dir.path()) + "\\" + name; }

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
        m_view.ReadData(file, &m_status);
        CString next;
        const std::string after = file.ReadString(next, TRUE) ? next.str() : std::string();
        file.Close();
        return after;
    }

    // A section of the given lines after the marker, CR LF.
    static std::string Section(const std::vector<const char*>& lines) { return PlainSectionBytes(kMarker, lines); }

    // The fields of every record of a kind's list.
    template <class Record>
    static std::vector<std::vector<CString>> Fields(const CArray<Record>& rows)
    {
        std::vector<std::vector<CString>> all;
        for (const Record& row : rows)
            all.emplace_back(std::begin(row.m_str), std::end(row.m_str));
        return all;
    }

    CVazaDoc m_doc;
    CDlFyView m_view;
    CSectionReadStatus m_status;
    QTemporaryDir m_dir;
};

TEST_F(DlFySection, ANewProjectWritesItsSettingsAndFifteenEmptyBlocks)
{
    std::string expected = Gbk(kMarker) + "\r\n";
    for (const char* line : kNewSettings)
        expected += Gbk(line) + "\r\n";
    for (int b = 0; b < 15; ++b) {
        // Appended piece by piece: GCC 12 warns falsely on "..." + a temporary string at -O3.
        const std::string name = Gbk(kDlFyBlocks[b].name);
        expected.append("[").append(name).append("]\r\n[").append(name).append(Gbk("结束]")).append("\r\n");
    }
    expected += kEnd + "\r\n";
    EXPECT_EQ(Write(), expected);

    // Marker and end line leave what a reset leaves.
    m_view.m_dStakeInterval = 20.0;
    m_view.m_arYqx.SetSize(2);
    m_view.SetHeaderText(1, "x");
    EXPECT_EQ(Read(Gbk(kMarker) + "\r\n" + kEnd + "\r\n"), "");
    EXPECT_TRUE(m_status.IsWhole());
    EXPECT_EQ(Write(), expected);
}

TEST_F(DlFySection, EveryBlockHoldsItsRecordsFieldsInFileOrder)
{
    int kind = 0;
    CDlFyModel::ForEachKindList(m_view, [&](auto& rows) {
        using Record = std::remove_reference_t<decltype(rows[0])>;
        const CDlFyBlockFormat& block = *std::find_if(std::begin(kDlFyBlocks), std::end(kDlFyBlocks),
                                                      [&](const CDlFyBlockFormat& b) {
                                                          return CString(b.key) == CDlFyModel::kKindKeys[kind];
                                                      });
        EXPECT_EQ(block.count, static_cast<int>(std::extent_v<decltype(Record::m_str)>)) << block.name;
        std::vector<bool> used(block.count);
        for (int p = 0; p < block.count; ++p)
            used[block.fields ? block.fields[p] : p] = true;
        EXPECT_EQ(std::count(used.begin(), used.end(), true), block.count) << block.name;
        ++kind;
    });

    // Each field its own text, as the grid and the property list would have stored them; a
    // method one the list offers.
    kind = 0;
    CDlFyModel::ForEachKindList(m_view, [&](auto& rows) {
        const int method = DlfyKindColumnsOf(kind++).commonFields[0];
        rows.SetSize(2);
        for (auto& row : rows) {
            for (int f = 0; f < static_cast<int>(std::size(row.m_str)); ++f)
                row.m_str[f].Format("%d", f);
            if (method >= 0)
                row.m_str[method] = "极坐标法";
        }
        // Trailing empty values are written and come back.
        rows[1].m_str[std::size(rows[1].m_str) - 1].Empty();
        rows[1].m_str[std::size(rows[1].m_str) - 2].Empty();
    });
    m_view.m_dStakeInterval = 12.5;
    m_view.SetHeaderText(11, "");
    const auto straight = Fields(m_view.m_arZhxFy);
    const auto cone = Fields(m_view.m_arZhpFy);
    const auto sCurve = Fields(m_view.m_arSxQx);
    const auto junctions = Fields(m_view.m_arJchkShx);
    for (const char* password : {"", "K9"}) {
        const std::string written = Write(password);
        Read(written, 13500, password);
        EXPECT_TRUE(m_status.IsWhole());
        EXPECT_EQ(Fields(m_view.m_arZhxFy), straight);
        EXPECT_EQ(Fields(m_view.m_arZhpFy), cone);
        EXPECT_EQ(Fields(m_view.m_arSxQx), sCurve);
        EXPECT_EQ(Fields(m_view.m_arJchkShx), junctions);
        EXPECT_EQ(m_view.m_dStakeInterval, 12.5);
        EXPECT_EQ(m_view.GetHeaderText(11), "");
        EXPECT_EQ(Write(password), written) << password;
    }
    const std::string plain = Write();
    // The straight line's station and backsight follow its end point, the cone slope's remark
    // comes before them, and the junction's rows follow the fifteen blocks.
    EXPECT_NE(plain.find(Gbk("极坐标法,9,3,4,5,6,7,8,1,2,10,11,12,13\r\n")), std::string::npos);
    EXPECT_NE(plain.find("0,1,2,3,4,5,6,9,7,8\r\n"), std::string::npos);
    EXPECT_NE(plain.find(Gbk("[竖曲线]\r\n0,1,2,3,4,5,6,7\r\n0,1,2,3,4,5,,\r\n[竖曲线结束]")), std::string::npos);
    EXPECT_NE(plain.find(Gbk(",复核：,\r\n")), std::string::npos);
    const size_t junction = plain.find(Gbk("[交叉口竖向设计]\r\n0,1,2,3,4,5,6\r\n0,1,2,3,4,,\r\n[交叉口竖向设计结束]\r\n"));
    ASSERT_NE(junction, std::string::npos);
    EXPECT_GT(junction, plain.find(Gbk("[平面圆心拟合结束]")));
    EXPECT_EQ(plain.substr(plain.size() - kEnd.size() - 2), kEnd + "\r\n");
}

TEST_F(DlFySection, RowsAreCompletedCutAndReadByTheirVersionsRules)
{
    const struct {
        int version;
        std::vector<const char*> lines;
        std::vector<CString> straight;   // the first row, in field order
    } cases[] = {
        {13500, {"[直线放样]", "极坐标法", "[直线放样结束]"}, {"极坐标法", "", "", "", "", "", "", "", "", "", "", "", "", ""}},
        {13500,
         {"[直线放样]", "a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,q,r,s,t", "[直线放样结束]"},
         {"a", "i", "j", "c", "d", "e", "f", "g", "h", "b", "k", "l", "m", "n"}},
        {13500,
         {"[直线放样]", "  极坐标法 , 1000 ,", "[直线放样结束]"},
         {"极坐标法", "", "", "", "", "", "", "", "", "1000", "", "", "", ""}},
        {13500, {"[直线放样]", "   ", "[直线放样结束]"}, {"", "", "", "", "", "", "", "", "", "", "", "", "", ""}},
        // One side-stake list for both sides, then the extra stations.
        {200,
         {"[直线放样]", "m,k0,x0,y0,a,l,xe,ye,st,bs,5;10,K0+50", "[直线放样结束]"},
         {"m", "st", "bs", "x0", "y0", "a", "l", "xe", "ye", "k0", "", "5;10", "5;10", "K0+50"}},
    };
    for (const auto& c : cases) {
        Read(Section(c.lines), c.version);
        ASSERT_EQ(m_view.m_arZhxFy.GetSize(), 1) << c.lines[1];
        EXPECT_EQ(Fields(m_view.m_arZhxFy)[0], c.straight) << c.lines[1];
    }

    // Arcs of old files have no end point.
    const char* const arc = "m,k0,x0,y0,a0,右,l,r,st,bs,ang,L,R,E";
    Read(Section({"[圆曲线放样]", arc, "[圆曲线放样结束]"}), 700);
    EXPECT_EQ(Fields(m_view.m_arYqxFy)[0], (std::vector<CString>{"m", "k0", "x0", "y0", "", "", "a0", "右", "l", "r",
                                                                  "st", "bs", "ang", "L", "R", "E"}));
    Read(Section({"[圆曲线放样]", arc, "[圆曲线放样结束]"}), 13500);
    EXPECT_EQ(Fields(m_view.m_arYqxFy)[0], (std::vector<CString>{"m", "k0", "x0", "y0", "a0", "右", "l", "r", "st", "bs",
                                                                  "ang", "L", "R", "E", "", ""}));

    // Both rules at once: no end point, one side-stake list; values past the row's count go.
    Read(Section({"[圆曲线放样]", "m,k0,x0,y0,a0,右,l,r,st,bs,5;10,K0+50,X,Y", "[圆曲线放样结束]"}), 200);
    EXPECT_EQ(Fields(m_view.m_arYqxFy)[0], (std::vector<CString>{"m", "k0", "x0", "y0", "", "", "a0", "右", "l", "r",
                                                                  "st", "bs", "", "5;10", "5;10", "K0+50"}));
    Read(Section({"[圆曲线放样]", "m,k0,x0,y0,a0,右,l,r,st,bs,5;10", "[圆曲线放样结束]"}), 200);
    EXPECT_EQ(Fields(m_view.m_arYqxFy)[0], (std::vector<CString>{"m", "k0", "x0", "y0", "", "", "a0", "右", "l", "r",
                                                                  "st", "bs", "", "5;10", "5;10", ""}));

    // Cone slopes of old files had no spacing.
    Read(Section({"[锥坡放样]", "1,2,3,4,5,6,7,备注,O,A", "[锥坡放样结束]"}), 500);
    EXPECT_EQ(Fields(m_view.m_arZhpFy)[0],
              (std::vector<CString>{"1", "2", "3", "4", "5", "6", "1", "O", "A", "备注"}));

    // A vertical curve without extra stations is seven values and a comma.
    m_view.ResetData();
    CDlFyView::CShqx vertical;
    for (int f = 0; f < 7; ++f)
        vertical.m_str[f].Format("%d", f + 1);
    m_view.m_arShqx.Add(vertical);
    EXPECT_NE(Write().find(Gbk("[竖曲线]\r\n1,2,3,4,5,6,7,\r\n[竖曲线结束]")), std::string::npos);
}

TEST_F(DlFySection, TheSettingsBlockAndTheSectionFollowTheirLineRules)
{
    m_view.SetHeaderText(5, "五");
    const std::string after = Read(Section({
        "[设置]",
        "桩号间隔:7.500000",
        " 桩号间隔 :9",
        ":9",
        "桩号递增方式",
        "坐标取位:5",
        "签署栏:",
        "[设置结束]",
        "",
        "[直线放样] ",
        ",7",
        "[直线放样结束] ",
        "[直线放样]",
        ",1",
        "[直线放样结束]",
        "随便一行",
        "[直线放样]",
        ",2",
        "[直线放样结束]",
        "-----------------------------",
        "--------常用工具--------",
    }));
    EXPECT_EQ(after, Gbk("--------常用工具--------"));
    EXPECT_TRUE(m_status.IsWhole());
    EXPECT_EQ(m_view.m_dStakeInterval, 7.5);
    EXPECT_EQ(m_view.m_nIncrementMode, 0);
    EXPECT_EQ(m_view.m_nCoordDecimals, 5);
    EXPECT_EQ(m_view.GetHeaderText(0), "　　　公路　　　段");
    EXPECT_EQ(m_view.GetHeaderText(5), "五");
    ASSERT_EQ(m_view.m_arZhxFy.GetSize(), 2);
    // The second field of a straight's line is its start station.
    EXPECT_EQ(m_view.m_arZhxFy[0].m_str[9], "1");
    EXPECT_EQ(m_view.m_arZhxFy[1].m_str[9], "2");

    const struct {
        const char* line;
        std::vector<CString> texts;   // the first four header texts after reading
    } signOffs[] = {
        {"签署栏:", {"　　　公路　　　段", "", "第   页  共   页", ""}},
        {"签署栏: 甲 ,乙", {"甲", "乙", "第   页  共   页", ""}},
        {"签署栏:0,1,2,3,4,5,6,7,8,9,10,11,12", {"0", "1", "2", "3"}},
    };
    for (const auto& s : signOffs) {
        Read(Section({"[设置]", s.line, "[设置结束]", kEnd.c_str()}));
        EXPECT_EQ(std::vector<CString>({m_view.GetHeaderText(0), m_view.GetHeaderText(1), m_view.GetHeaderText(2),
                                        m_view.GetHeaderText(3)}),
                  s.texts)
            << s.line;
    }
    EXPECT_EQ(m_view.GetHeaderText(11), "11");
}

TEST_F(DlFySection, TextsThatWouldNotReadBackAreMadeSafeAndNamed)
{
    m_view.SetHeaderText(2, "第1页,共2页");
    CDlFyView::CZhxFy row;
    row.m_str[0] = "极坐标法";
    row.m_str[13] = "10,20";
    row.m_str[9] = "两\r\n行";
    m_view.m_arZhxFy.Add(row);
    const std::string written = Write();
    EXPECT_EQ(Responder().Messages(),
              std::vector<CString>{"以下位置的文字含有数据分隔符（逗号、竖线）或换行，保存局部测设数据时已分别替换为全角“，”“｜”或空格：\r\n"
                                   "签署栏第3项\r\n直线放样第1行\r\n"});
    EXPECT_NE(written.find(Gbk(",第1页，共2页,")), std::string::npos);
    const CString joined = m_view.m_arZhxFy[0].m_str[9];
    EXPECT_TRUE(joined.Find('\r') < 0 && joined.Find('\n') < 0) << joined.str();
    EXPECT_NE(written.find((CString("极坐标法,") + joined + ",").str()), std::string::npos);
    EXPECT_EQ(m_view.m_arZhxFy[0].m_str[13], "10，20");
    Read(written);
    EXPECT_EQ(m_view.GetHeaderText(2), "第1页，共2页");
    EXPECT_EQ(m_view.m_arZhxFy[0].m_str[13], "10，20");
    Responder().ClearEvents();
    EXPECT_EQ(Write(), written);
    EXPECT_TRUE(Responder().Messages().empty());
}

TEST_F(DlFySection, ABlockCutShortLeavesTheNextSectionToItsOwner)
{
    // Before, the block took the tools section's lines as its rows.
    const std::string after = Read(Section({
        "[设置]",
        "桩号间隔:8.000000",
        "[直线放样]",
        "极坐标法,1",
        "[圆曲线]",
        "偏角法,2",
        "--------常用工具--------",
        "[工具]",
    }));
    EXPECT_EQ(after, Gbk("--------常用工具--------"));
    EXPECT_FALSE(m_status.IsWhole());
    EXPECT_EQ(m_status.m_nCutBlocks, 3);
    EXPECT_EQ(m_view.m_dStakeInterval, 8.0);
    ASSERT_EQ(m_view.m_arZhxFy.GetSize(), 1);
    ASSERT_EQ(m_view.m_arYqx.GetSize(), 1);
    EXPECT_EQ(m_view.m_arYqx[0].m_str[1], "2");

    // Closed blocks read as before.
    Read(Section({"[直线放样]", "极坐标法,1", "[直线放样结束]", kEnd.c_str()}));
    EXPECT_TRUE(m_status.IsWhole());
}

} // namespace
