// The structure elevation dialog: a component per left row with its elevation entry, the units of
// the current component on the right, right edits joined back into the left cell, and OK joining
// the components' entries.

#include "bridge/bridge.h"
#include "bridge/ui/ql_h_dlg.h"
#include "platform/codepage.h"
#include "scripted_interaction.h"

#include <QLabel>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Drives the dialog over a component list built by hand and checks the elevation texts in both
// directions. Open fills m_components, hands the dialog their address and the entry text, and
// starts the session, after which both grids can be read. TypeUnits writes into the right grid and
// sends the change notice, which rewrites the left cell. Result then presses OK and returns the
// joined text. One dialog lives at a time, so the steps run in that order.
class StructureElevationDialog : public ::testing::Test {
protected:
    // Components named by their parts, with that many units each; the dialog opened on text.
    CQlHDlg& Open(std::vector<std::pair<const char*, int>> components, const char* text)
    {
        // A test may call Open several times; without this the components of the previous call
        // would stay in the list.
        m_components.RemoveAll();
        for (const auto& [part, units] : components) {
            CBridge::CQlJg component;
            component.m_strPart = part;
            component.m_aUnit.SetSize(units);
            m_components.Add(component);
        }
        // Destroys the dialog of the previous Open, so a reference returned earlier must not be
        // used after this call.
        m_dialog = std::make_unique<CQlHDlg>();
        m_dialog->m_pStructures = &m_components;
        m_dialog->m_strElevationText = text;
        m_dialog->BeginModalSession();
        return *m_dialog;
    }

    static std::vector<CString> Column(const CListEx& grid, int col)
    {
        std::vector<CString> texts;
        for (int row = 0; row < grid.GetRowCount(); ++row)
            texts.push_back(grid.GetCellText(row, col));
        return texts;
    }

    // Types the texts into the right grid's rows, the grid telling its owner as typing does.
    void TypeUnits(std::vector<const char*> texts)
    {
        for (size_t i = 0; i < texts.size(); ++i)
            m_dialog->m_gridRight.SetCellText(static_cast<int>(i), CQlHDlg::ColUnitElevation, texts[i]);
        // Sent once after the last row is written, so the join sees the whole column and not a
        // half-typed one.
        m_dialog->m_gridRight.SendNotice(CListEx::NOTIFY_DATA_CHANGED);
    }

    CString Result()
    {
        m_dialog->OnOK();
        EXPECT_TRUE(m_dialog->IsModalSessionEnded());
        return m_dialog->m_strResultText;
    }

    // Declared before m_dialog and so destroyed after it, because the dialog keeps a pointer to
    // this array.
    CArray<CBridge::CQlJg> m_components;
    std::unique_ptr<CQlHDlg> m_dialog;
};

TEST_F(StructureElevationDialog, TheCurrentComponentShowsItsUnits)
{
    CQlHDlg& single = Open({{"承台", 1}}, "");
    EXPECT_EQ(single.GetWindowText(), "桥梁结构高程计算");
    EXPECT_EQ(single.m_gridLeft.GetColumnTitle(3), "高程");
    EXPECT_EQ(single.m_gridLeft.m_arrColAttrib[3].m_arrChoices.GetSize(), 4);
    EXPECT_EQ(FromQString(single.m_stNotice->text()), "承台数量1，高程可在左表直接输入。");
    EXPECT_EQ(single.m_gridRight.GetRowCount(), 1);
    EXPECT_FALSE(single.m_gridRight.isEnabled());
    EXPECT_TRUE(FromQString(single.m_edRules->toPlainText()).Find("“D-2”，表示该结构水平") > 0);

    CQlHDlg& piles = Open({{"桩基", 4}, {"承台", 1}}, "D-2|300;301;302|G-1");
    // '|' separates components and ';' separates units. With two components the third entry, G-1,
    // has no row and is dropped.
    EXPECT_EQ(Column(piles.m_gridLeft, CQlHDlg::ColElevation), (std::vector<CString>{"D-2", "300;301;302"}));
    EXPECT_EQ(Column(piles.m_gridLeft, CQlHDlg::ColUnits), (std::vector<CString>{"4", "1"}));
    EXPECT_EQ(FromQString(piles.m_stNotice->text()),
              "桩基数量4，如高程相同可在左表输入，如高程不统一，可在右表中分别输入。");
    EXPECT_TRUE(piles.m_gridRight.isEnabled());
    // "D-2" speaks for the component as a whole, so it is not copied into the four unit rows.
    EXPECT_EQ(Column(piles.m_gridRight, 1), (std::vector<CString>{"", "", "", ""}));

    // More values than units: the right grid shows what fits.
    CQlHDlg& pair = Open({{"墩柱", 2}}, "1;2;3");
    EXPECT_EQ(Column(pair.m_gridRight, 1), (std::vector<CString>{"1", "2"}));
    TypeUnits({"1", "5"});
    EXPECT_EQ(pair.m_gridLeft.GetCellText(0, CQlHDlg::ColElevation), "1;5");
}

TEST_F(StructureElevationDialog, UnitValuesAreJoinedIntoTheirComponent)
{
    struct Case {
        std::vector<const char*> typed;
        const char* cell;
    };
    // Equal values collapse into one, while differing ones keep a place per unit: the blank fourth
    // pile leaves the trailing ';' in "300;301;302;".
    const Case cases[] = {
        {{"300", "300", "300", "300"}, "300"},
        {{"300", "301", "302", ""}, "300;301;302;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        CQlHDlg& dialog = Open({{"桩基", 4}}, "D-2");
        TypeUnits(c.typed);
        EXPECT_EQ(dialog.m_gridLeft.GetCellText(0, CQlHDlg::ColElevation), c.cell);
        EXPECT_EQ(Result(), c.cell);
    }
}

TEST_F(StructureElevationDialog, OkJoinsTheComponentsEntries)
{
    struct Case {
        const char* text;
        int components;
        const char* result;
    };
    // A lone entry stands for all components, so "D-2" for two gives "D-2" and not "D-2|". With
    // several entries a missing one stays as an empty place: "D-2|G-1" for three gives "D-2|G-1|".
    // Lower case is raised, a full-width colon becomes ';', and surplus entries are dropped.
    const Case cases[] = {
        {"D-2", 2, "D-2"},          {"D-2|D-2", 2, "D-2"},   {"D-2|G-1", 2, "D-2|G-1"},
        {"d-2|g-1", 2, "D-2|G-1"},  {"300：301", 1, "300;301"}, {"D-2|G-1|C-3", 2, "D-2|G-1"},
        {"D-2|G-1", 3, "D-2|G-1|"}, {"", 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::pair<const char*, int>> components(c.components, {"墩柱", 2});
        Open(components, c.text);
        EXPECT_EQ(Result(), c.result);
    }
}

} // namespace
