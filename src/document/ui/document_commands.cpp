// The document's commands on the main frame.

#include "document/vaza_doc.h"

#include "app/command_ids.h"
#include "app/main_frame.h"

// The handlers hold this document and the frame by reference, so both must outlive them. The check
// mark follows m_bLocked each time the update handler runs.
void CVazaDoc::RegisterCommands(CMainFrame& frame)
{
    frame.SetCommandHandler(ID_FILE_SAVE, [this] { DoFileSave(); });
    frame.SetCommandHandler(ID_FILE_SAVE_AS, [this] { DoSave(nullptr); });
    frame.SetCommandHandler(ID_SET_PASSWORD, [this] { OnSetPassword(); });
    frame.SetCommandHandler(ID_TOGGLE_LOCK, [&frame] { frame.OnToggleLock(); },
                            [this](CCmdUI& ui) { ui.SetCheck(m_bLocked ? 1 : 0); });
}
