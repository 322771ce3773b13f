// Printing a drawing: the pages of a job, where each page's part of the drawing lands on the
// paper, and whole jobs written to PDF by the printer and the preview.

#include "drawing_view_fixture.h"
#include "pdf_pages.h"
#include "pdf_words.h"
#include "recording_dc.h"
#include "scripted_interaction.h"

#include "platform/codepage.h"
#include "platform/cwinapp.h"
#include "platform/file_paths.h"
#include "platform/print_info.h"
#include "platform/print_job.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

namespace {

// A page of A4 at 96 dots per inch that the painter takes for a printer's.
class PrintedPage : public CRecordingDC {
public:
    PrintedPage() : CRecordingDC(794, 1123) { m_bPrinting = TRUE; }

    // Device position of the middle of the one line drawn in red.
    QPointF RedLineMiddle()
    {
        for (const Primitive& p : Of(Kind::Line)) {
            if (p.penColour != RGB(255, 0, 0))
                continue;
            CPoint ends[2] = {p.points[0], p.points[1]};
            LPtoDP(ends, 2);
            return QPointF((ends[0].x + ends[1].x) / 2.0, (ends[0].y + ends[1].y) / 2.0);
        }
        ADD_FAILURE() << "no red line printed";
        return QPointF();
    }
};

class DrawingPrintingTest : public DrawingViewTest {
protected:
    void SetUp() override
    {
        DrawingViewTest::SetUp();
        View().NewDrawing(10);
        View().m_dScale = 1000;
        View().m_dTextHeight = 30;
        View().SetViewScale(2000);
        View().SetLayer("中心", 1, 1, 0, 0);
    }

    // A short red line across the drawing point (north, east).
    void MarkAt(double north, double east) { View().AddLine("中心", north, east - 1, north, east + 1); }

    void FourA3Sheets()
    {
        double w, h, m;
        int blocks;
        View().GetSheetSize(0, 3, &w, &h, &m, &blocks);
        View().AddSheetFrame(0, 0, 0, w, h, m, 4, "工程", "图", "建设", "施工", "SV-2", "2026");
    }

    QPointF PagePrinted(UINT page, PrintedPage& dc)
    {
        CPrintInfo info;
        View().OnBeginPrinting(&dc, &info);
        EXPECT_EQ(info.GetMaxPage(), static_cast<UINT>(View().m_nSheetCount));
        info.m_nCurPage = page;
        View().OnPrint(&dc, &info);
        return dc.RedLineMiddle();
    }

    static constexpr double kHalfMillimetre = 0.5 / 25.4 * 96;
    QTemporaryDir m_folder;
};

TEST_F(DrawingPrintingTest, EachSheetIsCentredOnItsPage)
{
    FourA3Sheets();
    // Sheet 3: north H/2, east 2 (scale/10 + W) + W/2.
    MarkAt(297 / 2.0, 2 * (100 + 420) + 420 / 2.0);
    PrintedPage dc;
    const QPointF middle = PagePrinted(3, dc);
    EXPECT_NEAR(middle.x(), 794 / 2.0, kHalfMillimetre);
    EXPECT_NEAR(middle.y(), 1123 / 2.0, kHalfMillimetre);
}

TEST_F(DrawingPrintingTest, OneSheetFarOutInSurveyCoordinatesPrintsCentred)
{
    View().AddLine("线", 3500000, 500000, 3500100, 500300);
    MarkAt(3500050, 500150);
    PrintedPage dc;
    const QPointF middle = PagePrinted(1, dc);
    EXPECT_NEAR(middle.x(), 794 / 2.0, kHalfMillimetre);
    EXPECT_NEAR(middle.y(), 1123 / 2.0, kHalfMillimetre);
    // At 1:1000 the 300 m of the line span 300 mm of paper.
    const auto lines = dc.Of(CRecordingDC::Kind::Line);
    ASSERT_FALSE(lines.empty());
    EXPECT_NEAR(std::abs(lines[0].points[1].x - lines[0].points[0].x), 3000, 1);
}

TEST_F(DrawingPrintingTest, PrinterAndPreviewWriteOnePagePerSheet)
{
    FourA3Sheets();
    const double factor = View().m_dViewFactor;
    const QString printed = m_folder.filePath(QStringLiteral("printed.pdf"));
    Responder().AnswerPrinter(FromQtPath(printed));
    ASSERT_TRUE(View().RunCommand(ID_FILE_PRINT_DIRECT));
    EXPECT_EQ(PdfPageCount(printed), 4);
    // The window keeps its zoom.
    EXPECT_DOUBLE_EQ(View().m_dViewFactor, factor);

    const QString previewed = m_folder.filePath(QStringLiteral("preview.pdf"));
    Responder().AnswerPrinter(FromQtPath(previewed));
    ASSERT_TRUE(View().RunCommand(ID_FILE_PRINT_PREVIEW));
    EXPECT_EQ(PdfPageCount(previewed), 4);
    Responder().VerifyAllAnswersUsed();
    const auto asked = Responder().EventsOf(CScriptedInteraction::Kind::Printer);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].type, 0u);
    EXPECT_EQ(asked[1].type, 2u);
}

TEST_F(DrawingPrintingTest, SheetsPrintOnTheirOwnPaperAndTheNextJobOnTheSetupsPage)
{
    CWinApp app("Tesselin");
    FourA3Sheets();
    const QString printed = m_folder.filePath(QStringLiteral("sheets.pdf"));
    Responder().AnswerPrinter(FromQtPath(printed));
    ASSERT_TRUE(View().RunCommand(ID_FILE_PRINT));
    const PdfWords pdf = ReadPdfWords(printed);
    ASSERT_EQ(pdf.pages.size(), 4u);
    for (const PdfPage& page : pdf.pages) {
        EXPECT_NEAR(page.width, 420 / 25.4 * 72, 1);
        EXPECT_NEAR(page.height, 297 / 25.4 * 72, 1);
    }
    // The title block's right end is on the paper.
    for (int page = 1; page <= 4; ++page)
        EXPECT_TRUE(std::any_of(pdf.words.begin(), pdf.words.end(), [page](const PdfWord& word) {
            return word.page == page && word.text.startsWith(QStringLiteral("图号"));
        })) << "page " << page;
    // The sheet was the drawing's, not the user's choice.
    EXPECT_TRUE(app.GetPrinter().pageLayout().pageSize().isEquivalentTo(QPageSize(QPageSize::A4)));
    EXPECT_EQ(app.GetPrinter().pageLayout().orientation(), QPageLayout::Portrait);
}

TEST_F(DrawingPrintingTest, WindowKeepsItsZoomWhileAPreviewIsUp)
{
    FourA3Sheets();
    const double factor = View().m_dViewFactor;
    ASSERT_NE(factor, 10000.0 / View().m_dScale);
    double shown = 0;
    Responder().WhilePreviewShown([&] { shown = View().m_dViewFactor; });
    Responder().AnswerPrinter(FromQtPath(m_folder.filePath(QStringLiteral("preview.pdf"))));
    ASSERT_TRUE(View().RunCommand(ID_FILE_PRINT_PREVIEW));
    EXPECT_DOUBLE_EQ(shown, factor);
    EXPECT_DOUBLE_EQ(View().m_dViewFactor, factor);
}

// A drawing without sheets printed on one page at its scale keeps the page the drawing gives
// (its extents' centre in the middle, nothing scaled), but a page that cannot hold it is told
// before it prints: one that holds only its middle, or one that falls between its parts and
// would come out blank, naming the paged drawings that print it whole.
TEST_F(DrawingPrintingTest, APageTooSmallForTheDrawingIsToldAndPrintsItsMiddle)
{
    struct Label {
        const char* text;
        double east;
    };
    const struct {
        const char* what;
        std::vector<Label> labels; // at north 50, 1:1000
        bool joined;               // one line runs through them all
        const char* told;          // nullptr: nothing said
        std::vector<const char*> printed;
    } cases[] = {
        {"two columns of sections 3 km apart", {{"左列", 0}, {"右列", 3000}}, false, "打印出来的是一张白纸", {}},
        {"a line of 3 km", {{"起点", 0}, {"中点", 1500}, {"终点", 3000}}, true, "只打印出图形中间的一部分",
         {"中点"}},
        {"a drawing of 100 m", {{"起点", 0}, {"终点", 100}}, true, nullptr, {"起点", "终点"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        View().NewDrawing(10);
        View().m_dScale = 1000;
        for (const Label& label : c.labels) {
            View().AddText("中心", label.text, 50, label.east, 1, 0.0, 0);
            if (!c.joined)
                View().AddLine("中心", 0, label.east - 20, 100, label.east + 20);
        }
        if (c.joined)
            View().AddLine("中心", 50, c.labels.front().east, 50, c.labels.back().east);
        Responder().ClearEvents();
        const QString printed = m_folder.filePath(QStringLiteral("page.pdf"));
        Responder().AnswerPrinter(FromQtPath(printed));
        if (c.told)
            Responder().AnswerMessageBox(IDOK, c.told);
        ASSERT_TRUE(View().RunCommand(ID_FILE_PRINT_DIRECT));
        Responder().VerifyAllAnswersUsed();
        const std::vector<CString> said = Responder().Messages();
        if (c.told) {
            ASSERT_EQ(said.size(), 1u);
            for (const char* named : {"1：1000", "横断面分页", "平面分页图", "仍然打印吗？"})
                EXPECT_NE(said[0].Find(named), -1) << named;
        } else {
            EXPECT_TRUE(said.empty());
        }
        const PdfWords pdf = ReadPdfWords(printed);
        EXPECT_EQ(pdf.pages.size(), 1u);
        for (const Label& label : c.labels) {
            const bool expected = std::find_if(c.printed.begin(), c.printed.end(), [&label](const char* text) {
                                      return CString(text) == label.text;
                                  }) != c.printed.end();
            const bool found = std::any_of(pdf.words.begin(), pdf.words.end(), [&label](const PdfWord& word) {
                return word.text == ToQString(label.text);
            });
            EXPECT_EQ(found, expected) << label.text;
        }
    }
}

// Cancelling the question prints nothing; a preview tells the same without asking.
TEST_F(DrawingPrintingTest, ThePageQuestionCancelsThePrintAndOnlyInformsThePreview)
{
    View().AddLine("中心", 50, 0, 50, 3000);
    const QString printed = m_folder.filePath(QStringLiteral("cancelled.pdf"));
    Responder().AnswerPrinter(FromQtPath(printed));
    Responder().AnswerMessageBox(IDCANCEL, "只打印出图形中间的一部分");
    ASSERT_TRUE(View().RunCommand(ID_FILE_PRINT_DIRECT));
    EXPECT_FALSE(QFile::exists(printed));
    EXPECT_FALSE(LastPrintJobPrinted());

    Responder().ClearEvents();
    const QString previewed = m_folder.filePath(QStringLiteral("preview.pdf"));
    Responder().AnswerPrinter(FromQtPath(previewed));
    ASSERT_TRUE(View().RunCommand(ID_FILE_PRINT_PREVIEW));
    Responder().VerifyAllAnswersUsed();
    const auto told = Responder().EventsOf(CScriptedInteraction::Kind::MessageBox);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].type & 0xF, static_cast<UINT>(MB_OK));
    EXPECT_EQ(told[0].text.Find("仍然打印吗？"), -1);
    EXPECT_EQ(PdfPageCount(previewed), 1);
}

TEST_F(DrawingPrintingTest, AScaleThatIsNoPositiveNumberPrintsNothing)
{
    View().AddLine("线", 0, 0, 10, 10);
    View().m_dScale = 0;
    ASSERT_TRUE(View().RunCommand(ID_FILE_PRINT));
    EXPECT_TRUE(Responder().EventsOf(CScriptedInteraction::Kind::Printer).empty());
    EXPECT_EQ(Responder().Messages().size(), 1u);
}

} // namespace
