// The frame's part in the project document: the automatic-backup timer and the lock command.

#include "app/command_ids.h"
#include "app/main_frame.h"
#include "app/process_objects.h"
#include "document/vaza_doc.h"

void CMainFrame::OnTimer(UINT id)
{
    if (id != ID_TIMER_AUTO_BACKUP || !g_pDoc || !g_pDoc->IsModified())
        return;
    // Counted per project: a project opened after another starts again at the first tick.
    int& ticks = g_pDoc->m_nBackupTick;
    ++ticks;
    if (ticks % 5 == 0) {
        ticks = 0;
        g_pDoc->AutoBackup(3);
    } else {
        g_pDoc->AutoBackup(2);
    }
}

void CMainFrame::OnToggleLock()
{
    if (!g_pDoc)
        return;
    setFocus();
    g_pDoc->m_bLocked = !g_pDoc->m_bLocked;
}
