// The export dialog of the data-input view, driven through button "导出", and what it writes read
// back through the import: the forms other programs exchange must come back as the rows they left.

#include "data_view_fixture.h"
#include "test_support.h"

#include "crosssection/exchange/data_export.h"
#include "crosssection/ui/data_in_set_dlg.h"
#include "crosssection/ui/data_out_set_dlg.h"
#include "platform/codepage.h"
#include "platform/file_paths.h"

#include <QComboBox>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace {

using ExchangeRows = std::vector<std::vector<const char*>>;

class DataExchange : public DataViewFixture {
protected:
    void SetUp() override
    {
        DataViewFixture::SetUp();
        g_pDataView = &m_view;
        AcceptAnyStore("HDM_DMX");
        AcceptAnyStore("PMZD_KZD");
    }

    void TearDown() override
    {
        g_pDataView = nullptr;
        DataViewFixture::TearDown();
    }

    CString PathOf(const char* name) const { return FromQString(m_folder.filePath(name)); }

    void LayOutGroundLines(const ExchangeRows& rows)
    {
        LayOut("HDM_DMX", {"中桩桩号", "中桩高程", "左侧地面线", "右侧地面线"}, rows);
    }

    // Exports the grid through the dialog into path, the closing question left unanswered.
    void Export(const CString& path, int format, int fileType, int encoding = CDataOutSetDlg::EncodingAnsi)
    {
        Responder().AnswerDialog<CDataOutSetDlg>(IDOK, [=](CDataOutSetDlg& dialog) {
            dialog.m_nFormat = format;
            dialog.m_nFileType = fileType;
            dialog.m_nEncoding = encoding;
            dialog.UpdateData(FALSE);
        });
        Responder().AnswerFileDialog(path);
        Responder().AnswerMessageDlg(0, "导出完成，保存在：");
        m_view.OnCommand(CDataView::IDC_EXPORT);
        Responder().VerifyAllAnswersUsed();
    }

    // Imports path into the emptied grid as the import dialog hands a choice over.
    void Import(const CString& path, int format, int startRow, std::vector<int> columnMap = {})
    {
        Responder().AnswerMessageBox(IDNO, "当前表格中已有数据");
        Responder().AnswerDialog<CDataInSetDlg>(IDOK, [=](CDataInSetDlg& dialog) {
            dialog.m_strFile = path;
            dialog.m_nFormat = format;
            dialog.m_nStartRow = startRow;
            dialog.m_aColMap.RemoveAll();
            dialog.m_aColMap.Add(0);
            for (int n : columnMap)
                dialog.m_aColMap.Add(n);
            dialog.EndDialog(IDOK);
        });
        m_view.OnCommand(CDataView::IDC_IMPORT);
        Responder().VerifyAllAnswersUsed();
    }

    std::vector<std::vector<std::string>> DataRows(int columns)
    {
        std::vector<std::vector<std::string>> rows;
        for (int r = 0; r + 1 < m_view.m_List.GetRowCount(); ++r) {
            rows.emplace_back();
            for (int c = 1; c <= columns; ++c)
                rows.back().push_back(m_view.m_List.GetCellText(r, c).str());
        }
        return rows;
    }

    static std::vector<std::vector<std::string>> Strings(const ExchangeRows& rows)
    {
        std::vector<std::vector<std::string>> strings;
        for (const auto& row : rows) {
            strings.emplace_back();
            for (const char* text : row)
                strings.back().push_back(CString(text).str());
        }
        return strings;
    }

    QTemporaryDir m_folder;
};

// Each written ground-line form read back by the format that reads it gives the rows it wrote.
TEST_F(DataExchange, GroundLineFormsReadBackAsTheirRows)
{
    struct Case {
        const char* name;
        int offsetType;
        int exportFormat;
        int importFormat;
        ExchangeRows rows;
        ExchangeRows readBack;
    } cases[] = {
        {"three lines", 0, ExportGroundLineThreeLines, 5,
         {{"100", "25.5", "3;1.2|5;11", "5;0.8"}, {"120", "", "2;0.5", "|4;0.3"}},
         // A right side that begins with a break reads back empty.
         {{"100", "25.5", "3;1.2|5;11", "5;0.8"}, {"120", "", "2;0.5", ""}}},
        {"single line", 0, ExportGroundLineSingleLine, 6,
         {{"100", "25.5", "3;1.2|5;11", "5;0.8|7;1"}, {"120", "", "2;0.5", ""}},
         {{"100", "25.5", "3;1.2|5;11", "5;0.8|7;1"}, {"120", "", "2;0.5", ""}}},
        {"3-D", 2, ExportGroundLineXyz, 3,
         {{"K0+100", "12.5", "3000;5000;12.1|2999;4999;11.8", "3001;5001;12.9"}},
         {{"K0+100", "12.5", "3000;5000;12.1|2999;4999;11.8", "3001;5001;12.9"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_sections.m_nGroundOffsetType = c.offsetType;
        LayOutGroundLines(c.rows);
        const CString path = PathOf("ground.txt");
        // The encoding does not reach the ground-line forms.
        Export(path, c.exportFormat, ExportCsv, CDataOutSetDlg::EncodingUtf8);
        Import(path, c.importFormat, 1);
        EXPECT_EQ(DataRows(4), Strings(c.readBack));
    }
}

// Sections read from the other programs' files, as worked by hand from their line layouts.
TEST_F(DataExchange, SectionFilesGiveTheirRows)
{
    struct Case {
        const char* name;
        int format;
        const char* text;
        ExchangeRows rows;
    } cases[] = {
        {"one line", 6, "100,-3,1.2,0,25.5,5,0.8\n", {{"100", "25.5", "3;1.2", "5;0.8"}}},
        {"three lines stop at an empty field", 3, "K1,10\n1,2,3,4,5,6,,7\n7,8,9\n",
         {{"K1", "10", "1;2;3|4;5;6", "7;8;9"}}},
        {"CASS", 7, "BEGIN,K0+100:3\n-5,11\n0,12\n4,11.5\nNEXT\n-9,9\n", {{"K0+100", "12", "5;11", "4;11.5"}}},
        // A section without data lines leaves no row: the next one takes its place.
        {"CASS without data", 7, "BEGIN,K0+100\nBEGIN,K0+120\n-2,9\n", {{"K0+120", "", "2;9", ""}}},
        {"纬地", 8, "K0+100\n3\t5.0  -0.2 \t4   0.1\n1 2 0.5\n", {{"K0+100", "", "5.0;-0.2|4;0.1", "2;0.5"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LayOutGroundLines({{"1"}});
        const CString path = PathOf("sections.txt");
        WriteFileBytes(path, c.text);
        Import(path, c.format, 1);
        EXPECT_EQ(DataRows(4), Strings(c.rows));
    }
}

TEST_F(DataExchange, TableLayoutAndCassCoordinatesReadBackAsTheirRows)
{
    const ExchangeRows points = {{"K1", "3000.5", "500.25", "12.3", "K0+100"}, {"控一", "3001", "501", "13", "基岩"}};
    struct Case {
        const char* name;
        int fileType;
        int startRow;
        std::vector<int> map;
        ExchangeRows rows;
    } cases[] = {
        {"txt", ExportTxt, 1, {1, 2, 3, 4, 5}, points},
        // The title line is passed over; a cell holding a comma stays one cell, which the
        // column then takes with its own comma.
        {"csv", ExportCsv, 2, {1, 2, 3, 4, 5}, {{"K1", "3000.5", "500.25", "12.3", "a,b"}, {"\"q\"", "1", "2", "3", ""}}},
        // Name, attribute, Y, X, H: the CASS template's fields.
        {"dat", ExportCassDat, 1, {1, 4, 3, 5, 2}, points},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LayOut("PMZD_KZD", {"点名", "X", "Y", "H", "备注"}, c.rows);
        const CString path = PathOf(c.fileType == ExportCassDat ? "points.dat" : "points.txt");
        Export(path, ExportSameLayout, c.fileType);
        Import(path, 0, c.startRow, c.map);
        std::vector<std::vector<std::string>> expected = Strings(c.rows);
        for (auto& row : expected)
            for (std::string& cell : row)
                if (cell == "a,b")
                    cell = CString("a，b").str();
        EXPECT_EQ(DataRows(5), expected);
    }
}

// An ANSI file is GBK, which CASS and the other programs read alone: a cell holding another
// character is named before anything is written, the old file kept; UTF-8 carries every character
// and an import brings the row back whole.
TEST_F(DataExchange, AnAnsiFileTakesOnlyWhatGbkHoldsAndUtf8CarriesEveryCharacter)
{
    const CString name = FromQString(QStringLiteral(u"桩€한😀"));
    const ExchangeRows rows = {{"K1", "3000.5", "500.25", "12.3", ""}, {name, "3001", "501", "13", "A\x80"}};
    LayOut("PMZD_KZD", {"点名", "X", "Y", "H", "备注"}, rows);
    const CString path = PathOf("points.dat");
    WriteFileBytes(path, "old\r\n");
    // The dialog stays open for another choice.
    int written = -1;
    Responder().AnswerDialog<CDataOutSetDlg>(IDCANCEL, [&](CDataOutSetDlg& dialog) {
        dialog.m_nFileType = ExportCassDat;
        dialog.UpdateData(FALSE);
        written = dialog.ExportInputTable();
    });
    Responder().AnswerFileDialog(path);
    m_view.OnCommand(CDataView::IDC_EXPORT);
    Responder().VerifyAllAnswersUsed();
    EXPECT_EQ(written, 0);
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{"第2行“" + name + "”含有GBK编码中没有的字符“" +
                                                           FromQString(QStringLiteral(u"한")) +
                                                           "”，ANSI编码的文件无法保存该字符。\n请选用UTF-8编码导出。"});
    EXPECT_EQ(ReadFileBytes(path), "old\r\n");

    const CString kept = PathOf("points.txt");
    Export(kept, ExportSameLayout, ExportTxt, CDataOutSetDlg::EncodingUtf8);
    Import(kept, 0, 1, {1, 2, 3, 4, 5});
    EXPECT_EQ(DataRows(5), Strings(rows));
}

TEST_F(DataExchange, PointTablesOfferCassCoordinatesAndOtherKindsKeepTheirFormat)
{
    struct Offered {
        std::vector<CString> fileTypes;
        std::vector<CString> formats;
        bool formatEnabled = false;
    };
    const auto offered = [this](const char* key, std::initializer_list<const char*> headings) {
        LayOutHeadings(key, std::vector<const char*>(headings), {{"1"}});
        Offered result;
        Responder().AnswerDialog<CDataOutSetDlg>(IDCANCEL, [&](CDataOutSetDlg& dialog) {
            for (int i = 0; i < dialog.m_cbFileType->count(); ++i)
                result.fileTypes.push_back(FromQString(dialog.m_cbFileType->itemText(i)));
            for (int i = 0; i < dialog.m_cbFormat->count(); ++i)
                result.formats.push_back(FromQString(dialog.m_cbFormat->itemText(i)));
            result.formatEnabled = dialog.m_cbFormat->isEnabled();
        });
        m_view.OnCommand(CDataView::IDC_EXPORT);
        return result;
    };
    const Offered points = offered("PMZD_KZD", {"点名", "X", "Y", "H", "备注"});
    EXPECT_EQ(points.fileTypes, (std::vector<CString>{"txt(文本文件)", "csv(EXCEL文件)", "dat(Cass坐标)"}));
    EXPECT_FALSE(points.formatEnabled);
    const Offered ground = offered("HDM_DMX", {"中桩桩号", "中桩高程", "左侧地面线", "右侧地面线"});
    EXPECT_EQ(ground.fileTypes, (std::vector<CString>{"txt(文本文件)", "csv(EXCEL文件)"}));
    EXPECT_EQ(ground.formats, (std::vector<CString>{"按软件相同格式导出", "横断面地面线三维坐标格式",
                                                    "横断面地面线平距、高差格式（三行）",
                                                    "横断面地面线平距、高差格式（单行）"}));
    EXPECT_TRUE(ground.formatEnabled);
}

// With offsets from the point before, neither the 3-D nor the single-line form can say what the
// rows mean: both are refused with the dialog left open, the three-line form is written.
TEST_F(DataExchange, OffsetTypeDecidesWhichGroundLineFormsAreWritten)
{
    m_sections.m_nGroundOffsetType = 1;
    LayOutGroundLines({{"100", "25.5", "3;1.2", "5;0.8"}});
    const CString path = PathOf("refused.txt");
    Responder().AnswerDialog<CDataOutSetDlg>(IDOK, [](CDataOutSetDlg& dialog) {
        for (int format : {ExportGroundLineXyz, ExportGroundLineSingleLine}) {
            dialog.m_nFormat = format;
            dialog.UpdateData(FALSE);
            dialog.OnBnClickedOk();
            EXPECT_FALSE(dialog.IsModalSessionEnded());
        }
        dialog.m_nFormat = ExportGroundLineThreeLines;
        dialog.UpdateData(FALSE);
    });
    Responder().AnswerFileDialog(path);
    Responder().AnswerMessageDlg(0);
    m_view.OnCommand(CDataView::IDC_EXPORT);
    EXPECT_EQ(Responder().Messages(),
              (std::vector<CString>{"软件所设置的横断面地面线不是三维坐标方式，不能使用三维坐标格式导出。",
                                    "软件所设置的横断面地面线平距类型不是相对中桩，不能使用单行格式导出。",
                                    "导出完成，保存在：\r\n" + DisplayPath(path) + ",\r\n\r\n可以选择打开文件或打开文件位置。"}));
    EXPECT_EQ(ReadFileBytes(path), "100,25.5\r\n3,1.2\r\n5,0.8\r\n");
}

TEST_F(DataExchange, ClosingQuestionOpensTheFileOrItsFolderAndAPathGetsItsExtension)
{
    LayOut("PMZD_KZD", {"点名", "X", "Y", "H", "备注"}, {{"K1", "1", "2", "3"}});
    const CString bare = PathOf("noext");
    Responder().AnswerDialog<CDataOutSetDlg>(IDOK, [](CDataOutSetDlg& dialog) {
        dialog.m_nFileType = ExportCsv;
        dialog.UpdateData(FALSE);
    });
    Responder().AnswerFileDialog(bare);
    Responder().AnswerMessageDlg(1);
    m_view.OnCommand(CDataView::IDC_EXPORT);
    const auto shown = Responder().EventsOf(CScriptedInteraction::Kind::ShowFile);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, bare + ".csv");
    EXPECT_EQ(ReadFileBytes(bare + ".csv"), CString("点名,X,Y,H,备注\r\nK1,1,2,3,\r\n").str());

    const auto messageDlgs = Responder().EventsOf(CScriptedInteraction::Kind::MessageDlg);
    ASSERT_EQ(messageDlgs.size(), 1u);
    EXPECT_EQ(messageDlgs[0].caption, "请选择");
    EXPECT_EQ(messageDlgs[0].labels[0], "不打开");
    EXPECT_EQ(messageDlgs[0].labels[1], "文件位置");
    EXPECT_EQ(messageDlgs[0].labels[2], "打开文件");

    const CString named = PathOf("named.txt");
    Responder().AnswerDialog<CDataOutSetDlg>(IDOK);
    Responder().AnswerFileDialog(named);
    Responder().AnswerMessageDlg(2);
    m_view.OnCommand(CDataView::IDC_EXPORT);
    const auto opened = Responder().EventsOf(CScriptedInteraction::Kind::OpenedFile);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].text, named);
}

// A file the user chose to overwrite is kept as it was when there is nothing to put into it.
TEST_F(DataExchange, NothingToExportLeavesAnExistingFileAsItWas)
{
    LayOut("PMZD_KZD", {"点名", "X", "Y", "H", "备注"}, {});
    const CString path = PathOf("kept.txt");
    WriteFileBytes(path, "old\r\nrows\r\n");
    int written = -1;
    Responder().AnswerDialog<CDataOutSetDlg>(IDCANCEL, [&](CDataOutSetDlg& dialog) {
        written = dialog.ExportInputTable();
    });
    Responder().AnswerFileDialog(path);
    CDataOutSetDlg dialog;
    dialog.m_strKey = "PMZD_KZD";
    dialog.DoModal();
    EXPECT_EQ(written, 0);
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{"无数据导出。"});
    EXPECT_EQ(ReadFileBytes(path), "old\r\nrows\r\n");
}

// A batch without rows to export, or without a table view to export from, closes the dialog
// having asked for no file.
TEST_F(DataExchange, BatchRefusalsCloseTheDialogWithNothingExported)
{
    AcceptAnyStore("PMZD_JZBFY");
    LayOut("PMZD_JZBFY", {"测站点", "后视点", "起点桩号", "终点桩号"},
           {{"GP1", "", "K0+000", "K0+100"}, {"GP1", "", "K0+100", "K0+200"}});
    struct Case {
        int content;
        const char* message;
    } cases[] = {
        {CDataOutSetDlg::ContentSelectedRows, "请选择导出全部表格，或者先在数据输入表格中选中要导出的行。"},
        // No main window: no lower pane holding a table view.
        {CDataOutSetDlg::ContentAllTables, "无表格导出，请先切换到表格界面。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        m_view.m_List.m_arrRowSel.RemoveAll();
        Responder().ClearEvents();
        int result = -1;
        Responder().AnswerDialog<CDataOutSetDlg>(IDOK, [&](CDataOutSetDlg& dialog) {
            EXPECT_EQ(dialog.m_nMode, CDataOutSetDlg::ModeResultTables);
            dialog.m_nContent = c.content;
            dialog.UpdateData(FALSE);
            dialog.OnBnClickedOk();
            result = dialog.IsModalSessionEnded() ? dialog.GetModalResult() : -1;
        });
        m_view.OnCommand(CDataView::IDC_EXPORT);
        EXPECT_EQ(result, IDCANCEL);
        const std::vector<CString> messages = Responder().Messages();
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(messages.back(), c.message);
        EXPECT_TRUE(Responder().EventsOf(CScriptedInteraction::Kind::FileDialog).empty());
    }
}

} // namespace
