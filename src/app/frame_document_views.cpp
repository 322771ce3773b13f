#include "app/frame_document_views.h"

#include "app/left_view.h"
#include "app/main_frame.h"
#include "app/process_objects.h"
#include "datainput/data_view.h"
#include "graphics/draw_view.h"
#include "inspection/ui/jc_view.h"
#include "platform/status_bar.h"
#include "setout/ui/dlfy_view.h"
#include "tools/ui/aux_view.h"
#include "traverse/ui/dx_view.h"

namespace {

const char* const kRouteNameLayer = "线路名";

} // namespace

QWidget* CFrameDocumentViews::MainWindow()
{
    return g_pMainFrame;
}

void CFrameDocumentViews::ResetViewRecords()
{
    if (g_pDlFyView)
        g_pDlFyView->ResetData();
    if (g_pJcView)
        g_pJcView->SetDefaults();
    if (g_pDxView)
        g_pDxView->ResetData();
    if (g_pAuxView)
        g_pAuxView->ResetData();
}

void CFrameDocumentViews::ShowNewProject()
{
    if (g_pDataView)
        g_pDataView->ShowDataType("");
    if (g_pLeftView) {
        g_pLeftView->BuildTrees(-1);
        g_pLeftView->SelectMode(CLeftView::ModeWholeLine);
    }
    if (g_pMainFrame && g_pMainFrame->m_wndSplitter && g_pMainFrame->m_wndSplitter2)
        g_pMainFrame->RestoreDefaultLayout();
    if (g_pDrawView)
        g_pDrawView->SetDefaults();
    // The second view keeps its settings, but its drawing and edit commands belong to the
    // project that is closed.
    if (g_pDrawView2)
        g_pDrawView2->ClearDrawing();
    // The row and column, or the coordinates, shown belong to the project that is closed.
    if (g_pMainFrame && g_pMainFrame->m_wndStatusBar)
        for (int pane : {1, 2})
            g_pMainFrame->m_wndStatusBar->RestorePaneText(pane);
}

void CFrameDocumentViews::RefreshNavigation()
{
    if (g_pLeftView)
        g_pLeftView->RefreshFromDocument();
}

void CFrameDocumentViews::ShowRoutes()
{
    if (g_pLeftView)
        g_pLeftView->FillRouteList();
}

bool CFrameDocumentViews::ReadDrawingSettings(CCryptFile& file, CSectionReadStatus& status)
{
    if (!g_pDrawView)
        return false;
    g_pDrawView->ReadSettings(&file, &status);
    return true;
}

bool CFrameDocumentViews::WriteDrawingSettings(CCryptFile& file)
{
    if (!g_pDrawView)
        return false;
    g_pDrawView->WriteSettings(&file);
    return true;
}

bool CFrameDocumentViews::ReadLocalSetoutSection(CCryptFile& file, CSectionReadStatus& status)
{
    if (!g_pDlFyView)
        return false;
    g_pDlFyView->ReadData(file, &status);
    return true;
}

bool CFrameDocumentViews::WriteLocalSetoutSection(CCryptFile& file)
{
    if (!g_pDlFyView)
        return false;
    g_pDlFyView->WriteData(file);
    return true;
}

bool CFrameDocumentViews::ReadInspectionSection(CCryptFile& file, CSectionReadStatus& status)
{
    if (!g_pJcView)
        return false;
    g_pJcView->ReadSection(file, status);
    return true;
}

bool CFrameDocumentViews::WriteInspectionSection(CCryptFile& file)
{
    if (!g_pJcView)
        return false;
    g_pJcView->WriteSection(file);
    return true;
}

bool CFrameDocumentViews::ReadTraverseSection(CCryptFile& file, CSectionReadStatus& status)
{
    if (!g_pDxView)
        return false;
    g_pDxView->ReadData(file, &status);
    return true;
}

bool CFrameDocumentViews::WriteTraverseSection(CCryptFile& file)
{
    if (!g_pDxView)
        return false;
    g_pDxView->WriteData(file);
    return true;
}

bool CFrameDocumentViews::ReadToolsSection(CCryptFile& file, CSectionReadStatus& status)
{
    if (!g_pAuxView)
        return false;
    g_pAuxView->ReadData(file, &status);
    return true;
}

bool CFrameDocumentViews::WriteToolsSection(CCryptFile& file)
{
    if (!g_pAuxView)
        return false;
    g_pAuxView->WriteData(file);
    return true;
}

bool CFrameDocumentViews::HasDrawingView()
{
    return g_pDrawView != nullptr;
}

void CFrameDocumentViews::StartRouteDrawing()
{
    if (!g_pDrawView)
        return;
    g_pDrawView->NewDrawing(10);
    g_pDrawView->ShowSwitchButtons(0);
    g_pDrawView->SetLayer(kRouteNameLayer, -1, 1, -1, TRUE);
}

void CFrameDocumentViews::AddRouteName(const CString& name, double x, double y, double azimuth,
                                       bool atStart)
{
    if (g_pDrawView)
        g_pDrawView->AddText(kRouteNameLayer, name, x, y, atStart ? 11 : 10, azimuth, 2);
}
