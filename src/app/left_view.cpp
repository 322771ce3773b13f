#include "app/left_view.h"

#include "alignment/pmzd_view.h"
#include "app/command_failure.h"
#include "app/data_view_font.h"
#include "app/main_frame.h"
#include "app/process_objects.h"
#include "app/toolbar_icons.h"
#include "crosssection/hdm.h"
#include "datainput/data_view.h"
#include "document/vaza_doc.h"
#include "graphics/draw_view.h"
#include "platform/codepage.h"
#include "platform/colorref.h"
#include "platform/gdi_objects.h"
#include "platform/window_styles.h"
#include "setout/ui/dlfy_view.h"
#include "table/flat_splitter_wnd.h"
#include "table/property_list.h"
#include "tools/ui/aux_view.h"
#include "traverse/ui/dx_view.h"

#include <QComboBox>
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QScreen>
#include <QTextLayout>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace {

const int kAutoHideTimerMs = 500;
const int kToolTipDelayMs = 50;
const int kToolTipShowMs = 30000;
// Below this width of a maximised window the trees go without buttons and root lines.
const int kNarrowScreenWidth = 900;
// A drop-down box is its selection field and a border of three pixels above and below.
const int kComboBorders = 6;
const int kComboDropDownHeight = 300;

const COLORREF kCurrentTabFill = 0xFFF0F0;
const COLORREF kCurrentTabFrame = 0xD6A273;

const int kTreeIds[CLeftView::ModeCount] = {1001, 1000, 1005, 1006, 1007, 1002, 1003, 1004};
const char* const kTabCaptions[CLeftView::ModeCount] = {
    "导\r\n线\r\n平\r\n差", "全\r\n线\r\n测\r\n设", "横\r\n断\r\n工\r\n程", "隧\r\n道\r\n分\r\n析",
    "检\r\n测\r\n资\r\n料", "局\r\n部\r\n测\r\n设", "常\r\n用\r\n工\r\n具", "软\r\n件\r\n帮\r\n助",
};
// The pictures of the tree images 0 to 5. Image 1 is the current node of a table that a check
// marks, whatever the check found: it shows no tick, which would claim results.
const char* const kNodeImages[] = {"tree_leaf",  "tree_leaf_current", "tree_leaf_selected",
                                   "tree_fault", "tree_folder",       "tree_folder_open"};

// The property rows of the local-curve mode: caption, editor kind, tip.
struct PropertyRow {
    const char* caption;
    int type;
    const char* tip;
};
const PropertyRow kPropertyRows[] = {
    {"方式：", 10, "选择放样方式"},
    {"设站：", 9,
     "采用极坐标法时请选择放样时的测站点，任意直线支距法时为直线起点(坐标原点)。如为其它点，"
     "请直接输入坐标，X、Y中间以半角分号分隔。仅对极坐标法及任意直线支距法有效。"},
    {"后视：", 9,
     "采用极坐标法时请选择放样时的后视点，任意直线支距法时为直线终点(X轴方向)。如为其它点，"
     "请直接输入坐标，X、Y中间以半角分号分隔。仅对极坐标法及任意直线支距法有效。"},
    {"夹角：", 7, "边桩与道路切线的夹角，左负右正，不输则默认为90度。"},
    {"左边距：", 8, "需计算左边桩时输入。多个边桩以分号分隔"},
    {"右边距：", 8, "需计算右边桩时输入。多个边桩以分号分隔"},
    {"加桩：", 8, "加桩，输入多个桩号时用分号分隔"},
};

// The shared font, in a weight of its own.
QFont SharedFont(int weight)
{
    LOGFONT logFont;
    if (!g_Font.GetLogFont(&logFont))
        return g_Font.ToQFont();
    logFont.lfWeight = weight;
    CFont font;
    font.CreateFontIndirect(logFont);
    return font.ToQFont();
}

// The height of a line of text as drawn, with the glyphs of whatever font supplies them.
int TextHeight(const QFont& font, const QString& text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return static_cast<int>(std::ceil(line.height()));
}

// The route box refills its list each time it drops down.
class CRouteBox : public QComboBox {
public:
    using QComboBox::QComboBox;

    void showPopup() override
    {
        if (m_onDropDown)
            m_onDropDown();
        QComboBox::showPopup();
    }

    std::function<void()> m_onDropDown;
};

// The panel's tips show 50 ms after the pointer stops.
class CToolTipStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == QStyle::SH_ToolTip_WakeUpDelay)
            return kToolTipDelayMs;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

CLeftView::CLeftView(QWidget* parent) : QWidget(parent)
{
    m_arrCustomTableNodes.SetSize(CustomTableCount);
    for (int mode = 0; mode < ModeCount; ++mode)
        m_strTabCaption[mode] = kTabCaptions[mode];
    m_pAutoHideTimer = new QTimer(this);
    m_pAutoHideTimer->setInterval(kAutoHideTimerMs);
    QObject::connect(m_pAutoHideTimer, &QTimer::timeout, this,
                     [this] { OnTimer(ID_TIMER_AUTO_HIDE); });
}

void CLeftView::DoDataExchange()
{
    auto* route = new CRouteBox(this);
    route->m_onDropDown = [this] { FillRouteList(); };
    m_cbRoute = route;
    SetDlgCtrlID(m_cbRoute, IDC_ROUTE);
    m_cbRoute->installEventFilter(this);
    QObject::connect(m_cbRoute, &QComboBox::activated, this, [this](int) { OnRouteSelChange(); });

    auto button = [this](int id, const char* text) {
        auto* made = new QToolButton(this);
        SetDlgCtrlID(made, id);
        if (text) {
            made->setText(ToQString(text));
            made->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        }
        return made;
    };
    m_btnNewRoute = button(IDC_NEW_ROUTE, "添加");
    m_btnDeleteRoute = button(IDC_DELETE_ROUTE, "删除");
    m_btnAutoHide = button(IDC_AUTO_HIDE, nullptr);
    QObject::connect(m_btnNewRoute, &QToolButton::clicked, this, [this] { OnNewRoute(); });
    QObject::connect(m_btnDeleteRoute, &QToolButton::clicked, this, [this] { OnDeleteRoute(); });
    QObject::connect(m_btnAutoHide, &QToolButton::clicked, this, [this] { OnAutoHideButton(); });

    for (int mode = 0; mode < ModeCount; ++mode) {
        m_pTree[mode] = new CTree(this);
        SetDlgCtrlID(m_pTree[mode], kTreeIds[mode]);
        m_pTree[mode]->hide();
    }
    m_pPropertyList = new CPropertyList;
    m_pPropertyList->Create(WS_CHILD | WS_BORDER | LVS_REPORT | LVS_SINGLESEL, CRect(), this,
                            IDC_PROPERTY_LIST);
    for (QWidget* shown : {static_cast<QWidget*>(m_cbRoute), static_cast<QWidget*>(m_btnNewRoute),
                           static_cast<QWidget*>(m_btnDeleteRoute),
                           static_cast<QWidget*>(m_btnAutoHide)})
        shown->show();
}

void CLeftView::OnInitialUpdate()
{
    const bool first = !m_cbRoute;
    if (first)
        DoDataExchange();
    SetAutoHide(FALSE);
    if (!first)
        return;
    FillRouteList();
    m_btnNewRoute->setIcon(ToolbarIcon("route_add", 16));
    m_btnDeleteRoute->setIcon(ToolbarIcon("route_delete", 16));
    SetUpToolTips();

    // The width a maximised window gets: the screen's working area.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen && screen->availableGeometry().width() < kNarrowScreenWidth)
        for (CTree* tree : m_pTree)
            tree->ModifyStyle(TVS_HASBUTTONS | TVS_LINESATROOT, 0);

    m_imageList.Create(16, 16, ILC_COLOR24, 6, 0);
    for (const char* picture : kNodeImages)
        m_imageList.Add(ToolbarIcon(picture, 16).pixmap(16, 16));
    for (int mode = 0; mode < ModeCount; ++mode) {
        m_pTree[mode]->m_nIndex = mode;
        m_pTree[mode]->SetImageList(&m_imageList);
    }
    BuildTrees(-1);
    SetUpPropertyList();
    RecalcLayout();
}

void CLeftView::SetUpToolTips()
{
    auto* style = new CToolTipStyle;
    style->setParent(this);
    const struct {
        QWidget* tool;
        const char* tip;
    } tools[] = {
        {m_btnAutoHide, "自动隐藏"},
        {m_btnNewRoute, "在当前项目下新建一条线路"},
        {m_btnDeleteRoute, "删除当前线路"},
        {m_cbRoute, "切换当前项目下的不同线路"},
    };
    for (const auto& entry : tools) {
        entry.tool->setStyle(style);
        entry.tool->setToolTip(ToQString(entry.tip));
        entry.tool->setToolTipDuration(kToolTipShowMs);
    }
}

void CLeftView::SetUpPropertyList()
{
    m_pPropertyList->InsertColumn(0, "项目", 0, 60);
    m_pPropertyList->InsertColumn(1, "数据", 0, 120);
    const int rows = static_cast<int>(std::size(kPropertyRows));
    m_pPropertyList->m_arrItem.SetSize(rows);
    for (int row = 0; row < rows; ++row) {
        m_pPropertyList->InsertItem(row, kPropertyRows[row].caption);
        m_pPropertyList->m_arrItem[row].m_nType = kPropertyRows[row].type;
        m_pPropertyList->m_arrItem[row].m_strTip = kPropertyRows[row].tip;
    }
}

int CLeftView::RouteFieldHeight() const
{
    return static_cast<int>(g_nTextHeight * 1.2 + 4) & 0xFFFF;
}

void CLeftView::RecalcLayout()
{
    if (!m_pTree[0])
        return;
    const int h = g_nTextHeight;
    const int H = g_nRowHeight;
    const int L = 0;
    const int T = 0;
    const int R = width();
    const int B = height();

    m_cbRoute->setFont(g_Font.ToQFont());
    const int e = RouteFieldHeight();
    m_cbRoute->setGeometry(L + 3 * h, 5, std::max(R - 3 * h - L - 8, 16), e + kComboBorders);
    m_cbRoute->setMaxVisibleItems(std::max(1, kComboDropDownHeight / e));

    const int y0 = T + 12 + e;
    const int bw = std::min(10 * h, std::max((R - H - L - 20) / 2, 16));
    m_btnNewRoute->setGeometry(L + 5, y0 + 2, bw, H - 2);
    m_btnDeleteRoute->setGeometry(L + 10 + bw, y0 + 2, bw, H - 2);
    m_btnAutoHide->setGeometry(std::max(L + 12 + 2 * bw, R - H), y0 + 2, H - 2, H - 2);

    const int areaLeft = L + H + 2;
    const int areaTop = y0 + 3 + H;
    const int areaWidth = std::max(R - 1 - areaLeft, 0);
    int treeBottom = B;
    m_pPropertyList->hide();
    m_pPropertyList->UpdateRowHeight();
    if (m_nMode == ModeLocalCurve) {
        // The property list takes the bottom of the area, under the tree.
        treeBottom = std::max(B - 15 * h + 10, areaTop);
        m_pPropertyList->setGeometry(areaLeft, treeBottom, areaWidth + 1, std::max(B - treeBottom, 0));
        m_pPropertyList->show();
    }
    for (int mode = 0; mode < ModeCount; ++mode) {
        CTree* tree = m_pTree[mode];
        if (mode == m_nMode) {
            tree->setGeometry(areaLeft, areaTop, areaWidth, std::max(treeBottom - areaTop, 0));
            tree->show();
        } else {
            tree->hide();
        }
        tree->SetItemHeight(static_cast<int>(1.5 * h) & 0xFFFF);
        tree->setFont(g_Font.ToQFont());
    }
    update();
}

void CLeftView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    RecalcLayout();
}

void CLeftView::paintEvent(QPaintEvent* /*event*/)
{
    if (m_bRefreshPending) {
        m_bRefreshPending = FALSE;
        // Run once the paint is over: the refresh lays out and switches views.
        QTimer::singleShot(0, this, [this] { RefreshFromDocument(); });
    }

    QPainter painter(this);
    const QPalette& colours = palette();
    const int R = width();
    const int B = height();
    const int H = g_nRowHeight;
    const int h = g_nTextHeight;
    painter.fillRect(rect(), colours.color(QPalette::Button));

    const int t0 = m_cbRoute ? RouteFieldHeight() + 12 : 30;
    const QFont regular = g_Font.ToQFont();
    const QFont bold = SharedFont(600);
    const QString sample = QString::fromUtf16(u"导");
    const int ch = TextHeight(regular, sample);
    const int cw = QFontMetrics(regular).horizontalAdvance(sample);

    painter.setFont(regular);
    painter.setPen(colours.color(QPalette::ButtonText));
    painter.drawText(QRect(QPoint(2, 2), QPoint(3 * h + 2 - 1, t0 - 1)),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, ToQString("线路:"));

    const QColor shadow = colours.color(QPalette::Shadow);
    const QColor highlight = colours.color(QPalette::Light);
    for (int offset = 0; offset < 2; ++offset) {
        painter.setPen(offset == 0 ? shadow : highlight);
        painter.drawLine(0, t0 + offset, R - 1 - offset, t0 + offset);
        painter.drawLine(R - 1 - offset, t0 + offset, R - 1 - offset, H + t0);
    }
    const int frameTop = H + t0 + 2;
    painter.setPen(shadow);
    painter.drawLine(H + 1, frameTop, R - 1, frameTop);
    painter.drawLine(H + 1, frameTop, H + 1, B - 1);
    painter.setPen(highlight);
    painter.drawLine(H + 1, B - 1, R - 1, B - 1);
    painter.drawLine(R - 1, frameTop, R - 1, B - 1);

    const int tabHeight = 4 * ch + 10;
    for (int mode = 0; mode < ModeCount; ++mode) {
        const int top = t0 + 6 + H + mode * tabHeight;
        m_rcTab[mode] = CRect(0, top, H, top + tabHeight);
        const QRect tab(0, top, H, tabHeight);
        if (mode == m_nMode) {
            painter.fillRect(tab, ToQColor(kCurrentTabFill));
            painter.setPen(ToQColor(kCurrentTabFrame));
            painter.drawRect(tab.adjusted(0, 0, -1, -1));
            painter.setFont(bold);
        } else {
            painter.setPen(shadow);
            painter.drawLine(3, top + tabHeight - 1, H - 1 - 3, top + tabHeight - 1);
            painter.setFont(regular);
        }
        // One character a line, a line every ch pixels.
        painter.setPen(Qt::black);
        const QStringList lines = ToQString(m_strTabCaption[mode]).split(QStringLiteral("\r\n"));
        for (int line = 0; line < lines.size(); ++line)
            painter.drawText(QRect(tab.left() + (H - cw) / 2, top + 5 + line * ch, H, ch),
                             Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, lines[line]);
    }
}

void CLeftView::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    const CPoint point(event->position().toPoint().x(), event->position().toPoint().y());
    for (int mode = 0; mode < ModeCount; ++mode) {
        if (mode != m_nMode && m_rcTab[mode].PtInRect(point)) {
            SelectMode(mode);
            return;
        }
    }
}

CTree* CLeftView::GetTree(int mode) const
{
    return mode >= 0 && mode < ModeCount ? m_pTree[mode] : nullptr;
}

void CLeftView::SelectNode(int mode, HTREEITEM node, bool deselectFirst)
{
    CTree* tree = GetTree(mode);
    if (!tree)
        return;
    if (deselectFirst)
        tree->SelectItem(nullptr);
    tree->SelectItem(node);
}

void CLeftView::SelectMode(int mode)
{
    if (mode == m_nMode)
        return;
    m_nMode = mode;
    RecalcLayout();
    update();
    if (!m_pTree[0])
        return;

    if (mode <= ModeLocalCurve) {
        CTree* tree = m_pTree[mode];
        HTREEITEM selected = tree->GetSelectedItem();
        const DWORD_PTR code = selected ? tree->GetItemData(selected) : 0;
        const bool useful = selected && (mode == ModeInspection ? code > 10 : code != 0);
        if (useful) {
            SelectNode(mode, selected, true);
            return;
        }
        const HTREEITEM defaults[] = {m_traverseNodes.hInput,
                                      m_wholeLineNodes.hPlan,
                                      m_crossSectionNodes.hGroundLine,
                                      m_tunnelNodes.hDesignLibrary,
                                      m_inspectionNodes.hStructureRecords[0][0],
                                      m_localCurveNodes.hKinds[0]};
        SelectNode(mode, defaults[mode], mode == ModeInspection);
        return;
    }
    if (g_pMainFrame) {
        g_pMainFrame->SwitchView(mode == ModeTools ? "AUX" : "HELP");
        g_pMainFrame->SetHelpPage(179);
    }
}

bool CLeftView::event(QEvent* event)
{
    if (event->type() == CWindowMessageEvent::EventType()) {
        auto* message = static_cast<CWindowMessageEvent*>(event);
        if (message->m_message == WM_TREEITEM) {
            // The item the user chose names the work it starts, should that fail.
            const int mode = static_cast<int>(message->m_wParam);
            const CTree* tree = mode >= 0 && mode < ModeCount ? m_pTree[mode] : nullptr;
            const HTREEITEM item = tree ? tree->GetSelectedItem() : nullptr;
            const CString name = item ? tree->GetItemText(item) : CString();
            message->m_result = 0;
            RunUserCommand([&name] { return name; },
                           [&] { message->m_result = OnTreeItem(message->m_wParam, message->m_lParam); });
            return true;
        }
    }
    return QWidget::event(event);
}

CLeftView::CStartNode CLeftView::ChooseStartNode() const
{
    const CPmZdView* wholeLine = g_pPmZdView;
    if (wholeLine && (wholeLine->m_arrJd.GetSize() > 0 || wholeLine->m_arrJm.GetSize() > 0 ||
                      wholeLine->m_arrZdmShj.GetSize() > 0))
        return {ModeWholeLine, m_wholeLineNodes.hPlan, true};
    if (g_pDxView && g_pDxView->rows.GetSize() >= 3)
        return {ModeTraverse, m_traverseNodes.hInput, true};
    if (g_pHdm) {
        if (g_pHdm->m_arDmx.GetSize() > 0)
            return {ModeCrossSection, m_crossSectionNodes.hGroundLine, false};
        for (int model = 0; model < 2; ++model)
            if (g_pHdm->m_arTinPt[model].GetSize() > 0)
                return {ModeCrossSection, m_crossSectionNodes.hTinPoints[model], false};
    }
    if (g_pDlFyView)
        for (int i = 0; i < LocalCurveNodeCount; ++i)
            if (kLocalCurveNodes[i].refreshCandidate &&
                g_pDlFyView->GetRowCount(kLocalCurveNodes[i].key) > 0)
                return {ModeLocalCurve, m_localCurveNodes.hKinds[i], false};
    if (g_pAuxView)
        for (int i = 0; i < ToolNodeCount; ++i)
            if (kToolNodes[i].refreshCandidate && g_pAuxView->GetRowCount(kToolNodes[i].key) > 0)
                return {ModeTools, m_toolNodes.hTools[i], false};
    return {ModeWholeLine, m_wholeLineNodes.hPlan, true};
}

void CLeftView::RefreshFromDocument()
{
    if (!m_cbRoute || (g_pDoc && g_pDoc->m_bQuietLoad))
        return;
    FillRouteList();
    BuildTrees(-1);
    const CStartNode start = ChooseStartNode();
    SelectMode(start.mode);
    SelectNode(start.mode, start.node, start.deselectFirst);

    if (g_pDataView)
        g_pDataView->LayoutControls();
    if (g_pDrawView)
        g_pDrawView->ZoomAll();
}

void CLeftView::SetAutoHide(BOOL on)
{
    m_bAutoHide = on ? TRUE : FALSE;
    if (m_bAutoHide) {
        m_bExpanded = TRUE;
        m_pAutoHideTimer->start();
    } else {
        m_bExpanded = FALSE;
        m_pAutoHideTimer->stop();
    }
    if (m_btnAutoHide) {
        m_btnAutoHide->setIcon(ToolbarIcon(m_bAutoHide ? "pin_auto_hide" : "pin_fixed", 16));
        m_btnAutoHide->setToolTip(ToQString(m_bAutoHide ? "取消自动隐藏" : "设为自动隐藏"));
    }
}

void CLeftView::OnAutoHideButton()
{
    SetAutoHide(!m_bAutoHide);
}

void CLeftView::OnTimer(UINT id)
{
    if (id != ID_TIMER_AUTO_HIDE || !m_bAutoHide)
        return;
    const QRect area = rect().adjusted(-5, 0, 0, 0);
    const bool inside = area.contains(mapFromGlobal(QCursor::pos()));
    if (inside && !m_bExpanded) {
        SetLeftPaneCollapsed(FALSE);
        m_bExpanded = TRUE;
    } else if (!inside && m_bExpanded) {
        SetLeftPaneCollapsed(TRUE);
        m_bExpanded = FALSE;
    }
}

void SetLeftPaneCollapsed(BOOL collapsed)
{
    if (!g_pMainFrame || !g_pMainFrame->m_wndSplitter)
        return;
    int width = g_nRowHeight;
    if (!collapsed) {
        const int fifth = std::min(std::max(g_pMainFrame->width() / 5, 180), 200);
        width = g_nRowHeight - 20 + fifth;
    }
    g_pMainFrame->m_wndSplitter->SetColumnInfo(0, width, 0);
    g_pMainFrame->m_wndSplitter->RecalcLayout();
}
