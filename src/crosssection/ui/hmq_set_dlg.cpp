/*
 * Builds the dialog in code, moves its fields to and from the members, and keeps the base width in
 * step with the height mode. The constructor only places and connects the controls; the base width
 * rule is applied once the dialog is initialised and again after each choice of a mode. That
 * choice reads the fields back first, because the rule tests the mode member and not the combo
 * box. The sketch is painted on the dialog itself, at a place taken from a hidden widget.
 */
#include "crosssection/ui/hmq_set_dlg.h"

#include "app/dialog_units.h"
#include "app/main_frame.h"
#include "app/process_objects.h"
#include "platform/codepage.h"
#include "platform/data_exchange.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>

namespace {

// The combo box item and the test in ApplyBaseWidthRule share this text, so they cannot drift
// apart. A mode spelled otherwise counts as a wall with a base width of its own.
const char* const kEqualThickness = "等厚";

} // namespace

CHmqSetDlg::CHmqSetDlg(QWidget* parent) : CDialog(IDD, parent)
{
    SetWindowText("护面墙设置");
    SetTemplateFont(this, m_font);
    const CDialogUnits units(this);

    // The sketch lies under the fields: created first, they are drawn over it.
    m_picture = new QWidget(this);
    m_picture->setObjectName(QString::number(IDC_PICTURE));
    units.Place(m_picture, 59, 49, 137, 162);
    // Only the geometry of this widget is used: SketchRect reads it, and a hidden widget keeps the
    // geometry it was given.
    m_picture->hide();

    units.AddLabel("护面墙名", 7, 12, 33, 8);
    m_editName = units.AddCentredEdit(IDC_NAME, 45, 7, 66, 13);
    m_editName->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    units.AddLabel("墙高变化方式", 120, 7, 49, 13);
    m_cbHeightMode = new QComboBox(this);
    m_cbHeightMode->setObjectName(QString::number(IDC_HEIGHT_MODE));
    for (const char* mode : {"顶宽不变", "底宽不变", kEqualThickness})
        m_cbHeightMode->addItem(ToQString(mode));
    units.Place(m_cbHeightMode, 179, 7, 73, 13);
    // Each size at its dimension line of the sketch, its label beside it.
    const struct {
        QLineEdit* CHmqSetDlg::*edit;
        int id;
        const char* label;
        int labelX, labelY, labelWidth, labelHeight;
        int x, y, width;
    } sizes[] = {
        {&CHmqSetDlg::m_editTopWidth, IDC_TOP_WIDTH, "顶宽", 127, 34, 17, 8, 153, 32, 40},
        {&CHmqSetDlg::m_editWallHeight, IDC_WALL_HEIGHT, "墙高", 24, 128, 17, 8, 23, 141, 31},
        {&CHmqSetDlg::m_editEarSpacing, IDC_EAR_SPACING, "耳墙间距", 201, 135, 33, 8, 199, 149, 40},
        {&CHmqSetDlg::m_editFoundationDepth, IDC_FOUNDATION_DEPTH, "基础埋深", 25, 192, 33, 8, 23, 206, 31},
        {&CHmqSetDlg::m_editEarWidth, IDC_EAR_WIDTH, "耳墙宽度", 175, 211, 33, 8, 173, 223, 31},
        {&CHmqSetDlg::m_editBaseSlope, IDC_BASE_SLOPE, "基础底坡1:", 7, 259, 41, 11, 52, 256, 31},
        {&CHmqSetDlg::m_editBaseWidth, IDC_BASE_WIDTH, "基础底宽", 97, 258, 33, 8, 141, 256, 40},
    };
    // Each row names the member that receives its edit, so a further size needs a row here and a
    // line in DoDataExchange.
    for (const auto& size : sizes) {
        units.AddLabel(size.label, size.labelX, size.labelY, size.labelWidth, size.labelHeight);
        this->*size.edit = units.AddCentredEdit(size.id, size.x, size.y, size.width, 14);
    }
    units.AddLabel("(不设可输0)", 200, 169, 45, 8);
    m_btnHelp = units.AddButton(IDC_HELP, "帮助", 49, 282, 50, 14);
    m_btnOK = units.AddButton(IDOK, "确定", 122, 282, 50, 14);
    m_btnOK->setDefault(true);
    m_btnCancel = units.AddButton(IDCANCEL, "取消", 195, 282, 50, 14);
    units.ResizeDialog(259, 306);

    // activated comes only from the user's choice, not from the exchange setting the combo box, so
    // filling the dialog does not start a read-back.
    connect(m_cbHeightMode, &QComboBox::activated, this, [this] { OnSelchangeHeightMode(); });
    connect(m_btnHelp, &QPushButton::clicked, this, [this] { OnHelp(); });
    connect(m_btnOK, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(m_btnCancel, &QPushButton::clicked, this, [this] { OnCancel(); });
}

void CHmqSetDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, m_editName, m_strName);
    DDX_CBSelectedString(pDX, m_cbHeightMode, m_strHeightMode);
    DDX_Text(pDX, m_editTopWidth, m_dTopWidth);
    DDX_Text(pDX, m_editWallHeight, m_dWallHeight);
    DDX_Text(pDX, m_editEarSpacing, m_dEarSpacing);
    DDX_Text(pDX, m_editEarWidth, m_dEarWidth);
    DDX_Text(pDX, m_editFoundationDepth, m_dFoundationDepth);
    DDX_Text(pDX, m_editBaseWidth, m_dBaseWidth);
    DDX_Text(pDX, m_editBaseSlope, m_dBaseSlope);
}

BOOL CHmqSetDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Runs after the base call so that the 0 of an equal-thickness wall is not overwritten by the
    // filling of the fields.
    ApplyBaseWidthRule();
    return TRUE;
}

void CHmqSetDlg::OnSelchangeHeightMode()
{
    // A bad number is reported by the exchange; the mode is read before the numbers.
    UpdateData(TRUE);
    // The outcome of the exchange is not tested: the rule follows the new mode even when a size
    // was refused.
    ApplyBaseWidthRule();
}

// The 0 goes into the field alone; m_dBaseWidth takes it at the next exchange. Going back to
// another mode unlocks the field but leaves the 0 there, as the earlier width is not kept.
void CHmqSetDlg::ApplyBaseWidthRule()
{
    const bool equalThickness = m_strHeightMode == kEqualThickness;
    if (equalThickness)
        m_editBaseWidth->setText("0");
    m_editBaseWidth->setReadOnly(equalThickness);
}

void CHmqSetDlg::OnHelp()
{
    if (g_pMainFrame)
        g_pMainFrame->ShowHelpTopic(208, CString(), this);
}

CRect CHmqSetDlg::SketchRect() const
{
    // The height follows from the width, not from the widget's own height, so the sketch keeps its
    // proportions: 200 wide gives 300 down, and 201 gives 301 by integer division.
    const QRect picture = m_picture->geometry();
    const int w = picture.width();
    return CRect(picture.left(), picture.top(), picture.left() + w, picture.top() + w * 3 / 2);
}

void CHmqSetDlg::paintEvent(QPaintEvent* event)
{
    CDialog::paintEvent(event);
    const CRect target = SketchRect();
    QPainter painter(this);
    QSvgRenderer sketch(QStringLiteral(":/icons/face_wall_sketch.svg"));
    sketch.render(&painter, QRectF(target.left, target.top, target.Width(), target.Height()));
}
