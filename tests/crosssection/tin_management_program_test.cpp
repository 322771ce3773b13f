// Terrain-model management in the running program: the tree item "数模管理" runs the dialog, the
// chosen action is carried out and the tree goes on to the model's drawing or its points. Building
// from the rows or through the direct import, deleting points and model, the model file out and
// back in, refused files, and the two filters kept only when an action button is pressed.

#include "../app/navigation_tree_helpers.h"
#include "../app/started_program_fixture.h"
#include "scripted_interaction.h"
#include "terrain_point_grid.h"
#include "test_support.h"

#include "app/left_view.h"
#include "app/process_objects.h"
#include "crosssection/hdm.h"
#include "crosssection/ui/data_in_set_dlg.h"
#include "crosssection/ui/input_tin_dlg.h"
#include "document/project_objects.h"
#include "model/pending_entry_points.h"
#include "platform/cfile.h"
#include "platform/codepage.h"
#include "platform/file_paths.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <functional>
#include <string>
#include <vector>

namespace {

class TinManagementProgram : public StartedProgramTest {
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        ASSERT_TRUE(StartAndRefresh());
        g_pLeftView->SelectMode(CLeftView::ModeCrossSection);
    }
    void TearDown() override
    {
        pending_entry_points::Clear();
        StartedProgramTest::TearDown();
    }

    CTree& Tree() { return *g_pLeftView->GetTree(CLeftView::ModeCrossSection); }
    CHdm& Model() { return *g_pHdm; }
    CString Path(const char* name) const { return FromQtPath(m_dir.path()) + "\\" + name; }
    HTREEITEM DrawingNode() const { return g_pLeftView->m_crossSectionNodes.hTinNet[0]; }
    HTREEITEM PointsNode() const { return g_pLeftView->m_crossSectionNodes.hTinPoints[0]; }

    // The grid of 3-D point rows in the natural model.
    void AddRows()
    {
        AddTerrainPointGrid(Model().m_arTinPt[0]);
        Model().m_bTinPtChecked[0] = 0;
    }

    // "数模管理" of the natural model, the dialog answered by filler and then by the button of
    // result unless the filler ended it; the tree item selected afterwards.
    HTREEITEM Manage(std::function<void(CInputTinDlg&)> filler, int result = IDOK)
    {
        Responder().AnswerDialog<CInputTinDlg>(result, filler);
        g_pLeftView->SelectTreeNode(FindNode(Tree(), {"数模与方格网土石方", "自然地形数模", "数模管理"}));
        Responder().VerifyAllAnswersUsed();
        return Tree().GetSelectedItem();
    }

    std::string ModelText()
    {
        const CString path = Path("model.txt");
        {
            CStdioFile file(path, CFile::modeCreate | CFile::modeWrite);
            Model().m_tin[0].WriteText(file, 0);
        }
        return ReadFileBytes(path);
    }

    static void SetFilters(CInputTinDlg& dialog, const char* factor, const char* angle)
    {
        dialog.findChild<QComboBox*>(QString::number(CInputTinDlg::IDC_EDGE_MULTIPLE))->setEditText(factor);
        dialog.findChild<QComboBox*>(QString::number(CInputTinDlg::IDC_MIN_ANGLE))->setEditText(angle);
    }

    QTemporaryDir m_dir;
};

TEST_F(TinManagementProgram, BuildsDeletesTheModelAndDeletesThePoints)
{
    AddRows();
    EXPECT_EQ(Manage([](CInputTinDlg& dialog) {
                  EXPECT_EQ(dialog.m_nAction, CInputTinDlg::Build);
                  EXPECT_EQ(FromQString(dialog.m_edDescription->toPlainText()), CString("当前未生成数模"));
                  dialog.OnBuild();
              }),
              DrawingNode());
    EXPECT_EQ(Model().m_bTinBuilt[0], 1);
    EXPECT_EQ(Model().m_tin[0].GetNodeCount(), 18);
    EXPECT_TRUE(Responder().Messages().empty());

    // Deleting the model keeps the rows and shows the points.
    Responder().AnswerMessageBox(IDYES, "是否确定要删除该数模信息");
    EXPECT_EQ(Manage([](CInputTinDlg& dialog) {
                  EXPECT_EQ(dialog.m_strDescription,
                            CString("已生成有三角网数模，三维点数量：16，三角形数量：18\r\n重生成或导入数模将先删除该数模。\r\n"
                                    "数模的修改请在数模图形上方使用“修改”功能。"));
                  dialog.OnDeleteModel();
              }),
              PointsNode());
    EXPECT_EQ(Model().m_bTinBuilt[0], 0);
    EXPECT_EQ(Model().m_tin[0].GetNodeCount(), 0);
    EXPECT_EQ(Model().m_arTinPt[0].GetSize(), 16);
    EXPECT_EQ(Responder().Messages().back(), CString("数模已删除"));

    // Deleting the points of a built model asks nothing and keeps the model.
    Manage([](CInputTinDlg& dialog) { dialog.OnBuild(); });
    Responder().ClearEvents();
    EXPECT_EQ(Manage([](CInputTinDlg& dialog) { dialog.OnDeletePoints(); }), DrawingNode());
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{"三维点数据已删除"});
    EXPECT_EQ(Model().m_arTinPt[0].GetSize(), 0);
    EXPECT_EQ(Model().m_bTinBuilt[0], 1);
    EXPECT_EQ(Model().m_tin[0].GetNodeCount(), 18);

    // With no points left, deleting them again only says so; the model's drawing stays next.
    Responder().ClearEvents();
    EXPECT_EQ(Manage([](CInputTinDlg& dialog) {
                  EXPECT_EQ(dialog.m_nAction, CInputTinDlg::Import);
                  dialog.OnDeletePoints();
              }),
              DrawingNode());
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{"当前无三维点数据，不需删除。"});
}

TEST_F(TinManagementProgram, RefusesInsideTheDialogWhatNeedsAModel)
{
    AddRows();
    EXPECT_EQ(Manage(
                  [](CInputTinDlg& dialog) {
                      dialog.OnExport();
                      dialog.OnDeleteModel();
                      EXPECT_FALSE(dialog.IsModalSessionEnded());
                  },
                  IDCANCEL),
              PointsNode());
    EXPECT_EQ(Responder().Messages(), (std::vector<CString>{"当前未生成数模，无法导出。", "当前未生成数模，不需删除。"}));
}

TEST_F(TinManagementProgram, BuildWithoutPointsOffersTheImport)
{
    Responder().AnswerMessageBox(IDNO, "是否导入“三维点坐标”数据？");
    EXPECT_EQ(Manage([](CInputTinDlg& dialog) { dialog.OnBuild(); }), PointsNode());
    EXPECT_EQ(Model().m_bTinBuilt[0], 0);

    // Enter runs the pending import's button, whose file dialog comes first; a direct import
    // builds the model, which the build then keeps.
    const CString fixture = CString(TESSELIN_FIXTURES "/import/terrain_xyz.txt");
    Responder().AnswerMessageBox(IDYES, "是否导入“三维点坐标”数据？");
    Responder().AnswerDialog<CDataInSetDlg>(IDOK, [=](CDataInSetDlg& dialog) {
        dialog.m_strFile = fixture;
        dialog.m_nStartRow = 2;
        dialog.m_bDirectTin = TRUE;
        dialog.m_bFilter = FALSE;
        dialog.m_aColMap.RemoveAll();
        dialog.m_aColMap.Add(0);
        for (int n : {1, 1, 2, 3})
            dialog.m_aColMap.Add(n);
        // Ends as OK would, past the dialog's own checks, which its tests cover.
        dialog.EndDialog(IDOK);
    });
    Responder().AnswerMessageBox(IDYES, "有1个点无法导入（如文件第3行：三维坐标不全）");
    EXPECT_EQ(Manage([](CInputTinDlg& dialog) { dialog.OnBuild(); }), DrawingNode());
    EXPECT_EQ(Model().m_bTinBuilt[0], 1);
    EXPECT_EQ(Model().m_tin[0].GetPointCount(), 3);
    EXPECT_EQ(Model().m_tin[0].GetNodeCount(), 1);
    EXPECT_EQ(Model().m_arTinPt[0].GetSize(), 0);
}

TEST_F(TinManagementProgram, EnterRunsThePendingActionsButton)
{
    // No points: the import is pending, and Enter asks for its file rather than closing.
    Responder().CancelFileDialog();
    EXPECT_EQ(Manage([](CInputTinDlg& dialog) { dialog.OnOK(); }, IDCANCEL), PointsNode());
    EXPECT_EQ(Responder().EventsOf(CScriptedInteraction::Kind::FileDialog).size(), 1u);
    EXPECT_TRUE(Responder().Messages().empty());

    AddRows();
    EXPECT_EQ(Manage([](CInputTinDlg& dialog) { dialog.OnOK(); }), DrawingNode());
    EXPECT_EQ(Model().m_bTinBuilt[0], 1);
}

TEST_F(TinManagementProgram, ExportsAndImportsTheModelFile)
{
    AddRows();
    Manage([](CInputTinDlg& dialog) { dialog.OnBuild(); });
    const std::string built = ModelText();

    const CString exported = Path("model.ktn");
    Responder().AnswerFileDialog(exported);
    EXPECT_EQ(Manage([](CInputTinDlg& dialog) { dialog.OnExport(); }), DrawingNode());
    EXPECT_EQ(Responder().Messages().back(), "已成功导出到：\n" + DisplayPath(exported));
    const std::string bytes = ReadFileBytes(exported);
    const std::string header = CString("Tesselin数模文件\r\n13500\r\n").GetString();
    EXPECT_EQ(bytes.substr(0, header.size()), header);

    // The ending is taken in any case; another one is refused in the dialog.
    const CString upper = Path("MODEL.KTN");
    WriteFileBytes(upper, bytes);
    Responder().ClearEvents();
    Responder().AnswerFileDialog(Path("points.txt"));
    Responder().AnswerFileDialog(upper);
    Responder().AnswerMessageBox(IDYES, "将舍弃该数模并重新导入生成");
    EXPECT_EQ(Manage([](CInputTinDlg& dialog) {
                  dialog.OnImport();
                  EXPECT_FALSE(dialog.IsModalSessionEnded());
                  dialog.OnImport();
              }),
              DrawingNode());
    EXPECT_EQ(Responder().Messages().front(), CString("不支持的数模文件，请重新选择"));
    EXPECT_EQ(Model().m_bTinBuilt[0], 1);
    EXPECT_EQ(ModelText(), built);

    // A copy whose lines end in a CR alone is the same model.
    const CString crOnly = Path("cr.ktn");
    std::string crBytes = bytes;
    std::erase(crBytes, '\n');
    WriteFileBytes(crOnly, crBytes);
    Responder().ClearEvents();
    Responder().AnswerFileDialog(crOnly);
    Responder().AnswerMessageBox(IDYES, "将舍弃该数模并重新导入生成");
    EXPECT_EQ(Manage([](CInputTinDlg& dialog) { dialog.OnImport(); }), DrawingNode());
    EXPECT_EQ(Responder().Messages().size(), 1u) << "nothing said but the question";
    EXPECT_EQ(ModelText(), built);

    // A vertex line cut short is named by the file's own line, the header lines counted, and
    // leaves the model as it was.
    const CString cut = Path("cut.ktn");
    const size_t secondVertex = bytes.find('\n', bytes.find('\n', bytes.find("13500") + 7) + 1) + 1;
    const size_t lastComma = bytes.find('\r', secondVertex);
    WriteFileBytes(cut, bytes.substr(0, bytes.rfind(',', lastComma)) + bytes.substr(lastComma));
    Responder().ClearEvents();
    Responder().AnswerFileDialog(cut);
    Responder().AnswerMessageBox(IDYES, "将舍弃该数模并重新导入生成");
    Manage([](CInputTinDlg& dialog) { dialog.OnImport(); });
    EXPECT_EQ(Responder().Messages().back(),
              CString("不是有效的Tesselin数模文件：第5行：数据个数不对，点应有3项、边4项、三角形6项"));
    EXPECT_EQ(Model().m_bTinBuilt[0], 1);
    EXPECT_EQ(ModelText(), built);

    // A file of another first line leaves the model as it was.
    const CString other = Path("other.ktn");
    WriteFileBytes(other, "Other\r\n" + bytes.substr(bytes.find("13500")));
    Responder().ClearEvents();
    Responder().AnswerFileDialog(other);
    Responder().AnswerMessageBox(IDYES, "将舍弃该数模并重新导入生成");
    EXPECT_EQ(Manage([](CInputTinDlg& dialog) { dialog.OnImport(); }), PointsNode());
    EXPECT_EQ(Responder().Messages().back(), CString("不是Tesselin数模文件"));
    EXPECT_EQ(Model().m_bTinBuilt[0], 1);
    EXPECT_EQ(ModelText(), built);
}

TEST_F(TinManagementProgram, FiltersAreKeptOnlyByAnActionButton)
{
    Model().m_nTinEdgeFactor = 10;
    Model().m_nTinEdgeAngle = 5;
    Manage([](CInputTinDlg& dialog) { SetFilters(dialog, "20", "15"); }, IDCANCEL);
    EXPECT_EQ(Model().m_nTinEdgeFactor, 10);
    EXPECT_EQ(Model().m_nTinEdgeAngle, 5);

    // Out of range: the platform's range message, and the dialog stays open.
    Manage(
        [](CInputTinDlg& dialog) {
            SetFilters(dialog, "1001", "5");
            dialog.OnBuild();
            EXPECT_FALSE(dialog.IsModalSessionEnded());
        },
        IDCANCEL);
    ASSERT_EQ(Responder().Messages().size(), 1u);
    EXPECT_NE(Responder().Messages()[0].Find("2 至 1000"), -1);
    EXPECT_EQ(Model().m_nTinEdgeFactor, 10);

    // Declined after the button: the filters are the project's now, and the dialog shows them.
    Responder().AnswerMessageBox(IDNO, "是否导入");
    Manage([](CInputTinDlg& dialog) {
        SetFilters(dialog, "1000", "40");
        dialog.OnBuild();
    });
    EXPECT_EQ(Model().m_nTinEdgeFactor, 1000);
    EXPECT_EQ(Model().m_nTinEdgeAngle, 40);
    Manage(
        [](CInputTinDlg& dialog) {
            EXPECT_EQ(dialog.m_nEdgeMultiple, 1000);
            EXPECT_EQ(dialog.m_nMinAngle, 40);
        },
        IDCANCEL);
}

} // namespace
