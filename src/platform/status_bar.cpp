/*
 * Turns a list of texts into a row of label panes and lets callers change, read and restore them
 * by index. The labels and their first texts sit in two vectors filled together, so one bounds
 * check against the pane count serves both.
 */
#include "platform/status_bar.h"

#include "platform/codepage.h"

#include <QFontMetrics>
#include <QLabel>

CStatusBar::CStatusBar(QWidget* parent) : QStatusBar(parent)
{
    setSizeGripEnabled(true);
}

BOOL CStatusBar::SetIndicators(const std::vector<CString>& texts)
{
    // Deleting a label also takes it out of the status bar, so a second call starts with no panes
    // left over.
    for (QLabel* pane : m_panes)
        delete pane;
    m_panes.clear();
    m_initialTexts = texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        auto* pane = new QLabel(ToQString(texts[i]), this);
        pane->setFrameShape(QFrame::Panel);
        pane->setFrameShadow(QFrame::Sunken);
        if (i == 0) {
            addWidget(pane, 1);
        } else {
            // The first text gives the pane its width, as the class library sizes its panes.
            pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(pane->text()) + 8);
            addPermanentWidget(pane);
        }
        m_panes.push_back(pane);
    }
    return TRUE;
}

BOOL CStatusBar::SetPaneText(int index, LPCTSTR text, BOOL update)
{
    if (index < 0 || index >= GetCount())
        return FALSE;
    m_panes[index]->setText(ToQString(CString(text)));
    // repaint() draws at once, so the text shows even while the caller keeps the event loop
    // waiting.
    if (update)
        m_panes[index]->repaint();
    return TRUE;
}

BOOL CStatusBar::RestorePaneText(int index)
{
    return index >= 0 && index < GetCount() && SetPaneText(index, m_initialTexts[static_cast<std::size_t>(index)]);
}

CString CStatusBar::GetPaneText(int index) const
{
    if (index < 0 || index >= GetCount())
        return CString();
    return FromQString(m_panes[index]->text());
}
