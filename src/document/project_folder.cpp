// The project folder: a project is a folder of routes, one project file per route. The combined
// drawings read every route's whole-line section in turn and then reload the current project,
// however the reading ends.

#include "document/vaza_doc.h"

#include "alignment/pm_element.h"
#include "alignment/pmzd_view.h"
#include "bridge/bridge.h"
#include "document/document_views.h"
#include "document/project_objects.h"
#include "document/project_read_status.h"
#include "model/crypt_file.h"
#include "model/section_read_status.h"
#include "platform/file_paths.h"
#include "platform/user_interaction.h"
#include "platform/wait_cursor.h"

int CVazaDoc::ListProjectFiles(CStringArray& files)
{
    files.RemoveAll();
    if (m_strPathName.IsEmpty())
        return 0;
    const CStringArray names = FindFiles(m_strFolder + "\\*.kvf");
    for (int i = 0; i < names.GetSize(); ++i)
        files.Add(m_strFolder + "\\" + names[i]);
    return 1;
}

CString CVazaDoc::RoutePathOf(const CString& name) const
{
    return PathInFolder(m_strFolder, name + ".kvf");
}

CString CVazaDoc::RouteLabelOf(const CString& path)
{
    int slash = path.ReverseFind('\\');
    if (slash < 0)
        slash = path.ReverseFind('/');
    CString label = path.Mid(slash + 1);
    if (label.GetLength() >= 4 && label.Right(4) == ".kvf")
        label = label.Left(label.GetLength() - 4);
    return label;
}

int CVazaDoc::ReadRouteFiles(const std::function<void(const CString& label)>& drawRoute,
                             const std::function<void()>& begin)
{
    const CString path = m_strPathName;
    if (path.IsEmpty())
        return 0;
    if (IsModified() && !SaveToFile(path, FALSE))
        return 0;
    // The project as it stands, given back when the drawing fails.
    const BOOL modified = IsModified();
    const BOOL locked = m_bLocked;
    if (begin)
        begin();

    CWaitCursor wait;
    m_bQuietLoad = TRUE;
    try {
        ReadRoutes(drawRoute);
    } catch (...) {
        // The models hold another route, or part of one: the project is back before the failure
        // is told and its unsaved work goes to the backup.
        if (ReloadProject(path)) {
            SetModifiedFlag(modified);
            m_bLocked = locked;
        }
        throw;
    }
    ReloadProject(path);
    return 1;
}

BOOL CVazaDoc::ReloadProject(const CString& path)
{
    BOOL reloaded = FALSE;
    try {
        reloaded = OnOpenDocument(path);
    } catch (...) {
        m_bQuietLoad = FALSE;
        ForgetRoutesRead(path);
        throw;
    }
    m_bQuietLoad = FALSE;
    if (!reloaded)
        ForgetRoutesRead(path);
    return reloaded;
}

void CVazaDoc::ForgetRoutesRead(const CString& path)
{
    // Under the project's name, a save would write another route over the project and a backup
    // would keep it as the project's: the name goes before the reset, which may fail as well.
    // The project itself is safe on disk, its changes saved before the routes were read, and the
    // user is told so however the reset ends.
    ClearPathName();
    SetModifiedFlag(FALSE);
    SetTitle("无标题");
    const CString notReadBack = "项目文件“" + DisplayPath(path) +
                                "”未能重新打开。\n项目的更改都已保存在该文件中，可以再次打开该文件继续工作。";
    try {
        OnNewDocument();
    } catch (...) {
        AfxMessageBox(notReadBack, MB_OK | MB_ICONWARNING);
        throw;
    }
    AfxMessageBox(notReadBack, MB_OK | MB_ICONWARNING);
}

void CVazaDoc::ReadRoutes(const std::function<void(const CString& label)>& drawRoute)
{
    CStringArray files;
    ListProjectFiles(files);
    // Routes not read whole are drawn as far as they were read, and named once at the end.
    CString damaged;
    for (int i = 0; i < files.GetSize(); ++i) {
        CCryptFile file;
        if (!file.Open(files[i], CFile::modeRead | CFile::shareDenyNone))
            continue;
        bool found = false;
        try {
            CString line;
            file.ReadString(line, FALSE);
            line.TrimRight();
            // Another route of the project is read with the project's own password.
            if (line == kEncryptedProjectHeader)
                file.SetKey(m_strPassword);
            else if (line != kPlainProjectHeader)
                continue;
            file.ReadString(line, FALSE);
            if (!ReadProjectFileVersion(line, m_nFileVersion) || m_nFileVersion > CurrentFileVersion)
                continue;
            for (;;) {
                if (!file.ReadString(line, TRUE)) {
                    if (file.IsLastLineDamaged())
                        continue;
                    break;
                }
                const int section = FindSectionMarker(line, false);
                CSectionReadStatus status;
                if (section == SectionWholeLine) {
                    found = g_pPmZdView != nullptr;
                    if (found && !g_pPmZdView->ReadProjectSection(&file, &status))
                        damaged += "\n" + RouteLabelOf(files[i]) + "：" +
                                   ProjectSectionName(SectionWholeLine) + "（" +
                                   DescribeSectionDamage(status) + "）";
                    // The route's bridges follow in their own section.
                    continue;
                }
                if (section == SectionBridges && found && g_pBridge &&
                    !g_pBridge->ReadSection(file, &status))
                    damaged += "\n" + RouteLabelOf(files[i]) + "：" + ProjectSectionName(SectionBridges) +
                               "（" + DescribeSectionDamage(status) + "）";
                if (section >= 0 && found)
                    break;
            }
            file.Close();
        } catch (const CFileException&) {
            // A route that cannot be read is left out of the drawing.
            continue;
        }
        // Without its section the model still holds the route before: drawn under this route's
        // name, it would show that one twice.
        if (found && drawRoute)
            drawRoute(RouteLabelOf(files[i]));
    }
    if (!damaged.IsEmpty())
        AfxMessageBox("文件不完整或已损坏：" + damaged, MB_OK | MB_ICONWARNING);
}

void CVazaDoc::DrawRouteCentreLines()
{
    DrawRoutes([] { g_pPmZdView->DrawCenterLine(-1, 0); });
}

void CVazaDoc::DrawRoutePlans(int mode)
{
    DrawRoutes([mode] { g_pPmZdView->DrawPlanSheet(mode); });
}

void CVazaDoc::DrawRoutes(const std::function<void()>& draw)
{
    CDocumentViews& views = DocumentViews();
    if (!views.HasDrawingView() || !g_pPmZdView)
        return;
    ReadRouteFiles(
        [&](const CString& label) {
            draw();
            const CArray<CPmZdView::CPmElement>& chain = g_pPmZdView->m_arrPmElement;
            if (g_pPmZdView->GetPlanElementCount() < 2)
                return;
            const CPmZdView::CPmElement& first = chain[0];
            const CPmZdView::CPmElement& last = chain[chain.GetSize() - 1];
            views.AddRouteName(label, first.m_dStartX, first.m_dStartY, first.m_dStartAzimuth, true);
            views.AddRouteName(label, last.m_dStartX, last.m_dStartY, last.m_dStartAzimuth, false);
        },
        [&] { views.StartRouteDrawing(); });
}
