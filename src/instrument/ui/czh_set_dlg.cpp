/*
 * Lets the user choose the instrument's brand and series, the line delay and the station set-up,
 * and hands the values back in public members that the caller fills before DoModal and reads after
 * IDOK. The choice of brand drives the series list, and the chosen series is kept as an index into
 * that list, so the two belong together. Members and controls are kept in step through UpdateData,
 * which runs DoDataExchange in either direction. Choosing a control point copies its name and
 * coordinates into the station members and from there to the controls.
 */
#include "instrument/ui/czh_set_dlg.h"

#include "alignment/control_point_row.h"
#include "alignment/input_columns.h"
#include "alignment/pmzd_view.h"
#include "app/dialog_units.h"
#include "app/process_objects.h"
#include "instrument/instrument_commands.h"
#include "platform/codepage.h"
#include "platform/data_exchange.h"
#include "platform/user_interaction.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <initializer_list>

namespace {

// One row of the brand table. Holding a single one of the words is enough to match. A series is
// known elsewhere by its position in the list, so reordering the series changes what an already
// stored index means.
struct BrandSeries {
    std::initializer_list<const char*> words;
    std::initializer_list<const char*> series;
};
// Tested in this order; a brand holding none of the words offers one series for every format.
const BrandSeries kBrandSeries[] = {
    {{"徕卡"}, {"GSI-16", "GeoCOM (TPS1200+/TS15+/TM30)"}},
    {{"中纬", "三鼎"}, {"GSI-16"}},
    {{"南方", "科力达"}, {"300系列", "400/500系列", "360/600系列"}},
    {{"博飞"}, {"BTS22", "BZQ22-HC/BTS3000/5000/6000"}},
    {{"尼康"}, {"DTM330/350/352/500/800系列", "DTM300/400/700系列"}},
    {{"拓普康"}, {"GTS-200/310/GPT-1000/3000系列", "GTS-700/710/600/800/GPT-6000系列"}},
    {{"宾得"}, {"型号1", "型号2"}},
    {{"蔡司"}, {"R5格式", "M5格式"}},
    {{"苏一光"}, {"200/500/600系列", "其他"}},
    {{"科维"}, {"型号1", "型号2"}},
};

const char* const kStationTip = "当仪器实时测量不能直接返回坐标时输入，以便由角度与距离计算得到坐标。";

} // namespace

// Takes the first table row that matches and looks no further: a brand matching the third row gets
// its three series, indices 0 to 2. The result holds at least one entry, which LoadSettings of the
// port dialog relies on when it derives the highest allowed index from the size.
CStringArray CCzhSetDlg::SeriesOf(const CString& brand)
{
    CStringArray series;
    for (const BrandSeries& entry : kBrandSeries) {
        bool holds = false;
        for (const char* word : entry.words)
            holds = holds || brand.Find(word) >= 0;
        if (!holds)
            continue;
        for (const char* item : entry.series)
            series.Add(item);
        return series;
    }
    series.Add("各种格式");
    return series;
}

CCzhSetDlg::CCzhSetDlg(QWidget* parent) : CDialog(IDD, parent)
{
    SetWindowText("仪器及测站设置");
    SetTemplateFont(this, m_font);
    const CDialogUnits units(this);
    units.AddLabel("仪器品牌：", 7, 7, 41, 13);
    m_cbBrand = units.AddCombo(IDC_BRAND, false, 50, 7, 73, 13);
    units.AddLabel("型号：", 127, 7, 23, 12);
    m_cbSeries = units.AddCombo(IDC_SERIES, false, 161, 7, 111, 13);
    units.AddLabel("行间延时(毫秒)：", 7, 33, 60, 12);
    m_editLineDelay = units.AddCentredEdit(IDC_LINE_DELAY, 80, 33, 43, 12);
    units.AddLabel("如不需实时测量或仪器可以直接测量返回坐标，则以下可以不输：", 7, 59, 255, 12);
    units.AddLabel("测站点：", 7, 85, 41, 13);
    m_cbStation = units.AddCombo(IDC_STATION, false, 50, 85, 73, 13);
    const auto addEdit = [&](int id, int x, int y, int w, int h) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::number(id));
        units.Place(edit, x, y, w, h);
        return edit;
    };
    units.AddLabel("测站点X：", 143, 88, 39, 11);
    m_editStationX = addEdit(IDC_STATION_X, 191, 87, 71, 13);
    units.AddLabel("测站点Y：", 7, 113, 43, 11);
    m_editStationY = addEdit(IDC_STATION_Y, 50, 111, 73, 13);
    units.AddLabel("测站高程：", 141, 112, 42, 11);
    m_editStationH = addEdit(IDC_STATION_H, 191, 110, 71, 13);
    units.AddLabel("仪器高：", 7, 143, 39, 11);
    m_editInstrumentHeight = addEdit(IDC_INSTRUMENT_HEIGHT, 50, 141, 71, 13);
    units.AddLabel("棱镜高：", 142, 142, 39, 11);
    m_editPrismHeight = addEdit(IDC_PRISM_HEIGHT, 192, 141, 71, 13);
    QPushButton* ok = units.AddButton(IDOK, "确定", 145, 174, 50, 14);
    ok->setDefault(true);
    QPushButton* cancel = units.AddButton(IDCANCEL, "取消", 212, 174, 50, 14);
    units.ResizeDialog(279, 195);
    for (const char* brand : kInstrumentBrands)
        m_cbBrand->addItem(ToQString(brand));
    connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(cancel, &QPushButton::clicked, this, [this] { OnCancel(); });
    // Qt emits activated for a choice made by the user, not for setCurrentIndex, so the handlers
    // can set the combos themselves without being called again.
    connect(m_cbBrand, &QComboBox::activated, this, [this] { OnSelchangeBrand(); });
    connect(m_cbSeries, &QComboBox::activated, this, [this] { OnSelchangeSeries(); });
    connect(m_cbStation, &QComboBox::activated, this, [this] { OnSelchangeStation(); });
}

// Runs in both directions: m_bSaveAndValidate is set when the controls are read into the members,
// and clear when the members are shown.
void CCzhSetDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_CBString(pDX, m_cbBrand, m_strBrand);
    DDX_CBIndex(pDX, m_cbSeries, m_nSeries);
    DDX_Text(pDX, m_editLineDelay, m_nLineDelay);
    // The range is the one LoadSettings accepts for the stored delay; the two have to change
    // together.
    DDV_MinMaxInt(pDX, m_nLineDelay, 0, 3000);
    DDX_CBString(pDX, m_cbStation, m_strStation);
    DDX_Text(pDX, m_editStationH, m_dStationElevation);
    DDX_Text(pDX, m_editStationX, m_dStationX);
    DDX_Text(pDX, m_editStationY, m_dStationY);
    DDX_Text(pDX, m_editInstrumentHeight, m_strInstrumentHeight);
    // The height is kept as typed and read whole when a reply is reduced.
    if (double height = 0.0; pDX->m_bSaveAndValidate && !ReadTextNumber(m_strInstrumentHeight.Trim(), height).IsEmpty()) {
        AfxMessageBox("请输入一个数字。");
        pDX->Fail();
    }
    DDX_Text(pDX, m_editPrismHeight, m_dPrismHeight);
}

BOOL CCzhSetDlg::OnInitDialog()
{
    // The stations go in before the exchange, which selects the one named.
    m_cbStation->clear();
    // The points are added in array order, so a combo index is also an index into m_arrKzd;
    // OnSelchangeStation depends on that. Without the view the list stays empty.
    if (g_pPmZdView)
        for (int i = 0; i < g_pPmZdView->m_arrKzd.GetSize(); ++i)
            m_cbStation->addItem(ToQString(g_pPmZdView->m_arrKzd[i].m_strName));
    // The series must be in the combo before the exchange below, which selects one of them by
    // index.
    FillSeries(m_strBrand);
    CDialog::OnInitDialog();
    m_tooltip.Create(this);
    const std::pair<QWidget*, const char*> tips[] = {
        {m_cbBrand, "选择全站仪品牌，如果没有列出，请联系作者选择相近品牌"},
        {m_cbSeries, "选择全站仪型号，未列出的型号，请依次尝试各种型号"},
        {m_editLineDelay, "向全站仪传输数据的间隔时间，设置延时长则稳定，但速度慢，请根据仪器的接受速度选择。"},
        {m_cbStation, "如果软件输入有控制点数据，则可以选择一个控制点作为测站"},
        {m_editStationX, kStationTip},
        {m_editStationY, kStationTip},
        {m_editStationH, kStationTip},
        {m_editInstrumentHeight, kStationTip},
        {m_editPrismHeight, kStationTip},
    };
    for (const auto& [control, tip] : tips)
        m_tooltip.Add(control, tip);
    // Refills the series from the brand the combo really shows and settles the series index
    // against that list.
    OnSelchangeBrand();
    return TRUE;
}

void CCzhSetDlg::FillSeries(const CString& brand)
{
    m_cbSeries->clear();
    const CStringArray series = SeriesOf(brand);
    for (int i = 0; i < series.GetSize(); ++i)
        m_cbSeries->addItem(ToQString(series[i]));
}

// The old series index is kept when the new brand's list is long enough. Going from a brand with
// three series and index 2 to one with two series gives -1, so nothing stays selected and the user
// has to choose.
void CCzhSetDlg::OnSelchangeBrand()
{
    FillSeries(FromQString(m_cbBrand->currentText()));
    m_cbSeries->setCurrentIndex(m_nSeries >= 0 && m_nSeries < m_cbSeries->count() ? m_nSeries : -1);
    OnSelchangeSeries();
}

// The controls are read first so that the values already typed survive the UpdateData(FALSE) at
// the end. When reading fails, for instance on a delay of 5000, the controls are left as typed.
void CCzhSetDlg::OnSelchangeSeries()
{
    if (!UpdateData(TRUE))
        return;
    m_nSeries = m_cbSeries->currentIndex();
    UpdateData(FALSE);
}

void CCzhSetDlg::OnSelchangeStation()
{
    const int i = m_cbStation->currentIndex();
    if (g_pPmZdView && i >= 0 && i < g_pPmZdView->m_arrKzd.GetSize()) {
        const CPmZdView::CKzd& point = g_pPmZdView->m_arrKzd[i];
        // A control point a file kept whose numbers do not read whole is named, not taken.
        if (const CString fault = FirstUntakenTextFault<CPmZdView::CKzd>(point, whole_line_columns::kControlPoints);
            !fault.IsEmpty()) {
            // Returns before a member is touched, so the station keeps its earlier name and
            // coordinates together.
            AfxMessageBox(RowFaultHead("控制点数据", i + 1, "点名", point.m_strName) + fault);
            return;
        }
        // Name, X, Y and elevation are replaced as a set, so that a name does not stand beside the
        // coordinates of another point.
        m_strStation = point.m_strName;
        m_dStationX = TakenNumber(point, &CPmZdView::CKzd::m_strX, whole_line_columns::kControlPoints);
        m_dStationY = TakenNumber(point, &CPmZdView::CKzd::m_strY, whole_line_columns::kControlPoints);
        m_dStationElevation = TakenNumber(point, &CPmZdView::CKzd::m_strH, whole_line_columns::kControlPoints);
    }
    UpdateData(FALSE);
}
