#include "app/left_view.h"

#include "app/data_view_font.h"
#include "app/main_frame.h"
#include "app/process_objects.h"
#include "table/flat_splitter_wnd.h"

#include <QCursor>
#include <QTimer>

#include <algorithm>

namespace {

const int kAutoHideTimerMs = 500;

} // namespace

CLeftView::CLeftView(QWidget* parent) : QWidget(parent)
{
    m_pAutoHideTimer = new QTimer(this);
    m_pAutoHideTimer->setInterval(kAutoHideTimerMs);
    QObject::connect(m_pAutoHideTimer, &QTimer::timeout, this, [this] { OnAutoHideTimer(); });
}

void CLeftView::SetAutoHide(BOOL on)
{
    m_bAutoHide = on ? TRUE : FALSE;
    if (m_bAutoHide) {
        m_bExpanded = TRUE;
        m_pAutoHideTimer->start();
    } else {
        m_bExpanded = FALSE;
        m_pAutoHideTimer->stop();
    }
}

void CLeftView::OnAutoHideTimer()
{
    if (!m_bAutoHide)
        return;
    const QRect area = rect().adjusted(-5, 0, 0, 0);
    const bool inside = area.contains(mapFromGlobal(QCursor::pos()));
    if (inside && !m_bExpanded) {
        SetLeftPaneCollapsed(FALSE);
        m_bExpanded = TRUE;
    } else if (!inside && m_bExpanded) {
        SetLeftPaneCollapsed(TRUE);
        m_bExpanded = FALSE;
    }
}

void SetLeftPaneCollapsed(BOOL collapsed)
{
    if (!g_pMainFrame || !g_pMainFrame->m_wndSplitter)
        return;
    int width = g_nRowHeight;
    if (!collapsed) {
        const int fifth = std::min(std::max(g_pMainFrame->width() / 5, 180), 200);
        width = g_nRowHeight - 20 + fifth;
    }
    g_pMainFrame->m_wndSplitter->SetColumnInfo(0, width, 0);
    g_pMainFrame->m_wndSplitter->RecalcLayout();
}
