// The terrain model's text forms: the model text of project blocks and model files (written
// exactly, read back equal, damaged blocks refused and passed over), and CASS triangle files
// (messages, faulty triangles, merged corners, writing back).

#include "crosssection/tin/tin.h"
#include "model/crypt_file.h"
#include "platform/file_paths.h"
#include "scripted_interaction.h"
#include "test_support.h"
#include "tin_models.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

namespace {

using tin_models::BuildSquare;
using tin_models::Link;

class TinText : public ::testing::Test {
protected:
    CString Path(const char* name) const { return FromQtPath(m_dir.path()) + "\\" + name; }

    static CString Fixture(const char* name)
    {
        return CString(TESSELIN_FIXTURES "/tin/") + name;
    }

    std::string Write(const CTin& tin, int mode, BOOL* result = nullptr)
    {
        const CString path = Path("model.txt");
        {
            CStdioFile file(path, CFile::modeCreate | CFile::modeWrite);
            const BOOL written = tin.WriteText(file, mode);
            if (result)
                *result = written;
        }
        return ReadFileBytes(path);
    }

    // Reads text as a whole file; the line the reader left the file at, or "<end>".
    BOOL Read(CTin& tin, const std::string& text, int mode, CString* nextLine = nullptr)
    {
        const CString path = Path("read.txt");
        WriteFileBytes(path, text);
        CStdioFile file(path, CFile::modeRead);
        const BOOL result = tin.ReadText(file, mode);
        if (nextLine) {
            CString line;
            *nextLine = file.IsOpen() && file.ReadString(line) ? line : CString("<end>");
        }
        return result;
    }

    QTemporaryDir m_dir;
};

const char* const kSquareText = "4,5,2\r\n"
                                "0,0,10\r\n"
                                "10,0,11.5\r\n"
                                "0,10,12\r\n"
                                "10,10,10.5\r\n"
                                "0,2,1,-1\r\n"
                                "2,1,0,3\r\n"
                                "1,0,2,-1\r\n"
                                "2,3,1,-1\r\n"
                                "3,1,2,-1\r\n"
                                "0,2,1,0,1,2\r\n"
                                "2,3,1,3,4,1\r\n";

void ExpectSameModel(const CTin& read, const CTin& written)
{
    ASSERT_EQ(read.GetPointCount(), written.GetPointCount());
    for (int i = 0; i < read.GetPointCount(); ++i) {
        EXPECT_EQ(read.GetPoints()[i].x, written.GetPoints()[i].x);
        EXPECT_EQ(read.GetPoints()[i].y, written.GetPoints()[i].y);
        EXPECT_EQ(read.GetPoints()[i].z, written.GetPoints()[i].z);
    }
    ASSERT_EQ(read.GetEdgeCount(), written.GetEdgeCount());
    for (int e = 0; e < read.GetEdgeCount(); ++e) {
        const CEdge& r = read.EdgeAt(e);
        const CEdge& w = written.EdgeAt(e);
        EXPECT_EQ(r.a, w.a) << e;
        EXPECT_EQ(r.b, w.b) << e;
        EXPECT_EQ(r.apex1, w.apex1) << e;
        EXPECT_EQ(r.apex2, w.apex2) << e;
    }
    std::vector<const CTriangle*> triangles;
    for (int i = 0; i < written.GetNodeCount(); ++i)
        if (written.GetNode(i)->m_pTriangle)
            triangles.push_back(written.GetNode(i)->m_pTriangle);
    ASSERT_EQ(read.GetNodeCount(), static_cast<int>(triangles.size()));
    for (int i = 0; i < read.GetNodeCount(); ++i) {
        const CTriangle& r = *read.GetNode(i)->m_pTriangle;
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(r.Point(k), triangles[i]->Point(k));
            EXPECT_EQ(r.Edge(k), triangles[i]->Edge(k));
        }
        EXPECT_EQ(read.GetNode(i)->m_bAlive, 1);
    }
    CString fault;
    EXPECT_TRUE(read.CheckInvariants(&fault)) << fault;
}

TEST_F(TinText, ModelTextWritesTheSquareExactlyAndReadsItBack)
{
    CTin square;
    BuildSquare(square);
    EXPECT_EQ(Write(square, 0), kSquareText);
    CTin read;
    CString next;
    ASSERT_TRUE(Read(read, kSquareText, 0, &next));
    EXPECT_EQ(next, "<end>");
    ExpectSameModel(read, square);
    EXPECT_TRUE(read.GetReadFault(1).IsEmpty());

    // An empty node is counted in the header but not written, and read back it is gone.
    CTin::CNode* empty = square.NewNode();
    empty->DeleteTriangle();
    square.AddNode(empty);
    square.AddPoint(20, 0, 9);
    Link(square, 1, 3, 4);   // after the empty node, on the free side of edge 3-1
    const std::string withEmpty = Write(square, 0);
    EXPECT_EQ(withEmpty.substr(0, withEmpty.find('\r')), "5,7,4");
    ASSERT_TRUE(Read(read, withEmpty, 0));
    EXPECT_EQ(read.GetNodeCount(), 3);
    ExpectSameModel(read, square);
    const std::string rewrittenWithout = Write(read, 0);
    EXPECT_EQ(rewrittenWithout.substr(0, rewrittenWithout.find('\r')), "5,7,3");
    EXPECT_EQ(rewrittenWithout.substr(rewrittenWithout.find('\n')), withEmpty.substr(withEmpty.find('\n')));

    // Blank lines are passed over; a dead edge comes back dead; "1,2,-1," is an edge line.
    const std::string text = "4,7,2\n\n0,0,10\n10,0,11.5\n0,10,12\n10,10,10.5\n0,2,1,-1\n-1,3,-1,-1\n"
                             "2,1,0,3\n1,0,2,-1\n\n2,3,1,-1\n3,1,2,-1\n1,2,-1,\n0,2,1,0,2,3\n2,3,1,4,5,2\n";
    ASSERT_TRUE(Read(read, text, 0));
    EXPECT_EQ(read.GetEdgeCount(), 7);
    EXPECT_TRUE(read.EdgeAt(1).IsDead());
    EXPECT_EQ(read.EdgeAt(6).a, -1) << "the trailing comma's edge has no triangle and dies";
    const std::string rewritten = Write(read, 0);
    EXPECT_NE(rewritten.find("\r\n-1,3,-1,-1\r\n"), std::string::npos);
    CString fault;
    EXPECT_TRUE(read.CheckInvariants(&fault)) << fault;
}

TEST_F(TinText, ModelLinesStayPlainInsideAnEncipheredProjectBlock)
{
    CTin square;
    BuildSquare(square);
    const CString path = Path("project.kvf");
    {
        CCryptFile file;
        ASSERT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeWrite));
        file.SetKey("Tun9");
        file.WriteString("[数模1数据]\n", TRUE);
        ASSERT_TRUE(square.WriteText(file, 0));
        file.WriteString("[数模1数据结束]\n", TRUE);
        file.WriteString("[数模2数据]\n", TRUE);
        file.Close();
    }
    const std::string bytes = ReadFileBytes(path);
    EXPECT_NE(bytes.find(kSquareText), std::string::npos);
    EXPECT_EQ(bytes.find("数模"), std::string::npos);

    CCryptFile file;
    ASSERT_TRUE(file.Open(path, CFile::modeRead));
    file.SetKey("Tun9");
    CString line;
    ASSERT_TRUE(file.ReadString(line, TRUE));
    EXPECT_EQ(line, "[数模1数据]");
    CTin read;
    ASSERT_TRUE(read.ReadText(file, 0));
    ExpectSameModel(read, square);
    ASSERT_TRUE(file.ReadString(line, TRUE));
    EXPECT_EQ(line, "[数模2数据]");
}

// Integer lines take a quicker path than other numbers; both must give the value the C library
// reads, sign of zero included, so that a model read back writes the same text.
TEST_F(TinText, VertexFieldsReadAsWrittenWhateverTheirSpelling)
{
    struct Case {
        const char* vertex;     // the fourth vertex's line
        double x, y, z;         // as strtod reads the written fields
        const char* rewritten;
    };
    const Case cases[] = {
        {"10,10,10.5", 10, 10, 10.5, "10,10,10.5"},
        // Zero is written without a sign, however it was spelt.
        {"10,10,-0", 10, 10, -0.0, "10,10,0"},
        {"10,10,-0.000000001", 10, 10, 0.0, "10,10,0"},  // rounded to the written decimals
        {"10.,10.00,-.25", 10, 10, -0.25, "10,10,-0.25"},
        {"10,10,-0.0", 10, 10, -0.0, "10,10,0"},
        {"10,10,1234567.12345678", 10, 10, 1234567.12345678, "10,10,1234567.12345678"},
        {"10,10,12345678.12345678", 10, 10, 12345678.12345678, "10,10,12345678.12345678"},
        {" 10 ,+10, 0012", 10, 10, 12, "10,10,12"},
        {"10,10,123456789012345678", 10, 10, 123456789012345678.0, "10,10,123456789012345680"},
        {"10,10,1234567890123456789", 10, 10, 1234567890123456789.0, "10,10,1234567890123456768"},
        {"1e1,10,1.6E1", 10, 10, 16, "10,10,16"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vertex);
        std::string text = kSquareText;
        text.replace(text.find("10,10,10.5"), 10, c.vertex);
        CTin tin;
        ASSERT_TRUE(Read(tin, text, 0));
        const CVertex& v = tin.GetPoints()[3];
        EXPECT_EQ(v.x, c.x);
        EXPECT_EQ(v.y, c.y);
        EXPECT_EQ(v.z, c.z);
        EXPECT_EQ(std::signbit(v.z), std::signbit(c.z));
        std::string expected = kSquareText;
        expected.replace(expected.find("10,10,10.5"), 10, c.rewritten);
        EXPECT_EQ(Write(tin, 0), expected);
    }
}

TEST_F(TinText, DamagedModelTextIsRefusedAndPassedOver)
{
    const std::string head = "4,5,2\n0,0,10\n10,0,11.5\n0,10,12\n10,10,10.5\n";
    const std::string edges = "0,2,1,-1\n2,1,0,3\n1,0,2,-1\n2,3,1,-1\n3,1,2,-1\n";
    const std::string tail = "[数模1数据结束]\n[下一行]\n";
    struct Case {
        const char* what;
        std::string body;
        const char* fault;   // empty for a sound read
        int pointsKept = 4;  // by a read that fails: the model can be built again from them
    };
    const Case cases[] = {
        {"a corner past the vertex list", head + edges + "0,2,1,0,1,2\n2,3,4,3,4,1\n" + tail,
         "第12行：三角形的顶点序号超出范围：4"},
        {"an edge joining other corners", head + edges + "0,2,1,0,1,2\n2,3,1,3,4,0\n" + tail,
         "第12行：三角形的边与顶点不相连：0"},
        {"a coordinate beyond doubles", "4,5,2\n0,0,10\n1e999,0,11.5\n" + tail, "第3行：坐标不是有效的数", 1},
        {"an edge end past the vertex list", head + "0,7,1,-1\n" + tail, "第6行：边的端点序号超出范围"},
        {"an edge index past the edges", head + edges + "0,2,1,0,1,9\n" + tail,
         "第11行：三角形的边序号超出范围：9"},
        {"a triangle turning the other way", head + edges + "0,1,2,2,1,0\n" + tail,
         "第11行：三角形不是顺时针方向"},
        {"a header of two counts", "4,5\n0,0,10\n" + tail, "第1行：数模数据首行应为点数、边数、三角形数", 1},
        // A line of no record's length is named where it stands, not where the records it
        // leaves out are missed.
        {"a vertex line cut short", "4,5,2\n0,0,10\n10,0\n0,10,12\n" + edges + tail,
         "第3行：数据个数不对，点应有3项、边4项、三角形6项", 2},
        // Older files carry apexes left behind by repeated triangles; a repeat is left out.
        {"stale apexes and a repeated triangle",
         head + "0,2,3,-1\n2,1,0,0\n1,0,2,-1\n2,3,1,-1\n3,1,2,-1\n0,2,1,0,1,2\n2,3,1,3,4,1\n2,3,1,3,4,1\n" + tail,
         ""},
    };
    for (const Case& c : cases) {
        CTin tin;
        CString next;
        const bool sound = *c.fault == '\0';
        EXPECT_EQ(Read(tin, c.body, 0, &next), sound ? TRUE : FALSE) << c.what;
        EXPECT_EQ(next, "[下一行]") << c.what;
        EXPECT_EQ(tin.GetReadFault(1), c.fault) << c.what;
        CString fault;
        EXPECT_TRUE(tin.CheckInvariants(&fault)) << c.what << ": " << fault;
        if (sound) {
            EXPECT_EQ(tin.GetNodeCount(), 2) << c.what;
            EXPECT_EQ(tin.EdgeAt(0).apex1, 1) << c.what;
            EXPECT_EQ(tin.EdgeAt(1).apex1, 0) << c.what;
            EXPECT_EQ(tin.EdgeAt(1).apex2, 3) << c.what;
        } else {
            EXPECT_EQ(tin.GetEdgeCount() + tin.GetNodeCount(), 0) << c.what;
            EXPECT_EQ(tin.GetPointCount(), c.pointsKept) << c.what;
        }
    }
    // The reason names the file's line when the model text starts further down.
    CTin tin;
    ASSERT_FALSE(Read(tin, cases[0].body, 0));
    EXPECT_EQ(tin.GetReadFault(3), "第14行：三角形的顶点序号超出范围：4");
    // The end line of a block whose model was not saved is taken as the header.
    CString next;
    EXPECT_FALSE(Read(tin, tail, 0, &next));
    EXPECT_EQ(next, "[下一行]");
}

long VirtualKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "VmSize:" && status >> value)
            return value;
    }
    return -1;
}

TEST_F(TinText, HeaderCountsReserveNoMoreThanTheFileCanHold)
{
    const std::string text = "2000000000,2000000000,2000000000\n0,0,10\n10,0,11.5\n0,10,12\n"
                             "0,2,1,-1\n2,1,0,-1\n1,0,2,-1\n0,2,1,0,1,2\n";
    CTin tin;
    const long before = VirtualKilobytes();
    ASSERT_FALSE(Read(tin, text, 0));
    EXPECT_LT(VirtualKilobytes() - before, 64 * 1024);
    EXPECT_EQ(tin.GetReadFault(1), "第9行：数模数据不完整：只有3个点，首行为2000000000个");
    EXPECT_EQ(tin.GetPointCount(), 3);
}

// A model text cut short, by the end of the file or by lines lost before the block's end line,
// is refused with its points kept; the header counts points and edges as written, and the edge
// lines' apexes the triangles to come (the header's triangle count takes in empty nodes).
TEST_F(TinText, ModelTextHoldingLessThanItSaysIsRefused)
{
    const std::string text = kSquareText;
    // The text up to (not including) its line `lines` + 1.
    const auto first = [&text](int lines) {
        size_t end = 0;
        for (int i = 0; i < lines; ++i)
            end = text.find('\n', end) + 1;
        return text.substr(0, end);
    };
    struct Case {
        const char* what;
        std::string body;
        const char* fault;   // empty for a sound read
        int pointsKept;
    };
    const Case cases[] = {
        {"cut after three points", first(4), "第5行：数模数据不完整：只有3个点，首行为4个", 3},
        {"cut after three edges", first(8), "第9行：数模数据不完整：只有3条边，首行为5条", 4},
        {"cut after the first triangle", first(11), "第12行：数模数据不完整：只有1个三角形，边数据表明应有2个", 4},
        {"the last triangle lost before the end line", first(11) + "[数模1数据结束]\n",
         "第12行：数模数据不完整：只有1个三角形，边数据表明应有2个", 4},
        {"the edges lost before the end line", first(5) + "[数模1数据结束]\n",
         "第6行：数模数据不完整：只有0条边，首行为5条", 4},
        {"a header counting an empty node", "4,5,3" + text.substr(text.find('\r')), "", 4},
        {"whole", text, "", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CTin tin;
        const bool sound = *c.fault == '\0';
        EXPECT_EQ(Read(tin, c.body, 0), sound ? TRUE : FALSE);
        EXPECT_EQ(tin.GetReadFault(1), c.fault);
        EXPECT_EQ(tin.GetPointCount(), c.pointsKept);
        EXPECT_EQ(tin.GetNodeCount(), sound ? 2 : 0);
        CString fault;
        EXPECT_TRUE(tin.CheckInvariants(&fault)) << fault;
    }
}

TEST_F(TinText, CassValuesReadAsWrittenWhateverTheirSpelling)
{
    // Each corner is y, x, elevation.
    const std::string text = "0\n0\n10.5 \n"
                             "10.\n 0\n-.25\n"
                             "0.000000001\n1e1\n12345678.12345678\n"   // 1e-9 kept as eight decimals write it
                             "nil\n";
    CTin tin;
    ASSERT_TRUE(Read(tin, text, 1));
    ASSERT_EQ(tin.GetPointCount(), 3);
    const CVertex expected[] = {{0, 0, 10.5}, {0, 10, -0.25}, {10, 0, 12345678.12345678}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const CVertex& v = tin.GetPoints()[i];
        EXPECT_EQ(v.x, expected[i].x);
        EXPECT_EQ(v.y, expected[i].y);
        EXPECT_EQ(v.z, expected[i].z);
    }
}

TEST_F(TinText, CassFilesReadWithTheirMessages)
{
    const char* const kMultipleOf3 =
        "有效坐标数据只有2个，CAss三角网文件坐标点数据应为3的倍数，请检查原文件是否存在错误\n";
    const char* const kNoData = "未读入有效数据，请检查原文件中是否存在错误\n";
    const char* const kErrors =
        "CASS三角网文件存在有3 个错误信息，通常是因为在CASS中修改三角形引起的三角形交叉、重叠、成直线等情况，"
        "建议在CASS中检查改正错误后再导入。\n本软件已忽略错误，请在确认无影响的情况下使用本三角网。";
    const char* const kMerged = "CASS三角网文件中有1处同一平面位置的点高程不一致，已采用先读入的高程。";
    struct Case {
        const char* file;
        BOOL result;
        std::vector<CString> messages;
        int vertices, triangles;
        bool closed;   // the reader closed the file
    };
    const Case cases[] = {
        {"square.sjw", TRUE, {}, 4, 2, false},
        {"seven_values.sjw", FALSE, {kMultipleOf3}, 0, 0, false},
        {"no_data.sjw", FALSE, {kNoData}, 0, 0, true},
        {"faulty_triangles.sjw", TRUE, {kErrors}, 6, 2, false},
        {"merged_corners.sjw", TRUE, {kMerged}, 4, 2, false},
        {"not_a_number.sjw", FALSE, {"CASS三角网文件第5行数据不是数字：abc"}, 0, 0, false},
        {"nil_second_value.sjw", FALSE, {"CASS三角网文件第2行数据不是数字：nil"}, 0, 0, false},
        {"digits_then_letters.sjw", FALSE, {"CASS三角网文件第5行数据不是数字：153.2x9"}, 0, 0, false},
    };
    for (const Case& c : cases) {
        Responder().ClearEvents();
        CTin tin;
        CStdioFile file(Fixture(c.file), CFile::modeRead);
        EXPECT_EQ(tin.ReadText(file, 1), c.result) << c.file;
        EXPECT_EQ(Responder().Messages(), c.messages) << c.file;
        EXPECT_EQ(tin.GetPointCount(), c.vertices) << c.file;
        EXPECT_EQ(tin.GetNodeCount(), c.triangles) << c.file;
        EXPECT_EQ(file.IsOpen(), !c.closed) << c.file;
        CString fault;
        EXPECT_TRUE(tin.CheckInvariants(&fault)) << c.file << ": " << fault;
    }

    // A refused file leaves the model it was read into as it was.
    CTin kept;
    kept.AddPoint(1, 2, 3);
    {
        CStdioFile file(Fixture("digits_then_letters.sjw"), CFile::modeRead);
        EXPECT_FALSE(kept.ReadText(file, 1));
    }
    ASSERT_EQ(kept.GetPointCount(), 1);
    EXPECT_EQ(kept.GetPoints()[0].z, 3.0);

    // The merged corner keeps its first elevation; the overlapping triangle's edges are dead.
    CTin merged;
    {
        CStdioFile file(Fixture("merged_corners.sjw"), CFile::modeRead);
        ASSERT_TRUE(merged.ReadText(file, 1));
    }
    EXPECT_EQ(merged.GetPoints()[1].z, 101.0);
    CTin faulty;
    {
        CStdioFile file(Fixture("faulty_triangles.sjw"), CFile::modeRead);
        ASSERT_TRUE(faulty.ReadText(file, 1));
    }
    int live = 0;
    for (int e = 0; e < faulty.GetEdgeCount(); ++e)
        live += !faulty.EdgeAt(e).IsDead();
    EXPECT_EQ(live, 5);
    EXPECT_EQ(faulty.EdgeAt(0).apex1, 2) << "the held side went back to the first triangle";
}

TEST_F(TinText, CassWritesTheCornersBackAsTheyCame)
{
    CTin tin;
    {
        CStdioFile file(Fixture("square.sjw"), CFile::modeRead);
        ASSERT_TRUE(tin.ReadText(file, 1));
    }
    EXPECT_EQ(Write(tin, 1), ReadFileBytes(Fixture("square.sjw")));

    // Four decimals, trailing zeros dropped; empty nodes write nothing, and a model of empty
    // nodes writes only the end line.
    CTin square;
    square.AddPoint(3512345.123456, 498765.5, 101.25);
    square.AddPoint(3512345.123456, 498775.5, 101.25);
    square.AddPoint(3512355.123456, 498765.5, 99.99999);
    Link(square, 0, 1, 2);
    EXPECT_EQ(Write(square, 1), "498765.5\r\n3512345.1235\r\n101.25\r\n498775.5\r\n3512345.1235\r\n"
                                "101.25\r\n498765.5\r\n3512355.1235\r\n100\r\nnil\r\n");
    square.GetNode(0)->DeleteTriangle();
    square.GetNode(0)->m_bAlive = 0;
    BOOL result = FALSE;
    EXPECT_EQ(Write(square, 1, &result), "nil\r\n");
    EXPECT_TRUE(result);
    EXPECT_EQ(Write(square, 0, &result).substr(0, 7), "3,3,1\r\n");
    EXPECT_TRUE(result);
    CTin empty;
    EXPECT_EQ(Write(empty, 0, &result), "");
    EXPECT_FALSE(result);
}

} // namespace
