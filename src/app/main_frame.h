#pragma once
// The program's one top-level window: menu, toolbar with the font-size box, status bar, the outer
// splitter (navigation panel | right-hand area) and the inner splitter (data input above a result
// view), and the ten views, created once and kept until the frame closes. Views move in and out
// of the panes by name (SwitchView); commands run by id (RunCommand), from the menu, the toolbar,
// the keyboard or a test.

#include "platform/cfont.h"
#include "platform/cmd_ui.h"
#include "platform/cstring.h"
#include "platform/cstringarray.h"
#include "platform/types.h"

#include <QMainWindow>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class CDocument;
class CFlatSplitterWnd;
class CHtmlHelpDlg;
class CUpdateDlg;
class CStatusBar;
class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QMouseEvent;
class QTimer;
class QToolBar;

class CMainFrame : public QMainWindow {
public:
    using CommandHandler = std::function<void()>;
    using UpdateHandler = std::function<void(CCmdUI&)>;

    // Toolbar items, buttons and separators, in their order; item 14 holds the font-size box.
    enum { ToolbarItemCount = 24, FontBoxItem = 14 };

    CMainFrame();
    ~CMainFrame() override;

    // The class library's frame creation: window styles and title, menu, then OnCreate (which
    // builds the client area first). FALSE when the frame could not be created.
    BOOL LoadFrame(CDocument* document);
    virtual BOOL PreCreateWindow();
    int OnCreate();
    BOOL OnCreateClient();

    CDocument* GetActiveDocument() const { return m_pDocument; }
    const CString& GetTitle() const { return m_strTitle; }
    // The window title: the frame's title, then " - " and the document's title.
    void OnUpdateFrameTitle();

    // Commands. A command without a handler is disabled, as in the class library.
    void SetCommandHandler(UINT id, CommandHandler handler, UpdateHandler update = {});
    // Runs an enabled command; FALSE when it has no handler or is disabled. An exception out of
    // the handler is reported in a message naming the command (RunUserCommand).
    BOOL RunCommand(UINT id);
    // The command as the user knows it: the text of its menu item or button; empty for none.
    CString CommandNameOf(UINT id) const;
    // Asks every command's update handler and sets its menu items and buttons.
    void UpdateCommandUI();
    CCmdUI QueryCommandUI(UINT id) const;
    std::vector<QAction*> ActionsOf(UINT id) const;
    QAction* ToolbarItem(int index) const;

    // View switching and layout.
    void SwitchView(CString name);
    void RestoreDefaultLayout();
    void RestoreRightPanes();
    void MaximizeDataPane();
    void MaximizeResultPane();
    // Maximises the result pane, or restores the default layout when it already is.
    void ToggleResultPane();
    void ToggleLeftAutoHide();
    // The window that fills the right-hand area: the inner splitter or one view.
    QWidget* GetRightPaneWindow() const;
    bool IsInnerSplitterShown() const;

    // The data-view font size and its box.
    void ApplyFontSize(int nPt);
    void OnFontHeightSelChange();
    void OnFontHeightCommand(UINT id);
    void OnUpdateFontHeightCommand(CCmdUI& cmdUI) const;

    // Files dropped on the frame (their Linux paths) open one after the other, as File Open would
    // open them.
    void OnDropFiles(const QStringList& paths);

    // The smallest size the frame can be dragged to.
    void OnGetMinMaxInfo();

    // The help page of the current context, which the help command opens.
    void SetHelpPage(int nPage) { m_nHelpPage = nPage; }

    // Timers of the frame; the automatic-backup timer (4389) ticks every three minutes.
    virtual void OnTimer(UINT id);
    // File > "锁定文件": the project's lock on or off.
    void OnToggleLock();
    // Help > "联系技术支持": saves the project when asked, then runs the support contact form.
    void OnContactSupport();

    // Shows a help page, at a bookmark when one is given, in a new help dialog above the calling
    // window: first over the right half of the frame, afterwards where the user left it. TRUE.
    BOOL ShowHelpTopic(int nPage, CString strBookmark, QWidget* pParent);
    // Help > "帮助主题": the help page of the current context.
    void OnHelpTopics();
    // Pane 0 of the status bar, repainted at once.
    void SetStatusText(CString text);

    // Edit > "鼠标右键" and "鼠标移动": the next tap becomes a right click at the tapped point, or
    // only moves the pointer.
    void OnSimulateRightClick();
    void OnSimulateMouseMove();
    // Print, print at once and preview go to the view shown, or to the lower one of two.
    void OnFilePrint(UINT id);
    // Edit > "撤消" for the focused text field.
    void OnEditUndo();
    void OnUpdateEditUndo(CCmdUI& cmdUI) const;
    void OnVisitWebSite();
    // Help > "软件升级" (F3) asks the update server in request mode, Alt+F3 in direct mode; the
    // window is shown centred and checks at once.
    void OnSoftwareUpdate();
    void OnSoftwareUpdateAlt();
    // The check at start-up, hidden, while the user keeps the automatic prompt on and a server
    // is configured.
    void StartUpdateCheck();
    // The messages of File > "导出到Tesselin安卓版", "导出到其他RTK手簿程序", "导入其他软件线路参数".
    void OnExportAndroid();
    void OnExportRtk();
    void OnImportLineParameters();

    QWidget* m_wndPaneHolderTop = nullptr;
    QWidget* m_wndPaneHolderBottom = nullptr;
    CString m_strProgramFolder;
    CStatusBar* m_wndStatusBar = nullptr;
    int m_nLayoutState = 0;   // 0 default, 1 data pane maximised, -1 result pane maximised
    CString m_strCurrentView; // the layout SwitchView showed last
    CFont m_fontFontBar;
    QComboBox* m_cbFontHeight = nullptr;
    QLabel* m_stFontHeight = nullptr;
    CFlatSplitterWnd* m_wndSplitter = nullptr;
    CFlatSplitterWnd* m_wndSplitter2 = nullptr;
    QToolBar* m_wndToolBar = nullptr;
    int m_nTabletMode = 0;   // 0 none, 1 the next tap is a right click, 2 it only moves the pointer
    int m_nHelpPage = 180;
    std::unique_ptr<CHtmlHelpDlg> m_dlgHelp;
    std::unique_ptr<CUpdateDlg> m_dlgUpdate;

protected:
    // Every event of the program passes here first: the tablet modes' tap and the update key.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    struct Command {
        CommandHandler handler;
        UpdateHandler update;
    };

    void BuildMenu();
    void BuildCommandMap();
    // The working modes, help, printing, undo, the tablet aid and the remaining file commands.
    void BuildWorkCommands();
    bool OnTabletTap(QWidget* target, QMouseEvent* event);
    QAction* MakeAction(UINT id, const char* text, bool checkable = false);
    void FillRecentFileMenu();
    BOOL CreateToolBar();
    BOOL CreateStatusBar();
    void ScaleToolBar(int textHeight);
    void OnSize();
    // The pane holders keep both inner panes filled when a view leaves them.
    void FillEmptyInnerPanes();

    CDocument* m_pDocument = nullptr;
    CString m_strTitle;
    std::map<UINT, Command> m_commands;
    std::map<UINT, std::vector<QAction*>> m_actions;
    std::vector<QAction*> m_toolbarItems;
    QMenu* m_pFileMenu = nullptr;
    QAction* m_pRecentFilesAnchor = nullptr;
    std::vector<QAction*> m_recentFileActions;
    QWidget* m_pFontBox = nullptr;
    QTimer* m_pBackupTimer = nullptr;
    QTimer* m_pIdleTimer = nullptr;
};
