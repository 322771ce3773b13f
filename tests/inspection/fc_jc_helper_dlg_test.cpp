// The layered records' generation dialog as the records view opens it over the layering
// fixture's four sections: its layer list, its grid from the layering or from the kept text,
// batches cut by an inserted row, sampling, and the grid text kept when it closes.

#include "layering_fixture.h"
#include "scripted_interaction.h"

#include "app/select_dlg.h"
#include "inspection/ui/fc_jc_helper_dlg.h"
#include "inspection/ui/jc_view.h"
#include "geometry/number_text.h"
#include "platform/codepage.h"
#include "table/list_ex.h"
#include "test_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <algorithm>
#include <iterator>

namespace {

// Counts the grid's notices that reach a dialog.
class NoticeCounter : public QObject {
public:
    // Qt drops the filter when this object is destroyed, so a counter made in an inner block
    // counts just until that block ends.
    explicit NoticeCounter(QObject& dialog) { dialog.installEventFilter(this); }
    int m_count = 0;

protected:
    // Returning false passes the event on, so the dialog still handles the notice that is counted
    // here. The comparison adds 1 for an event that carries a notice and 0 for any other.
    bool eventFilter(QObject*, QEvent* event) override
    {
        m_count += CListEx::NoticeIn(event) != nullptr;
        return false;
    }
};

class GenerationDialog : public LayeringTest {
protected:
    // The base set-up runs first because the lines after it work on what it prepares. The tests
    // compare stations as text such as "K0+100", so the station setting is made before the four
    // sections are laid.
    void SetUp() override
    {
        LayeringTest::SetUp();
        Line().m_bStripStationZeros = 1;
        LayFourFills(m_records);
    }
    // Controls are found by object name, which is the control's ID written in decimal. The pointer
    // is used unchecked, so the ID must belong to a child of exactly the widget type asked for.
    static CString Statistics(CFcJcHelperDlg& dialog)
    {
        return FromQString(dialog.findChild<QLabel*>(QString::number(CFcJcHelperDlg::IDC_STATISTICS))->text());
    }
    // Qt ignores click() on a disabled button, so a test that clicks also depends on the button
    // being enabled at that moment.
    static void Click(CFcJcHelperDlg& dialog, int id)
    {
        dialog.findChild<QPushButton*>(QString::number(id))->click();
    }

    static void Tick(CFcJcHelperDlg& dialog, std::initializer_list<int> ids, bool on)
    {
        for (const int id : ids)
            dialog.findChild<QCheckBox*>(QString::number(id))->setChecked(on);
    }
    // Plan position and width tables, the contractor's only, without measured values.
    static void ChoosePlanAndWidth(CFcJcHelperDlg& d)
    {
        // This unticks boxes but ticks none: plan, width and self check stay as the dialog shows
        // them, so they must already be on when it is called.
        Tick(d,
             {CFcJcHelperDlg::IDC_EXPORT_STAKEOUT, CFcJcHelperDlg::IDC_EXPORT_LEVELLING, CFcJcHelperDlg::IDC_EXPORT_SLOPE,
              CFcJcHelperDlg::IDC_SPOT_CHECK, CFcJcHelperDlg::IDC_MEASURED},
             false);
    }
    int Rows(CJcModel::LayerKind kind, bool spotCheck = false) { return m_records.LayerRows(kind, spotCheck).GetSize(); }
    // The rows of all ten arrays.
    int AllRows()
    {
        // The sum takes each kind twice, without and with spot check, so a row that lands in an
        // unexpected list still shows up in the total.
        int rows = 0;
        for (int kind = 0; kind < CJcModel::LayerKindCount; ++kind)
            rows += Rows(CJcModel::LayerKind(kind)) + Rows(CJcModel::LayerKind(kind), true);
        return rows;
    }
    std::vector<int> Counts()
    {
        // A slot holds the number of rows its list had before the last export, or -1 when there is
        // no export to take back. The tests fix two of the slots: 2 is plan without spot check and
        // 5 is levelling with spot check.
        const int* counts = m_records.GenerationDialog().m_lastExportCounts;
        return std::vector<int>(counts, counts + 10);
    }
    // The last plain message shown holds the text.
    static void ExpectMessage(const char* text)
    {
        // Just the newest message is searched, and a part of its text is enough. The ASSERT leaves
        // this helper alone, so the calling test goes on after a failure.
        const std::vector<CString> messages = Responder().Messages();
        ASSERT_FALSE(messages.empty()) << text;
        EXPECT_GE(messages.back().Find(text), 0) << GbkToUtf8(messages.back().str());
    }
    CJcModel::CFcJc TypedRow(const char* layer)
    {
        // The layer name is the marker by which a test recognises this row later; the other fields
        // keep their defaults.
        CJcModel::CFcJc row;
        row.m_layerName = layer;
        return row;
    }

    // One view serves all openings within a test, so options, kept grid text and export counts
    // carry over from one opening to the next. GoogleTest builds a new fixture for each test, so
    // nothing carries further.
    CJcView m_records;
};

TEST_F(GenerationDialog, BatchesCutInTheGridAreKeptWhenItCloses)
{
    const int layers = m_records.m_builtLayerCount;
    ASSERT_GT(layers, 1);
    // The script is queued here and runs when CheckReadyForRecords opens the dialog below. An
    // ASSERT inside it leaves the script, not the test. It ends in IDCANCEL, so what is kept
    // afterwards is kept without an OK.
    Responder().AnswerDialog<CFcJcHelperDlg>(IDCANCEL, [&](CFcJcHelperDlg& d) {
        ASSERT_EQ(d.m_layerList->count(), layers);
        // The list starts at the bottom layer, which has the highest index: item 0 is index layers
        // - 1 and is labelled as layer 1.
        EXPECT_EQ(FromQString(d.m_layerList->item(0)->text()), m_records.LayerNameFromIndex(layers - 1) + "(第1层)");
        EXPECT_EQ(d.m_layerList->item(layers - 1)->checkState(), Qt::Checked);
        ASSERT_EQ(d.m_grid.GetRowCount(), 5) << "four sections and the closing row";
        EXPECT_EQ(d.m_grid.GetCellText(0, 1), "K0+100");
        // Column 0 is numbered batch-point. Without a separator all four sections are in batch 1,
        // so row 3 is its fourth point, "1-4".
        EXPECT_EQ(d.m_grid.GetCellText(3, 0), "1-4");
        EXPECT_EQ(Statistics(d), "批数:1\r\n点数:4\r\n抽取:0\r\n比例:0%");
        EXPECT_FALSE(d.findChild<QPushButton*>(QString::number(CFcJcHelperDlg::IDC_UNDO_EXPORT))->isEnabled());

        // The empty row goes in above the current row 2. Rows 0 and 1 stay batch 1, row 2 becomes
        // the separator, and the third section moves to row 3 as "2-1". The number of points stays
        // 4, since a separator is not a point.
        d.m_grid.SetCurCell(2, 1);
        Click(d, CFcJcHelperDlg::IDC_INSERT_ROW);
        EXPECT_EQ(Statistics(d), "批数:2\r\n点数:4\r\n抽取:0\r\n比例:0%");
        EXPECT_EQ(d.m_grid.GetCellText(3, 0), "2-1");
        // A notice costs one renumbering: the numbers it writes into the grid send no notice of
        // their own.
        {
            // The one notice expected is the one sent by hand. If renumbering sent notices too,
            // the count would exceed 1 and each change could set off another renumbering.
            NoticeCounter notices(d);
            d.m_grid.SendNotice(CListEx::NOTIFY_DATA_CHANGED);
            EXPECT_EQ(notices.m_count, 1);
        }

        // The ratio is typed as a percentage and must be in place before the button is clicked:
        // 50% of 4 points gives the 2 sampled points in the statistics.
        d.findChild<QComboBox*>(QString::number(CFcJcHelperDlg::IDC_RATIO))->setEditText("50");
        Click(d, CFcJcHelperDlg::IDC_SAMPLE_UNIFORM);
        EXPECT_EQ(Statistics(d), "批数:2\r\n点数:4\r\n抽取:2\r\n比例:50%");
        // The grid's undo takes the sampling back.
        d.m_grid.OnUndo();
        EXPECT_EQ(d.m_grid.GetCellText(0, 5), "");
        // Undo has to refresh the statistics as well as the cells, so the sampled count drops from
        // 2 back to 0 while the two batches stay.
        EXPECT_EQ(Statistics(d), "批数:2\r\n点数:4\r\n抽取:0\r\n比例:0%");
        d.m_grid.OnRedo();
        EXPECT_EQ(d.m_grid.GetCellText(0, 5), "是");
    });
    ASSERT_TRUE(m_records.CheckReadyForRecords());
    // This fails if a queued dialog was not opened. Without it the expectations inside the script
    // could be skipped unnoticed.
    Responder().VerifyAllAnswersUsed();
    CStringArray rows;
    SplitString(m_records.m_sectionBatches, rows, '\n');
    // The grid held six rows: four sections, the separator and the closing row. The closing row is
    // not part of the kept text, which leaves five lines.
    ASSERT_EQ(rows.GetSize(), 5) << "the separator row kept";
    // A kept line starts with the station, not with the batch number of column 0. The separator
    // has no station, so its line starts with a comma.
    EXPECT_EQ(rows[0].Left(7), "K0+100,");
    EXPECT_EQ(rows[2].Left(1), ",");
    EXPECT_EQ(m_records.GenerationDialog().m_spotRatio, 50.0) << "the options outlive the opening";

    // The kept text comes back as it was, numbers and statistics waiting for the next change; a
    // text of two bytes or less is rebuilt from the layering.
    Responder().AnswerDialog<CFcJcHelperDlg>(IDCANCEL, [&](CFcJcHelperDlg& d) {
        // The separator still takes row 2, which puts the third section, K0+140, in row 3.
        EXPECT_EQ(d.m_grid.GetCellText(3, 1), "K0+140");
        EXPECT_EQ(d.m_grid.GetCellText(3, 0), "");
        EXPECT_EQ(Statistics(d), "抽取结果：");
    });
    m_records.CheckReadyForRecords();
    m_records.m_sectionBatches = "\n\n";
    Responder().AnswerDialog<CFcJcHelperDlg>(IDCANCEL, [&](CFcJcHelperDlg& d) {
        // The rebuilt grid has the four sections and the closing row again, so the cut between
        // batches is gone.
        EXPECT_EQ(d.m_grid.GetRowCount(), 5);
        EXPECT_EQ(Statistics(d), "批数:1\r\n点数:4\r\n抽取:0\r\n比例:0%");
    });
    m_records.CheckReadyForRecords();
    Responder().VerifyAllAnswersUsed();

    // Counts of an export are forgotten with their project: "撤回上次" is off in the next one.
    std::fill(std::begin(m_records.GenerationDialog().m_lastExportCounts),
              std::end(m_records.GenerationDialog().m_lastExportCounts), 3);
    m_records.SetDefaults();
    // The slots were filled with 3, so finding -1 in both the first and the last one shows that
    // the reset reaches both ends of the array.
    EXPECT_EQ(m_records.GenerationDialog().m_lastExportCounts[0], -1);
    EXPECT_EQ(m_records.GenerationDialog().m_lastExportCounts[9], -1);
}

TEST_F(GenerationDialog, PositionChoicesFollowTheStandardSection)
{
    Responder().AnswerDialog<CFcJcHelperDlg>(IDCANCEL, [&](CFcJcHelperDlg& d) {
        auto* positions = d.findChild<QComboBox*>(QString::number(CFcJcHelperDlg::IDC_POSITIONS));
        ASSERT_EQ(positions->count(), 4);
        EXPECT_EQ(FromQString(positions->itemText(3)), "左路基;行车道;中桩;行车道;右路基");
    });
    m_records.CheckReadyForRecords();
    // The plates change between two openings of the same view, so the second opening must build
    // its choices anew and not reuse the earlier ones.
    SetPlates({{"中央分隔带", "中分带", 1.0, 0.0}, {"行车道", "车道", 7.5, -0.02}});
    Responder().AnswerDialog<CFcJcHelperDlg>(IDCANCEL, [&](CFcJcHelperDlg& d) {
        auto* positions = d.findChild<QComboBox*>(QString::number(CFcJcHelperDlg::IDC_POSITIONS));
        ASSERT_EQ(positions->count(), 6);
        EXPECT_EQ(FromQString(positions->itemText(4)), "左路基;中央分隔带;中央分隔带;右路基");
        // Plates are given from the centre outwards and mirrored to both sides. Two plates give 2
        // positions on the left and 2 on the right, and the two subgrade edges make 6. With a
        // median there is no separate centre stake entry as there was before.
        EXPECT_EQ(FromQString(positions->itemText(5)), "左路基;行车道;中央分隔带;中央分隔带;行车道;右路基");
    });
    m_records.CheckReadyForRecords();
    Responder().VerifyAllAnswersUsed();
}

TEST_F(GenerationDialog, ExportRefusalsChangeNothing)
{
    // The cases also fix the order of the checks. In the first one the spot check is ticked with
    // nothing sampled and measured values are ticked without control points, yet the message about
    // table types must win. The fifth changes nothing and meets the sampling check; the sixth
    // drops the spot check to get past it.
    const struct {
        std::function<void(CFcJcHelperDlg&)> choose;
        const char* message;
    } cases[] = {
        {[](CFcJcHelperDlg& d) {
             Tick(d,
                  {CFcJcHelperDlg::IDC_EXPORT_STAKEOUT, CFcJcHelperDlg::IDC_EXPORT_PLAN, CFcJcHelperDlg::IDC_EXPORT_LEVELLING,
                   CFcJcHelperDlg::IDC_EXPORT_SLOPE, CFcJcHelperDlg::IDC_EXPORT_WIDTH},
                  false);
         },
         "请先选择至少一种要导出的检测表类型。"},
        {[](CFcJcHelperDlg& d) { Tick(d, {CFcJcHelperDlg::IDC_SELF_CHECK, CFcJcHelperDlg::IDC_SPOT_CHECK}, false); },
         "自检与抽检至少选择一个。"},
        {[](CFcJcHelperDlg& d) { d.OnSelectNoLayers(); }, "请先选择要生成资料的层号。"},
        {[](CFcJcHelperDlg& d) { d.m_grid.DeleteAllRows(); }, "无断面数据导出。请尝试点“全部断面”恢复断面数据"},
        {[](CFcJcHelperDlg&) {}, "您选择了导出抽检资料，但表格中没有选择要抽检的点，请先进行抽检。"},
        {[](CFcJcHelperDlg& d) { Tick(d, {CFcJcHelperDlg::IDC_SPOT_CHECK}, false); },
         "您选择了生成实测数据，但全线测测设下未输入控制点数据，或者控制点数据有误。请先输入控制点。"},
    };
    for (const auto& c : cases) {
        Responder().AnswerDialog<CFcJcHelperDlg>(IDCANCEL, [&](CFcJcHelperDlg& d) {
            // Every option as a fresh dialog has it, then the case's.
            Tick(d,
                 {CFcJcHelperDlg::IDC_EXPORT_STAKEOUT, CFcJcHelperDlg::IDC_EXPORT_PLAN, CFcJcHelperDlg::IDC_EXPORT_LEVELLING,
                  CFcJcHelperDlg::IDC_EXPORT_SLOPE, CFcJcHelperDlg::IDC_EXPORT_WIDTH, CFcJcHelperDlg::IDC_SELF_CHECK,
                  CFcJcHelperDlg::IDC_SPOT_CHECK, CFcJcHelperDlg::IDC_MEASURED},
                 true);
            // The case's change must come after the general ticking, which would otherwise switch
            // its boxes on again.
            c.choose(d);
            Click(d, CFcJcHelperDlg::IDC_EXPORT);
            ExpectMessage(c.message);
            EXPECT_FALSE(d.IsModalSessionEnded()) << "the dialog stays open";
        });
        // The case that deletes every row leaves no section text behind, so the next opening
        // rebuilds the grid from the layering and the later cases have sections again.
        m_records.CheckReadyForRecords();
        Responder().VerifyAllAnswersUsed();
        EXPECT_EQ(AllRows(), 0) << c.message;
        // A refusal comes before any counts are recorded, so there is nothing to undo afterwards.
        EXPECT_EQ(Counts(), std::vector<int>(10, -1)) << c.message;
    }
}

TEST_F(GenerationDialog, ExportAppendsBottomLayerFirstAndItsUndoTakesBackExactlyItsRecords)
{
    const int layers = m_records.m_builtLayerCount;
    // A row that is already there makes the export ask whether to clear first, and later shows
    // that neither appending nor undoing touches older rows.
    m_records.LayerRows(CJcModel::LayerPlan, false).Add(TypedRow("typed"));
    Responder().AnswerDialog<CFcJcHelperDlg>(IDCANCEL, [&](CFcJcHelperDlg& d) {
        ChoosePlanAndWidth(d);
        d.m_grid.SetCurCell(2, 1);
        Click(d, CFcJcHelperDlg::IDC_INSERT_ROW);
        // The answer must be queued before the click, because the question is put while the click
        // is being handled. IDNO keeps the existing rows and appends after them.
        Responder().AnswerMessageBox(IDNO, "按“否”则生成后添加在末尾");
        Click(d, CFcJcHelperDlg::IDC_EXPORT);
        ExpectMessage("导出检测表完成，但未选择生成实测数据，请在各检测表中继续输入或生成实测数据。");
    });
    m_records.CheckReadyForRecords();
    Responder().VerifyAllAnswersUsed();
    // The plan list held the one typed row before the export, so its slot is 1 and the others are
    // 0.
    EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
    // Two batches a layer, though the shallow section lacks the deepest layers.
    const CArray<CJcModel::CFcJc>& plan = m_records.LayerRows(CJcModel::LayerPlan, false);
    // The typed row counts as well. With 5 layers, for instance, the size may be 9 to 11, that is
    // 8 to 10 exported rows, which leaves room for at most two missing batches.
    ASSERT_GT(plan.GetSize(), 2 * layers - 2);
    EXPECT_LE(plan.GetSize(), 1 + 2 * layers);
    EXPECT_EQ(plan[0].m_layerName, "typed");
    EXPECT_EQ(plan[1].m_layerName, m_records.LayerNameFromIndex(layers - 1)) << "bottom layer first";
    EXPECT_EQ(plan[plan.GetSize() - 1].m_layerName, m_records.LayerNameFromIndex(0));
    // Plan and width get one row per exported batch alike; the typed row is taken off because it
    // is in the plan list alone.
    EXPECT_EQ(Rows(CJcModel::LayerWidth), plan.GetSize() - 1);
    EXPECT_EQ(Rows(CJcModel::LayerStakeout) + Rows(CJcModel::LayerPlan, true), 0);
    CStringArray kept;
    SplitString(m_records.m_sectionBatches, kept, '\n');
    EXPECT_EQ(kept.GetSize(), 5) << "the grid with its new batch kept";

    // The user types a row before the exported ones and edits one of them: both stay.
    CArray<CJcModel::CFcJc>& planRows = m_records.LayerRows(CJcModel::LayerPlan, false);
    // The list now reads typed, inserted, first exported, second exported, so index 3 below is the
    // second exported row. The recorded start of 1 no longer points at an exported row, so undo
    // has to recognise its rows by their content.
    planRows.InsertAt(1, TypedRow("inserted"));
    planRows[3].m_data = "edited";
    Responder().AnswerDialog<CFcJcHelperDlg>(IDCANCEL, [&](CFcJcHelperDlg& d) {
        EXPECT_TRUE(d.findChild<QPushButton*>(QString::number(CFcJcHelperDlg::IDC_UNDO_EXPORT))->isEnabled());
        Responder().AnswerMessageBox(IDYES, "准备对上次导出的检测表进行撤回");
        Click(d, CFcJcHelperDlg::IDC_UNDO_EXPORT);
        ExpectMessage("撤销完成，其中1个检测表已被修改，未撤回。");
        // The first undo has used up the recorded counts. The button stays enabled while this
        // dialog is open, so the second click gets through and is answered with a message.
        Click(d, CFcJcHelperDlg::IDC_UNDO_EXPORT);
        ExpectMessage("无导出的检测数据，不需撤回。");

        Responder().AnswerMessageBox(IDNO, "即将清除所有已生成的资料数据，清除后不可恢复，是否继续？");
        Click(d, CFcJcHelperDlg::IDC_CLEAR_ALL);
        // Typed, inserted and edited remain. Declining the question must leave these three rows
        // alone.
        EXPECT_EQ(Rows(CJcModel::LayerPlan), 3);
        Responder().AnswerMessageBox(IDYES, "即将清除所有已生成的资料数据");
        Click(d, CFcJcHelperDlg::IDC_CLEAR_ALL);
        EXPECT_FALSE(d.IsModalSessionEnded());
    });
    m_records.CheckReadyForRecords();
    Responder().VerifyAllAnswersUsed();
    EXPECT_EQ(AllRows(), 0);
    EXPECT_EQ(Counts(), std::vector<int>(10, -1));
}

TEST_F(GenerationDialog, ClearFirstCancelAndAnotherProject)
{
    // The row is in a list that this export does not write to, which shows that data in any kind
    // of list is enough to raise the question.
    m_records.LayerRows(CJcModel::LayerLevelling, true).Add(TypedRow("typed"));
    // Each call queues one opening and runs it before returning, so the references the scripts
    // hold to the answer are still valid when they are used.
    const auto exportAnswering = [&](int answer) {
        Responder().AnswerDialog<CFcJcHelperDlg>(IDCANCEL, [&](CFcJcHelperDlg& d) {
            ChoosePlanAndWidth(d);
            Responder().AnswerMessageBox(answer, "当前路基分层已输入有数据");
            Click(d, CFcJcHelperDlg::IDC_EXPORT);
            if (answer != IDCANCEL)
                ExpectMessage("导出检测表完成");
        });
        m_records.CheckReadyForRecords();
        Responder().VerifyAllAnswersUsed();
    };
    exportAnswering(IDCANCEL);
    // Slot 5 is the levelling list with spot check, which holds the one typed row. The counts are
    // taken before the question is answered, so they are set even though nothing is exported.
    EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 0, 0, 0, 1, 0, 0, 0, 0})) << "a cancel sets the counts alone";
    EXPECT_EQ(AllRows(), 1);

    exportAnswering(IDYES);
    // The lists are cleared before the counts are taken again, so slot 5 goes from 1 to 0.
    EXPECT_EQ(Counts(), std::vector<int>(10, 0));
    EXPECT_EQ(Rows(CJcModel::LayerLevelling, true), 0) << "emptied first";
    EXPECT_GT(Rows(CJcModel::LayerPlan), 0);

    // Another project: its rows are never taken for the last export's.
    m_records.SetDefaults();
    // The new project has no layering, so the sections are laid again before the dialog can be
    // opened.
    LayFourFills(m_records);
    // The earlier export had recorded 0 for the plan list. If that count survived, all five of
    // these rows would lie in the range it marks as exported.
    for (int i = 0; i < 5; ++i)
        m_records.LayerRows(CJcModel::LayerPlan, false).Add(TypedRow("other"));
    Responder().AnswerDialog<CFcJcHelperDlg>(IDCANCEL, [&](CFcJcHelperDlg& d) {
        // The handler is called directly because the button is disabled when no counts are
        // recorded, and a click on it would do nothing.
        d.OnUndoLastExport();
        ExpectMessage("无导出的检测数据，不需撤回。");
    });
    m_records.CheckReadyForRecords();
    Responder().VerifyAllAnswersUsed();
    EXPECT_EQ(Rows(CJcModel::LayerPlan), 5);
}

TEST_F(GenerationDialog, AnExportStoppedAtAMissingSectionIsUndoneWithTheRecordsItAdded)
{
    Responder().AnswerDialog<CFcJcHelperDlg>(IDCANCEL, [&](CFcJcHelperDlg& d) {
        ChoosePlanAndWidth(d);
        d.m_grid.InsertRow(2, CString());
        d.m_grid.SetCellText(3, 1, "K0+130");
        Click(d, CFcJcHelperDlg::IDC_EXPORT);
        ExpectMessage("第4行断面不存在");
        ASSERT_FALSE(d.IsModalSessionEnded());
        // The first batch was written before the missing section was met, and it is not taken back
        // by itself. The counts were recorded before that row was added, so the undo below can
        // remove it.
        EXPECT_EQ(Rows(CJcModel::LayerPlan), 1) << "the first batch of the bottom layer";
        Responder().AnswerMessageBox(IDYES, "准备对上次导出的检测表进行撤回");
        Click(d, CFcJcHelperDlg::IDC_UNDO_EXPORT);
        ExpectMessage("撤销完成");
    });
    m_records.CheckReadyForRecords();
    Responder().VerifyAllAnswersUsed();
    EXPECT_EQ(AllRows(), 0);
}

TEST_F(GenerationDialog, SectionsImportedFromAFile)
{
    QTemporaryDir folder;
    // The files are written into a temporary folder that Qt deletes when the test ends, so the
    // paths are good for this test alone.
    const auto file = [&](const char* name, const std::string& bytes) {
        const CString path = FromQString(folder.filePath(QString::fromUtf8(name)));
        WriteFileBytes(path, bytes);
        return path;
    };
    // A text file has two items per line here and a .dat file five. The empty line in the text
    // file parts two batches.
    const CString columns = file("s.txt", "K0+200,1\n\nK0+220,2\n");
    const CString points = file("p.dat", "K0+240,是,20.5,10.5,3.2\n");
    // A damaged file is named by its line before the table is asked about or changed.
    const std::pair<CString, const char*> refused[] = {
        {file("a.txt", "K0+200,1\nabc,2\n"), "文件第2行数据有误：“abc”不符合“桩号”列的输入要求。"},
        {file("b.txt", "K0+200,1\n\nK0+220\n"), "文件第3行数据有误：该行只有1项数据，应有2项，数据不全。"},
        {file("c.dat", "K0+240,是,20.5,10.5,3.2\nK0+260,,1,2\n"), "文件第2行数据有误：该行只有4项数据，应有5项，数据不全。"},
    };
    // The choice is captured by value because the script runs after this helper has returned; a
    // reference to the parameter would no longer be valid.
    const auto choose = [](int choice) {
        Responder().AnswerDialog<CSelectDlg>(IDOK, [choice](CSelectDlg& s) { s.m_radio[choice]->setChecked(true); });
    };
    Responder().AnswerDialog<CFcJcHelperDlg>(IDCANCEL, [&](CFcJcHelperDlg& d) {
        EXPECT_EQ(d.m_grid.m_arrColAttrib[1].m_arrMenuText[0], "导入");
        const int sections = d.m_grid.GetRowCount();
        for (const auto& [path, message] : refused) {
            SCOPED_TRACE(message);
            d.ImportSections(path);
            ExpectMessage(message);
            EXPECT_EQ(d.m_grid.GetRowCount(), sections);
        }
        // Choice 2 adds the file as new batches. The former closing row 4 becomes the separator
        // and the imported sections take rows 5 and 6 as "2-1" and "2-2".
        choose(2);
        d.ImportSections(columns);
        ASSERT_EQ(d.m_grid.GetRowCount(), 8) << "four sections, their closing row as a separator, two, the closing row";
        EXPECT_EQ(d.m_grid.GetCellText(4, 1), "");
        EXPECT_EQ(d.m_grid.GetCellText(5, 1), "K0+200");
        EXPECT_EQ(d.m_grid.GetCellText(5, 2), "1");
        EXPECT_EQ(d.m_grid.GetCellText(6, 0), "2-2");
        EXPECT_EQ(Statistics(d), "批数:2\r\n点数:6\r\n抽取:0\r\n比例:0%");

        // Choice 1 continues the last batch: rows 5 to 8 are now batch 2, so row 8 is "2-4", and
        // row 9 is the closing row.
        choose(1);
        d.ImportSections(columns);
        EXPECT_EQ(d.m_grid.GetRowCount(), 10) << "behind the rows, in the last batch";
        EXPECT_EQ(d.m_grid.GetCellText(8, 0), "2-4");

        choose(0);
        d.ImportSections(points);
        ASSERT_EQ(d.m_grid.GetRowCount(), 2) << "emptied first";
        const std::vector<CString> row{d.m_grid.GetCellText(0, 1), d.m_grid.GetCellText(0, 2), d.m_grid.GetCellText(0, 3),
                                       d.m_grid.GetCellText(0, 4), d.m_grid.GetCellText(0, 5)};
        // The two coordinates change places: the file gives 20.5 before 10.5, while grid column 2
        // gets 10.5 and column 3 gets 20.5. The sampling mark moves from the second item to column
        // 5.
        EXPECT_EQ(row, (std::vector<CString>{"K0+240", "10.5", "20.5", "3.2", "是"}));

        Responder().AnswerDialog<CSelectDlg>(IDCANCEL);
        d.ImportSections(columns);
        EXPECT_EQ(d.m_grid.GetRowCount(), 2) << "nothing chosen, nothing read";
    });
    m_records.CheckReadyForRecords();
    Responder().VerifyAllAnswersUsed();
}

} // namespace
