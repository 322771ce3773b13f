// The retaining-wall template dialog driven through its controls: the outline grid recomputed row
// by row, the samples, the transforms, the CAD import, the preview and the closing checks.

#include "app/help_browser.h"
#include "app/html_help_dlg.h"
#include "app/main_frame.h"
#include "crosssection/ui/dq_set_dlg.h"
#include "geometry/number_text.h"
#include "graphics/input_cad_dlg.h"
#include "platform/c_locale.h"
#include "platform/codepage.h"
#include "recording_dc.h"
#include "scripted_interaction.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace {

using Rows = std::vector<std::vector<CString>>;

// Runs the dialog on the outline; body acts on the opened dialog before it ends with answer.
int RunDialog(const char* outline, const std::function<void(CDqSetDlg&)>& body, int answer = IDCANCEL,
              CDqSetDlg* dialog = nullptr)
{
    // A caller passes its own dialog when it has to set members beforehand or read them after
    // closing; otherwise this local one serves.
    CDqSetDlg own;
    CDqSetDlg& d = dialog ? *dialog : own;
    d.m_strOutline = outline;
    // The answer has to be in place before DoModal, which opens the dialog and blocks. The body
    // may also end the session itself, and DoModal then returns that result in place of the
    // prepared answer.
    Responder().AnswerDialog<CDqSetDlg>(answer, [&body](CDqSetDlg& opened) { body(opened); });
    return d.DoModal();
}

// Columns 1 to 6 of every data row.
Rows DataRows(const CDqSetDlg& d)
{
    Rows rows;
    // The grid's last row is the empty one kept for new entries, so it is not counted as data.
    for (int r = 0; r < d.m_grid.GetRowCount() - 1; ++r) {
        std::vector<CString> row;
        for (int c = CDqSetDlg::ColSlope; c < CDqSetDlg::ColCount; ++c)
            row.push_back(d.m_grid.GetCellText(r, c));
        rows.push_back(row);
    }
    return rows;
}

// Columns 1 and 2 of every data row as "m;v".
std::vector<CString> TypedRows(const CDqSetDlg& d)
{
    // The pair is joined just as in the outline text, so transformed rows can be compared with
    // outline pieces directly.
    std::vector<CString> rows;
    for (const auto& row : DataRows(d))
        rows.push_back(row[0] + ";" + row[1]);
    return rows;
}

// A slope m and a length v give a step. From 1000 up in size it is level and v is the width; above
// 1 v is the width and |v| / m the height; otherwise v is the height and |v| * m the width. So
// -0.5;1.5 gives a width of -0.75 and a height of 1.5.
TEST(WallOutline, RowsAreRecomputedOrTheFirstFaultIsNamed)
{
    const struct Case {
        // Pieces are split at the bar and pairs at the semicolon. Blank pieces at the end are
        // dropped, a blank one in the middle stays as an empty row and is a fault, and a third
        // part of a pair is ignored.
        const char* outline;
        // The two typed texts, then the step's width and height, then the running end point. From
        // the first faulty row on, the four computed texts stay blank, even where a later row is
        // sound by itself.
        Rows rows;
        const char* fault;
    } cases[] = {
        {"1000; -0.5 | 0; -1.5 | 1000; 1.5 | -0.5; 1.5 | 1000; -0.25",
         {{"1000", "-0.5", "-0.5000", "0.0000", "-0.5000", "0.0000"},
          {"0", "-1.5", "0.0000", "-1.5000", "-0.5000", "-1.5000"},
          {"1000", "1.5", "1.5000", "0.0000", "1.0000", "-1.5000"},
          {"-0.5", "1.5", "-0.7500", "1.5000", "0.2500", "0.0000"},
          {"1000", "-0.25", "-0.2500", "0.0000", "0.0000", "0.0000"}},
         ""},
        {"10;2", {{"10", "2", "2.0000", "0.2000", "2.0000", "0.2000"}}, ""},
        {"-5;1.5", {{"-5", "1.5", "1.5000", "-0.3000", "1.5000", "-0.3000"}}, ""},
        {"0.25;-4|| ", {{"0.25", "-4", "1.0000", "-4.0000", "1.0000", "-4.0000"}}, ""},
        {"0;0.000001;extra", {{"0", "0.000001", "0.0000", "0.0000", "0.0000", "0.0000"}}, ""},
        {"10;2||0;1", {{"10", "2", "2.0000", "0.2000", "2.0000", "0.2000"}, {"", "", "", "", "", ""},
                       {"0", "1", "", "", "", ""}},
         "第2行第一列坡度必须输入"},
        {"0;1|10", {{"0", "1", "0.0000", "1.0000", "0.0000", "1.0000"}, {"10", "", "", "", "", ""}},
         "第2行第二列“高度或宽度”必须输入"},
        {"0;0", {{"0", "0", "", "", "", ""}}, "第1行第二列“高度或宽度”必须输入，不可为0"},
        {"0;0.0000001", {{"0", "0.0000001", "", "", "", ""}}, "第1行第二列“高度或宽度”必须输入，不可为0"},
        // A slope or a height is read whole, as the wall check reads it.
        {"0;1e-6", {{"0", "1e-6", "", "", "", ""}}, "第1行“1e-6”不是有效的数值"},
        {"0.5;2|1O;2", {{"0.5", "2", "1.0000", "2.0000", "1.0000", "2.0000"}, {"1O", "2", "", "", "", ""}},
         "第2行“1O”不是有效的数值"},
        {"0;1|0;1|0;0|0;1",
         {{"0", "1", "0.0000", "1.0000", "0.0000", "1.0000"}, {"0", "1", "0.0000", "1.0000", "0.0000", "2.0000"},
          {"0", "0", "", "", "", ""}, {"0", "1", "", "", "", ""}},
         "第3行第二列“高度或宽度”必须输入，不可为0"},
        {"", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outline);
        RunDialog(c.outline, [&c](CDqSetDlg& d) {
            EXPECT_EQ(DataRows(d), c.rows);
            EXPECT_EQ(d.m_strError, c.fault);
            // An empty entry row is expected after the data in each case, also after a fault and
            // for an empty outline.
            EXPECT_TRUE(d.m_grid.IsRowEmpty(d.m_grid.GetRowCount() - 1));
        });
    }
}

// The entry at index k belongs to sample k + 1 of the combo box, so the order here must follow the
// combo's order.
const char* const kSamples[] = {
    "-0.3;-0.5|1000;-0.3|-0.3;-1|-5;1.7961|0.15;5.3592|1000;-0.8|-0.3;-3.5",
    "0.25;-6.9048|5;1.5238|-0.25;0.6|1000;-0.3|-0.25;6|1000;-1.3",
    "-0.15;-7.2309|5;3.1546|0;0.6|1000;-0.4|-0.05;6|1000;-1.37",
    "-0.45;-2.64|1000;-1.48|0.25;-4.231|10;2.7103|0;0.6|1000;-0.3|-0.05;6|1000;-0.5",
    "1000;-0.1|0;-1.5|1000;0.875|-0.25;1.5|1000;-0.4",
};

// The samples' end points from their typed pairs, by the step rules written out here.
TEST(WallOutline, SampleWallsCloseCounterClockwiseAsAnIndependentWalkFinds)
{
    // The walk below repeats the step rules without calling the dialog's own calculation, so an
    // error in that calculation cannot hide in the expected values.
    for (int sample = 1; sample < CDqSetDlg::SampleCount; ++sample) {
        SCOPED_TRACE(sample);
        RunDialog("", [sample](CDqSetDlg& d) {
            d.m_cbSample->setCurrentIndex(sample);
            d.OnSelchangeSample();
            CStringArray pieces;
            SplitString(kSamples[sample - 1], pieces, '|');
            // This stops the test on a mismatch, because the loop below uses the pieces' index to
            // read grid rows.
            ASSERT_EQ(d.m_grid.GetRowCount() - 1, pieces.GetSize());
            // The walk starts at the insertion point, the origin of the outline.
            double d0 = 0.0;
            double h0 = 0.0;
            double area = 0.0;
            for (int k = 0; k < pieces.GetSize(); ++k) {
                CStringArray pair;
                SplitString(pieces[k], pair, ';');
                const double m = atof_c(pair[0]);
                const double v = atof_c(pair[1]);
                double dd = v;
                double dh = v;
                // The sign of v gives the direction of the part it measures, and the sign of m
                // that of the other part. The sample step -5;1.7961 therefore goes 1.7961 outward
                // and 0.3592 down, while 0.15;5.3592 goes up 5.3592 and 0.8039 outward.
                if (std::fabs(m) >= 1000.0)
                    dh = 0.0;
                else if (std::fabs(m) > 1.0)
                    dh = std::fabs(v) / m;
                else
                    dd = std::fabs(v) * m;
                const double d1 = d0 + dd;
                const double h1 = h0 + dh;
                // Each term is the cross product of two neighbouring end points. Their sum is
                // twice the enclosed area, positive when the outline runs counter-clockwise with d
                // to the right and h upward.
                area += d0 * h1 - d1 * h0;
                // The grid shows four decimals, so the comparison allows for that rounding.
                EXPECT_NEAR(atof_c(d.m_grid.GetCellText(k, CDqSetDlg::ColEndD)), d1, 1e-4) << k;
                EXPECT_NEAR(atof_c(d.m_grid.GetCellText(k, CDqSetDlg::ColEndH)), h1, 1e-4) << k;
                d0 = d1;
                h0 = h1;
            }
            // The typed values are rounded to four decimals, so the walk returns to the origin
            // only to within a small remainder.
            EXPECT_NEAR(d0, 0.0, 1e-4);
            EXPECT_NEAR(h0, 0.0, 1e-4);
            EXPECT_GT(area / 2.0, 0.0);
            EXPECT_FALSE(d.IsOutlineOpen());
        });
    }
}

TEST(WallOutline, MirrorReverseAndInsertionPointRewriteTheTexts)
{
    RunDialog("0.25;-6.9048|5;1.5238|0;1", [](CDqSetDlg& d) {
        d.m_btnMirror->click();
        // A mirror turns the width round and keeps the height. Up to a slope of 1 the slope's sign
        // changes; for 5;1.5238 the length's sign changes, which leaves 1.5238 / 5 as the height.
        // The sign is handled as text, so 0 becomes -0 and a second mirror restores it.
        EXPECT_EQ(TypedRows(d), (std::vector<CString>{"-0.25;-6.9048", "5;-1.5238", "-0;1"}));
        d.m_btnMirror->click();
        EXPECT_EQ(TypedRows(d), (std::vector<CString>{"0.25;-6.9048", "5;1.5238", "0;1"}));
    });
    RunDialog("1000;-0.1|0;-1.5|-0;2|-1000;1|-0.5;1", [](CDqSetDlg& d) {
        d.m_btnReverse->click();
        // The last segment comes first and each one is walked backwards: -0.5;1 goes 0.5 left and
        // 1 up, so its reverse 0.5;-1 goes 0.5 right and 1 down. A zero slope keeps its text, and
        // -1000 is written as 1000.
        EXPECT_EQ(TypedRows(d), (std::vector<CString>{"0.5;-1", "1000;-1", "-0;-2", "0;1.5", "1000;0.1"}));
    });
    const char* const closed = "1000;-0.5|0;-1.5|1000;1.5|-0.5;1.5|1000;-0.25";
    RunDialog(closed, [](CDqSetDlg& d) {
        // Row 2 is the third segment, so its start becomes the new insertion point and the two
        // rows before it move to the end.
        d.m_grid.SetCurCell(2, 1);
        d.m_btnSetInsertPoint->click();
        EXPECT_EQ(TypedRows(d), (std::vector<CString>{"1000;1.5", "-0.5;1.5", "1000;-0.25", "1000;-0.5", "0;-1.5"}));
        // Turning the order of a closed outline does not open it: the steps still add up to zero.
        // The moved segment stays current, now as row 0.
        EXPECT_EQ(d.m_grid.GetCellText(4, CDqSetDlg::ColEndD), "0.0000");
        EXPECT_EQ(d.m_grid.GetCellText(4, CDqSetDlg::ColEndH), "0.0000");
        EXPECT_EQ(d.m_grid.GetCurRow(), 0);
    });
    RunDialog(closed, [](CDqSetDlg& d) {
        // No row is current when the dialog opens, so the button can do nothing but ask for a
        // choice, and the rows stay as they were.
        ASSERT_EQ(d.m_grid.GetCurRow(), -1);
        d.m_btnSetInsertPoint->click();
        EXPECT_EQ(Responder().Messages(),
                  std::vector<CString>{"请先在数据中选择需要将该线段起点设为插入点的一行数据。"});
        EXPECT_EQ(TypedRows(d)[0], "1000;-0.5");
    });
}

TEST(WallTemplateDialog, SamplesAskBeforeReplacingRowsAndSetTheirHeights)
{
    CDqSetDlg dialog;
    dialog.m_strName = "墙A";
    // The stored type lacks the final 墙; the dialog shows the full entry and hands that back on
    // closing.
    dialog.m_strType = "路堤";
    RunDialog("", [](CDqSetDlg& d) {
        EXPECT_EQ(d.m_cbType->currentText(), ToQString("路堤墙"));
        d.m_cbSample->setCurrentIndex(CDqSetDlg::SampleBalanceWeight);
        d.OnSelchangeSample();
        EXPECT_EQ(d.m_grid.GetRowCount() - 1, 8);
        EXPECT_EQ(d.m_editFillHeight->text(), "3");
        // The grid was empty, so the sample went in without a question.
        EXPECT_TRUE(Responder().Messages().empty());

        // A value the sample does not hold, so that keeping the edited rows can be told from
        // loading the sample again.
        d.m_grid.SetCellText(0, CDqSetDlg::ColLength, "-3");
        Responder().AnswerMessageBox(IDNO, "选择挡墙样板将清空数据栏所输数据，是否继续？");
        d.m_cbSample->setCurrentIndex(CDqSetDlg::SampleBalanceWeight);
        d.OnSelchangeSample();
        // After a refusal the combo box goes back to no sample, so it does not name a wall that
        // the grid does not hold.
        EXPECT_EQ(d.m_cbSample->currentIndex(), CDqSetDlg::SampleNone);
        EXPECT_EQ(d.m_grid.GetCellText(0, CDqSetDlg::ColLength), "-3");

        Responder().AnswerMessageBox(IDYES);
        d.m_cbSample->setCurrentIndex(CDqSetDlg::SampleToeWall);
        d.OnSelchangeSample();
        // The toe wall has no fill height, and the 3 left by the sample before it must not remain.
        EXPECT_EQ(d.m_editFillHeight->text(), "");
        EXPECT_EQ(d.m_editExposedHeight->text(), "0.7");
        EXPECT_EQ(d.m_cbName->currentText(), ToQString("墙A"));
        EXPECT_EQ(TypedRows(d).size(), 5u);
    }, IDOK, &dialog);
    // The members are read after closing: OK has written the controls' texts back, with the rows
    // joined into one outline text.
    EXPECT_EQ(dialog.m_strFillHeight, "");
    EXPECT_EQ(dialog.m_strExposedHeight, "0.7");
    EXPECT_EQ(dialog.m_strType, "路堤墙");
    EXPECT_EQ(dialog.m_strOutline, "1000;-0.1|0;-1.5|1000;0.875|-0.25;1.5|1000;-0.4");
}

TEST(WallTemplateDialog, CadPolylinesBecomeClosedRows)
{
    const struct Case {
        // Neighbouring vertices become rows by their differences: (0, 0) to (2, -0.5) gives slope
        // 2 / -0.5 = -4 and width 2. A last vertex 0.0005 from the first counts as closed, while
        // one 0.002 away gets a closing row of its own.
        std::vector<std::pair<double, double>> vertices;
        std::vector<CString> rows;
    } cases[] = {
        {{{0, 0}, {2, -0.5}, {2.3, 1}, {0.0005, 0}}, {"-4;2", "0.2;1.5", "-2.2995;-2.2995"}},
        {{{0, 0}, {2, -0.5}, {2.3, 1}, {0.002, 0}}, {"-4;2", "0.2;1.5", "-2.298;-2.298", "1000;-0.002"}},
        {{{0, 0}, {0.00005, -2}, {1, -2}}, {"0;-2", "1000;0.99995", "-0.5;2"}},
        {{}, {"1000;-1", "0;-1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vertices.size());
        RunDialog("1000;-1|0;-1", [&c](CDqSetDlg& d) {
            Responder().AnswerDialog<CInputCadDlg>(IDOK, [&c](CInputCadDlg& cad) {
                for (const auto& [x, y] : c.vertices)
                    AddCadPt(cad.m_arrVertices, x, y, CCadPt::kUnsetZ, 0.0, CString());
            });
            // An import without vertices neither asks nor clears the grid. Preparing an answer for
            // it would leave one unused, which the check at the end would catch.
            if (!c.vertices.empty())
                Responder().AnswerMessageBox(IDYES, "即将从CAD导入挡墙，将清空已输数据，是否继续？");
            d.m_btnImportCad->click();
            EXPECT_EQ(TypedRows(d), c.rows);
            Responder().VerifyAllAnswersUsed();
        });
    }

    // The rows hold straights only: an outline with an arc is asked about before the grid is
    // emptied, and 否 keeps the rows.
    RunDialog("1000;-1|0;-1", [](CDqSetDlg& d) {
        Responder().AnswerDialog<CInputCadDlg>(IDOK, [](CInputCadDlg& cad) {
            AddCadPt(cad.m_arrVertices, 0, 0, CCadPt::kUnsetZ, 0.0, CString());
            // The 0.5 on this vertex makes the stretch after it an arc; the other two vertices
            // carry zero.
            AddCadPt(cad.m_arrVertices, 2, 0, CCadPt::kUnsetZ, 0.5, CString());
            AddCadPt(cad.m_arrVertices, 2, 1, CCadPt::kUnsetZ, 0.0, CString());
        });
        Responder().AnswerMessageBox(IDNO, "多段线含圆弧，导入的只是各顶点的坐标");
        d.m_btnImportCad->click();
        EXPECT_EQ(TypedRows(d), (std::vector<CString>{"1000;-1", "0;-1"}));
        Responder().VerifyAllAnswersUsed();
    });
}

// An end 0.005 off the origin in each direction still counts as closed, whereas 0.02 or more
// brings up the question. Answering no leaves the dialog open for more editing.
TEST(WallTemplateDialog, OkStopsOnAFaultAndAsksAboutAnOpenOutline)
{
    const struct Case {
        const char* outline;
        bool asks;
    } cases[] = {{"1000;-0.5", true}, {"0;0.02", true}, {"0;0.005|1000;0.005", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outline);
        if (c.asks)
            Responder().AnswerMessageBox(IDNO, "挡墙没有闭合，按“是”确认继续，按“否”返回重新编辑。");
        RunDialog(c.outline, [&c](CDqSetDlg& d) {
            d.m_btnOK->click();
            EXPECT_EQ(d.IsModalSessionEnded(), !c.asks);
            // The refused close leaves the session running, so it is ended here by hand.
            if (c.asks)
                d.EndDialog(IDCANCEL);
        });
        // An unused answer would mean that the question about the open outline never came up.
        Responder().VerifyAllAnswersUsed();
    }

    CDqSetDlg dialog;
    // The result is IDOK although the prepared answer is IDCANCEL, because the second click on OK
    // ends the session from within the body.
    EXPECT_EQ(RunDialog("0;1|0;0", [](CDqSetDlg& d) {
                  d.m_btnOK->click();
                  EXPECT_FALSE(d.IsModalSessionEnded());
                  EXPECT_EQ(Responder().Messages().back(), "第2行第二列“高度或宽度”必须输入，不可为0");
                  // Every row deleted: the outline is emptied rather than the loaded one kept.
                  d.m_grid.SetRows(0, [](int, CStringArray&) {});
                  d.m_btnOK->click();
              }, IDCANCEL, &dialog),
              IDOK);
    EXPECT_EQ(dialog.m_strOutline, "");
}

TEST(WallTemplateDialog, HelpAsksForTheWallTopic)
{
    // The frame has to exist before the button is clicked, since the help dialog is afterwards
    // found in its m_dlgHelp.
    auto* frame = new CMainFrame;
    RunDialog("", [](CDqSetDlg& d) { d.m_btnHelp->click(); });
    ASSERT_NE(frame->m_dlgHelp, nullptr);
    EXPECT_EQ(frame->m_dlgHelp->m_pBrowser->source(), QUrl("qrc:/help/208#DQMB"));
    delete frame;
}

// Where the preview puts a point, worked out from the rules of the drawing.
struct Frame {
    CRect area;
    // Pixels per unit, the same for both directions so that the wall keeps its shape; dm and hm
    // are the middle of the outline's extent, which falls on the area's centre.
    double s;
    double dm;
    double hm;
    CPoint Pixel(double d, double h) const
    {
        const int cx = (area.left + area.right) / 2;
        const int cy = (area.top + area.bottom) / 2;
        // Heights grow upward but pixel rows grow downward, hence hm - h. The cast drops the
        // fraction after the centre is added, and the tests compare exact pixels, so this order
        // matters.
        return CPoint(static_cast<int>(cx + s * (d - dm)), static_cast<int>(cy + s * (hm - h)));
    }
};

Frame FrameOf(const CDqSetDlg& d, double minD, double maxD, double minH, double maxH)
{
    const int f = d.PreviewFontHeight();
    CRect area = d.m_rcPreview;
    // One font height is left free on every side and a second one at the bottom.
    area.DeflateRect(f, f);
    area.bottom -= f;
    const double w = maxD - minD;
    const double h = maxH - minH;
    // A wall without width is scaled by its height alone, which avoids dividing by zero. A flat
    // one is scaled by its width, and in all other cases the smaller scale is taken so that both
    // directions fit.
    double s = w < 0.01 ? area.Height() / h : area.Width() / w;
    if (w >= 0.01 && h > 0.01)
        s = std::min(s, area.Height() / h);
    return {area, s, (maxD + minD) / 2, (maxH + minH) / 2};
}

std::vector<CRecordingDC::Primitive> LinesOf(const CRecordingDC& dc, COLORREF colour, int width)
{
    std::vector<CRecordingDC::Primitive> lines;
    // Colour and width together tell the parts apart: thin red is the insertion point's square,
    // thin black the outline and thick red the current segment.
    for (const auto& line : dc.Of(CRecordingDC::Kind::Line))
        if (line.penColour == colour && line.penWidth == width)
            lines.push_back(line);
    return lines;
}

TEST(WallOutline, PreviewScalesCentresAndMarksTheCurrentSegment)
{
    const struct Case {
        const char* outline;
        // The extent includes the insertion point as well as the end points: 0;-2 then 0;3 ends at
        // heights -2 and 1, and the origin lies between them.
        double minD, maxD, minH, maxH;
    } cases[] = {
        {"0;-2|0;3", 0, 0, -2, 1},
        {"1000;3|1000;-4", -1, 3, 0, 0},
        {"1000;-0.5|0;-1.5|1000;1.5|-0.5;1.5|1000;-0.25", -0.5, 1, -1.5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outline);
        RunDialog(c.outline, [&c](CDqSetDlg& d) {
            const Frame frame = FrameOf(d, c.minD, c.maxD, c.minH, c.maxH);
            const int n = d.m_grid.GetRowCount() - 1;
            // The entry row current: the closing segment back to the insertion point is marked.
            d.m_grid.SetCurCell(n, 1);
            CRecordingDC dc(d.m_rcPreview.right + 10, d.m_rcPreview.bottom + 10);
            d.DrawPreview(dc);
            const CPoint origin = frame.Pixel(0, 0);
            const auto square = LinesOf(dc, RGB(255, 0, 0), 1);
            // The square reaches 3 pixels to each side of the insertion point and is drawn as four
            // separate lines.
            ASSERT_EQ(square.size(), 4u);
            EXPECT_EQ(square[0].points[0], CPoint(origin.x - 3, origin.y - 3));
            EXPECT_EQ(square[1].points[1], CPoint(origin.x + 3, origin.y + 3));

            const auto outline = LinesOf(dc, RGB(0, 0, 0), 1);
            // One black line per row, so the stretch back to the insertion point is not among them
            // even when the outline is open.
            ASSERT_EQ(static_cast<int>(outline.size()), n);
            const CPoint last = outline.back().points[1];
            const double lastD = atof_c(d.m_grid.GetCellText(n - 1, CDqSetDlg::ColEndD));
            const double lastH = atof_c(d.m_grid.GetCellText(n - 1, CDqSetDlg::ColEndH));
            EXPECT_EQ(last, frame.Pixel(lastD, lastH));
            EXPECT_EQ(dc.Texts().front(), "1");

            // For the closed outline this segment has no length, since the last end point is the
            // origin, yet it is still drawn once.
            const auto current = LinesOf(dc, RGB(255, 0, 0), 2);
            ASSERT_EQ(current.size(), 1u);
            EXPECT_EQ(current[0].points[0], last);
            EXPECT_EQ(current[0].points[1], origin);
            const auto circle = dc.Of(CRecordingDC::Kind::Ellipse);
            // The circle marks the start of the current segment, which for the closing one is the
            // end of the last row.
            ASSERT_EQ(circle.size(), 1u);
            EXPECT_EQ(circle[0].points[0], CPoint(last.x - 3, last.y - 3));
        });
    }
}

// An outline needs at least two rows for a drawing: with none the text asks for row 1, and with a
// single sound row for row 2. A fault in a row is shown in the grid's own words.
TEST(WallOutline, PreviewShowsTheFaultOrTheMissingRowInstead)
{
    const struct Case {
        const char* outline;
        const char* text;
    } cases[] = {
        {"0;1|0;1|0;0", "第3行第二列“高度或宽度”必须输入，不可为0"},
        {"", "数据输入不完整，第1行第一与第二列应同时输入。"},
        {"0;0.005", "数据输入不完整，第2行第一与第二列应同时输入。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outline);
        RunDialog(c.outline, [&c](CDqSetDlg& d) {
            CRecordingDC dc(d.m_rcPreview.right + 10, d.m_rcPreview.bottom + 10);
            d.DrawPreview(dc);
            // The text stands alone: even the rows before a fault are not drawn.
            EXPECT_EQ(dc.Texts(), std::vector<CString>{c.text});
            EXPECT_TRUE(dc.Of(CRecordingDC::Kind::Line).empty());
        });
    }
}

} // namespace
