#include "app/main_frame.h"

#include "alignment/pmzd_view.h"
#include "app/command_ids.h"
#include "app/data_view_font.h"
#include "app/help_view.h"
#include "app/html_help_dlg.h"
#include "app/left_view.h"
#include "app/process_objects.h"
#include "app/toolbar_icons.h"
#include "app/update_dlg.h"
#include "app/vaza_app.h"
#include "datainput/data_view.h"
#include "geometry/random_in_range.h"
#include "graphics/draw_view.h"
#include "inspection/ui/jc_view.h"
#include "platform/codepage.h"
#include "platform/cwinapp.h"
#include "platform/document.h"
#include "platform/file_paths.h"
#include "platform/program_paths.h"
#include "platform/status_bar.h"
#include "platform/window_message.h"
#include "setout/ui/dlfy_view.h"
#include "table/flat_splitter_wnd.h"
#include "tools/ui/aux_view.h"
#include "traverse/ui/dx_view.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

#include <ctime>

namespace {

struct ToolbarButton {
    UINT id;               // 0 for a separator
    const char16_t* tip;
};

const ToolbarButton kToolbarButtons[CMainFrame::ToolbarItemCount] = {
    {ID_FILE_NEW, u"新建"},
    {ID_FILE_OPEN, u"打开"},
    {ID_FILE_SAVE, u"保存"},
    {ID_EXPORT_ANDROID, u"导出Tesselin安卓版文件"},
    {ID_TOGGLE_LOCK, u"锁定文件"},
    {0, nullptr},
    {ID_EDIT_CUT, u"剪切"},
    {ID_EDIT_COPY, u"复制"},
    {ID_EDIT_PASTE, u"粘贴"},
    {0, nullptr},
    {ID_FILE_PRINT_SETUP, u"打印设置"},
    {ID_FILE_PRINT_PREVIEW, u"打印预览"},
    {ID_FILE_PRINT, u"打印"},
    {0, nullptr},
    {ID_FONT_HEIGHT_BOX, u"字高"},
    {0, nullptr},
    {ID_LAYOUT_DEFAULT, u"恢复默认布局"},
    {ID_LAYOUT_AUTO_HIDE_LEFT, u"自动隐藏左边窗口"},
    {ID_LAYOUT_MAXIMIZE_DATA, u"最大化右上数据输入窗口"},
    {ID_LAYOUT_MAXIMIZE_RESULT, u"最大化右下计算成果窗口"},
    {ID_LAYOUT_RESTORE_RIGHT, u"右侧上、下窗口恢复默认大小"},
    {0, nullptr},
    {ID_HELP_TOPICS, u"软件帮助"},
    {ID_CONTACT_SUPPORT, u"联系技术支持"},
};

} // namespace

CMainFrame::CMainFrame()
{
    g_pMainFrame = this;
    m_strProgramFolder = CProgramPaths::ProgramFolder();
    m_nLayoutState = 0;
    m_nTabletMode = 0;
    SeedRandom(static_cast<unsigned int>(std::time(nullptr)));
    m_nHelpPage = 180;
    setAttribute(Qt::WA_DeleteOnClose);
}

CMainFrame::~CMainFrame()
{
    if (m_pDocument)
        m_pDocument->m_onTitleChanged = nullptr;
    // The views end with the frame's window.
    g_pLeftView = nullptr;
    g_pDxView = nullptr;
    g_pDrawView = nullptr;
    g_pDrawView2 = nullptr;
    g_pDataView = nullptr;
    g_pPmZdView = nullptr;
    g_pDlFyView = nullptr;
    g_pAuxView = nullptr;
    g_pHelpView = nullptr;
    g_pJcView = nullptr;
    if (g_pMainFrame == this)
        g_pMainFrame = nullptr;
}

BOOL CMainFrame::PreCreateWindow()
{
    m_strTitle = CString("Tesselin") + "13.5";
    setWindowState(windowState() | Qt::WindowMaximized);
    return TRUE;
}

BOOL CMainFrame::LoadFrame(CDocument* document)
{
    m_pDocument = document;
    if (!PreCreateWindow())
        return FALSE;
    // Created maximised, so the first layout already sees the real client size.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        resize(screen->availableGeometry().size());
    BuildMenu();
    BuildCommandMap();
    if (OnCreate() == -1)
        return FALSE;
    if (m_pDocument)
        m_pDocument->m_onTitleChanged = [this] { OnUpdateFrameTitle(); };
    OnUpdateFrameTitle();
    return TRUE;
}

int CMainFrame::OnCreate()
{
    if (!OnCreateClient())
        return -1;
    if (!CreateToolBar())
        return -1;
    if (!CreateStatusBar())
        return -1;
    addToolBar(Qt::TopToolBarArea, m_wndToolBar);
    setWindowIcon(ToolbarIcon("tesselin", 64));
    OnGetMinMaxInfo();
    if (layout())
        layout()->activate();

    CWinApp* app = AfxGetApp();
    g_nFontPt = app ? static_cast<int>(app->GetProfileInt("settings", "FontPt", 9)) : 9;
    ApplyFontSize(0);
    StartUpdateCheck();

    m_pIdleTimer = new QTimer(this);
    m_pIdleTimer->setInterval(250);
    QObject::connect(m_pIdleTimer, &QTimer::timeout, this, [this] {
        if (isVisible())
            UpdateCommandUI();
    });
    m_pIdleTimer->start();
    // The frame sees every event of the program before its window does (eventFilter).
    qApp->installEventFilter(this);
    return 0;
}

BOOL CMainFrame::OnCreateClient()
{
    m_wndSplitter = new CFlatSplitterWnd(1, 2, this);
    SetDlgCtrlID(m_wndSplitter, AFX_IDW_PANE_FIRST);
    setCentralWidget(m_wndSplitter);

    m_wndPaneHolderTop = new QWidget(this);
    SetDlgCtrlID(m_wndPaneHolderTop, IDW_PANE_HOLDER_TOP);
    m_wndPaneHolderTop->setGeometry(0, 0, 0, 0);
    m_wndPaneHolderBottom = new QWidget(this);
    SetDlgCtrlID(m_wndPaneHolderBottom, IDW_PANE_HOLDER_BOTTOM);
    m_wndPaneHolderBottom->setGeometry(0, 0, 0, 0);

    // The ten views in their order, each a child of the frame until it is given a pane.
    auto make = [this](auto* view, int id) {
        view->setParent(this);
        SetDlgCtrlID(view, id);
        view->setGeometry(0, 0, 0, 0);
        return view;
    };
    g_pLeftView = make(new CLeftView(this), IDW_LEFT_VIEW);
    g_pDxView = make(new CDxView(this), IDW_DX_VIEW);
    g_pDrawView = make(new CDrawView(this), IDW_DRAW_VIEW);
    g_pDrawView2 = make(new CDrawView(this), IDW_DRAW_VIEW2);
    g_pDataView = make(new CDataView(this), IDW_DATA_VIEW);
    g_pPmZdView = make(new CPmZdView, IDW_PMZD_VIEW);
    g_pDlFyView = make(new CDlFyView(this), IDW_DLFY_VIEW);
    g_pAuxView = make(new CAuxView(this), IDW_AUX_VIEW);
    g_pHelpView = make(new CHelpView(this), IDW_HELP_VIEW);
    g_pJcView = make(new CJcView(this), IDW_JC_VIEW);
    g_pDataView->RegisterCommands(*this);

    m_wndSplitter->SetPane(0, 0, g_pLeftView);
    m_wndSplitter2 = new CFlatSplitterWnd(2, 1, m_wndSplitter);
    SetDlgCtrlID(m_wndSplitter2, AFX_IDW_PANE_FIRST + 1);
    m_wndSplitter2->SetPane(0, 0, g_pDataView);
    m_wndSplitter2->SetPane(1, 0, g_pDrawView);
    m_wndSplitter->SetPane(0, 1, m_wndSplitter2);
    for (QWidget* shown : {static_cast<QWidget*>(g_pLeftView), static_cast<QWidget*>(g_pDataView),
                           static_cast<QWidget*>(g_pDrawView),
                           static_cast<QWidget*>(m_wndSplitter2)})
        shown->show();

    m_pBackupTimer = new QTimer(this);
    m_pBackupTimer->setInterval(kAutoBackupPeriodMs);
    QObject::connect(m_pBackupTimer, &QTimer::timeout, this,
                     [this] { OnTimer(ID_TIMER_AUTO_BACKUP); });
    m_pBackupTimer->start();
    return TRUE;
}

void CMainFrame::OnGetMinMaxInfo()
{
    // The client area below the menu never gets smaller than 400 × 300.
    setMinimumSize(400, 300 + menuBar()->sizeHint().height());
}

void CMainFrame::OnUpdateFrameTitle()
{
    CString title = m_strTitle;
    if (m_pDocument)
        title += " - " + m_pDocument->GetTitle();
    // Qt shows its modified mark where "[*]" stands.
    setWindowTitle(ToQString(title) + QStringLiteral("[*]"));
    setWindowModified(m_pDocument && m_pDocument->IsModified());
}

BOOL CMainFrame::CreateToolBar()
{
    m_wndToolBar = new QToolBar(this);
    m_wndToolBar->setObjectName(QStringLiteral("toolbar"));
    SetDlgCtrlID(m_wndToolBar, AFX_IDW_TOOLBAR);
    m_wndToolBar->setMovable(true);
    m_wndToolBar->setFloatable(true);
    m_wndToolBar->setAllowedAreas(Qt::AllToolBarAreas);
    m_wndToolBar->setIconSize(QSize(20, 20));
    m_toolbarItems.clear();
    for (const ToolbarButton& button : kToolbarButtons) {
        if (button.id == 0) {
            m_toolbarItems.push_back(m_wndToolBar->addSeparator());
            continue;
        }
        // A command with a menu item shares its action, so both follow one state.
        std::vector<QAction*>& actions = m_actions[button.id];
        QAction* action = nullptr;
        for (QAction* candidate : actions)
            if (candidate->text() == QString::fromUtf16(button.tip) || actions.size() == 1)
                action = candidate;
        if (!action) {
            action = new QAction(QString::fromUtf16(button.tip), this);
            QObject::connect(action, &QAction::triggered, this, [this, id = button.id] { RunCommand(id); });
            actions.push_back(action);
        }
        action->setToolTip(QString::fromUtf16(button.tip));
        action->setIcon(ToolbarIcon(ToolbarIconName(button.id), 20));
        action->setIconVisibleInMenu(false);
        action->setData(button.id);
        m_wndToolBar->addAction(action);
        m_toolbarItems.push_back(action);
    }
    return TRUE;
}

BOOL CMainFrame::CreateStatusBar()
{
    m_wndStatusBar = new CStatusBar(this);
    SetDlgCtrlID(m_wndStatusBar, AFX_IDW_STATUS_BAR);
    const CString blanks(' ', 12);
    // Pane 3 carries the maker's notice.
    m_wndStatusBar->SetIndicators({CString("就绪"), CString("坐标X：") + blanks,
                                   CString("坐标Y：") + blanks, CString("Orvane 道路与轨道测设")});
    setStatusBar(m_wndStatusBar);
    return TRUE;
}

QAction* CMainFrame::ToolbarItem(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_toolbarItems.size()))
        return nullptr;
    return m_toolbarItems[index];
}

void CMainFrame::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    OnSize();
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    if (m_pDocument && !m_pDocument->CanCloseFrame()) {
        event->ignore();
        return;
    }
    event->accept();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event)
{
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile())
            paths << url.toLocalFile();
    event->acceptProposedAction();
    OnDropFiles(paths);
}

void CMainFrame::OnDropFiles(const QStringList& paths)
{
    activateWindow();
    auto* app = dynamic_cast<CVazaApp*>(AfxGetApp());
    if (!app)
        return;
    // The last one stays open.
    for (const QString& path : paths) {
        if (HasSystemForm(path))
            app->OpenDocumentFile(FromQtPath(path));
        else
            AfxMessageBox(NoSystemFormMessage(path));
    }
}
