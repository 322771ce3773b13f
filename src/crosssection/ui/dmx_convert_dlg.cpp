/*
 * Converts the point texts in columns 3 and 4 of the data-input grid from one pair of offset and
 * height types to another. OnClickedOk reads the choices, then passes each row in scope to
 * ConvertRow, which puts the result into m_pending and leaves the grid alone. Only when no row has
 * failed are the pending texts written back, so a failure leaves the table in its old format
 * throughout.
 */
#include "crosssection/ui/dmx_convert_dlg.h"

#include "alignment/pmzd_view.h"
#include "app/process_objects.h"
#include "datainput/data_view.h"
#include "platform/codepage.h"
#include "platform/data_exchange.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

CDmxConvertDlg::CDmxConvertDlg(QWidget* parent) : CDialog(IDD, parent)
{
    SetWindowText("地面线数据转换");
    const QStringList offsetTypes{ToQString("相对中桩"), ToQString("相对前点"), ToQString("由坐标反算")};
    const QStringList heightTypes{ToQString("相对中桩"), ToQString("相对前点"), ToQString("绝对高程")};
    auto* layout = new QVBoxLayout(this);
    const char* groups[2] = {"转换前数据格式", "转换后数据格式"};
    for (int g = 0; g < 2; ++g) {
        auto* box = new QGroupBox(ToQString(groups[g]), this);
        auto* row = new QHBoxLayout(box);
        for (int k = 0; k < 2; ++k) {
            // A reference to the array slot, so the assignment below fills the member. The slots
            // run source offset, source height, target offset, target height: g = 1, k = 0 gives
            // slot 2 with object name 1044, the target offset type. DoDataExchange relies on this
            // order.
            QComboBox*& combo = m_cbFormats[2 * g + k];
            combo = new QComboBox(box);
            combo->setObjectName(QString::number(1042 + 2 * g + k));
            combo->addItems(k == 0 ? offsetTypes : heightTypes);
            row->addWidget(new QLabel(ToQString(k == 0 ? "平距类型:" : "高差类型:"), box));
            row->addWidget(combo, 1);
        }
        layout->addWidget(box);
    }
    auto* scope = new QHBoxLayout;
    const char* scopes[2] = {"转换所有数据", "仅转换选中的行"};
    // Button 0 stands for all rows and button 1 for the selected ones, matching the Scope values.
    for (int k = 0; k < 2; ++k) {
        m_rbScope[k] = new QRadioButton(ToQString(scopes[k]), this);
        m_rbScope[k]->setObjectName(QString::number(1460 + k));
        scope->addWidget(m_rbScope[k]);
    }
    layout->addLayout(scope);
    m_editHint = new QPlainTextEdit(this);
    m_editHint->setObjectName(QString::number(IDC_HINT));
    m_editHint->setReadOnly(true);
    layout->addWidget(m_editHint);
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(ToQString("确定"), this);
    ok->setDefault(true);
    auto* cancel = new QPushButton(ToQString("取消"), this);
    connect(ok, &QPushButton::clicked, this, [this] { OnClickedOk(); });
    connect(cancel, &QPushButton::clicked, this, [this] { OnCancel(); });
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    // 277 x 176 dialog units of a 9-point font.
    resize(416, 264);
}

CDmxConvertDlg::~CDmxConvertDlg() = default;

void CDmxConvertDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_CBIndex(pDX, m_cbFormats[0], m_nSrcOffsetType);
    DDX_CBIndex(pDX, m_cbFormats[1], m_nSrcHeightType);
    DDX_CBIndex(pDX, m_cbFormats[2], m_nDstOffsetType);
    DDX_CBIndex(pDX, m_cbFormats[3], m_nDstHeightType);
    DDX_Radio(pDX, {m_rbScope[0], m_rbScope[1]}, m_nScope);
}

BOOL CDmxConvertDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Only a key that begins with this prefix is a construction-line table; the same text further
    // inside the key does not count. Either branch replaces the constructor's title.
    if (m_strKey.Find("HDM_FQSHGX") == 0) {
        SetWindowText("施工线数据格式转换");
        m_editHint->setPlainText(ToQString(
            "注:1、如果涉及坐标转平距，则转换是不可逆的，重新转回坐标会与原坐标不同。\n"
            "2、转换后会将分期施工管理中当前施工线的数据格式改为所选择的转换后数据格式。"));
    } else {
        SetWindowText("横断面地面线数据格式转换");
        m_editHint->setPlainText(ToQString(
            "注:1、如果涉及坐标转平距，则转换是不可逆的，重新转回坐标会与原坐标不同。\n"
            "2、转换后会将项目设置中横断面地面线的数据格式改为所选择的转换后数据格式。"));
    }
    return TRUE;
}

void CDmxConvertDlg::OnClickedOk()
{
    if (!UpdateData(TRUE))
        return;
    // Refused only if both types agree. A change in one of them, such as height type 2 to 0 with
    // the offset type kept, is a real conversion. The dialog stays open for another choice.
    if (m_nSrcOffsetType == m_nDstOffsetType && m_nSrcHeightType == m_nDstHeightType) {
        AfxMessageBox("原数据格式与拟转换的数据格式相同，不需转换。");
        return;
    }
    if (!g_pDataView)
        return;
    CListEx& grid = g_pDataView->m_List;
    // The dialog can stay open after a press of OK, so each run starts with an empty list.
    m_pending.clear();
    // The grid's last row is not converted. A row beyond the end of the selection array counts as
    // not selected.
    for (int row = 0; row + 1 < grid.GetRowCount(); ++row) {
        const bool selected = row < grid.m_arrRowSel.GetSize() && grid.m_arrRowSel[row];
        if (m_nScope == ScopeSelectedRows && !selected)
            continue;
        const CString message = ConvertRow(row);
        if (!message.IsEmpty()) {
            // A table half in one format and half in another would be read wrongly from then on.
            AfxMessageBox(message + "\n转换中止，数据未被转换。");
            EndDialog(IDCANCEL);
            return;
        }
    }
    // Only the selected-rows scope asks for a selection. With all rows chosen and nothing to
    // convert, the code goes on, writes nothing, shows no count and still ends with OK.
    if (m_nScope == ScopeSelectedRows && m_pending.empty()) {
        AfxMessageBox("请先选择拟转换的行，再进行转换");
        return;
    }
    // Reached only after every row in scope has converted. Each entry carries its own grid row, so
    // skipped rows do not shift the results.
    for (const PendingRow& converted : m_pending) {
        grid.SetCellText(converted.row, 3, converted.left);
        grid.SetCellText(converted.row, 4, converted.right);
    }
    if (!m_pending.empty()) {
        CString done;
        done.Format("已成功转换%d条数据", static_cast<int>(m_pending.size()));
        AfxMessageBox(done);
    }
    EndDialog(IDOK);
}

// The caller must have checked g_pDataView. The converter works on copies of columns 3 and 4, with
// columns 1 and 2 as further input, and a failed row's copies are dropped. The row number is
// passed one-based, so grid row 0 goes in as 1.
CString CDmxConvertDlg::ConvertRow(int row)
{
    const CListEx& grid = g_pDataView->m_List;
    const CGroundLineConverter converter(g_pPmZdView, {m_nSrcOffsetType, m_nSrcHeightType},
                                         {m_nDstOffsetType, m_nDstHeightType});
    PendingRow converted{row, grid.GetCellText(row, 3), grid.GetCellText(row, 4)};
    const CString message = converter.ConvertRow(row + 1, grid.GetCellText(row, 1), grid.GetCellText(row, 2),
                                                 converted.left, converted.right);
    if (message.IsEmpty())
        m_pending.push_back(std::move(converted));
    return message;
}
