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
#include "table_exports.h"
#include "test_support.h"
#include "zip_reading.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>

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

    // An inspection sheet with two header-text lines (the page text among them, which only paper
    // numbers), a total and a sign-off line.
    void MakeInspectionSheet()
    {
        m_view.CreateTable(2, 3, "压实度检测表");
        m_view.SetColumn(1, "桩号", "");
        m_view.SetColumn(2, "压实度(%)", "");
        m_view.SetColumn(3, "结论", "");
        const char* rows[2][3] = {{"K0+700.000", "96.5", "合格"}, {"K0+720.000", "95.8", "合格"}};
        for (int r = 1; r <= 2; ++r)
            for (int c = 1; c <= 3; ++c)
                m_view.SetCellText(r, c, rows[r - 1][c - 1]);
        m_view.SetTitleNotes(1, "合计", "合格率100%", "");
        m_view.m_nHeaderLines = 2;
        m_view.m_nFooterLines = 1;
        const char* texts[12] = {"部位：K0+700-K0+740 96区第3层", "", CTableView::kBlankPageText, "", "",
                                 "日　期：2026-05-13", "", "", "", "检测：", "记录：", "复核："};
        for (int i = 0; i < 12; ++i)
            m_view.SetHeaderText(i, texts[i]);
    }

    // Stations and numbers in as many columns, under a heading row and its second line.
    void MakeWideTable(int columns)
    {
        m_view.CreateTable(3, columns, "宽表");
        for (int c = 1; c <= columns; ++c) {
            m_view.SetColumn(c, "桩号", "(m)");
            for (int r = 1; r <= 3; ++r)
                m_view.SetCellText(r, c, "K12+345.678");
        }
    }

    CString Path(const char* name) const { return FromQtPath(m_folder.filePath(name)); }

    std::string ExportedCsv(const char* name) { return ExportedTableText(m_view, Path(name), true); }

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
    // A fresh table's header line (its page text numbered on paper only) and sign-off line.
    const std::string table = "坐标表\r\n工程名称：\t\t\t\t\r\n点名\t坐标\t\t高程\t备注\r\n\tX(m)\tY(m)\tH(m)\t\r\n"
                              "P1\t100.000\t200.000\t10.000\ta,b\r\n"
                              "点2\t101.5\t201.5\t11\t说\"明\"\r\n计算：\t复核：\t\t日期：\t\r\n";
    const std::string csv = "坐标表\r\n工程名称：,,,,\r\n点名,坐标,,高程,备注\r\n,X(m),Y(m),H(m),\r\n"
                            "P1,100.000,200.000,10.000,\"a,b\"\r\n"
                            "点2,101.5,201.5,11,\"说\"\"明\"\"\"\r\n计算：,复核：,,日期：,\r\n";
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

// ANSI is GBK, which the programs reading such files (CASS among them) know alone: a table holding
// another character is refused with its word before a file is asked for, while UTF-8 carries it,
// and GBK's euro sign goes into either as the character it is.
TEST_F(TableExportTest, AnAnsiFileTakesOnlyWhatGbkHolds)
{
    const auto exportAs = [&](int content, int format, int encoding, const CString& path) {
        Responder().ClearEvents();
        Responder().AnswerDialog<CExportTextSetDlg>(IDOK, [&](CExportTextSetDlg& dialog) {
            dialog.m_cbContent->setCurrentIndex(content);
            dialog.OnCbnSelchangeContent();
            dialog.m_cbFormat->setCurrentIndex(format);
            dialog.m_cbEncoding->setCurrentIndex(encoding);
        });
        if (!path.IsEmpty())
            Responder().AnswerFileDialog(path);
        m_view.OnCommand(CTableView::IDC_EXPORT_TEXT);
        Responder().VerifyAllAnswersUsed();
    };
    m_view.SetCellText(1, 1, FromQString(QStringLiteral(u"A€B")));
    exportAs(1, CExportTextSetDlg::FORMAT_DAT, CExportTextSetDlg::ENCODING_ANSI, Path("euro.dat"));
    EXPECT_EQ(ReadFileBytes(Path("euro.dat")), "A\x80" "B,,200.000,100.000,10.000\r\n点2,,201.5,101.5,11\r\n");

    m_view.SetCellText(2, 5, FromQString(QStringLiteral(u"桩€한국어😀㘎")));
    const CString refusal = "导出内容含有GBK编码中没有的字符“" + FromQString(QStringLiteral(u"한")) +
                            "”，ANSI编码的文件无法保存该字符。\n请选用UTF-8编码导出。";
    for (const int format : {CExportTextSetDlg::FORMAT_TXT, CExportTextSetDlg::FORMAT_CSV}) {
        exportAs(CExportTextSetDlg::CONTENT_ALL, format, CExportTextSetDlg::ENCODING_ANSI, CString());
        EXPECT_EQ(Responder().Messages(), std::vector<CString>{refusal}) << format;
        EXPECT_TRUE(Responder().EventsOf(Kind::FileDialog).empty()) << format;
    }
    exportAs(CExportTextSetDlg::CONTENT_ALL, CExportTextSetDlg::FORMAT_TXT, CExportTextSetDlg::ENCODING_UTF8,
             Path("kept.txt"));
    EXPECT_TRUE(Responder().Messages().empty());
    EXPECT_NE(ReadFileBytes(Path("kept.txt")).find(QStringLiteral(u"\t11\t桩€한국어😀㘎\r\n").toStdString()),
              std::string::npos);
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

    // The fresh header and sign-off texts around the rows.
    const std::string values = "工程名称：|点名|坐标|高程|备注|X(m)|Y(m)|H(m)|P1|#100|#200|#10|a,b|"
                               "点2|#101.5|#201.5|#11|说\"明\"|计算：|复核：|日期：";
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
                                "for row in sheet.iter_rows(min_row=5):\n"
                                "    print('|'.join(('#%s@%s' % (c.value, c.number_format)"
                                " if c.data_type == 'n' else str(c.value)) for c in row if c.value is not None))\n"
                                "print(' '.join(sorted(str(r) for r in sheet.merged_cells.ranges)))\n"),
              (std::vector<std::string>{GbkToUtf8("K0+100.000|#12.5@0.00|50 19 31.0|007"),
                                        GbkToUtf8("K0+120.000|#-3@0|#0.5@0.0|1234567890123456"),
                                        GbkToUtf8("合计 总挖方=9.50立方米"), GbkToUtf8("说明"),
                                        GbkToUtf8("计算：|复核：|日期："),
                                        "A1:D1 A3:A4 A7:D7 A8:D8 B3:B4 C3:C4 D3:D4"}));

    const std::string csv = ExportedCsv("土方.txt");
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
    ExportTableToOffice(m_view, CTableView::IDC_EXPORT_EXCEL, book);
    EXPECT_EQ(RunOpenpyxl(book, "sheet = book.worksheets[0]\n"
                                "for row in sheet.iter_rows(min_row=5, max_row=13):\n"
                                "    c = row[0]\n"
                                "    print('#%s@%s' % (c.value, c.number_format) if c.data_type == 'n' else c.value)\n"),
              (std::vector<std::string>{"#2@+0;-0;+0", "#10@+0;-0;+0", "#-5@0", "#0@+0;-0;+0", "#0.4@+0.0;-0.0;+0.0",
                                        "#0@0", "+-5", "+", "+007"}));
}

TEST_F(TableExportTest, WordSequenceWritesEveryTableInASectionOfItsOwn)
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
    // Each table and its sign-off line.
    EXPECT_EQ(count("<w:tbl>"), 4u);
    EXPECT_EQ(count("<w:sectPr>"), 2u);
    EXPECT_EQ(count(GbkToUtf8("点2")), 2u);
    EXPECT_LT(document.find(GbkToUtf8("坐标表")), document.find(GbkToUtf8("第二表")));
    EXPECT_EQ(count("<w:gridSpan w:val=\"2\"/><w:noWrap/><w:vAlign"), 2u);
    EXPECT_EQ(count("<w:vMerge w:val=\"restart\"/>"), 4u);
}

// An inspection sheet says where and when it was measured, above its headings, and who signed it,
// under its notes: every export of the table carries those lines where the table shows them, each
// text in the column it stands over, and the rows keep their columns.
TEST_F(TableExportTest, TheSheetsOwnHeaderAndSignOffLinesGoWithEveryExport)
{
    MakeInspectionSheet();
    EXPECT_EQ(ExportedCsv("检测.csv"), "压实度检测表\r\n部位：K0+700-K0+740 96区第3层,,\r\n,日　期：2026-05-13,\r\n"
                                   "桩号,压实度(%),结论\r\n,,\r\nK0+700.000,96.5,合格\r\nK0+720.000,95.8,合格\r\n"
                                   "合计 合格率100%\r\n检测：,记录：,复核：\r\n");

    const CString book = Path("检测.xlsx");
    ExportTableToOffice(m_view, CTableView::IDC_EXPORT_EXCEL, book);
    EXPECT_EQ(RunOpenpyxl(book, "sheet = book.worksheets[0]\n"
                                "for row in sheet.iter_rows():\n"
                                "    print('|'.join('%s%s' % (c.column_letter, c.value) for c in row if c.value is not None))\n"),
              (std::vector<std::string>{GbkToUtf8("A压实度检测表"), GbkToUtf8("A部位：K0+700-K0+740 96区第3层"),
                                        GbkToUtf8("B日　期：2026-05-13"), GbkToUtf8("A桩号|B压实度(%)|C结论"),
                                        GbkToUtf8("AK0+700.000|B96.5|C合格"), GbkToUtf8("AK0+720.000|B95.8|C合格"),
                                        GbkToUtf8("A合计 合格率100%"), GbkToUtf8("A检测：|B记录：|C复核：")}));

    const CString document = Path("检测.docx");
    ExportTableToOffice(m_view, CTableView::IDC_EXPORT_WORD, document);
    // The body's paragraphs in order, and each table row's texts after the letter of the grid
    // column each begins in.
    EXPECT_EQ(RunPythonOnFile(document, QString(kReadWordBody) +
                                            "for child in body:\n"
                                            "    if child.tag == W + 'p':\n"
                                            "        line = ''.join(t.text for t in child.iter(W + 't'))\n"
                                            "        if line: print(line)\n"
                                            "    for row in child.iter(W + 'tr'):\n"
                                            "        cells, column = [], 0\n"
                                            "        for cell in row.findall(W + 'tc'):\n"
                                            "            line = ''.join(t.text for t in cell.iter(W + 't'))\n"
                                            "            if line: cells.append(chr(65 + column) + line)\n"
                                            "            span = cell.find(W + 'tcPr/' + W + 'gridSpan')\n"
                                            "            column += 1 if span is None else int(span.get(W + 'val'))\n"
                                            "        if cells: print('|'.join(cells))\n"),
              (std::vector<std::string>{GbkToUtf8("压实度检测表"), GbkToUtf8("A部位：K0+700-K0+740 96区第3层"),
                                        GbkToUtf8("B日　期：2026-05-13"), GbkToUtf8("A桩号|B压实度(%)|C结论"),
                                        GbkToUtf8("AK0+700.000|B96.5|C合格"), GbkToUtf8("AK0+720.000|B95.8|C合格"),
                                        GbkToUtf8("合计 合格率100%"), GbkToUtf8("A检测：|B记录：|C复核：")}));
}

// A narrow table shows its header texts in fewer columns than it has texts: each one the screen
// shows in the column of the one before takes the next cell (in txt, csv and xlsx past the last
// column), and in Word, which has no cell beyond the table, shares the last cell.
TEST_F(TableExportTest, HeaderTextsSharingAColumnOnScreenTakeCellsOfTheirOwn)
{
    m_view.CreateTable(1, 2, "窄表");
    m_view.SetColumn(1, "点名", "");
    m_view.SetColumn(2, "高程", "");
    m_view.m_nHeaderLines = 1;
    m_view.m_nFooterLines = 0;
    const char* texts[3] = {"甲：", "乙：", "丙："};
    for (int i = 0; i < 3; ++i)
        m_view.SetHeaderText(i, texts[i]);
    m_view.CalcColumnWidths(-1, -1, FALSE);
    EXPECT_EQ(m_view.HeaderTextColumn(0), 1);
    EXPECT_EQ(m_view.HeaderTextColumn(1), 1);
    EXPECT_EQ(m_view.HeaderTextColumn(2), 2);

    EXPECT_EQ(ExportedCsv("窄表.csv"), "窄表\r\n甲：,乙：,丙：\r\n点名,高程\r\n,\r\n,\r\n");
    const CString book = Path("窄表.xlsx");
    ExportTableToOffice(m_view, CTableView::IDC_EXPORT_EXCEL, book);
    EXPECT_EQ(RunOpenpyxl(book, "for c in book.worksheets[0][2]: print('%s%s' % (c.column_letter, c.value))\n"),
              (std::vector<std::string>{GbkToUtf8("A甲："), GbkToUtf8("B乙："), GbkToUtf8("C丙：")}));
    const CString document = Path("窄表.docx");
    ExportTableToOffice(m_view, CTableView::IDC_EXPORT_WORD, document);
    const std::map<std::string, int> columns = ExportedTextColumns(document, "docx");
    EXPECT_EQ(columns.at(GbkToUtf8("甲：")), 0);
    EXPECT_EQ(columns.at(GbkToUtf8("乙：　丙：")), 1);
}

// A table prints one page wide: in Word each table has a section of its own, turned to landscape
// when the table is wider than a portrait page, its columns sharing out the text width at a font
// made smaller where needed (6 pt at the least), its header line and heading rows repeated on
// every page. A table still too wide at 6 pt takes the side margins, down to 10 mm, before its
// texts may wrap. A worksheet prints fit to one page wide, turned likewise, its heading rows as
// print titles.
TEST_F(TableExportTest, EveryTablePrintsOnePageWideItsHeadingsOnEveryPage)
{
    const CString document = Path("页面.docx");
    Responder().AnswerFileDialog(document);
    m_view.OnCommand(CTableView::IDC_EXPORT_WORD);
    for (int columns : {12, 15, 40}) {
        MakeWideTable(columns);
        m_view.m_dlgProgress.m_btnStart->click();
    }
    m_view.m_dlgProgress.m_btnFinish->click();
    // Per section: orientation, page width and height, side margins, the sum of the table's grid
    // columns, its repeated rows (the header line "工程名称：" and two heading rows), the smallest
    // and largest font (half points), and whether its cells keep their texts on one line.
    EXPECT_EQ(RunPythonOnFile(document, QString(kReadWordBody) +
                                            "table = None\n"
                                            "for child in body:\n"
                                            "    if child.tag == W + 'tbl' and table is None: table = child\n"
                                            "    sect = child if child.tag == W + 'sectPr' else child.find(W + 'pPr/' + W + 'sectPr')\n"
                                            "    if sect is None: continue\n"
                                            "    size, margin = sect.find(W + 'pgSz'), sect.find(W + 'pgMar')\n"
                                            "    grid = sum(int(g.get(W + 'w')) for g in table.iter(W + 'gridCol'))\n"
                                            "    repeated = sum(1 for r in table.findall(W + 'tr') if r.find(W + 'trPr/' + W + 'tblHeader') is not None)\n"
                                            "    fonts = [int(s.get(W + 'val')) for s in table.iter(W + 'sz')]\n"
                                            "    whole = all(c.find(W + 'tcPr/' + W + 'noWrap') is not None for c in table.iter(W + 'tc'))\n"
                                            "    print(size.get(W + 'orient', 'portrait'), size.get(W + 'w'), size.get(W + 'h'),"
                                            " margin.get(W + 'left'), margin.get(W + 'right'), grid, repeated, min(fonts), max(fonts), whole)\n"
                                            "    table = None\n"),
              (std::vector<std::string>{"portrait 11906 16838 1134 1134 9638 3 21 21 True",
                                        "landscape 16838 11906 1134 1134 14570 3 15 15 True",
                                        "landscape 16838 11906 1032 1031 14775 3 12 12 True",
                                        "landscape 16838 11906 567 567 15704 3 12 12 False"}));

    const CString book = Path("页面.xlsx");
    Responder().AnswerFileDialog(book);
    MakeInspectionSheet();
    m_view.OnCommand(CTableView::IDC_EXPORT_EXCEL);
    MakeWideTable(16);
    m_view.m_dlgProgress.m_btnStart->click();
    m_view.m_dlgProgress.m_btnFinish->click();
    EXPECT_EQ(RunOpenpyxl(book, "for sheet in book:\n"
                                "    setup = sheet.page_setup\n"
                                // Fit to width is left out when it is one page, the format's default.
                                "    print(setup.orientation, setup.paperSize, sheet.sheet_properties.pageSetUpPr.fitToPage,"
                                " setup.fitToWidth or 1, setup.fitToHeight, sheet.print_title_rows)\n"),
              (std::vector<std::string>{"portrait 9 True 1 0 $4:$5", "landscape 9 True 1 0 $4:$5"}));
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

// The folder of the library's own files goes with every Excel export, written or failed, and the
// folders that exports of processes now gone left go at the next; a running process's stays.
TEST_F(TableExportTest, ExcelExportsLeaveNoFolderOfTheirOwnAndClearTheDeadOnes)
{
    QTemporaryDir temporaries;
    const QByteArray systemTemporaries = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temporaries.path()));
    QProcess ended;
    ended.start(QStringLiteral("true"));
    ASSERT_TRUE(ended.waitForStarted());
    const qint64 gone = ended.processId();
    ASSERT_TRUE(ended.waitForFinished());
    const QString deadFolder = QStringLiteral("tesselin-xlsx-%1-Ab12Cd").arg(gone);
    // Process 1 runs as long as the system does.
    const QString liveFolder = QStringLiteral("tesselin-xlsx-1-Zz9Yx8");
    ASSERT_TRUE(QDir(temporaries.path()).mkpath(deadFolder + QStringLiteral("/part")));
    ASSERT_TRUE(QDir(temporaries.path()).mkpath(liveFolder));

    ExportTableToOffice(m_view, CTableView::IDC_EXPORT_EXCEL, Path("坐标.xlsx"));
    EXPECT_TRUE(PathFileExists(Path("坐标.xlsx")));
    EXPECT_EQ(QDir(temporaries.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{liveFolder});
    ExportTableToOffice(m_view, CTableView::IDC_EXPORT_EXCEL, Path("missing/坐标.xlsx"));
    EXPECT_EQ(QDir(temporaries.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{liveFolder});

    if (systemTemporaries.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", systemTemporaries);
    Responder().ClearEvents();
}

} // namespace
