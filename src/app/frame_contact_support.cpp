// The frame's support command: the project is saved, then the support contact form runs.

#include "app/contact_dlg.h"
#include "app/main_frame.h"
#include "app/process_objects.h"
#include "document/vaza_doc.h"

void CMainFrame::OnContactSupport()
{
    if (!g_pDoc || g_pDoc->GetPathName().IsEmpty()) {
        AfxMessageBox("未打开文件或未输入和保存文件。\n请先尝试在软件中输入数据，在出现有疑问时，可先按提示并对照提示"
                      "及生成的图形进行检查。\n确实无法解决时，请在保存文件后，再使用本功能联系技术支持。");
        return;
    }
    if (g_pDoc->IsModified()) {
        if (AfxMessageBox("需要保存文件才能继续，\n是否保存？", MB_YESNO) != IDYES)
            return;
        if (!g_pDoc->SaveToFile(g_pDoc->GetPathName(), FALSE)) {
            if (g_pDoc->WasSaveDeclined()) {
                AfxMessageBox("文件未保存，未能联系技术支持。");
                return;
            }
            AfxMessageBox("文件保存失败。\n请先尝试在软件中输入数据，在出现有疑问时，可先按提示并对照提示及生成的"
                          "图形进行检查。\n确实无法解决时，请在保存文件后，再使用本功能联系技术支持。");
            return;
        }
        g_pDoc->SetModifiedFlag(FALSE);
    }
    CContactDlg dialog(this);
    dialog.DoModal();
}
