/*
 * Edits one structure of a template: its part, its shape and the grid of sizes, with strings
 * handed in through public members and read back after OK. Most members reach the controls through
 * DoDataExchange, while the grid is filled apart from it by FillGrid and turned back into text in
 * OnOK. OnRename acts on the bridge model at once, so a later Cancel does not undo it. The
 * constructor places the controls, and ArrangeControls moves them again on each resize once
 * OnInitDialog has set m_bArranged.
 */
#include "bridge/ui/ql_jg_mb_dlg.h"

#include "app/dialog_units.h"
#include "app/main_frame.h"
#include "app/process_objects.h"
#include "bridge/bridge.h"
#include "bridge/ui/structure_size_columns.h"
#include "datainput/data_view.h"
#include "inspection/stored_message.h"
#include "platform/codepage.h"
#include "platform/data_exchange.h"
#include "platform/user_interaction.h"
#include "platform/window_styles.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

constexpr int kTemplateHelpPage = 219;

} // namespace

CQlJgMbDlg::CQlJgMbDlg(QWidget* parent) : CDialog(IDD, parent)
{
    SetWindowText("桥梁结构模板数据(支持窗口拖动大小)");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    SetTemplateFont(this, m_font);
    const CDialogUnits units(this);
    m_labelOldName = units.AddLabel("模板原名称:", 7, 9, 45, 10);
    m_labelOldName->setObjectName(QString::number(IDC_OLD_NAME_LABEL));
    m_editOldName = new QLineEdit(this);
    m_editOldName->setObjectName(QString::number(IDC_OLD_NAME));
    m_editOldName->setReadOnly(true);
    units.Place(m_editOldName, 52, 7, 80, 13);
    m_labelNewName = units.AddLabel("新名称:", 140, 9, 30, 10);
    m_labelNewName->setObjectName(QString::number(IDC_NEW_NAME_LABEL));
    m_cbNewName = units.AddCombo(IDC_NEW_NAME, true, 170, 7, 90, 13);
    m_btnRename = units.AddButton(IDC_RENAME, "同步更名", 265, 6, 50, 14);
    units.AddLabel("结构部位:", 7, 28, 40, 10);
    m_cbPart = units.AddCombo(IDC_PART, true, 52, 26, 80, 13);
    for (const char* part : kStructurePartChoices)
        m_cbPart->addItem(ToQString(part));
    units.AddLabel("结构形式:", 140, 28, 40, 10);
    m_cbShape = units.AddCombo(IDC_SHAPE, false, 180, 26, 80, 13);
    for (const char* shape : kStructureShapeChoices)
        m_cbShape->addItem(ToQString(shape));
    units.AddLabel("结构定位与尺寸数据：(按右键可按复制或递增自动填充）", 7, 46, 250, 10);
    m_grid.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA, CRect(0, 0, 300, 150),
                  this, IDC_GRID);
    units.Place(&m_grid, 7, 58, 308, 130);
    // Of these four buttons, ArrangeControls keeps the x and size of the cancel button and lines
    // the others up from it. The x values here are just a start: at 115 and 150 with a width of
    // 45, help and CAD import would overlap.
    m_btnHelp = units.AddButton(IDC_HELP_BUTTON, "帮助", 115, 195, 45, 14);
    m_btnCadImport = units.AddButton(IDC_CAD_IMPORT, "从CAD导入", 150, 195, 45, 14);
    m_btnOK = units.AddButton(IDOK, "确定", 200, 195, 45, 14);
    m_btnOK->setDefault(true);
    m_btnCancel = units.AddButton(IDCANCEL, "取消", 270, 195, 45, 14);
    // Resizable: the template size is where it starts, and its smallest.
    resize(units.ToPixelsX(322), units.ToPixelsY(216));

    connect(m_btnOK, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(m_btnCancel, &QPushButton::clicked, this, [this] { OnCancel(); });
    connect(m_btnRename, &QPushButton::clicked, this, [this] { OnRename(); });
    connect(m_btnCadImport, &QPushButton::clicked, this, [this] { OnImportFromCad(); });
    connect(m_btnHelp, &QPushButton::clicked, this, [this] { OnHelp(); });
    // QComboBox::activated comes from a user's pick, not from setCurrentIndex, so loading the
    // shape in DoDataExchange does not rebuild the grid.
    connect(m_cbShape, &QComboBox::activated, this, [this] { OnSelChangeShape(); });
}

BOOL CQlJgMbDlg::OnInitDialog()
{
    // The list first: filling an editable combo would otherwise replace the name it shows.
    m_cbNewName->clear();
    for (const char* name : {"XX桥0#台", "XX桥1#墩", "XX桥1~8墩", "XX桥通用墩"})
        m_cbNewName->addItem(ToQString(name));
    if (g_pBridge)
        for (const CBridge::CQl& bridge : g_pBridge->m_aQl)
            m_cbNewName->addItem(ToQString(bridge.m_strName + "1#墩"));
    CDialog::OnInitDialog();

    m_tips.Create(this);
    m_tips.Add(m_cbNewName, "输入模板名称，不更名可不输。如果需要将所有的桥梁数据中该模板从原名称变更为新名称，请点“同步更名”");
    m_tips.Add(m_btnRename, "将所有的桥梁数据中该模板从原名称变更为新名称。输入新名称但不使用“同步更名”则只修改模板中的名称，"
                            "不更改桥梁墩台中引用的模板名称。");
    if (m_bEmbedded)
        for (QWidget* naming : std::initializer_list<QWidget*>{m_labelOldName, m_editOldName, m_labelNewName, m_cbNewName,
                                                              m_btnRename, m_btnCadImport})
            naming->hide();
    m_rcInitial = CRect(x(), y(), x() + width(), y() + height());
    setMinimumSize(width(), height());
    if (m_bReadOnly) {
        m_cbPart->setEnabled(false);
        m_cbShape->setEnabled(false);
    }
    // Set before the call below, as ArrangeControls returns at once while the flag is false;
    // resize events that come earlier are ignored by the same test.
    m_bArranged = true;
    ArrangeControls();
    FillGrid();
    return TRUE;
}

void CQlJgMbDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, m_editOldName, m_strOldName);
    DDX_CBString(pDX, m_cbNewName, m_strName);
    DDX_CBString(pDX, m_cbPart, m_strPart);
    DDX_CBString(pDX, m_cbShape, m_strForm);
}

void CQlJgMbDlg::FillGrid()
{
    FillStructureSizeGrid(m_grid, m_strForm, m_strPositionSizes, m_bReadOnly != 0);
}

void CQlJgMbDlg::OnSelChangeShape()
{
    // The pick is read straight from the combo box, because m_strForm must still name the shape
    // the grid was built for. An UpdateData(TRUE) first would make the old and the new shape the
    // same.
    ChangeStructureShape(m_grid, FromQString(m_cbShape->currentText()), m_strForm, m_strPositionSizes,
                         m_bReadOnly != 0);
}

void CQlJgMbDlg::OnRename()
{
    if (!UpdateData(TRUE))
        return;
    m_strName.Trim();
    for (char removed : {'\r', '\n', '|'})
        m_strName.Remove(removed);
    // A '-' parts the template from the structure part in a call, so a name "1-3" would be read as
    // template "1" with part "3". Yes turns it into "1~3"; No leaves the model as it is.
    if (!m_strName.IsEmpty() && m_strName.Find('-') >= 0) {
        if (AfxMessageBox("模板名称不应包含“ - ”等特殊字符。“ - ”建议使用“~”替代。\n是否替代？", MB_YESNO) != IDYES)
            return;
        m_strName.Replace('-', '~');
    }
    if (m_strName.FindOneOf(";,") >= 0) {
        AfxMessageBox("模板名称不应包含分号逗号等特殊字符。", MB_OK);
        return;
    }
    m_cbNewName->setEditText(ToQString(m_strName));
    // The table and the old name follow only when the model has accepted the rename, so the three
    // stay in step.
    if (!g_pBridge || !g_pBridge->RenameTemplate(m_strOldName, m_strName))
        return;
    // The template table shows the name only on a template's first row; the rows after it stay empty.
    if (g_pDataView) {
        CListEx& table = g_pDataView->m_List;
        for (int row = 0; row + 1 < table.GetRowCount(); ++row)
            if (table.GetCellText(row, 1) == m_strOldName)
                table.SetCellText(row, 1, m_strName);
    }
    // A second rename in the same dialog must start from the name the model now holds.
    m_strOldName = m_strName;
    m_editOldName->setText(ToQString(m_strOldName));
}

void CQlJgMbDlg::OnOK()
{
    // Leaving before UpdateData and GetTableText keeps each string as the caller handed it in.
    if (m_bReadOnly) {
        EndDialog(IDOK);
        return;
    }
    if (!UpdateData(TRUE))
        return;
    CString part = m_strPart;
    part.Trim();
    // The test runs on a stripped copy, so a part made up of blanks and separators, such as "- ;",
    // counts as empty.
    for (char removed : {' ', '-', ';', ',', '|'})
        part.Remove(removed);
    if (part.IsEmpty()) {
        AfxMessageBox("结构部位名称必须输入", MB_OK);
        return;
    }
    if (m_strForm.IsEmpty()) {
        AfxMessageBox("结构形式名称必须选择", MB_OK);
        return;
    }
    m_strPositionSizes = m_grid.GetTableText('|', ';');
    // An empty name would join the row to the template above it in the template table.
    CString name = m_strName;
    if (name.Trim().IsEmpty())
        m_strName = m_strOldName;
    // No UpdateData(TRUE) may follow the fallback above: it would read the blank name box into
    // m_strName again.
    EndDialog(IDOK);
}

void CQlJgMbDlg::OnImportFromCad()
{
    EndDialog(IDCANCEL);
    ShowStoredMessageBox(kBridgeCadImportNotice);
}

void CQlJgMbDlg::OnHelp()
{
    if (g_pMainFrame)
        g_pMainFrame->ShowHelpTopic(kTemplateHelpPage, "QLJGMB", this);
}

void CQlJgMbDlg::ArrangeControls()
{
    if (!m_bArranged)
        return;
    const int margin = m_grid.x();
    const int right = width() - margin;
    const int bottom = height() - margin;
    const QRect cancel(m_btnCancel->x(), bottom - m_btnCancel->height(), m_btnCancel->width(), m_btnCancel->height());
    m_btnCancel->setGeometry(cancel);
    // The grid ends one margin above the buttons; the clamp gives height 0 rather than a negative
    // one in a very low window.
    m_grid.setGeometry(margin, m_grid.y(), right - margin, std::max(0, cancel.top() - margin - m_grid.y()));
    // Each button sits one and a half widths left of the one before. With cancel at x 540 and
    // width 90 the step is -135: OK at 405, CAD import at 270, help at 135.
    const int step = static_cast<int>(cancel.width() * -1.5);
    QPushButton* const buttons[] = {m_btnOK, m_btnCadImport, m_btnHelp};
    for (int k = 0; k < 3; ++k)
        buttons[k]->setGeometry(cancel.left() + (k + 1) * step, cancel.top(), cancel.width(), cancel.height());
    m_grid.FitColumnWidths();
    update();
}

void CQlJgMbDlg::resizeEvent(QResizeEvent* event)
{
    CDialog::resizeEvent(event);
    ArrangeControls();
}
