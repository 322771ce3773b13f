// The frame's commands that belong to no single view: the working modes, help, printing of the
// view shown, undo in text fields, the tablet aid, the maker's web page and the file commands
// that only answer with a message.

#include "app/command_ids.h"
#include "app/left_view.h"
#include "app/maker_web_page.h"
#include "app/main_frame.h"
#include "app/stored_text.h"
#include "app/process_objects.h"
#include "app/update_dlg.h"
#include "platform/status_bar.h"
#include "platform/user_interaction.h"
#include "platform/window_message.h"
#include "table/flat_splitter_wnd.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

const struct {
    UINT id;
    int mode;
} kModeCommands[] = {
    {ID_MODE_TRAVERSE, CLeftView::ModeTraverse},     {ID_MODE_WHOLE_LINE, CLeftView::ModeWholeLine},
    {ID_MODE_CROSS_SECTION, CLeftView::ModeCrossSection}, {ID_MODE_TUNNEL, CLeftView::ModeTunnel},
    {ID_MODE_INSPECTION, CLeftView::ModeInspection}, {ID_MODE_LOCAL_CURVE, CLeftView::ModeLocalCurve},
    {ID_MODE_TOOLS, CLeftView::ModeTools},
};

bool IsModeShown(int mode)
{
    return g_pLeftView && g_pLeftView->GetMode() == mode;
}

// The text field with the keyboard focus, null for none.
QWidget* GetFocusedEdit()
{
    QWidget* focus = QApplication::focusWidget();
    if (qobject_cast<QLineEdit*>(focus) || qobject_cast<QTextEdit*>(focus) ||
        qobject_cast<QPlainTextEdit*>(focus))
        return focus;
    return nullptr;
}

bool CanUndo(QWidget* edit)
{
    if (auto* line = qobject_cast<QLineEdit*>(edit))
        return !line->isReadOnly() && line->isUndoAvailable();
    if (auto* text = qobject_cast<QTextEdit*>(edit))
        return !text->isReadOnly() && text->document()->isUndoAvailable();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(edit))
        return !plain->isReadOnly() && plain->document()->isUndoAvailable();
    return false;
}

} // namespace

void CMainFrame::BuildWorkCommands()
{
    for (const auto& command : kModeCommands)
        SetCommandHandler(
            command.id, [mode = command.mode] { if (g_pLeftView) g_pLeftView->SelectMode(mode); },
            [mode = command.mode](CCmdUI& ui) { ui.SetCheck(IsModeShown(mode)); });
    SetCommandHandler(ID_HELP_TOPICS, [this] { OnHelpTopics(); },
                      [](CCmdUI& ui) { ui.SetCheck(IsModeShown(CLeftView::ModeHelp)); });

    SetCommandHandler(ID_SIMULATE_RIGHT_CLICK, [this] { OnSimulateRightClick(); },
                      [this](CCmdUI& ui) { ui.SetCheck(m_nTabletMode == 1); });
    SetCommandHandler(ID_SIMULATE_MOUSE_MOVE, [this] { OnSimulateMouseMove(); },
                      [this](CCmdUI& ui) { ui.SetCheck(m_nTabletMode == 2); });
    SetCommandHandler(ID_EDIT_UNDO, [this] { OnEditUndo(); },
                      [this](CCmdUI& ui) { OnUpdateEditUndo(ui); });

    for (UINT id : {ID_FILE_PRINT, ID_FILE_PRINT_DIRECT, ID_FILE_PRINT_PREVIEW})
        SetCommandHandler(id, [this, id] { OnFilePrint(id); });

    SetCommandHandler(ID_VISIT_WEB_SITE, [this] { OnVisitWebSite(); });
    SetCommandHandler(ID_EXPORT_ANDROID, [this] { OnExportAndroid(); });
    SetCommandHandler(ID_EXPORT_RTK, [this] { OnExportRtk(); });
    SetCommandHandler(ID_IMPORT_LINE_PARAMETERS, [this] { OnImportLineParameters(); });
    SetCommandHandler(ID_SOFTWARE_UPDATE, [this] { OnSoftwareUpdate(); });
    // "云端上传" is offered and does nothing.
    SetCommandHandler(ID_CLOUD_UPLOAD, [] {});
}

void CMainFrame::SetStatusText(CString text)
{
    if (!m_wndStatusBar)
        return;
    m_wndStatusBar->SetPaneText(0, text);
    m_wndStatusBar->repaint();
}

void CMainFrame::OnSimulateRightClick()
{
    m_nTabletMode = 1;
}

void CMainFrame::OnSimulateMouseMove()
{
    m_nTabletMode = 2;
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        if (m_nTabletMode > 0 && watched->isWidgetType())
            return OnTabletTap(static_cast<QWidget*>(watched), static_cast<QMouseEvent*>(event));
        break;
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
        // F3 and Alt+F3 belong to the update, whichever window has the keyboard.
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
            event->accept();
            if (event->type() == QEvent::KeyPress) {
                if (static_cast<QKeyEvent*>(event)->modifiers() & Qt::AltModifier)
                    OnSoftwareUpdateAlt();
                else
                    OnSoftwareUpdate();
            }
            return true;
        }
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

bool CMainFrame::OnTabletTap(QWidget* target, QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return false;
    // The tap's press and double click stay away from the window, as a mouse captured by the
    // frame would keep them; its release ends the mode.
    if (event->type() != QEvent::MouseButtonRelease)
        return true;
    const int mode = m_nTabletMode;
    m_nTabletMode = 0;
    if (mode == 1) {
        const QPointF local = event->position();
        const QPointF global = event->globalPosition();
        QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::RightButton, Qt::RightButton,
                          event->modifiers());
        QApplication::sendEvent(target, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::RightButton,
                            Qt::NoButton, event->modifiers());
        QApplication::sendEvent(target, &release);
        // A real right click ends in the window's context menu.
        QContextMenuEvent menu(QContextMenuEvent::Mouse, local.toPoint(), global.toPoint(),
                               event->modifiers());
        QApplication::sendEvent(target, &menu);
    }
    return true;
}

void CMainFrame::OnFilePrint(UINT id)
{
    QWidget* target = GetRightPaneWindow();
    if (target && target == m_wndSplitter2)
        target = m_wndSplitter2->GetPane(1, 0);
    SendMessage(target, WM_COMMAND, id);
}

void CMainFrame::OnEditUndo()
{
    QWidget* edit = GetFocusedEdit();
    if (auto* line = qobject_cast<QLineEdit*>(edit))
        line->undo();
    else if (auto* text = qobject_cast<QTextEdit*>(edit))
        text->undo();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(edit))
        plain->undo();
}

void CMainFrame::OnUpdateEditUndo(CCmdUI& cmdUI) const
{
    QWidget* edit = GetFocusedEdit();
    cmdUI.Enable(edit && CanUndo(edit));
}

namespace {

void RunUpdateCommand(CUpdateDlg& dialog, int mode)
{
    dialog.Create();
    dialog.SetServerMode(mode);
    dialog.ShowCentred();
    dialog.OnCheckUpdate();
}

} // namespace

void CMainFrame::OnSoftwareUpdate()
{
    RunUpdateCommand(*m_dlgUpdate, 1);
}

void CMainFrame::OnSoftwareUpdateAlt()
{
    RunUpdateCommand(*m_dlgUpdate, 0);
}

void CMainFrame::StartUpdateCheck()
{
    m_dlgUpdate = std::make_unique<CUpdateDlg>(this);
    if (CUpdateDlg::ServerAddress().IsEmpty() || !m_dlgUpdate->m_bAutoPrompt)
        return;
    m_dlgUpdate->Create();
    m_dlgUpdate->OnCheckUpdate();
}

void CMainFrame::OnVisitWebSite()
{
    OpenUrl(kMakerWebPage);
}

// The three answers below are kept encoded.
void CMainFrame::OnExportAndroid()
{
    AfxMessageBox(StoredText("mi}zzHf|mI2U1!KOm!!71)ftge{E4i)Jzm*P4Z]VBm{GCI7{}PxLCI7-IIz~1i2)2PIj1gOUc!(jg}V.})z)m64-:Z]9z2-T_m{Gz(!*geLI9:Gj^I)Og)O92E]c_Go"),
                  MB_OK | MB_ICONINFORMATION);
    if (!g_pLeftView)
        return;
    g_pLeftView->SelectMode(CLeftView::ModeHelp);
    g_pLeftView->SelectTreeNode(g_pLeftView->m_helpNodes.hSolutions);
}

void CMainFrame::OnExportRtk()
{
    AfxMessageBox(StoredText("mi}zzHf|mI1-mix{gi|zjq3l*PI-mI}zzHf|ge{KxPExzm*P4Z]VBmrImH.-PH(2U4Lc}I.ggi|zjm}Zzm*c1I1|XRTfXlz6c!z:_}zlOi-P|61EUIE:mPzsPZ]Vb"),
                  MB_OK | MB_ICONINFORMATION);
}

void CMainFrame::OnImportLineParameters()
{
    AfxMessageBox(StoredText("mi}zzHf|mI2O9eLTc2{!:PVg1K}Uco4r9I(|zmIjzm*P4Z]VBmrIUHIE4i)J|2{w}).g2K.-CoI~|62)Pg-zzKtj2)7V24!Kxj*Z|1O:xG]Vb"),
                  MB_OK | MB_ICONINFORMATION);
}
