/*
 * Asks for the stations and the lining stage of a generation from the point cloud, and hands them
 * over in its members once OK has passed. The constructor builds the controls with the shared
 * station helpers, and DoDataExchange ties them to the members. The buttons that read the fields
 * call UpdateData first, so they work on what is on screen. A refused OK shows its reason and
 * leaves the dialog open.
 */
#include "tunnel/ui/tin_to_sd_dlg.h"

#include "app/dialog_rows.h"
#include "app/process_objects.h"
#include "platform/codepage.h"
#include "platform/data_exchange.h"
#include "tunnel/sui_dao.h"
#include "tunnel/ui/station_list.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

CTinToSdDlg::CTinToSdDlg(QWidget* parent) : CDialog(IDD, parent)
{
    SetWindowText("从点云生成隧道数据");
    m_cbStartStation = MakeTunnelCombo(this, IDC_START_STATION, true, {});
    m_cbEndStation = MakeTunnelCombo(this, IDC_END_STATION, true, {});
    // The entries are only suggestions: the combo is editable, so another interval can be typed.
    m_cbStationInterval = MakeTunnelCombo(this, IDC_STATION_INTERVAL, true, {"1", "2", "3", "5", "8", "10", "15", "20"});
    m_cbStage = MakeTunnelCombo(this, IDC_STAGE, false, {});
    // Added in stage order, so the chosen index is the stage number itself. The generator uses
    // m_nStage directly as an index into the stored points.
    for (int stage = 0; stage < CSuiDao::StageCount; ++stage)
        m_cbStage->addItem(ToQString(GetTunnelStageName(stage)));
    m_chkCustomStations = MakeTunnelCheck(this, IDC_CUSTOM_STATIONS, "自定义桩号");
    m_editCustomList = new QPlainTextEdit(this);
    m_editCustomList->setObjectName(QString::number(IDC_CUSTOM_LIST));
    m_editCustomList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_btnAddByInterval = MakeTunnelButton(this, IDC_ADD_BY_INTERVAL, "按间隔添加");
    m_btnClear = MakeTunnelButton(this, IDC_CLEAR, "清空");
    // 帮助 has no page of its own.
    m_btnHelp = MakeTunnelButton(this, IDC_HELP, "帮助");
    // The clicked signal comes from the user's action and not from setChecked, so a state set by
    // the program needs its own call to OnCustomStations, as OnInitDialog makes.
    QObject::connect(m_chkCustomStations, &QCheckBox::clicked, this, [this] { OnCustomStations(); });
    QObject::connect(m_btnAddByInterval, &QPushButton::clicked, this, [this] { OnAddByInterval(); });
    QObject::connect(m_btnClear, &QPushButton::clicked, this, [this] { OnClear(); });

    auto* fields = new QGridLayout;
    // Puts a caption in column 0 and its field in column 1 of the given row.
    const auto labelled = [this, fields](int row, const char* label, QWidget* field) {
        fields->addWidget(new QLabel(ToQString(label), this), row, 0);
        fields->addWidget(field, row, 1);
    };
    labelled(0, "起点桩号:", m_cbStartStation);
    labelled(1, "终点桩号:", m_cbEndStation);
    labelled(2, "里程间隔:", m_cbStationInterval);
    labelled(3, "数据生成到：", m_cbStage);
    auto* body = new QHBoxLayout;
    body->addLayout(fields);
    body->addLayout(MakeCustomStationsColumn(m_chkCustomStations, m_editCustomList, m_btnAddByInterval, m_btnClear));
    QHBoxLayout* buttons = MakeOkCancelRow(this, m_btnOK, m_btnCancel);
    buttons->addWidget(m_btnHelp);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addLayout(buttons);
}

BOOL CTinToSdDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Filled after the base class has run, so the combos open on the first layout row whatever the
    // station members held before.
    FillLayoutStretches(m_cbStartStation, m_cbEndStation);
    OnCustomStations();
    return TRUE;
}

void CTinToSdDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_CBString(pDX, m_cbStartStation, m_strStartStation);
    DDX_CBString(pDX, m_cbEndStation, m_strEndStation);
    DDX_Text(pDX, m_cbStationInterval, m_dStationInterval);
    // The stage is exchanged as an index and the stations as text, because a station may be typed
    // that is not in the list.
    DDX_CBIndex(pDX, m_cbStage, m_nStage);
    DDX_Check(pDX, m_chkCustomStations, m_bCustomStations);
    DDX_LineList(pDX, m_editCustomList, m_strCustomStations);
}

void CTinToSdDlg::OnCustomStations()
{
    EnableCustomStations(m_chkCustomStations, m_editCustomList, m_btnAddByInterval, m_btnClear);
}

// The exchange also brings lines typed by hand into m_strCustomStations. The new stations then
// follow them instead of replacing them.
void CTinToSdDlg::OnAddByInterval()
{
    if (!UpdateData(TRUE))
        return;
    AddStationsToList(*this, m_strStartStation, m_strEndStation, m_dStationInterval, m_strCustomStations,
                      m_editCustomList);
}

// Both the edit and the member are emptied, so they agree without an exchange.
void CTinToSdDlg::OnClear()
{
    m_editCustomList->clear();
    m_strCustomStations.Empty();
}

// With the custom switch off, a list left in the edit still reaches its member, so the caller has
// to go by m_bCustomStations to know which stations are meant.
void CTinToSdDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    // The list goes to the caller as typed; blank lines only make it empty.
    const CString fault = CheckStationChoice(m_bCustomStations, m_strCustomStations, m_strStartStation, m_strEndStation);
    if (!fault.IsEmpty()) {
        MessageBox(fault);
        return;
    }
    EndDialog(IDOK);
}
