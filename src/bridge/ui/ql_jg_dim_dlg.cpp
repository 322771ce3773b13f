#include "bridge/ui/ql_jg_dim_dlg.h"

#include "app/dialog_rows.h"
#include "geometry/number_text.h"
#include "model/kept_columns.h"
#include "platform/codepage.h"
#include "platform/data_exchange.h"
#include "platform/window_styles.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

const char* const kDimShapeNames[] = {"圆形", "四边形", "圆端形", "圆角形", "其他"};

const char* const kDimRegularNote =
    "1、根据图形选择结构形式。\r\n2、圆端形与圆角形的纵横轴必须垂直。矩形与圆弧可通过图层控制显示。\r\n"
    "3、横向长度前加负号可表示横轴垂直于纵轴，纵向长度前加负号可表示纵轴垂直于横轴，但不可同时为负。\r\n";

// The diagram's picture is 190 by 300 pixels, drawn as high as its frame.
constexpr int kDiagramWidth = 190;
constexpr int kDiagramHeight = 300;

bool DimTextBeginsWith(const CString& text, const char* word)
{
    return text.Find(word) == 0;
}

// The four regular shapes from top to bottom, each with the letters of its sizes.
void PaintDimensionDiagram(QPainter& painter, const QRect& area)
{
    painter.fillRect(area, Qt::white);
    painter.setPen(QPen(Qt::black, 1));
    const int slot = area.height() / 4;
    const int w = area.width();
    for (int k = 0; k < 4; ++k) {
        const QRect cell(area.left(), area.top() + k * slot, w, slot);
        painter.drawText(QRect(cell.left(), cell.top(), w, slot / 5), Qt::AlignCenter, ToQString(kDimShapeNames[k]));
        // The shape's box below the caption, with room for the letters at its right and bottom.
        const int top = cell.top() + slot / 5 + 2;
        const int boxH = slot * 3 / 5;
        const int boxW = w * 3 / 5;
        const QRect box(cell.left() + w / 8, top, boxW, boxH);
        const QPoint below(box.center().x(), box.bottom() + slot / 10);
        const QPoint right(box.right() + w / 12, box.center().y());
        switch (k) {
        case 0: {
            const int d = std::min(box.width(), box.height());
            const QRect circle(box.center().x() - d / 2, box.center().y() - d / 2, d, d);
            painter.drawEllipse(circle);
            painter.drawLine(circle.left(), circle.center().y(), circle.right(), circle.center().y());
            painter.drawText(QRect(circle.left(), circle.center().y() - slot / 6, d, slot / 6), Qt::AlignCenter,
                             ToQString("直径D"));
            break;
        }
        case 1:
            painter.drawRect(box);
            painter.drawText(below, "A");
            painter.drawText(right, "B");
            break;
        case 2: {
            // Semicircles on the two sides of length B; A is the straight part between them.
            const int r = box.height() / 2;
            QPainterPath path;
            path.moveTo(box.left() + r, box.top());
            path.lineTo(box.right() - r, box.top());
            path.arcTo(QRectF(box.right() - 2 * r, box.top(), 2 * r, 2 * r), 90, -180);
            path.lineTo(box.left() + r, box.bottom());
            path.arcTo(QRectF(box.left(), box.top(), 2 * r, 2 * r), 270, -180);
            painter.drawPath(path);
            painter.drawLine(box.left() + r, box.center().y(), box.right() - r, box.center().y());
            painter.drawText(QPoint(box.center().x(), box.center().y() - 2), "A");
            painter.drawText(right, "B");
            break;
        }
        default: {
            const int r = box.height() / 4;
            painter.drawRoundedRect(box, r, r);
            painter.drawText(below, "A");
            painter.drawText(right, "B");
            painter.drawLine(box.left() + r, box.top() + r, box.left() + r - r * 7 / 10, box.top() + r - r * 7 / 10);
            painter.drawText(QPoint(box.left() + r + 2, box.top() + r + 10), "R");
            break;
        }
        }
    }
}

} // namespace

CQlJgDimDlg::CQlJgDimDlg(QWidget* parent) : CCellTextDlg(IDD, parent)
{
    SetWindowText("结构尺寸");
    m_pDiagram = new QWidget(this);
    m_pDiagram->setObjectName(QString::number(IDC_DIAGRAM));
    m_pDiagram->setFixedSize(kDiagramWidth, kDiagramHeight);
    auto* leftColumn = new QVBoxLayout;
    leftColumn->addWidget(m_pDiagram);
    auto* others = new QHBoxLayout;
    others->addWidget(new QLabel(ToQString("其\n\n他"), this));
    others->addWidget(new QLabel(ToQString("其他不规则形状"), this), 1);
    leftColumn->addLayout(others);

    auto* fields = new QGridLayout;
    m_pShape = new QComboBox(this);
    m_pShape->setObjectName(QString::number(IDC_SHAPE));
    for (const char* name : kDimShapeNames)
        m_pShape->addItem(ToQString(name));
    connect(m_pShape, &QComboBox::activated, this, [this] { OnSelChangeShape(); });
    fields->addWidget(new QLabel(ToQString("结构形式:"), this), 0, 0);
    fields->addWidget(m_pShape, 0, 1);
    const auto field = [this, fields](int row, int labelId, const char* label, int id, QLabel*& labelOut,
                                      QLineEdit*& edit) {
        labelOut = new QLabel(ToQString(label), this);
        labelOut->setObjectName(QString::number(labelId));
        edit = new QLineEdit(this);
        edit->setObjectName(QString::number(id));
        fields->addWidget(labelOut, row, 0);
        fields->addWidget(edit, row, 1);
    };
    field(1, IDC_A_LABEL, "横向长度(米)A=", IDC_A, m_pALabel, m_pA);
    field(2, IDC_B_LABEL, "纵向长度(米)B=", IDC_B, m_pBLabel, m_pB);
    field(3, IDC_R_LABEL, "圆角半径(米)R=", IDC_R, m_pRLabel, m_pR);
    m_grid.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA,
                  CRect(0, 0, 300, 160), this, IDC_GRID);
    fields->addWidget(&m_grid, 4, 0, 1, 2);
    m_pNote = new QPlainTextEdit(this);
    m_pNote->setObjectName(QString::number(IDC_NOTE));
    m_pNote->setReadOnly(true);
    fields->addWidget(m_pNote, 5, 0, 1, 2);

    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    QHBoxLayout* buttons = MakeOkCancelRow(this, ok, cancel);
    // The help has no page of its own.
    auto* help = new QPushButton(ToQString("帮助"), this);
    help->setObjectName(QString::number(IDC_HELP));
    buttons->addWidget(help);
    fields->addLayout(buttons, 6, 0, 1, 2);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(leftColumn);
    layout->addLayout(fields, 1);
}

void CQlJgDimDlg::ReadDimensionText()
{
    m_strA.Empty();
    m_strB.Empty();
    m_strR.Empty();
    CString text = m_strText;
    text.Replace("；", ";");
    CStringArray items;
    if (text.IsEmpty()) {
        m_nShape = Circle;
        m_strA = "1";
        return;
    }
    if (text.Find('*') >= 0) {
        SplitString(text, items, '*');
        m_strA = items[0];
        if (items[1].IsEmpty()) {
            m_nShape = Circle;
        } else {
            m_nShape = Rectangle;
            m_strB = items[1];
        }
        return;
    }
    SplitString(text, items, ';');
    const int n = items.GetSize();
    if (n == 1) {
        m_nShape = Circle;
        m_strA = items[0];
        return;
    }
    const CString& word = items[0];
    if (DimTextBeginsWith(word, "其他")) {
        m_nShape = Irregular;
    } else if (DimTextBeginsWith(word, "圆端")) {
        m_nShape = RoundEnded;
        if (n >= 3) {
            m_strA = items[1];
            m_strB = items[2];
        }
    } else if (DimTextBeginsWith(word, "圆角")) {
        m_nShape = RoundCornered;
        if (n >= 4) {
            m_strA = items[1];
            m_strB = items[2];
            m_strR = items[3];
        }
    } else if (DimTextBeginsWith(word, "圆")) {
        m_nShape = Circle;
        m_strA = items[1];
    } else {
        m_nShape = Rectangle;
        if (n >= 3) {
            m_strA = items[1];
            m_strB = items[2];
        }
    }
}

// One row per complete triple of the irregular shape's items, then the blank row.
void CQlJgDimDlg::FillPointGrid()
{
    m_grid.DeleteAllRows();
    m_grid.InsertRow(0, CString());
    if (m_nShape != Irregular)
        return;
    CString text = m_strText;
    text.Replace("；", ";");
    CStringArray items;
    SplitString(text, items, ';');
    for (int row = 0; 3 * row + 3 < items.GetSize(); ++row) {
        for (int c = 1; c <= 3; ++c)
            m_grid.SetCellText(row, c, items[3 * row + c]);
        m_grid.InsertRow(row + 1, CString());
    }
}

BOOL CQlJgDimDlg::OnInitDialog()
{
    // Read first, so that the base initialisation shows the fields.
    ReadDimensionText();
    CCellTextDlg::OnInitDialog();
    m_grid.Reset();
    const struct {
        const char* heading;
        int weight;
    } columns[] = {{"序号", 60}, {"横向距离", 80}, {"纵向距离", 80}, {"半径", 80}};
    for (int c = 0; c < 4; ++c) {
        m_grid.InsertColumn(c, columns[c].heading, LVCFMT_LEFT, columns[c].weight, -1);
        m_grid.m_arrColAttrib[c].m_nWidth = columns[c].weight;
    }
    FillPointGrid();
    m_grid.FitColumnWidths();
    ShowShapeFields();
    return TRUE;
}

void CQlJgDimDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_CBIndex(pDX, m_pShape, m_nShape);
    DDX_Text(pDX, m_pA, m_strA);
    DDX_Text(pDX, m_pB, m_strB);
    DDX_Text(pDX, m_pR, m_strR);
}

void CQlJgDimDlg::ShowShapeFields()
{
    UpdateData(TRUE);
    const bool irregular = m_nShape == Irregular;
    for (QWidget* w : {static_cast<QWidget*>(m_pA), static_cast<QWidget*>(m_pB), static_cast<QWidget*>(m_pR),
                       static_cast<QWidget*>(m_pALabel), static_cast<QWidget*>(m_pBLabel),
                       static_cast<QWidget*>(m_pRLabel)})
        w->setVisible(!irregular);
    m_grid.setVisible(irregular);
    if (irregular) {
        m_pNote->setPlainText(ToQString("1、根据图形选择结构形式，不规则形式可选择其他。\r\n"
                                        "2、输入该结构各点到其中心的横向与纵向距离，圆弧可输入半径，右转半径为正，左转半径输入负值。\r\n"
                                        "3、可以从CAD导入。"));
        return;
    }
    m_pA->setEnabled(true);
    m_pB->setEnabled(m_nShape != Circle);
    m_pR->setEnabled(m_nShape == RoundCornered);
    if (m_nShape == Circle) {
        m_pALabel->setText(ToQString("直径D="));
        m_pNote->setPlainText(ToQString("1、根据图形选择结构形式。\r\n2、直径输入为0，则不绘制圆形。\r\n"));
    } else {
        m_pALabel->setText(ToQString("横向长度A="));
        m_pNote->setPlainText(ToQString(kDimRegularNote));
    }
}

bool CQlJgDimDlg::ComposeDimensionText(CString& text, CString& message)
{
    // The sizes are read whole; an empty one is 0.
    double a = 0.0;
    double b = 0.0;
    CString fault;
    if (m_nShape != Irregular && !(fault = ReadTextNumber(m_strA, a)).IsEmpty())
        fault = (m_nShape == Circle ? "圆形直径" : "横向长度") + fault;
    else if (m_nShape != Irregular && m_nShape != Circle && !(fault = ReadTextNumber(m_strB, b)).IsEmpty())
        fault = "纵向长度" + fault;
    if (!fault.IsEmpty()) {
        message = fault;
        return false;
    }
    switch (m_nShape) {
    case Circle:
        if (a < 0) {
            message = "圆形直径不可为负。";
            return false;
        }
        text = "圆形;" + m_strA;
        return true;
    case Irregular:
        if (m_grid.GetRowCount() <= 1) {
            message = "其他结构需要输入该结构各点到其中心的横向和纵向距离，可从CAD导入。";
            return false;
        }
        text = "其他;" + m_grid.GetTableText(';', ';');
        return true;
    default:
        break;
    }
    if (a == 0) {
        message = "横向长度必须输入";
        return false;
    }
    if (b == 0) {
        message = "纵向长度必须输入";
        return false;
    }
    if (m_nShape == Rectangle || m_nShape == RoundEnded) {
        text = CString(m_nShape == Rectangle ? "四边;" : "圆端;") + m_strA + ";" + m_strB;
        return true;
    }
    double r = 0.0;
    if (const CString fault = ReadTextNumber(m_strR, r); !fault.IsEmpty()) {
        message = "圆角半径" + fault;
        return false;
    }
    if (r < 1e-5) {
        message = "圆角半径必须大于0";
        return false;
    }
    if (r > std::fabs(a) / 2 || r > std::fabs(b) / 2) {
        message = "圆角半径不可大于纵向以及横向长度的一半";
        return false;
    }
    text = "圆角;" + m_strA + ";" + m_strB + ";" + m_strR;
    return true;
}

void CQlJgDimDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    CString text;
    CString message;
    if (!ComposeDimensionText(text, message)) {
        MessageBox(message);
        return;
    }
    m_strText = text;
    EndDialog(IDOK);
}

void CQlJgDimDlg::paintEvent(QPaintEvent* event)
{
    CCellTextDlg::paintEvent(event);
    const QRect frame = m_pDiagram->geometry();
    QPainter painter(this);
    PaintDimensionDiagram(painter, QRect(frame.topLeft(), QSize(frame.height() * kDiagramWidth / kDiagramHeight,
                                                                 frame.height())));
}
