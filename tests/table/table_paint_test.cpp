// The table view on the screen (pixels of a picture) and on paper (a PDF and the texts a recording
// context receives): the blank, error and empty states, cell colours, joined cells and spanning
// headings; page texts, carried rows, filler rows on every path, tables wider than the paper
// (fitted, turned or asked about), the page a job starts on and a job that cannot print.

#include "app/command_ids.h"
#include "app/data_view_font.h"
#include "platform/cdc.h"
#include "platform/codepage.h"
#include "platform/cwinapp.h"
#include "platform/file_paths.h"
#include "platform/print_job.h"
#include "scripted_interaction.h"
#include "a4_pdf_printer.h"
#include "printed_boxes.h"
#include "table/table_view.h"
#include "test_support.h"

#include <QImage>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

constexpr COLORREF kBackground = RGB(255, 0, 255);   // never painted by the view
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kSelection = RGB(49, 105, 198);

// Paints the view into a picture, without showing it, and lets tests read pixels back. The picture
// takes the view's size at construction, so resize the view before making one.
class Screen {
public:
    explicit Screen(CTableView& view) : m_view(view), m_image(view.width(), view.height(), QImage::Format_RGB32) {}

    void Paint()
    {
        // Wipes the previous painting, so a pixel still in this colour was not touched by the
        // current one.
        m_image.fill(ToQColor(kBackground));
        CDC dc(&m_image);
        m_view.OnDraw(&dc);
    }
    // QRgb and COLORREF store red and blue in opposite order, so the channels are taken apart and
    // put together again before comparing.
    COLORREF At(int x, int y) const
    {
        const QRgb pixel = m_image.pixel(x, y);
        return RGB(qRed(pixel), qGreen(pixel), qBlue(pixel));
    }
    // Exact matches only. The right and bottom edges are excluded, as usual for a CRect, and the
    // area must lie within the picture.
    int Count(COLORREF colour, const CRect& area) const
    {
        int count = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                count += At(x, y) == colour;
        return count;
    }
    // Pixels of text ink: an antialiased stroke of a thin face may cover no pixel whole.
    int Ink(const CRect& area) const
    {
        int count = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x) {
                // All three channels must be dark. Gray edges of black strokes count, while red
                // text and the selection blue, with its 198, do not.
                const COLORREF pixel = At(x, y);
                count += GetRValue(pixel) < 128 && GetGValue(pixel) < 128 && GetBValue(pixel) < 128;
            }
        return count;
    }

private:
    CTableView& m_view;
    QImage m_image;
};

// A table of empty cells, so that rules and fills are not hidden by glyphs.
void MakeGrid(CTableView& view, int rows, int cols)
{
    // The size must come before a Screen is made for this view.
    view.resize(800, 600);
    view.CreateTable(rows, cols, "");
    // A width of 8 characters is given because empty titles and cells would not ask for any.
    for (int c = 1; c <= cols; ++c)
        view.SetColumn(c, "", "", 0, 8);
    view.SetHeaderText(0, "");
    view.SetHeaderText(2, "");
    // Works the widths out now, so that CellRect() can be used before the first painting.
    view.CalcColumnWidths(1, -1, FALSE);
}

TEST(TableViewScreen, BlankBelowTwoRowHeights)
{
    CTableView view;
    MakeGrid(view, 3, 2);
    // One pixel short of two row heights, the largest height at which nothing is painted. The
    // count below must equal the whole area.
    view.resize(400, 2 * g_nRowHeight - 1);
    Screen screen(view);
    screen.Paint();
    EXPECT_EQ(screen.Count(kBackground, CRect(0, 0, 400, 2 * g_nRowHeight - 1)), 400 * (2 * g_nRowHeight - 1));
}

TEST(TableViewScreen, ErrorTextHidesTheTable)
{
    CTableView view;
    MakeGrid(view, 5, 3);
    Screen screen(view);
    // Starts below the first row height of the window, so the strip at the top does not count.
    const CRect body(0, g_nRowHeight + 1, 800, 600);
    screen.Paint();
    const int tableInk = screen.Count(kBlack, body);
    // Makes sure there was enough to hide; otherwise the zero below would prove nothing.
    EXPECT_GT(tableInk, 500);

    view.SetErrorText("第3行缺少桩号");
    screen.Paint();
    EXPECT_EQ(screen.Count(kBlack, body), 0);
    // isHidden() looks at the child's own state. isVisible() would be false in any case, as the
    // view itself is not shown in this test.
    EXPECT_FALSE(view.m_pErrorWindow->isHidden());
    EXPECT_EQ(FromQString(view.m_pErrorWindow->toPlainText().remove(QLatin1Char('\r'))),
              CString("当前数据有误或尚未输入完整：\n\n第3行缺少桩号"));
    EXPECT_EQ(view.m_pErrorWindow->palette().color(QPalette::Text), QColor(255, 0, 0));

    view.SetErrorText("");
    screen.Paint();
    EXPECT_TRUE(view.m_pErrorWindow->isHidden());
    // The same number of black pixels as before: the table is back in full.
    EXPECT_EQ(screen.Count(kBlack, body), tableInk);
}

TEST(TableViewScreen, EmptyStatesShowHintOrCentredText)
{
    CTableView view;
    // No table is created, so the view has nothing but its empty state to draw.
    view.resize(800, 600);
    Screen screen(view);
    const int top = g_nRowHeight + 20;
    const CRect topLeft(20, top, 200, top + 60);
    // A band around the centre (400, 300) of the 800 by 600 view. The hint belongs at the top
    // left, the text shown without a hint in here, and neither may appear in both places.
    const CRect middle(200, 280, 600, 320);

    view.SetHintText("先输入交点数据");
    screen.Paint();
    EXPECT_GT(screen.Ink(topLeft), 20);
    EXPECT_EQ(screen.Ink(middle), 0);

    view.SetHintText("");
    screen.Paint();
    EXPECT_EQ(screen.Ink(topLeft), 0);
    EXPECT_GT(screen.Ink(middle), 20);
}

TEST(TableViewScreen, JoinedCellHasNoTopRule)
{
    CTableView view;
    MakeGrid(view, 3, 1);
    // Joins row 2 to the row above, so the rule between them must go.
    view.SetCellJoined(2, 1, TRUE);
    Screen screen(view);
    screen.Paint();
    const CRect joined = view.CellRect(2, 1);
    const CRect below = view.CellRect(3, 1);
    // Halfway across the cell, away from the rules at its sides. The top of row 3 serves as the
    // control: its rule is still drawn.
    const int x = (joined.left + joined.right) / 2;
    EXPECT_NE(screen.At(x, joined.top), kBlack);
    EXPECT_EQ(screen.At(x, below.top), kBlack);
}

TEST(TableViewScreen, SelectionColours)
{
    CTableView view;
    MakeGrid(view, 3, 2);
    view.SetEditMode(FALSE, TRUE, FALSE);
    view.SetColumnReadOnly(1, FALSE);
    Screen screen(view);
    const CRect cell = view.CellRect(2, 1);
    const int x = (cell.left + cell.right) / 2;
    const int y = (cell.top + cell.bottom) / 2;

    // Set directly, without SelectCell(), so the painting alone is tested.
    view.m_nAnchorRow = view.m_nCurRow = 2;
    view.m_nAnchorCol = view.m_nCurCol = 1;
    screen.Paint();
    // A single editable cell stays white inside and gets a frame in the selection colour. The
    // frame is looked for one pixel in, next to the rule.
    EXPECT_EQ(screen.At(x, y), kWhite);
    EXPECT_EQ(screen.At(cell.left + 1, y), kSelection);
    EXPECT_EQ(screen.At(x, cell.top + 1), kSelection);
    // The row marker stands left of the row.
    EXPECT_EQ(screen.At(cell.left - 18, y), kBlack);

    // The block now covers (2,1) to (3,2). Its cells are filled, the anchor cell included, and
    // (1,1) outside it stays white.
    view.m_nCurRow = 3;
    view.m_nCurCol = 2;
    screen.Paint();
    EXPECT_EQ(screen.At(x, y), kSelection);
    const CRect other = view.CellRect(3, 2);
    EXPECT_EQ(screen.At((other.left + other.right) / 2, (other.top + other.bottom) / 2), kSelection);
    const CRect outside = view.CellRect(1, 1);
    EXPECT_EQ(screen.At((outside.left + outside.right) / 2, (outside.top + outside.bottom) / 2), kWhite);
}

TEST(TableViewScreen, SpanningHeadingHasOneRuleUnderIt)
{
    CTableView view;
    MakeGrid(view, 2, 3);
    // The 2 makes this heading span columns 1 and 2; column 3 keeps a heading of its own.
    view.SetColumn(1, "", "(m)", 2, 8);
    view.SetColumn(2, "", "(m)", 0, 8);
    view.SetColumn(3, "", "(m)", 0, 8);
    // Column settings changed after MakeGrid(), so the widths are worked out again.
    view.CalcColumnWidths(1, -1, FALSE);
    Screen screen(view);
    screen.Paint();
    const int h = view.m_nRowHeight;
    const int Y = view.m_nDataTop;
    const int L = view.m_nTableLeft;
    // The heading has two rows above the data. With a row height of 20 and data from 100 on, their
    // middles are at 70 and 90.
    const int rowOneMiddle = Y - 2 * h + h / 2;
    const int rowTwoMiddle = Y - h + h / 2;
    // The right edge of column 1 is the left edge of column 2, measured from the table's left.
    const int secondLeft = L + view.m_arrColumns[1].m_nRight;
    const int thirdLeft = L + view.m_arrColumns[2].m_nRight;
    EXPECT_EQ(screen.At(secondLeft, Y - h), kBlack);       // the rule under the span
    EXPECT_NE(screen.At(thirdLeft + 3, Y - h), kBlack);    // stops at the span's end
    // No upright rule cuts through the spanning title in the upper row; in the lower row the two
    // columns are divided again.
    EXPECT_NE(screen.At(secondLeft, rowOneMiddle), kBlack);
    EXPECT_EQ(screen.At(secondLeft, rowTwoMiddle), kBlack);
    // An empty heading over a second line: the rule starts below row 1 too.
    EXPECT_NE(screen.At(thirdLeft, rowOneMiddle), kBlack);
}

// Records each text with the page it was printed on and where it lands on the device.
class RecordingDC : public CDC {
public:
    RecordingDC(QPrinter* printer, const CTableView& view) : CDC(printer, TRUE), m_view(view) {}

    struct Text {
        int page;
        CString text;
        CRect device;
    };
    // Notes the text and then draws it as usual, so the job runs on with real measurements and
    // output.
    int DrawText(const CString& text, CRect* rect, UINT format) override
    {
        // Thrown before anything is noted or drawn, as when the device fails in the middle of a
        // page.
        if (m_throwOnPage == m_view.m_nCurPage)
            throw std::runtime_error("printer gone");
        // A copy, since the caller's rectangle still goes to the base class. It is converted at
        // once because the mapping in force belongs to this moment and may differ for a later
        // text.
        CRect device = *rect;
        LPtoDP(&device);
        m_texts.push_back({m_view.m_nCurPage, text, device});
        return CDC::DrawText(text, rect, format);
    }
    std::vector<CString> TextsOfPage(int page) const
    {
        std::vector<CString> texts;
        for (const Text& t : m_texts)
            if (t.page == page)
                texts.push_back(t.text);
        return texts;
    }

    std::vector<Text> m_texts;
    // With -1 no page is hit, so a context prints through unless a test sets a page.
    int m_throwOnPage = -1;

private:
    const CTableView& m_view;
};

// Reads the count from the page tree in the raw bytes of the file. The pattern does not cross a
// ">", so type and count come from the same dictionary. Without a match the result is -1, which
// equals no expected count.
int PdfPageCount(const CString& path)
{
    const QByteArray bytes = QByteArray::fromStdString(ReadFileBytes(path));
    const QRegularExpressionMatch match =
        QRegularExpression(R"(/Type\s*/Pages\b[^>]*?/Count\s+(\d+))").match(QString::fromLatin1(bytes));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// Compares whole texts, so "P4" is not found in a page that holds "P40".
bool Contains(const std::vector<CString>& texts, const CString& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

class Printing : public ::testing::Test {
protected:
    // Builds the printer's path from m_folder, which must therefore be declared before m_printer.
    // The font setting makes 12 layout units 3 mm, so one unit is 0.25 mm.
    Printing() : m_printer(m_folder.filePath("job.pdf")) { m_view.SetFontHeight(12, 3.0); }
    // 100 rows of two columns, 40 rows a page (see the pagination tests).
    void Fill(int rows = 100)
    {
        m_view.CreateTable(rows, 2, "坐标表");
        m_view.SetColumn(1, "点号", "");
        m_view.SetColumn(2, "X", "(m)");
        for (int r = 1; r <= rows; ++r) {
            CString name;
            name.Format("P%d", r);
            m_view.SetCellText(r, 1, name);
            m_view.SetCellDouble(r, 2, 1000.0 + r, 3);
        }
        // These margins give the 40 rows a page, so 100 rows take pages of 40, 40 and 20. Other
        // margins would move the rows that the page tests name.
        m_view.m_nMarginTop = 37;
        m_view.m_nMarginBottom = 30;
    }
    // Differs from the fixture printer's job.pdf, so a file found here came from the printer
    // chosen in the dialog.
    CString PdfPath() const { return FromQtPath(m_folder.filePath("out.pdf")); }

    QTemporaryDir m_folder;
    A4PdfPrinter m_printer;
    CTableView m_view;
};

TEST_F(Printing, PrintCommandWritesEveryPageToTheChosenPrinter)
{
    Fill();
    Responder().AnswerPrinter(PdfPath());
    EXPECT_TRUE(m_view.OnCommand(ID_FILE_PRINT));
    EXPECT_EQ(PdfPageCount(PdfPath()), 3);
    // Rows added to fill the last page must be gone again after the job.
    EXPECT_EQ(m_view.GetRowCount(), 100);
    ASSERT_FALSE(Responder().Events().empty());
    EXPECT_EQ(Responder().Events().back().type, 1u);

    const CString preview = FromQtPath(m_folder.filePath("preview.pdf"));
    Responder().AnswerPrinter(preview);
    EXPECT_TRUE(m_view.OnCommand(ID_FILE_PRINT_PREVIEW));
    EXPECT_EQ(PdfPageCount(preview), 3);

    Responder().CancelPrinter();
    // A cancelled dialog still means the command was handled. Saving, by contrast, is not the
    // view's command and is left to others.
    EXPECT_TRUE(m_view.OnCommand(ID_FILE_PRINT_DIRECT));
    EXPECT_FALSE(m_view.OnCommand(ID_FILE_SAVE));
}

TEST_F(Printing, PageTextIsNumberedOnPaperOnly)
{
    Fill();
    // Holds a page word but is not the page field, so it must be printed as it stands on each
    // page.
    m_view.SetHeaderText(1, "共3页附表");
    CPrintInfo info;
    info.m_pPrinter = &m_printer;
    {
        RecordingDC dc(&m_printer, m_view);
        m_view.PrintPages(&dc, &info);
        EXPECT_TRUE(Contains(dc.TextsOfPage(2), "第 2 页  共 3 页"));
        EXPECT_TRUE(Contains(dc.TextsOfPage(3), "第 3 页  共 3 页"));
        EXPECT_TRUE(Contains(dc.TextsOfPage(2), "共3页附表"));
        // Page 3 holds rows 81 to 100; row 80 is the last of page 2.
        EXPECT_TRUE(Contains(dc.TextsOfPage(3), "P100"));
        EXPECT_FALSE(Contains(dc.TextsOfPage(3), "P80"));
    }
    // The numbers are put in for printing alone; the view's own text keeps its blanks.
    EXPECT_EQ(m_view.GetHeaderText(2), CString("第   页  共   页"));
}

TEST_F(Printing, CarriedColumnRepeatsThePreviousPagesLastRow)
{
    Fill();
    // A carried column relates each row to the one before, so page 2 opens with row 40 again and
    // then goes on with 41. Just one row is repeated: 39 is not.
    m_view.SetColumnCarry(2, TRUE);
    CPrintInfo info;
    info.m_pPrinter = &m_printer;
    RecordingDC dc(&m_printer, m_view);
    m_view.PrintPages(&dc, &info);
    const std::vector<CString> first = dc.TextsOfPage(1);
    const std::vector<CString> second = dc.TextsOfPage(2);
    EXPECT_TRUE(Contains(first, "P40"));
    EXPECT_FALSE(Contains(first, "P41"));
    EXPECT_TRUE(Contains(second, "P40"));
    EXPECT_FALSE(Contains(second, "P39"));
}

TEST_F(Printing, FillerRowsGoOnEveryPath)
{
    // Finished.
    Fill();
    {
        CPrintInfo info;
        info.m_pPrinter = &m_printer;
        RecordingDC dc(&m_printer, m_view);
        m_view.PrintPages(&dc, &info);
    }
    EXPECT_EQ(m_view.GetRowCount(), 100);

    // Broken off by a failing printer in the middle of the job.
    {
        CPrintInfo info;
        info.m_pPrinter = &m_printer;
        RecordingDC dc(&m_printer, m_view);
        // By page 2 the job is well under way, so the clean-up has to happen while the exception
        // passes through PrintPages().
        dc.m_throwOnPage = 2;
        EXPECT_THROW(m_view.PrintPages(&dc, &info), std::runtime_error);
    }
    EXPECT_EQ(m_view.GetRowCount(), 100);
    EXPECT_EQ(m_view.m_nFillerRows, 0);

    // A printer whose output cannot be written.
    QPrinter broken(QPrinter::HighResolution);
    broken.setOutputFormat(QPrinter::PdfFormat);
    // The folders do not exist, so the output file cannot be opened. This failure comes without an
    // exception and is a path of its own.
    broken.setOutputFileName(m_folder.filePath("missing/folder/job.pdf"));
    {
        CPrintInfo info;
        info.m_pPrinter = &broken;
        CDC dc(&broken, TRUE);
        m_view.PrintPages(&dc, &info);
    }
    EXPECT_EQ(m_view.GetRowCount(), 100);
}

TEST_F(Printing, EmptyOrErroneousTablePrintsNothing)
{
    m_view.CreateTable(0, 0, "");
    m_view.SetHintText("先计算");
    // The first round prints the table without rows. Its end fills in ten rows and sets an error
    // text, which makes the second round print a table with data and an error.
    for (int round = 0; round < 2; ++round) {
        CPrintInfo info;
        info.m_pPrinter = &m_printer;
        RecordingDC dc(&m_printer, m_view);
        m_view.PrintPages(&dc, &info);
        EXPECT_TRUE(dc.m_texts.empty()) << round;
        Fill(10);
        m_view.SetErrorText("数据有误");
    }
}

TEST_F(Printing, WideTablePrintsWhole)
{
    m_view.CreateTable(5, 20, "宽表");
    for (int c = 1; c <= 20; ++c) {
        m_view.SetColumn(c, "很宽的列标题文字", "", 0, 30);
        // One value per column, so 20 printed values mean that no column was lost and none printed
        // twice.
        m_view.SetCellText(1, c, "值");
    }
    CPrintInfo info;
    info.m_pPrinter = &m_printer;
    RecordingDC dc(&m_printer, m_view);
    m_view.PrintPages(&dc, &info);
    ASSERT_GT(m_view.m_arrColumns[20].m_nRight, 3 * m_view.m_dPrintableWidth);
    // The recorded boxes are in device units as well, so they can be compared with this directly.
    const int pageWidth = dc.GetDeviceCaps(HORZRES);
    int printed = 0;
    for (const RecordingDC::Text& t : dc.m_texts) {
        if (t.text != "值")
            continue;
        ++printed;
        EXPECT_GE(t.device.left, 0);
        EXPECT_LE(t.device.right, pageWidth);
    }
    EXPECT_EQ(printed, 20);
}

TEST_F(Printing, FittedTablePrintsEveryCellWholeInsideItsColumn)
{
    // Stations, elevations and signed differences in more columns than the paper holds.
    const int columns = 18;
    m_view.CreateTable(3, columns, "路基设计表");
    m_view.SetColumn(1, "桩号", "");
    for (int c = 2; c <= columns; ++c)
        m_view.SetColumn(c, c % 2 ? "与设计高之差" : "地面高程", "(m)");
    for (int r = 1; r <= 3; ++r) {
        CString station;
        station.Format("K%d+%03d.000", r, 20 * r);
        m_view.SetCellText(r, 1, station);
        for (int c = 2; c <= columns; ++c)
            m_view.SetCellDouble(r, c, c % 2 ? -0.107 * r : 152.3 + c, 3);
    }
    m_view.m_bFitPaperWidth = 1;
    std::vector<PdfBoxedText> texts;
    {
        CPrintInfo info;
        info.m_pPrinter = &m_printer;
        // Notes the texts with their boxes while the PDF is written. They are copied out before
        // the context ends, and the file is read after that.
        CTextBoxRecorder dc(&m_printer);
        m_view.PrintPages(&dc, &info);
        ASSERT_GT(m_view.m_arrColumns[columns].m_nRight, 1.5 * m_view.m_dPrintableWidth) << "not shrunk";
        texts = dc.m_texts;
    }
    // At least the 54 cells must have been noted, so the comparison below cannot pass on an empty
    // list.
    ASSERT_GE(texts.size(), static_cast<size_t>(3 * columns));
    // Its Chinese in a Simplified Chinese face, and its text found again by a search of the PDF:
    // each heading and cell is compared with what was drawn, character for character.
    const std::string bytes = ReadFileBytes(FromQtPath(m_folder.filePath("job.pdf")));
    EXPECT_EQ(bytes.find("CJKjp"), std::string::npos);
    ExpectTextsWholeInTheirBoxes(ReadPdfWords(m_folder.filePath("job.pdf")), texts);
}

// A table of equal columns 198 layout units wide: 30 characters of 6 units and 3 more.
void FillEqualColumns(CTableView& view, int columns)
{
    // The width is fixed at 33 times 6 units, so the total depends on the column count alone. Two
    // rows hold a value in each column, which gives 2 * columns values to look for.
    view.CreateTable(2, columns, "检测表");
    for (int c = 1; c <= columns; ++c) {
        view.SetColumn(c, "很宽的列标题文字", "", 0, 30);
        view.SetCellText(1, c, "值");
        view.SetCellText(2, c, "值");
    }
}

TEST_F(Printing, SheetWithoutAFitSettingTurnsThePaperOrFitsItsWidth)
{
    // At 3 mm for 12 units and 20 mm margins, A4 holds 680 units across, on its side 1028.
    const struct {
        // A4 is 210 by 297 mm. Less 40 mm of margins that leaves 170 and 257 mm, and at 0.25 mm a
        // unit 680 and 1028 units.
        int columns;
        BOOL ownSetting;
        bool landscape;
    } cases[] = {
        {3, FALSE, false},  // 594: fits upright
        {5, FALSE, true},   // 990: fits on its side
        {10, FALSE, false}, // 1980: fitted upright
        {5, TRUE, false},   // the owner's setting says not to fit: as set, once the user agrees
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.columns);
        FillEqualColumns(m_view, c.columns);
        m_view.m_bFitPaperWidth = 0;
        m_view.m_bFitWidthIsSetting = c.ownSetting;
        // Both values go into the name because five columns occur twice: sheet50.pdf and
        // sheet51.pdf.
        const QString path = m_folder.filePath(QStringLiteral("sheet%1%2.pdf").arg(c.columns).arg(c.ownSetting));
        Responder().AnswerPrinter(FromQtPath(path));
        // The question comes up only where the owner's setting rules out fitting; an answer
        // prepared for the other cases would be left over and fail the check below.
        if (c.ownSetting)
            Responder().AnswerMessageBox(IDOK, "表格宽于纸张");
        ASSERT_TRUE(m_view.OnCommand(ID_FILE_PRINT_DIRECT));
        Responder().VerifyAllAnswersUsed();
        const PdfWords pdf = ReadPdfWords(path);
        ASSERT_EQ(pdf.pages.size(), 1u);
        EXPECT_EQ(pdf.pages[0].width > pdf.pages[0].height, c.landscape);
        int inside = 0;
        for (const PdfWord& word : pdf.words)
            inside += word.text == u"值" && word.left >= 0 && word.right <= pdf.pages[0].width;
        // With the owner's setting the 990 units stay unfitted on 680, so not all columns can be
        // inside the paper.
        if (!c.ownSetting) {
            EXPECT_EQ(inside, 2 * c.columns) << "every column on the paper";
        }
        // The fit chosen for the job must not remain in the view and affect the next one.
        EXPECT_FALSE(m_view.m_bFitJobWidth) << "fitted for the job only";
    }
}

TEST_F(Printing, JobsStartOnThePrintSetupsPageAndTheDialogsPrinterHolds)
{
    CWinApp app("Tesselin");
    Fill(10);
    // Print setup: landscape.
    Responder().AnswerPageSetup(true);
    app.OnFilePrintSetup(nullptr);
    const QString first = m_folder.filePath(QStringLiteral("first.pdf"));
    Responder().AnswerPrinter(FromQtPath(first));
    ASSERT_TRUE(m_view.OnCommand(ID_FILE_PRINT));
    PdfWords pdf = ReadPdfWords(first);
    ASSERT_EQ(pdf.pages.size(), 1u);
    EXPECT_GT(pdf.pages[0].width, pdf.pages[0].height);

    // The next direct print goes where the dialog sent the last, still on its side.
    QFile::remove(first);
    // Takes the printer as it is offered, with the file name and orientation kept from the job
    // before.
    Responder().AnswerPrinterAsSetUp();
    ASSERT_TRUE(m_view.OnCommand(ID_FILE_PRINT_DIRECT));
    pdf = ReadPdfWords(first);
    ASSERT_EQ(pdf.pages.size(), 1u);
    EXPECT_GT(pdf.pages[0].width, pdf.pages[0].height);
    EXPECT_TRUE(LastPrintJobPrinted());
}

TEST_F(Printing, JobThatCannotPrintSaysWhy)
{
    // With a printer installed the first job below could really print, so the missing printer
    // cannot be tried.
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "a printer is installed";
    Fill(10);
    // No printer: the set-up's printer has nowhere to go.
    Responder().AnswerPrinterAsSetUp();
    // The command counts as handled although nothing was printed; LastPrintJobPrinted() tells the
    // outcome.
    ASSERT_TRUE(m_view.OnCommand(ID_FILE_PRINT_DIRECT));
    EXPECT_FALSE(LastPrintJobPrinted());
    // A file that cannot be written, named with '/' between its folders as every message names paths.
    const QString missing = m_folder.filePath(QStringLiteral("missing/folder/job.pdf"));
    Responder().AnswerPrinter(FromQtPath(missing));
    ASSERT_TRUE(m_view.OnCommand(ID_FILE_PRINT_DIRECT));
    EXPECT_FALSE(LastPrintJobPrinted());
    const std::vector<CString> messages = Responder().Messages();
    // One message for each failed job, in the order of the jobs.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], CString("没有可用的打印机，无法打印。"));
    EXPECT_EQ(messages[1], "无法写入打印文件“" + FromQString(missing) + "”，没有打印。\n路径无效：" + FromQString(missing) + "。");
    // A job that fails before printing leaves no filler rows behind either.
    EXPECT_EQ(m_view.GetRowCount(), 10);
}

} // namespace
