// The frame's menu, accelerators and command routing.

#include "app/command_failure.h"
#include "app/command_ids.h"
#include "app/left_view.h"
#include "app/main_frame.h"
#include "app/menu_item_text.h"
#include "app/process_objects.h"
#include "app/vaza_app.h"
#include "platform/codepage.h"
#include "platform/cfile.h"
#include "platform/file_paths.h"
#include "platform/recent_file_list.h"
#include "platform/status_bar.h"
#include "platform/user_interaction.h"
#include "platform/window_message.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

QAction* CMainFrame::MakeAction(UINT id, const char* text, bool checkable)
{
    auto* action = new QAction(ToQString(text), this);
    action->setCheckable(checkable);
    action->setData(id);
    QObject::connect(action, &QAction::triggered, this, [this, id] { RunCommand(id); });
    m_actions[id].push_back(action);
    return action;
}

void CMainFrame::BuildMenu()
{
    QMenuBar* bar = menuBar();
    // The key an item is labelled with is its shortcut; alternative keys work as well.
    auto add = [this](QMenu* menu, UINT id, const char* text, const char* alternativeKeys = nullptr,
                      bool checkable = false) {
        const MenuItemText item = SplitMenuItemText(text);
        QAction* action = MakeAction(id, item.text, checkable);
        QList<QKeySequence> keys;
        for (const CString& written : {item.keys, CString(alternativeKeys)})
            if (!written.IsEmpty())
                keys << QKeySequence(ToQString(written));
        action->setShortcuts(keys);
        menu->addAction(action);
        return action;
    };

    QMenu* file = bar->addMenu(ToQString("文件(&F)"));
    m_pFileMenu = file;
    add(file, ID_FILE_NEW, "新建\tCtrl+N(&N)");
    add(file, ID_FILE_OPEN, "打开...\tCtrl+O(&O)");
    add(file, ID_SET_PASSWORD, "设置密码");
    add(file, ID_TOGGLE_LOCK, "锁定文件", nullptr, true);
    file->addSeparator();
    add(file, ID_FILE_SAVE, "保存\tCtrl+S(&S)");
    add(file, ID_FILE_SAVE_AS, "另存为(&A)...");
    file->addSeparator();
    add(file, ID_EXPORT_ANDROID, "导出到Tesselin安卓版");
    add(file, ID_EXPORT_RTK, "导出到其他RTK手簿程序");
    add(file, ID_IMPORT_LINE_PARAMETERS, "导入其他软件线路参数");
    add(file, ID_CLOUD_UPLOAD, "云端上传");
    file->addSeparator();
    add(file, ID_FILE_PRINT, "打印...\tCtrl+P(&P)");
    add(file, ID_FILE_PRINT_PREVIEW, "打印预览(&V)");
    add(file, ID_FILE_PRINT_SETUP, "打印设置(&R)...");
    file->addSeparator();
    m_pRecentFilesAnchor = add(file, ID_FILE_MRU_FILE1, "最近的文件");
    file->addSeparator();
    add(file, ID_APP_EXIT, "退出(&X)");
    QObject::connect(file, &QMenu::aboutToShow, this, [this] { FillRecentFileMenu(); });

    QMenu* edit = bar->addMenu(ToQString("编辑(&E)"));
    add(edit, ID_EDIT_UNDO, "撤消\tCtrl+Z(&U)", "Alt+Backspace");
    edit->addSeparator();
    add(edit, ID_EDIT_CUT, "剪切\tCtrl+X(&T)", "Shift+Del");
    add(edit, ID_EDIT_COPY, "复制\tCtrl+C(&C)", "Ctrl+Ins");
    add(edit, ID_EDIT_PASTE, "粘贴\tCtrl+V(&P)", "Shift+Ins");
    edit->addSeparator();
    add(edit, ID_SIMULATE_RIGHT_CLICK, "鼠标右键", nullptr, true);
    add(edit, ID_SIMULATE_MOUSE_MOVE, "鼠标移动", nullptr, true);

    QMenu* view = bar->addMenu(ToQString("视图(&V)"));
    add(view, ID_VIEW_TOOLBAR, "工具栏(&T)", nullptr, true);
    add(view, ID_VIEW_STATUS_BAR, "状态栏(&S)", nullptr, true);
    view->addSeparator();
    QMenu* fontMenu = view->addMenu(ToQString("字体高度"));
    static const char* const kFontItems[6] = {"9（标准）", "10", "12", "14", "16", "18"};
    for (UINT i = 0; i < 6; ++i)
        add(fontMenu, ID_FONT_HEIGHT_9 + i, kFontItems[i], nullptr, true);
    view->addSeparator();
    add(view, ID_LAYOUT_DEFAULT, "默认布局");
    add(view, ID_LAYOUT_AUTO_HIDE_LEFT, "隐藏左边窗口", nullptr, true);
    add(view, ID_LAYOUT_MAXIMIZE_RESULT, "最大化右下窗口", nullptr, true);
    add(view, ID_LAYOUT_MAXIMIZE_DATA, "最大化右上窗口", nullptr, true);
    add(view, ID_LAYOUT_RESTORE_RIGHT, "右侧上下窗口恢复默认");

    QMenu* window = bar->addMenu(ToQString("窗口(&W)"));
    add(window, ID_MODE_TRAVERSE, "导线平差", nullptr, true);
    add(window, ID_MODE_WHOLE_LINE, "全线测设", nullptr, true);
    add(window, ID_MODE_CROSS_SECTION, "横断工程", nullptr, true);
    add(window, ID_MODE_TUNNEL, "隧道分析", nullptr, true);
    add(window, ID_MODE_INSPECTION, "检测资料", nullptr, true);
    add(window, ID_MODE_LOCAL_CURVE, "局部测设", nullptr, true);
    add(window, ID_MODE_TOOLS, "常用工具", nullptr, true);
    window->addSeparator();
    add(window, ID_HELP_TOPICS, "软件帮助", nullptr, true);

    QMenu* help = bar->addMenu(ToQString("帮助(&H)"));
    add(help, ID_HELP_TOPICS, "帮助主题\tF1", nullptr, true);
    help->addSeparator();
    add(help, ID_SOFTWARE_UPDATE, "软件升级\tF3");
    add(help, ID_VISIT_WEB_SITE, "访问官方网站");
    add(help, ID_CONTACT_SUPPORT, "联系技术支持\tF6");
    help->addSeparator();
    add(help, ID_APP_ABOUT, "关于 Tesselin(&A)...");

    for (QMenu* menu : {file, edit, view, fontMenu, window, help})
        QObject::connect(menu, &QMenu::aboutToShow, this, [this] { UpdateCommandUI(); });
}

void CMainFrame::FillRecentFileMenu()
{
    for (QAction* action : m_recentFileActions) {
        m_pFileMenu->removeAction(action);
        std::vector<QAction*>& list = m_actions[action->data().toUInt()];
        std::erase(list, action);
        delete action;
    }
    m_recentFileActions.clear();
    const CRecentFileList* recent = GetRecentFileList();
    const int count = recent ? recent->GetCount() : 0;
    // An empty list shows the placeholder item, greyed.
    m_pRecentFilesAnchor->setVisible(count == 0);
    for (int i = 0; i < count; ++i) {
        // A '&' of the path is shown, not taken for the access key.
        CString path = DisplayPath((*recent)[i]);
        path.Replace("&", "&&");
        CString text;
        text.Format("&%d %s", i + 1, path.GetString());
        QAction* action = MakeAction(ID_FILE_MRU_FILE1 + i, text);
        m_pFileMenu->insertAction(m_pRecentFilesAnchor, action);
        m_recentFileActions.push_back(action);
    }
    UpdateCommandUI();
}

void CMainFrame::BuildCommandMap()
{
    SetCommandHandler(
        ID_VIEW_TOOLBAR, [this] { m_wndToolBar->setVisible(!m_wndToolBar->isVisible()); },
        [this](CCmdUI& ui) { ui.SetCheck(m_wndToolBar && m_wndToolBar->isVisibleTo(this)); });
    SetCommandHandler(
        ID_VIEW_STATUS_BAR, [this] { m_wndStatusBar->setVisible(!m_wndStatusBar->isVisible()); },
        [this](CCmdUI& ui) { ui.SetCheck(m_wndStatusBar && m_wndStatusBar->isVisibleTo(this)); });

    SetCommandHandler(ID_LAYOUT_DEFAULT, [this] { RestoreDefaultLayout(); });
    SetCommandHandler(ID_LAYOUT_AUTO_HIDE_LEFT, [this] { ToggleLeftAutoHide(); },
                      [](CCmdUI& ui) { ui.SetCheck(g_pLeftView && g_pLeftView->GetAutoHide()); });
    SetCommandHandler(ID_LAYOUT_MAXIMIZE_DATA, [this] { MaximizeDataPane(); }, [this](CCmdUI& ui) {
        ui.Enable(IsInnerSplitterShown());
        ui.SetCheck(m_nLayoutState == 1);
    });
    SetCommandHandler(ID_LAYOUT_MAXIMIZE_RESULT, [this] { MaximizeResultPane(); }, [this](CCmdUI& ui) {
        ui.Enable(IsInnerSplitterShown());
        ui.SetCheck(m_nLayoutState == -1);
    });
    SetCommandHandler(ID_LAYOUT_RESTORE_RIGHT, [this] { RestoreRightPanes(); },
                      [this](CCmdUI& ui) { ui.Enable(IsInnerSplitterShown()); });

    SetCommandHandler(ID_CONTACT_SUPPORT, [this] { OnContactSupport(); });
    BuildWorkCommands();

    for (UINT id = ID_FONT_HEIGHT_9; id <= ID_FONT_HEIGHT_18; ++id)
        SetCommandHandler(id, [this, id] { OnFontHeightCommand(id); },
                          [this](CCmdUI& ui) { OnUpdateFontHeightCommand(ui); });
}

void CMainFrame::SetCommandHandler(UINT id, CommandHandler handler, UpdateHandler update)
{
    m_commands[id] = Command{std::move(handler), std::move(update)};
}

CCmdUI CMainFrame::QueryCommandUI(UINT id) const
{
    CCmdUI ui(id);
    const auto found = m_commands.find(id);
    if (found == m_commands.end() || !found->second.handler) {
        ui.Enable(FALSE);
        return ui;
    }
    if (found->second.update)
        found->second.update(ui);
    return ui;
}

void CMainFrame::UpdateCommandUI()
{
    for (const auto& [id, actions] : m_actions) {
        const CCmdUI ui = QueryCommandUI(id);
        for (QAction* action : actions) {
            action->setEnabled(ui.m_bEnabled);
            if (action->isCheckable())
                action->setChecked(ui.m_nCheck != 0);
        }
    }
}

BOOL CMainFrame::RunCommand(UINT id)
{
    const CCmdUI ui = QueryCommandUI(id);
    if (!ui.m_bEnabled)
        return FALSE;
    // The handler may replace the command table (a new document), so it runs from a copy.
    const CommandHandler handler = m_commands[id].handler;
    RunUserCommand([this, id] { return CommandNameOf(id); }, handler);
    UpdateCommandUI();
    return TRUE;
}

CString CMainFrame::CommandNameOf(UINT id) const
{
    // Its menu item, else the button of the frame's panes that carries its id (the data-input
    // view's); a dialog's buttons reuse ids and name no command of the frame.
    std::vector<QString> shown;
    for (QAction* action : ActionsOf(id))
        shown.push_back(action->text());
    for (QAbstractButton* button : findChildren<QAbstractButton*>())
        if (button->window() == this && GetDlgCtrlID(button) == static_cast<int>(id))
            shown.push_back(button->text());
    for (const QString& text : shown)
        if (const CString words = CommandWordsOf(text); !words.IsEmpty())
            return words;
    return CString();
}

std::vector<QAction*> CMainFrame::ActionsOf(UINT id) const
{
    const auto found = m_actions.find(id);
    return found == m_actions.end() ? std::vector<QAction*>() : found->second;
}
