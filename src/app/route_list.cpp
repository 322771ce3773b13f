// The routes of the project folder in the navigation panel: one project file per route, listed
// by name; choosing one opens it, and routes are added and deleted from the panel.

#include "app/left_view.h"

#include "app/add_riro_dlg.h"
#include "app/process_objects.h"
#include "app/vaza_app.h"
#include "document/vaza_doc.h"
#include "platform/cfile.h"
#include "platform/codepage.h"
#include "platform/cwinapp.h"
#include "platform/file_paths.h"
#include "platform/user_interaction.h"

#include <QComboBox>
#include <QEvent>

#include <algorithm>

namespace {

CVazaApp* App()
{
    return dynamic_cast<CVazaApp*>(AfxGetApp());
}

// A route's name: its file name without the last four characters, the extension.
CString RouteNameOf(const CString& path)
{
    const CString name = path.Mid(path.ReverseFind('\\') + 1);
    return name.Left(std::max(name.GetLength() - 4, 0));
}

} // namespace

void CLeftView::FillRouteList()
{
    if (!m_cbRoute)
        return;
    m_cbRoute->clear();
    if (!g_pDoc)
        return;
    CStringArray files;
    g_pDoc->ListProjectFiles(files);
    // Each entry keeps its file, whose name may differ from the label in letter case.
    for (int i = 0; i < files.GetSize(); ++i)
        m_cbRoute->addItem(ToQString(RouteNameOf(files[i])),
                           QByteArray(files[i].GetString(), files[i].GetLength()));
    const CString title = RouteNameOf(g_pDoc->GetPathName());
    m_cbRoute->setCurrentIndex(title.IsEmpty() ? -1 : m_cbRoute->findText(ToQString(title)));
}

CString CLeftView::RoutePath(int index) const
{
    if (!m_cbRoute || index < 0 || index >= m_cbRoute->count())
        return CString();
    const QByteArray path = m_cbRoute->itemData(index).toByteArray();
    return CString(path.constData(), static_cast<int>(path.size()));
}

void CLeftView::OnRouteSelChange()
{
    const int index = m_cbRoute->currentIndex();
    const CString label = index >= 0 ? FromQString(m_cbRoute->itemText(index)) : CString();
    if (label.IsEmpty() || !g_pDoc || label == RouteNameOf(g_pDoc->GetPathName()))
        return;
    CVazaApp* app = App();
    // A route that was not opened leaves the list showing the route that still is.
    if (!app || !app->OpenDocumentFile(RoutePath(index)))
        FillRouteList();
}

void CLeftView::OnNewRoute()
{
    if (!g_pDoc)
        return;
    const CString path = g_pDoc->GetPathName();
    // A project without a file is saved first, which lists the routes of its folder.
    if (path.IsEmpty()) {
        g_pDoc->DoFileSave();
        return;
    }
    // The save has said why it failed; the new route would drop the edit it could not write.
    if (g_pDoc->IsModified() && !g_pDoc->OnSaveDocument(path))
        return;
    CAddRiroDlg dialog(this);
    if (dialog.DoModal() != IDOK)
        return;
    const CString target = g_pDoc->RoutePathOf(dialog.m_strRiroName);
    CVazaApp* app = App();
    // Kept when the user does not let the current project go: it must not be saved as the new route.
    if (!app || !app->OpenDocumentFile(nullptr))
        return;
    g_pDoc->DoSave(target, TRUE);
}

void CLeftView::OnDeleteRoute()
{
    CVazaApp* app = App();
    if (!app || !g_pDoc || g_pDoc->GetPathName().IsEmpty())
        return;
    if (AfxMessageBox("删除线路文件后不可恢复，\n是否确认删除？", MB_YESNO) != IDYES)
        return;
    // The file goes first, so that one that stays keeps the user on its route as it was.
    try {
        CFile::Remove(g_pDoc->GetPathName());
    } catch (const CFileException& error) {
        // A file gone already is what the user asked for.
        if (error.m_cause != CFileException::fileNotFound) {
            AfxMessageBox("删除失败：" + error.GetErrorMessage(), MB_OK | MB_ICONERROR);
            return;
        }
    }
    const int selected = m_cbRoute->currentIndex();
    const int neighbour = selected - 1 >= 0 ? selected - 1 : selected + 1;
    const CString neighbourPath = RoutePath(neighbour);
    const CString neighbourLabel = RouteNameOf(neighbourPath);

    g_pDoc->SetModifiedFlag(FALSE);
    bool opened = false;
    if (!neighbourLabel.IsEmpty() && PathFileExists(neighbourPath))
        opened = app->OpenDocumentFile(neighbourPath) != nullptr;
    // A route left loaded would be bound to a file that is gone: closing it would lose its data
    // silently and Save would bring the deleted route back.
    if (!opened)
        app->OpenDocumentFile(nullptr);
    FillRouteList();
}

bool CLeftView::OnRouteBoxMouse(QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
        type != QEvent::MouseButtonRelease)
        return false;
    if (!g_pDoc || !g_pDoc->GetPathName().IsEmpty())
        return false;
    // Without a file there are no routes to show: the click opens a project instead.
    if (type == QEvent::MouseButtonRelease) {
        if (CVazaApp* app = App())
            app->OnFileOpen();
        FillRouteList();
    }
    return true;
}

bool CLeftView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_cbRoute && OnRouteBoxMouse(event))
        return true;
    return QWidget::eventFilter(watched, event);
}
