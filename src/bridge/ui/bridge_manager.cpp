// The bridge manager command of the navigation tree.

#include "app/left_view.h"
#include "app/process_objects.h"
#include "bridge/bridge.h"
#include "bridge/ui/ql_mng_dlg.h"
#include "document/document_lock.h"

// Returns 0 when unlocking is declined. After the dialog closes, the tree is refreshed and its
// first bridge selected, or the parent node when there is none.
int CBridge::OnBridgeManager()
{
    if (!AskToUnlock(kUnlockToUseQuestion))
        return 0;
    CQlMngDlg dialog(*this);
    dialog.DoModal();
    if (g_pLeftView) {
        g_pLeftView->ShowBridges();
        const CArray<HTREEITEM>& items = g_pLeftView->m_arrBridgeNodes;
        g_pLeftView->SelectTreeNode(items.IsEmpty() ? g_pLeftView->m_wholeLineNodes.hBridges : items[0]);
    }
    return 1;
}
