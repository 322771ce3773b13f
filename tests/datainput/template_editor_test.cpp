// The structure template editor opened on the template table (command 2087) and from the template
// selection: the columns of a shape, the checks of OK, renaming a template through the bridge
// model and the table, its layout, and the CAD import it points elsewhere for.

#include "data_view_fixture.h"

#include "bridge/ui/ql_jg_mb_dlg.h"
#include "geometry/number_text.h"
#include "platform/codepage.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <memory>

namespace {

using EditorTexts = std::vector<CString>;

// Reaches the template editor by two routes. ShowTemplates and Edit run it from the template
// table, with its answer queued at the responder, so the effect on the bridge model and the grid
// can be read afterwards. OpenEmbedded builds the dialog alone from texts, and the test then calls
// its handlers and reads its members.
class TemplateEditor : public DataViewFixture {
protected:
    void TearDown() override
    {
        // ShowTemplates points this global at the fixture's m_view, which ends with the test; left
        // set, it would dangle in the next one.
        g_pDataView = nullptr;
        DataViewFixture::TearDown();
    }

    // The template table with "T" of two rows (the second shows no name) and "U"; piers of
    // bridge "甲桥" call T, its piles and U.
    void ShowTemplates()
    {
        // Both arrays are emptied first because the tests address template rows 0 to 2 and bridge
        // 0 by index.
        m_bridges.m_aJgMb.RemoveAll();
        m_bridges.m_aQl.RemoveAll();
        const char* const rows[][4] = {{"T", "桩基", "圆形", "1;0;0;1"},
                                       {"T", "承台", "四边形", "*C1;0;0;3;3"},
                                       {"U", "承台", "四边形", "*C1;0;0;3;3"}};
        for (const auto& [name, part, shape, sizes] : rows) {
            CBridge::CQlJg row;
            row.m_strMbName = name;
            row.m_strPart = part;
            row.m_strForm = shape;
            row.m_strSize = sizes;
            m_bridges.m_aJgMb.Add(row);
        }
        CBridge::CQl bridge;
        bridge.m_strName = "甲桥";
        // A pier names a whole template ("T") or one part of it after a hyphen ("T-桩基"), so a
        // rename has to find both forms.
        for (const char* structure : {"T", "T-桩基", "U"}) {
            CBridge::CQlDt pier;
            pier.m_strJg = structure;
            bridge.m_aDt.Add(pier);
        }
        m_bridges.m_aQl.Add(bridge);
        g_pDataView = &m_view;
        m_view.ShowDataType("PMZD_QLDTMB");
        // Flag and events are cleared last, so what a test reads later comes from its own edits
        // and not from this setup.
        m_doc.SetModifiedFlag(FALSE);
        Responder().ClearEvents();
    }

    // Command 2087 on the row with the editor answered by result after filler acted on it.
    void Edit(int row, int result, std::function<void(CQlJgMbDlg&)> filler)
    {
        m_view.m_List.SetCurCell(row, 4);
        // The answer is queued before the command because the dialog opens and closes inside
        // OnCommand; the filler gets its turn while it is open.
        Responder().AnswerDialog<CQlJgMbDlg>(result, std::move(filler));
        // A failed ASSERT leaves just this helper; the calling test carries on.
        ASSERT_TRUE(m_view.OnCommand(CDataView::ID_PIER_TEMPLATE_DIALOG));
        Responder().VerifyAllAnswersUsed();
    }

    static std::unique_ptr<CQlJgMbDlg> OpenEmbedded(const char* shape, const char* sizes, int readOnly)
    {
        auto dialog = std::make_unique<CQlJgMbDlg>();
        // The members are filled before BeginModalSession, as the grid and the boxes take their
        // opening contents from them.
        dialog->m_bEmbedded = 1;
        dialog->m_bReadOnly = readOnly;
        dialog->m_strOldName = dialog->m_strName = "T";
        dialog->m_strPart = "承台";
        dialog->m_strForm = shape;
        dialog->m_strPositionSizes = sizes;
        dialog->BeginModalSession();
        return dialog;
    }

    EditorTexts NameColumn()
    {
        EditorTexts names;
        // Runs over the whole grid, including the blank input row at the end, so three stored rows
        // give four entries.
        for (int r = 0; r < m_view.m_List.GetRowCount(); ++r)
            names.push_back(m_view.m_List.GetCellText(r, 1));
        return names;
    }
    EditorTexts PierStructures() const
    {
        EditorTexts texts;
        for (const CBridge::CQlDt& pier : m_bridges.m_aQl[0].m_aDt)
            texts.push_back(pier.m_strJg);
        return texts;
    }
};

TEST_F(TemplateEditor, ColumnsFollowTheShape)
{
    // A null lastHint means that the hint of the last column is not compared for that shape.
    struct Case {
        const char* shape;
        EditorTexts headings;
        const char* lastHint;
    };
    const Case cases[] = {
        {"圆形", {"序号", "桩编号", "纵向距离", "横向距离", "直径D"}, "该桩直径"},
        {"其他", {"序号", "角点编号", "纵向距离", "横向距离", "弧半径R"}, nullptr},
        {"四边形", {"序号", "首点编号", "纵向距离", "横向距离", "横向长度A", "纵向长度B"}, "该结构尺寸的纵向长度，输入负值可以表示垂直于横向"},
        {"圆端形", {"序号", "首点编号", "纵向距离", "横向距离", "横向长度A", "纵向长度B"}, nullptr},
        {"", {"序号", "首点编号", "纵向距离", "横向距离", "横向长度A", "纵向长度B"}, nullptr},
        {"圆角形", {"序号", "首点编号", "纵向距离", "横向距离", "横向长度A", "纵向长度B", "圆角半径R"}, "该结构尺寸的圆角半径R"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        // The sizes count upwards so that a field is recognised by its column: field n lands in
        // column n. 圆形 ends at column 4 and shows "4", 圆角形 ends at column 6 and shows "6"; the
        // fields beyond the last column have no cell.
        const auto d = OpenEmbedded(c.shape, "1;2;3;4;5;6", 0);
        EditorTexts headings;
        for (int col = 0; col < d->m_grid.GetColumnCount(); ++col)
            headings.push_back(d->m_grid.GetColumnTitle(col));
        EXPECT_EQ(headings, c.headings);
        const int last = d->m_grid.GetColumnCount() - 1;
        if (c.lastHint) {
            EXPECT_EQ(d->m_grid.m_arrColAttrib[last].m_strTip, c.lastHint);
        }
        EXPECT_EQ(d->m_grid.m_arrColAttrib[1].m_nType, 9);
        EXPECT_EQ(d->m_grid.m_arrColAttrib[last].m_nType, 4);
        EXPECT_EQ(d->m_grid.GetCellText(0, last), FormatInt(last));
    }
}

TEST_F(TemplateEditor, ReadOnlyShowsAndReturnsTheSizesAsHandedIn)
{
    const auto d = OpenEmbedded("四边形", "*C1;0;0;3;3", 1);
    EXPECT_TRUE(d->m_cbNewName->isHidden());
    EXPECT_TRUE(d->m_btnCadImport->isHidden());
    EXPECT_FALSE(d->m_cbPart->isEnabled());
    EXPECT_FALSE(d->m_cbShape->isEnabled());
    for (int col = 1; col < d->m_grid.GetColumnCount(); ++col) {
        EXPECT_EQ(d->m_grid.m_arrColAttrib[col].m_nType, 13);
    }
    // Written straight into the grid to make it differ from the text handed in. A result rebuilt
    // from the cells would read "*C1;0;0;9;3", so the unchanged text shows that a read-only OK
    // ignores the grid.
    d->m_grid.SetCellText(0, 4, "9");
    d->OnOK();
    EXPECT_EQ(d->GetModalResult(), IDOK);
    EXPECT_EQ(d->m_strPositionSizes, "*C1;0;0;3;3");
}

TEST_F(TemplateEditor, OkNeedsAPartAndAShape)
{
    auto d = OpenEmbedded("四边形", "*C1;0;0;3;3", 0);
    // A part made of nothing but blanks and hyphens counts as not entered.
    d->m_cbPart->setEditText(ToQString(" - - "));
    d->OnOK();
    EXPECT_FALSE(d->IsModalSessionEnded());
    // The part is valid here, which leaves the empty shape as the sole reason for refusal.
    // Assigning d destroys the first dialog, but the responder keeps its message.
    d = OpenEmbedded("", "*C1;0;0;3;3", 0);
    d->OnOK();
    EXPECT_FALSE(d->IsModalSessionEnded());
    // Two refusals give exactly two messages, in the order of the dialogs; a refused OK also
    // leaves the session open for another try.
    EXPECT_EQ(Responder().Messages(), (EditorTexts{"结构部位名称必须输入", "结构形式名称必须选择"}));

    d = OpenEmbedded("四边形", "*C1;0;0;3;3", 0);
    d->m_cbPart->setEditText(ToQString("承 台"));
    // Column 4 holds the fourth field, so "*C1;0;0;3;3" comes back as "*C1;0;0;4;3": an editable
    // OK does rebuild the sizes from the grid.
    d->m_grid.SetCellText(0, 4, "4");
    d->OnOK();
    EXPECT_EQ(d->GetModalResult(), IDOK);
    EXPECT_EQ(d->m_strPart, "承 台") << "returned as typed";
    EXPECT_EQ(d->m_strPositionSizes, "*C1;0;0;4;3");
}

TEST_F(TemplateEditor, EmptiedNameKeepsTheRowInItsTemplate)
{
    ShowTemplates();
    // Row 0 shows the name T and row 1 shows a blank for the same template; a blank new name must
    // leave both where they are.
    for (int row : {0, 1}) {
        SCOPED_TRACE(row);
        Edit(row, IDOK, [](CQlJgMbDlg& d) { d.m_cbNewName->setEditText(ToQString("  ")); });
    }
    EXPECT_EQ(NameColumn(), (EditorTexts{"T", "", "U", ""}));
    // Read from the model because the grid cell is blank for a continued row and would not tell
    // whether the name had been lost.
    EXPECT_EQ(m_bridges.m_aJgMb[1].m_strMbName, "T");
}

// OnRename works on the model at once, after a confirmed question, so closing with IDCANCEL does
// not take it back. The first pass declines the question and finds everything unchanged; the
// second accepts it.
TEST_F(TemplateEditor, RenameReachesTheModelAndTheTableEvenWhenCancelled)
{
    ShowTemplates();
    Edit(0, IDCANCEL, [](CQlJgMbDlg& d) {
        EXPECT_EQ(FromQString(d.m_editOldName->text()), "T");
        d.m_cbNewName->setEditText(ToQString("A-B"));
        // Queued ahead of OnRename, which asks its question before it returns.
        Responder().AnswerMessageBox(IDNO, "是否替代");
        d.OnRename();
    });
    EXPECT_EQ(NameColumn(), (EditorTexts{"T", "", "U", ""}));
    EXPECT_EQ(PierStructures(), (EditorTexts{"T", "T-桩基", "U"}));
    EXPECT_FALSE(m_doc.IsModified());
    // Drops the declined question, so the messages counted below belong to the second pass alone.
    Responder().ClearEvents();

    Edit(0, IDCANCEL, [](CQlJgMbDlg& d) {
        // The semicolon is refused before any question is asked, so no answer is queued for this
        // call.
        d.m_cbNewName->setEditText(ToQString("A;B"));
        d.OnRename();
        // Outer blanks are dropped and the hyphen becomes "~". In a reference such as "A~B-桩基" the
        // one hyphen left is then the one between template and part.
        d.m_cbNewName->setEditText(ToQString(" A-B "));
        Responder().AnswerMessageBox(IDYES, "是否替代");
        d.OnRename();
        EXPECT_EQ(FromQString(d.m_editOldName->text()), "A~B");
    });
    EXPECT_EQ(NameColumn(), (EditorTexts{"A~B", "", "U", ""}));
    EXPECT_EQ(m_bridges.m_aJgMb[0].m_strMbName, "A~B");
    EXPECT_EQ(m_bridges.m_aJgMb[1].m_strMbName, "A~B");
    // Two of the three references change, one of each form, which is the count of 2 in the closing
    // message; U is left alone.
    EXPECT_EQ(PierStructures(), (EditorTexts{"A~B", "A~B-桩基", "U"}));
    EXPECT_TRUE(m_doc.IsModified());
    const std::vector<CString> messages = Responder().Messages();
    // The three are the refusal, the question and the report; the question at index 1 was already
    // matched by its queued answer.
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0], "模板名称不应包含分号逗号等特殊字符。");
    EXPECT_EQ(messages[2], "模板名称已经由：\nT\n更换为：\nA~B\n并同步更新了桥梁数据中的2处调用。");
}

TEST_F(TemplateEditor, GrowsFromItsOpeningSizeWithTheButtonsOnTheBottomEdge)
{
    const auto d = OpenEmbedded("四边形", "", 0);
    EXPECT_EQ(d->minimumSize(), d->size());
    // Taken before the resize, since ArrangeControls moves the controls and the checks compare
    // with the opening positions.
    const QRect cancel = d->m_btnCancel->geometry();
    const QRect grid = d->m_grid.geometry();
    d->resize(d->width() + 100, d->height() + 80);
    // The window system applies the new size when its events are processed.
    QApplication::processEvents();
    d->ArrangeControls();
    // The button moves down with the extra height but keeps its left edge although the window is
    // 100 wider; the grid takes up both the width and the height.
    EXPECT_EQ(d->m_btnCancel->geometry(), cancel.translated(0, 80));
    EXPECT_EQ(d->m_grid.width(), grid.width() + 100);
    EXPECT_EQ(d->m_grid.geometry().bottom(), grid.bottom() + 80);
    // The cast cuts towards zero before the step is multiplied. A width of 75 gives -112, so the
    // help button lies 336 to the left of Cancel, not 337.
    const int step = static_cast<int>(cancel.width() * -1.5);
    EXPECT_EQ(d->m_btnOK->geometry(), cancel.translated(step, 80));
    EXPECT_EQ(d->m_btnHelp->geometry(), cancel.translated(3 * step, 80));
}

TEST_F(TemplateEditor, CadImportPointsToThePierCentreDialog)
{
    ShowTemplates();
    Edit(0, IDCANCEL, [](CQlJgMbDlg& d) {
        d.OnImportFromCad();
        EXPECT_EQ(d.GetModalResult(), IDCANCEL);
    });
    ASSERT_TRUE(m_view.OnCommand(CDataView::ID_CONTEXT_CAD_IMPORT));
    // The editor's button and the context command of the table each answer with a text of their
    // own, in this order, and neither touches the document.
    EXPECT_EQ(Responder().Messages(),
              (EditorTexts{"请在“墩台中心与轴向”对话框中点“从CAD导入”，导入墩台中心、轴线和桥梁结构。",
                           "本功能暂不提供从CAD导入数据，请在表格中输入或从文本文件导入。"}));
    EXPECT_FALSE(m_doc.IsModified());
}

} // namespace
