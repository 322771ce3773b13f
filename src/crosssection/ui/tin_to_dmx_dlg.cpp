/*
 * Asks how ground or construction lines are to be generated from the terrain model, and leaves the
 * answers in the caller's object. That object holds only the choices; a window built for each call
 * shows them and exchanges them through a reference. The window fills its target list from the
 * construction line names it is given, then greys the controls that do not apply to the chosen
 * station source and target. Nothing is generated here.
 */
#include "crosssection/ui/tin_to_dmx_dlg.h"

#include "app/dialog_units.h"
#include "app/main_frame.h"
#include "app/process_objects.h"
#include "platform/codepage.h"
#include "platform/data_exchange.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The control id in decimal becomes the object name, as for the radio buttons and the target list;
// the dialog owns the box as its Qt parent.
QCheckBox* AddCheck(QWidget* dialog, const CDialogUnits& units, int id, const char* text, int x, int y, int w)
{
    auto* check = new QCheckBox(ToQString(text), dialog);
    check->setObjectName(QString::number(id));
    units.Place(check, x, y, w, 10);
    return check;
}

} // namespace

// The window lives on the stack for this one call, while the choices stay in this object, so the
// next call starts from them.
int CTinToDmxDlg::DoModal(const CStringArray& constructionLines)
{
    CWindow window(*this, constructionLines, g_pMainFrame);
    return window.DoModal();
}

// Keeps a reference to the choices, which must outlive the window, but its own copy of the names,
// which OnInitDialog reads later.
CTinToDmxDlg::CWindow::CWindow(CTinToDmxDlg& choices, const CStringArray& constructionLines, QWidget* parent)
    : CDialog(IDD, parent), m_choices(choices)
{
    m_arrLines.Copy(constructionLines);
    SetWindowText("从数字地形生成地面线");
    const CDialogUnits units(this);

    units.AddLabel("选择地面线的桩号生成方式：", 7, 7, 150, 10);
    auto* source = new QButtonGroup(this);
    m_rbStationTable = new QRadioButton(ToQString("按逐桩表桩号生成（可在项目设置中设置逐桩表桩号)"), this);
    m_rbStationTable->setObjectName(QString::number(IDC_STATION_TABLE));
    units.Place(m_rbStationTable, 12, 20, 230, 10);
    m_chkLimitRange = AddCheck(this, units, IDC_LIMIT_RANGE, "指定桩号范围从：", 24, 34, 75);
    m_editRangeStart = units.AddCentredEdit(IDC_RANGE_START, 100, 33, 55, 12);
    units.AddLabel("到：", 160, 35, 15, 10);
    m_editRangeEnd = units.AddCentredEdit(IDC_RANGE_END, 178, 33, 55, 12);
    m_chkWholeStations = AddCheck(this, units, IDC_WHOLE_STATIONS, "仅生成整桩号", 24, 49, 80);
    m_chkAddDeductions = AddCheck(this, units, IDC_ADD_DEDUCTIONS, "加入方量扣除段桩号", 110, 49, 100);
    m_rbCustom = new QRadioButton(ToQString("按自定义的桩号生成"), this);
    m_rbCustom->setObjectName(QString::number(IDC_CUSTOM_STATIONS));
    units.Place(m_rbCustom, 12, 64, 230, 10);
    source->addButton(m_rbStationTable);
    source->addButton(m_rbCustom);
    units.AddLabel("先在拟生成数据的横断面地面线或施工线数据表格中输入好桩号，再使用本功能生成数据", 24, 77, 215, 18);
    m_chkSkipComplete = AddCheck(this, units, IDC_SKIP_COMPLETE, "已输入完整的的地面线数据不重新生成", 24, 97, 180);

    units.AddLabel("地面线截取宽度（距中桩）：", 7, 114, 105, 10);
    m_editWidth = units.AddCentredEdit(IDC_WIDTH, 115, 112, 40, 12);
    units.AddLabel("米", 158, 114, 10, 10);
    m_chkFilter = AddCheck(this, units, IDC_FILTER, "过滤点：平距差<", 7, 129, 70);
    m_editFilterDistance = units.AddCentredEdit(IDC_FILTER_DISTANCE, 80, 127, 30, 12);
    units.AddLabel("米，且高差<", 113, 129, 45, 10);
    m_editFilterHeight = units.AddCentredEdit(IDC_FILTER_HEIGHT, 160, 127, 30, 12);
    units.AddLabel("米", 193, 129, 10, 10);
    units.AddLabel("数据生成到：", 7, 146, 50, 10);
    m_cbTarget = new QComboBox(this);
    m_cbTarget->setObjectName(QString::number(IDC_TARGET));
    units.Place(m_cbTarget, 60, 144, 90, 13);
    m_chkProfileGround = AddCheck(this, units, IDC_PROFILE_GROUND, "同时生成纵断面地面线", 158, 146, 90);

    QPushButton* ok = units.AddButton(IDOK, "确定", 88, 166, 45, 14);
    ok->setDefault(true);
    QPushButton* cancel = units.AddButton(IDCANCEL, "取消", 140, 166, 45, 14);
    QPushButton* help = units.AddButton(IDC_HELP, "帮助", 192, 166, 45, 14);
    // The size must cover the outermost controls in the same units: the profile tick ends at 158 +
    // 90 = 248 across and the buttons at 166 + 14 = 180 down.
    units.ResizeDialog(250, 188);

    connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(cancel, &QPushButton::clicked, this, [this] { OnCancel(); });
    connect(help, &QPushButton::clicked, this, [this] { OnHelp(); });
    // The list type is spelled out because the radio buttons and the check box share only a base
    // class. Qt sends clicked for the user's clicks, not for setChecked, so OnInitDialog has to
    // update the controls itself.
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{m_rbStationTable, m_rbCustom, m_chkLimitRange})
        connect(button, &QAbstractButton::clicked, this, [this] { OnStationModeClicked(); });
    connect(m_cbTarget, &QComboBox::currentIndexChanged, this, [this] { OnTargetChanged(); });
}

// Each range check follows the exchange of its own value. The two filter limits are checked even
// when the filter is not ticked, and the range stations are passed on as plain text without a
// check here.
void CTinToDmxDlg::CWindow::DoDataExchange(CDataExchange* pDX)
{
    CTinToDmxDlg& c = m_choices;
    // The order of the buttons gives the stored number: 0 for the station table, 1 for the custom
    // stations.
    DDX_Radio(pDX, {m_rbStationTable, m_rbCustom}, c.m_nStationSource);
    DDX_Check(pDX, m_chkLimitRange, c.m_bLimitRange);
    DDX_Text(pDX, m_editRangeStart, c.m_strRangeStart);
    DDX_Text(pDX, m_editRangeEnd, c.m_strRangeEnd);
    DDX_Check(pDX, m_chkSkipComplete, c.m_bSkipComplete);
    DDX_Text(pDX, m_editWidth, c.m_dWidth);
    DDV_MinMaxDouble(pDX, c.m_dWidth, 10.0, 1000.0);
    DDX_Check(pDX, m_chkProfileGround, c.m_bProfileGround);
    // 0 is the ground line and k is the construction line at k - 1 in the names passed to DoModal.
    DDX_CBIndex(pDX, m_cbTarget, c.m_nTarget);
    DDX_Check(pDX, m_chkWholeStations, c.m_bWholeStationsOnly);
    DDX_Check(pDX, m_chkFilter, c.m_bFilter);
    DDX_Text(pDX, m_editFilterDistance, c.m_dFilterDistance);
    DDV_MinMaxDouble(pDX, c.m_dFilterDistance, 0.0, 5.0);
    DDX_Text(pDX, m_editFilterHeight, c.m_dFilterHeight);
    DDV_MinMaxDouble(pDX, c.m_dFilterHeight, 0.0, 1.0);
    DDX_Check(pDX, m_chkAddDeductions, c.m_bAddDeductionStations);
}

BOOL CTinToDmxDlg::CWindow::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_cbTarget->clear();
    m_cbTarget->addItem(ToQString("地面线"));
    for (const CString& name : m_arrLines)
        m_cbTarget->addItem(ToQString(name));
    // A remembered construction line that has been deleted since falls back to the ground lines:
    // the generation needs a target that exists.
    if (m_choices.m_nTarget < 0 || m_choices.m_nTarget >= m_cbTarget->count())
        m_choices.m_nTarget = 0;
    // The selection can only be set once the items exist. With two construction lines the list has
    // 3 entries, so a remembered 2 selects the second line, while 3 has already become 0.
    m_cbTarget->setCurrentIndex(m_choices.m_nTarget);
    UpdateControls();
    return TRUE;
}

// The profile ground line can be chosen only with the ground line as target. An index of -1, which
// the list has while it is empty, counts as the ground line too.
void CTinToDmxDlg::CWindow::OnTargetChanged()
{
    m_chkProfileGround->setEnabled(m_cbTarget->currentIndex() < 1);
}

// Greying a control does not clear it: its tick or text stays and DoDataExchange still carries it,
// so a range limit can be set while the station source is custom.
void CTinToDmxDlg::CWindow::UpdateControls()
{
    OnTargetChanged();
    const bool stationTable = m_rbStationTable->isChecked();
    m_chkLimitRange->setEnabled(stationTable);
    // The range ends need both the station table and the range tick, which is why a click on that
    // tick also comes through here.
    m_editRangeStart->setEnabled(stationTable && m_chkLimitRange->isChecked());
    m_editRangeEnd->setEnabled(stationTable && m_chkLimitRange->isChecked());
    m_chkSkipComplete->setEnabled(!stationTable);
    m_chkWholeStations->setEnabled(stationTable);
    m_chkAddDeductions->setEnabled(stationTable);
}

void CTinToDmxDlg::CWindow::OnStationModeClicked()
{
    UpdateControls();
}

// Without a main frame the button does nothing.
void CTinToDmxDlg::CWindow::OnHelp()
{
    if (g_pMainFrame)
        g_pMainFrame->ShowHelpTopic(HELP_PAGE, CString(), this);
}
