// The segment dialog of line and template cells driven through its buttons: the cell's text in and
// out, the inserters, the reference template, the CAD imports, the mirror and the reversal.

#include "data_view_fixture.h"

#include "app/select_dlg.h"
#include "crosssection/template_row.h"
#include "crosssection/ui/get_hdm_data_dlg.h"
#include "graphics/input_cad_dlg.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <utility>
#include <vector>

namespace {

using Points = std::vector<std::pair<double, double>>;

// Fixture for driving the dialog while it is modal. A test hands Run a cell text and a body; Run
// queues the body as the scripted answer, opens the dialog and returns the text left in m_strData.
// Inside the body, buttons are clicked and Rows reads the grid. A click that opens a further
// dialog needs its answer queued before the click.
class SectionDataDialog : public DataViewFixture {
protected:
    void SetUp() override
    {
        DataViewFixture::SetUp();
        // The global points at a member of this fixture, so it is set for each test once the base
        // has set up, and cleared in TearDown before the member goes.
        g_pDataView = &m_view;
    }
    void TearDown() override
    {
        g_pDataView = nullptr;
        DataViewFixture::TearDown();
    }

    // Shows the key with its cell current at column col, runs the dialog on the text and returns
    // the text after the answer; body acts on the opened dialog.
    CString Run(const char* key, const char* text, const std::function<void(CGetHdmDataDlg&)>& body,
                int answer = IDOK, int controlType = 0, int col = 4)
    {
        // The current column matters to the ground-line import: column 3 is the left side and
        // column 4, the default, the right.
        LayOutColumns(key, 4, {{"100"}});
        m_view.m_List.SetCurCell(0, col);
        CGetHdmDataDlg dialog;
        dialog.m_strData = text;
        dialog.m_bCadImport = 1;
        dialog.m_bControlType = controlType;
        // Queued before DoModal, which does not return until the dialog has closed. Capturing body
        // by reference is enough, because the answer runs inside this call.
        Responder().AnswerDialog<CGetHdmDataDlg>(answer, [&body](CGetHdmDataDlg& d) { body(d); });
        dialog.DoModal();
        Responder().VerifyAllAnswersUsed();
        // Callers that answer IDCANCEL ignore this text and make their checks inside the body
        // instead.
        return dialog.m_strData;
    }

    static void AnswerCad(const Points& vertices)
    {
        // The vertices are captured by value: the answer runs later, at the click on the import
        // button, when a list written directly in the call no longer exists.
        Responder().AnswerDialog<CInputCadDlg>(IDOK, [vertices](CInputCadDlg& cad) {
            for (const auto& [x, y] : vertices)
                AddCadPt(cad.m_arrVertices, x, y, CCadPt::kUnsetZ, 0.0, CString());
        });
    }

    // The data rows, their columns joined by ";".
    static std::vector<CString> Rows(CGetHdmDataDlg& d)
    {
        std::vector<CString> rows;
        // The last row is left out, because the grid keeps an empty one after the data. Column 0
        // is skipped as well, so two data columns give "1;2" and three give "1;2;".
        for (int r = 0; r < d.m_grid.GetRowCount() - 1; ++r) {
            CString row;
            for (int c = 1; c < d.m_grid.GetColumnCount(); ++c)
                row += (c > 1 ? ";" : "") + d.m_grid.GetCellText(r, c);
            rows.push_back(row);
        }
        return rows;
    }
};

TEST_F(SectionDataDialog, TextsComeBackJoinedAsTheRowsStand)
{
    // Two columns without control type, three with it. The empty middle of "1;2||3;4" is kept as
    // the row ";", the trailing "|" of the second case adds no row, and "1;2;3;4" loses its third
    // and fourth fields. With control type a lone "3" is padded to "3;;".
    const struct Case {
        const char* in;
        int controlType;
        int rows;
        const char* out;
    } cases[] = {
        {"", 0, 0, ""},
        {"1.5;-6| 0%;2 |", 0, 2, "1.5;-6|0%;2"},
        {"1;2||3;4", 0, 3, "1;2|;|3;4"},
        {"1;2;3;4", 0, 1, "1;2"},
        {"1;2;最大8|3", 1, 2, "1;2;最大8|3;;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        const CString out = Run("HDM_LTBP", c.in, [&c](CGetHdmDataDlg& d) {
            EXPECT_EQ(static_cast<int>(Rows(d).size()), c.rows);
            // Holds for the empty text too: no data rows, and still one empty row.
            EXPECT_TRUE(d.m_grid.IsRowEmpty(d.m_grid.GetRowCount() - 1));
        }, IDOK, c.controlType);
        EXPECT_EQ(out, c.out);
    }
}

TEST_F(SectionDataDialog, SeparatorsTypedIntoACellBecomeFullWidthAndAreNamed)
{
    // ";" and "|" separate the fields and rows of the cell text, so a typed "2;5" would read back
    // as two fields. The full-width forms keep it one.
    const CString out = Run("HDM_LTBP", "1;2|3;4", [](CGetHdmDataDlg& d) {
        d.m_grid.SetCellText(0, 2, "2;5");
        d.m_grid.SetCellText(1, 1, "3|x");
    });
    EXPECT_EQ(out, "1;2；5|3｜x;4");
    // One message covers both cells, each named by its row counted from 1 and its heading: cell
    // (0, 2) is row 1 “高差”, cell (1, 1) is row 2 “平距”.
    const std::vector<CString> messages = Responder().Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].Find("第1行“高差”"), -1);
    EXPECT_NE(messages[0].Find("第2行“平距”"), -1);
}

TEST_F(SectionDataDialog, InsertersStartFromTheKindsSlopes)
{
    // Fill kinds fall: slope 1.5 with height -6, then a platform at -3%. Cut kinds rise: 1 with 6,
    // then 3%. The design line mixes the falling slope with the 3% platform.
    const struct Case {
        const char* key;
        const char* out;
    } cases[] = {
        {"HDM_LTBP", "1.5;-6|-3%;1"}, {"HDM_RGWTBP", "1.5;-6|-3%;1"}, {"HDM_LWBP", "1;6|3%;1"},
        {"HDM_RGWWBP", "1;6|3%;1"},   {"HDM_SJX", "1.5;-6|3%;1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(Run(c.key, "", [](CGetHdmDataDlg& d) {
                      // The grid is empty here, and no position question is scripted for this
                      // click.
                      d.m_btnAddSlope->click();
                      // The slope's row is now current: the platform goes to the end.
                      Responder().AnswerDialog<CSelectDlg>(IDOK);
                      d.m_btnAddPlatform->click();
                  }),
                  c.out);
    }
}

TEST_F(SectionDataDialog, DitchIsATrapezoidInsertedWhereTheUserChooses)
{
    // Top 2, bottom 0.6 and depth 0.8 leave (2 - 0.6) / 2 = 0.7 of width for each side, a slope of
    // 0.7 / 0.8 = 0.875. The ditch is thus three rows: down 0.8, flat for 0.6, up 0.8.
    const CString out = Run("HDM_RBG", "1;1|2;2|3;3", [](CGetHdmDataDlg& d) {
        d.m_cbDitchTop->setEditText("2");
        d.m_cbDitchBottom->setEditText("0.6");
        d.m_cbDitchDepth->setEditText("0.8");
        // Row index 2 is the third row, which is what the second choice names in its text.
        d.m_grid.SetCurCell(2, 1);
        Responder().AnswerDialog<CSelectDlg>(IDOK, [](CSelectDlg& select) {
            EXPECT_EQ(select.m_strPrompt, "请选择添加到的位置：");
            EXPECT_EQ(select.m_arrChoices[0], "添加到末尾");
            EXPECT_EQ(select.m_arrChoices[1], "插入到第3行前");
            select.m_radio[1]->setChecked(true);
        });
        d.m_btnAddDitch->click();
        // The ditch took rows 2 to 4, so the selection is on its last row and "3;3" has moved to
        // row 5.
        EXPECT_TRUE(d.m_grid.IsCellSelected(4, 1));
        // Cancelling the position question inserts nothing: the expected text holds no slope row.
        Responder().AnswerDialog<CSelectDlg>(IDCANCEL);
        d.m_btnAddSlope->click();
    });
    EXPECT_EQ(out, "1;1|2;2|0.875;-0.8|0%;0.6|0.875;0.8|3;3");

    const struct Zero {
        const char* box;
        const char* message;
    } zeros[] = {
        {"top", "水沟顶宽不可为0，如为特殊水沟，请直接在模板数据中输入"},
        {"bottom", "水沟底宽不可为0，如为特殊水沟，请直接在模板数据中输入"},
        {"depth", "水沟深不可为0，如为特殊水沟，请直接在模板数据中输入"},
        {"height", "坡面中坡高不可为0，向上为正，向下为负。如为平台，请使用平台添加。"},
        {"width", "平台宽度不可为0，如为垂直，请使用坡面添加。"},
    };
    for (const Zero& z : zeros) {
        SCOPED_TRACE(z.box);
        // Message records add up over the cases, and the check below compares the whole list with
        // a single message.
        Responder().ClearEvents();
        EXPECT_EQ(Run("HDM_RBG", "", [&z](CGetHdmDataDlg& d) {
                      const CString box = z.box;
                      // The box name picks the field set to zero and, further down, the button
                      // that reads it: three fields belong to the ditch, one to the slope and one
                      // to the platform.
                      QComboBox* combo = box == "top"      ? d.m_cbDitchTop
                                         : box == "bottom" ? d.m_cbDitchBottom
                                         : box == "depth"  ? d.m_cbDitchDepth
                                         : box == "height" ? d.m_cbSlopeHeight
                                                           : d.m_cbPlatformWidth;
                      combo->setEditText("0");
                      QPushButton* add = box == "height" ? d.m_btnAddSlope
                                         : box == "width" ? d.m_btnAddPlatform
                                                          : d.m_btnAddDitch;
                      add->click();
                  }),
                  "");
        EXPECT_EQ(Responder().Messages(), std::vector<CString>{z.message});
    }
}

TEST_F(SectionDataDialog, TemplatePolylinesFromCadBecomeSegments)
{
    // Each pair of vertices becomes one row. From (0, 0) to (2, 0.06) is 0.06 / 2 = 3% over width
    // 2; the vertical drop is "0;-1"; the last step, 1.5 across and 1 down, is "1.5;-1". The line
    // runs to the right, so the side question is not asked.
    EXPECT_EQ(Run("HDM_LTBP", "", [](CGetHdmDataDlg& d) {
                  AnswerCad({{0, 0}, {2, 0.06}, {2, -0.94}, {3.5, -1.94}});
                  d.m_btnImportCad->click();
              }),
              "3%;2|0;-1|1.5;-1");
    EXPECT_TRUE(Responder().EventsOf(CScriptedInteraction::Kind::MessageDlg).empty());

    // The same shape drawn to the left. Answer 0 keeps it as drawn, answer 1 mirrors it to the
    // right, and answer 2 walks it from the last vertex to the first: 1.5 across and 1 up, then up
    // 1, then -3% over 2.
    const Points left = {{0, 0}, {-2, 0.06}, {-2, -0.94}, {-3.5, -1.94}};
    const struct Case {
        int answer;
        const char* out;
    } cases[] = {{0, "3%;-2|0;-1|-1.5;-1"}, {1, "3%;2|-0;-1|1.5;-1"}, {2, "1.5;1|-0;1|-3%;2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        EXPECT_EQ(Run("HDM_SJX", "9;9", [&](CGetHdmDataDlg& d) {
                      AnswerCad(left);
                      // The row "9;9" is what brings up this question; the import into an empty
                      // grid above needed no such answer.
                      Responder().AnswerMessageBox(IDYES, "即将从CAD导入，将清空已输数据，是否继续？");
                      Responder().AnswerMessageDlg(c.answer, "应当从CAD导入右侧模板");
                      d.m_btnImportCad->click();
                  }),
                  c.out);
    }
    // No vertex in the pasted text: nothing is asked and the rows stay.
    EXPECT_EQ(Run("HDM_SJX", "9;9", [](CGetHdmDataDlg& d) {
                  AnswerCad({});
                  d.m_btnImportCad->click();
              }),
              "9;9");
}

TEST_F(SectionDataDialog, GroundLinesFromCadFollowTheSideAndTheSettings)
{
    // On the right the first vertex is the centre: (12, 20.5) gives 2;0.5, and (15, 19) gives 5;-1
    // from the centre or 3;-1.5 from the point before. On the left the last vertex is the centre
    // and the points are read backwards: 3;1.5, then 5;1, with positive offsets.
    const Points vertices = {{10, 20}, {12, 20.5}, {15, 19}};
    const struct Case {
        int col;
        int type;
        const char* out;
    } cases[] = {{4, 0, "2;0.5|5;-1"}, {4, 1, "2;0.5|3;-1.5"}, {3, 0, "3;1.5|5;1"}};
    for (const Case& c : cases) {
        // The trace shows 40, 41 or 30: the column, then the type.
        SCOPED_TRACE(c.col * 10 + c.type);
        m_sections.m_nGroundOffsetType = c.type;
        m_sections.m_nGroundHeightType = c.type;
        EXPECT_EQ(Run("HDM_DMX", "", [&](CGetHdmDataDlg& d) {
                      AnswerCad(vertices);
                      d.m_btnImportCad->click();
                  }, IDOK, 0, c.col),
                  c.out);
    }

    // Type 2 is the coordinate form for offsets and the absolute elevation for heights. Either one
    // alone refuses the import, and the existing row "1;1" stays.
    const struct Refusal {
        int offsetType;
        int heightType;
        const char* message;
    } refusals[] = {
        {2, 0, "如从CAD导入，项目设置中地面线平距不可为坐标反算方式。只能是“相对中桩”或“相对前点”，请更改设置后再导入"},
        {0, 2, "如从CAD导入，项目设置中地面线高差不可为绝对高程。只能是“相对中桩”或“相对前点”，请更改设置后再导入"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.message);
        m_sections.m_nGroundOffsetType = r.offsetType;
        m_sections.m_nGroundHeightType = r.heightType;
        Responder().ClearEvents();
        EXPECT_EQ(Run("HDM_DMX", "1;1", [&](CGetHdmDataDlg& d) {
                      AnswerCad(vertices);
                      d.m_btnImportCad->click();
                  }),
                  "1;1");
        EXPECT_EQ(Responder().Messages(), std::vector<CString>{r.message});
    }
}

TEST_F(SectionDataDialog, MirrorAndReversalUndoThemselvesAndKeepTheControlType)
{
    // Control type 1 adds the third column, so the checks see whether its word travels with its
    // row.
    Run("HDM_LTBP", "3%;2;自由|0;-1;最大8|1.5;-1;强制", [](CGetHdmDataDlg& d) {
        const std::vector<CString> start = Rows(d);
        // Reversal walks the line from its far end: the row order turns round and both directions
        // change sign, so "1.5;-1" becomes "-1.5;1" and "3%;2" becomes "-3%;-2".
        d.m_btnReverse->click();
        EXPECT_EQ(Rows(d), (std::vector<CString>{"-1.5;1;强制", "-0;1;最大8", "-3%;-2;自由"}));
        d.m_btnReverse->click();
        EXPECT_EQ(Rows(d), start);
        // Mirroring keeps the row order and changes only the horizontal part: the width in a
        // percentage row, the slope figure in a height row. "3%;2" becomes "3%;-2" and "1.5;-1"
        // becomes "-1.5;-1".
        d.m_btnMirror->click();
        EXPECT_EQ(Rows(d), (std::vector<CString>{"3%;-2;自由", "-0;-1;最大8", "-1.5;-1;强制"}));
        d.m_btnMirror->click();
        EXPECT_EQ(Rows(d), start);
    }, IDCANCEL, 1);
}

TEST_F(SectionDataDialog, AReferenceTemplateFillsTheGridWithItsLine)
{
    CHdm::CMbData fill;
    fill.m_strName = "T1";
    fill.m_strType = "填方边坡";
    // Only the part before the comma is expected in the grid.
    fill.m_strDesignLine = "1;6,extra";
    m_sections.m_arMbLib.Add(fill);
    fill.m_strName = "T2";
    fill.m_strType = "挖方边坡";
    // T2 is of the cut kind, so the fill table does not offer it: the box holds its entry 0 and
    // "[T1]".
    m_sections.m_arMbLib.Add(fill);
    Run("HDM_LTBP", "2;3", [](CGetHdmDataDlg& d) {
        ASSERT_EQ(d.m_cbRefTemplate->count(), 2);
        EXPECT_EQ(d.m_cbRefTemplate->itemText(1), "[T1]");
        // Entry 0 is no template; choosing it leaves the typed row "2;3" alone. Entry 1 replaces
        // the rows.
        d.m_cbRefTemplate->setCurrentIndex(0);
        d.OnSelchangeRefTemplate();
        EXPECT_EQ(Rows(d), std::vector<CString>{"2;3"});
        d.m_cbRefTemplate->setCurrentIndex(1);
        d.OnSelchangeRefTemplate();
        EXPECT_EQ(Rows(d), std::vector<CString>{"1;6"});
    }, IDCANCEL);
}

} // namespace
