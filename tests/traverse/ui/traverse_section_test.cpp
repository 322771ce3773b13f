// The traverse section of the project file: a new project's lines, a round trip of every value and
// text, the line rules of both blocks, values outside their ranges, texts made safe, blocks cut
// short.

#include "app/process_objects.h"
#include "document/vaza_doc.h"
#include "geometry/number_text.h"
#include "graphics/draw_view.h"
#include "model/crypt_file.h"
#include "model/section_read_status.h"
#include "platform/file_paths.h"
#include "scripted_interaction.h"
#include "test_support.h"
#include "traverse/dx_scheme.h"
#include "traverse/file/traverse_section.h"
#include "traverse/input_columns.h"
#include "traverse/ui/dx_view.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

constexpr const char* kMarker = "--------导线平差--------";
const std::string kEnd = "----------------------------";

std::string Gbk(const char* text)
{
    return CString(text).str();
}

// The scheme block of a new project.
const char* const kNewScheme[] = {
    "[计算方案]",
    "导线类型:0",
    "概算:0",
    "坐标系:2",
    "Y含500:0",
    "自定义椭球长半轴:6378137.000000",
    "自定义椭球扁率分母:298.25722210100",
    "方向边长投影改化:1",
    "边长归算:1",
    "边长归算高程面:0.000000",
    "近似平差反算:0",
    "显示改正后坐标增量:1",
    "角度改正前坐标闭合差:0",
    "严密平差:1",
    "验后方差定权:0",
    "测角中误差:2.500000",
    "测距类型:0",
    "测距A值:2.000000",
    "测距B值:2.000000",
    "平面等级:1",
    "方位角闭合差限差:5.000000",
    "导线全长闭合差限差:35000",
    "高程等级:2",
    "高程闭合差限差:20.000000",
    "高程类型:0",
    "水准定权:0",
    "高程距离单位:0",
    "坐标导线闭合差分配方式:1",
    "已知点类型:2",
    "未知点类型:3",
    "椭圆比例:1.000000",
    "角度单位:1",
    "角度取位:0",
    "距离取位:3",
    "坐标取位:3",
    "高差取位:3",
    "高程取位:3",
    "适应纸宽:1",
    "适应纸高:0",
    "上方行数:1",
    "下方行数:1",
    "签署栏:工程名称：,,等级：,,,,,,,计算：,校核：,日期：",
    "[计算方案结束]",
};

// The scheme's values as numbers, in table order.
std::vector<double> SchemeOf(const CDxModel& model)
{
    std::vector<double> values;
    for (const DxSchemeValue& value : DxSchemeValues())
        values.push_back(value.integer ? model.*value.integer : model.*value.real);
    return values;
}

class TraverseSection : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_drawing.SetDefaults();
        g_pDrawView = &m_drawing;
        m_view.ResetData();
    }
    void TearDown() override { g_pDrawView = nullptr; }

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

    static std::string Section(const std::vector<const char*>& lines) { return PlainSectionBytes(kMarker, lines); }

    static std::string NewProject(const std::vector<const char*>& rows)
    {
        std::string bytes = Gbk(kMarker) + "\r\n";
        for (const char* line : kNewScheme)
            bytes += Gbk(line) + "\r\n";
        bytes += Gbk("[数据]") + "\r\n";
        for (const char* row : rows)
            bytes += Gbk(row) + "\r\n";
        return bytes + Gbk("[数据结束]") + "\r\n" + kEnd + "\r\n";
    }

    CVazaDoc m_doc;
    CDrawView m_drawing;
    CDxView m_view;
    CSectionReadStatus m_status;
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(TraverseSection, ANewProjectWritesTheDefaultsAndNoRows)
{
    EXPECT_EQ(Write(), NewProject({}));

    // Marker and end line alone leave the reset's values and no rows.
    m_view.m_nTraverseType = 3;
    m_view.rows.SetSize(2);
    m_view.SetHeaderText(1, "x");
    EXPECT_EQ(Read(Gbk(kMarker) + "\r\n" + kEnd + "\r\n"), "");
    EXPECT_TRUE(m_status.IsWhole());
    EXPECT_EQ(m_view.rows.GetSize(), 0);
    EXPECT_EQ(Write(), NewProject({}));

    // A file written when the new project's limits were those of 一级 keeps them under 四等.
    Read(Section({"[计算方案]", "平面等级:1", "方位角闭合差限差:10.000000", "导线全长闭合差限差:15000",
                  "[计算方案结束]", kEnd.c_str()}));
    EXPECT_EQ(m_view.m_nPlaneGrade, 1);
    EXPECT_EQ(m_view.m_dAzimuthClosureLimit, 10.0);
    EXPECT_EQ(m_view.m_nRelativeClosureLimit, 15000);
}

TEST_F(TraverseSection, EveryValueAndTextReadsBackAsWritten)
{
    // Every scheme value away from its default, at the far end of its range or inside it.
    for (const DxSchemeValue& value : DxSchemeValues()) {
        const double other = value.defaultValue == value.max      ? value.min
                             : value.integer                     ? value.max
                             : value.form == DxSchemeForm::FineReal ? 300.5
                                                                 : value.defaultValue + 0.125;
        if (value.integer)
            m_view.*value.integer = static_cast<int>(other);
        else
            m_view.*value.real = other;
    }
    // Kept to the last bit, where six decimals would write 0.
    m_view.m_dAngleError = 4e-7;
    m_drawing.m_nKnownPointType = 0;
    m_drawing.m_nOtherPointType = 1;
    m_drawing.m_dEllipseScale = 2.5;
    m_view.m_nAngleUnit = 3;
    m_view.m_nAngleDecimals = 2;
    m_view.m_nDistanceDecimals = 4;
    m_view.m_nCoordDecimals = 5;
    m_view.m_nHeightDiffDecimals = 1;
    m_view.m_nElevationDecimals = 2;
    m_view.m_bFitPaperWidth = 0;
    m_view.m_bFitPaperHeight = 1;
    m_view.m_nHeaderLines = 3;
    m_view.m_nFooterLines = 0;
    for (int i = 0; i < 12; ++i)
        m_view.SetHeaderText(i, "");
    // Trail bytes "|" and "\" in the texts.
    m_view.SetHeaderText(4, "亅倈億");
    m_view.rows.SetSize(3);
    CDxModel::CUnit& row = m_view.rows[0];
    int field = 0;
    for (CString* text : {&row.name, &row.textAngle, &row.textSide, &row.textHeightDiff, &row.textWeight,
                          &row.textX, &row.textY, &row.textH, &row.remark, &row.textObservedX, &row.textObservedY,
                          &row.textObservedH, &row.textBacksight, &row.textIntermediate, &row.textForesight})
        *text = text == &row.name || text == &row.remark ? CString("乗") + FormatInt(field++) : FormatInt(field++);
    m_view.rows[2].name = "俓僜";
    m_view.rows[2].remark = "刓";

    for (const char* password : {"", "K9"}) {
        SCOPED_TRACE(password);
        const std::string written = Write(password);
        if (!*password) {
            EXPECT_NE(written.find(Gbk("\r\n测角中误差:0.0000004\r\n")), std::string::npos);
            EXPECT_NE(written.find(Gbk("\r\n签署栏:,,,,亅倈億,,,,,,,\r\n")), std::string::npos);
            EXPECT_NE(written.find("\r\n,,,,,,,,,,,,,,\r\n"), std::string::npos);
        }
        const std::vector<double> scheme = SchemeOf(m_view);
        const CDxModel::CUnit first = m_view.rows[0];
        Read(written, 13500, password);
        EXPECT_TRUE(m_status.IsWhole());
        EXPECT_EQ(SchemeOf(m_view), scheme);
        ASSERT_EQ(m_view.rows.GetSize(), 3);
        EXPECT_EQ(m_view.rows[0].textForesight, first.textForesight);
        EXPECT_EQ(m_view.rows[0].textObservedH, first.textObservedH);
        EXPECT_EQ(m_view.rows[2].remark, CString("刓"));
        EXPECT_EQ(m_view.GetHeaderText(4), CString("亅倈億"));
        EXPECT_EQ(m_view.GetHeaderText(0), CString());
        EXPECT_EQ(m_drawing.m_dEllipseScale, 2.5);
        EXPECT_EQ(m_view.m_nFooterLines, 0);
        EXPECT_EQ(Write(password), written);
    }

    // A reset gives the defaults again, but the table's angle unit and line counts stay.
    m_view.ResetData();
    EXPECT_EQ(SchemeOf(m_view), SchemeOf(CDxModel()));
    EXPECT_EQ(m_view.m_nAngleUnit, 3);
    EXPECT_EQ(m_view.m_nHeaderLines, 3);
    EXPECT_EQ(m_view.GetHeaderText(0), CString("工程名称："));
    EXPECT_EQ(m_view.m_nCoordDecimals, 3);
}

TEST_F(TraverseSection, LineRulesOfBothBlocks)
{
    Read(Section({
        "[计算方案]",
        "坐标系:1",
        "高程等级 3",              // no colon: no key
        "平面等级:5",
        "平面等级:6",              // the later line wins
        "导线全长闭合差限差:abc",   // not a number: the default, named with it
        "签署栏: 甲 ,乙",
        "未知的键:1",
        "[计算方案结束]",
        "在两块之间的一行",
        "[数据]",
        "A,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19",
        "",
        "B",
        "[数据结束]",
        "[数据]",
        " C , ,",
        "[数据结束]",
        kEnd.c_str(),
    }));
    EXPECT_EQ(m_status.m_nUnreadNumbers, 1);
    EXPECT_EQ(m_status.m_strUnreadNumber, "计算方案第5行导线全长闭合差限差“abc”取默认值35000");
    m_status.m_nUnreadNumbers = 0;
    EXPECT_TRUE(m_status.IsWhole());
    EXPECT_EQ(m_view.m_nCoordinateSystem, 1);
    EXPECT_EQ(m_view.m_nPlaneGrade, 6);
    EXPECT_EQ(m_view.m_nHeightGrade, 2);
    EXPECT_EQ(m_view.m_nRelativeClosureLimit, 35000);
    EXPECT_EQ(m_view.GetHeaderText(0), CString("甲"));
    EXPECT_EQ(m_view.GetHeaderText(1), CString("乙"));
    EXPECT_EQ(m_view.GetHeaderText(2), CString("等级："));
    ASSERT_EQ(m_view.rows.GetSize(), 3);
    EXPECT_EQ(m_view.rows[0].textForesight, CString("14"));
    EXPECT_EQ(m_view.rows[0].textAngle, CString("1"));
    EXPECT_EQ(m_view.rows[1].name, CString("B"));
    EXPECT_EQ(m_view.rows[1].textForesight, CString());
    EXPECT_EQ(m_view.rows[2].name, CString("C"));

    // Files up to version 680 counted the coordinate systems from 北京54 as 0.
    Read(Section({"[计算方案]", "坐标系:1", "[计算方案结束]", kEnd.c_str()}), 680);
    EXPECT_EQ(m_view.m_nCoordinateSystem, 2);

    // Values outside their ranges read as their defaults; both distance constants at zero as well.
    const struct {
        const char* line;
        int CDxModel::*integer;
        double CDxModel::*real;
        double expected;
    } ranged[] = {
        {"导线类型:9", &CDxModel::m_nTraverseType, nullptr, 0},
        {"坐标系:-3", &CDxModel::m_nCoordinateSystem, nullptr, 2},
        {"测角中误差:0", nullptr, &CDxModel::m_dAngleError, 2.5},
        {"自定义椭球长半轴:6e6", nullptr, &CDxModel::m_dCustomAxis, 6378137.0},
        {"导线全长闭合差限差:4294967297", &CDxModel::m_nRelativeClosureLimit, nullptr, 35000},
        {"测距A值:0", nullptr, &CDxModel::m_dDistanceErrorA, 0.0},
        {"边长归算高程面:inf", nullptr, &CDxModel::m_dReferenceHeight, 0.0},
    };
    for (const auto& c : ranged) {
        SCOPED_TRACE(c.line);
        Read(Section({"[计算方案]", c.line, "[计算方案结束]", kEnd.c_str()}));
        EXPECT_EQ(c.integer ? m_view.*c.integer : m_view.*c.real, c.expected);
    }
    Read(Section({"[计算方案]", "测距A值:0", "测距B值:-1", "[计算方案结束]", kEnd.c_str()}));
    EXPECT_EQ(m_view.m_dDistanceErrorA, 2.0);
    EXPECT_EQ(m_view.m_dDistanceErrorB, 2.0);
}

TEST_F(TraverseSection, TheGeodesyFollowsTheSchemeBlockOnly)
{
    CGeodesy beijing;
    beijing.SetEllipsoid(1, 0, 0.0, 0.0, 0.0, 0.0, 0);
    CGeodesy xian;
    xian.SetEllipsoid(2, 0, 0.0, 0.0, 0.0, 0.0, 0);
    auto northing = [](const CGeodesy& geodesy) {
        double x = 0.0;
        double y = 0.0;
        geodesy.GaussForward(0.6, 2.0, 2.01, &x, &y);
        return x;
    };
    ASSERT_NE(northing(beijing), northing(xian));

    Read(Section({"[计算方案]", "坐标系:1", "[计算方案结束]", kEnd.c_str()}));
    EXPECT_EQ(northing(m_view.geodesy), northing(beijing));
    // Without a scheme block the set-up stays as it was.
    Read(Section({"[数据]", "A", "[数据结束]", kEnd.c_str()}));
    EXPECT_EQ(m_view.m_nCoordinateSystem, 2);
    EXPECT_EQ(northing(m_view.geodesy), northing(beijing));
}

TEST_F(TraverseSection, TextsThatWouldNotReadBackAreMadeSafeAndNamed)
{
    m_view.SetHeaderText(2, "第1页,共2页");
    m_view.rows.SetSize(1);
    m_view.rows[0].name = "A";
    m_view.rows[0].remark = "10,20";
    m_view.rows[0].textH = "两\r\n行";
    Responder().ClearEvents();
    const std::string written = Write();
    EXPECT_EQ(Responder().Messages(),
              std::vector<CString>{"以下位置的文字含有数据分隔符（逗号、竖线）或换行，保存导线平差数据时已分别替换为全角“，”“｜”或空格：\r\n"
                                   "签署栏第3项\r\n导线数据第1行\r\n"});
    EXPECT_EQ(m_view.rows[0].remark, CString("10，20"));
    Read(written);
    EXPECT_EQ(m_view.GetHeaderText(2), CString("第1页，共2页"));
    EXPECT_EQ(m_view.rows[0].remark, CString("10，20"));
    Responder().ClearEvents();
    EXPECT_EQ(Write(), written);
    EXPECT_TRUE(Responder().Messages().empty());
}

TEST_F(TraverseSection, ABlockCutShortLeavesTheNextSectionToItsOwner)
{
    // Before, a scheme block without its end took every later line as a key line.
    const struct {
        const char* what;
        std::vector<const char*> lines;
        int rows;
    } cases[] = {
        {"no scheme end", {"[计算方案]", "导线类型:3", "[数据]", "A,1", "[数据结束]", "--------桥梁--------"}, 1},
        {"no data end", {"[计算方案]", "导线类型:3", "[计算方案结束]", "[数据]", "A,1", "--------桥梁--------"}, 1},
        {"no closing line", {"[计算方案]", "导线类型:3", "[计算方案结束]", "[数据]", "A,1", "[数据结束]",
                             "--------桥梁--------"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<const char*> lines = c.lines;
        lines.push_back("[桥梁]");
        lines.push_back("导线类型:5");
        lines.push_back(kEnd.c_str());
        EXPECT_EQ(Read(Section(lines)), Gbk("--------桥梁--------"));
        EXPECT_FALSE(m_status.IsWhole());
        EXPECT_EQ(m_view.m_nTraverseType, 3);
        EXPECT_EQ(m_view.rows.GetSize(), c.rows);
    }
}

// The open judges a row's texts as typing them into their cells would, one pass for a text that
// stands as the cell would hold it: the row is named where a cell would refuse a text, and every
// text is kept as it stood.
TEST_F(TraverseSection, ARowsTextsAreJudgedAsTheirCellsWouldJudgeThemAndKept)
{
    const struct {
        const char* angle;
        const char* side;
        const char* heightDifference;
        const char* x;
        bool named;
    } rows[] = {
        {"182.3015", "150.125", "-0.5", "3000000.000", false},
        {"30°15′30″", "150", "", "351200000.5", false},
        {"182.3O15", "150", "", "", true},
        {"30：15", "150", "", "", true},
        {"182.3015", "15O", "", "", true},
        {"182.3015", "-150", "", "", true},
        {"182.3015", "150", "1；2", "", true},
        {"182.3015", "150", "", "1000000000.5", true},
    };
    for (const auto& r : rows) {
        const CString row = CString("P1,") + r.angle + "," + r.side + "," + r.heightDifference + ",," + r.x;
        SCOPED_TRACE(row);
        Read(Section({"[数据]", row.GetString(), "[数据结束]", kEnd.c_str()}));
        EXPECT_EQ(m_status.m_nUnreadNumbers, r.named ? 1 : 0);
        EXPECT_EQ(m_status.m_strUnreadNumber, r.named ? CString("数据第1行") : CString());
        ASSERT_EQ(m_view.rows.GetSize(), 1);
        EXPECT_EQ(m_view.rows[0].textAngle, CString(r.angle));
        EXPECT_EQ(m_view.rows[0].textSide, CString(r.side));
        EXPECT_EQ(m_view.rows[0].textHeightDiff, CString(r.heightDifference));
        EXPECT_EQ(m_view.rows[0].textX, CString(r.x));
    }
}

// A read over rows the view holds keeps nothing of them: neither more rows, nor a text of a field
// the new line lacks, nor a computed value; and the heights' weight is judged as the scheme read
// before the rows counts it.
TEST_F(TraverseSection, ARowReadOverAnotherKeepsNothingOfIt)
{
    m_view.rows.SetSize(3);
    for (CDxModel::CUnit& row : m_view.rows) {
        row.name = "旧点名很长很长很长很长";
        row.remark = "R";
        row.textForesight = "1.5";
        row.x = 12.5;
        row.planeIndex = 4;
    }
    const std::string rows = Gbk("[数据]\r\nP1,182.3015,150,,2.5\r\n[数据结束]\r\n") + kEnd + "\r\n";
    for (const int stations : {0, 1}) {
        SCOPED_TRACE(stations);
        const CString scheme = "[计算方案]\r\n水准定权:" + FormatInt(stations) + "\r\n[计算方案结束]\r\n";
        Read(Gbk(kMarker) + "\r\n" + scheme.str() + rows);
        ASSERT_EQ(m_view.rows.GetSize(), 1);
        const CDxModel::CUnit& row = m_view.rows[0];
        EXPECT_EQ(row.name, CString("P1"));
        EXPECT_EQ(row.textWeight, CString("2.5"));
        EXPECT_EQ(row.remark, CString());
        EXPECT_EQ(row.textForesight, CString());
        EXPECT_EQ(row.x, 0.0);
        EXPECT_EQ(row.planeIndex, -1);
        // A count of stations is whole.
        EXPECT_EQ(m_status.m_nUnreadNumbers, stations);
    }
}

// The rows' lines keep the file's line rules, with a key and without: a line the cipher refuses
// is counted and passed over, and a row the file ends inside is no row and is named.
TEST_F(TraverseSection, ARefusedRowLineIsPassedOverAndACutRowIsNoRow)
{
    for (const char* password : {"", "K9"}) {
        SCOPED_TRACE(password);
        const CString key = CCryptFile::MakeKey(password);
        const auto line = [&key](const std::string& text) {
            return CCryptFile::Encipher(CString(text.c_str()), key).str() + "\r\n";
        };
        const std::string head = line(Gbk(kMarker)) + line(Gbk("[数据]")) + line("A,1");
        const std::string tail = line("B,2") + line(Gbk("[数据结束]")) + line(kEnd);
        if (*password) {
            EXPECT_EQ(Read(head + "ZZ\r\n" + tail, 13500, password), "");
            EXPECT_EQ(m_status.m_nRefusedLines, 1);
            EXPECT_TRUE(m_status.m_bEnded);
            ASSERT_EQ(m_view.rows.GetSize(), 2);
            EXPECT_EQ(m_view.rows[1].name, CString("B"));
        }
        // Cut after "B," of the second row.
        EXPECT_EQ(Read(head + line("B,2").substr(0, *password ? 4 : 2), 13500, password), "");
        EXPECT_EQ(m_status.m_nCutRows, 1);
        EXPECT_EQ(m_status.m_strCutRow, Gbk("导线数据第2行").c_str());
        ASSERT_EQ(m_view.rows.GetSize(), 1);
        EXPECT_EQ(m_view.rows[0].textAngle, CString("1"));
    }
}

// However a row's line is split and its numbers judged, each text is the field SplitString gives
// and the row is named exactly where a cell would refuse one of its texts: rows of numbers, signs,
// points, blanks and letters, short and long, with a Chinese character now and then.
TEST_F(TraverseSection, RowsReadAsTheirFieldsSplitAndTheirCellsJudge)
{
    const char* const pieces[] = {"1", "23", "0", ".", "-", "+", " ", "O", "e", "12345678", "9", ".5", "东", "", ""};
    std::mt19937 random(222);
    std::vector<std::string> lines;
    std::string bytes = Gbk(kMarker) + "\r\n" + Gbk("[数据]") + "\r\n";
    for (int r = 0; r < 400; ++r) {
        std::string line = "P" + std::to_string(r);
        const int fields = 1 + static_cast<int>(random() % 18);
        for (int f = 1; f < fields; ++f) {
            line += ",";
            for (int n = static_cast<int>(random() % (r % 4 == 0 ? 12 : 4)); n > 0; --n)
                line += Gbk(pieces[random() % std::size(pieces)]);
        }
        lines.push_back(line);
        bytes += line + "\r\n";
    }
    Read(bytes + Gbk("[数据结束]") + "\r\n" + kEnd + "\r\n");
    ASSERT_EQ(m_view.rows.GetSize(), static_cast<int>(lines.size()));
    int refused = 0;
    for (size_t r = 0; r < lines.size(); ++r) {
        SCOPED_TRACE(lines[r]);
        CStringArray fields;
        SplitString(CString(lines[r].c_str()), fields, ',');
        const CDxModel::CUnit& row = m_view.rows[static_cast<int>(r)];
        for (int p = 0; p < DxRowTextCount; ++p)
            EXPECT_EQ(row.*kDxRowTexts[p], p < fields.GetSize() ? fields[p] : CString()) << p;
        refused += traverse_columns::RowFault(row, false).IsEmpty() ? 0 : 1;
    }
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, static_cast<int>(lines.size()));
    EXPECT_EQ(m_status.m_nUnreadNumbers, refused);
}
