#include "graphics/draw_view.h"

#include <QPushButton>

void CDrawView::SetNoDrawingText(CString text)
{
    m_strNoDrawingText = text;
    update();
}

void CDrawView::ShowSwitchButtons(int mode)
{
    if (!m_pSwitchButtons[0] || !m_pSwitchButtons[1])
        return;
    m_pSwitchButtons[0]->setVisible(mode >= 1);
    m_pSwitchButtons[1]->setVisible(mode >= 2);
}

void CDrawView::ZoomAll()
{
    // Until the view holds a drawing, there is nothing to fit but the repaint.
    update();
}

CString CDrawView::GetShownText() const
{
    if (m_strNoDrawingText.IsEmpty())
        return CString();
    return CString("当前图形无法显示：") + m_strNoDrawingText;
}
