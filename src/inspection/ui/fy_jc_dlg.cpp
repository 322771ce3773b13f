/*
 * Runs the dialog that edits a grid of design points, cut into batches by blank rows, and turns
 * the batches into structure inspection tables. Points arrive from the owner view on opening, or
 * later from a text file or CAD. The batch rules work on the grid through a small adapter, so
 * sampling, naming, station set-up and splitting write straight into its cells. Exporting reads
 * the controls into the members, appends tables to the shared records and keeps copies of them in
 * a child object, from which the undo later withdraws them. Commands that change rows renumber
 * them afterwards.
 */
#include "inspection/ui/fy_jc_dlg.h"

#include "alignment/pmzd_view.h"
#include "app/czh_sel_dlg.h"
#include "app/dialog_units.h"
#include "app/get_one_data_dlg.h"
#include "app/main_frame.h"
#include "app/process_objects.h"
#include "datainput/grid_layout.h"
#include "geometry/number_text.h"
#include "graphics/cad/ui/inport_cad_pt_dlg.h"
#include "inspection/input_columns.h"
#include "inspection/point_batches.h"
#include "inspection/record_withdrawal.h"
#include "inspection/structure_export.h"
#include "inspection/ui/jc_view.h"
#include "inspection/ui/jgw_xch_dlg.h"
#include "model/kept_columns.h"
#include "model/model_host.h"
#include "platform/cfile.h"
#include "platform/codepage.h"
#include "platform/data_exchange.h"
#include "platform/file_dialog.h"
#include "platform/import_text.h"
#include "platform/screen_size.h"
#include "platform/window_message.h"
#include "platform/window_styles.h"
#include "table/table_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <tuple>
#include <vector>

namespace {

constexpr const char* kImportQuestion =
    "选择从外部文件导入的文件类型：\r\nEXCEL文件请直接在EXCEL中复制，粘贴到本表格，不需导入。\r\n从文件导入，支持txt、csv、"
    "dat等格式。\r\n从CAD中导入，需在CAD中用多段线连接各点，导入坐标后再输入其高程。";
constexpr const char* kSplitPrompt =
    "每隔多少行插入一个空行，表示分批导出到检测表。输入一个大于0的正整数n，会先删除所有的空行再隔n行插入一个空行。输入0，"
    "则只删除表格中的空行。";
// Buttons of the template the dialog's class has no ids for.
constexpr int kRecordsUniformSample = 1204, kRecordsExport = 1205, kRecordsRandomSample = 1207, kRecordsUndoExport = 1211;

// The dialog's grid as the batch rules see it.
class FyJcGridCells : public CPointTableCells {
public:
    explicit FyJcGridCells(CListEx& grid) : m_grid(grid) {}

    int GetRowCount() const override { return m_grid.GetRowCount(); }
    const CString& GetCellText(int row, int col) const override { return m_grid.GetCellText(row, col); }
    void SetCellText(int row, int col, const CString& text) override { m_grid.SetCellText(row, col, text); }
    void DeleteRow(int row) override { m_grid.DeleteItem(row); }
    void InsertBlankRow(int row) override { m_grid.InsertRow(row, CString()); }

private:
    // The adapter holds a reference and no rows of its own, so it can be made afresh for a single
    // command and what it writes lands in the grid at once.
    CListEx& m_grid;
};

// What the last export appended to the six structure lists, living as long as the dialog: the
// lists' table counts before it (-1 with none since the dialog was made) and the tables
// themselves, taken back by their content. A child object, so that the dialog's class, which
// every table view holds, stays as it is.
class CFyJcExportMarks : public QObject {
public:
    // The parent given here makes Qt delete the marks with the dialog, and the object name is what
    // RecordsExportMarks looks them up by.
    explicit CFyJcExportMarks(QObject* dialog) : QObject(dialog) { setObjectName(kName); }

    static constexpr const char* kName = "exportMarks";

    // Indexed 2 * kind + spotCheck: kind 1 has its self-check list at 2 and its spot-check list at
    // 3. The tables below share this index.
    int marks[6] = {-1, -1, -1, -1, -1, -1};
    std::vector<CJcModel::CJgwJc> tables[6];
};

// The class has no Q_OBJECT macro, so it is looked up as a plain QObject by its name and then
// cast. The result is dereferenced without a test, so this may be called only once the constructor
// has made the marks.
CFyJcExportMarks& RecordsExportMarks(CFyJcDlg& dialog)
{
    return *static_cast<CFyJcExportMarks*>(
        dialog.findChild<QObject*>(CFyJcExportMarks::kName, Qt::FindDirectChildrenOnly));
}

// The button is found by its id written as an object name, not through a member. It must already
// exist when this is called.
void EnableRecordsUndo(CFyJcDlg& dialog, bool enable)
{
    dialog.findChild<QPushButton*>(QString::number(kRecordsUndoExport))->setEnabled(enable);
}

// "均匀抽取" and "随机抽取": ratio percent of every batch marked, one undo snapshot.
void SampleRecordBatches(CFyJcDlg& dialog, bool random)
{
    // The spot-check option and the ratio are passed on from the members, so what the user has
    // just typed must be read first.
    dialog.UpdateData(TRUE);
    FyJcGridCells cells(dialog.m_grid);
    dialog.m_stStatistics->setText(
        ToQString(cells.SampleSpotChecks(dialog.m_makeSpotCheck, dialog.m_spotRatio, random)));
    dialog.m_grid.Invalidate();
    // The snapshot is taken after the marks are set, so one undo step covers the sampling of the
    // whole table.
    dialog.m_grid.PushUndo();
}

// "导出到检测表": every batch into new structure inspection tables.
void ExportRecordBatches(CFyJcDlg& dialog)
{
    dialog.UpdateData(TRUE);
    // The export needs the inspection records to write to and the alignment view to compute from;
    // without either the command ends with no message.
    if (!g_pJcView || !g_pPmZdView)
        return;
    if (!dialog.m_makeStakeout && !dialog.m_makePlan && !dialog.m_makeLevelling) {
        dialog.MessageBox("请先选择至少一种要导出的检测表类型。");
        return;
    }
    if (!dialog.m_makeSelfCheck && !dialog.m_makeSpotCheck) {
        dialog.MessageBox("自检与抽检至少选择一个。");
        return;
    }
    dialog.m_grid.KeepOneBlankRow();
    FyJcGridCells cells(dialog.m_grid);
    // The search stops at the first row that is not a break. A grid of nothing but blank rows is
    // refused here, before the marks of an earlier export are overwritten.
    bool points = false;
    for (int row = 0; row < cells.GetRowCount() && !points; ++row)
        points = !cells.IsBreakRow(row);
    if (!points) {
        dialog.MessageBox("无检测数据");
        return;
    }
    CStructureExportChoice choice;
    choice.kinds[CJcModel::StructureStakeout] = dialog.m_makeStakeout != 0;
    choice.kinds[CJcModel::StructurePlan] = dialog.m_makePlan != 0;
    choice.kinds[CJcModel::StructureLevelling] = dialog.m_makeLevelling != 0;
    choice.selfCheck = dialog.m_makeSelfCheck != 0;
    choice.spotCheck = dialog.m_makeSpotCheck != 0;
    choice.measured = dialog.m_makeMeasured != 0;
    choice.projectPart = dialog.m_projectPart;
    choice.tolerance = dialog.m_toleranceText;

    CJcModel& records = *g_pJcView;
    CFyJcExportMarks& last = RecordsExportMarks(dialog);
    // The counts must be taken before the export runs: they are what tells the newly appended
    // tables from the older ones. Overwriting the marks also means that just the latest export can
    // be withdrawn.
    const StructureTableCounts before = CountStructureTables(records);
    std::copy(before.begin(), before.end(), last.marks);
    const CString report = ExportStructureBatches(records, *g_pPmZdView, cells, choice);
    for (int kind = 0; kind < CJcModel::StructureKindCount; ++kind)
        for (const bool spotCheck : {false, true}) {
            // The flag adds 0 or 1, so the three kinds fill the places 0 to 5. The undo uses the
            // same formula and has to change together with this one.
            const int list = 2 * kind + spotCheck;
            last.tables[list] =
                RecordsAddedSince(records.StructureRows(CJcModel::StructureKind(kind), spotCheck), last.marks[list]);
        }
    // From here on the marks hold counts of 0 or more, which is also what OnInitDialog tests to
    // enable the button at a later opening.
    EnableRecordsUndo(dialog, true);
    model_host::SetModified();
    dialog.MessageBox(report);
}

// "撤回导出": the tables of the last export that are still as it made them.
void UndoRecordExport(CFyJcDlg& dialog)
{
    if (!g_pJcView)
        return;
    CJcModel& records = *g_pJcView;
    CFyJcExportMarks& last = RecordsExportMarks(dialog);
    // Looks for at least one exported table still present in its list. If the user has deleted or
    // changed them beyond recognition, there is nothing to withdraw and the question below is not
    // asked.
    bool held = false;
    for (int kind = 0; kind < CJcModel::StructureKindCount; ++kind)
        for (const bool spotCheck : {false, true})
            held = held || HoldsAnyOf(records.StructureRows(CJcModel::StructureKind(kind), spotCheck),
                                      last.tables[2 * kind + spotCheck]);
    // One mark is enough for the test, because the six are set together by an export and reset
    // together by an undo.
    if (last.marks[0] < 0 || !held) {
        dialog.MessageBox("无导出的检测数据，不需撤回。");
        return;
    }
    if (dialog.MessageBox("准备对上次导出的检测表进行撤回，请确保在上次导出后没有对检测表进行编辑，特别是插入、删行等操作。"
                          "\n撤回后不可恢复，请慎重使用，是否继续？",
                          nullptr, MB_YESNO) != IDYES)
        return;
    int kept = 0;
    for (int kind = 0; kind < CJcModel::StructureKindCount; ++kind)
        for (const bool spotCheck : {false, true}) {
            std::vector<CJcModel::CJgwJc>& added = last.tables[2 * kind + spotCheck];
            // The withdrawal goes by the content of the copies, not by position, so tables added
            // or moved since do not shift what is taken out. The returned numbers add up over the
            // six lists for the closing message.
            kept += WithdrawRecords(records.StructureRows(CJcModel::StructureKind(kind), spotCheck), added);
            added.clear();
        }
    // Back to the state of a new dialog, so a second undo finds no export to work on.
    std::fill(std::begin(last.marks), std::end(last.marks), -1);
    EnableRecordsUndo(dialog, false);
    // Done after the last list has been changed, as the links depend on which tables remain.
    records.RefreshStructureTableLinks();
    dialog.MessageBox(WithdrawalDoneText(kept));
}

// A title without the words that name a table rather than a part.
CString PartFromTitle(const CString& title)
{
    // Every occurrence of the three words is removed, wherever it stands: "1#墩坐标计算表" loses "表",
    // then "计算", then "坐标", and leaves "1#墩".
    QString part = ToQString(title);
    for (const char* word : {"表", "计算", "坐标"})
        part.remove(ToQString(word));
    return FromQString(part);
}

} // namespace

CFyJcDlg::CFyJcDlg(QWidget* parent) : CDialog(IDD, parent)
{
    SetWindowText("放样与检测(窗口支持拉宽和最大化)");
    SetTemplateFont(this, m_font);
    const CDialogUnits units(this);
    // Each control has to pass through here, or LayoutControls will not move it. OnInitDialog
    // records the rectangles in this same order, so a position in m_children is also the position
    // in m_childRects.
    const auto keep = [this](QWidget* child) {
        m_children.push_back(child);
        return child;
    };
    // Only for commands that are member functions without arguments. The other buttons below call
    // a function of this file, the grid or the records view, so they are added and connected by
    // hand.
    const auto button = [&](int id, const char* text, int x, int y, int w, void (CFyJcDlg::*handler)()) {
        QPushButton* made = units.AddButton(id, text, x, y, w, 14);
        keep(made);
        connect(made, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
        return made;
    };
    keep(units.AddLabel("工程部位:", 7, 9, 38, 10));
    m_cbProjectPart = units.AddCombo(IDC_PROJECT_PART, true, 46, 7, 90, 13);
    keep(m_cbProjectPart);
    for (const char* part : {"桥0#台", "桥1#墩", "涵"})
        m_cbProjectPart->addItem(ToQString(part));
    button(IDC_TOLERANCE_BUTTON, "设置限差:", 142, 6, 44, &CFyJcDlg::OnTolerance);
    m_cbTolerance = units.AddCombo(IDC_TOLERANCE, true, 189, 7, 90, 13);
    keep(m_cbTolerance);
    QPushButton* settings = units.AddButton(IDC_DATA_SETTINGS, "设置", 285, 6, 36, 14);
    keep(settings);
    // The view is looked up at the click, not when the dialog is built, since it may come or go in
    // between.
    connect(settings, &QPushButton::clicked, this, [] {
        if (g_pJcView)
            g_pJcView->OnDataSettings();
    });
    for (const auto& [id, text, x, random] :
         {std::tuple{kRecordsUniformSample, "均匀抽取", 325, false}, std::tuple{kRecordsRandomSample, "随机抽取", 367, true}}) {
        QPushButton* sample = units.AddButton(id, text, x, 6, 39, 14);
        keep(sample);
        // The flag is copied by an initialised capture, because a C++17 lambda cannot capture a
        // structured binding by its name.
        connect(sample, &QPushButton::clicked, this, [this, random = random] { SampleRecordBatches(*this, random); });
    }
    const std::pair<int, const char*> checks[] = {
        {IDC_MAKE_STAKEOUT, "全站仪放样记录"}, {IDC_MAKE_PLAN, "平面检测"},   {IDC_MAKE_LEVELLING, "水准高程检测"},
        {IDC_MAKE_MEASURED, "生成实测"},       {IDC_MAKE_SELF_CHECK, "生成自检"}, {IDC_MAKE_SPOT_CHECK, "生成抽检 比例(%):"},
    };
    const int checkX[] = {7, 80, 130, 195, 243, 291};
    const int checkW[] = {70, 46, 62, 45, 45, 72};
    // The place in the list above becomes the index in m_checks, which DoDataExchange addresses by
    // number. Reordering the list without changing the exchange would tie the boxes to the wrong
    // options.
    for (int i = 0; i < 6; ++i) {
        m_checks[i] = new QCheckBox(ToQString(checks[i].second), this);
        m_checks[i]->setObjectName(QString::number(checks[i].first));
        units.Place(m_checks[i], checkX[i], 27, checkW[i], 12);
        keep(m_checks[i]);
    }
    m_cbSpotRatio = units.AddCombo(IDC_SPOT_RATIO, true, 365, 26, 36, 13);
    keep(m_cbSpotRatio);
    for (const char* ratio : {"20", "25", "30", "40", "50", "100"})
        m_cbSpotRatio->addItem(ToQString(ratio));
    m_stStatistics = units.AddLabel("抽取：", 408, 6, 60, 36);
    m_stStatistics->setObjectName(QString::number(IDC_STATISTICS));
    keep(m_stStatistics);
    m_grid.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA, CRect(0, 0, 460, 220),
                  this, IDC_GRID);
    units.Place(&m_grid, 7, 46, 459, 226);
    keep(&m_grid);
    button(IDC_HELP, "帮助", 7, 280, 36, &CFyJcDlg::OnHelp);
    QPushButton* insert = units.AddButton(IDC_INSERT_ROW, "插入/分批", 48, 280, 44, 14);
    keep(insert);
    connect(insert, &QPushButton::clicked, this, [this] { m_grid.OnInsertRow(); });
    button(IDC_SPLIT_EVERY, "隔行分批", 96, 280, 44, &CFyJcDlg::OnSplitEvery);
    QPushButton* remove = units.AddButton(IDC_DELETE_ROW, "删行", 144, 280, 36, 14);
    keep(remove);
    connect(remove, &QPushButton::clicked, this, [this] { m_grid.OnDeleteRow(); });
    button(IDC_POINT_NAMES, "生成点名", 184, 280, 44, &CFyJcDlg::OnMakePointNames);
    button(IDC_STATION_SETUP, "测站设置", 232, 280, 44, &CFyJcDlg::OnStationSetup);
    button(IDC_IMPORT, "从外部导入", 280, 280, 50, &CFyJcDlg::OnImport);
    QPushButton* exportButton = units.AddButton(kRecordsExport, "导出到检测表", 333, 280, 48, 14);
    keep(exportButton);
    connect(exportButton, &QPushButton::clicked, this, [this] { ExportRecordBatches(*this); });
    QPushButton* undoButton = units.AddButton(kRecordsUndoExport, "撤回导出", 383, 280, 35, 14);
    keep(undoButton);
    connect(undoButton, &QPushButton::clicked, this, [this] { UndoRecordExport(*this); });
    button(IDCANCEL, "退出", 420, 280, 46, &CFyJcDlg::OnExit);
    units.ResizeDialog(473, 302);
    // The window stretches and maximises; it never shrinks below the template.
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    m_tooltip.Create(this);
    // Not stored in a member; the dialog owns it as its parent. It has to be made here because
    // OnInitDialog already reads the marks.
    new CFyJcExportMarks(this);
}

BOOL CFyJcDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const std::pair<int, const char*> tips[] = {
        {IDC_INSERT_ROW, "插入数据行，插入空行表示把该行后的数据分批导出到新的检测表"},
        {IDC_SPLIT_EVERY, "每隔几行插入一个空行，以便快速把数据分别导出到多个检测表中"},
        {IDC_DATA_SETTINGS, "对数据生成相关的选项进行设置。"},
        {IDC_IMPORT, "从txt、CSV、DAT及EXEL或CAD中导入三维坐标数据。"},
        {kRecordsExport, "将数据导出到检测表"},
        {kRecordsUndoExport, "对上次导出的数据如发现有误，可以快速撤回"},
        {IDC_POINT_NAMES, "根据坐标生成桩号偏距作为点名。"},
    };
    // The controls are found by their ids as object names; an id with no control is passed over.
    for (const auto& [id, tip] : tips)
        if (QWidget* control = findChild<QWidget*>(QString::number(id)))
            m_tooltip.Add(control, tip);
    // The marks outlive the closing of the window, so an export made during an earlier opening can
    // still be withdrawn now.
    EnableRecordsUndo(*this, RecordsExportMarks(*this).marks[0] >= 0);
    // The dialog object is opened many times, and without clearing the list would gain the same
    // seven entries at each opening.
    m_cbTolerance->clear();
    for (const char* tolerance :
         {"50;-15;10;6", "100;-20;10;6", "20;-15;15;6", "10;-10;10;6", "15;-20;20;6", "5;-2;2;2;2", "5;-2;2;2;1"})
        m_cbTolerance->addItem(ToQString(tolerance));
    // Has to follow the filling: a combo box that was empty selects its first added item, which
    // would show "50;-15;10;6" in place of the kept text.
    m_cbTolerance->setEditText(ToQString(m_toleranceText));
    // The columns are set up at the first opening only and stay with the grid afterwards.
    if (m_grid.GetColumnCount() == 0)
        SetUpColumns();
    // Points from the last opening are dropped. The grid stays without them unless
    // LoadFromOwnerTable finds points to put in.
    m_grid.SetRows(0, [](int, CStringArray&) {});
    m_grid.FitColumnWidths();

    // Every opening starts from the template's geometry, grown towards two thirds of the screen.
    if (m_initialRect.isEmpty()) {
        // Recorded once, before the window is enlarged. Taking the current geometry at every
        // opening would start from the enlarged size and grow it again.
        m_initialRect = geometry();
        for (QWidget* child : m_children)
            m_childRects.push_back(child->geometry());
        if (m_initialRect.width() > 200)
            setMinimumSize(m_initialRect.size());
    }
    // Without a primary screen the rectangle is empty: its height of 0 rules out vertical growth,
    // and the window keeps its own centre below.
    const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry() : QRect();
    const int screenHeight = screen.height();
    QRect window = m_initialRect;
    // The growth is half the size, but no more than reaches two thirds of the screen. On a screen
    // 1920 wide, a window of 800 gains min(400, 480) = 400 and becomes 1200; one of 1000 gains
    // min(500, 280) = 280 and becomes 1280. The callers test first that the size is below two
    // thirds, which keeps the result from being negative.
    const auto grow = [](int size, int screenSize) { return std::min(size / 2, 2 * screenSize / 3 - size); };
    const int w = window.width(), h = window.height();
    if (2 * GetScreenWidth() / 3 > w) {
        const int g = grow(w, GetScreenWidth());
        window.setLeft(window.left() - g / 2);
        window.setRight(window.right() + g / 2);
    }
    if (2 * screenHeight / 3 > h) {
        const int g = grow(h, screenHeight);
        window.setTop(window.top() - g / 2);
        window.setBottom(window.bottom() + g / 2);
    }
    window.moveCenter(screen.isEmpty() ? window.center() : screen.center());
    setGeometry(window);
    // Called directly, because a hidden window gets its resize event only when shown, and an
    // unchanged size brings none.
    LayoutControls();

    // Comes after the grid has its columns and has been emptied; the count that follows then takes
    // in the loaded rows.
    LoadFromOwnerTable(1);
    UpdateStatistics();
    return TRUE;
}

void CFyJcDlg::SetUpColumns()
{
    // The point table shows its column hints as grey text in empty cells.
    const auto column = [](const CInputColumn& kept, int width, const char* hint) {
        // The hint argument is left empty and the text set as the default hint instead, which is
        // the one shown in empty cells.
        CGridColumn made = GridColumn(kept, width, "");
        made.defaultHint = hint;
        return made;
    };
    const auto& cells = inspection_columns::kPointTable;
    CGridColumn station =
        column(cells[6], 100, "在每一批的第一行处设置测站。可以先点按钮“测站设置”进行自动设置后，再进行修改。不输则自动匹配");
    // Choosing this entry comes back as a WM_COMMAND with the same id, which event() passes to
    // OnSelectStation.
    station.menu = {{ID_SELECT_STATION, "选择测站"}};
    m_grid.Reset();
    // The order is relied on elsewhere: the serial number is column 0 and cells[k] is column k +
    // 1. Loading from the owner and from a file both write their first field to column 1, and the
    // station column is addressed through CPointTableCells::ColStation.
    AddGridColumns(m_grid,
                   {column({"序号", 13}, 35, ""), column(cells[0], 80, "空行表示分批，不同批次将导出到不同的检测表中"),
                    column(cells[1], 80, "需做平面检测或放样输入"), column(cells[2], 80, "需做平面检测或放样输入"),
                    column(cells[3], 60, "需做高程检测时输入"),
                    column(cells[4], 60,
                           "分批导出时，可在每批第一行处输入该点所属部位名称。如对话框最上方的“工程部位”不为空，"
                           "则导出后的工程部位名称为两处连接而成。"),
                    column(cells[5], 40, "是否抽检。点击可切换状态"), station,
                    column(cells[7], 75, "该点水准观测是否采用倒尺")});
}

void CFyJcDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Check(pDX, m_checks[0], m_makeStakeout);
    DDX_Check(pDX, m_checks[1], m_makePlan);
    DDX_Check(pDX, m_checks[2], m_makeLevelling);
    DDX_Check(pDX, m_checks[3], m_makeMeasured);
    DDX_CBString(pDX, m_cbProjectPart, m_projectPart);
    DDX_CBString(pDX, m_cbTolerance, m_toleranceText);
    DDX_Check(pDX, m_checks[4], m_makeSelfCheck);
    DDX_Check(pDX, m_checks[5], m_makeSpotCheck);
    // The ratio is the one value read as a number, so its text may fail to convert. It stands
    // last, after the other options have been exchanged.
    DDX_Text(pDX, m_cbSpotRatio, m_spotRatio);
}

int CFyJcDlg::LoadFromOwnerTable(int mode)
{
    if (!m_ownerView)
        return 0;
    CStringArray points;
    // With no points the method leaves the table and the project part as they are.
    if (!m_ownerView->CollectPoints(mode, FALSE, TRUE, &points) || points.IsEmpty())
        return 0;
    // Read before the part is set, since the exchange would otherwise put the old text of the
    // combo box over the new part. The box is then set as well, so that the next exchange reads
    // the same value back.
    UpdateData(TRUE);
    m_projectPart = PartFromTitle(m_ownerView->m_strTitle);
    m_cbProjectPart->setEditText(ToQString(m_projectPart));
    CStringArray fields;
    m_grid.SetRows(points.GetSize(), [&](int row, CStringArray& cells) {
        SplitString(points[row], fields, ',');
        // Field k goes to column k + 1, as column 0 is the serial number: "A1,100.5,200.25" fills
        // columns 1 to 3. Missing fields leave their cells empty, and fields after the fifth are
        // ignored.
        for (int k = 0; k < 5 && k < fields.GetSize(); ++k)
            cells[k + 1] = fields[k];
    });
    return 1;
}

void CFyJcDlg::LayoutControls()
{
    // Resize events can arrive before OnInitDialog has recorded the template rectangles; there is
    // nothing to scale from until then.
    if (m_childRects.empty() || m_initialRect.width() <= 0)
        return;
    // Taken from the recorded template width, not from the last layout, so repeated resizing does
    // not pile up rounding errors.
    const double ratio = std::min(1.5, static_cast<double>(width()) / m_initialRect.width());
    for (std::size_t i = 0; i < m_children.size(); ++i) {
        QWidget* child = m_children[i];
        if (child == &m_grid) {
            const int margin = m_childRects[i].left();
            child->setGeometry(margin, m_childRects[i].top(), width() - 2 * margin,
                               height() - m_childRects[i].top() - margin);
            continue;
        }
        // Both edges are scaled and the width is their difference, so controls that touch in the
        // template still touch. With a template 800 wide and a window of 1000 the ratio is 1.25: a
        // control at 40 with width 60 gets edges 50 and 125. The vertical position and the height
        // are kept.
        const int left = static_cast<int>(m_childRects[i].left() * ratio);
        const int right = static_cast<int>((m_childRects[i].left() + m_childRects[i].width()) * ratio);
        child->setGeometry(left, child->y(), right - left, child->height());
    }
    m_grid.FitColumnWidths();
    update();
}

void CFyJcDlg::resizeEvent(QResizeEvent* event)
{
    CDialog::resizeEvent(event);
    LayoutControls();
}

BOOL CFyJcDlg::IsBatchBreak(int row) const
{
    // The adapter takes a grid it may also write to, hence the cast; here it is only asked whether
    // the row is a break.
    return FyJcGridCells(const_cast<CListEx&>(m_grid)).IsBreakRow(row) ? TRUE : FALSE;
}

void CFyJcDlg::UpdateStatistics()
{
    // Counting also renumbers the rows, so this has to follow insertions, deletions and imports
    // even where the statistics text itself is of no interest.
    FyJcGridCells cells(m_grid);
    m_stStatistics->setText(ToQString(cells.RenumberAndCount()));
    m_grid.Invalidate();
}

bool CFyJcDlg::event(QEvent* event)
{
    // A notice from the grid leads to a new count, so its own editing commands need no call from
    // here. The result 1 and the return value mark it as handled.
    if (CWindowMessageEvent* notice = CListEx::NoticeIn(event)) {
        UpdateStatistics();
        notice->m_result = 1;
        return true;
    }
    if (event->type() == CWindowMessageEvent::EventType()) {
        auto* message = static_cast<CWindowMessageEvent*>(event);
        if (message->m_message == WM_COMMAND && message->m_wParam == ID_SELECT_STATION) {
            OnSelectStation();
            return true;
        }
    }
    return CDialog::event(event);
}

void CFyJcDlg::OnSplitEvery()
{
    // The last row is the blank one for new input, so the count less one is the number of rows
    // before it. At least two are needed for a split.
    if (m_grid.GetRowCount() - 1 <= 1) {
        MessageBox("表格中数据太少，无法隔行插入");
        return;
    }
    CGetOneDataDlg prompt;
    prompt.SetCaption("输入隔行数");
    prompt.SetPrompt(kSplitPrompt);
    prompt.SetValueType(CGetOneDataDlg::ValuePositiveInteger);
    for (int n = 0; n <= 15; ++n)
        prompt.AddChoice(FormatInt(n));
    if (prompt.DoModal() != IDOK)
        return;
    FyJcGridCells cells(m_grid);
    // The prompt took the count only as a whole positive number.
    SplitIntoBatches(cells, static_cast<int>(TakenNumber(prompt.m_strValue)));
    // Renumbering comes before the snapshot, so that the undo step records the table with its
    // final numbers.
    UpdateStatistics();
    m_grid.PushUndo();
}

void CFyJcDlg::OnMakePointNames()
{
    if (!g_pPmZdView)
        return;
    // Surplus blank rows are cleared before the adapter is used, so the naming does not run over
    // them. The station set-up begins in the same way.
    m_grid.KeepOneBlankRow();
    FyJcGridCells cells(m_grid);
    const CString message = NamePointRows(*g_pPmZdView, cells);
    m_grid.Invalidate();
    if (!message.IsEmpty())
        MessageBox(message);
}

void CFyJcDlg::OnStationSetup()
{
    if (!g_pPmZdView)
        return;
    m_grid.KeepOneBlankRow();
    FyJcGridCells cells(m_grid);
    const CString message = ProposeBatchStations(*g_pPmZdView, cells);
    m_grid.Invalidate();
    // A message is shown only when there is something to report. The proposed set-ups are ordinary
    // cell texts, which the user can edit or replace through the column's menu.
    if (!message.IsEmpty())
        MessageBox(message);
}

void CFyJcDlg::OnSelectStation()
{
    // The menu belongs to the column, so the row is taken from the grid's current one, which may
    // be none.
    const int row = m_grid.GetCurRow();
    if (row < 0 || row >= m_grid.GetRowCount())
        return;
    CCzhSelDlg dialog(this);
    // The present text of the cell is the starting value of the choice; cancelling leaves the cell
    // unchanged.
    dialog.m_strSetup = m_grid.GetCellText(row, CPointTableCells::ColStation);
    if (dialog.DoModal() != IDOK)
        return;
    m_grid.SetCellText(row, CPointTableCells::ColStation, dialog.m_strSetup);
    m_grid.Invalidate();
}

void CFyJcDlg::OnImport()
{
    m_grid.KeepOneBlankRow();
    // The answer counts the captions from 0: 0 is cancel, 1 the file and 2 CAD. Changing their
    // order means changing the branches below.
    const int answer = ShowMessageDlg("提示", kImportQuestion, "取消", "从文件导入", "从CAD导入");
    if (answer == 1) {
        CFileDialog chooser(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                            "实测数据文件 (*.txt;*.csv;*.dat)|*.txt; *.csv; *.dat|All Files (*.*)|*.*||", this);
        if (chooser.DoModal() != IDOK)
            return;
        ImportFile(chooser.GetPathName());
    } else if (answer == 2) {
        // When the table already has points, another blank row is added at the end, so the old one
        // stays as the break and the picked points form a batch of their own.
        if (m_grid.GetRowCount() - 1 > 0)
            m_grid.InsertRow(m_grid.GetRowCount(), CString());
        CInportCadPtDlg picker(nullptr);
        picker.m_pTargetGrid = &m_grid;
        picker.DoModal();
    } else {
        return;
    }
    UpdateStatistics();
}

void CFyJcDlg::ImportFile(const CString& path)
{
    // The whole file is read and checked into a separate set of rows first. The grid is touched
    // only after the last line has passed, so a refusal halfway leaves the table as it was.
    // Numbering the new rows is left to the caller.
    CImportText file;
    CFileException error;
    if (!file.Open(path, &error)) {
        error.ReportError();
        return;
    }
    const MeasuredFileKind kind = MeasuredFileKindOf(path);
    const int lastColumn = std::min<int>(m_grid.GetColumnCount(), CPointTableCells::ColCount) - 1;
    // A CASS line holds its five fields; a line of the column kind those of the file's first.
    int needed = kind == MeasuredFileKind::Cass ? kCassFields : -1;
    CString line;
    CStringArray cells;
    CListEx::CNewRows imported(lastColumn + 1, &m_grid);
    CImportRefusal refusal;
    // The columns' checks, resolved once for every line of the file.
    std::vector<CCellTextRule> rules;
    // Starts at column 0, although that column is not imported, so that a rule's index equals its
    // column number.
    for (int col = 0; col <= lastColumn; ++col)
        rules.push_back(m_grid.ColumnTextRule(col));
    // The line number starts at 1 and also counts lines that yield no row, so the refusal names
    // the line as a text editor shows it.
    for (int number = 1; !refusal.IsSet() && file.ReadString(line); ++number) {
        int fields = 0;
        if (file.IsLineCut()) {
            refusal.Set(number, kCutCharacterReason);
        } else if (ReadMeasuredLine(kind, line, cells, fields)) {
            // The first line with fields sets the measure for the rest: if it has 4, a later line
            // with 3 is refused and one with 5 is accepted. The cap is the number of columns that
            // can be filled, so surplus fields are not demanded of later lines.
            if (needed < 0 && fields > 0)
                needed = std::min(fields, lastColumn);
            // A line that was read but has no fields is not refused as too short; it still adds a
            // row below.
            if (fields > 0 && fields < needed) {
                refusal.Set(number, MissingFieldsReason(fields, needed));
                break;
            }
            CStringArray& row = imported.Add();
            // Starts at 1 because the serial number does not come from the file. The text is
            // checked in its new place, column by column, and the first refusal ends both loops.
            for (int col = 1; col <= lastColumn && !refusal.IsSet(); ++col) {
                row[col] = std::move(cells[col - 1]);
                if (!rules[static_cast<size_t>(col)].Take(row[col]))
                    refusal.Set(number, m_grid.FileTextRefusal(col, row[col]));
            }
        }
    }
    if (refusal.IsSet()) {
        MessageBox(refusal.GetMessage());
        return;
    }
    const int rows = m_grid.GetRowCount();
    // p is the row for the first imported point, then the blank row behind the last. With 3 new
    // points and only the blank row present, p is 0, the points fill rows 0 to 2 and p ends at 3.
    // With 4 old points there are 5 rows: row 4 stays as the break, the points fill rows 5 to 7
    // and p ends at 8.
    int p = rows - 1;
    // The old blank row stays as the end of the batch before the imported points.
    if (rows - 1 > 0) {
        m_grid.InsertRow(rows, CString());
        p = rows;
    }
    // Written at once, the blank row after them: files of many thousand points.
    p += imported.GetSize();
    m_grid.WriteRowsFrom(p - imported.GetSize(), std::move(imported));
    m_grid.EnsureVisible(p, FALSE);
}

void CFyJcDlg::OnTolerance()
{
    // The tolerance typed into the box must be in the member before the dialog takes it over. If
    // any option does not read, the tolerance dialog is not opened.
    if (!UpdateData(TRUE))
        return;
    CJgwXchDlg dialog(this);
    dialog.SetTolerance(CJgwXchDlg::KindAll, m_toleranceText);
    if (dialog.DoModal() != IDOK)
        return;
    m_toleranceText = dialog.m_strTolerance;
    // The box is set along with the member; otherwise the next exchange would read the old text
    // back over the new tolerance.
    m_cbTolerance->setEditText(ToQString(m_toleranceText));
}

void CFyJcDlg::OnHelp()
{
    if (g_pMainFrame)
        g_pMainFrame->ShowHelpTopic(HELP_TOPIC, CString(), this);
}

void CFyJcDlg::OnExit()
{
    // The options are kept even when one of them does not read.
    UpdateData(TRUE);
    EndDialog(IDCANCEL);
}
