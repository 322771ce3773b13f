// An older project whose bridges stand as pile coordinates in its whole-line section, opened in
// the started program: the bridges are listed, saved in the bridge section and read back once;
// the same file without the block's end line opens as damaged with everything after it in place.

#include "navigation_tree_helpers.h"
#include "started_program_fixture.h"

#include "alignment/pmzd_view.h"
#include "app/left_view.h"
#include "app/process_objects.h"
#include "bridge/bridge.h"
#include "crosssection/hdm.h"
#include "platform/file_paths.h"
#include "scripted_interaction.h"
#include "test_support.h"

#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace {

// Each test starts with the program running and the fixture's bytes in memory. It writes them,
// whole or cut, to a folder of its own, so the shared fixture file is only read.
class PileCoordinatesProgramTest : public StartedProgramTest {
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so the tests may
        // use the navigation panel and the fixture's bytes without checking them.
        ASSERT_TRUE(StartAndRefresh());
        QFile fixture(QStringLiteral(TESSELIN_FIXTURES "/pile_coordinates_v1100.kvf"));
        ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
        m_fixture = fixture.readAll().toStdString();
    }

    CString PathOf(const char* name) const { return FullPath(FromQtPath(m_dir.path()) + "\\" + name); }

    // The bytes go out untranslated, so the fixture's line ends and encoding stay as they are. The
    // file closes on return, which puts everything on disk before the program opens it.
    void Put(const CString& path, const std::string& bytes) const
    {
        QFile file(ToQtPath(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }

    // An ASSERT cannot stand in a function that returns a value. When the file does not open, the
    // test goes on with an empty string.
    std::string Bytes(const CString& path) const
    {
        QFile file(ToQtPath(path));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll().toStdString();
    }

    std::vector<CString> BridgeItems() const
    {
        const CTree& tree = *g_pLeftView->GetTree(CLeftView::ModeWholeLine);
        std::vector<CString> items;
        // Only numbered entries count as bridges: "1、一号桥" holds the mark "、" and is kept, while a
        // child without it is passed over.
        for (const CString& text : ChildTexts(tree, g_pLeftView->m_wholeLineNodes.hBridges))
            if (text.Find("、") >= 0)
                items.push_back(text);
        return items;
    }

    // Saves make backups in the user's data folder: a private one.
    DataHomeScope m_dataHome;
    QTemporaryDir m_dir;
    std::string m_fixture;
};

TEST_F(PileCoordinatesProgramTest, OlderPilesBecomeBridgesThatAreSavedInTheBridgeSection)
{
    const CString original = PathOf("old.kvf");
    Put(original, m_fixture);
    ASSERT_TRUE(App().OpenDocumentFile(original));
    EXPECT_TRUE(Responder().Messages().empty());
    EXPECT_EQ(BridgeItems(), (std::vector<CString>{"1、一号桥", "2、二号桥"}));
    ASSERT_EQ(g_pBridge->m_aQl.GetSize(), 2);
    EXPECT_EQ(g_pBridge->m_aQl[0].m_aDt.GetSize(), 3);
    EXPECT_EQ(g_pBridge->m_aQl[0].m_aDt[1].m_strElev, "C-1");

    const CString saved = PathOf("saved.kvf");
    ASSERT_TRUE(g_pDoc->SaveToFile(saved, FALSE));
    const std::string bytes = Bytes(saved);
    // The old block must be gone from the saved file. The count of two after reopening then shows
    // that no bridge came in twice.
    EXPECT_EQ(bytes.find(CString("[桥桩坐标数据]").str()), std::string::npos);
    const size_t bridges = bytes.find(CString("--------桥梁--------").str());
    // Fatal, because the position starts the next search, and a search from npos would find
    // nothing. Starting here proves that the pier's line follows the bridge section's heading.
    ASSERT_NE(bridges, std::string::npos);
    EXPECT_NE(bytes.find(CString("0#台,2000,垂直偏移;3;夹角;90;夹角;90,桩基;圆形|1;0;0;1.2").str(), bridges),
              std::string::npos);

    ASSERT_TRUE(App().OpenDocumentFile(saved));
    ASSERT_EQ(g_pBridge->m_aQl.GetSize(), 2);
    EXPECT_EQ(g_pBridge->m_aQl[0].m_strRemark, "左幅");
    EXPECT_EQ(g_pBridge->m_aQl[1].m_aDt.GetSize(), 1);
    EXPECT_EQ(BridgeItems(), (std::vector<CString>{"1、一号桥", "2、二号桥"}));
}

TEST_F(PileCoordinatesProgramTest, ABlockWithoutItsEndLineLeavesTheLaterBlocksAndSections)
{
    std::string bytes = m_fixture;
    // The line end belongs to the searched text, so erasing it leaves no blank line in the block's
    // place.
    const std::string endLine = CString("[桥桩坐标数据结束]\r\n").str();
    const size_t at = bytes.find(endLine);
    ASSERT_NE(at, std::string::npos);
    bytes.erase(at, endLine.size());
    const CString damaged = PathOf("damaged.kvf");
    Put(damaged, bytes);

    Responder().ClearEvents();
    ASSERT_TRUE(App().OpenDocumentFile(damaged));
    ASSERT_EQ(Responder().Messages().size(), 1u);
    // Find returning 0 means that the message begins with this text; what follows it is left open.
    EXPECT_EQ(Responder().Messages()[0].Find("文件不完整或已损坏：全线测设"), 0) << Responder().Messages()[0];
    EXPECT_TRUE(g_pDoc->IsReadDamaged());
    ASSERT_EQ(g_pBridge->m_aQl.GetSize(), 2);
    // The undamaged file gives 3 piers to the first bridge and 1 to the second. The sum of 4 shows
    // that none is lost or added.
    EXPECT_EQ(g_pBridge->m_aQl[0].m_aDt.GetSize() + g_pBridge->m_aQl[1].m_aDt.GetSize(), 4);
    ASSERT_EQ(g_pPmZdView->m_QhData.m_arrBody.GetSize(), 1);
    EXPECT_EQ(g_pPmZdView->m_QhData.m_arrBody[0].m_strCenterStation, "1200");
    ASSERT_EQ(g_pHdm->m_arChaoTian[0].GetSize(), 1);
}

} // namespace
