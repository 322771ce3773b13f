// The window side of the drawing view: its texts and controls, its repaints, and the process-wide
// pointers it lets go of.

#include "graphics/draw_view.h"

#include "app/data_view_font.h"
#include "app/process_objects.h"
#include "graphics/export_cad_set_dlg.h"
#include "platform/cdc.h"
#include "platform/codepage.h"
#include "platform/window_message.h"

#include <QComboBox>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QThread>

#include <algorithm>

CDrawView::CDrawView(QWidget* parent)
    : QWidget(parent), m_pExportCadDlg(std::make_unique<CExportCadSetDlg>(this, this))
{
    m_fontButtons.CreateFont(g_nTextHeight, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, "宋体");
    SetDefaults();
    m_nPaintBands = std::clamp(QThread::idealThreadCount(), 1, 8);
}

CDrawView::~CDrawView()
{
    // The other view stays reachable.
    if (g_pDrawView == this)
        g_pDrawView = nullptr;
    if (g_pDrawView2 == this)
        g_pDrawView2 = nullptr;
    m_nFindPos = -1;
}

void CDrawView::SetNoDrawingText(CString strText)
{
    // Every check of a table reports here, nearly always that all is well still: only a change
    // is worth a repaint.
    if (strText == m_strNoDrawingText)
        return;
    m_strNoDrawingText = strText;
    Redraw();
}

CString CDrawView::GetShownText() const
{
    if (m_strNoDrawingText.IsEmpty())
        return CString();
    return CString("当前图形无法显示：") + m_strNoDrawingText;
}

void CDrawView::SetHintText(CString strText)
{
    m_strHintText = strText;
    Redraw();
}

void CDrawView::SetNoticeText(CString strText)
{
    m_strNoticeText = strText;
    Redraw();
}

void CDrawView::AddFindItem(CString strText)
{
    if (!m_cbFind)
        return;
    // The first entry of a list would otherwise replace what the user typed.
    const QString typed = m_cbFind->currentText();
    m_cbFind->addItem(ToQString(strText));
    if (m_cbFind->count() == 1)
        m_cbFind->setEditText(typed);
}

int CDrawView::FindItemCount() const
{
    return m_cbFind ? m_cbFind->count() : 0;
}

void CDrawView::ResetFind()
{
    if (m_cbFind)
        m_cbFind->clear();
    SetFindCaption("查找");
    m_nFindPos = -1;
    m_bFindListFilled = false;
}

void CDrawView::UpdateModifyButton()
{
    if (m_pModifyButton)
        m_pModifyButton->setVisible(!m_arrModifyCommands.IsEmpty());
}

void CDrawView::Redraw()
{
    // The drawing painted again wipes what was drawn over it.
    m_overlay.clear();
    // A generator adding a million entities asks for a repaint with each; the first one is enough
    // until the paint has run.
    if (!isVisible() || m_bRedrawPending)
        return;
    m_bRedrawPending = true;
    // Below the button strip, so that the buttons do not flicker.
    const int top = std::min(g_nRowHeight, height());
    update(0, top, width(), height() - top);
}

void CDrawView::RedrawAll()
{
    m_overlay.clear();
    if (!isVisible())
        return;
    m_bRedrawPending = true;
    update();
}

void CDrawView::paintEvent(QPaintEvent* event)
{
    const bool overlayOnly = m_bOverlayOnly && !m_bRedrawPending && m_bmpPaint.Image().size() == size();
    m_bRedrawPending = false;
    m_bOverlayOnly = false;
    if (!overlayOnly) {
        CPaintDC dc(this);
        OnDraw(&dc);
    }
    QPainter painter(this);
    if (overlayOnly)
        painter.drawImage(event->rect(), m_bmpPaint.Image(), event->rect());
    PaintOverlay(painter);
}

void CDrawView::SetViewScale(double dScale)
{
    m_dViewScale = std::max(0.1, dScale);
    m_dViewFactor = 10000.0 / m_dViewScale;
    Redraw();
}

bool CDrawView::event(QEvent* event)
{
    if (ReceivePrintCommand(event, m_lastPrint)) {
        OnFilePrint(m_lastPrint);
        return true;
    }
    if (event->type() == CWindowMessageEvent::EventType()) {
        auto* message = static_cast<CWindowMessageEvent*>(event);
        if (message->m_message == WM_COMMAND) {
            message->m_result = RunCommand(static_cast<UINT>(message->m_wParam));
            return true;
        }
    }
    return QWidget::event(event);
}
