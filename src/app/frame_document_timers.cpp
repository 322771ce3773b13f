// The frame's part in the project document: the automatic-backup timer and the lock command.

#include "app/backup_timer.h"
#include "app/command_ids.h"
#include "app/main_frame.h"
#include "app/process_objects.h"
#include "document/vaza_doc.h"

int g_nBackupTick = 0;

void CMainFrame::OnTimer(UINT id)
{
    if (id != ID_TIMER_AUTO_BACKUP || !g_pDoc || !g_pDoc->IsModified())
        return;
    ++g_nBackupTick;
    if (g_nBackupTick % 5 == 0) {
        g_nBackupTick = 0;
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
