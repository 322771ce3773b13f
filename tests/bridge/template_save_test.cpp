// Templates saved from the selection dialog: the save dialog's name check and warnings, where the
// saved structures go in the template list, and the template grid's editing that leads there.

#include "bridge_template_rows.h"

#include "app/process_objects.h"
#include "bridge/bridge.h"
#include "bridge/ui/ql_jg_mb_save_dlg.h"
#include "bridge/ui/ql_jg_mb_sel_dlg.h"
#include "document/vaza_doc.h"
#include "platform/codepage.h"
#include "scripted_interaction.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using SavedTexts = std::vector<CString>;

CString WithoutCarriageReturns(CString text)
{
    text.Remove('\r');
    return text;
}

class TemplateSave : public ::testing::Test {
protected:
    // Only the test's templates: "F" of five structures between "A" and "T" of a pile, a cap and
    // a pile; bridge "甲桥" whose piers 1#墩 and 2#墩 call T's caps.
    void SetUp() override
    {
        g_pBridge = &m_bridges;
        // The tab a dialog ended with outlives it; every test starts from the program's start.
        g_nLastStructureSelMode = CQlJgMbSelDlg::ModeData;
        m_bridges.m_aJgMb.RemoveAll();
        m_bridges.m_aQl.RemoveAll();
        AddTemplateRow(m_bridges, "A", "桩基", "圆形", "1;0;0;1");
        for (const char* part : {"桩基", "承台", "系梁", "墩柱", "盖梁"})
            AddTemplateRow(m_bridges, "F", part, "四边形", "*C1;0;0;2;2");
        AddTemplateRow(m_bridges, "T", "桩基", "圆形", "1;0;-2;1");
        AddTemplateRow(m_bridges, "T", "承台", "四边形", "*C1;0;0;6;3");
        AddTemplateRow(m_bridges, "T", "桩基", "圆形", "2;0;2;1");
        CBridge::CQl bridge;
        bridge.m_strName = "甲桥";
        for (const char* pier : {"1#墩", "2#墩"}) {
            CBridge::CQlDt row;
            row.m_strName = pier;
            row.m_strJg = "T-承台";
            bridge.m_aDt.Add(row);
        }
        m_bridges.m_aQl.Add(bridge);
        m_bridges.m_bJgMbChecked = 1;
        m_doc.SetModifiedFlag(FALSE);
    }
    void TearDown() override { g_pBridge = nullptr; }

    // "name:part:size" of every template row.
    SavedTexts Rows() const
    {
        SavedTexts rows;
        for (const CBridge::CQlJg& row : m_bridges.m_aJgMb)
            rows.push_back(row.m_strMbName + ":" + row.m_strPart + ":" + row.m_strSize);
        return rows;
    }

    std::unique_ptr<CQlJgMbSaveDlg> OpenSaveDialog(const char* oldName, const char* newName, const char* part)
    {
        auto dialog = std::make_unique<CQlJgMbSaveDlg>(m_bridges);
        dialog->m_strOldName = oldName;
        dialog->m_strNewName = newName;
        dialog->m_strSavePart = part;
        dialog->BeginModalSession();
        return dialog;
    }

    static std::unique_ptr<CQlJgMbSelDlg> OpenSelection(const char* text)
    {
        auto dialog = std::make_unique<CQlJgMbSelDlg>();
        dialog->m_strText = text;
        dialog->m_strLabel = "甲桥1#墩";
        dialog->BeginModalSession();
        return dialog;
    }

    // The save dialog, when it comes, is answered by saving under name (empty: into the edited
    // template).
    static void AnswerSave(const char* name)
    {
        Responder().AnswerDialog<CQlJgMbSaveDlg>(IDOK, [name](CQlJgMbSaveDlg& d) {
            if (*name) {
                d.m_radioNew->setChecked(true);
                d.OnNewTemplate();
                d.m_cbNewName->setEditText(ToQString(name));
            } else {
                d.m_radioExisting->setChecked(true);
                d.OnSaveToExisting();
            }
        });
    }

    CVazaDoc m_doc;
    CBridge m_bridges;
};

TEST_F(TemplateSave, SaveDialogChecksTheName)
{
    // Structures given directly: no template to save into.
    auto d = OpenSaveDialog("", "甲桥1#墩", "承台");
    EXPECT_FALSE(d->m_radioExisting->isEnabled());
    EXPECT_TRUE(d->m_radioNew->isChecked());
    EXPECT_EQ(FromQString(d->m_cbNewName->currentText()), "甲桥1#墩");
    EXPECT_EQ(FromQString(d->m_editCheck->toPlainText()), "该模板名称无重复。");

    // Several structures back into their own template overwrite nothing.
    d = OpenSaveDialog("T", "甲桥1#墩", "");
    d->m_radioExisting->setChecked(true);
    d->OnSaveToExisting();
    EXPECT_FALSE(d->m_cbNewName->isEnabled());
    EXPECT_EQ(FromQString(d->m_editCheck->toPlainText()), "该模板名称无重复。");
    d->OnOK();
    EXPECT_EQ(d->GetModalResult(), IDOK);
    EXPECT_EQ(d->m_strSaveName, "T");

    // A typed name is cleaned of blanks and separators; the combo keeps what was typed.
    d = OpenSaveDialog("T", "", "");
    d->m_cbNewName->setEditText(ToQString(" A B-C;D "));
    d->OnEditChangeName();
    EXPECT_EQ(d->m_strSaveName, "ABCD");
    EXPECT_EQ(FromQString(d->m_cbNewName->currentText()), " A B-C;D ");
    EXPECT_TRUE(Responder().Messages().empty());
}

TEST_F(TemplateSave, SaveDialogWarnsOfWhatWouldBeOverwrittenAndWhoCallsIt)
{
    // One cap into T, whose caps two piers call: both listed, one per line.
    auto d = OpenSaveDialog("T", "", "承台");
    d->m_radioExisting->setChecked(true);
    d->OnSaveToExisting();
    const CString warning = "该模板名称已存在，并且已在以下桥梁数据中调用：\r\n甲桥:1#墩\r\n2#墩\r\n继续保存将覆盖原有模板。";
    EXPECT_EQ(WithoutCarriageReturns(FromQString(d->m_editCheck->toPlainText())), WithoutCarriageReturns(warning));
    Responder().AnswerMessageBox(IDNO, "是否继续？");
    d->OnOK();
    EXPECT_FALSE(d->IsModalSessionEnded()) << "No leaves the dialog open";
    Responder().AnswerMessageBox(IDYES, "是否继续？");
    d->OnOK();
    EXPECT_EQ(d->GetModalResult(), IDOK);
    EXPECT_EQ(Responder().Messages().back(), warning + "\n是否继续？");

    // A new name that no template has, or one of a part the template lacks, warns of nothing.
    d = OpenSaveDialog("T", "F", "墩身");
    d->OnEditChangeName();
    EXPECT_EQ(FromQString(d->m_editCheck->toPlainText()), "该模板名称无重复。");
    Responder().VerifyAllAnswersUsed();
}

TEST_F(TemplateSave, EmptyNameIsRefused)
{
    const auto d = OpenSaveDialog("T", "", "");
    d->m_cbNewName->setEditText(ToQString(" - ;"));
    d->OnOK();
    EXPECT_FALSE(d->IsModalSessionEnded());
    EXPECT_EQ(Responder().Messages(), (std::vector<CString>{"模板名称不能为空，请输入模板名称。"}));
}

TEST_F(TemplateSave, EditedTemplateGridReplacesTheTemplateItIsSavedAs)
{
    struct Case {
        const char* name;
        const char* opened;         // the cell the dialog opens with
        const char* saveAs;         // empty: into the edited template
        bool overwrites;
        SavedTexts rows;
    };
    const CString f = ":*C1;0;0;2;2";
    const Case cases[] = {
        {"three over five, at the first one's place", "T", "F", true,
         {"A:桩基:1;0;0;1", "F:桩基:1;0;-2;1", "F:承台:*C1;0;0;6;3", "F:桩基:2;0;2;1", "T:桩基:1;0;-2;1",
          "T:承台:*C1;0;0;6;3", "T:桩基:2;0;2;1"}},
        {"one part over that part only", "T-承台", "F", true,
         {"A:桩基:1;0;0;1", "F:桩基" + f, "F:承台:*C1;0;0;6;3", "F:系梁" + f, "F:墩柱" + f, "F:盖梁" + f,
          "T:桩基:1;0;-2;1", "T:承台:*C1;0;0;6;3", "T:桩基:2;0;2;1"}},
        {"a part the template lacks goes before its first structure", "T-承台", "A", false,
         {"A:承台:*C1;0;0;6;3", "A:桩基:1;0;0;1", "F:桩基" + f, "F:承台" + f, "F:系梁" + f, "F:墩柱" + f,
          "F:盖梁" + f, "T:桩基:1;0;-2;1", "T:承台:*C1;0;0;6;3", "T:桩基:2;0;2;1"}},
        {"a new name goes at the end", "T-桩基", "N", false,
         {"A:桩基:1;0;0;1", "F:桩基" + f, "F:承台" + f, "F:系梁" + f, "F:墩柱" + f, "F:盖梁" + f,
          "T:桩基:1;0;-2;1", "T:承台:*C1;0;0;6;3", "T:桩基:2;0;2;1", "N:桩基:1;0;-2;1", "N:桩基:2;0;2;1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Responder().ClearEvents();
        const auto d = OpenSelection(c.opened);
        d->OnTemplateEdit();
        d->m_gridTemplate.SendNotice(CListEx::NOTIFY_DATA_CHANGED);
        AnswerSave(c.saveAs);
        if (c.overwrites)
            Responder().AnswerMessageBox(IDYES, "继续保存将覆盖原有模板。");
        d->OnTemplateEdit();
        Responder().VerifyAllAnswersUsed();
        EXPECT_EQ(d->m_bEditTemplate, 0);
        EXPECT_EQ(d->m_bTemplateChanged, 0);
        EXPECT_EQ(Rows(), c.rows);
        EXPECT_EQ(m_bridges.m_bJgMbChecked, 0);
        EXPECT_TRUE(m_doc.IsModified());
        EXPECT_EQ(d->m_strTemplate, c.saveAs);
    }
}

TEST_F(TemplateSave, EndingAnUnchangedEditSavesNothing)
{
    const auto d = OpenSelection("T");
    d->OnTemplateEdit();
    d->OnTemplateEdit();
    EXPECT_EQ(d->m_bEditTemplate, 0);
    EXPECT_FALSE(m_doc.IsModified());
    EXPECT_TRUE(Responder().Events().empty()) << "no save dialog, no message";
}

TEST_F(TemplateSave, RowThatFailsItsCheckKeepsEditingOn)
{
    const auto d = OpenSelection("T");
    d->OnTemplateEdit();
    d->m_gridTemplate.SetCellText(1, 3, "*C1;0;0;0;3");
    d->m_gridTemplate.SendNotice(CListEx::NOTIFY_DATA_CHANGED);
    const SavedTexts before = Rows();
    d->OnTemplateEdit();
    EXPECT_EQ(Responder().Messages(),
              (std::vector<CString>{"第2行数据有误：桥梁结构形式为四边形，结构尺寸中纵横向长度不应为0。\n无法保存模板。"}));
    EXPECT_EQ(d->m_bEditTemplate, 1);
    EXPECT_EQ(Rows(), before);

    // A cancelled save changes nothing either.
    d->m_gridTemplate.SetCellText(1, 3, "*C1;0;0;4;3");
    Responder().AnswerDialog<CQlJgMbSaveDlg>(IDCANCEL);
    d->OnTemplateEdit();
    EXPECT_EQ(d->m_bEditTemplate, 1);
    EXPECT_EQ(Rows(), before);
    EXPECT_FALSE(m_doc.IsModified());
}

TEST_F(TemplateSave, TypedStructureBecomesATemplatePartTheCellCalls)
{
    const auto d = OpenSelection("承台;四边形|*C1;0;0;8;4");
    AnswerSave("T");
    Responder().AnswerMessageBox(IDYES, "继续保存将覆盖原有模板。");
    d->OnConvert();
    Responder().VerifyAllAnswersUsed();
    ASSERT_TRUE(d->IsModalSessionEnded());
    EXPECT_EQ(d->GetModalResult(), IDOK);
    EXPECT_EQ(d->m_nMode, 0);
    EXPECT_EQ(SavedTexts(d->m_arrSelected.begin(), d->m_arrSelected.end()), (SavedTexts{"T-承台"}));
    EXPECT_EQ(Rows()[7], "T:承台:*C1;0;0;8;4");
    EXPECT_EQ(Rows().size(), 9u);
    EXPECT_EQ(g_nLastStructureSelMode, CQlJgMbSelDlg::ModeData) << "the remembered tab is OK's alone";
}

} // namespace
