/*
 * Builds the settings dialog around pages that it holds as members, and decides which one is
 * visible and when their values are accepted. A topic number ties the parts together: it indexes
 * the captions and the tree handles and picks the page in PageOf. A new selection in the tree
 * comes back to OnSelChangedTree, which swaps the visible page. OnInitDialog must have created the
 * pages before a topic is selected. OnOK then reads the controls into the page members, stops at
 * the first fault, and applies the rules that join several fields.
 */
#include "app/qx_set_dlg.h"

#include "app/main_frame.h"
#include "app/process_objects.h"
#include "platform/codepage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Hands selection changes to the dialog and asks for a width that fits its captions. The fixed
// horizontal policy holds it to that width, so extra room goes to the page frame.
class CQxSetTree : public CTreeCtrl {
public:
    CQxSetTree(CQxSetDlg* dialog) : CTreeCtrl(dialog), m_pDialog(dialog)
    {
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    }

    // Wide enough for every caption at the tree's font, indents and scroll bar included.
    QSize sizeHint() const override
    {
        int widest = 0;
        for (QTreeWidgetItemIterator it(const_cast<CQxSetTree*>(this)); *it; ++it) {
            // Depth counts from 1 because a top-level item is itself indented once. With an
            // indentation of 20, a 90-pixel caption under the group needs 90 + 2 * 20 = 130.
            int depth = 1;
            for (const QTreeWidgetItem* parent = (*it)->parent(); parent; parent = parent->parent())
                ++depth;
            widest = std::max(widest, fontMetrics().horizontalAdvance((*it)->text(0)) + depth * indentation());
        }
        const int chrome = 2 * frameWidth() + iconSize().width() + fontMetrics().averageCharWidth() * 2
                           + verticalScrollBar()->sizeHint().width();
        return QSize(std::max(150, widest + chrome), CTreeCtrl::sizeHint().height());
    }

protected:
    void OnSelChanged() override { m_pDialog->OnSelChangedTree(); }

private:
    CQxSetDlg* m_pDialog;
};

// Indexed by Topic, so the captions must stay in the enum's order, the group's caption included.
const char* const kTopicCaptions[CQxSetDlg::TOPIC_COUNT] = {
    "工程属性", "桩号间隔与计算范围", "平面设计线", "纵断面", "道路类型与板块设置",
    "加宽超高与高程设计线", "直曲表与线元表", "路基设计表", "逐桩坐标及平面图", "表格及数据精度",
    "图纸设置", "横断面及土石方量", "横断面戴帽", "土石方量", "数模与方格网土石方", "隧道断面分析"};

} // namespace

CQxSetDlg::CQxSetDlg() : CDialog(IDD)
{
    SetWindowText("项目设置");
    m_pTree = new CQxSetTree(this);
    m_pTree->setObjectName(QString::number(IDC_TREE));
    m_pPageFrame = new QWidget(this);
    m_pPageFrame->setObjectName(QString::number(IDC_PAGE_FRAME));
    // The frame is at least this large and grows with its pages: a fixed minimum on the frame
    // itself would squeeze a longer page (or a larger font) into it.
    auto* stack = new QGridLayout(m_pPageFrame);
    stack->setColumnMinimumWidth(0, 560);
    stack->setRowMinimumHeight(0, 470);
    m_btnHelp = new QPushButton(ToQString("帮助"), this);
    m_btnHelp->setObjectName(QString::number(IDC_HELP));
    m_btnOK = new QPushButton(ToQString("确定"), this);
    m_btnOK->setDefault(true);
    m_btnCancel = new QPushButton(ToQString("取消"), this);
    connect(m_btnHelp, &QPushButton::clicked, this, [this] { OnHelp(); });
    connect(m_btnOK, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(m_btnCancel, &QPushButton::clicked, this, [this] { OnCancel(); });

    auto* top = new QHBoxLayout;
    top->addWidget(m_pTree);
    top->addWidget(m_pPageFrame, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_btnHelp);
    buttons->addStretch(1);
    buttons->addWidget(m_btnOK);
    buttons->addWidget(m_btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);
}

CQxSetPage* CQxSetDlg::PageOf(Topic topic)
{
    switch (topic) {
    case PROJECT: return &m_dlgProject;
    case BASE: return &m_dlgBase;
    case PLAN: return &m_dlgPm;
    case PROFILE: return &m_dlgZdm;
    case PLATES: return &m_dlgBzhHdm;
    case SUPERELEVATION: return &m_dlgJkChg;
    case CURVE_TABLES: return &m_dlgZhqb;
    case SUBGRADE: return &m_dlgLjb;
    case COORDINATES: return &m_dlgZhzhZb;
    case TABLES: return &m_dlgXshQw;
    case SHEETS: return &m_dlgPage;
    case CAPPING: return &m_dlgHdmSet1;
    case EARTHWORK: return &m_dlgHdmSet2;
    case TERRAIN: return &m_dlgTinSet;
    case TUNNEL: return &m_dlgSd;
    default: return nullptr;
    }
}

// Numbers without a case, 1, 2 and 4 among them, fall to BASE, so an unknown number still opens a
// page.
CQxSetDlg::Topic CQxSetDlg::TopicOfFirstPage(int firstPage)
{
    switch (firstPage) {
    case 3: return PLAN;
    case 5: return SUPERELEVATION;
    case 6: return CURVE_TABLES;
    case 7: return SUBGRADE;
    case 8: return PROFILE;
    case 9: return COORDINATES;
    case 10: return CAPPING;
    case 11: return TERRAIN;
    case 12: return TUNNEL;
    default: return BASE;
    }
}

BOOL CQxSetDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_pTree->SetItemHeight(m_pTree->GetItemHeight() + 2);
    m_pTree->DeleteAllItems();
    for (int topic = 0; topic < TOPIC_COUNT; ++topic) {
        // The group's item must exist before its children are inserted; it does, because
        // SECTION_GROUP comes before both in the enum.
        const bool inGroup = topic == CAPPING || topic == EARTHWORK;
        m_hItems[topic] = m_pTree->InsertItem(kTopicCaptions[topic], 0, 0,
                                              inGroup ? m_hItems[SECTION_GROUP] : TVI_ROOT);
    }
    m_pTree->Expand(m_hItems[SECTION_GROUP], TVE_EXPAND);

    // Created in this order; every page's exchange then runs at OK, shown or not.
    const Topic creationOrder[] = {PROJECT, BASE, PLAN, PLATES, PROFILE, SUPERELEVATION, TABLES,
                                   CURVE_TABLES, COORDINATES, SUBGRADE, SHEETS, CAPPING,
                                   EARTHWORK, TERRAIN, TUNNEL};
    auto* stack = static_cast<QGridLayout*>(m_pPageFrame->layout());
    for (Topic topic : creationOrder) {
        CQxSetPage* page = PageOf(topic);
        // The pages are members of the dialog as well as children of the frame. Members are
        // destroyed before Qt deletes the child widgets, so a page has left the frame by then and
        // is not deleted twice.
        page->Create(m_pPageFrame);
        stack->addWidget(page, 0, 0);
    }
    SelectTopic(TopicOfFirstPage(m_nFirstPage));
    m_pTree->setFocus();
    return FALSE;
}

void CQxSetDlg::SelectTopic(Topic topic)
{
    // Selecting the item that is already current would bring no change notice, so the page is
    // shown directly.
    if (m_pTree->GetSelectedItem() == m_hItems[topic])
        OnSelChangedTree();
    else
        m_pTree->SelectItem(m_hItems[topic]);
}

void CQxSetDlg::ShowFailedPage(Topic topic)
{
    // The page is brought forward before the focus moves, so that the field is visible when it
    // takes it. Without a failed control the page still comes forward.
    SelectTopic(topic);
    if (QWidget* field = PageOf(topic)->GetFailedControl())
        field->setFocus();
}

void CQxSetDlg::OnSelChangedTree()
{
    const HTREEITEM selected = m_pTree->GetSelectedItem();
    // Hiding comes first so that two pages are not visible in the shared cell at once. With the
    // group selected nothing is shown afterwards, since it has no page.
    for (int topic = 0; topic < TOPIC_COUNT; ++topic)
        if (CQxSetPage* page = PageOf(static_cast<Topic>(topic)))
            page->hide();
    for (int topic = 0; topic < TOPIC_COUNT; ++topic)
        if (m_hItems[topic] == selected)
            if (CQxSetPage* page = PageOf(static_cast<Topic>(topic)))
                page->show();
}

void CQxSetDlg::OnOK()
{
    if (!m_dlgProject.UpdateData(TRUE))
        return ShowFailedPage(PROJECT);
    if (!m_dlgBase.UpdateData(TRUE))
        return ShowFailedPage(BASE);
    if (m_dlgBase.m_nNumberingMode == 0) {
        // Whole-station numbering needs an interval without decimals, as typed: 20.0 passes.
        QLineEdit* intervalBox = m_dlgBase.Item<QLineEdit>(CQxSetBaseDlg::IDC_INTERVAL);
        CString interval = FromQString(intervalBox->text());
        if (!interval.IsEmpty() && interval.Find('.') >= 0) {
            // Zeros go before the point: 20.0 becomes 20. and then 20, while 20.50 becomes 20.5
            // and is refused. The outer test for a point keeps a plain 20 from being trimmed to 2.
            interval.TrimRight('0');
            interval.TrimRight('.');
            if (interval.Find('.') >= 0) {
                SelectTopic(BASE);
                intervalBox->setFocus();
                MessageBox("您选择的桩号递增方式是“整桩号”，此时桩号间隔不应含有小数。");
                return;
            }
        }
    }
    if (m_dlgBase.m_strPrefix.Find('-') >= 0 || m_dlgBase.m_strPrefix.Find('*') >= 0) {
        MessageBox("桩号冠号不可使用“-”及“*”。");
        return;
    }
    if (!m_dlgPm.UpdateData(TRUE))
        return ShowFailedPage(PLAN);
    if (!m_dlgBzhHdm.StorePlates())
        return ShowFailedPage(PLATES);
    // The remaining pages in the order of their checks.
    const Topic exchanged[] = {PROFILE, SUPERELEVATION, TABLES, CURVE_TABLES, SUBGRADE, COORDINATES,
                               SHEETS, CAPPING, EARTHWORK, TERRAIN, TUNNEL};
    for (Topic topic : exchanged)
        if (!PageOf(topic)->UpdateData(TRUE))
            return ShowFailedPage(topic);
    // Mode 1 splits by code, so the code may stay empty in the other two modes.
    if (m_dlgSd.m_nSplitMode == 1 && m_dlgSd.m_strCode.IsEmpty()) {
        MessageBox("隧道连续断面分解方式选择了按在点编码处输入特定字符串区分断面的方式，该字符串不能为空。");
        return SelectTopic(TUNNEL);
    }
    const int axis = m_dlgJkChg.m_nAxis;
    const CPmZdView::CBzhHdm& plates = m_dlgBzhHdm.m_BzhHdm;
    // This needs both the plates and the superelevation page read already. A negative value stands
    // for a side without a carriageway plate, where an axis at the carriageway's edge would have
    // nothing to refer to.
    if ((axis == 1 || axis == 2) && (plates.m_nLeftCarriageway < 0 || plates.m_nRightCarriageway < 0)) {
        MessageBox("当超高旋转轴为行车道内、外侧时，道路板块设置中左右侧都必须有属性为“车道”的板块。");
        return SelectTopic(SUPERELEVATION);
    }
    CDialog::EndDialog(IDOK);
}

void CQxSetDlg::OnHelp()
{
    if (g_pMainFrame)
        g_pMainFrame->ShowHelpTopic(HELP_PAGE, CString(), this);
}
