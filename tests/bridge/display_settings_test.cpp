// The structure display settings dialog: the parts of the templates listed with their settings,
// the buttons that switch parts on and off, restoring the defaults into the grid alone, and OK
// replacing the model's list.

#include "../datainput/grid_typing.h"
#include "bridge_template_rows.h"

#include "app/process_objects.h"
#include "bridge/bridge.h"
#include "bridge/ui/ql_jg_show_set_dlg.h"
#include "document/vaza_doc.h"
#include "geometry/number_text.h"
#include "scripted_interaction.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

class DisplaySettingsDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_pBridge = &m_bridges;
        m_bridges.m_aJgMb.RemoveAll();
        AddTemplateRow(m_bridges, "双柱", "桩基", "圆形", "1;0;-2;1|2;0;2;1");
        AddTemplateRow(m_bridges, "双柱", "承台", "四边形", "*C1;0;0;9;5");
        m_bridges.m_aQl.SetSize(2);
        for (CBridge::CQl& bridge : m_bridges.m_aQl)
            bridge.m_bComputed = 1;
        m_doc.SetModifiedFlag(FALSE);
    }
    void TearDown() override { g_pBridge = nullptr; }

    // Runs the command with the dialog answered by result after filler acted on it.
    void Run(int result, std::function<void(CQlJgShowSetSDlg&)> filler)
    {
        Responder().AnswerDialog<CQlJgShowSetSDlg>(result, std::move(filler));
        m_bridges.OnDisplaySettings();
        Responder().VerifyAllAnswersUsed();
    }

    static std::vector<CString> Rows(CQlJgShowSetSDlg& dialog)
    {
        std::vector<CString> rows;
        for (int r = 0; r < dialog.m_grid.GetRowCount(); ++r) {
            CString row;
            for (int c = 1; c < CQlJgShowSetSDlg::ColCount; ++c)
                row += (c > 1 ? "," : "") + dialog.m_grid.GetCellText(r, c);
            rows.push_back(row);
        }
        return rows;
    }

    CVazaDoc m_doc;
    CBridge m_bridges;
};

CString Describe(const CArray<CBridge::CQlJgShow>& settings)
{
    CString text;
    for (const CBridge::CQlJgShow& s : settings)
        text += s.m_strPart + ":" + FormatInt(s.m_bShow) + FormatInt(s.m_bCenter) + FormatInt(s.m_nCorner) +
                FormatInt(s.m_bCross) + " ";
    return text;
}

TEST_F(DisplaySettingsDialog, CancelKeepsTheModelEvenAfterRestoringTheDefaults)
{
    m_bridges.m_aJgShow.RemoveAll();
    m_bridges.FindShowSetting("墩身");
    m_bridges.m_aJgShow[0].m_bShow = 0;
    Run(IDCANCEL, [](CQlJgShowSetSDlg& dialog) {
        // The parts of the templates were added with their defaults.
        EXPECT_EQ(Rows(dialog), (std::vector<CString>{"墩身,否,是,所有角点,否", "桩基,是,是,所有角点,否",
                                                      "承台,是,是,所有角点,否", ",,,,"}));
        dialog.OnOpenAll();
        EXPECT_EQ(dialog.m_grid.GetCellText(0, CQlJgShowSetSDlg::ColShow), "是");
        // Nothing selected: every part off.
        dialog.OnOpenSelected();
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(dialog.m_grid.GetCellText(row, CQlJgShowSetSDlg::ColShow), "否");
        dialog.OnRestoreDefaults();
        EXPECT_EQ(Rows(dialog), (std::vector<CString>{"桩基,是,是,所有角点,否", "承台,是,是,所有角点,否", ",,,,"}));
    });
    EXPECT_EQ(Describe(m_bridges.m_aJgShow), "墩身:0110 桩基:1110 承台:1110 ");
    EXPECT_EQ(m_bridges.m_aQl[0].m_bComputed, 1);
    EXPECT_FALSE(m_doc.IsModified());
}

TEST_F(DisplaySettingsDialog, OkReplacesTheSettingsWithTheRows)
{
    // Unchanged: the results are computed again all the same, the project is not modified.
    Run(IDOK, {});
    EXPECT_EQ(m_bridges.m_aQl[0].m_bComputed + m_bridges.m_aQl[1].m_bComputed, 0);
    EXPECT_FALSE(m_doc.IsModified());

    m_bridges.m_aJgShow.RemoveAll();
    Run(IDOK, [](CQlJgShowSetSDlg& dialog) {
        dialog.OnCloseAll();
        dialog.m_grid.SetCellText(0, CQlJgShowSetSDlg::ColCorner, "矩形角点");
        dialog.m_grid.SetCellText(1, CQlJgShowSetSDlg::ColCross, "是");
        // A part typed into the blank row; its empty cells count as 是.
        TypeCell(dialog.m_grid, 2, CQlJgShowSetSDlg::ColPart, "垫石");
    });
    EXPECT_EQ(Describe(m_bridges.m_aJgShow), "桩基:0120 承台:0111 垫石:1111 ");
    EXPECT_TRUE(m_doc.IsModified());
}

} // namespace
