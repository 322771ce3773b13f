#include "crosssection/ui/get_hdm_data_dlg.h"

#include "platform/codepage.h"
#include "platform/window_styles.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct SegmentColumn {
    const char* choices[12];
    const char* tip;
};

const SegmentColumn kSlopeColumn = {
    {"0", "0.5", "0.75", "1", "1.5", "2", "3", "0%", "2%", "3%", "-2%", "-3%"},
    "坡度。坡面只输入坡比中的分母，如1:1.5只输入1.5,垂直可输入0。输入平台时可用横坡表示如0%表示水平，2%表示上2%的坡,-2%表示下2%的坡。",
};
const SegmentColumn kHeightColumn = {
    {"1", "2", "6", "-6", "8", "-8", "10", "-10", "12", "-12"},
    "高度或宽度。坡面输入坡高，如6表示向上6米，-6表示向下6米。输入平台用%表示横坡时，该值表示平台的宽度。",
};
const SegmentColumn kControlTypeColumn = {
    {"自由", "强制", "变坡", "最大8", "最大10", "最大12", "最大15", "最小1", "最小2", "最小3"},
    "“自由”类型是指边坡交到地面线自动截断,最后一级边坡可自动延伸,“强制”类型是指边坡不会在与地形线相交后截断。“变坡”指边坡坡高超过该值时忽略该级边坡模板使用下一级戴帽，“最大”指如果按指定的最大坡高可以戴帽到地面线，则不再进行下一级边坡戴帽，“最小”指如果坡高小于指定的最小坡高值，则取消该级边坡，使用上一级戴帽至地面线。",
};

void AddSegmentColumn(CListEx& grid, const CString& title, const SegmentColumn* column)
{
    const int index = grid.GetColumnCount();
    grid.InsertColumn(index, title, LVCFMT_LEFT, 90, -1);
    CListEx::CColAttrib& attrib = grid.m_arrColAttrib[index];
    attrib.m_nWidth = 90;
    if (!column)
        return;
    attrib.m_nType = 9;
    for (const char* choice : column->choices)
        if (choice)
            attrib.m_arrChoices.Add(choice);
    attrib.m_strTip = column->tip;
}

} // namespace

CGetHdmDataDlg::CGetHdmDataDlg() : CDialog(IDD)
{
    SetWindowText("填写横断面数据");
    m_grid.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA,
                  CRect(0, 0, 300, 240), this, IDC_GRID);
    m_edHint = new QPlainTextEdit(this);
    m_edHint->setObjectName(QString::number(IDC_HINT));
    m_edHint->setReadOnly(true);
    m_btnOK = new QPushButton(ToQString("确定"), this);
    m_btnOK->setDefault(true);
    m_btnCancel = new QPushButton(ToQString("取消"), this);
    connect(m_btnOK, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(m_btnCancel, &QPushButton::clicked, this, [this] { OnCancel(); });
    auto* panes = new QHBoxLayout;
    panes->addWidget(&m_grid, 3);
    panes->addWidget(m_edHint, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_btnOK);
    buttons->addWidget(m_btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(panes, 1);
    layout->addLayout(buttons);
    resize(620, 360);
}

BOOL CGetHdmDataDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(m_strCaption);
    m_edHint->setPlainText(ToQString(m_strHint));

    m_grid.Reset();
    m_grid.InsertColumn(0, "序号", LVCFMT_LEFT, 50, -1);
    m_grid.m_arrColAttrib[0].m_nWidth = 50;
    AddSegmentColumn(m_grid, m_strCol1Title, &kSlopeColumn);
    AddSegmentColumn(m_grid, m_strCol2Title, &kHeightColumn);
    if (m_bControlType)
        AddSegmentColumn(m_grid, "控制类型", &kControlTypeColumn);

    CString text = m_strData;
    text.Remove(' ');
    text.TrimRight('|');
    m_grid.SetTableText(text, '|', ';');
    m_grid.FitColumnWidths();
    return TRUE;
}

void CGetHdmDataDlg::OnOK()
{
    m_strData = m_grid.GetTableText('|', ';');
    EndDialog(IDOK);
}
