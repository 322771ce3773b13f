// An automation error that no CAD operation handles, raised while the started program sends a
// drawing to CAD: the user reads it once, the CAD link lets its objects go, and the program runs
// on and sends the drawing again.

#include "started_program_fixture.h"

#include "app/process_objects.h"
#include "graphics/cad/cad_dispatch_ids.h"
#include "graphics/draw_view.h"
#include "graphics/export_cad_set_dlg.h"
#include "graphics/dxf_reader.h"
#include "platform/file_paths.h"
#include "scripted_cad_program.h"
#include "scripted_interaction.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

using CadCommandGuardTest = StartedProgramTest;

TEST_F(CadCommandGuardTest, AnAutomationErrorMidOutputIsReportedOnceAndTheProgramRunsOn)
{
    ASSERT_TRUE(Start());
    CScriptedCadProgram cad;
    CadProgramScope scope(&cad);
    QTemporaryDir dir;
    const QString file = dir.filePath("road.dxf");
    ASSERT_TRUE(QFile::copy(QString(TESSELIN_FIXTURES) + "/cad/polyline_3.dxf", file));
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    ASSERT_EQ(cad.OpenDrawing(FromQtPath(file)), "");
    const auto drawing = cad.Document();
    CDrawView& view = *g_pDrawView;
    view.NewDrawing(10);
    view.AddLine("道路中线", 0.0, 0.0, 10.0, 10.0);
    view.AddLine("道路中线", 10.0, 10.0, 20.0, 0.0);
    cad.FailCall("ModelSpace", CadDispId::AddLine, DISPATCH_METHOD, "图形被锁定，无法写入。");
    Responder().ClearEvents();

    view.OnOutputToCad();
    CExportCadSetDlg& window = *view.m_pExportCadDlg;
    window.m_btnCurrent->click();
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{"图形被锁定，无法写入。"});
    EXPECT_EQ(window.m_cad.IsDrawingOpen(), 0);
    EXPECT_GE(cad.m_nMinimizations, 1);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(drawing->m_drawing.m_entities.size(), 1u);

    // The program goes on: the next output reaches the drawing.
    Responder().ClearEvents();
    view.OnOutputToCad();
    view.m_pExportCadDlg->m_btnCurrent->click();
    EXPECT_TRUE(Responder().Messages().empty());
    CDxfDrawing saved;
    ASSERT_EQ(ReadDxfFile(FromQtPath(file), saved), "");
    EXPECT_EQ(saved.m_entities.size(), 3u);
}
