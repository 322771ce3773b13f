#include "app/help_view.h"

#include "app/main_frame.h"
#include "app/process_objects.h"

CHelpView::CHelpView(QWidget* parent) : CHelpBrowser(parent)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
}

void CHelpView::OnInitialUpdate()
{
    LoadFromResource(180);
}

void CHelpView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (g_pMainFrame)
        g_pMainFrame->ToggleLeftAutoHide();
    CHelpBrowser::mouseDoubleClickEvent(event);
}
