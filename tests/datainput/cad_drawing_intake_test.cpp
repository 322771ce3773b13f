// What a command takes from a drawing another program wrote is taken whole, or the user is told
// what was left out: one row per drawing and command, each drawing opened in the CAD stand-in
// when CAD asks for one, the command run as the user runs it.

#include "data_view_fixture.h"
#include "scripted_cad_program.h"

#include "crosssection/ui/hdm_sjx_dlg.h"
#include "graphics/cad/ui/inport_cad_pt_dlg.h"
#include "graphics/input_cad_dlg.h"
#include "platform/file_paths.h"
#include "test_support.h"
#include "tunnel/ui/sd_shj_dm_dlg.h"

#include <QRadioButton>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

namespace {

using IntakeTexts = std::vector<CString>;

class CadDrawingIntake : public DataViewFixture {
protected:
    void TearDown() override
    {
        g_pDataView = nullptr;
        DataViewFixture::TearDown();
    }

    // The file the user opens when CAD asks for a drawing.
    void UserOpens(const char* fixture)
    {
        m_cad.QueueDrawingFile(FromQtPath(QString(TESSELIN_FIXTURES) + "/cad/" + fixture));
    }

    // The tunnel's design section picked in CAD, its left side only; the rows of the left grid.
    IntakeTexts TunnelSectionOf(int entity)
    {
        m_cad.QueueSelection({entity});
        m_cad.QueueCancel();
        CSdShjDmDlg dialog;
        dialog.BeginModalSession();
        dialog.OnImportFromCad();
        IntakeTexts rows;
        for (int r = 0; r < dialog.m_gridLeft.GetRowCount(); ++r)
            rows.push_back(dialog.m_gridLeft.GetCellText(r, 1) + ";" + dialog.m_gridLeft.GetCellText(r, 2) + ";" +
                           dialog.m_gridLeft.GetCellText(r, 3));
        return rows;
    }

    // The plan table of the straight plan, the polyline picked for it in CAD and each question
    // answered in turn.
    void PlanTableFrom(int entity, std::vector<std::pair<int, const char*>> answers)
    {
        ComputeStraightPlan(m_line);
        m_view.ShowDataType("");
        m_view.ShowDataType("PMZD_PM");
        m_view.m_List.SetCurCell(0, 1);
        m_cad.QueueSelection({entity});
        Responder().AnswerDialog<CInputCadDlg>(IDOK, [](CInputCadDlg& dialog) { dialog.OnImport(); });
        for (const auto& [answer, question] : answers)
            Responder().AnswerMessageBox(answer, question);
        ASSERT_TRUE(m_view.OnCommand(CDataView::ID_PICK_POLYLINE_FROM_CAD));
    }

    // X and Y of every data row of the plan table.
    IntakeTexts PlanRows()
    {
        IntakeTexts rows;
        for (int r = 0; r + 1 < m_view.m_List.GetRowCount(); ++r)
            rows.push_back(m_view.m_List.GetCellText(r, 3) + "," + m_view.m_List.GetCellText(r, 4));
        return rows;
    }

    // The design-line dialog of a stake on a straight, flat line, importing with the reference
    // point at (0, 0) and this selection; the cell it was opened on afterwards.
    CString DesignLineFrom(std::vector<int> selection)
    {
        g_pDataView = &m_view;
        ComputeStraightPlan(m_line);
        ComputeLevelProfile(m_line);
        EXPECT_EQ(m_line.m_BzhHdm.CheckPlates(), 1);
        m_view.ShowDataType("");
        m_view.ShowDataType("HDM_SJX");
        AcceptAnyStore("HDM_SJX");
        m_view.m_List.SetRowCount(2);
        m_view.m_List.SetCellText(0, 1, "K0+100");
        m_view.m_List.SetCurCell(0, 2);
        m_cad.QueuePoint(0.0, 0.0);
        m_cad.QueueSelection(std::move(selection));
        Responder().AnswerDialog<CHdmSjxDlg>(IDCANCEL, [](CHdmSjxDlg& d) { d.OnImportFromCad(); });
        EXPECT_TRUE(m_view.OnCommand(2128));
        return m_view.m_List.GetCellText(0, 2);
    }

    // The 3-D points of the whole drawing, in the point import's batch mode: X, Y and H of each.
    IntakeTexts PointsOfWholeDrawing()
    {
        CListEx target;
        for (const char* heading : {"序号", "点名", "X", "Y", "H", "备注"})
            target.InsertColumn(target.GetColumnCount(), heading, LVCFMT_LEFT, 60, -1);
        target.SetRowCount(1);
        CInportCadPtDlg dialog;
        dialog.m_pTargetGrid = &target;
        dialog.BeginModalSession();
        dialog.OnInitDialog();
        dialog.m_rbBatch->click();
        dialog.OnImportAll();
        IntakeTexts points;
        for (int r = 0; r < target.GetRowCount(); ++r)
            if (!target.GetCellText(r, 2).IsEmpty())
                points.push_back(target.GetCellText(r, 2) + "," + target.GetCellText(r, 3) + "," +
                                 target.GetCellText(r, 4));
        return points;
    }

    CScriptedCadProgram m_cad;
    CadProgramScope m_scope{&m_cad};
    QTemporaryDir m_dir;
};

TEST_F(CadDrawingIntake, WhatADrawingGivesIsTakenWholeOrNamed)
{
    constexpr const char* kArcs = "多段线含圆弧，导入的只是各顶点的坐标，圆弧段将成为顶点间的直线。\n按“是”仍导入顶点坐标，按“否”放弃导入。";
    constexpr const char* kFilled = "数据中已输入有数据";
    // The tunnel side of r12_arcs.dxf: a quarter arc of R 7 from the crown, then two straights.
    const IntakeTexts arcSide{"-7;-7;7", "0;-2;", "7;0;", ";;"};
    struct Case {
        const char* what;
        std::function<void()> run;
        IntakeTexts told;
    };
    const Case cases[] = {
        {"an R12 polyline keeps its arc in the tunnel section",
         [&] {
             UserOpens("r12_arcs.dxf");
             EXPECT_EQ(TunnelSectionOf(0), arcSide);
         },
         {}},
        {"a polyline with arcs is asked about, and 否 leaves the plan table as it was",
         [&] {
             UserOpens("r12_arcs.dxf");
             PlanTableFrom(1, {{IDNO, kArcs}});
             EXPECT_EQ(PlanRows(), (IntakeTexts{"0,0", "1000,0"}));
         },
         {kArcs}},
        {"是 takes its vertices",
         [&] {
             UserOpens("r12_arcs.dxf");
             PlanTableFrom(1, {{IDYES, kArcs}, {IDYES, kFilled}});
             EXPECT_EQ(PlanRows(), (IntakeTexts{"0.0000,0.0000", "0.0000,100.0000", "50.0000,150.0000",
                                                  "150.0000,150.0000"}));
         },
         {kArcs, CString(kFilled) + "，按“是”先清除原坐标数据再导入，\n按“否”则从当前行覆盖坐标数据，不涉及的坐标保持不变。"}},
        {"a selection of a circle alone takes no design line, and says so",
         [&] {
             UserOpens("survey_points.dxf");
             EXPECT_EQ(DesignLineFrom({3}), "");
         },
         {"CAD中未拾取到有效多段线"}},
        {"a DWG under a DXF name is named as one",
         [&] {
             const CString path = FromQtPath(m_dir.filePath("plan.dxf"));
             WriteFileBytes(path, std::string("AC1032\0\0\0\0\0\x0f\x01", 13));
             m_cad.QueueDrawingFile(path);
             CSdShjDmDlg dialog;
             dialog.BeginModalSession();
             dialog.OnImportFromCad();
         },
         {"这是DWG格式的图形文件，请在CAD中另存为DXF格式后再打开。",
          "未连接到CAD。\r\nCAD中没有打开的图形，请先打开要使用的DXF图形文件。"}},
        {"the whole drawing: kinds not read are counted, an elevation at a kept vertex is told",
         [&] {
             UserOpens("survey_points.dxf");
             // The flat polyline came first: its vertex stays at (500, 300), with z 0.
             EXPECT_EQ(PointsOfWholeDrawing(), (IntakeTexts{"300,480,0", "300,500,0", "310,520,0", "320,510,101.5",
                                                              "300,600,0"}));
         },
         {"未读取的图元：AcDbEllipse 1个，AcDbFace 2个，AcDbHatch 1个。\n"
          "有1个点与先读取的点平面位置相同而高程不同，已作为重复点舍去。"}},
        {"a second drawing chosen in the same run gives the next command its lines",
         [&] {
             UserOpens("r12_arcs.dxf");
             EXPECT_EQ(TunnelSectionOf(0), arcSide);
             UserOpens("survey_points.dxf");
             ASSERT_TRUE(m_cad.ChooseDrawing());
             PlanTableFrom(0, {{IDYES, kFilled}});
             EXPECT_EQ(PlanRows(), (IntakeTexts{"300.0000,480.0000", "300.0000,500.0000", "310.0000,520.0000"}));
         },
         {CString(kFilled) + "，按“是”先清除原坐标数据再导入，\n按“否”则从当前行覆盖坐标数据，不涉及的坐标保持不变。"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_cad.CloseDrawing();
        g_pDataView = nullptr;
        Responder().ClearEvents();
        c.run();
        EXPECT_EQ(Responder().Messages(), c.told);
        Responder().VerifyAllAnswersUsed();
    }
}

} // namespace
