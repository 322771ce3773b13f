/*
 * The dialog is built in code and works on m_settings, which the caller fills before showing it
 * and should take back only after IDOK. One exchange routine carries the values both ways between
 * the boxes and m_settings. OK runs it in the saving direction, cleans the two names for the
 * project file, and closes only when a station name is left.
 */
#include "tools/ui/sb_cl_set_dlg.h"

#include "alignment/file/whole_line_section_format.h"
#include "app/dialog_rows.h"
#include "platform/data_exchange.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The settings keep the chosen position, not the text, so the order of the items is part of the
// stored data: in the observation list "平距+高差" is 1. New items belong at the end, or existing
// settings change meaning.
QComboBox* MakeChoiceList(CDialog* dialog, int id, std::initializer_list<const char*> items)
{
    auto* combo = new QComboBox(dialog);
    combo->setObjectName(QString::number(id));
    for (const char* item : items)
        combo->addItem(ToQString(item));
    return combo;
}

} // namespace

CSbClSetDlg::CSbClSetDlg(QWidget* parent) : CDialog(IDD, parent)
{
    SetWindowText("碎部测量设置");
    auto* modeRow = new QGridLayout;
    m_cbObserveMode = MakeChoiceList(this, IDC_OBSERVE_MODE, {"斜距+天顶距", "平距+高差", "视距+天顶距"});
    modeRow->addWidget(new QLabel(ToQString("观测方式"), this), 0, 0);
    modeRow->addWidget(m_cbObserveMode, 0, 1);
    m_chkClockwise = new QCheckBox(ToQString("竖盘顺时针注记"), this);
    m_chkClockwise->setObjectName(QString::number(IDC_CLOCKWISE));
    modeRow->addWidget(m_chkClockwise, 0, 2);

    // The fields are created with the dialog as parent, but placing them in a group's grid makes
    // the group box their Qt parent. The dialog still reaches them through its member pointers.
    auto* backsight = new QGroupBox(ToQString("后视"), this);
    auto* backsightGrid = new QGridLayout(backsight);
    m_edBacksightName = AddLabelledField<QLineEdit>(this, backsightGrid, 0, IDC_BACKSIGHT_NAME, "后视点名");
    m_edBacksightX = AddLabelledField<QLineEdit>(this, backsightGrid, 1, IDC_BACKSIGHT_X, "坐标X：");
    m_edBacksightY = AddLabelledField<QLineEdit>(this, backsightGrid, 2, IDC_BACKSIGHT_Y, "坐标Y：");
    m_edBacksightHeight = AddLabelledField<QLineEdit>(this, backsightGrid, 3, IDC_BACKSIGHT_HEIGHT, "后视点高程");

    auto* station = new QGroupBox(ToQString("测站"), this);
    auto* stationGrid = new QGridLayout(station);
    m_edStationName = AddLabelledField<QLineEdit>(this, stationGrid, 0, IDC_STATION_NAME, "测站点名");
    m_edStationX = AddLabelledField<QLineEdit>(this, stationGrid, 1, IDC_STATION_X, "坐标X：");
    m_edStationY = AddLabelledField<QLineEdit>(this, stationGrid, 2, IDC_STATION_Y, "坐标Y：");
    m_edStationHeight = AddLabelledField<QLineEdit>(this, stationGrid, 3, IDC_STATION_HEIGHT, "测站高程");
    m_edInstrumentHeight = AddLabelledField<QLineEdit>(this, stationGrid, 4, IDC_INSTRUMENT_HEIGHT, "仪高：");
    m_edIndexError = AddLabelledField<QLineEdit>(this, stationGrid, 5, IDC_INDEX_ERROR, "指标差\"");

    auto* drawing = new QGroupBox(ToQString("图形"), this);
    auto* drawingRow = new QHBoxLayout(drawing);
    m_cbDisplay = MakeChoiceList(this, IDC_DISPLAY, {"高程", "点名"});
    drawingRow->addWidget(new QLabel(ToQString("显示："), this));
    drawingRow->addWidget(m_cbDisplay);

    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    QHBoxLayout* buttons = MakeOkCancelRow(this, ok, cancel);

    auto* points = new QHBoxLayout;
    points->addWidget(station);
    points->addWidget(backsight);
    // Created with the dialog as parent, this becomes its top layout. The rows made without a
    // parent, such as modeRow, are owned by it once they are added.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(modeRow);
    layout->addLayout(points);
    layout->addWidget(drawing);
    layout->addWidget(new QLabel(ToQString("(说明：请在“表格”设置中设定各种数据的小数取位。)"), this));
    layout->addLayout(buttons);
}

BOOL CSbClSetDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_tips.Create(this);
    m_tips.Add(m_chkClockwise, "选择此项则：垂直角=90+指标差-竖盘读数。");
    // For example, readings of 90°00'10" and 270°00'20" add up to 360°00'30", which gives an index
    // error of +15"; the box takes it in seconds.
    m_tips.Add(m_edIndexError, "注意正负。本软件中计算方法为\r\n(盘左读数+盘右读数-360)/2");
    m_tips.Add(m_edBacksightHeight, "仅用于在图形中注记高程。");
    m_tips.Add(m_cbDisplay, "选择在图形中显示点名（点号）还是高程。输出CAD后总是同时显示，请通过开关图层控制显示。");
    return TRUE;
}

void CSbClSetDlg::DoDataExchange(CDataExchange* pDX)
{
    // A reference, not a copy: saving writes straight into m_settings. When OK is then refused for
    // lack of a station name, m_settings already holds the new values although the dialog stays
    // open.
    CAuxModel::CSettings& s = m_settings;
    DDX_CBIndex(pDX, m_cbObserveMode, s.nDetailMode);
    DDX_Check(pDX, m_chkClockwise, s.bClockwiseCircle);
    DDX_Text(pDX, m_edBacksightName, s.strBacksightName);
    DDX_Text(pDX, m_edBacksightX, s.dBacksightX);
    DDX_Text(pDX, m_edBacksightY, s.dBacksightY);
    DDX_Text(pDX, m_edStationName, s.strStationName);
    DDX_Text(pDX, m_edStationX, s.dStationX);
    DDX_Text(pDX, m_edStationY, s.dStationY);
    DDX_Text(pDX, m_edStationHeight, s.dStationH);
    DDX_Text(pDX, m_edInstrumentHeight, s.dInstrumentHeight);
    DDX_Text(pDX, m_edIndexError, s.dIndexError);
    DDX_CBIndex(pDX, m_cbDisplay, s.nDetailLabel);
    DDX_Text(pDX, m_edBacksightHeight, s.dBacksightH);
}

void CSbClSetDlg::OnOK()
{
    // A failed exchange leaves the dialog open, before the names are touched.
    if (!UpdateData(TRUE))
        return;
    // The names as the project file keeps them, where a comma separates the values.
    MakeSectionTextSafe(m_settings.strStationName, SafeComma);
    MakeSectionTextSafe(m_settings.strBacksightName, SafeComma);
    // Tested after the cleaning, so the name judged is the one that would be kept. The back
    // sight's name may stay empty.
    if (m_settings.strStationName.IsEmpty()) {
        MessageBox("测站点名称必须输入");
        return;
    }
    // Closing without another exchange matters: the boxes still show the names as typed, and
    // reading them again would overwrite the cleaned ones.
    EndDialog(IDOK);
}
