/*
 * Builds the settings form in code and moves its values between the controls and the dialog's
 * public members. The constructor creates the fields first, then arranges them in groups, and
 * DoDataExchange later ties each field to its member and its permitted range. Both work through
 * the same field pointers, and for the eight decimals they share one index order, so a change to
 * that order has to be made in the ids, the labels and the member list together.
 */
#include "table/table_set_dlg.h"

#include "app/dialog_rows.h"
#include "platform/codepage.h"
#include "platform/data_exchange.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// The object name is the decimal id, so a control can be found by its number. The parent owns the
// control and deletes it.
template <class Control>
Control* MakeTableSetControl(QWidget* parent, int id)
{
    auto* control = new Control(parent);
    control->setObjectName(QString::number(id));
    return control;
}

// The position of an item is the value exchanged for the list, so reordering the items changes
// what a stored number means.
QComboBox* MakeTableSetList(QWidget* parent, int id, std::initializer_list<const char*> items)
{
    auto* combo = MakeTableSetControl<QComboBox>(parent, id);
    for (const char* item : items)
        combo->addItem(ToQString(item));
    return combo;
}

} // namespace

CTableSetDlg::CTableSetDlg() : CDialog(IDD)
{
    setWindowTitle(ToQString("表格属性设置"));
    m_editFontHeight = MakeTableSetControl<QLineEdit>(this, IDC_FONT_HEIGHT);
    m_editPrintHeight = MakeTableSetControl<QLineEdit>(this, IDC_PRINT_HEIGHT);
    // Here the index equals the number of lines: entry 2 is two lines.
    m_cbHeaderLines = MakeTableSetList(this, IDC_HEADER_LINES, {"0行", "1行", "2行", "3行"});
    m_cbFooterLines = MakeTableSetList(this, IDC_FOOTER_LINES, {"0行", "1行"});
    // Relies on the eight decimals ids being consecutive: i = 7 gives 1019, the latitude and
    // longitude field.
    for (int i = 0; i < 8; ++i)
        m_editDecimals[i] = MakeTableSetControl<QLineEdit>(this, IDC_ANGLE_DECIMALS + i);
    // The index becomes m_nAngleUnit, from 0 for the first notation to 5 for radians.
    m_cbAngleUnit = MakeTableSetList(this, IDC_ANGLE_UNIT,
                                     {"度.分秒", "度 分 秒", "度°分'秒\"", "度:分:秒", "度", "弧度"});
    m_chkFitHeight = new QCheckBox(ToQString("打印表格添加空行适应纸高"), this);
    m_chkFitHeight->setObjectName(QString::number(IDC_FIT_HEIGHT));
    m_chkFitWidth = new QCheckBox(ToQString("打印表格宽度适应纸宽"), this);
    m_chkFitWidth->setObjectName(QString::number(IDC_FIT_WIDTH));
    m_editMarginTop = MakeTableSetControl<QLineEdit>(this, IDC_MARGIN_TOP);
    m_editMarginBottom = MakeTableSetControl<QLineEdit>(this, IDC_MARGIN_BOTTOM);
    m_editMarginLeft = MakeTableSetControl<QLineEdit>(this, IDC_MARGIN_LEFT);
    m_editMarginRight = MakeTableSetControl<QLineEdit>(this, IDC_MARGIN_RIGHT);

    auto* font = new QGroupBox(ToQString("字体高度"), this);
    auto* fontGrid = new QGridLayout(font);
    fontGrid->addWidget(new QLabel(ToQString("显示高度"), this), 0, 0);
    fontGrid->addWidget(m_editFontHeight, 0, 1);
    fontGrid->addWidget(new QLabel(ToQString("打印字高(mm)"), this), 0, 2);
    fontGrid->addWidget(m_editPrintHeight, 0, 3);

    auto* lines = new QGridLayout;
    lines->addWidget(new QLabel(ToQString("表格上方显示"), this), 0, 0);
    lines->addWidget(m_cbHeaderLines, 0, 1);
    lines->addWidget(new QLabel(ToQString("表格下方显示"), this), 0, 2);
    lines->addWidget(m_cbFooterLines, 0, 3);

    auto* decimals = new QGroupBox(ToQString("小数取位(小数点后保留的位数)"), this);
    auto* decimalGrid = new QGridLayout(decimals);
    // Must keep the order of m_editDecimals, or a label would stand beside another quantity's
    // field.
    const char* const decimalLabels[8] = {"角度(\")", "距离(m)", "高差(m)", "高程(m)",
                                          "坐标(m)", "桩号(m)", "坡度(%)", "经纬度(\")"};
    for (int i = 0; i < 8; ++i) {
        // Four label and field pairs to a row: i = 5 lands in row 1 with its label in column 2 and
        // its field in column 3.
        decimalGrid->addWidget(new QLabel(ToQString(decimalLabels[i]), this), i / 4, 2 * (i % 4));
        decimalGrid->addWidget(m_editDecimals[i], i / 4, 2 * (i % 4) + 1);
    }
    auto* unit = new QHBoxLayout;
    unit->addWidget(new QLabel(ToQString("角度单位："), this));
    unit->addWidget(m_cbAngleUnit, 1);

    auto* print = new QGroupBox(ToQString("打印设置"), this);
    auto* printGrid = new QGridLayout(print);
    // The check boxes span eight columns, the width of the four margin pairs in the row below.
    printGrid->addWidget(m_chkFitHeight, 0, 0, 1, 8);
    printGrid->addWidget(m_chkFitWidth, 1, 0, 1, 8);
    // Each label travels with its field, so this display order may differ from the order in
    // DoDataExchange.
    const std::pair<const char*, QLineEdit*> margins[4] = {
        {"左：", m_editMarginLeft}, {"右：", m_editMarginRight},
        {"上：", m_editMarginTop}, {"下：", m_editMarginBottom}};
    for (int i = 0; i < 4; ++i) {
        printGrid->addWidget(new QLabel(ToQString(margins[i].first), this), 2, 2 * i);
        printGrid->addWidget(margins[i].second, 2, 2 * i + 1);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(font);
    layout->addLayout(lines);
    layout->addWidget(decimals);
    layout->addLayout(unit);
    layout->addWidget(print);
    layout->addLayout(MakeOkCancelRow(this, m_btnOK, m_btnCancel));
}

// Runs in both directions, as pDX directs. Each range check follows the exchange of its own value,
// so that it tests what was just read and a failure concerns the field just handled.
void CTableSetDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, m_editFontHeight, m_nFontHeight);
    DDV_MinMaxInt(pDX, m_nFontHeight, 9, 30);
    DDX_Text(pDX, m_editPrintHeight, m_dPrintTextHeight);
    DDV_MinMaxDouble(pDX, m_dPrintTextHeight, 1.0, 10.0);
    DDX_CBIndex(pDX, m_cbHeaderLines, m_nHeaderLines);
    DDX_CBIndex(pDX, m_cbFooterLines, m_nFooterLines);
    // Pointers to the members in the order of m_editDecimals; a swapped pair would store one
    // quantity's decimals under another.
    int* const decimals[8] = {&m_nAngleDecimals, &m_nDistanceDecimals, &m_nHeightDiffDecimals,
                              &m_nElevationDecimals, &m_nCoordDecimals, &m_nStationDecimals,
                              &m_nSlopeDecimals, &m_nLatLonDecimals};
    for (int i = 0; i < 8; ++i) {
        DDX_Text(pDX, m_editDecimals[i], *decimals[i]);
        // Zero is allowed and shows whole numbers; 6 is the largest count accepted.
        DDV_MinMaxInt(pDX, *decimals[i], 0, 6);
    }
    DDX_CBIndex(pDX, m_cbAngleUnit, m_nAngleUnit);
    DDX_Check(pDX, m_chkFitHeight, m_bFitPaperHeight);
    DDX_Check(pDX, m_chkFitWidth, m_bFitPaperWidth);
    const std::pair<QLineEdit*, int*> margins[4] = {{m_editMarginTop, &m_nMarginTop},
                                                    {m_editMarginBottom, &m_nMarginBottom},
                                                    {m_editMarginLeft, &m_nMarginLeft},
                                                    {m_editMarginRight, &m_nMarginRight}};
    // The pointer in each pair lets one loop write to four separate members, each held to 0 to 50.
    for (const auto& [edit, value] : margins) {
        DDX_Text(pDX, edit, *value);
        DDV_MinMaxInt(pDX, *value, 0, 50);
    }
}
