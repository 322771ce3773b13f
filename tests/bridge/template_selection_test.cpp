// The structure template selection dialog: the tab and choices it opens with, the texts it returns
// for a pier, the structures converted to data, and the tab it remembers.

#include "bridge_template_rows.h"

#include "app/process_objects.h"
#include "bridge/bridge.h"
#include "bridge/ui/ql_jg_mb_sel_dlg.h"
#include "document/vaza_doc.h"
#include "platform/codepage.h"
#include "scripted_interaction.h"

#include <QComboBox>
#include <QPushButton>
#include <QTabBar>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using SelectionTexts = std::vector<CString>;

class TemplateSelection : public ::testing::Test {
protected:
    // After the sample templates: "XX桥1#墩" of a pile and a cap, "T" of parts 桩基, 承台, 桩基.
    void SetUp() override
    {
        // Open passes no model to the dialog, so the global has to point at this fixture's bridge
        // before a dialog is constructed.
        g_pBridge = &m_bridges;
        // The remembered tab is a global that outlives dialog and fixture. It is reset here and in
        // TearDown, so an OK in one test cannot decide where the next test's empty cell opens.
        g_nLastStructureSelMode = CQlJgMbSelDlg::ModeData;
        AddTemplateRow(m_bridges, "XX桥1#墩", "桩基", "圆形", "1;0;0;1");
        AddTemplateRow(m_bridges, "XX桥1#墩", "承台", "四边形", "*C1;0;0;3;3");
        AddTemplateRow(m_bridges, "T", "桩基", "圆形", "1;0;-2;1");
        AddTemplateRow(m_bridges, "T", "承台", "四边形", "*C1;0;0;6;3");
        AddTemplateRow(m_bridges, "T", "桩基", "圆形", "2;0;2;1");
    }
    void TearDown() override
    {
        g_pBridge = nullptr;
        g_nLastStructureSelMode = CQlJgMbSelDlg::ModeData;
    }

    // Text and label are inputs and must be set before the session begins, since the opening tab
    // and choices follow from the text. The session stays open and the caller owns the dialog, so
    // a test can call the handlers itself and read the members after OnOK has ended the session.
    static std::unique_ptr<CQlJgMbSelDlg> Open(const char* text)
    {
        auto dialog = std::make_unique<CQlJgMbSelDlg>();
        dialog->m_strText = text;
        dialog->m_strLabel = "甲桥1#墩";
        dialog->BeginModalSession();
        return dialog;
    }

    static SelectionTexts Headings(CListEx& grid)
    {
        SelectionTexts headings;
        for (int c = 0; c < grid.GetColumnCount(); ++c)
            headings.push_back(grid.GetColumnTitle(c));
        return headings;
    }
    // Column 0, the 序号 column, is skipped here but kept by Headings, so cell i of the result
    // belongs to heading i + 1.
    static SelectionTexts Row(CListEx& grid, int row)
    {
        SelectionTexts cells;
        for (int c = 1; c < grid.GetColumnCount(); ++c)
            cells.push_back(grid.GetCellText(row, c));
        return cells;
    }
    static SelectionTexts Results(const CQlJgMbSelDlg& dialog)
    {
        return SelectionTexts(dialog.m_arrSelected.begin(), dialog.m_arrSelected.end());
    }
    // Sets the choice by its text; the tests then call the matching OnSelChange handler
    // themselves. ASSERT_GE leaves just this helper when the text is missing, so the calling test
    // still runs on with the old choice.
    static void Choose(QComboBox* combo, const char* text)
    {
        const int index = combo->findText(ToQString(text));
        ASSERT_GE(index, 0) << text;
        combo->setCurrentIndex(index);
    }

    CVazaDoc m_doc;
    CBridge m_bridges;
};

const SelectionTexts kBlockHeadings = {"序号", "首点编号", "纵向距离", "横向距离", "横向长度A", "纵向长度B"};

TEST_F(TemplateSelection, OpensOnTheTabAndChoicesTheCellCalls)
{
    // lastMode decides the tab for an empty text alone. For the other texts it is the opposite of
    // the expected mode, so a dialog that merely reopened the remembered tab would fail.
    struct Case {
        const char* text;
        int lastMode;
        int mode;
        const char* templateName;
        const char* part;           // the template tab's part choice
        const char* dataPart;
        SelectionTexts dataHeadings;
        // A call of one part, XX桥1#墩-桩基, brings its single pile into the data grid and gives 2
        // with the blank row; a call of the whole template gives 1. Two items parted by | give 3.
        int dataRows;               // the blank row included
    };
    const SelectionTexts pileHeadings = {"序号", "桩编号", "纵向距离", "横向距离", "直径D"};
    SelectionTexts roundedHeadings = kBlockHeadings;
    roundedHeadings.push_back("圆角半径R");
    // A name that no template has still opens the template tab, with nothing chosen. Full-width
    // separators must give the same outcome as the plain ones in the row before.
    const Case cases[] = {
        {"", 1, 1, "", "", "桩基", pileHeadings, 1},
        {"", 0, 0, "", "全部(整体调用)", "桩基", pileHeadings, 1},
        {"XX桥1#墩-桩基", 1, 0, "XX桥1#墩", "桩基", "桩基", pileHeadings, 2},
        {"XX桥1#墩", 1, 0, "XX桥1#墩", "全部(整体调用)", "桩基", pileHeadings, 1},
        {"无此模板", 1, 0, "", "全部(整体调用)", "桩基", pileHeadings, 1},
        {"承台;四边形|*-1;0;0;5;3", 0, 1, "", "", "承台", kBlockHeadings, 2},
        {"承台；四边形｜*-1；0；0；5；3", 0, 1, "", "", "承台", kBlockHeadings, 2},
        {"承台;圆角形|*-1;0;0;5;3;0.5|*-5;0;6;5;3;0.5", 0, 1, "", "", "承台", roundedHeadings, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        g_nLastStructureSelMode = c.lastMode;
        const auto d = Open(c.text);
        EXPECT_EQ(d->m_nMode, c.mode);
        EXPECT_EQ(d->m_tab->currentIndex(), c.mode);
        EXPECT_EQ(d->m_strTemplate, c.templateName);
        EXPECT_EQ(FromQString(d->m_cbTemplate->currentText()), c.templateName);
        if (c.mode == CQlJgMbSelDlg::ModeTemplate) {
            EXPECT_EQ(FromQString(d->m_cbPart->currentText()), c.part);
            const bool chosen = *c.templateName != '\0';
            EXPECT_EQ(d->m_btnEditTemplate->isEnabled(), chosen);
            EXPECT_EQ(d->m_btnGoTo->isEnabled(), chosen);
            EXPECT_EQ(d->m_btnConvert->isEnabled(), chosen);
            EXPECT_TRUE(d->m_gridData.isHidden());
        } else {
            EXPECT_TRUE(d->m_btnConvert->isEnabled());
            EXPECT_FALSE(d->m_btnGoTo->isEnabled());
            EXPECT_TRUE(d->m_gridTemplate.isHidden());
            EXPECT_EQ(d->m_gridTemplate.GetRowCount(), 1) << "no template is shown";
        }
        // Checked in both modes, because the data tab is set up even while hidden: without a
        // structure to show it falls back to 桩基 and the pile headings.
        EXPECT_EQ(FromQString(d->m_cbDataPart->currentText()), c.dataPart);
        EXPECT_EQ(Headings(d->m_gridData), c.dataHeadings);
        EXPECT_EQ(d->m_gridData.GetRowCount(), c.dataRows);
    }
}

TEST_F(TemplateSelection, ShapeChangeKeepsTheCellsInTheirColumns)
{
    const auto d = Open("承台;四边形|*-1;0;0;5;3");
    Choose(d->m_cbDataShape, "圆形");
    d->OnSelChangeShape();
    EXPECT_EQ(Headings(d->m_gridData), (SelectionTexts{"序号", "桩编号", "纵向距离", "横向距离", "直径D"}));
    // 圆形 has one column fewer than 四边形, and the values are not converted: 5, entered as 横向长度A, now
    // stands under 直径D, and the 3 of 纵向长度B has no column left.
    EXPECT_EQ(Row(d->m_gridData, 0), (SelectionTexts{"*-1", "0", "0", "5"}));
    EXPECT_EQ(d->m_gridData.m_arrColAttrib[1].m_nType, 9);
    EXPECT_EQ(d->m_gridData.m_arrColAttrib[1].m_arrChoices.GetSize(), 20);
    EXPECT_EQ(d->m_gridData.m_arrColAttrib[4].m_nType, 4);
}

TEST_F(TemplateSelection, TemplateTabReturnsTheCallsChosen)
{
    struct Case {
        const char* part;
        SelectionTexts results;
    };
    // The whole call returns the bare name. The call by parts returns one text per distinct part
    // in order of first appearance, so T's rows 桩基, 承台, 桩基 give two texts, not three.
    const Case cases[] = {
        {"全部(整体调用)", {"T"}},
        {"全部(分结构调用)", {"T-桩基", "T-承台"}},
        {"承台", {"T-承台"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        const auto d = Open("T");
        Choose(d->m_cbPart, c.part);
        d->OnSelChangePart();
        d->OnOK();
        ASSERT_TRUE(d->IsModalSessionEnded());
        EXPECT_EQ(d->GetModalResult(), IDOK);
        EXPECT_EQ(d->m_nMode, 0);
        EXPECT_EQ(d->m_bStructureData, 0);
        EXPECT_EQ(Results(*d), c.results);
    }
    EXPECT_TRUE(Responder().Messages().empty());
}

TEST_F(TemplateSelection, DataTabReturnsTheCleanedStructureOrSaysWhatIsWrong)
{
    struct Case {
        const char* name;
        const char* part;
        const char* rows;
        const char* message;        // empty: closed with this result
        const char* result;
    };
    // The part loses blanks as well as - and ;, which separate the fields of calls and structure
    // texts: " 承-台; " becomes 承台, while " -;" becomes empty and is refused. In the bad size the
    // fourth value, 横向长度A, is 0.
    const Case cases[] = {
        {"part cleaned", " 承-台; ", "*C1;0;0;5;3", "", "承台;四边形|*C1;0;0;5;3"},
        {"no rows", "承台", "", "请先输入桥梁结构数据", ""},
        {"part of separators only", " -;", "*C1;0;0;5;3", "结构部位名称必须输入", ""},
        {"bad size", "承台", "*C1;0;0;0;3", "结构数据有误:桥梁结构形式为四边形，结构尺寸中纵横向长度不应为0。", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Responder().ClearEvents();
        // The dialog opens on a valid structure before part and rows are overwritten, so a refusal
        // comes from the case's own values.
        const auto d = Open("承台;四边形|*C1;0;0;1;1");
        d->m_cbDataPart->setEditText(ToQString(c.part));
        d->m_gridData.SetTableText(c.rows, '|', ';');
        d->OnOK();
        if (*c.message) {
            EXPECT_FALSE(d->IsModalSessionEnded());
            EXPECT_EQ(Responder().Messages(), (std::vector<CString>{c.message}));
            EXPECT_EQ(g_nLastStructureSelMode, CQlJgMbSelDlg::ModeData);
            continue;
        }
        ASSERT_TRUE(d->IsModalSessionEnded());
        EXPECT_EQ(d->m_bStructureData, 1);
        EXPECT_EQ(Results(*d), (SelectionTexts{c.result}));
    }
}

TEST_F(TemplateSelection, TemplateTabRefusesOkWithoutTemplateOrWhileEditing)
{
    // An empty text opens on the remembered tab, so the template tab has to be remembered to get
    // there without a template.
    g_nLastStructureSelMode = CQlJgMbSelDlg::ModeTemplate;
    auto d = Open("");
    d->OnOK();
    EXPECT_FALSE(d->IsModalSessionEnded());
    d = Open("T");
    d->OnTemplateEdit();
    d->OnOK();
    EXPECT_FALSE(d->IsModalSessionEnded());
    EXPECT_EQ(Responder().Messages(), (std::vector<CString>{"请先选择模板，如不选择调用模板，可选择直接录入数据",
                                                            "已启用模板编辑，请在点“结束模板编辑”，后再点确定。"}));
}

TEST_F(TemplateSelection, ConvertToDataCopiesTheTemplatesStructures)
{
    const auto d = Open("T");
    d->OnConvert();
    ASSERT_TRUE(d->IsModalSessionEnded());
    EXPECT_EQ(d->GetModalResult(), IDOK);
    EXPECT_EQ(d->m_nMode, 1);
    // One text per template row, in template order. The two piles are not merged as in a call by
    // parts, since each text carries its own sizes.
    EXPECT_EQ(Results(*d), (SelectionTexts{"桩基;圆形|1;0;-2;1", "承台;四边形|*C1;0;0;6;3", "桩基;圆形|2;0;2;1"}));
    EXPECT_EQ(g_nLastStructureSelMode, CQlJgMbSelDlg::ModeData) << "only OK remembers the tab";
}

TEST_F(TemplateSelection, OnlyOkRemembersTheTab)
{
    // The order matters: Cancel is tried while the data tab is still the remembered one, and the
    // last step relies on the OK before it.
    auto d = Open("T");
    d->OnCancel();
    EXPECT_EQ(g_nLastStructureSelMode, CQlJgMbSelDlg::ModeData);
    d = Open("T");
    d->OnOK();
    EXPECT_EQ(g_nLastStructureSelMode, CQlJgMbSelDlg::ModeTemplate);
    d = Open("");
    EXPECT_EQ(d->m_nMode, CQlJgMbSelDlg::ModeTemplate) << "an empty cell opens where the last OK was";
}

TEST_F(TemplateSelection, TabChangeSwitchesTheControlsAndEndsEditing)
{
    const auto d = Open("T");
    d->OnTemplateEdit();
    EXPECT_EQ(d->m_bEditTemplate, 1);
    EXPECT_FALSE(d->m_cbTemplate->isEnabled());
    EXPECT_EQ(FromQString(d->m_btnEditTemplate->text()), "结束模板编辑");
    EXPECT_EQ(d->m_gridTemplate.m_arrColAttrib[2].m_nType, 11);
    // No handler is called by hand: changing the tab's index alone must switch the mode. The
    // template was not changed, so no answer to a save dialog is prepared.
    d->m_tab->setCurrentIndex(CQlJgMbSelDlg::ModeData);
    EXPECT_EQ(d->m_nMode, 1);
    EXPECT_EQ(d->m_bEditTemplate, 0);
    EXPECT_EQ(FromQString(d->m_btnConvert->text()), "转为模板");
    EXPECT_FALSE(d->m_gridData.isHidden());
    d->m_tab->setCurrentIndex(CQlJgMbSelDlg::ModeTemplate);
    EXPECT_EQ(d->m_gridTemplate.m_arrColAttrib[2].m_nType, 13) << "browsing only";
    EXPECT_EQ(d->m_gridTemplate.GetRowCount(), 4) << "the grid keeps its rows";
}

} // namespace
