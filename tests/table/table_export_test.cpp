// Exports of the table view: the text file in every format and encoding, and the Office export
// sequence into .xlsx and .docx files read back by independent readers (libzip, openpyxl).

#include "document/vaza_doc.h"
#include "app/process_objects.h"
#include "platform/codepage.h"
#include "platform/file_paths.h"
#include "openpyxl_reading.h"
#include "scripted_interaction.h"
#include "table/export_text_set_dlg.h"
#include "table/table_view.h"
#include "test_support.h"
#include "zip_reading.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace {

using Kind = CScriptedInteraction::Kind;

// A text as the progress dialog's box holds it.
CString Shown(CString text)
{
    text.Replace("\r\n", "\n");
    return text;
}

class TableExportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_pDoc = &m_doc;
        m_view.OnInitialUpdate();
        MakeCoordinateTable("坐标表");
    }
    void TearDown() override { g_pDoc = nullptr; }

    // Point name, X, Y and H under a heading spanning the coordinates, and a note column.
    void MakeCoordinateTable(const char* title)
    {
        m_view.CreateTable(2, 5, title);
        m_view.SetColumn(1, "点名", "");
        m_view.SetColumn(2, "坐标", "X(m)", 2);
        m_view.SetColumn(3, "", "Y(m)");
        m_view.SetColumn(4, "高程", "H(m)");
        m_view.SetColumn(5, "备注", "");
        const char* rows[2][5] = {{"P1", "100.000", "200.000", "10.000", "a,b"},
                                  {"点2", "101.5", "201.5", "11", "说\"明\""}};
        for (int r = 1; r <= 2; ++r)
            for (int c = 1; c <= 5; ++c)
                m_view.SetCellText(r, c, rows[r - 1][c - 1]);
    }

    CString Path(const char* name) const { return FromQtPath(m_folder.filePath(name)); }

    CString ProgressText() const
    {
        return FromQString(m_view.m_dlgProgress.m_editStatus->toPlainText());
    }

    QTemporaryDir m_folder;
    CVazaDoc m_doc;
    CTableView m_view;
};

TEST_F(TableExportTest, TextFileInEveryFormatAndEncoding)
{
    struct Case {
        int content;
        int format;
        int encoding;
        const char* extension;
        std::string bytes;
    };
    const std::string table = "坐标表\r\n点名\t坐标\t\t高程\t备注\r\n\tX(m)\tY(m)\tH(m)\t\r\n"
                              "P1\t100.000\t200.000\t10.000\ta,b\r\n"
                              "点2\t101.5\t201.5\t11\t说\"明\"\r\n";
    const std::string csv = "坐标表\r\n点名,坐标,,高程,备注\r\n,X(m),Y(m),H(m),\r\n"
                            "P1,100.000,200.000,10.000,\"a,b\"\r\n"
                            "点2,101.5,201.5,11,\"说\"\"明\"\"\"\r\n";
    const std::string points = "P1,100.000,200.000,10.000,\r\n点2,101.5,201.5,11,\r\n";
    const Case cases[] = {
        {0, 0, 0, "txt", table},
        {0, 0, 1, "txt", GbkToUtf8(table)},
        {0, 1, 0, "csv", csv},
        {0, 1, 1, "csv", "\xEF\xBB\xBF" + GbkToUtf8(csv)},
        {1, 0, 0, "txt", points},
        {1, 1, 1, "csv", "\xEF\xBB\xBF" + GbkToUtf8(points)},
        {1, 2, 0, "dat", "P1,,200.000,100.000,10.000\r\n点2,,201.5,101.5,11\r\n"},
    };
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(i);
        const CString path = Path(("export" + std::to_string(i++) + "." + c.extension).c_str());
        Responder().AnswerDialog<CExportTextSetDlg>(IDOK, [&](CExportTextSetDlg& dialog) {
            dialog.m_cbContent->setCurrentIndex(c.content);
            dialog.OnCbnSelchangeContent();
            dialog.m_cbFormat->setCurrentIndex(c.format);
            dialog.m_cbEncoding->setCurrentIndex(c.encoding);
        });
        Responder().AnswerFileDialog(path);
        m_view.OnCommand(CTableView::IDC_EXPORT_TEXT);
        Responder().VerifyAllAnswersUsed();
        const auto files = Responder().EventsOf(Kind::FileDialog);
        ASSERT_FALSE(files.empty());
        EXPECT_EQ(files.back().file.defaultExtension, CString(c.extension));
        EXPECT_EQ(ReadFileBytes(path), c.bytes);
    }
    EXPECT_TRUE(Responder().Messages().empty());
    EXPECT_TRUE(Responder().EventsOf(Kind::OpenedFile).empty());
}

TEST_F(TableExportTest, TextExportOpensTheFileOrReportsWhyItFailed)
{
    const CString path = Path("open.txt");
    Responder().AnswerDialog<CExportTextSetDlg>(IDOK, [](CExportTextSetDlg& dialog) {
        dialog.m_chkOpenAfter->setChecked(true);
    });
    Responder().AnswerFileDialog(path);
    m_view.OnExportText();
    const auto opened = Responder().EventsOf(Kind::OpenedFile);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].text, path);

    // A folder that does not exist: the reason, and nothing opened.
    Responder().ClearEvents();
    Responder().AnswerDialog<CExportTextSetDlg>(IDOK, [](CExportTextSetDlg& dialog) {
        dialog.m_chkOpenAfter->setChecked(true);
    });
    Responder().AnswerFileDialog(Path("missing/open.txt"));
    m_view.OnExportText();
    ASSERT_EQ(Responder().Messages().size(), 1u);
    EXPECT_GE(Responder().Messages()[0].Find("open.txt"), 0);
    EXPECT_TRUE(Responder().EventsOf(Kind::OpenedFile).empty());

    // An empty table is refused before anything is asked.
    Responder().ClearEvents();
    m_view.CreateTable(1, 1, "空");
    m_view.SetRowCount(0);
    m_view.OnExportText();
    ASSERT_EQ(Responder().Events().size(), 1u);
    EXPECT_EQ(Responder().Messages()[0], CString("无表格内容输出到文本文件!"));
}

TEST_F(TableExportTest, CoordinateFormatOnlyForCoordinates)
{
    Responder().AnswerDialog<CExportTextSetDlg>(IDCANCEL, [](CExportTextSetDlg& dialog) {
        EXPECT_EQ(dialog.m_cbFormat->count(), 2);
        EXPECT_FALSE(dialog.m_chkUploadAfter->isEnabled());
        dialog.m_cbContent->setCurrentIndex(1);
        dialog.OnCbnSelchangeContent();
        EXPECT_EQ(dialog.m_cbFormat->count(), 3);
        EXPECT_EQ(dialog.m_cbFormat->itemText(2), QString::fromUtf16(u"dat(cass坐标)"));
        EXPECT_TRUE(dialog.m_chkUploadAfter->isEnabled());
        dialog.m_cbFormat->setCurrentIndex(2);
        dialog.m_cbContent->setCurrentIndex(0);
        dialog.OnCbnSelchangeContent();
        EXPECT_EQ(dialog.m_cbFormat->count(), 2);
        EXPECT_EQ(dialog.m_cbFormat->currentIndex(), 0);
        EXPECT_FALSE(dialog.m_chkUploadAfter->isEnabled());
    });
    m_view.OnExportText();
    Responder().VerifyAllAnswersUsed();
    EXPECT_TRUE(Responder().EventsOf(Kind::FileDialog).empty());
}

TEST_F(TableExportTest, EmptyTableIsNotExportedToOffice)
{
    m_view.CreateTable(1, 2, "空表");
    m_view.SetRowCount(0);
    m_view.m_nOfficeTarget = CTableView::OFFICE_EXCEL;
    m_view.m_dlgProgress.Create(&m_view);
    EXPECT_FALSE(m_view.ExportToOffice());
    EXPECT_EQ(ProgressText(), Shown("当前表格无内容，不需导出。"));
    EXPECT_FALSE(m_view.WriteOfficeTable());
    EXPECT_TRUE(Responder().Events().empty());
    m_view.FinishOfficeExport();
    EXPECT_TRUE(Responder().Events().empty());

    // Started on the empty table, either export says so before it asks for a file.
    for (UINT command : {CTableView::IDC_EXPORT_EXCEL, CTableView::IDC_EXPORT_WORD}) {
        Responder().ClearEvents();
        m_view.OnCommand(command);
        EXPECT_EQ(Responder().Messages(), std::vector<CString>{"当前表格无内容，不需导出。"});
        EXPECT_TRUE(Responder().EventsOf(Kind::FileDialog).empty());
    }
}

TEST_F(TableExportTest, ExcelSequenceWritesOneWorksheetPerTable)
{
    const CString path = Path("成果.xlsx");
    Responder().AnswerFileDialog(path);
    m_view.OnCommand(CTableView::IDC_EXPORT_EXCEL);
    EXPECT_TRUE(m_view.m_ExcelLink.HasApplication());
    EXPECT_EQ(ProgressText(), Shown("当前表格导出到EXCEL完成。\r\n\r\n可以切换到其他表格后再继续导出，\r\n"
                                    "或单击“完成”结束导出。"));
    EXPECT_EQ(m_view.m_dlgProgress.m_btnStart->text(), QString::fromUtf16(u"继续导出"));

    // The next table, titled like a worksheet name may not be, comes with "继续导出".
    MakeCoordinateTable("第二[表]:坐标/高程*成果?一览表ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    m_view.m_dlgProgress.m_btnStart->click();
    EXPECT_FALSE(PathFileExists(path));
    m_view.m_dlgProgress.m_btnFinish->click();
    EXPECT_FALSE(m_view.m_ExcelLink.HasApplication());
    EXPECT_FALSE(m_view.m_dlgProgress.HasWindow());
    const auto opened = Responder().EventsOf(Kind::OpenedFile);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].text, path);

    std::vector<std::string> sheets;
    std::string allXml;
    for (const ReadEntry& entry : ReadWithLibzip(ReadFileBytes(path), nullptr)) {
        if (entry.name.rfind("xl/worksheets/sheet", 0) == 0)
            sheets.push_back(entry.name);
        allXml += entry.data;
    }
    EXPECT_EQ(sheets.size(), 2u);
    for (const char* text : {"坐标表", "点名", "坐标", "X(m)", "点2", "a,b"})
        EXPECT_NE(allXml.find(GbkToUtf8(text)), std::string::npos) << GbkToUtf8(text);

    const std::string values = "点名|坐标|高程|备注|X(m)|Y(m)|H(m)|P1|#100|#200|#10|a,b|"
                               "点2|#101.5|#201.5|#11|说\"明\"";
    EXPECT_EQ(ReadBackWithOpenpyxl(path),
              (std::vector<std::string>{GbkToUtf8("坐标表|坐标表|" + values),
                                        GbkToUtf8("第二表坐标高程成果一览表ABCDEFGHIJKLMNOPQRS|"
                                                  "第二[表]:坐标/高程*成果?一览表ABCDEFGHIJKLMNOPQRSTUVWXYZ|"
                                                  + values)}));
}

// A sum in the spreadsheet needs numbers: a cell that is a plain decimal number goes in as one,
// shown with its decimals; stations, angles, names with leading zeros and the like stay text.
// The notes under the rows (the earthwork total) come after the rows in every export.
TEST_F(TableExportTest, ExportsCarryNumbersAsNumbersAndTheNotesAfterTheRows)
{
    m_view.CreateTable(2, 4, "土石方数量表");
    m_view.SetColumn(1, "桩号", "");
    m_view.SetColumn(2, "挖方", "");
    m_view.SetColumn(3, "角度", "");
    m_view.SetColumn(4, "编号", "");
    const char* rows[2][4] = {{"K0+100.000", "12.50", "50 19 31.0", "007"},
                              {"K0+120.000", "-3", "0.5", "1234567890123456"}};
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 4; ++c)
            m_view.SetCellText(r, c, rows[r - 1][c - 1]);
    m_view.SetTitleNotes(2, "合计", "总挖方=9.50立方米", "说明");

    const CString book = Path("土方.xlsx");
    Responder().AnswerFileDialog(book);
    m_view.OnCommand(CTableView::IDC_EXPORT_EXCEL);
    EXPECT_EQ(m_view.m_dlgProgress.m_progress->value(), 100) << "the bar ends full";
    m_view.m_dlgProgress.m_btnFinish->click();
    // Row by row: a number as "#value@format", a text as it stands; then the merged ranges.
    EXPECT_EQ(RunOpenpyxl(book, "sheet = book.worksheets[0]\n"
                                "for row in sheet.iter_rows(min_row=4):\n"
                                "    print('|'.join(('#%s@%s' % (c.value, c.number_format)"
                                " if c.data_type == 'n' else str(c.value)) for c in row if c.value is not None))\n"
                                "print(' '.join(sorted(str(r) for r in sheet.merged_cells.ranges)))\n"),
              (std::vector<std::string>{GbkToUtf8("K0+100.000|#12.5@0.00|50 19 31.0|007"),
                                        GbkToUtf8("K0+120.000|#-3@0|#0.5@0.0|1234567890123456"),
                                        GbkToUtf8("合计 总挖方=9.50立方米"), GbkToUtf8("说明"),
                                        "A1:D1 A2:A3 A6:D6 A7:D7 B2:B3 C2:C3 D2:D3"}));

    const CString text = Path("土方.txt");
    Responder().AnswerDialog<CExportTextSetDlg>(IDOK, [](CExportTextSetDlg& dialog) {
        dialog.m_cbContent->setCurrentIndex(0);
        dialog.OnCbnSelchangeContent();
        dialog.m_cbFormat->setCurrentIndex(1);
        dialog.m_cbEncoding->setCurrentIndex(0);
    });
    Responder().AnswerFileDialog(text);
    m_view.OnCommand(CTableView::IDC_EXPORT_TEXT);
    const std::string csv = ReadFileBytes(text);
    EXPECT_NE(csv.find("K0+120.000,-3,0.5,1234567890123456\r\n合计 总挖方=9.50立方米\r\n说明\r\n"),
              std::string::npos)
        << csv;

    // With no program for .docx on the desktop the user is told where the file is.
    const CString document = Path("土方.docx");
    Responder().AnswerFileDialog(document);
    Responder().SetFileOpenable(false);
    Responder().ClearEvents();
    m_view.OnCommand(CTableView::IDC_EXPORT_WORD);
    m_view.m_dlgProgress.m_btnFinish->click();
    ASSERT_EQ(Responder().Messages().size(), 1u);
    EXPECT_GE(Responder().Messages()[0].Find(DisplayPath(document)), 0) << Responder().Messages()[0];
    std::string xml;
    for (const ReadEntry& entry : ReadWithLibzip(ReadFileBytes(document), nullptr))
        if (entry.name == "word/document.xml")
            xml = entry.data;
    const std::size_t tableEnd = xml.find("</w:tbl>");
    ASSERT_NE(tableEnd, std::string::npos);
    EXPECT_GT(xml.find(GbkToUtf8("合计 总挖方=9.50立方米")), tableEnd);
    EXPECT_GT(xml.find(GbkToUtf8("说明")), tableEnd);
}

// A column of deviations sums and sorts as numbers: one written with its plus sign is a number
// too, shown with its sign; a sign on anything but a plain number leaves it text.
TEST_F(TableExportTest, SignedDeviationsGoInAsNumbersShownWithTheirSign)
{
    const char* cells[] = {"+2", "+10", "-5", "+0", "+0.4", "0", "+-5", "+", "+007"};
    m_view.CreateTable(static_cast<int>(std::size(cells)), 1, "检测表");
    m_view.SetColumn(1, "偏差", "");
    for (int r = 1; r <= static_cast<int>(std::size(cells)); ++r)
        m_view.SetCellText(r, 1, cells[r - 1]);
    const CString book = Path("偏差.xlsx");
    Responder().AnswerFileDialog(book);
    m_view.OnCommand(CTableView::IDC_EXPORT_EXCEL);
    m_view.m_dlgProgress.m_btnFinish->click();
    EXPECT_EQ(RunOpenpyxl(book, "sheet = book.worksheets[0]\n"
                                "for row in sheet.iter_rows(min_row=4):\n"
                                "    c = row[0]\n"
                                "    print('#%s@%s' % (c.value, c.number_format) if c.data_type == 'n' else c.value)\n"),
              (std::vector<std::string>{"#2@+0;-0;+0", "#10@+0;-0;+0", "#-5@0", "#0@+0;-0;+0", "#0.4@+0.0;-0.0;+0.0",
                                        "#0@0", "+-5", "+", "+007"}));
}

TEST_F(TableExportTest, WordSequenceWritesEveryTableWithAPageBreakBetween)
{
    const CString path = Path("成果.docx");
    Responder().AnswerFileDialog(path);
    m_view.OnCommand(CTableView::IDC_EXPORT_WORD);
    MakeCoordinateTable("第二表");
    SendMessage(&m_view, CProgressDlg::WM_PROGRESS_NOTIFY, CProgressDlg::PROGRESS_START);
    EXPECT_GE(ProgressText().Find("当前表格导出到WORD完成。"), 0);
    SendMessage(&m_view, CProgressDlg::WM_PROGRESS_NOTIFY, CProgressDlg::PROGRESS_FINISH);
    ASSERT_EQ(Responder().EventsOf(Kind::OpenedFile).size(), 1u);

    std::string document;
    for (const ReadEntry& entry : ReadWithLibzip(ReadFileBytes(path), nullptr))
        if (entry.name == "word/document.xml")
            document = entry.data;
    const auto count = [&document](const std::string& part) {
        std::size_t n = 0;
        for (std::size_t at = document.find(part); at != std::string::npos; at = document.find(part, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(count("<w:tbl>"), 2u);
    EXPECT_EQ(count("<w:br w:type=\"page\"/>"), 1u);
    EXPECT_EQ(count(GbkToUtf8("点2")), 2u);
    EXPECT_LT(document.find(GbkToUtf8("坐标表")), document.find(GbkToUtf8("第二表")));
    EXPECT_EQ(count("<w:gridSpan w:val=\"2\"/>"), 2u);
    EXPECT_EQ(count("<w:vMerge w:val=\"restart\"/>"), 4u);
}

TEST_F(TableExportTest, UnwritableOfficeFileFailsAndOpensNothing)
{
    for (UINT command : {CTableView::IDC_EXPORT_EXCEL, CTableView::IDC_EXPORT_WORD}) {
        SCOPED_TRACE(command);
        Responder().ClearEvents();
        Responder().AnswerFileDialog(Path(command == CTableView::IDC_EXPORT_WORD ? "missing/a.docx"
                                                                                   : "missing/a.xlsx"));
        m_view.OnCommand(command);
        const CString text = ProgressText();
        EXPECT_GE(text.Find(command == CTableView::IDC_EXPORT_WORD ? "当前表格导出到WORD失败。"
                                                                    : "当前表格导出到EXCEL失败。"),
                  0);
        EXPECT_GE(text.Find("a."), 0) << "the reason names the file";
        m_view.FinishOfficeExport();
        EXPECT_TRUE(Responder().EventsOf(Kind::OpenedFile).empty());
        EXPECT_TRUE(Responder().Messages().empty());
    }
}

} // namespace
