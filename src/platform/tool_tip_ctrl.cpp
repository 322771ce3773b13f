/*
 * Shows the tips of several windows through Qt's shared QToolTip. A relayed mouse move picks the
 * current tool and starts a single-shot timer, whose timeout calls Show to break the text into
 * lines and hand it to Qt. The map holds the text of each window, while m_pTool and m_strText
 * repeat the entry now in use and have to change together.
 */
#include "platform/tool_tip_ctrl.h"

#include "platform/codepage.h"

#include <QCursor>
#include <QTextLayout>
#include <QToolTip>

namespace {

// The text broken into lines no wider than width pixels in the tooltip's font.
QString BreakIntoLines(const QString& text, int width)
{
    // The control's initial maximum of -1 ends here, leaving the text unbroken.
    if (width <= 0)
        return text;
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, QToolTip::font());
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The width decides how many characters the line takes, so it is set before the line's
            // start and length are read.
            line.setLineWidth(width);
            lines << paragraph.mid(line.textStart(), line.textLength());
        }
        layout.endLayout();
        if (paragraph.isEmpty())
            lines << QString();
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

CToolTipCtrl::CToolTipCtrl()
{
    m_timer.setSingleShot(true);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { Show(); });
}

BOOL CToolTipCtrl::Create(QWidget* parent, DWORD /*style*/)
{
    // Every tip of ours shows whether or not its window is active, so the style has no choice
    // to make.
    if (!parent || m_pOwner)
        return FALSE;
    // The owner is a QPointer: once that window is destroyed, HasWindow is false and Create can
    // succeed again.
    m_pOwner = parent;
    return TRUE;
}

BOOL CToolTipCtrl::CreateStandard(QWidget* parent)
{
    if (!Create(parent, TTS_ALWAYSTIP))
        return FALSE;
    // AUTOMATIC comes first because it sets all three times: 50 gives initial 50, reshow 10 and
    // display 500, which the next call raises to 30000.
    SetDelayTime(TTDT_AUTOMATIC, 50);
    SetDelayTime(TTDT_AUTOPOP, 30000);
    SetMaxTipWidth(200);
    return TRUE;
}

void CToolTipCtrl::SetDelayTime(DWORD duration, int milliseconds)
{
    switch (duration) {
    case TTDT_AUTOMATIC:
        m_nInitial = milliseconds;
        m_nAutoPop = 10 * milliseconds;
        m_nReshow = milliseconds / 5;
        break;
    case TTDT_RESHOW:
        m_nReshow = milliseconds;
        break;
    case TTDT_AUTOPOP:
        m_nAutoPop = milliseconds;
        break;
    case TTDT_INITIAL:
        m_nInitial = milliseconds;
        break;
    default:
        break;
    }
}

int CToolTipCtrl::GetDelayTime(DWORD duration) const
{
    switch (duration) {
    case TTDT_RESHOW:
        return m_nReshow;
    case TTDT_AUTOPOP:
        return m_nAutoPop;
    default:
        return m_nInitial;
    }
}

int CToolTipCtrl::SetMaxTipWidth(int width)
{
    const int previous = m_nMaxWidth;
    m_nMaxWidth = width;
    return previous;
}

BOOL CToolTipCtrl::AddTool(QWidget* window, LPCTSTR text)
{
    if (!window)
        return FALSE;
    m_tools[window] = text;
    m_pTool = window;
    m_strText = text;
    return TRUE;
}

CString CToolTipCtrl::GetToolText(QWidget* window) const
{
    const auto found = m_tools.find(window);
    return found == m_tools.end() ? CString() : found->second;
}

void CToolTipCtrl::UpdateTipText(LPCTSTR text, QWidget* window)
{
    if (window != m_pTool)
        return;
    m_tools[window] = text;
    m_strText = text;
    if (QToolTip::isVisible())
        Show();
}

void CToolTipCtrl::Activate(BOOL activate)
{
    m_bActive = activate;
    if (!activate) {
        m_timer.stop();
        QToolTip::hideText();
    }
}

void CToolTipCtrl::RelayEvent()
{
    // A running timer is left alone, so the delay counts from the first move and not from the
    // latest.
    if (!m_bActive || !m_pTool || m_strText.IsEmpty() || m_timer.isActive())
        return;
    m_timer.start(QToolTip::isVisible() ? m_nReshow : m_nInitial);
}

void CToolTipCtrl::RelayEvent(QWidget* window)
{
    const auto found = m_tools.find(window);
    if (found == m_tools.end())
        return;
    if (window != m_pTool) {
        // Without the stop, RelayEvent would find the timer running and the new tool's tip would
        // appear after what was left of the old tool's delay.
        m_timer.stop();
        m_pTool = window;
        m_strText = found->second;
    }
    RelayEvent();
}

void CToolTipCtrl::Show()
{
    // Checked again because the tool's window may have been destroyed, or the text emptied, since
    // the timer started.
    if (!m_bActive || !m_pTool || m_strText.IsEmpty())
        return;
    QToolTip::showText(QCursor::pos() + QPoint(0, 20), BreakIntoLines(ToQString(m_strText), m_nMaxWidth),
                       m_pTool, QRect(), m_nAutoPop);
}
