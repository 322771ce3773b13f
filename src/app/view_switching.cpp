// Which view stands in which pane, and the sizes of the panes.

#include "alignment/pmzd_view.h"
#include "app/data_view_font.h"
#include "app/help_view.h"
#include "app/left_view.h"
#include "app/main_frame.h"
#include "app/process_objects.h"
#include "datainput/data_view.h"
#include "graphics/draw_view.h"
#include "inspection/ui/jc_view.h"
#include "platform/user_interaction.h"
#include "setout/ui/dlfy_view.h"
#include "table/flat_splitter_wnd.h"
#include "tools/ui/aux_view.h"
#include "traverse/ui/dx_view.h"

#include <QList>

#include <algorithm>
#include <cstdlib>

namespace {

// A window taken out of a pane waits, hidden, as a child of the frame, keeping all its state.
void Park(QWidget* window, QWidget* frame)
{
    if (!window)
        return;
    window->hide();
    window->setParent(frame);
    window->hide();
}

} // namespace

QWidget* CMainFrame::GetRightPaneWindow() const
{
    return m_wndSplitter ? m_wndSplitter->GetPane(0, 1) : nullptr;
}

bool CMainFrame::IsInnerSplitterShown() const
{
    return m_wndSplitter2 && GetRightPaneWindow() == m_wndSplitter2;
}

void CMainFrame::FillEmptyInnerPanes()
{
    CFlatSplitterWnd* inner = m_wndSplitter2;
    QWidget* top = nullptr;
    QWidget* bottom = nullptr;
    for (int i = 0; i < inner->count(); ++i) {
        QWidget* pane = inner->widget(i);
        if (pane == g_pDataView || pane == m_wndPaneHolderTop)
            top = pane;
        else
            bottom = pane;
    }
    if (!top) {
        inner->insertWidget(0, m_wndPaneHolderTop);
        m_wndPaneHolderTop->show();
    }
    if (!bottom) {
        inner->insertWidget(1, m_wndPaneHolderBottom);
        m_wndPaneHolderBottom->show();
    }
    inner->setStretchFactor(0, 0);
    inner->setStretchFactor(1, 1);
}

void CMainFrame::SwitchView(CString name)
{
    setFocus();
    QWidget* previous = GetRightPaneWindow();
    CFlatSplitterWnd* inner = m_wndSplitter2;
    // The rows keep their heights whichever windows fill them.
    const QList<int> innerSizes = inner->sizes();

    QWidget* shown = nullptr;
    bool topChanged = false;
    if (name == "DX") {
        shown = g_pDxView;
    } else if (name == "DRAW") {
        shown = g_pDrawView;
        g_pDrawView->ShowSwitchButtons(0);
    } else if (name == "PMZD_DATADRAW" || name == "DLFY_DATADRAW" || name == "PMZD_DATATABLE" ||
               name == "JC_DATATABLE" || name == "DLFY_DATATABLE") {
        if (inner->GetPane(0, 0) != g_pDataView) {
            Park(inner->SetPane(0, 0, g_pDataView), this);
            g_pDataView->show();
            topChanged = true;
        }
        QWidget* bottom = nullptr;
        if (name.Find("DRAW") >= 0) {
            bottom = g_pDrawView;
            g_pDrawView->ShowSwitchButtons(0);
        } else if (name == "PMZD_DATATABLE") {
            bottom = g_pPmZdView;
        } else if (name == "JC_DATATABLE") {
            bottom = g_pJcView;
        } else {
            bottom = g_pDlFyView;
        }
        if (inner->GetPane(1, 0) != bottom)
            Park(inner->SetPane(1, 0, bottom), this);
        bottom->show();
        bottom->update();
        shown = inner;
    } else if (name == "PMZD_TABLE") {
        shown = g_pPmZdView;
    } else if (name == "JC_TABLE") {
        shown = g_pJcView;
    } else if (name == "DATA") {
        shown = g_pDataView;
    } else if (name == "AUX") {
        shown = g_pAuxView;
    } else if (name == "HELP") {
        shown = g_pHelpView;
    } else {
        AfxMessageBox("指定的视图不存在!", MB_OK);
        shown = previous;
        name = m_strCurrentView;
    }
    m_strCurrentView = name;

    if (shown && shown != GetRightPaneWindow())
        Park(m_wndSplitter->SetPane(0, 1, shown), this);
    FillEmptyInnerPanes();
    if (innerSizes.size() == 2)
        inner->setSizes(innerSizes);
    inner->RecalcLayout();
    if (shown) {
        shown->show();
        shown->setFocus();
        shown->update();
    }
    m_wndSplitter->RecalcLayout();
    if (topChanged)
        RestoreRightPanes();
    m_wndSplitter->update();
}

void CMainFrame::RestoreDefaultLayout()
{
    const int w = m_wndSplitter->width();
    const int h = m_wndSplitter->height();
    const int left = std::min(18 * g_nTextHeight, std::max(w / 5, 180));
    m_wndSplitter->SetColumnInfo(0, left, 0);
    m_wndSplitter->RecalcLayout();
    m_wndSplitter2->SetRowInfo(0, (2 * h) / 7, 0);
    m_wndSplitter2->RecalcLayout();
    if (g_pLeftView)
        g_pLeftView->SetAutoHide(FALSE);
    m_nLayoutState = 0;
}

void CMainFrame::RestoreRightPanes()
{
    m_nLayoutState = 0;
    const int target = (2 * m_wndSplitter->height()) / 7;
    int current = 0;
    int minimum = 0;
    m_wndSplitter2->GetRowInfo(0, current, minimum);
    const int step = std::abs(current - target) <= 500 ? 20 : 30;
    // The bar slides there, repainted at every step.
    while (std::abs(current - target) > step) {
        current += current > target ? -step : step;
        m_wndSplitter2->SetRowInfo(0, current, 0);
        m_wndSplitter2->RecalcLayout();
        m_wndSplitter2->repaint();
    }
    m_wndSplitter2->SetRowInfo(0, target, 0);
    m_wndSplitter2->RecalcLayout();
}

void CMainFrame::MaximizeDataPane()
{
    m_nLayoutState = 1;
    if (!m_wndSplitter2->isVisibleTo(this))
        return;
    if (g_pLeftView)
        g_pLeftView->SetAutoHide(TRUE);
    SetLeftPaneCollapsed(TRUE);
    m_wndSplitter2->SetRowInfo(0, m_wndSplitter->height(), 0);
    m_wndSplitter2->RecalcLayout();
}

void CMainFrame::MaximizeResultPane()
{
    m_nLayoutState = -1;
    if (g_pLeftView)
        g_pLeftView->SetAutoHide(TRUE);
    SetLeftPaneCollapsed(TRUE);
    if (!m_wndSplitter2->isVisibleTo(this))
        return;
    m_wndSplitter2->SetRowInfo(0, 0, 0);
    m_wndSplitter2->RecalcLayout();
}

void CMainFrame::ToggleResultPane()
{
    if (m_nLayoutState == -1)
        RestoreDefaultLayout();
    else
        MaximizeResultPane();
}

void CMainFrame::ToggleLeftAutoHide()
{
    if (!g_pLeftView)
        return;
    if (g_pLeftView->GetAutoHide()) {
        g_pLeftView->SetAutoHide(FALSE);
        SetLeftPaneCollapsed(FALSE);
    } else {
        g_pLeftView->SetAutoHide(TRUE);
        SetLeftPaneCollapsed(TRUE);
    }
}

void CMainFrame::OnSize()
{
    if (!m_wndToolBar || !m_wndSplitter || !m_wndSplitter2)
        return;
    int leftWidth = 0;
    int bottomHeight = 0;
    int minimum = 0;
    m_wndSplitter->GetColumnInfo(0, leftWidth, minimum);
    m_wndSplitter2->GetRowInfo(1, bottomHeight, minimum);
    if (leftWidth < 20 || bottomHeight < 20)
        RestoreDefaultLayout();
}
