/*
 * Builds and runs the assistant that fills a line's width and crossfall rows from two rule tables,
 * one for widening and one for superelevation, each an array of radius and value pairs. The
 * assistant hosts three pages in one frame, and the tab chooses the one shown. The standard page
 * computes its tables from grade, speed and class; the radius page reads them from its grids,
 * which it can first fill from the standard page. OK checks the fields, asks, has the current page
 * build its tables and hands those to CWideningAssistant.
 */
#include "designaids/ui/widening_input_dlg.h"

#include "alignment/pmzd_view.h"
#include "app/dialog_rows.h"
#include "app/process_objects.h"
#include "datainput/grid_rows.h"
#include "designaids/ui/dialog_controls.h"
#include "designaids/ui/grade_lists.h"
#include "geometry/number_text.h"
#include "platform/codepage.h"
#include "platform/data_exchange.h"
#include "platform/user_interaction.h"
#include "platform/window_styles.h"
#include "table/grid_columns.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

#include <array>
#include <initializer_list>

namespace {

// Type codes of the grids' columns: a typed number, a drop-down list that also takes typed
// text, or no editor.
constexpr int kTypedCell = 3;
constexpr int kChoiceCell = 9;
constexpr int kNoEditorCell = 12;

// The normal crossfall k of the line's left carriageway; 0 while it has none (the generation
// then refuses before any table is used).
double NormalCrossfall()
{
    const CPmZdView::CBzhHdm& plates = g_pPmZdView->m_BzhHdm;
    const int lane = plates.m_nLeftCarriageway;
    // An index outside m_arrLeft, negative included, gives 0 instead of an out-of-range read.
    return lane >= 0 && lane < plates.m_arrLeft.GetSize() ? plates.m_arrLeft[lane].m_dCrossfall : 0.0;
}

void CreateGrid(CListEx& grid, QWidget* parent, int id)
{
    grid.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA,
                CRect(0, 0, 220, 240), parent, id);
}


// Refills a grid from a table, one row per band and a blank row; value writes a band's value.
template <class Value>
void FillGridFromTable(CListEx& grid, const CArray<CDataUnit>& table, Value&& value)
{
    // Old rows go first, so an empty table leaves just the blank row.
    grid.DeleteAllRows();
    for (int r = 0; r < table.GetSize(); ++r) {
        const int row = grid.InsertRow(r, CString());
        grid.SetCellText(row, 1, FormatDouble(table[r].x, -4));
        // The row index goes to the callback as well, so that a caller can write the first band
        // differently from the rest.
        grid.SetCellText(row, 2, value(r, table[r].y));
    }
    // BuildTables skips the last row, so this blank one must be there: three bands make four rows,
    // of which it reads the first three.
    grid.InsertRow(table.GetSize(), CString());
}

} // namespace

// ---- 按规范生成 ----

CJkChgShjDlg::CJkChgShjDlg(QWidget* parent) : CDialog(IDD, parent)
{
    // The item order is data: DoDataExchange stores the index in m_nGrade, and FillSpeedList
    // compares the index with CustomGrade.
    m_cbGrade = MakeIdCombo(this, IDC_GRADE,
                            {"高速公路", "一级公路", "二级公路", "三级公路", "四级公路", "自定义等级"});
    m_cbSpeed = MakeIdCombo(this, IDC_SPEED, {"120", "100", "80", "60", "40", "30", "20"});
    m_cbWideningClass =
        MakeIdCombo(this, IDC_WIDENING_CLASS,
                    {"不加宽", "一类加宽", "二类加宽", "三类加宽", "一类半加宽", "二类半加宽", "三类半加宽",
                     "自定义加宽"});
    m_cbMaxSuperelevation = MakeIdCombo(this, IDC_MAX_SUPERELEVATION,
                                        {"10%", "8%", "6%", "4%", "3%", "2%", "不超高"});
    // Qt emits activated for a user's choice, not for setCurrentIndex, so data exchange and
    // FillSpeedList can set these lists without re-entering the handlers.
    QObject::connect(m_cbGrade, &QComboBox::activated, this, [this] { OnSelchangeGrade(); });
    QObject::connect(m_cbSpeed, &QComboBox::activated, this, [this] { OnSelchangeSpeed(); });

    auto* fields = new QGridLayout;
    const std::pair<const char*, QWidget*> rows[] = {
        {"道路等级：", m_cbGrade},
        {"设计时速：", m_cbSpeed},
        {"加宽类别：", m_cbWideningClass},
        {"最大超高：", m_cbMaxSuperelevation},
    };
    int row = 0;
    for (const auto& [label, control] : rows) {
        fields->addWidget(new QLabel(ToQString(label), this), row, 0);
        fields->addWidget(control, row++, 1);
    }
    m_editNoSuperelevationRadius =
        AddLabelledField<QLineEdit>(this, fields, row++, IDC_NO_SUPERELEVATION_RADIUS, "不设超高最小半径：");
    m_editFriction = AddLabelledField<QLineEdit>(this, fields, row++, IDC_FRICTION, "最大允许横向力系数：");
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(new QLabel(ToQString("注：加宽超高设计结果仅供参考。"), this));
    layout->addStretch(1);
}

void CJkChgShjDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_CBIndex(pDX, m_cbGrade, m_nGrade);
    // The speed is exchanged as text because the list is refilled per grade, so one index can mean
    // different speeds.
    DDX_CBString(pDX, m_cbSpeed, m_strSpeed);
    DDX_CBIndex(pDX, m_cbWideningClass, m_nWideningClass);
    if (pDX->m_bSaveAndValidate) {
        DDX_CBString(pDX, m_cbMaxSuperelevation, m_strMaxSuperelevation);
    } else {
        // The list may write its items with a percent sign: "8" picks "8%".
        const int index = m_cbMaxSuperelevation->findText(ToQString(m_strMaxSuperelevation),
                                                          Qt::MatchStartsWith);
        // When nothing matches, findText gives -1 and the list shows no choice.
        m_cbMaxSuperelevation->setCurrentIndex(index);
    }
    DDX_Text(pDX, m_editNoSuperelevationRadius, m_dNoSuperelevationRadius);
    DDX_Text(pDX, m_editFriction, m_dFriction);
}

BOOL CJkChgShjDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    FillSpeedList(false);
    return TRUE;
}

void CJkChgShjDlg::FillSpeedList(bool selectClass)
{
    const int grade = m_cbGrade->currentIndex();
    // The speed has to be read before FillSpeeds replaces the items. With nothing selected, the
    // stored m_strSpeed stands in.
    const CString speed = m_cbSpeed->currentIndex() >= 0 ? FromQString(m_cbSpeed->currentText())
                                                         : m_strSpeed;
    FillSpeeds(m_cbSpeed, grade);
    // No chosen grade (-1) counts as custom, so the figures can then be typed.
    const bool custom = grade < 0 || grade >= CustomGrade;
    // A change of grade passes true and resets the class; opening the dialog passes false and so
    // keeps the class the user had.
    if (selectClass)
        m_cbWideningClass->setCurrentIndex(custom ? 0 : UsualWideningClass(grade));
    SelectText(m_cbSpeed, speed);
    // The custom grade types its own figures; the others take the standard's.
    m_editNoSuperelevationRadius->setReadOnly(!custom);
    m_editFriction->setReadOnly(!custom);
    // On the first opening this page is initialised before the assistant sets m_pParentDlg, so the
    // pointer is still null then.
    if (m_pParentDlg)
        m_pParentDlg->m_editRunoff->setReadOnly(!custom);
}

void CJkChgShjDlg::OnSelchangeGrade()
{
    FillSpeedList(true);
}

void CJkChgShjDlg::OnSelchangeSpeed()
{
    // The choice is saved before the list is refilled for the new speed, then looked up again by
    // its text.
    const CString current = FromQString(m_cbMaxSuperelevation->currentText());
    FillMaxSuperelevationList(m_cbMaxSuperelevation, m_cbGrade->currentIndex(),
                              ReadOwnInteger(FromQString(m_cbSpeed->currentText())));
    SelectText(m_cbMaxSuperelevation, current);
}

int CJkChgShjDlg::BuildTables()
{
    if (!UpdateData(TRUE))
        return 0;
    // The class name is needed, since this method hides the base's BuildTables of the same name.
    // The crossfall is fetched at each build, so the tables follow the cross-section as it is now.
    CStandardRuleTables::BuildTables(NormalCrossfall());
    return 1;
}

// ---- 按半径生成 ----

CJkChgRDlg::CJkChgRDlg(QWidget* parent) : CDialog(IDD, parent)
{
    CreateGrid(m_wndWideningGrid, this, IDC_WIDENING_GRID);
    CreateGrid(m_wndSuperelevationGrid, this, IDC_SUPERELEVATION_GRID);
    m_btnGenerateReference = MakeIdButton(this, IDC_GENERATE_REFERENCE, "生成参考数据");
    QObject::connect(m_btnGenerateReference, &QPushButton::clicked, this,
                     [this] { OnGenerateReference(); });
    auto* text = new QLabel(ToQString("输入各半径区间下的加宽与超高值。在“按规范生成”下进行正确设置后，可以先"
                                      "生成参考数据，再做修改。"),
                            this);
    text->setWordWrap(true);
    auto* grids = new QHBoxLayout;
    // The grids are members, destroyed before the QWidget base deletes its remaining children, so
    // Qt does not delete them a second time.
    grids->addWidget(&m_wndWideningGrid);
    grids->addWidget(&m_wndSuperelevationGrid);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(text, 1);
    bottom->addWidget(m_btnGenerateReference);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grids, 1);
    layout->addLayout(bottom);
}

BOOL CJkChgRDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The grids keep their rows from one opening to the next.
    if (m_wndWideningGrid.GetColumnCount() > 0)
        return TRUE;
    // BuildTables and FillGridFromTable address the radius as column 1 and the value as column 2,
    // so the column order here must stay in step with them.
    SetUpGrid(m_wndWideningGrid,
              {{"序号", 40, 0, "", {}},
               {"控制半径≥", 75, kTypedCell,
                "不同加宽值下的曲线半径值。从大到小输入，第一行输入不设加宽的临界值，即大于该值时不设置加宽，通"
                "常为250，",
                {}},
               {"加宽值", 75, kTypedCell,
                "当大于或等于本行所输半径值但小于上行半径值时的加宽值。第一行输入0", {}}});
    // The superelevation is typed in percent, while the table holds a fraction. The list is a help
    // and not a limit, as the cell takes typed text too.
    SetUpGrid(m_wndSuperelevationGrid,
              {{"序号", 40, 0, "", {}},
               {"控制半径≥", 75, kTypedCell,
                "不同超高值下的曲线半径值。从大到小输入，第一行输入不设超高的临界值，即大于该值时不设置超高",
                {}},
               {"超高值%", 75, kChoiceCell,
                "当大于或等于本行所输半径值但小于上行半径值时的超高值。第一行为不设",
                {"不设超高", "2", "3", "4", "5", "6", "7", "8", "9", "10"}}});
    return TRUE;
}

void CJkChgRDlg::OnGenerateReference()
{
    CJkChgShjDlg& standard = m_pParentDlg->m_dlgStandard;
    // The standard page is read from its controls as they stand, even though another tab is
    // showing.
    if (!standard.BuildTables()) {
        AfxMessageBox("“按设计生成”页面下存在不正确的设置，请改正后再生成数据。");
        return;
    }
    // The tables are stored as well as shown, because the intersection tab generates from this
    // page's arrays without reading the grids again.
    m_arrWidening = standard.m_arrWidening;
    FillGridFromTable(m_wndWideningGrid, m_arrWidening,
                      [](int, double widening) { return FormatDouble(widening, -4); });
    m_arrSuperelevation = standard.m_arrSuperelevation;
    FillGridFromTable(m_wndSuperelevationGrid, m_arrSuperelevation, [](int r, double crossfall) {
        // The first band holds the normal crossfall and not a superelevation, so its cell shows
        // the words. Later bands show percent: 0.06 becomes 6.
        return r == 0 ? CString("不设超高") : FormatDouble(crossfall * 100.0, -4);
    });
}

int CJkChgRDlg::BuildTables()
{
    // Both tables start empty, and each accepted row is added in turn, so entry r - 1 is the row
    // above row r in the checks below. After a refusal they hold just the rows accepted so far, so
    // the result 0 must be heeded.
    m_arrSuperelevation.RemoveAll();
    m_arrWidening.RemoveAll();
    // Returns 0 so that a check can report and leave in one statement. Rows count from 1 for the
    // user: r = 0 is named as row 1.
    const auto refuse = [](int r, const char* suffix) {
        AfxMessageBox("加宽设置中，第" + FormatInt(r + 1) + suffix);
        return 0;
    };

    const CListEx& widening = m_wndWideningGrid;
    // The last row is the blank one for new input and is not read. A grid with one row or none
    // leaves the table empty, which is allowed if the other table has rows.
    for (int r = 0; r + 1 < widening.GetRowCount(); ++r) {
        if (widening.GetCellText(r, 1).IsEmpty())
            return refuse(r, "行的半径控制值必须输入");
        if (widening.GetCellText(r, 2).IsEmpty())
            return refuse(r, "行的加宽值必须输入");
        const CDataUnit band{CellNumber(widening, r, 1), CellNumber(widening, r, 2)};
        // Radii must fall strictly and widenings rise strictly from row to row. Rows (250, 0),
        // (200, 0.4), (150, 0.6) pass; a third row with radius 200 is refused, because 200 is not
        // below the 200 above it.
        if (r > 0 && band.x >= m_arrWidening[r - 1].x)
            return refuse(r, "行的半径控制值必须小于上一行");
        if (r > 0 && band.y <= m_arrWidening[r - 1].y)
            return refuse(r, "行的加宽值必须大于上一行");
        m_arrWidening.Add(band);
    }

    const CListEx& superelevation = m_wndSuperelevationGrid;
    for (int r = 0; r + 1 < superelevation.GetRowCount(); ++r) {
        if (superelevation.GetCellText(r, 1).IsEmpty())
            return refuse(r, "行的半径控制值必须输入");
        const double radius = CellNumber(superelevation, r, 1);
        // The first band keeps the crown, whatever its second cell says.
        if (r == 0) {
            // Storing the normal crossfall here also sets the floor for the next row, whose value
            // must be greater.
            m_arrSuperelevation.Add(CDataUnit{radius, NormalCrossfall()});
            continue;
        }
        if (superelevation.GetCellText(r, 2).IsEmpty())
            return refuse(r, "行的超高值必须输入");
        if (radius >= m_arrSuperelevation[r - 1].x)
            return refuse(r, "行的半径控制值必须小于上一行");
        // Percent to fraction, to compare with the crossfall above. With a normal crossfall of
        // 0.02, a second row of 2 gives 0.02 and is refused, while 3 gives 0.03 and passes.
        const double e = CellNumber(superelevation, r, 2) / 100.0;
        // Tested before the comparison with the row above, so that a minus sign gets its own
        // message.
        if (e < 0.0)
            return refuse(r, "行的超高值应大于0，且只输入%%前的数值");
        if (e <= m_arrSuperelevation[r - 1].y)
            return refuse(r, "行的超高值必须大于上一行");
        m_arrSuperelevation.Add(CDataUnit{radius, e});
    }

    // One table may be empty, for a design of widening or superelevation alone; with both empty
    // there is nothing to generate.
    if (m_arrWidening.IsEmpty() && m_arrSuperelevation.IsEmpty()) {
        AfxMessageBox("加宽与超宽数据 至少输入一项。可以在“按规范生成”页面下进行设置后点生成参考数据，再修改。");
        return 0;
    }
    return 1;
}

// ---- 按交点生成 ----

CJkChgJdDlg::CJkChgJdDlg(QWidget* parent) : CDialog(IDD, parent)
{
    CreateGrid(m_wndGrid, this, IDC_GRID);
    m_btnGenerateReference = MakeIdButton(this, IDC_GENERATE_REFERENCE, "生成参考数据");
    auto* text = new QLabel(ToQString("输入各交点圆曲线的加宽与超高值。在“按规范生成”下进行正确设置后，可以先"
                                      "生成参考数据，再做修改。"),
                            this);
    text->setWordWrap(true);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(text, 1);
    bottom->addWidget(m_btnGenerateReference);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(&m_wndGrid, 1);
    layout->addLayout(bottom);
}

BOOL CJkChgJdDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_wndGrid.GetColumnCount() > 0)
        return TRUE;
    // The name and station columns have no editor; the widening and superelevation columns take
    // input.
    SetUpGrid(m_wndGrid, {{"序号", 40, 0, "", {}},
                          {"交点名称", 75, kNoEditorCell, "", {}},
                          {"交点桩号", 90, kNoEditorCell, "", {}},
                          {"加宽值", 75, kTypedCell, "", {}},
                          {"超高%", 75, kChoiceCell, "", {"2", "3", "4", "5", "6", "7", "8", "9", "10"}}});
    return TRUE;
}

// ---- the assistant ----

CJkChgDlg::CJkChgDlg(QWidget* parent) : CDialog(IDD, parent)
{
    SetWindowText("加宽超高辅助输入");
    m_tabs = new QTabBar(this);
    m_tabs->setObjectName(QString::number(IDC_TABS));
    // Qt makes the first added tab current and emits this signal, so OnTabSelChange already runs
    // while OnInitDialog adds the tabs. It just shows and hides pages, so running it again changes
    // nothing.
    QObject::connect(m_tabs, &QTabBar::currentChanged, this, [this] { OnTabSelChange(); });
    m_wndPageFrame = new QWidget(this);
    m_wndPageFrame->setObjectName(QString::number(IDC_PAGE_FRAME));
    auto* pages = new QGridLayout(m_wndPageFrame);
    pages->setContentsMargins(0, 0, 0, 0);
    for (CDialog* page : Pages()) {
        // A page is a child window in the frame, not a window of its own.
        page->setParent(m_wndPageFrame, Qt::Widget);
        // The pages share one cell, so the frame is large enough for the biggest and does not
        // change size with the tab.
        pages->addWidget(page, 0, 0);
    }

    m_chkTwoPhase = MakeIdCheck(this, IDC_TWO_PHASE, "外侧旋转至同坡时再两侧同时旋转");
    m_chkWholeSpiral = MakeIdCheck(this, IDC_WHOLE_SPIRAL, "在缓和曲线全长内过渡");
    m_chkHardShoulderLimit = MakeIdCheck(this, IDC_HARD_SHOULDER_LIMIT, "硬路肩横坡不超5%");
    m_chkSCurve = MakeIdCheck(this, IDC_S_CURVE, "S型曲线公切点取平坡");
    // Qt's clicked comes from the user and not from setChecked, so loading the fields does not run
    // the handler.
    QObject::connect(m_chkWholeSpiral, &QCheckBox::clicked, this, [this] { OnClickedFullSpiral(); });
    m_editRunoff = MakeIdEdit(this, IDC_RUNOFF);
    auto* runoff = new QHBoxLayout;
    runoff->addWidget(new QLabel(ToQString("超高渐变率：1/"), this));
    runoff->addWidget(m_editRunoff);
    runoff->addStretch(1);

    m_btnHelp = MakeIdButton(this, IDC_HELP, "帮助");
    QHBoxLayout* buttons = MakeOkCancelRow(this, m_btnOK, m_btnCancel);
    buttons->insertWidget(0, m_btnHelp);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(m_wndPageFrame, 1);
    for (QCheckBox* check : {m_chkTwoPhase, m_chkWholeSpiral, m_chkHardShoulderLimit, m_chkSCurve})
        layout->addWidget(check);
    layout->addLayout(runoff);
    layout->addLayout(buttons);
}

void CJkChgDlg::DoDataExchange(CDataExchange* pDX)
{
    // Covers the options shared by all tabs. The standard page exchanges its own fields in its
    // BuildTables.
    DDX_Check(pDX, m_chkTwoPhase, m_bTwoPhase);
    DDX_Check(pDX, m_chkWholeSpiral, m_bWholeSpiral);
    DDX_Check(pDX, m_chkHardShoulderLimit, m_bHardShoulderLimit);
    DDX_Check(pDX, m_chkSCurve, m_bSCurve);
    DDX_Text(pDX, m_editRunoff, m_dRunoff);
}

BOOL CJkChgDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The same dialog object is opened repeatedly, so the tabs are added the first time only.
    if (m_tabs->count() == 0) {
        for (const char* tab : {"按规范生成", "按半径生成", "按交点生成"})
            m_tabs->addTab(ToQString(tab));
    }
    // The pages are child widgets and not dialogs run on their own, so their initialisation has to
    // be called from here.
    for (CDialog* page : Pages())
        page->OnInitDialog();
    m_dlgStandard.m_pParentDlg = this;
    m_dlgRadius.m_pParentDlg = this;
    m_tabs->setCurrentIndex(TabStandard);
    // Called directly because setCurrentIndex emits nothing when the standard tab is already
    // current.
    OnTabSelChange();
    m_editRunoff->setReadOnly(true);
    return TRUE;
}

std::array<CDialog*, 3> CJkChgDlg::Pages()
{
    return {&m_dlgStandard, &m_dlgRadius, &m_dlgIntersection};
}

void CJkChgDlg::OnTabSelChange()
{
    const std::array<CDialog*, 3> pages = Pages();
    // The tab index picks the page, so Pages() must keep the order of the Tab constants.
    for (int tab = 0; tab < 3; ++tab)
        pages[tab]->setVisible(tab == m_tabs->currentIndex());
}

void CJkChgDlg::OnClickedFullSpiral()
{
    // Brings the new tick into m_bWholeSpiral before it is tested below.
    UpdateData(TRUE);
    // On the standard page the grade decides: the runoff rate can be typed for the custom grade
    // alone. On the other pages the tick decides, and a transition over the whole spiral locks the
    // field.
    if (m_tabs->currentIndex() == TabStandard)
        m_editRunoff->setReadOnly(m_dlgStandard.m_cbGrade->currentIndex() != CJkChgShjDlg::CustomGrade);
    else
        m_editRunoff->setReadOnly(m_bWholeSpiral != 0);
}

int CJkChgDlg::BuildPageTables()
{
    switch (m_tabs->currentIndex()) {
    case TabStandard:
        return m_dlgStandard.BuildTables();
    case TabRadius:
        return m_dlgRadius.BuildTables();
    default:
        // The intersection page generates from the radius page's tables as they were last built;
        // its own grid is not read.
        return 1;
    }
}

const CArray<CDataUnit>& CJkChgDlg::PageWidening() const
{
    // Any tab but the standard one takes the radius page's table, the intersection tab included.
    // This choice has to agree with BuildPageTables.
    return m_tabs->currentIndex() == TabStandard ? m_dlgStandard.m_arrWidening : m_dlgRadius.m_arrWidening;
}

const CArray<CDataUnit>& CJkChgDlg::PageSuperelevation() const
{
    return m_tabs->currentIndex() == TabStandard ? m_dlgStandard.m_arrSuperelevation
                                                 : m_dlgRadius.m_arrSuperelevation;
}

int CJkChgDlg::GenerateData()
{
    // The options are exchanged first and the tables built next; a refusal in either stops before
    // the line's rows are touched.
    if (!UpdateData(TRUE) || !BuildPageTables())
        return 0;
    // Qualified because this class hides the base method of the same name.
    return CWideningAssistant::GenerateData(*g_pPmZdView, PageWidening(), PageSuperelevation());
}

void CJkChgDlg::OnOK()
{
    // Fields are checked before the question, so the user is not asked to confirm input that
    // cannot be read.
    if (!UpdateData(TRUE))
        return;
    if (AfxMessageBox("即将自动生成加宽与超高数据。\n1、如输入有路幅宽度或横坡变化数据，将被清空重新填写。\n2、本"
                      "功能仅做参考和辅助，请在自动生成后，复核路幅宽度变化及横坡变化数据后再使用。\n是否继续？",
                      MB_YESNO) != IDYES)
        return;
    // A page that refuses has shown its message, and the dialog stays open for a correction.
    // GenerateData builds the tables again from the same fields.
    if (!BuildPageTables())
        return;
    GenerateData();
    EndDialog(IDOK);
}
