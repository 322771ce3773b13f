#include "graphics/draw_view.h"

void CDrawView::SetNoDrawingText(CString text)
{
    m_strNoDrawingText = text;
}

CString CDrawView::GetShownText() const
{
    if (m_strNoDrawingText.IsEmpty())
        return CString();
    return CString("当前图形无法显示：") + m_strNoDrawingText;
}
