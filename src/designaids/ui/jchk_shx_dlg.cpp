/*
 * Edits one row of junction data held as text. On opening, the cells are parsed into number
 * members and two elevation grids; UpdateData then carries the numbers to the fields and back, and
 * OK composes the five texts again. The elevations bypass the data exchange and stay in the grids
 * until composed. Grid columns have to be set up before the cells are read, and the check boxes
 * filled before the click handlers look at them. A refused cell or a failed range check leaves the
 * row's texts as they were.
 */
#include "designaids/ui/jchk_shx_dlg.h"

#include "app/dialog_rows.h"
#include "designaids/ui/dialog_controls.h"
#include "geometry/number_text.h"
#include "model/kept_columns.h"
#include "platform/data_exchange.h"
#include "platform/user_interaction.h"
#include "platform/window_styles.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <initializer_list>

namespace {

// Column 0 carries the row number, so the data starts at 1.
enum { kDistanceCol = 1, kElevationCol = 2 };
// Type code of the elevation grids' columns: a signed number.
constexpr int kSignedNumber = 4;

// The sketch is drawn in literal pixels without scaling, so every coordinate in paintEvent relies
// on this size.
constexpr int kShxSketchWidth = 452;
constexpr int kShxSketchHeight = 392;

// Riro 1 running left from O through A, riro 2 running down from O through B, the kerb arc of
// radius R in the corner between them, and the name of every value beside its place.
class CCornerSketch : public QWidget {
public:
    explicit CCornerSketch(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QString::number(CJchkShxDlg::IDC_SKETCH));
        setFixedSize(kShxSketchWidth, kShxSketchHeight);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(rect(), Qt::white);
        // Both centre lines start here; y grows downwards, so riro 2 is drawn with increasing y.
        const QPointF o(330, 110);
        painter.setPen(QPen(Qt::darkGray, 1, Qt::DashDotLine));
        painter.drawLine(o, QPointF(20, 110));
        painter.drawLine(o, QPointF(330, 380));
        painter.setPen(QPen(Qt::black, 1));
        // The near edges of both riros and the kerb arc joining them.
        painter.drawLine(QPointF(20, 150), QPointF(230, 150));
        painter.drawLine(QPointF(290, 210), QPointF(290, 380));
        painter.drawArc(QRectF(170, 150, 120, 120), 90 * 16, 90 * 16);
        // The far edges lie 40 pixels from the centre lines, as the near ones do: 110 - 40 = 70
        // and 330 + 40 = 370. They meet in a plain corner at (370, 70).
        painter.drawLine(QPointF(20, 70), QPointF(370, 70));
        painter.drawLine(QPointF(370, 70), QPointF(370, 380));
        for (const QPointF& point : {o, QPointF(60, 110), QPointF(330, 340)})
            painter.drawEllipse(point, 3, 3);
        painter.drawText(o + QPointF(8, -8), "O");
        painter.drawText(QPointF(52, 100), "A");
        painter.drawText(QPointF(338, 344), "B");
        painter.drawText(QPointF(236, 196), "R");
        painter.drawText(QPointF(40, 60), ToQString("道路1"));
        painter.drawText(QPointF(380, 300), ToQString("道路2"));
    }
};

void SetUpElevationGrid(CListEx& grid)
{
    grid.Reset();
    grid.InsertColumn(0, "序号", LVCFMT_LEFT, 40, -1);
    grid.InsertColumn(kDistanceCol, "距O点距离", LVCFMT_LEFT, 75, -1);
    grid.InsertColumn(kElevationCol, "高程", LVCFMT_LEFT, 75, -1);
    grid.m_arrColAttrib[kDistanceCol].m_nType = kSignedNumber;
    grid.m_arrColAttrib[kElevationCol].m_nType = kSignedNumber;
    grid.SetRows(0, [](int, CStringArray&) {});
    grid.FitColumnWidths();
}

// The numbers of text split at ';', each into its value, read whole; missing or empty items leave
// theirs. The refusal of the first that does not read whole, which leaves its value too; or empty.
CString ReadNumbers(const CString& text, std::initializer_list<double*> values)
{
    CStringArray items;
    SplitString(text, items, ';');
    CString fault;
    int k = 0;
    for (double* value : values) {
        // Parsed into a local first, so a refused item can't disturb the caller's value.
        double number = 0.0;
        if (k < items.GetSize() && !items[k].IsEmpty()) {
            const CString refused = ReadTextNumber(items[k], number);
            if (refused.IsEmpty())
                *value = number;
            else if (fault.IsEmpty())
                fault = refused;
        }
        // Advances for blank items too, which keeps positions fixed: "1;;3" sets the first and
        // third values and leaves the second at its default.
        ++k;
    }
    return fault;
}

// The inverse of ReadNumbers: the separator goes in only once text holds something, so no ';'
// leads.
CString JoinNumbers(std::initializer_list<double> values)
{
    CString text;
    for (double value : values)
        text += (text.IsEmpty() ? "" : ";") + FormatDouble(value, -8);
    return text;
}

// A riro's cell: its point, grade, width and crossfall, then its measured elevations, which tick
// its check box.
CString ReadRoad(CString text, double& x, double& y, double& grade, double& width, double& crossfall,
                 BOOL& give, CListEx& grid)
{
    text.Replace("；", ";");
    CStringArray groups;
    SplitString(text, groups, '|');
    // With nothing to read, the members keep their defaults and the grid keeps the zero rows it
    // was set up with.
    if (groups.GetSize() == 0)
        return CString();
    const CString fault = ReadNumbers(groups[0], {&x, &y, &grade, &width, &crossfall});
    // The first group holds the five numbers and each further one a measured elevation:
    // "0;0;1;12;-2|0;5.1|10;5.3" splits into three groups, giving two rows and a ticked box.
    const int rows = groups.GetSize() - 1;
    give = rows > 0 ? TRUE : FALSE;
    // groups is a local captured by reference, so the callback may run only during this call. Grid
    // row 0 comes from groups[1].
    grid.SetRows(rows, [&groups](int row, CStringArray& cells) {
        CStringArray pair;
        SplitString(groups[row + 1], pair, ';');
        // Pads a group without ';' so that pair[1] exists, and drops anything after the second
        // item.
        pair.SetSize(2);
        cells[kDistanceCol] = pair[0];
        cells[kElevationCol] = pair[1];
    });
    return fault;
}

// Writes the form ReadRoad takes apart. With the box unticked the grid's rows are left out, so
// they are gone when the row is next opened.
CString ComposeRoad(double x, double y, double grade, double width, double crossfall, BOOL give,
                    const CListEx& grid)
{
    CString text = JoinNumbers({x, y, grade, width, crossfall});
    if (!give)
        return text;
    for (int r = 0; r < grid.GetRowCount(); ++r) {
        const CString& distance = grid.GetCellText(r, kDistanceCol);
        const CString& elevation = grid.GetCellText(r, kElevationCol);
        // A row is skipped only when both cells are blank; a half-filled one is kept, as in
        // "|10;". A ticked box without filled rows therefore writes no '|' and reads back
        // unticked.
        if (!distance.IsEmpty() || !elevation.IsEmpty())
            text += "|" + distance + ";" + elevation;
    }
    return text;
}

} // namespace

CJchkShxDlg::CJchkShxDlg(QWidget* parent) : CDialog(IDD, parent)
{
    SetWindowText("交叉口竖向设计");
    auto* fields = new QGridLayout;
    // edit is a reference to the dialog's own pointer member, so the loop below can create each
    // field and store it in one pass.
    struct Field {
        QLineEdit*& edit;
        int id;
        const char* label;
    };
    const Field layout[] = {
        {m_editAx, IDC_AX, "A点 X="},         {m_editAy, IDC_AY, "A点 Y="},
        {m_editGrade1, IDC_GRADE1, "纵坡1="}, {m_editWidth1, IDC_WIDTH1, "宽度1="},
        {m_editCrossfall1, IDC_CROSSFALL1, "横坡1="}, {m_editOx, IDC_OX, "O点 X="},
        {m_editOy, IDC_OY, "O点 Y="},         {m_editOh, IDC_OH, "O点 H="},
        {m_editGrade2, IDC_GRADE2, "纵坡2="}, {m_editBx, IDC_BX, "B点 X="},
        {m_editBy, IDC_BY, "B点 Y="},         {m_editWidth2, IDC_WIDTH2, "宽度2="},
        {m_editCrossfall2, IDC_CROSSFALL2, "横坡2="}, {m_editRadius, IDC_RADIUS, "R="},
    };
    int row = 0;
    for (const Field& field : layout)
        field.edit = AddLabelledField<QLineEdit>(this, fields, row++, field.id, field.label);
    m_pSketch = new CCornerSketch(this);

    m_chkGiveA = new QCheckBox(ToQString("输入线路A中线高程"), this);
    m_chkGiveA->setObjectName(QString::number(IDC_GIVE_A));
    m_chkGiveB = new QCheckBox(ToQString("输入线路B中线高程"), this);
    m_chkGiveB->setObjectName(QString::number(IDC_GIVE_B));
    // Qt emits clicked for the user's clicks but not for setChecked, so OnInitDialog calls the
    // handlers itself once the boxes are filled.
    QObject::connect(m_chkGiveA, &QCheckBox::clicked, this, [this] { OnBnClickedCheckA(); });
    QObject::connect(m_chkGiveB, &QCheckBox::clicked, this, [this] { OnBnClickedCheckB(); });
    m_gridA.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA,
                   CRect(0, 0, 200, 160), this, IDC_ELEVATIONS_A);
    m_gridB.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA,
                   CRect(0, 0, 200, 160), this, IDC_ELEVATIONS_B);
    m_gridA.setEnabled(false);
    m_gridB.setEnabled(false);
    m_editInterval = MakeIdEdit(this, IDC_INTERVAL);

    auto* grids = new QGridLayout;
    grids->addWidget(m_chkGiveA, 0, 0);
    grids->addWidget(m_chkGiveB, 0, 1);
    // The grids are members, not heap objects. They are destroyed before the dialog's QWidget
    // base, and so leave its child list before it deletes its children.
    grids->addWidget(&m_gridA, 1, 0);
    grids->addWidget(&m_gridB, 1, 1);
    auto* interval = new QHBoxLayout;
    interval->addWidget(new QLabel(ToQString("等高线间距："), this));
    interval->addWidget(m_editInterval);
    interval->addWidget(new QLabel(ToQString("米"), this));
    interval->addStretch(1);

    auto* top = new QHBoxLayout;
    top->addWidget(m_pSketch, 0, Qt::AlignLeft | Qt::AlignTop);
    top->addLayout(fields);
    auto* main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addLayout(grids);
    main->addLayout(interval);
    main->addLayout(MakeOkCancelRow(this, m_btnOK, m_btnCancel));
}

BOOL CJchkShxDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetUpElevationGrid(m_gridA);
    SetUpElevationGrid(m_gridB);
    // A number a file kept that does not read whole is named, and the cells are typed anew.
    if (const CString fault = ReadCells(); !fault.IsEmpty()) {
        AfxMessageBox(fault);
        EndDialog(IDCANCEL);
        return TRUE;
    }
    // Has to follow ReadCells, which sets the members shown here, and precede the two handlers,
    // which read the boxes it ticks.
    UpdateData(FALSE);
    OnBnClickedCheckA();
    OnBnClickedCheckB();
    return TRUE;
}

CString CJchkShxDlg::ReadCells()
{
    // Works on a copy, so m_strCentre stays as the row gave it if the dialog is cancelled.
    CString centre = m_strCentre;
    centre.Replace("；", ";");
    CString faults[] = {
        ReadNumbers(centre, {&m_dOx, &m_dOy, &m_dOh}),
        ReadNumbers(m_strRadius, {&m_dRadius}),
        ReadNumbers(m_strInterval, {&m_dInterval}),
        ReadRoad(m_strRoad1, m_dAx, m_dAy, m_dGrade1, m_dWidth1, m_dCrossfall1, m_bGiveA, m_gridA),
        ReadRoad(m_strRoad2, m_dBx, m_dBy, m_dGrade2, m_dWidth2, m_dCrossfall2, m_bGiveB, m_gridB),
    };
    // All five cells have been read by now, in the order listed; when several are faulty, the
    // earliest in that order is reported.
    for (const CString& fault : faults)
        if (!fault.IsEmpty())
            return fault;
    return CString();
}

void CJchkShxDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, m_editAx, m_dAx);
    DDX_Text(pDX, m_editAy, m_dAy);
    DDX_Text(pDX, m_editGrade1, m_dGrade1);
    // Each range check directly follows the exchange of its own field, as MFC's convention asks,
    // so that a refusal concerns the field last exchanged. Coordinates, the height of O and the
    // crossfalls have no range.
    DDV_MinMaxDouble(pDX, m_dGrade1, -10.0, 10.0);
    DDX_Text(pDX, m_editWidth1, m_dWidth1);
    DDV_MinMaxDouble(pDX, m_dWidth1, 0.1, 1000.0);
    DDX_Text(pDX, m_editCrossfall1, m_dCrossfall1);
    DDX_Text(pDX, m_editOx, m_dOx);
    DDX_Text(pDX, m_editOy, m_dOy);
    DDX_Text(pDX, m_editOh, m_dOh);
    DDX_Text(pDX, m_editGrade2, m_dGrade2);
    DDV_MinMaxDouble(pDX, m_dGrade2, -10.0, 10.0);
    DDX_Text(pDX, m_editBx, m_dBx);
    DDX_Text(pDX, m_editBy, m_dBy);
    DDX_Text(pDX, m_editWidth2, m_dWidth2);
    DDV_MinMaxDouble(pDX, m_dWidth2, 0.1, 1000.0);
    DDX_Text(pDX, m_editCrossfall2, m_dCrossfall2);
    DDX_Text(pDX, m_editRadius, m_dRadius);
    // Keeps the kerb radius above zero; the widths and the contour interval have positive lower
    // limits too.
    DDV_MinMaxDouble(pDX, m_dRadius, 0.5, 1000.0);
    DDX_Check(pDX, m_chkGiveA, m_bGiveA);
    DDX_Check(pDX, m_chkGiveB, m_bGiveB);
    DDX_Text(pDX, m_editInterval, m_dInterval);
    DDV_MinMaxDouble(pDX, m_dInterval, 0.01, 1.0);
}

void CJchkShxDlg::OnOK()
{
    // When a field is refused the dialog stays open, and none of the five texts has been touched
    // yet.
    if (!UpdateData(TRUE))
        return;
    m_strCentre = JoinNumbers({m_dOx, m_dOy, m_dOh});
    m_strRadius = FormatDouble(m_dRadius, -8);
    m_strInterval = FormatDouble(m_dInterval, -8);
    // The numbers come from the members just exchanged, the elevations straight from the grid as
    // typed, without a range check.
    m_strRoad1 = ComposeRoad(m_dAx, m_dAy, m_dGrade1, m_dWidth1, m_dCrossfall1, m_bGiveA, m_gridA);
    m_strRoad2 = ComposeRoad(m_dBx, m_dBy, m_dGrade2, m_dWidth2, m_dCrossfall2, m_bGiveB, m_gridB);
    EndDialog(IDOK);
}

void CJchkShxDlg::OnBnClickedCheckA()
{
    // Asks the box itself, because m_bGiveA is brought up to date only by UpdateData(TRUE).
    // Disabling the grid doesn't clear it, so ticking again brings the same rows back.
    m_gridA.setEnabled(m_chkGiveA->isChecked());
}

void CJchkShxDlg::OnBnClickedCheckB()
{
    m_gridB.setEnabled(m_chkGiveB->isChecked());
}
