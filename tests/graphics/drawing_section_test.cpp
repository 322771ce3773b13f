// The graphics section of the project file: the lines written, what a read gives back, plain and
// enciphered, older versions, and the damaged or cut-off sections a user can produce.

#include "drawing_view_fixture.h"

#include "document/project_file_format.h"
#include "model/crypt_file.h"
#include "platform/file_paths.h"
#include "test_support.h"

#include <QTemporaryDir>

#include <string>
#include <vector>

namespace {

const char* const kPassword = "ab12";

class DrawingSectionTest : public DrawingViewTest {
protected:
    CString Path() const { return FromQtPath(m_dir.path()) + "\\section.kvf"; }

    // The lines of the section as the writer leaves them, deciphered.
    std::vector<CString> Write(CDrawView& view, const CString& password = CString())
    {
        {
            CCryptFile file;
            EXPECT_TRUE(file.Open(Path(), CFile::modeCreate | CFile::modeWrite));
            file.SetKey(password);
            EXPECT_EQ(view.WriteSettings(&file), TRUE);
            file.Close();
        }
        CCryptFile file;
        EXPECT_TRUE(file.Open(Path(), CFile::modeRead));
        file.SetKey(password);
        std::vector<CString> lines;
        CString line;
        while (file.ReadString(line, TRUE))
            lines.push_back(line);
        EXPECT_FALSE(file.IsLastLineDamaged());
        return lines;
    }

    // Reads the section in the file the way the document does: the marker line first. Returns
    // the line a later reader gets, or "(end)".
    CString Read(CDrawView& view, const CString& password = CString())
    {
        CCryptFile file;
        EXPECT_TRUE(file.Open(Path(), CFile::modeRead));
        file.SetKey(password);
        CString line;
        EXPECT_TRUE(file.ReadString(line, TRUE));
        EXPECT_EQ(line, "--------图形--------");
        EXPECT_EQ(view.ReadSettings(&file), TRUE);
        return file.ReadString(line, TRUE) ? line : CString("(end)");
    }

    // Puts lines on disk as the writer would, each enciphered when a password is given.
    void PutLines(const std::vector<const char*>& lines, const CString& password = CString())
    {
        CCryptFile file;
        ASSERT_TRUE(file.Open(Path(), CFile::modeCreate | CFile::modeWrite));
        file.SetKey(password);
        for (const char* line : lines)
            file.WriteString(CString(line) + "\n", TRUE);
        file.Close();
    }

    // A section holding the given lines between its marker and its rule line.
    CString ReadBody(std::vector<const char*> body, const CString& password = CString())
    {
        body.insert(body.begin(), "--------图形--------");
        body.push_back("----------------------------");
        PutLines(body, password);
        return Read(View(), password);
    }

    QTemporaryDir m_dir;
};

TEST_F(DrawingSectionTest, DefaultsAreWrittenLineByLine)
{
    const std::vector<CString> lines = Write(View());
    const char* const head[] = {
        "--------图形--------", "[图形设置]",     "打印比例:1000",   "横断面图比例:200",
        "横断面模板比例:100",   "轨道横断面比例:50", "隧道图比例:100", "方格网图比例:1000",
        "平面图大比例:50",      "平面图中等比例:300", "其他图比例:1000", "显示字高:40",
        "打印字高:25",          "横断面图字高:20", "隧道图字高:20",   "方格网图字高:20",
        "其他图字高:20",        "[图形设置结束]", "[图层数据]",      "道路中线,1,1,3",
        "纵断面设计线,1,1,16",
    };
    ASSERT_EQ(lines.size(), 19u + 44u + 2u);
    for (size_t i = 0; i < std::size(head); ++i)
        EXPECT_EQ(lines[i], head[i]) << i;
    EXPECT_EQ(lines[18 + 44], "垫石,1,3,0");
    EXPECT_EQ(lines[19 + 44], "[图层数据结束]");
    EXPECT_EQ(lines[20 + 44], "----------------------------");
    EXPECT_NE(ReadFileBytes(Path()).find("\r\n"), std::string::npos);
}

TEST_F(DrawingSectionTest, WrittenSettingsAndLayersReadBackPlainAndEnciphered)
{
    CDrawView& v = View();
    v.m_dScale = 2.5;
    v.m_dSectionScale = 0.125;
    v.m_dTemplateScale = 150;
    v.m_dTrackSectionScale = 40;
    v.m_dTunnelScale = 80;
    v.m_dGridScale = 500;
    v.m_dPlanLargeScale = 60;
    v.m_dPlanMediumScale = 250;
    v.m_dOtherScale = 2000;
    v.m_nDisplayTextHeight = 35;
    v.m_dTextHeight = 30;
    v.m_dSectionTextHeight = 18;
    v.m_dTunnelTextHeight = 22.5;
    v.m_dGridTextHeight = 15;
    v.m_dOtherTextHeight = 27;
    v.SetLayer("挡墙", 0, 200, 20, FALSE);
    v.AddLine("東新层", 0, 0, 1, 1);
    v.SetLayer("東新层", -1, 3, 2, FALSE);

    for (const CString& password : {CString(), CString(kPassword)}) {
        Write(v, password);
        CDrawView read;
        EXPECT_EQ(Read(read, password), "(end)");
        EXPECT_EQ(read.m_dScale, 2.5);
        EXPECT_EQ(read.m_dSectionScale, 0.125);
        EXPECT_EQ(read.m_dTemplateScale, 150.0);
        EXPECT_EQ(read.m_dTrackSectionScale, 40.0);
        EXPECT_EQ(read.m_dTunnelScale, 80.0);
        EXPECT_EQ(read.m_dGridScale, 500.0);
        EXPECT_EQ(read.m_dPlanLargeScale, 60.0);
        EXPECT_EQ(read.m_dPlanMediumScale, 250.0);
        EXPECT_EQ(read.m_dOtherScale, 2000.0);
        EXPECT_EQ(read.m_nDisplayTextHeight, 35);
        EXPECT_EQ(read.m_dTextHeight, 30.0);
        EXPECT_EQ(read.m_dSectionTextHeight, 18.0);
        EXPECT_EQ(read.m_dTunnelTextHeight, 22.5);
        EXPECT_EQ(read.m_dGridTextHeight, 15.0);
        EXPECT_EQ(read.m_dOtherTextHeight, 27.0);
        ASSERT_EQ(read.m_arrLayers.GetSize(), v.m_arrLayers.GetSize());
        for (int i = 0; i < v.m_arrLayers.GetSize(); ++i) {
            const CDrawView::CLayer& a = v.m_arrLayers[i];
            const CDrawView::CLayer& b = read.m_arrLayers[i];
            EXPECT_EQ(b.m_strName, a.m_strName) << i;
            EXPECT_EQ(b.m_bOn, a.m_bOn) << a.m_strName;
            EXPECT_EQ(b.m_nColor, a.m_nColor) << a.m_strName;
            EXPECT_EQ(b.m_nLineStyle, a.m_nLineStyle) << a.m_strName;
            EXPECT_EQ(b.m_bUsed, 0) << a.m_strName;
        }
    }
}

TEST_F(DrawingSectionTest, SettingLinesAreReadAsWholeNumbers)
{
    const struct {
        std::vector<const char*> body;
        double scale, planLarge;
        int displayHeight;
    } cases[] = {
        {{"[图形设置]", "显示字高:4.5", "[图形设置结束]"}, 1000, 50, 4},
        // A value that is no number as a whole keeps the default, not its leading digits.
        {{"[图形设置]", "打印比例: 500abc", "[图形设置结束]"}, 1000, 50, 40},
        {{"[图形设置]", "打印比例: 500 ", "[图形设置结束]"}, 500, 50, 40},
        {{"[图形设置]", "平面图大比例:80", "路面标注图比例:60", "[图形设置结束]"}, 1000, 60, 40},
        {{"[图形设置]", ":5", "打印比例", "未知:3", "", "[图形设置结束]"}, 1000, 50, 40},
        // Values that users of a scale or text height would divide by are not taken.
        {{"[图形设置]", "打印比例:abc", "显示字高:0", "[图形设置结束]"}, 1000, 50, 40},
        {{"[图形设置]", "打印比例:0", "显示字高:-3", "[图形设置结束]"}, 1000, 50, 40},
        {{"[图形设置]", "打印比例:-5", "平面图大比例:inf", "[图形设置结束]"}, 1000, 50, 40},
        // Keys outside the settings block are nobody's.
        {{"打印比例:500", "[图形设置]", "[图形设置结束]", "打印比例:600"}, 1000, 50, 40},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadBody(c.body), "(end)");
        EXPECT_EQ(View().m_dScale, c.scale) << c.body[1];
        EXPECT_EQ(View().m_dPlanLargeScale, c.planLarge) << c.body[1];
        EXPECT_EQ(View().m_nDisplayTextHeight, c.displayHeight) << c.body[1];
    }
}

TEST_F(DrawingSectionTest, LayerLinesSetTheTableWithoutKeeping)
{
    ReadBody({"[图层数据]", "挡墙", "新图层,1,3,16", "道路中线,0,300,7", "构造物,7,0,18",
              "<>,1,2,3", ",1,2,3", "[图层数据结束]"});
    EXPECT_EQ(Layer("挡墙").m_bOn, 0);
    EXPECT_EQ(Layer("挡墙").m_nLineStyle, 0);
    EXPECT_EQ(Layer("挡墙").m_nColor, 1) << "colour 0 is not taken";
    const CDrawView::CLayer& added = View().m_arrLayers[44];
    EXPECT_EQ(added.m_strName, "新图层");
    EXPECT_EQ(added.m_bOn, 1);
    EXPECT_EQ(added.m_nColor, 3);
    EXPECT_EQ(added.m_nLineStyle, 16);
    EXPECT_EQ(Layer("道路中线").m_nColor, 1) << "colour 300 is not taken";
    EXPECT_EQ(Layer("道路中线").m_nLineStyle, 0) << "an unknown style reads as 0";
    EXPECT_EQ(Layer("构造物").m_bOn, 1) << "a non-zero switch reads as 1";
    EXPECT_EQ(Layer("构造物").m_nLineStyle, 18);
    // A name of refused characters only is layer "0"; an empty name changes nothing.
    ASSERT_EQ(View().m_arrLayers.GetSize(), 46);
    EXPECT_EQ(View().m_arrLayers[45].m_strName, "0");
    EXPECT_EQ(View().m_arrLayers[45].m_nLineStyle, 3);
}

// A layer's number that does not read as a whole leaves that property at its default, never at
// the digits the field starts with, which a later save would write as the layer's own.
TEST_F(DrawingSectionTest, ALayerNumberThatDoesNotReadWholeKeepsTheDefault)
{
    ReadBody({});
    const CDrawView::CLayer standard = Layer("挡墙");
    ASSERT_EQ(standard.m_bOn, 1);
    ReadBody({"[图层数据]", "挡墙,0x0,2x,3.5e999", "道路中线,0,5,1", "[图层数据结束]"});
    EXPECT_EQ(Layer("挡墙").m_bOn, standard.m_bOn);
    EXPECT_EQ(Layer("挡墙").m_nColor, standard.m_nColor);
    EXPECT_EQ(Layer("挡墙").m_nLineStyle, standard.m_nLineStyle);
    EXPECT_EQ(Layer("道路中线").m_nColor, 5) << "a sound line between them reads";
    EXPECT_EQ(Layer("道路中线").m_nLineStyle, 1);
    ReadBody({});
    const CDrawView::CLayer structure = Layer("构造物");
    ReadBody({"[图层数据]", "构造物,nan,inf,0x2", "[图层数据结束]"});
    EXPECT_EQ(Layer("构造物").m_bOn, structure.m_bOn);
    EXPECT_EQ(Layer("构造物").m_nColor, structure.m_nColor);
    EXPECT_EQ(Layer("构造物").m_nLineStyle, structure.m_nLineStyle);
}

TEST_F(DrawingSectionTest, OlderFilesGainTheWallJoinLayer)
{
    const struct {
        int version;
        const char* layerLine;
        int count, color, on;
    } cases[] = {
        {12802, nullptr, 45, 6, 1},
        {12803, nullptr, 44, 0, 0},
        {12000, "挡墙接线,0,2,1", 45, 6, 0},
        {13500, "挡墙接线,0,2,1", 45, 2, 0},
    };
    for (const auto& c : cases) {
        Doc().m_nFileVersion = c.version;
        std::vector<const char*> body{"[图层数据]"};
        if (c.layerLine)
            body.push_back(c.layerLine);
        body.push_back("[图层数据结束]");
        ReadBody(body);
        ASSERT_EQ(View().m_arrLayers.GetSize(), c.count) << c.version;
        if (c.count == 45) {
            EXPECT_EQ(Layer("挡墙接线").m_nColor, c.color) << c.version;
            EXPECT_EQ(Layer("挡墙接线").m_bOn, c.on) << c.version;
            EXPECT_EQ(Layer("挡墙接线").m_nLineStyle, c.layerLine ? 1 : 0) << c.version;
        }
    }
}

TEST_F(DrawingSectionTest, ReadingStartsFromTheDefaults)
{
    View().m_dScale = 300;
    View().SetLayer("挡墙", 0, 3, 1, FALSE);
    View().AddLine("临时", 0, 0, 1, 1);
    ReadBody({});
    EXPECT_EQ(View().m_dScale, 1000.0);
    EXPECT_EQ(Layer("挡墙").m_bOn, 1);
    EXPECT_EQ(View().m_arrLayers.GetSize(), 44);
    EXPECT_TRUE(View().m_arrLines.IsEmpty());
}

TEST_F(DrawingSectionTest, CutOffSectionsLoseNothingThatFollows)
{
    // No end to the settings block: the layer block's opening ends it, and its layers are read.
    EXPECT_EQ(ReadBody({"[图形设置]", "打印比例:500", "[图层数据]", "挡墙,0,3,1", "[图层数据结束]"}),
              "(end)");
    EXPECT_EQ(View().m_dScale, 500.0);
    EXPECT_EQ(Layer("挡墙").m_bOn, 0);

    for (const CString& password : {CString(), CString(kPassword)}) {
        // A block without its end line ends with the section: the rule line is no layer.
        PutLines({"--------图形--------", "[图层数据]", "挡墙,0,3,1", "----------------------------",
                  "--------隧道--------", "[隧道]"},
                 password);
        EXPECT_EQ(Read(View(), password), "--------隧道--------");
        EXPECT_EQ(Layer("挡墙").m_bOn, 0);
        EXPECT_EQ(View().m_arrLayers.GetSize(), 44);

        // Cut before its rule line, with another section after it: that section is left to the
        // document.
        PutLines({"--------图形--------", "[图形设置]", "打印比例:500", "--------隧道--------",
                  "[隧道]"},
                 password);
        EXPECT_EQ(Read(View(), password), "--------隧道--------");
        EXPECT_EQ(View().m_dScale, 500.0);

        // The file ends inside a block.
        PutLines({"--------图形--------", "[图层数据]", "挡墙,0,3,1"}, password);
        EXPECT_EQ(Read(View(), password), "(end)");
        EXPECT_EQ(Layer("挡墙").m_bOn, 0);
    }
}

TEST_F(DrawingSectionTest, LayersNamedLikeSectionMarkersAreNotSaved)
{
    // One from a drawing, one the cleaning of refused characters makes out of a layer line read.
    ReadBody({"[图层数据]", "--/------隧道--------,1,3,0", "[图层数据结束]"});
    View().SetLayer("--------桥梁--------", 1, 2, 0, FALSE);
    View().SetLayer("新图层", 1, 3, 0, FALSE);
    const std::vector<CString> lines = Write(View());
    for (size_t i = 1; i < lines.size(); ++i)
        EXPECT_LT(FindSectionMarker(lines[i], true), 0) << lines[i].GetString();

    CDrawView reread;
    EXPECT_EQ(Read(reread), "(end)");
    EXPECT_EQ(reread.m_arrLayers.GetSize(), 45);
    EXPECT_EQ(reread.m_arrLayers[44].m_strName, "新图层");
}

TEST_F(DrawingSectionTest, DamagedEncipheredLinesAreSkipped)
{
    PutLines({"--------图形--------", "[图形设置]", "打印比例:500", "[图形设置结束]", "[图层数据]",
              "挡墙,0,3,1", "[图层数据结束]", "----------------------------"},
             kPassword);
    // Cut the settings block's first key line short by one character: it no longer deciphers.
    std::string bytes = ReadFileBytes(Path());
    std::vector<std::string> lines;
    for (size_t start = 0; start < bytes.size();) {
        const size_t end = bytes.find("\r\n", start);
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    lines[2].pop_back();
    lines[5].pop_back();
    bytes.clear();
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    WriteFileBytes(Path(), bytes);

    EXPECT_EQ(Read(View(), kPassword), "(end)");
    EXPECT_EQ(View().m_dScale, 1000.0);
    EXPECT_EQ(Layer("挡墙").m_bOn, 1);
    EXPECT_EQ(View().m_arrLayers.GetSize(), 44);
}

} // namespace
