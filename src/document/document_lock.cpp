/*
 * Reads and sets the lock and modified flags on the global g_pDoc, testing that pointer so that
 * calls made without a document do nothing or answer false.
 */
#include "document/document_lock.h"

#include "document/project_objects.h"
#include "document/vaza_doc.h"
#include "platform/user_interaction.h"

bool IsDocumentLocked()
{
    return g_pDoc && g_pDoc->m_bLocked;
}

BOOL AskToUnlock(const char* question)
{
    // No document counts as unlocked, so no question appears.
    if (!IsDocumentLocked())
        return TRUE;
    if (AfxMessageBox(question, MB_YESNO) != IDYES)
        return FALSE;
    g_pDoc->m_bLocked = FALSE;
    return TRUE;
}

void SetDocumentLocked(bool locked)
{
    if (g_pDoc)
        g_pDoc->m_bLocked = locked;
}

void SetDocumentModified()
{
    if (g_pDoc)
        g_pDoc->SetModifiedFlag(TRUE);
}

bool IsDocumentModified()
{
    return g_pDoc && g_pDoc->IsModified();
}

void SetDocumentUnmodified()
{
    if (g_pDoc)
        g_pDoc->SetModifiedFlag(FALSE);
}
