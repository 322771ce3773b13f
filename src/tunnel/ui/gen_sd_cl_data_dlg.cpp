/*
 * Edits the settings for sample section points directly in the caller's value object, which must
 * outlive the dialog. The constructor builds the controls, OnInitDialog fills the chainage lists
 * and sets what is enabled, and DoDataExchange moves values both ways and tests the numbers that
 * have fixed limits. OnOK and OnAddByInterval begin with that exchange and go no further when it
 * fails. OnOK then compares values that depend on each other before it closes. As the exchange
 * writes through the reference, values it has read stay changed even when a later check refuses
 * them.
 */
#include "tunnel/ui/gen_sd_cl_data_dlg.h"

#include "app/dialog_rows.h"
#include "app/main_frame.h"
#include "app/process_objects.h"
#include "platform/codepage.h"
#include "platform/data_exchange.h"
#include "tunnel/gen_sd_cl_data_values.h"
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

CGenSdClDataDlg::CGenSdClDataDlg(CGenSdClDataValues& values, QWidget* parent) : CDialog(IDD, parent), m_values(values)
{
    SetWindowText("生成隧道断面测量示例数据");
    m_cbStartStation = MakeTunnelCombo(this, IDC_START_STATION, true, {});
    m_cbEndStation = MakeTunnelCombo(this, IDC_END_STATION, true, {});
    m_cbStationInterval = MakeTunnelCombo(this, IDC_STATION_INTERVAL, true, {"1", "2", "3", "5", "8", "10", "15", "20"});
    m_chkCustomStations = MakeTunnelCheck(this, IDC_CUSTOM_STATIONS, "自定义桩号");
    m_editCustomList = new QPlainTextEdit(this);
    m_editCustomList->setObjectName(QString::number(IDC_CUSTOM_LIST));
    m_btnAddByInterval = MakeTunnelButton(this, IDC_ADD_BY_INTERVAL, "按间隔添加");
    m_btnClear = MakeTunnelButton(this, IDC_CLEAR, "清空");
    m_cbStationDeviation = MakeTunnelCombo(this, IDC_STATION_DEVIATION, true,
                                           {"0", "0.01", "0.02", "0.05", "0.1", "0.2", "0.3", "0.4", "0.5"});
    m_cbPointSpacing = MakeTunnelCombo(this, IDC_POINT_SPACING, true,
                                       {"0.4", "0.5", "0.6", "0.8", "1", "1.5", "2", "3", "4", "5", "10", "100"});
    m_cbSpacingDeviation =
        MakeTunnelCombo(this, IDC_SPACING_DEVIATION, true, {"0.01", "0.02", "0.03", "0.05", "0.1", "0.2", "0.3"});
    m_cbOverUnderFrom = MakeTunnelCombo(this, IDC_OVER_UNDER_FROM, true,
                                        {"-0.5", "-0.3", "-0.2", "-0.1", "-0.05", "-0.02", "-0.01", "0", "0.01", "0.02",
                                         "0.05", "0.1", "0.2"});
    m_cbOverUnderTo = MakeTunnelCombo(this, IDC_OVER_UNDER_TO, true,
                                      {"-0.2", "-0.1", "-0.05", "-0.02", "-0.01", "0", "0.01", "0.02", "0.05", "0.1",
                                       "0.2", "0.5"});
    m_chkHeightRange = MakeTunnelCheck(this, IDC_HEIGHT_RANGE, "高差范围，最小：");
    m_cbMinHeight = MakeTunnelCombo(this, IDC_MIN_HEIGHT, true, {"-100", "-1", "0", "3", "5"});
    m_cbMaxHeight = MakeTunnelCombo(this, IDC_MAX_HEIGHT, true, {"-1", "0", "3", "5", "100"});
    m_chkFeaturePoints = MakeTunnelCheck(this, IDC_FEATURE_POINTS, "包含断面特征点");
    m_chkLeftSide = MakeTunnelCheck(this, IDC_LEFT_SIDE, "生成左侧数据");
    m_chkRightSide = MakeTunnelCheck(this, IDC_RIGHT_SIDE, "生成右侧数据");
    m_editHint = new QPlainTextEdit(this);
    m_editHint->setObjectName(QString::number(IDC_HINT));
    m_editHint->setReadOnly(true);
    m_btnHelp = MakeTunnelButton(this, IDC_HELP, "帮助");
    // The clicked signal comes from the user, not from setChecked, so putting a value into a check
    // box by code runs none of these handlers. OnInitDialog therefore calls the two enabling
    // handlers itself.
    QObject::connect(m_chkHeightRange, &QCheckBox::clicked, this, [this] { OnHeightRange(); });
    QObject::connect(m_chkCustomStations, &QCheckBox::clicked, this, [this] { OnCustomStations(); });
    QObject::connect(m_btnAddByInterval, &QPushButton::clicked, this, [this] { OnAddByInterval(); });
    QObject::connect(m_btnClear, &QPushButton::clicked, this, [this] { OnClear(); });
    QObject::connect(m_btnHelp, &QPushButton::clicked, this, [this] { OnHelp(); });

    auto* fields = new QGridLayout;
    // The label goes into the given column and its field into the next, so a second pair in the
    // same row starts at column 2, as "到:" does in row 6.
    const auto labelled = [this, fields](int row, int col, const char* label, QWidget* field) {
        fields->addWidget(new QLabel(ToQString(label), this), row, col);
        fields->addWidget(field, row, col + 1);
    };
    labelled(0, 0, "起点桩号:", m_cbStartStation);
    labelled(1, 0, "终点桩号:", m_cbEndStation);
    labelled(2, 0, "里程间隔:", m_cbStationInterval);
    labelled(3, 0, "里程偏差:", m_cbStationDeviation);
    labelled(4, 0, "点间距控制:", m_cbPointSpacing);
    labelled(5, 0, "间距偏差:", m_cbSpacingDeviation);
    labelled(6, 0, "超欠值从:", m_cbOverUnderFrom);
    labelled(6, 2, "到:", m_cbOverUnderTo);
    fields->addWidget(m_chkHeightRange, 7, 0);
    fields->addWidget(m_cbMinHeight, 7, 1);
    labelled(7, 2, "最大：", m_cbMaxHeight);
    fields->addWidget(m_chkFeaturePoints, 8, 0);
    fields->addWidget(m_chkLeftSide, 8, 1);
    fields->addWidget(m_chkRightSide, 8, 2);
    auto* body = new QHBoxLayout;
    body->addLayout(fields);
    body->addLayout(MakeCustomStationsColumn(m_chkCustomStations, m_editCustomList, m_btnAddByInterval, m_btnClear));
    QHBoxLayout* buttons = MakeOkCancelRow(this, m_btnOK, m_btnCancel);
    buttons->addWidget(m_btnHelp);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addWidget(m_editHint);
    layout->addLayout(buttons);
}

BOOL CGenSdClDataDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    FillLayoutStretches(m_cbStartStation, m_cbEndStation);
    // A kept text shows again in place of the first stretch.
    if (!m_values.m_strStartStation.IsEmpty())
        m_cbStartStation->setEditText(ToQString(m_values.m_strStartStation));
    if (!m_values.m_strEndStation.IsEmpty())
        m_cbEndStation->setEditText(ToQString(m_values.m_strEndStation));
    // Both handlers read their check boxes, so they must come after the kept values are shown.
    OnHeightRange();
    OnCustomStations();
    return TRUE;
}

// One list serves both directions: UpdateData(FALSE) shows the values, UpdateData(TRUE) reads them
// back. As in MFC, a range check must directly follow the transfer of its own number, and the
// first failure ends the reading, so the order here decides which of two bad fields is reported.
void CGenSdClDataDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_CBString(pDX, m_cbStartStation, m_values.m_strStartStation);
    DDX_CBString(pDX, m_cbEndStation, m_values.m_strEndStation);
    DDX_Text(pDX, m_cbOverUnderFrom, m_values.m_dOverUnderFrom);
    DDV_MinMaxDouble(pDX, m_values.m_dOverUnderFrom, -5.0, 5.0);
    DDX_Text(pDX, m_cbOverUnderTo, m_values.m_dOverUnderTo);
    DDV_MinMaxDouble(pDX, m_values.m_dOverUnderTo, -5.0, 5.0);
    DDX_Check(pDX, m_chkHeightRange, m_values.m_bHeightRange);
    DDX_Text(pDX, m_cbStationDeviation, m_values.m_dStationDeviation);
    DDV_MinMaxDouble(pDX, m_values.m_dStationDeviation, 0.0, 1.0);
    // The two heights have no range of their own; OnOK compares them with each other, and only
    // when the check box is on.
    DDX_Text(pDX, m_cbMinHeight, m_values.m_dMinHeightDiff);
    DDX_Text(pDX, m_cbMaxHeight, m_values.m_dMaxHeightDiff);
    DDX_Text(pDX, m_cbPointSpacing, m_values.m_dPointSpacing);
    DDV_MinMaxDouble(pDX, m_values.m_dPointSpacing, 0.2, 100.0);
    DDX_Text(pDX, m_cbSpacingDeviation, m_values.m_dSpacingDeviation);
    DDV_MinMaxDouble(pDX, m_values.m_dSpacingDeviation, 0.0, 0.5);
    DDX_Text(pDX, m_cbStationInterval, m_values.m_dStationInterval);
    DDV_MinMaxDouble(pDX, m_values.m_dStationInterval, 0.2, 100.0);
    DDX_Check(pDX, m_chkCustomStations, m_values.m_bCustomStations);
    DDX_LineList(pDX, m_editCustomList, m_values.m_strCustomStations);
    DDX_Check(pDX, m_chkFeaturePoints, m_values.m_bFeaturePoints);
    // The hint goes to the screen only. Reading it back would replace the kept line ends with the
    // edit's.
    if (!pDX->m_bSaveAndValidate) {
        // The hint keeps its own line ends; the edit shows each as one break.
        CString hint = m_values.m_strHint;
        hint.Replace("\r\n", "\n");
        m_editHint->setPlainText(ToQString(hint));
    }
    DDX_Check(pDX, m_chkLeftSide, m_values.m_bLeftSide);
    DDX_Check(pDX, m_chkRightSide, m_values.m_bRightSide);
}

// Switched off, the two limits keep their texts, and the exchange still reads them.
void CGenSdClDataDlg::OnHeightRange()
{
    const bool on = m_chkHeightRange->isChecked();
    m_cbMinHeight->setEnabled(on);
    m_cbMaxHeight->setEnabled(on);
}

void CGenSdClDataDlg::OnCustomStations()
{
    EnableCustomStations(m_chkCustomStations, m_editCustomList, m_btnAddByInterval, m_btnClear);
}

// Empties the edit and the kept text together without an exchange, so a half-typed number in
// another field does not get in the way.
void CGenSdClDataDlg::OnClear()
{
    m_editCustomList->clear();
    m_values.m_strCustomStations.Empty();
}

void CGenSdClDataDlg::OnAddByInterval()
{
    // The exchange brings in the chainages, interval and list as they stand on the screen. It
    // covers the whole dialog, so a number out of range in an unrelated field also stops the
    // adding.
    if (!UpdateData(TRUE))
        return;
    AddStationsToList(*this, m_values.m_strStartStation, m_values.m_strEndStation, m_values.m_dStationInterval,
                      m_values.m_strCustomStations, m_editCustomList);
}

void CGenSdClDataDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    // Trimmed before the check, so that a list of nothing but blank lines counts as empty.
    m_values.m_strCustomStations.Trim();
    const CString fault = CheckStationChoice(m_values.m_bCustomStations, m_values.m_strCustomStations,
                                             m_values.m_strStartStation, m_values.m_strEndStation);
    if (!fault.IsEmpty()) {
        MessageBox(fault);
        return;
    }
    // Interval 2 allows a deviation up to 0.4, so 0.5 is refused. Interval 10 would allow 2 by the
    // fifth, but there the limit of 1 holds.
    if (m_values.m_dStationDeviation > 1.0 || m_values.m_dStationDeviation > m_values.m_dStationInterval / 5) {
        MessageBox("里程偏差不可大于1m且不能大于里程间隔的1/5");
        return;
    }
    // From 3 to 5 passes; from 5 to 3 the difference is -2 and is refused, so limits in the wrong
    // order are caught here too.
    if (m_values.m_bHeightRange && m_values.m_dMaxHeightDiff - m_values.m_dMinHeightDiff < 0.05) {
        MessageBox("你设置了仅生成局部测量数据，最大高差应大于最小高差一定范围");
        return;
    }
    if (!m_values.m_bLeftSide && !m_values.m_bRightSide) {
        MessageBox("生成左侧与右侧数据至少选择一个。");
        return;
    }
    // Both numbers can be within their own ranges and still fail together: spacing 0.5 with
    // deviation 0.2 gives 0.6 and is refused, while spacing 1 with 0.3 gives 0.9 and passes.
    if (3 * m_values.m_dSpacingDeviation > m_values.m_dPointSpacing) {
        MessageBox("测量点的间隔偏差应小于点平均间距的1/3");
        return;
    }
    // The values already stand in the caller's object, so nothing is left to copy.
    EndDialog(IDOK);
}

void CGenSdClDataDlg::OnHelp()
{
    if (g_pMainFrame)
        g_pMainFrame->ShowHelpTopic(HelpTopic, CString(), this);
}
