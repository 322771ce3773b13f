#include "designaids/ui/jchk_dlg.h"

#include "alignment/input_columns.h"
#include "app/dialog_rows.h"
#include "app/main_frame.h"
#include "app/process_objects.h"
#include "designaids/ui/dialog_controls.h"
#include "geometry/angle_text.h"
#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"
#include "platform/data_exchange.h"
#include "platform/user_interaction.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr const char* kValueSymbols[CJchkDlg::ValueCount] = {"β", "L", "R1", "R2", "R3", "R4", "W1", "W2", "W3", "W4"};

// The tips of a side's values; "%s" names the side.
constexpr const char* kValueTips[CJchkDlg::ValueCount] = {
    "输入%s相交道路与线路主线的夹角，单位度分秒",
    "输入%s相交道路需计算的长度",
    "输入%s相交车道边线（缘石）半径，不处理请留空不输",
    "输入%s相交路基边线半径，不处理请留空不输，切角请输入切角距离并前加负号。如-10表示按10米切角",
    "输入%s相交车道边线（缘石）半径，不处理请留空不输",
    "输入%s相交路基边线半径，不处理请留空不输，切角请输入切角距离并前加负号。如-10表示按10米切角",
    "输入%s相交车道边线至道路中线距离，不处理请留空不输",
    "输入%s相交路基边线至道路中线距离，不处理请留空不输",
    "输入%s相交车道边线至道路中线距离，不处理请留空不输",
    "输入%s相交路基边线至道路中线距离，不处理请留空不输",
};

// The largest angle a crossing riro may make with the main line, a hundredth short of a half turn.
constexpr double kLargestBeta = 3.13159265358979;

// The picture's own size; it is drawn at the width of its place and this aspect.
constexpr int kSketchWidth = 414;
constexpr int kSketchHeight = 359;

// The main line running up the middle, a crossing riro on each side with its angle, length, corner
// radii and edge distances named where they lie.
class CJunctionSketch : public QWidget {
public:
    explicit CJunctionSketch(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QString::number(CJchkDlg::IDC_SKETCH));
        setMinimumSize(kSketchWidth, kSketchHeight);
        QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return width * kSketchHeight / kSketchWidth; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(rect(), Qt::white);
        const double scale = static_cast<double>(width()) / kSketchWidth;
        painter.scale(scale, scale);
        const QPointF centre(207, 190);
        QPen thin(Qt::black, 1);
        QPen dashed(Qt::darkGray, 1, Qt::DashDotLine);
        painter.setPen(dashed);
        painter.drawLine(QPointF(207, 350), QPointF(207, 20));
        painter.setPen(thin);
        // The main line's edges and its forward direction.
        painter.drawLine(QPointF(187, 350), QPointF(187, 20));
        painter.drawLine(QPointF(227, 350), QPointF(227, 20));
        painter.drawLine(QPointF(207, 30), QPointF(201, 42));
        painter.drawLine(QPointF(207, 30), QPointF(213, 42));
        painter.drawText(QPointF(214, 18), ToQString("线路前进方向"));
        for (int side = 0; side < 2; ++side) {
            const double sign = side == 0 ? -1 : 1;
            // The crossing riro leaves the main line forward at β, up and outward.
            const QPointF along(sign * std::cos(0.5), -std::sin(0.5));
            const QPointF across(-along.y(), along.x());
            const QPointF end = centre + along * 190;
            painter.setPen(dashed);
            painter.drawLine(centre, end);
            painter.setPen(thin);
            for (double offset : {-14.0, -22.0, 14.0, 22.0})
                painter.drawLine(centre + across * offset + along * 40, end + across * offset);
            painter.drawText(end + QPointF(sign > 0 ? -20 : 0, -6), "L");
            // β between the main line ahead and the crossing riro.
            QPainterPath arc;
            arc.arcMoveTo(QRectF(centre - QPointF(36, 36), QSizeF(72, 72)), 90);
            arc.arcTo(QRectF(centre - QPointF(36, 36), QSizeF(72, 72)), 90, -sign * 61);
            painter.drawPath(arc);
            painter.drawText(centre + QPointF(sign * 18 - 6, -44), ToQString("β"));
            // Corner radii ahead (R1, R2) and behind (R3, R4), edge distances W1-W4.
            const double x = 207 + sign * 70;
            painter.drawText(QPointF(x - 10, 112), "R1");
            painter.drawText(QPointF(x - 10, 94), "R2");
            painter.drawText(QPointF(x - 10, 236), "R3");
            painter.drawText(QPointF(x - 10, 254), "R4");
            // The edges towards the main line's forward direction are W1 and W2.
            const QPointF mid = centre + along * 130;
            painter.drawText(mid + across * (-sign * 34), "W1");
            painter.drawText(mid + across * (-sign * 54), "W2");
            painter.drawText(mid + across * (sign * 22), "W3");
            painter.drawText(mid + across * (sign * 42), "W4");
        }
    }
};

} // namespace

CJchkDlg::CJchkDlg(QWidget* parent) : CCellTextDlg(IDD, parent)
{
    SetWindowText("平面交叉口");
    m_chkCompute[Left] = new QCheckBox(ToQString("计算左侧交叉口"), this);
    m_chkCompute[Left]->setObjectName(QString::number(IDC_COMPUTE_LEFT));
    m_chkCompute[Right] = new QCheckBox(ToQString("计算右侧交叉口"), this);
    m_chkCompute[Right]->setObjectName(QString::number(IDC_COMPUTE_RIGHT));
    auto* fields = new QGridLayout;
    for (int side = 0; side < 2; ++side) {
        fields->addWidget(m_chkCompute[side], 0, side * 2, 1, 2);
        for (int k = 0; k < ValueCount; ++k) {
            m_editValues[side][k] = MakeIdEdit(this, (side == Left ? IDC_LEFT_FIRST : IDC_RIGHT_FIRST) + k);
            fields->addWidget(new QLabel(ToQString(kValueSymbols[k]), this), k + 1, side * 2);
            fields->addWidget(m_editValues[side][k], k + 1, side * 2 + 1);
        }
    }
    m_btnStraightLeft = MakeIdButton(this, IDC_STRAIGHT_LEFT, "与左侧成直线");
    m_btnStraightRight = MakeIdButton(this, IDC_STRAIGHT_RIGHT, "与右侧成直线");
    m_btnHelp = MakeIdButton(this, IDC_HELP, "帮助");
    QObject::connect(m_btnStraightLeft, &QPushButton::clicked, this, [this] { OnBnClickedStraightLeft(); });
    QObject::connect(m_btnStraightRight, &QPushButton::clicked, this, [this] { OnBnClickedStraightRight(); });
    QObject::connect(m_btnHelp, &QPushButton::clicked, this, [this] { OnBnClickedHelp(); });
    QHBoxLayout* buttons = MakeOkCancelRow(this, m_btnOK, m_btnCancel);
    buttons->insertWidget(0, m_btnStraightLeft);
    buttons->insertWidget(1, m_btnStraightRight);
    buttons->addWidget(m_btnHelp);

    m_pSketch = new CJunctionSketch(this);
    auto* body = new QHBoxLayout;
    body->addWidget(m_pSketch, 1);
    body->addLayout(fields);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addLayout(buttons);
}

BOOL CJchkDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_tips.Create(this);
    for (int side = 0; side < 2; ++side) {
        for (int k = 0; k < ValueCount; ++k) {
            CString tip;
            tip.Format(kValueTips[k], side == Left ? "左侧" : "右侧");
            m_tips.Add(m_editValues[side][k], tip);
        }
    }
    m_tips.Add(m_btnStraightRight, "输入右侧数据后，按左侧与右侧成直线由软件自动填写左侧交叉口数据");
    m_tips.Add(m_btnStraightLeft, "输入左侧数据后，按右侧与左侧成直线由软件自动填写右侧交叉口数据");
    // A side's flag a file kept that does not read whole is named, and the cell is typed anew.
    if (const CString fault = ReadText(); !fault.IsEmpty()) {
        AfxMessageBox(fault);
        EndDialog(IDCANCEL);
        return TRUE;
    }
    UpdateData(FALSE);
    return TRUE;
}

CString CJchkDlg::ReadText()
{
    CString text = m_strText;
    text.Replace("；", ";");
    text.Replace("。", ".");
    if (text.IsEmpty())
        return CString();
    CStringArray groups;
    SplitString(text, groups, '|');
    groups.SetSize(2);
    for (int side = 0; side < 2; ++side) {
        CStringArray items;
        SplitString(groups[side], items, ';');
        items.SetSize(ValueCount + 1);
        // The values are shown as they stand; the flag is read, whole.
        const CInputColumn& computed = whole_line_columns::kJunctionSideFields[0];
        if (const CString fault = KeptTextFault(computed, items[0]); !fault.IsEmpty())
            return fault;
        m_bCompute[side] = TakenNumber(computed, items[0]) != 0.0;
        for (int k = 0; k < ValueCount; ++k)
            m_strValues[side][k] = items[k + 1];
    }
    return CString();
}

void CJchkDlg::DoDataExchange(CDataExchange* pDX)
{
    for (int side = 0; side < 2; ++side) {
        DDX_Check(pDX, m_chkCompute[side], m_bCompute[side]);
        for (int k = 0; k < ValueCount; ++k)
            DDX_Text(pDX, m_editValues[side][k], m_strValues[side][k]);
    }
}

void CJchkDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    CString text;
    for (int side = 0; side < 2; ++side) {
        if (side == Right)
            text += "|";
        if (m_bCompute[side]) {
            const double beta = ParseAngleText(m_strValues[side][Beta]);
            if (!(beta > 0.01 && beta <= kLargestBeta)) {
                MessageBox(side == Left ? "您选择了计算左侧相交道路，但所输入的夹角有误。"
                                        : "您选择了计算右侧相交道路，但所输入的夹角有误。");
                return;
            }
            text += "1";
        } else {
            text += "0";
        }
        for (int k = 0; k < ValueCount; ++k)
            text += ";" + m_strValues[side][k];
    }
    m_strText = text;
    EndDialog(IDOK);
}

void CJchkDlg::MakeStraight(int from)
{
    if (!UpdateData(TRUE))
        return;
    const CString* source = m_strValues[from];
    CString* target = m_strValues[1 - from];
    // Straight across, the riro meets the main line at the supplement of its angle, and each
    // corner of one side faces the opposite corner of the other.
    target[Beta] = FormatAngle(kPi - ParseAngleText(source[Beta]), AngleStyleCompact, 2, 1);
    target[Length] = source[Length];
    target[R1] = source[R3];
    target[R2] = source[R4];
    target[R3] = source[R1];
    target[R4] = source[R2];
    for (int k = W1; k <= W4; ++k)
        target[k] = source[k];
    UpdateData(FALSE);
}

void CJchkDlg::OnBnClickedStraightLeft()
{
    MakeStraight(Left);
}

void CJchkDlg::OnBnClickedStraightRight()
{
    MakeStraight(Right);
}

void CJchkDlg::OnBnClickedHelp()
{
    if (g_pMainFrame)
        g_pMainFrame->ShowHelpTopic(HelpTopic, CString(), this);
}
