/*
 * Lets the user set decimals and deviations, pick one polyline in CAD, and get its vertices back
 * as traverse stations. The opener sets the traverse type before the dialog runs and reads
 * m_arUnits after it ends with IDOK. OnOK drives the work: UpdateData checks the input through
 * DoDataExchange, PickTraverse fetches the vertices, and MakeUnits turns them into stations with
 * sides and angles. The deviations are static, so every instance shares them, while the decimals
 * belong to the one dialog.
 */
#include "graphics/cad/ui/inport_dx_dlg.h"

#include "geometry/plane_geometry.h"
#include "graphics/cad/ui/label_dialog_controls.h"
#include "graphics/cad_link.h"
#include "platform/data_exchange.h"
#include "platform/user_interaction.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

double CInportDxDlg::s_dCoordDeviation = 1.0;
double CInportDxDlg::s_dAngleDeviation = 1.0;
double CInportDxDlg::s_dDistanceDeviation = 1.0;

namespace {

// A traverse needs a side on each side of one station at least.
constexpr int kLeastVertices = 3;

} // namespace

CInportDxDlg::CInportDxDlg(QWidget* parent) : CDialog(IDD, parent)
{
    SetWindowText("从CAD导入导线");
    // The decimals lists are fixed and count up from 0 without gaps, because the exchange stores
    // the selected index itself as the number of decimals. The deviation lists are editable: their
    // text is read as a number, so a value such as 0.4 can be typed.
    m_cbCoordDecimals = MakeIdCombo(this, IDC_COORD_DECIMALS, false, {"0", "1", "2", "3", "4", "5", "6"});
    m_cbAngleDecimals = MakeIdCombo(this, IDC_ANGLE_DECIMALS, false, {"0", "1", "2"});
    m_cbDistanceDecimals = MakeIdCombo(this, IDC_DISTANCE_DECIMALS, false, {"0", "1", "2", "3", "4", "5", "6"});
    m_cbCoordDeviation =
        MakeIdCombo(this, IDC_COORD_DEVIATION, true, {"0.1", "0.2", "0.3", "0.5", "1", "2", "3", "5"});
    m_cbAngleDeviation =
        MakeIdCombo(this, IDC_ANGLE_DEVIATION, true, {"0", "0.1", "0.2", "0.3", "0.5", "1", "2", "3", "5"});
    m_cbDistanceDeviation =
        MakeIdCombo(this, IDC_DISTANCE_DEVIATION, true, {"0", "0.1", "0.2", "0.3", "0.5", "1", "2", "3", "5"});
    m_btnImport = MakeIdControl<QPushButton>(this, IDOK, "CAD导入");
    m_btnImport->setDefault(true);
    m_btnCancel = MakeIdControl<QPushButton>(this, IDCANCEL, "取消");
    connect(m_btnImport, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(m_btnCancel, &QPushButton::clicked, this, [this] { OnCancel(); });

    auto* grid = new QGridLayout;
    const auto row = [&](int r, const char* decimals, QComboBox* decimalCombo, const char* deviation,
                         QComboBox* deviationCombo) {
        grid->addWidget(new QLabel(ToQString(decimals), this), r, 0);
        grid->addWidget(decimalCombo, r, 1);
        grid->addWidget(new QLabel(ToQString(deviation), this), r, 2);
        grid->addWidget(deviationCombo, r, 3);
    };
    row(0, "坐标小数取位：", m_cbCoordDecimals, "偏差(mm)：", m_cbCoordDeviation);
    row(1, "角度小数取位：", m_cbAngleDecimals, "偏差(\")：", m_cbAngleDeviation);
    row(2, "距离小数取位：", m_cbDistanceDecimals, "偏差(mm)：", m_cbDistanceDeviation);
    auto* hint = new QLabel(
        ToQString("提示:设置数据小数取位及偏差后，点”CAD导入“，在CAD中拾取一条多段线，回车后导入为导线。"), this);
    hint->setWordWrap(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_btnImport);
    buttons->addWidget(m_btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(hint);
    layout->addLayout(buttons);
}

void CInportDxDlg::DoDataExchange(CDataExchange* pDX)
{
    // Each range check follows the exchange of its own field, so that a refused value is tied to
    // the control just read.
    DDX_Text(pDX, m_cbCoordDeviation, s_dCoordDeviation);
    DDV_MinMaxDouble(pDX, s_dCoordDeviation, 0.0, 100.0);
    DDX_Text(pDX, m_cbAngleDeviation, s_dAngleDeviation);
    DDV_MinMaxDouble(pDX, s_dAngleDeviation, 0.0, 100.0);
    DDX_Text(pDX, m_cbDistanceDeviation, s_dDistanceDeviation);
    DDV_MinMaxDouble(pDX, s_dDistanceDeviation, 0.0, 100.0);
    // Index and decimals are the same number here: the default 3 selects the entry "3". Inserting
    // an entry or reordering a list would change what the stored value means.
    DDX_CBIndex(pDX, m_cbCoordDecimals, m_nCoordDecimals);
    DDX_CBIndex(pDX, m_cbAngleDecimals, m_nAngleDecimals);
    DDX_CBIndex(pDX, m_cbDistanceDecimals, m_nDistanceDecimals);
}

BOOL CInportDxDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Disabling the box does not take it out of the exchange: its value is still read and
    // range-checked when the import starts.
    m_cbCoordDeviation->setEnabled(m_nTraverseType == TYPE_COORDINATE_TRAVERSE);
    return TRUE;
}

// Input is validated before CAD is touched. If the check or the pick fails, the dialog stays open
// with m_arUnits unchanged, so the user can correct the input or pick again.
void CInportDxDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    CArray<CCadPt> vertices;
    if (!PickTraverse(vertices))
        return;
    MakeUnits(vertices, m_arUnits);
    EndDialog(IDOK);
}

BOOL CInportDxDlg::PickTraverse(CArray<CCadPt>& vertices)
{
    CCadLink link;
    if (!ConnectOrTell(link))
        return FALSE;
    // Starts as FALSE and is set only inside the command, so a command that ends before the pick
    // counts as nothing picked.
    BOOL picked = FALSE;
    RunCadCommand(link, [&] {
        link.ActivateApp();
        CString layer, className;
        picked = link.PickPolyline(layer, className, vertices, "请在CAD中拾取一条多段线作为导线：", 1);
    });
    // Ending without stations would empty the traverse input table.
    if (!picked || vertices.GetSize() < kLeastVertices) {
        AfxMessageBox("未拾取到有效的多段线（至少应有3个顶点），请重新拾取。");
        return FALSE;
    }
    // The traverse runs straight from station to station.
    return ArcsTakenAsChords(vertices) ? TRUE : FALSE;
}

// Coordinates are filled in a first pass because sides and angles both read neighbouring stations.
// An empty vertex list gives an empty unit list.
void CInportDxDlg::MakeUnits(const CArray<CCadPt>& vertices, CArray<CDxUnit>& units)
{
    const int n = vertices.GetSize();
    units.SetSize(n);
    for (int i = 0; i < n; ++i) {
        CDxUnit& unit = units[i];
        // Clears whatever an earlier import left in the element; the zero angle at both ends and
        // the zero side at the last station rely on it.
        unit = CDxUnit();
        // Axes swap from drawing to survey order: a vertex drawn at x 500, y 300 becomes m_dX 300,
        // m_dY 500.
        unit.m_dX = vertices[i].y;
        unit.m_dY = vertices[i].x;
        // A z of -1e9 or below marks a vertex without height.
        unit.m_dZ = vertices[i].z > -1e9 ? vertices[i].z : 0.0;
    }
    for (int i = 0; i + 1 < n; ++i)
        units[i].m_dDistance = PointDistance(units[i].m_dX, units[i].m_dY, units[i + 1].m_dX, units[i + 1].m_dY);
    // The end stations have only one neighbour and are skipped. Example: stations (0,0), (100,0),
    // (100,100) run north, then east. At the middle one back is 180° and ahead 90°; the difference
    // of -90° normalizes to a left angle of 270°.
    for (int i = 1; i + 1 < n; ++i) {
        const double back = AzimuthOf(units[i].m_dX, units[i].m_dY, units[i - 1].m_dX, units[i - 1].m_dY);
        const double ahead = AzimuthOf(units[i].m_dX, units[i].m_dY, units[i + 1].m_dX, units[i + 1].m_dY);
        units[i].m_dAngle = NormalizedAngle(ahead - back);
    }
}
