// Structure templates chosen for a pier: templates the pier already has are left out, further
// ones get rows of their own below the current one, and a single choice always goes into the
// current cell; the dialog starts from the template of the row above on the same station.

#include "data_view_fixture.h"

#include "bridge/ui/ql_jg_mb_sel_dlg.h"

#include <functional>

namespace {

using Pier = CBridge::CQlDt;
using Texts = std::vector<CString>;

// Runs the command that writes chosen structure templates into the grid, with a scripted answer in
// place of the user, and compares the cells afterwards. ShowBridge sets up the bridge and its
// table anew, Choose puts the cursor on a cell, queues the dialog's answer and sends the command,
// and Structures reads the result. The answer has to be queued before OnCommand, which opens the
// dialog; VerifyAllAnswersUsed then shows that it did open.
class BridgeTemplateRows : public DataViewFixture {
protected:
    // Bridge "甲桥": abutment 0#台 on two rows, pier 1#墩 on rows 2 and 3 with templates A and B,
    // pier 2#墩 on row 4.
    void ShowBridge()
    {
        m_bridges.m_aQl.RemoveAll();
        CBridge::CQl bridge;
        bridge.m_strName = "甲桥";
        const char* const piers[][3] = {{"0#台", "100", "T0"}, {"0#台", "100", "T1"}, {"1#墩", "130", "A"},
                                        {"1#墩", "130", "B"},  {"2#墩", "160", "A"}};
        for (const auto& [name, station, structure] : piers) {
            Pier pier;
            pier.m_strName = name;
            pier.m_strStation = station;
            pier.m_strJg = structure;
            bridge.m_aDt.Add(pier);
        }
        m_bridges.m_aQl.Add(bridge);
        // The previous case may have left the same table open; going through the empty key has the
        // grid filled from the new records.
        m_view.ShowDataType("");
        m_view.ShowDataType("PMZD_BRIDGE0");
        Responder().ClearEvents();
    }

    // Runs 2088 on (row, 4) with these templates chosen; checks the label the dialog got.
    void Choose(int row, const Texts& chosen, const char* label, int structureData = 0)
    {
        m_view.m_List.SetCurCell(row, 4);
        Responder().AnswerDialog<CQlJgMbSelDlg>(IDOK, [&](CQlJgMbSelDlg& d) {
            EXPECT_EQ(d.m_strLabel, label);
            for (const CString& text : chosen)
                d.m_arrSelected.Add(text);
            d.m_bStructureData = structureData;
            d.EndDialog(IDOK);
        });
        ASSERT_TRUE(m_view.OnCommand(CDataView::ID_STRUCTURE_TEMPLATE_DIALOG));
        Responder().VerifyAllAnswersUsed();
    }

    Texts Structures() const
    {
        Texts texts;
        for (int r = 0; r < m_view.m_List.GetRowCount(); ++r)
            texts.push_back(m_view.m_List.GetCellText(r, 4));
        return texts;
    }
};

TEST_F(BridgeTemplateRows, ChosenTemplatesFillThePierWithoutRepeats)
{
    struct Case {
        const char* name;
        int row;
        Texts chosen;
        int structureData;
        const char* label;
        Texts expected;
    };
    // Pier 1#墩 already has A and B. With A, B, C on index 2, B is dropped because index 3 has it,
    // A stays in the current cell and C is inserted below. With A, C on index 3, A is dropped and
    // C takes the cell. A single A is written there despite the A above. The empty text that ends
    // each expected list is the input row.
    const Case cases[] = {
        {"A, B, C on row 3: C gets a new row 4", 2, {"A", "B", "C"}, 0, "甲桥1#墩", {"T0", "T1", "A", "C", "B", "A", ""}},
        {"A, C on row 4: C replaces B", 3, {"A", "C"}, 0, "甲桥1#墩", {"T0", "T1", "A", "C", "A", ""}},
        {"a single choice always goes into the cell", 3, {"A"}, 0, "甲桥1#墩", {"T0", "T1", "A", "A", "A", ""}},
        {"typed structure data is not matched", 2, {"A", "D"}, 1, "甲桥1#墩", {"T0", "T1", "A", "D", "B", "A", ""}},
        {"the input row has no pier record", 5, {"A", "B"}, 0, "甲桥XX墩", {"T0", "T1", "A", "B", "A", "A", "B", ""}},
        {"nothing chosen writes nothing", 3, {}, 0, "甲桥1#墩", {"T0", "T1", "A", "B", "A", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShowBridge();
        m_doc.SetModifiedFlag(FALSE);
        const int undoSteps = m_view.m_List.m_arrUndo.GetSize();
        Choose(c.row, c.chosen, c.label, c.structureData);
        EXPECT_EQ(Structures(), c.expected);
        // Only a change is a step to undo.
        EXPECT_EQ(m_view.m_List.m_arrUndo.GetSize() > undoSteps, !c.chosen.empty());
        // Closing with OK marks the document as modified even when nothing was chosen and no undo
        // step was added.
        EXPECT_TRUE(m_doc.IsModified());
    }
    EXPECT_EQ(m_bridges.m_aQl[0].m_aDt.GetSize(), 5) << "the last case stored its rows";
}

TEST_F(BridgeTemplateRows, EmptyCellStartsFromTheTemplateAboveOnTheSameStation)
{
    struct Case {
        const char* name;
        const char* station;
        const char* above;
        const char* offered;
    };
    // 130.0005 differs from 130 by 0.0005 and counts as the same station, 131 does not, and an
    // empty station is taken as that of the row above. Structure data in the cell above is not a
    // template name and so is not offered.
    const Case cases[] = {
        {"same station", "130", "B", "B"},
        {"empty station", "", "B", "B"},
        {"station within 0.001", "130.0005", "B", "B"},
        {"another station", "131", "B", ""},
        {"structure data above", "130", "桩基;圆形|1;0;0;1", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShowBridge();
        CListEx& grid = m_view.m_List;
        grid.SetCellText(2, 2, "130");
        grid.SetCellText(2, 4, c.above);
        grid.SetCellText(3, 2, c.station);
        grid.SetCellText(3, 4, "");
        grid.SetCurCell(3, 4);
        m_doc.SetModifiedFlag(FALSE);
        Responder().AnswerDialog<CQlJgMbSelDlg>(IDCANCEL, [&c](CQlJgMbSelDlg& d) { EXPECT_EQ(d.m_strText, c.offered); });
        ASSERT_TRUE(m_view.OnCommand(CDataView::ID_STRUCTURE_TEMPLATE_DIALOG));
        Responder().VerifyAllAnswersUsed();
        EXPECT_FALSE(m_doc.IsModified()) << "cancel changes nothing";
        EXPECT_EQ(grid.GetCellText(3, 4), "");
    }
}

// These rows belong to no pier, so the dialog gets no label. Two choices give rows 0 and 1, the
// second below the first, and the blank input row makes three.
TEST_F(BridgeTemplateRows, VariableSectionTemplatesGetOneRowPerChoice)
{
    m_view.ShowDataType("PMZD_BJMQLJG_MB");
    CListEx& grid = m_view.m_List;
    grid.SetCellText(0, 1, "V1");
    grid.SetCurCell(0, 2);
    Responder().AnswerDialog<CQlJgMbSelDlg>(IDOK, [](CQlJgMbSelDlg& d) {
        EXPECT_TRUE(d.m_strLabel.IsEmpty());
        d.m_arrSelected.Add("A");
        d.m_arrSelected.Add("B");
        d.EndDialog(IDOK);
    });
    ASSERT_TRUE(m_view.OnCommand(CDataView::ID_STRUCTURE_TEMPLATE_DIALOG));
    Responder().VerifyAllAnswersUsed();
    ASSERT_EQ(grid.GetRowCount(), 3);
    EXPECT_EQ(grid.GetCellText(0, 2), "A");
    EXPECT_EQ(grid.GetCellText(1, 2), "B");
    // No store is called here: the command itself has written the rows to the document.
    ASSERT_EQ(m_bridges.m_aBjmMb.GetSize(), 2);
    EXPECT_EQ(m_bridges.m_aBjmMb[1].m_strStartMb, "B");
}

} // namespace
