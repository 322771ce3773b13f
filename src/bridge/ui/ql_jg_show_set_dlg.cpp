/*
 * Edits, for each structure part, whether it is shown and which of its points are computed.
 * CBridge::OnDisplaySettings adds settings for new template parts and runs the dialog, which
 * copies the model's list into a grid. The buttons work on the grid alone, and OK reads the rows
 * back and replaces the list if they differ. The grid ends in a blank row that both the buttons
 * and the reading skip, so whatever fills the grid has to leave one there.
 */
#include "bridge/ui/ql_jg_show_set_dlg.h"

#include "app/left_view.h"
#include "app/process_objects.h"
#include "model/model_host.h"
#include "platform/codepage.h"
#include "platform/window_styles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Grid column type codes: a drop-down that also takes typed text, a fixed drop-down, a 是/否 cell.
constexpr int kTypedChoiceColumn = 9;
constexpr int kFixedChoiceColumn = 10;
constexpr int kYesNoColumn = 20;

// In the order of m_nCorner: 0, 1, 2. FillGrid and OnBnClickedOk spell these texts out themselves,
// so a new wording has to be changed there as well.
const char* const kCornerChoices[] = {"否", "所有角点", "矩形角点"};

// A default setting for every part the templates use that has none yet, in template order.
void AddTemplatePartSettings(const CArray<CBridge::CQlJg>& templates, CArray<CBridge::CQlJgShow>& settings)
{
    for (const CBridge::CQlJg& row : templates) {
        if (row.m_strPart.IsEmpty())
            continue;
        // Settings added earlier in this loop are searched too, so template parts 桩基, 承台, 桩基 add
        // two settings, not three.
        bool found = false;
        for (const CBridge::CQlJgShow& setting : settings)
            found = found || setting.m_strPart == row.m_strPart;
        if (found)
            continue;
        // Everything but the part name keeps the default values of CQlJgShow.
        CBridge::CQlJgShow setting;
        setting.m_strPart = row.m_strPart;
        settings.Add(setting);
    }
}

const char* YesNo(int flag)
{
    return flag ? "是" : "否";
}

// Only "否" switches off: any other text, an empty one included, counts as 是.
int ReadYesNo(const CString& text)
{
    return text == "否" ? 0 : 1;
}

// Order matters: the same settings in another order count as different. A field added to CQlJgShow
// and edited in the grid must be compared here too, or OK would drop a change made to that field
// alone.
bool SameSettings(const CArray<CBridge::CQlJgShow>& a, const CArray<CBridge::CQlJgShow>& b)
{
    if (a.GetSize() != b.GetSize())
        return false;
    for (int i = 0; i < a.GetSize(); ++i)
        if (a[i].m_strPart != b[i].m_strPart || a[i].m_bShow != b[i].m_bShow || a[i].m_bCenter != b[i].m_bCenter ||
            a[i].m_nCorner != b[i].m_nCorner || a[i].m_bCross != b[i].m_bCross)
            return false;
    return true;
}

} // namespace

// Lays out the controls only; columns and rows follow in OnInitDialog. The bridges are held by
// reference and must outlive the dialog.
CQlJgShowSetSDlg::CQlJgShowSetSDlg(CBridge& bridges, QWidget* parent) : CDialog(IDD, parent), m_bridges(bridges)
{
    SetWindowText("桥梁结构显示设置");
    m_grid.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA,
                  CRect(0, 0, 470, 260), this, IDC_GRID);
    auto* note = new QLabel(ToQString("请先输入桥梁模板数据后，再选择切换桥梁结构的显示项目"), this);
    auto* buttons = new QHBoxLayout;
    // Buttons join the row in the order of these calls, and each carries its control id as its
    // object name.
    const auto button = [this, buttons](int id, const char* text, auto handler) {
        auto* pushButton = new QPushButton(ToQString(text), this);
        pushButton->setObjectName(QString::number(id));
        connect(pushButton, &QPushButton::clicked, this, handler);
        buttons->addWidget(pushButton);
        return pushButton;
    };
    button(IDC_RESTORE_DEFAULTS, "恢复默认", [this] { OnRestoreDefaults(); });
    button(IDC_CLOSE_ALL, "关闭全部", [this] { OnCloseAll(); });
    button(IDC_OPEN_SELECTED, "仅打开所选结构", [this] { OnOpenSelected(); });
    button(IDC_OPEN_ALL, "打开全部", [this] { OnOpenAll(); });
    // The stretch takes up the spare width, pushing 确定 and 取消 to the right, apart from the buttons
    // that work on the grid.
    buttons->addStretch(1);
    button(IDOK, "确定", [this] { OnOK(); })->setDefault(true);
    button(IDCANCEL, "取消", [this] { OnCancel(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(note);
    layout->addWidget(&m_grid, 1);
    layout->addLayout(buttons);
    resize(520, 340);
}

BOOL CQlJgShowSetSDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_grid.Reset();
    // The entries stand in the order of the Col constants, with the row number as column 0. A new
    // column needs its place here, its constant and a larger ColCount.
    const struct {
        const char* heading;
        int weight;
        int type;
    } columns[] = {
        {"序号", 60, 0},
        {"结构类型", 75, kTypedChoiceColumn},
        {"是否显示", 75, kYesNoColumn},
        {"计算中心", 75, kYesNoColumn},
        {"计算角点", 90, kFixedChoiceColumn},
        {"计算十字线", 75, kYesNoColumn},
    };
    for (int c = 0; c < ColCount; ++c) {
        m_grid.InsertColumn(c, columns[c].heading, LVCFMT_LEFT, columns[c].weight, -1);
        CListEx::CColAttrib& column = m_grid.m_arrColAttrib[c];
        column.m_nWidth = columns[c].weight;
        // The row number column keeps the type it was inserted with.
        if (c > 0)
            column.m_nType = columns[c].type;
    }
    CListEx::CColAttrib& corner = m_grid.m_arrColAttrib[ColCorner];
    for (const char* choice : kCornerChoices)
        corner.m_arrChoices.Add(choice);
    corner.m_strHint = "选择矩形角点仅对圆端形与圆角形结构有效，此时仅计算该结构物4个矩形角点。";
    m_grid.FitColumnWidths();
    FillGrid(m_bridges.m_aJgShow);
    return TRUE;
}

// Settings without a part name get no row, so OK also drops them from the model: the row count
// then differs from the list's size and the list is replaced.
void CQlJgShowSetSDlg::FillGrid(const CArray<CBridge::CQlJgShow>& settings)
{
    m_grid.DeleteAllRows();
    CStringArray& parts = m_grid.m_arrColAttrib[ColPart].m_arrChoices;
    for (const CBridge::CQlJgShow& setting : settings) {
        if (setting.m_strPart.IsEmpty())
            continue;
        const int row = m_grid.InsertRow(m_grid.GetRowCount(), CString());
        m_grid.SetCellText(row, ColPart, setting.m_strPart);
        m_grid.SetCellText(row, ColShow, YesNo(setting.m_bShow));
        m_grid.SetCellText(row, ColCenter, YesNo(setting.m_bCenter));
        // Any value other than 0 and 2 is shown as 所有角点 and comes back from the grid as 1.
        m_grid.SetCellText(row, ColCorner, setting.m_nCorner == 0 ? "否" : setting.m_nCorner == 2 ? "矩形角点" : "所有角点");
        m_grid.SetCellText(row, ColCross, YesNo(setting.m_bCross));
        parts.Add(setting.m_strPart);
    }
    // A place to type a further part; OnBnClickedOk leaves the last row out.
    m_grid.InsertRow(m_grid.GetRowCount(), CString());
}

// Starts from an empty list, so parts that no template uses disappear from the grid, and the
// others lose their changed values.
void CQlJgShowSetSDlg::OnRestoreDefaults()
{
    CArray<CBridge::CQlJgShow> defaults;
    AddTemplatePartSettings(m_bridges.m_aJgMb, defaults);
    FillGrid(defaults);
}

void CQlJgShowSetSDlg::OnOpenSelected()
{
    // Rows that are not selected are switched off, not left as they were. The selection array may
    // be shorter than the grid; rows beyond its end count as not selected.
    SetShown([this](int row) { return row < m_grid.m_arrRowSel.GetSize() && m_grid.m_arrRowSel[row] != 0; });
}

void CQlJgShowSetSDlg::OnBnClickedOk()
{
    // Without the blank last row, 4 grid rows give 3 settings. An empty grid would give -1, which
    // is raised to 0 for the size and keeps the loop from running.
    const int rows = m_grid.GetRowCount() - 1;
    CArray<CBridge::CQlJgShow> settings;
    settings.SetSize(std::max(rows, 0));
    for (int row = 0; row < rows; ++row) {
        CBridge::CQlJgShow& setting = settings[row];
        setting.m_strPart = m_grid.GetCellText(row, ColPart);
        setting.m_bShow = ReadYesNo(m_grid.GetCellText(row, ColShow));
        setting.m_bCenter = ReadYesNo(m_grid.GetCellText(row, ColCenter));
        const CString& corner = m_grid.GetCellText(row, ColCorner);
        // The exact 否 is tested first, then any text containing 矩形; whatever remains, an empty
        // cell included, means all corner points.
        setting.m_nCorner = corner == "否" ? 0 : corner.Find("矩形") >= 0 ? 2 : 1;
        setting.m_bCross = ReadYesNo(m_grid.GetCellText(row, ColCross));
    }
    // Settings are saved with the project.
    if (!SameSettings(settings, m_bridges.m_aJgShow)) {
        m_bridges.m_aJgShow.Copy(settings);
        model_host::SetModified();
    }
    EndDialog(IDOK);
}

// Parts that came in with templates get their setting in the model's list before the dialog reads
// it, so each of them has a row when it opens.
void CBridge::OnDisplaySettings()
{
    AddTemplatePartSettings(m_aJgMb, m_aJgShow);
    CQlJgShowSetSDlg dialog(*this);
    // The settings decide which points are computed, so results from before no longer fit. This
    // happens on every OK, changed or not.
    if (dialog.DoModal() == IDOK)
        ClearComputed();
    // The tree goes back to the templates node after Cancel as well.
    if (g_pLeftView)
        g_pLeftView->SelectTreeNode(g_pLeftView->m_wholeLineNodes.hBridgeTemplates);
}
