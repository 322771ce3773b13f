// The graphics section through the program's document: opened into the first drawing view only,
// saved last and unchanged, reset by File New, and left alone by the combined route drawings.

#include "../app/started_program_fixture.h"

#include "app/command_ids.h"
#include "app/process_objects.h"
#include "graphics/draw_view.h"
#include "platform/file_paths.h"
#include "test_support.h"

#include <QTemporaryDir>

#include <string>

namespace {

class DrawingDocumentTest : public StartedProgramTest {
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        ASSERT_TRUE(StartAndRefresh());
        ASSERT_NE(g_pDrawView, nullptr);
        ASSERT_NE(g_pDrawView2, nullptr);
    }

    CVazaDoc& Doc() { return *static_cast<CVazaDoc*>(g_pDoc); }
    CString PathOf(const char* name) const { return FromQtPath(m_dir.path()) + "\\" + name; }

    // The graphics section of a file's bytes, from its marker to the end of the file.
    static std::string GraphicsSection(const std::string& bytes)
    {
        const size_t at = bytes.find(CString("--------图形--------").str());
        return at == std::string::npos ? std::string() : bytes.substr(at);
    }

    // A plain project holding a graphics section with one setting and one new layer.
    CString MakeProject()
    {
        const CString path = PathOf("图形.kvf");
        const CString text = "Tesselin文件\r\n13500\r\n12345\r\n"
                             "--------图形--------\r\n[图形设置]\r\n打印比例:500\r\n[图形设置结束]\r\n"
                             "[图层数据]\r\n新图层,1,3,16\r\n[图层数据结束]\r\n"
                             "----------------------------\r\n";
        WriteFileBytes(path, text.str());
        return path;
    }

    static const CDrawView::CLayer* LayerOf(const CDrawView& view, const char* name)
    {
        for (const CDrawView::CLayer& layer : view.m_arrLayers)
            if (layer.m_strName == name)
                return &layer;
        return nullptr;
    }

    QTemporaryDir m_dir;
};

TEST_F(DrawingDocumentTest, ProjectSettingsReachTheFirstViewAndAreSavedLastUnchanged)
{
    ASSERT_TRUE(Doc().OnOpenDocument(MakeProject()));
    EXPECT_EQ(g_pDrawView->m_dScale, 500.0);
    EXPECT_TRUE(LayerOf(*g_pDrawView, "新图层"));
    EXPECT_EQ(g_pDrawView2->m_dScale, 1000.0);
    EXPECT_FALSE(LayerOf(*g_pDrawView2, "新图层"));

    const CString first = PathOf("一.kvf");
    ASSERT_TRUE(Doc().SaveToFile(first, FALSE));
    const std::string section = GraphicsSection(ReadFileBytes(first));
    ASSERT_FALSE(section.empty());
    EXPECT_NE(section.find(CString("打印比例:500\r\n").str()), std::string::npos);
    EXPECT_NE(section.find(CString("新图层,1,3,16\r\n").str()), std::string::npos);
    EXPECT_TRUE(section.ends_with("----------------------------\r\n"));
    EXPECT_EQ(section.find("----------------------------\r\n"), section.size() - 30)
        << "the graphics section is the last";

    g_pDrawView->m_dScale = 1.0;
    ASSERT_TRUE(Doc().OnOpenDocument(first));
    const CString second = PathOf("二.kvf");
    ASSERT_TRUE(Doc().SaveToFile(second, FALSE));
    EXPECT_EQ(GraphicsSection(ReadFileBytes(second)), section);
}

TEST_F(DrawingDocumentTest, NewProjectResetsTheFirstViewAndClearsTheSecondDrawing)
{
    ASSERT_TRUE(Doc().OnOpenDocument(MakeProject()));
    g_pDrawView->AddLine("道路中线", 0, 0, 1, 1);
    g_pDrawView2->m_dScale = 777;
    g_pDrawView2->SetLayer("挡墙", 0, -1, -1, FALSE);
    g_pDrawView2->AddLine("横断面设计线", 0, 0, 1, 1);
    g_pDrawView2->SetNoticeText("旧项目的通知");

    ASSERT_TRUE(Frame()->RunCommand(ID_FILE_NEW));
    EXPECT_EQ(g_pDrawView->m_dScale, 1000.0);
    EXPECT_FALSE(LayerOf(*g_pDrawView, "新图层"));
    EXPECT_TRUE(g_pDrawView->m_arrLines.IsEmpty());
    EXPECT_TRUE(g_pDrawView2->m_arrLines.IsEmpty());
    EXPECT_TRUE(g_pDrawView2->m_strNoticeText.IsEmpty());
    EXPECT_EQ(g_pDrawView2->m_dScale, 777.0);
    EXPECT_EQ(LayerOf(*g_pDrawView2, "挡墙")->m_bOn, 0);
}

TEST_F(DrawingDocumentTest, CombinedRouteDrawingsLeaveTheFirstViewAlone)
{
    const CString project = MakeProject();
    ASSERT_TRUE(Doc().OnOpenDocument(project));
    // Values the project's reset or its graphics section would change.
    g_pDrawView->m_dOtherScale = 900;
    g_pDrawView->SetLayer("挡墙", 0, -1, -1, FALSE);
    g_pDrawView->NewDrawing(10);
    g_pDrawView->AddLine("道路中线", 0, 0, 1, 1);
    // The project has no whole-line section and is left out; a route saved beside it is drawn.
    ASSERT_TRUE(Doc().SaveToFile(PathOf("乙线.kvf"), FALSE));

    int routes = 0;
    ASSERT_EQ(Doc().ReadRouteFiles([&](const CString&) {
        ++routes;
        g_pDrawView->NewDrawing(10);
        g_pDrawView->AddLine("道路中线", routes, 0, routes, 1);
    }), 1);
    EXPECT_EQ(routes, 1);
    EXPECT_EQ(g_pDrawView->m_arrLines.GetSize(), 2) << "the route was added to the drawing";
    EXPECT_EQ(g_pDrawView->m_dOtherScale, 900.0);
    EXPECT_EQ(g_pDrawView->m_dScale, 900.0);
    EXPECT_TRUE(LayerOf(*g_pDrawView, "新图层"));
    EXPECT_EQ(LayerOf(*g_pDrawView, "挡墙")->m_bOn, 0);
    EXPECT_EQ(Doc().GetPathName(), FullPath(project));
}

} // namespace
