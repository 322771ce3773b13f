/*
 * Turns the point-list text in m_strText into grid rows and writes it back on OK. The constructor
 * builds the widgets; OnInitDialog then sets up the buttons and columns for m_strKey, loads the
 * rows and sizes the window, an order that matters because loading counts the columns and the
 * layout depends on which buttons are shown. While the dialog is open, grid notices arrive through
 * event() and reach OnGridNotify, which marks the data as modified so that OnCancel asks before
 * discarding it. OnClickedOk rewrites m_strText once the cells have passed the separator check.
 */
#include "crosssection/ui/get_zb_data_dlg.h"

#include "alignment/control_point_row.h"
#include "alignment/pmzd_view.h"
#include "app/dialog_units.h"
#include "app/main_frame.h"
#include "app/process_objects.h"
#include "datainput/data_view.h"
#include "geometry/number_text.h"
#include "inspection/stored_message.h"
#include "inspection/ui/jc_view.h"
#include "platform/codepage.h"
#include "platform/window_styles.h"
#include "table/cell_input.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

// Template 359 in dialog units of its 9-point font.
constexpr int kZbTemplateWidth = 453;
constexpr int kZbTemplateHeight = 288;

} // namespace

CGetZbData::CGetZbData(QWidget* parent) : CCellTextDlg(IDD, parent)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    // The font has to be in place before CDialogUnits measures the dialog: dialog units are
    // defined by the font, and the positions below are in units of the 9-point one.
    SetTemplateFont(this, m_font);

    const CDialogUnits units(this);
    m_btnHelp = AddButton(IDC_HELP_BUTTON, "帮助", &CGetZbData::OnHelp);
    m_rowButtons[0] = AddButton(IDC_INSERT_ROW, "插入", &CGetZbData::OnInsertRow);
    m_rowButtons[1] = AddButton(IDC_DELETE_ROW, "删行", &CGetZbData::OnDeleteRow);
    m_rowButtons[2] = AddButton(IDC_MOVE_UP, "上移", &CGetZbData::OnMoveRowUp);
    m_rowButtons[3] = AddButton(IDC_MOVE_DOWN, "下移", &CGetZbData::OnMoveRowDown);
    m_btnSettings = AddButton(IDC_SETTINGS, "设置", &CGetZbData::OnSettings);
    m_btnDelTurn = AddButton(IDC_DELETE_TURNING_POINTS, "删转点", &CGetZbData::OnDeleteTurningPoints);
    m_btnGenerate = AddButton(IDC_GENERATE, "生成设计数据", &CGetZbData::OnGenerateRows);
    m_btnMeasured = AddButton(IDC_MEASURED, "生成实测数据", &CGetZbData::OnMeasuredRows);
    m_btnOK = AddButton(IDOK, "确定", &CGetZbData::OnClickedOk);
    m_btnOK->setDefault(true);
    m_btnCancel = AddButton(IDCANCEL, "取消", &CGetZbData::OnCancel);
    m_grid.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA,
                  CRect(0, 0, 400, 240), this, IDC_GRID);
    m_editHint = new QPlainTextEdit(this);
    m_editHint->setObjectName(QString::number(IDC_HINT));
    m_editHint->setReadOnly(true);
    m_editHint->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // LayoutControls later recomputes the horizontal positions, but it goes on using the top and
    // height of the help button, the left and top edges of the grid and the height of the hint set
    // here.
    units.Place(m_btnHelp, 7, 7, 30, 17);
    // Button k starts at 39 + 32k, that is 39, 71, 103 and 135. With a width of 30 this leaves
    // gaps of 2 units, and the settings button follows at 167.
    for (int k = 0; k < 4; ++k)
        units.Place(m_rowButtons[k], 39 + 32 * k, 7, 30, 17);
    units.Place(m_btnSettings, 167, 7, 30, 17);
    units.Place(m_btnDelTurn, 199, 7, 30, 17);
    units.Place(m_btnGenerate, 237, 7, 53, 17);
    units.Place(m_btnMeasured, 294, 7, 53, 17);
    units.Place(m_btnOK, 354, 7, 44, 17);
    units.Place(m_btnCancel, 402, 7, 44, 17);
    units.Place(&m_grid, 7, 32, 439, 204);
    units.Place(m_editHint, 7, 241, 439, 40);
    // Without an explicit hide these children would appear together with the dialog. OnInitDialog
    // shows some of them again by key, and LayoutControls leaves space for the ones that are not
    // hidden.
    for (QWidget* hidden : {static_cast<QWidget*>(m_btnSettings), static_cast<QWidget*>(m_btnDelTurn),
                            static_cast<QWidget*>(m_btnGenerate), static_cast<QWidget*>(m_btnMeasured),
                            static_cast<QWidget*>(m_editHint)})
        hidden->hide();
    resize(units.ToPixelsX(kZbTemplateWidth), units.ToPixelsY(kZbTemplateHeight));
}

CGetZbData::~CGetZbData() = default;

QPushButton* CGetZbData::AddButton(int id, const char* text, void (CGetZbData::*handler)())
{
    auto* button = new QPushButton(ToQString(text), this);
    button->setObjectName(QString::number(id));
    // Inside a dialog Qt makes push buttons auto-default, so the one with the focus would take
    // over the default role from OK.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
    return button;
}

BOOL CGetZbData::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(m_strCaption);
    m_nHelpTopic = -1;

    // The key is matched by substring. OnGenerateRows repeats these two tests to choose its
    // action, so the button's label and its effect stay in step only if both places change
    // together.
    const bool layers = m_strKey.Find("LJFC_") >= 0;
    if (layers || m_strKey.Find("JGWJC_") >= 0) {
        m_nHelpTopic = 225;
        m_btnSettings->show();
        m_btnGenerate->setText(ToQString(layers ? "生成桩号偏距" : "从CAD导入"));
        m_btnGenerate->setEnabled(true);
        m_btnGenerate->show();
        m_btnMeasured->setText(ToQString("生成实测数据"));
        m_btnMeasured->show();
    }

    // Has to run before the station choices and LoadGrid, which both depend on the number of
    // columns in the grid.
    ApplyLayout();

    if (layers && m_grid.GetColumnCount() > 1) {
        CListEx::CColAttrib& stations = m_grid.m_arrColAttrib[1];
        stations.m_nType = 9;
        // Offers the stations of the existing sections as choices in column 1. Entries without a
        // section are passed over, and without either view the list gets no stations.
        if (g_pJcView && g_pPmZdView)
            for (const CJcView::CFcDm& layered : g_pJcView->m_sections)
                if (layered.m_section)
                    stations.m_arrChoices.Add(g_pPmZdView->FormatStation(layered.m_section->m_Zh.station));
    }

    LoadGrid();

    // Records the size before the enlargement; LayoutControls caps the button row at twice this
    // width.
    m_rcInitial = CRect(x(), y(), x() + width(), y() + height());
    // The window is never made smaller than it starts.
    setMinimumSize(width(), height());
    m_btnHelp->setEnabled(m_nHelpTopic >= 0);
    EnlargeAndCentre();
    LayoutControls();
    return TRUE;
}

// Widens by a quarter, or by half when the grid has more than five columns, and heightens by half,
// neither beyond two thirds of the screen. On a screen 1920 wide the limit is 1280: a window of
// 800 becomes 1000 with four columns and 1200 with seven.
void CGetZbData::EnlargeAndCentre()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen ? screen->size() : QSize(1024, 768);
    const int maxWidth = 2 * screenSize.width() / 3;
    const int maxHeight = 2 * screenSize.height() / 3;
    QRect frame = geometry();
    const int w = frame.width();
    const int h = frame.height();
    if (w < maxWidth) {
        const int grow = std::min(m_grid.GetColumnCount() > 5 ? w / 2 : w / 4, maxWidth - w);
        // Half of the growth goes to either side. The integer halves lose one pixel when the
        // growth is odd.
        frame.adjust(-grow / 2, 0, grow / 2, 0);
    }
    if (h < maxHeight) {
        const int grow = std::min(h / 2, maxHeight - h);
        frame.adjust(0, -grow / 2, 0, grow / 2);
    }
    // The centre comes from the parent, else the main window, else the free area of the screen, so
    // a dialog without an owner is still placed sensibly.
    const QWidget* owner = parentWidget() ? parentWidget() : g_pMainFrame;
    const QPoint centre = owner ? owner->frameGeometry().center()
                                : (screen ? screen->availableGeometry().center() : frame.center());
    frame.moveCenter(centre);
    setGeometry(frame);
}

// Fits the grid, the hint and the button row to the current window size. It runs on each resize as
// well as at start-up, so it derives positions from the window and from values it does not itself
// change, such as the grid's left edge.
void CGetZbData::LayoutControls()
{
    const int m = m_grid.x();
    const int innerRight = width() - m;
    const int innerBottom = height() - m;
    int gridBottom = innerBottom;
    // isHidden() turns false as soon as show() has been called, even while the dialog is not yet
    // on screen; isVisible() would still be false then and the shown controls would get no space.
    if (!m_editHint->isHidden()) {
        const int hn = m_editHint->height();
        m_editHint->setGeometry(m, innerBottom - hn, innerRight - m, hn);
        gridBottom = innerBottom - hn - m;
    }
    // The height is held at zero or more, for a window too low to hold the hint and the grid
    // together.
    m_grid.setGeometry(m, m_grid.y(), innerRight - m, std::max(0, gridBottom - m_grid.y()));
    m_grid.FitColumnWidths();

    const bool measured = !m_btnMeasured->isHidden();
    // The row stops growing at twice the starting width. One margin is taken off for the extra
    // space left before the OK button.
    const int base = std::min(2 * m_rcInitial.Width(), innerRight - m) - m;
    // The divisor is the sum of the button widths in units: help and four row buttons make 5, OK
    // and cancel 1.5 each, hence 8. Settings adds 1 and the two generating buttons 2 each, hence
    // 13, and the turning-point button makes 14. A base of 1040 with 13 units gives u = 80, gap =
    // 10 and single buttons 70 wide.
    const int u = !measured ? base / 8 : (!m_btnDelTurn->isHidden() ? base / 14 : base / 13);
    const int gap = u / 8;
    const int top = m_btnHelp->y();
    const int height = m_btnHelp->height();
    int x = m;
    // The advance is the width in units of the button placed before, not of this one, which is why
    // the button after a double-width one passes 2 * u.
    const auto place = [&](QWidget* button, int advance, int units) {
        x += advance;
        button->setGeometry(x, top, units * u - gap, height);
    };
    place(m_btnHelp, 0, 1);
    for (QPushButton* button : m_rowButtons)
        place(button, u, 1);
    if (measured) {
        place(m_btnSettings, u, 1);
        if (!m_btnDelTurn->isHidden())
            place(m_btnDelTurn, u, 1);
        place(m_btnGenerate, u, 2);
        place(m_btnMeasured, 2 * u, 2);
        x += gap + 2 * u + m;
    } else {
        x += gap + u + m;
    }
    const int buttonWidth = static_cast<int>(x + 1.5 * u - 2 * gap) - x;
    m_btnOK->setGeometry(x, top, buttonWidth, height);
    m_btnCancel->setGeometry(x + static_cast<int>(1.5 * u), top, buttonWidth, height);
    update();
}

void CGetZbData::resizeEvent(QResizeEvent* event)
{
    CCellTextDlg::resizeEvent(event);
    LayoutControls();
}

void CGetZbData::LoadGrid()
{
    CStringArray rows;
    if (!m_strText.IsEmpty())
        SplitString(m_strText, rows, '|');
    FillRows(rows);
}

void CGetZbData::FillRows(const CStringArray& rows)
{
    // Column 0 carries no data, so cell k of the text lands in column k + 1. Cells beyond the last
    // column are dropped, and columns without a cell are left as they are.
    const int n = m_grid.GetColumnCount() - 1;
    CStringArray cells;
    m_grid.SetRows(rows.GetSize(), [&](int row, CStringArray& texts) {
        SplitString(rows[row], cells, ';');
        for (int col = 1; col <= n && col <= cells.GetSize(); ++col)
            texts[col] = cells[col - 1];
    });
}

void CGetZbData::OnClickedOk()
{
    m_grid.KeepOneBlankRow();
    // The last row is the blank one that KeepOneBlankRow leaves for typing, so it is not part of
    // the data.
    const int rows = m_grid.GetRowCount() - 1;
    const int columns = m_grid.GetColumnCount();
    // A separator inside a cell would shift every later cell of the point list. The data-input
    // grid makes full-width separators plain, so such a cell cannot be kept in any form.
    CRefusedCells separatorCells;
    for (int row = 0; row < rows; ++row)
        for (int col = 1; col < columns; ++col)
            if (m_grid.GetCellText(row, col).FindOneOf(";|") >= 0)
                separatorCells.Add(row, m_grid.GetColumnTitle(col), m_grid.GetCellText(row, col));
    if (!separatorCells.IsEmpty()) {
        AfxMessageBox("单元格中不可含有数据分隔符“;”或“|”，请改正后再确定。\n" + separatorCells.GetMessage());
        return;
    }
    // Cleared after the check above, so that a refused OK leaves the text as it was. Empty cells
    // keep their separators: a row of 1, blank, 3 becomes "1;;3", and the positions survive the
    // next load.
    m_strText.Empty();
    for (int row = 0; row < rows; ++row) {
        if (row > 0)
            m_strText += "|";
        for (int col = 1; col < columns; ++col) {
            if (col > 1)
                m_strText += ";";
            m_strText += m_grid.GetCellText(row, col);
        }
    }
    EndDialog(IDOK);
}

void CGetZbData::OnCancel()
{
    if (m_bModified &&
        AfxMessageBox("数据已修改，您正在取消输入的数据！\n是否确定要取消？", MB_YESNO) != IDYES)
        return;
    EndDialog(IDCANCEL);
}

void CGetZbData::OnGenerateRows()
{
    if (m_strKey.Find("LJFC_") >= 0) {
        if (!g_pDataView || !g_pJcView)
            return;
        const CString layer = g_pDataView->m_List.GetCellText(m_nRow, 1);
        if (g_pJcView->LayerIndexFromName(layer) < 0) {
            AfxMessageBox("请先输入或选择分层");
            return;
        }
        // One row is just the blank row, so the question is asked when there is data to lose.
        if (m_grid.GetRowCount() > 1) {
            if (AfxMessageBox("如果重新生成桩号数据，将清空已输入的数据。\n是否继续?", MB_YESNO) != IDYES)
                return;
            FillRows(CStringArray());
        }
        CString message;
        CStringArray rows;
        g_pJcView->GenerateStationRows(&message, m_strKey, g_pDataView->m_List.GetCurRow(), rows);
        if (!message.IsEmpty()) {
            AfxMessageBox(message);
            return;
        }
        FillRows(rows);
    } else if (m_strKey.Find("JGWJC_") >= 0) {
        ShowStoredMessageBox();
    }
}

void CGetZbData::OnMeasuredRows()
{
    AfxMessageBox("本功能暂不提供生成实测数据。", MB_OK);
}

void CGetZbData::OnHelp()
{
    if (g_pMainFrame)
        g_pMainFrame->ShowHelpTopic(m_nHelpTopic, "", this);
}

void CGetZbData::OnSettings()
{
    if (g_pJcView)
        g_pJcView->OnDataSettings();
}

void CGetZbData::OnDeleteTurningPoints()
{
    if (m_strKey.Find("SHZH") < 1 || m_grid.GetColumnCount() < 7)
        return;
    // Rows whose columns 2 and 6 are both empty count as turning points. The search starts at
    // GetRowCount() - 2, the last data row, because the blank row would match as well.
    CArray<int> turningPoints;
    for (int row = m_grid.GetRowCount() - 2; row >= 0; --row)
        if (m_grid.GetCellText(row, 2).IsEmpty() && m_grid.GetCellText(row, 6).IsEmpty())
            turningPoints.Add(row);
    m_grid.DeleteRows(turningPoints);
}

LRESULT CGetZbData::OnGridNotify(WPARAM code, LPARAM)
{
    if (code != CListEx::NOTIFY_DATA_CHANGED)
        return 0;
    m_bModified = 1;
    // Typing a point name in column 1 of such a table looks the name up among the plan view's
    // control points and copies the height of the first match to column 6. An unknown name leaves
    // column 6 untouched.
    if (m_strKey.Find("SHZH") < 0 || m_grid.GetCurCol() != 1 || !g_pPmZdView)
        return 0;
    const int row = m_grid.GetCurRow();
    const CString& name = m_grid.GetCellText(row, 1);
    if (name.IsEmpty())
        return 0;
    for (const CPmZdView::CKzd& point : g_pPmZdView->m_arrKzd) {
        if (point.m_strName == name) {
            m_grid.SetCellText(row, 6, point.m_strH);
            break;
        }
    }
    return 0;
}

bool CGetZbData::event(QEvent* event)
{
    // The grid's notices come as Qt events; the handler's result goes back to the sender through
    // m_result, and other events take the normal path.
    if (CWindowMessageEvent* notice = CListEx::NoticeIn(event)) {
        notice->m_result = OnGridNotify(notice->m_wParam, notice->m_lParam);
        return true;
    }
    return CCellTextDlg::event(event);
}

void CGetZbData::keyPressEvent(QKeyEvent* event)
{
    // A table is typed row after row: Enter and Escape must not end the dialog halfway.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        event->accept();
        return;
    default:
        CCellTextDlg::keyPressEvent(event);
    }
}
