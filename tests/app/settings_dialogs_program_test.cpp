// The settings dialogs of the sample project, each opened the way a user opens it (a tree node,
// a view's button, the data view's button) and closed with 确定 untouched: the project saves as
// it did and the station tables read as they did. Then the two fields that a look could change:
// the structure box of the station lists, which stands for three kinds, and a real that needs
// 17 digits.

#include "sample_project.h"
#include "started_program_fixture.h"

#include "scripted_interaction.h"
#include "test_support.h"

#include "alignment/pmzd_view.h"
#include "app/left_view.h"
#include "app/process_objects.h"
#include "app/qx_set_dlg.h"
#include "bridge/ui/ql_jg_show_set_dlg.h"
#include "bridge/ui/ql_mng_dlg.h"
#include "crosssection/ui/dq_set_dlg.h"
#include "crosssection/ui/hmq_set_dlg.h"
#include "crosssection/ui/shgx_gl_dlg.h"
#include "datainput/data_view.h"
#include "document/document_lock.h"
#include "graphics/draw_set_dlg.h"
#include "graphics/draw_view.h"
#include "inspection/ui/jc_data_set_dlg.h"
#include "inspection/ui/jc_view.h"
#include "inspection/ui/lj_fc_dlg.h"
#include "setout/ui/dlfy_set_dlg.h"
#include "setout/ui/dlfy_view.h"
#include "table/cus_table_set_dlg.h"
#include "table/table_set_dlg.h"
#include "tools/ui/aux_set_dlg.h"
#include "tools/ui/aux_view.h"
#include "tools/ui/sb_cl_set_dlg.h"
#include "traverse/ui/dx_view.h"
#include "traverse/ui/fan_set_dlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <functional>
#include <string>
#include <vector>

namespace {

using Action = std::function<void()>;

class SettingsDialogsProgramTest : public StartedProgramTest {
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        ASSERT_TRUE(m_folder.isValid());
        m_copy = m_folder.filePath(QStringLiteral("sample.kvf"));
        ASSERT_TRUE(QFile::copy(QString::fromStdString(SampleProjectPath()), m_copy));
        ASSERT_TRUE(Start({m_copy}));
        QApplication::processEvents();
        SetDocumentLocked(false);
        Responder().ClearEvents();
    }

    std::string Saved(const char* name)
    {
        const std::string path = m_folder.filePath(QString::fromUtf8(name)).toStdString();
        EXPECT_TRUE(g_pDoc->SaveToFile(path.c_str(), FALSE));
        return path;
    }

    // Every cell of the tables that list the stations the settings choose, shown from their nodes.
    static std::string StationTables();

    DataHomeScope m_dataHome;
    QTemporaryDir m_folder;
    QString m_copy;
};

// A node of a tree clicked while its mode is shown.
Action Node(int mode, DWORD_PTR code)
{
    return [mode, code] {
        g_pLeftView->SelectMode(mode);
        CTree& tree = *g_pLeftView->GetTree(mode);
        HTREEITEM node = tree.FindNodeByCode(code);
        ASSERT_TRUE(node) << code;
        tree.SelectItem(nullptr);
        tree.SelectItem(node);
    };
}

std::string SettingsDialogsProgramTest::StationTables()
{
    std::string text;
    // 中线逐桩坐标表1, 中边桩坐标表1, 纵断面高程计算表
    for (const DWORD_PTR code : {1050, 1052, 1030}) {
        Node(CLeftView::ModeWholeLine, code)();
        const CPmZdView& view = *g_pPmZdView;
        text += view.m_strTitle.str() + " " + std::to_string(view.GetRowCount()) + " rows\n";
        for (int r = 0; r < view.GetRowCount(); ++r) {
            for (int c = 0; c < view.GetColCount(); ++c)
                text += view.GetCellText(r, c).str() + "\t";
            text += "\n";
        }
    }
    return text;
}

Action Mode(int mode)
{
    return [mode] { g_pLeftView->SelectMode(mode); };
}

// A cell command on the first row of an input table.
Action CellCommand(UINT id)
{
    return [id] {
        g_pDataView->m_List.SetCurCell(0, 1);
        g_pDataView->OnCommand(id);
    };
}

// A tool chosen and computed once: its drawing layer is then registered before the dialog runs.
Action Tool(const char* key)
{
    return [key] {
        g_pLeftView->SelectMode(CLeftView::ModeTools);
        g_pAuxView->SelectTool(key);
        g_pAuxView->OnCommand(CTableView::IDC_COMPUTE);
    };
}

// A way into a dialog, run with the dialog closed by the button of the result.
using WayIn = std::function<void(int result)>;

template <class D>
WayIn Opened(Action open)
{
    return [open](int result) {
        Responder().AnswerDialog<D>(result);
        open();
    };
}

constexpr const char* kNoTemplateQuestion = "EXCEL模板文件不可为空！\n设置存在错误，是否仍然要保存并退出？";

// The template window is not modal: its own buttons close it, 确定 after 是 to the fault.
WayIn TemplateWindow(bool layered)
{
    return [layered](int result) {
        Node(CLeftView::ModeInspection, layered ? 1015 : 15)();
        CExcelMbDlg& window = g_pJcView->m_excelTemplateDlg;
        ASSERT_TRUE(window.isVisible());
        if (result == IDOK) {
            Responder().AnswerMessageBox(IDYES, kNoTemplateQuestion);
            window.OnOkCommand();
        } else {
            window.OnCancelCommand();
        }
        EXPECT_FALSE(window.isVisible());
    };
}

// A button of a view, reached through its process-wide pointer when pressed.
template <class View>
Action Button(View* const& view, UINT id)
{
    return [&view, id] { view->OnCommand(id); };
}

// Every way is run twice: closed by 取消 first, which may show other tables and drawings, whose
// choice the project keeps, then by 确定, which must change nothing more.
TEST_F(SettingsDialogsProgramTest, OkWithNothingTouchedChangesNeitherTheFileNorTheStationTables)
{
    struct Way {
        const char* name;
        Action prepare;   // what the user does before; may be empty
        WayIn run;
        std::vector<CString> messages;   // what 确定 asks
    };
    using L = CLeftView;
    const Action none;
    const Action dataViewProject = [] { g_pDataView->OnCommand(CDataView::IDC_PROJECT); };
    const Action toolSettings = Button(g_pAuxView, CTableView::IDC_PROJECT);
    const Way ways[] = {
        {"全线测设 项目设置", none, Opened<CQxSetDlg>(Node(L::ModeWholeLine, 1)), {}},
        {"横断工程 项目设置", none, Opened<CQxSetDlg>(Node(L::ModeCrossSection, 1)), {}},
        {"隧道分析 项目设置", none, Opened<CQxSetDlg>(Node(L::ModeTunnel, 1)), {}},
        {"检测资料 项目设置", none, Opened<CQxSetDlg>(Node(L::ModeInspection, 1)), {}},
        {"数据窗口 项目", Mode(L::ModeWholeLine), Opened<CQxSetDlg>(dataViewProject), {}},
        {"成果表 项目", Node(L::ModeWholeLine, 1050), Opened<CQxSetDlg>(Button(g_pPmZdView, CTableView::IDC_PROJECT)), {}},
        {"检测表 项目", Mode(L::ModeInspection), Opened<CQxSetDlg>(Button(g_pJcView, CTableView::IDC_PROJECT)), {}},
        {"成果表 表格", Node(L::ModeWholeLine, 1050),
         Opened<CTableSetDlg>(Button(g_pPmZdView, CTableView::IDC_TABLE_SETTINGS)), {}},
        {"桥梁结构显示设置", none, Opened<CQlJgShowSetSDlg>(Node(L::ModeWholeLine, 5010)), {}},
        {"图形 设置", Mode(L::ModeWholeLine),
         Opened<CDrawSetDlg>([] { EXPECT_TRUE(g_pDrawView->RunCommand(CDrawView::ID_DRAW_SETTINGS)); }), {}},
        {"挡墙库 挡墙", Node(L::ModeCrossSection, 360),
         Opened<CDqSetDlg>(CellCommand(CDataView::ID_WALL_TEMPLATE_DIALOG)), {}},
        {"护面墙库 护面墙", Node(L::ModeCrossSection, 362),
         Opened<CHmqSetDlg>(CellCommand(CDataView::ID_FACE_WALL_DIALOG)), {}},
        {"桥梁管理", none, Opened<CQlMngDlg>(Node(L::ModeWholeLine, 5000)), {}},
        {"施工线管理", none, Opened<CShgxGlDlg>(Node(L::ModeCrossSection, 990)), {}},
        {"计算方案", none, Opened<CFAnSetDlg>(Node(L::ModeTraverse, 1)), {}},
        {"导线 方案", Mode(L::ModeTraverse), Opened<CFAnSetDlg>(Button(g_pDxView, CTableView::IDC_PROJECT)), {}},
        {"导线 表格", Mode(L::ModeTraverse), Opened<CTableSetDlg>(Button(g_pDxView, CTableView::IDC_TABLE_SETTINGS)), {}},
        {"自定义表格1", none, Opened<CCusTableSetDlg>(Node(L::ModeTraverse, 100)), {}},
        {"导线 自定义", Node(L::ModeTraverse, 20), Opened<CCusTableSetDlg>([] {
             g_pDxView->m_strTableKey = "CUSTABLE1";
             g_pDxView->OnCommand(CTableView::IDC_CUSTOM_TABLE);
         }), {}},
        {"数据生成与表格样式设置", none, Opened<CJcDataSetDlg>(Node(L::ModeInspection, 2)), {}},
        {"检测表 设置", Mode(L::ModeInspection), Opened<CJcDataSetDlg>(Button(g_pJcView, CTableView::IDC_TABLE_SETTINGS)), {}},
        {"路基分层设置", none, Opened<CLjFcDlg>(Node(L::ModeInspection, 1010)), {}},
        {"结构物 资料模板设置", none, TemplateWindow(false), {kNoTemplateQuestion}},
        {"路基分层 资料模板设置", none, TemplateWindow(true), {kNoTemplateQuestion}},
        {"局部测设 项目", Mode(L::ModeLocalCurve), Opened<CDlFySetDlg>(dataViewProject), {}},
        {"局部测设 表格", Mode(L::ModeLocalCurve), Opened<CTableSetDlg>(Button(g_pDlFyView, CTableView::IDC_TABLE_SETTINGS)), {}},
        {"空间直角坐标转大地坐标 方案", Tool("XYZTOBLH"), Opened<CAuxSetDlg>(toolSettings), {}},
        {"高斯投影正算 方案", Tool("GSZHSH"), Opened<CAuxSetDlg>(toolSettings), {}},
        {"换带计算 方案", Tool("ZBHD1"), Opened<CAuxSetDlg>(toolSettings), {}},
        {"方向边长改化 方案", Tool("FXBCHGH"), Opened<CAuxSetDlg>(toolSettings), {}},
        {"三角高程 方案", Tool("SJGCH"), Opened<CAuxSetDlg>(toolSettings), {}},
        {"四参数转换 方案", Tool("ZBZHH4CSH"), Opened<CAuxSetDlg>(toolSettings), {}},
        {"七参数转换 方案", Tool("ZBZHH7CSH"), Opened<CAuxSetDlg>(toolSettings), {}},
        {"平面坐标正算 方案", Tool("PMZBZHSH"), Opened<CAuxSetDlg>(toolSettings), {}},
        {"碎部测量 方案", Tool("SBCLDATA"), Opened<CSbClSetDlg>(toolSettings), {}},
        {"常用工具 表格", Tool("GSZHSH"), Opened<CTableSetDlg>(Button(g_pAuxView, CTableView::IDC_TABLE_SETTINGS)), {}},
    };

    const std::string stations = StationTables();
    for (const Way& way : ways) {
        SCOPED_TRACE(GbkToUtf8(way.name));
        if (way.prepare)
            way.prepare();
        way.run(IDCANCEL);
        QApplication::processEvents();
        Responder().VerifyAllAnswersUsed();
        const std::string before = Saved("before.kvf");
        Responder().ClearEvents();
        way.run(IDOK);
        QApplication::processEvents();
        Responder().VerifyAllAnswersUsed();
        EXPECT_EQ(Responder().Messages(), way.messages);
        const std::string difference = FirstProjectDifference(before, Saved("after.kvf"));
        EXPECT_EQ(difference, "");
        const bool sameStations = StationTables() == stations;

        EXPECT_TRUE(sameStations);
        // A way that changed the project leaves the next one the sample as it was.
        if (!difference.empty() || !sameStations) {
            ASSERT_TRUE(App().OpenDocumentFile(FromQtPath(m_copy)));
            SetDocumentLocked(false);
        }
    }
    // The custom tables left undefined keep their numbered titles.
    const CTree& traverse = *g_pLeftView->GetTree(CLeftView::ModeTraverse);
    EXPECT_EQ(traverse.GetItemText(g_pLeftView->m_arrCustomTableNodes[0]), "自定义表格1");
    EXPECT_EQ(traverse.GetItemText(g_pLeftView->m_arrCustomTableNodes[1]), "自定义表格2");
}

// "构造物" shows the culverts' bit and stands for the bridges' and piers' too: cleared by the user
// it clears all three, ticked it sets all three, in both station lists it is offered for.
TEST_F(SettingsDialogsProgramTest, TheStructureBoxTickedOrClearedByTheUserSetsOrClearsEveryStructureKind)
{
    CPmZdView& view = *g_pPmZdView;
    constexpr int structures = 0x700;
    const int coordinates = view.m_nStationTableStations;
    const int profile = view.m_nProfileStations;
    ASSERT_EQ(coordinates & structures, 0x300) << "the sample lists culverts and bridges, not piers";
    const auto setBoxes = [](bool ticked) {
        Responder().AnswerDialog<CQxSetDlg>(IDOK, [ticked](CQxSetDlg& dialog) {
            for (CQxSetPage* page : {static_cast<CQxSetPage*>(&dialog.m_dlgZhzhZb), static_cast<CQxSetPage*>(&dialog.m_dlgZdm)}) {
                QCheckBox* box = page->Item<QCheckBox>(CQxSetZhzhZbDlg::IDC_FIRST_KIND + 8);
                EXPECT_EQ(box->isChecked(), !ticked);
                box->setChecked(ticked);
            }
        });
        g_pPmZdView->OnCommand(CTableView::IDC_PROJECT);
        Responder().VerifyAllAnswersUsed();
    };
    setBoxes(false);
    EXPECT_EQ(view.m_nStationTableStations, coordinates & ~structures);
    EXPECT_EQ(view.m_nProfileStations, profile & ~structures);
    setBoxes(true);
    EXPECT_EQ(view.m_nStationTableStations, coordinates | structures);
    EXPECT_EQ(view.m_nProfileStations, profile | structures);
}

// The sample's four-parameter shift needs 17 significant digits: it is shown with them, and
// stored back as it was.
TEST_F(SettingsDialogsProgramTest, ARealOfSeventeenDigitsIsShownWholeAndStoredBackUnchanged)
{
    Tool("ZBZHH4CSH")();
    const double shift = g_pAuxView->m_set.dFourParams[1];
    ASSERT_EQ(shift, -510529.98885008617);
    CString shown;
    Responder().AnswerDialog<CAuxSetDlg>(IDOK, [&shown](CAuxSetDlg& dialog) {
        shown = FromQString(dialog.m_edFourParams[1]->text());
    });
    g_pAuxView->OnCommand(CTableView::IDC_PROJECT);
    Responder().VerifyAllAnswersUsed();
    EXPECT_EQ(shown, "-510529.98885008617");
    EXPECT_EQ(g_pAuxView->m_set.dFourParams[1], shift);
}

} // namespace
