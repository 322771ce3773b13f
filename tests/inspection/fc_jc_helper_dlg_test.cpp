// The layered records' generation dialog as the records view opens it over the layering
// fixture's four sections: its layer list, its grid from the layering or from the kept text,
// batches cut by an inserted row, sampling, and the grid text kept when it closes.

#include "layering_fixture.h"
#include "scripted_interaction.h"

#include "inspection/ui/fc_jc_helper_dlg.h"
#include "inspection/ui/jc_view.h"
#include "geometry/number_text.h"
#include "platform/codepage.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <iterator>

namespace {

class GenerationDialog : public LayeringTest {
protected:
    void SetUp() override
    {
        LayeringTest::SetUp();
        Line().m_bStripStationZeros = 1;
        LayFourFills(m_records);
    }
    static CString Statistics(CFcJcHelperDlg& dialog)
    {
        return FromQString(dialog.findChild<QLabel*>(QString::number(CFcJcHelperDlg::IDC_STATISTICS))->text());
    }
    static void Click(CFcJcHelperDlg& dialog, int id)
    {
        dialog.findChild<QPushButton*>(QString::number(id))->click();
    }

    CJcView m_records;
};

TEST_F(GenerationDialog, BatchesCutInTheGridAreKeptWhenItCloses)
{
    const int layers = m_records.m_builtLayerCount;
    ASSERT_GT(layers, 1);
    Responder().AnswerDialog<CFcJcHelperDlg>(IDCANCEL, [&](CFcJcHelperDlg& d) {
        ASSERT_EQ(d.m_layerList->count(), layers);
        EXPECT_EQ(FromQString(d.m_layerList->item(0)->text()), m_records.LayerNameFromIndex(layers - 1) + "(第1层)");
        EXPECT_EQ(d.m_layerList->item(layers - 1)->checkState(), Qt::Checked);
        ASSERT_EQ(d.m_grid.GetRowCount(), 5) << "four sections and the closing row";
        EXPECT_EQ(d.m_grid.GetCellText(0, 1), "K0+100");
        EXPECT_EQ(d.m_grid.GetCellText(3, 0), "1-4");
        EXPECT_EQ(Statistics(d), "批数:1\r\n点数:4\r\n抽取:0\r\n比例:0%");
        EXPECT_FALSE(d.findChild<QPushButton*>(QString::number(CFcJcHelperDlg::IDC_UNDO_EXPORT))->isEnabled());

        d.m_grid.SetCurCell(2, 1);
        Click(d, CFcJcHelperDlg::IDC_INSERT_ROW);
        EXPECT_EQ(Statistics(d), "批数:2\r\n点数:4\r\n抽取:0\r\n比例:0%");
        EXPECT_EQ(d.m_grid.GetCellText(3, 0), "2-1");

        d.findChild<QComboBox*>(QString::number(CFcJcHelperDlg::IDC_RATIO))->setEditText("50");
        Click(d, CFcJcHelperDlg::IDC_SAMPLE_UNIFORM);
        EXPECT_EQ(Statistics(d), "批数:2\r\n点数:4\r\n抽取:2\r\n比例:50%");
        // The grid's undo takes the sampling back.
        d.m_grid.OnUndo();
        EXPECT_EQ(d.m_grid.GetCellText(0, 5), "");
        EXPECT_EQ(Statistics(d), "批数:2\r\n点数:4\r\n抽取:0\r\n比例:0%");
        d.m_grid.OnRedo();
        EXPECT_EQ(d.m_grid.GetCellText(0, 5), "是");
    });
    ASSERT_TRUE(m_records.CheckReadyForRecords());
    Responder().VerifyAllAnswersUsed();
    CStringArray rows;
    SplitString(m_records.m_sectionBatches, rows, '\n');
    ASSERT_EQ(rows.GetSize(), 5) << "the separator row kept";
    EXPECT_EQ(rows[0].Left(7), "K0+100,");
    EXPECT_EQ(rows[2].Left(1), ",");
    EXPECT_EQ(m_records.GenerationDialog().m_spotRatio, 50.0) << "the options outlive the opening";

    // The kept text comes back as it was, numbers and statistics waiting for the next change; a
    // text of two bytes or less is rebuilt from the layering.
    Responder().AnswerDialog<CFcJcHelperDlg>(IDCANCEL, [&](CFcJcHelperDlg& d) {
        EXPECT_EQ(d.m_grid.GetCellText(3, 1), "K0+140");
        EXPECT_EQ(d.m_grid.GetCellText(3, 0), "");
        EXPECT_EQ(Statistics(d), "抽取结果：");
    });
    m_records.CheckReadyForRecords();
    m_records.m_sectionBatches = "\n\n";
    Responder().AnswerDialog<CFcJcHelperDlg>(IDCANCEL, [&](CFcJcHelperDlg& d) {
        EXPECT_EQ(d.m_grid.GetRowCount(), 5);
        EXPECT_EQ(Statistics(d), "批数:1\r\n点数:4\r\n抽取:0\r\n比例:0%");
    });
    m_records.CheckReadyForRecords();
    Responder().VerifyAllAnswersUsed();

    // Counts of an export are forgotten with their project: "撤回上次" is off in the next one.
    std::fill(std::begin(m_records.GenerationDialog().m_lastExportCounts),
              std::end(m_records.GenerationDialog().m_lastExportCounts), 3);
    m_records.SetDefaults();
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
    SetPlates({{"中央分隔带", "中分带", 1.0, 0.0}, {"行车道", "车道", 7.5, -0.02}});
    Responder().AnswerDialog<CFcJcHelperDlg>(IDCANCEL, [&](CFcJcHelperDlg& d) {
        auto* positions = d.findChild<QComboBox*>(QString::number(CFcJcHelperDlg::IDC_POSITIONS));
        ASSERT_EQ(positions->count(), 6);
        EXPECT_EQ(FromQString(positions->itemText(4)), "左路基;中央分隔带;中央分隔带;右路基");
        EXPECT_EQ(FromQString(positions->itemText(5)), "左路基;行车道;中央分隔带;中央分隔带;行车道;右路基");
    });
    m_records.CheckReadyForRecords();
    Responder().VerifyAllAnswersUsed();
}

} // namespace
