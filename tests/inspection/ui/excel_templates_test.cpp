// The inspection sheets' Excel templates: the catalogue of tables and offered cell texts, and a
// sheet filled page by page into a copy of a template made here (an .xlsx one, and one of the
// older form converted by LibreOffice), read back with openpyxl.

#include "../../graphics/excel_template_fixture.h"

#include "document/base64.h"
#include "geometry/number_text.h"
#include "document/project_read_status.h"
#include "document/vaza_doc.h"
#include "document/zip_writer.h"
#include "inspection/ui/jc_view.h"
#include "model/crypt_file.h"
#include "model/section_read_status.h"
#include "platform/file_name_text.h"
#include "openpyxl_reading.h"
#include "scripted_interaction.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <map>

namespace {

class ExcelTemplates : public ExcelTemplateTest {
protected:
    void SetUp() override
    {
        ExcelTemplateTest::SetUp();
        m_view.BuildTemplateCatalogue();
    }

    static int Occurrences(const CStringArray& texts, const char* text)
    {
        return static_cast<int>(std::count(texts.begin(), texts.end(), CString(text)));
    }

    DataHomeScope m_dataHome;
    CJcView m_view;
};

TEST_F(ExcelTemplates, TheCatalogueNamesEveryTableWithItsTextsOnce)
{
    const CExcelMb& layered = m_view.m_layerTemplates;
    const CExcelMb& structures = m_view.m_structureTemplates;
    EXPECT_EQ(layered.m_strFolder.Right(22), "配置\\路基分层资料模板\\");
    EXPECT_EQ(structures.m_strFolder.Right(20), "配置\\结构物资料模板\\");
    EXPECT_EQ(layered.m_strFolder.Find('/'), -1) << "one separator throughout";
    EXPECT_TRUE(FolderExists(layered.m_strFolder));
    EXPECT_TRUE(FolderExists(structures.m_strFolder));
    const char* const layeredNames[] = {"全站仪放样记录表", "平面位置检测表", "水准仪高程测量记录表",
                                        "纵断高程与横坡检测表", "路基宽度检测表"};
    const int layeredFlags[] = {1, 1, 0, 1, 0};
    ASSERT_EQ(layered.m_arrTables.GetSize(), 10);
    ASSERT_EQ(structures.m_arrTables.GetSize(), 6);
    for (int i = 0; i < 10; ++i) {
        const CExcelMb::CExcelTable& table = layered.m_arrTables[i];
        EXPECT_EQ(table.m_strTableName, layeredNames[i % 5] + CString(i < 5 ? "" : "(抽检)"));
        EXPECT_EQ(table.m_nFlag, layeredFlags[i % 5]) << i;
        EXPECT_EQ(table.m_arrVariables[0], "[桩号范围]");
        EXPECT_EQ(table.m_arrVariables[table.m_arrVariables.GetSize() - 1], "[换行]");
    }
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(structures.m_arrTables[i].m_nFlag, i % 3 == 2 ? 0 : 1) << i;
        EXPECT_EQ(structures.m_arrTables[i].m_arrVariables[0], "[工程部位]") << "no layered group";
    }

    const CStringArray& spotPlan = layered.m_arrTables[6].m_arrVariables;
    EXPECT_EQ(spotPlan[spotPlan.GetSize() - 2], "平面位置检测表(监理抽检)");
    const CStringArray& selfPlan = layered.m_arrTables[1].m_arrVariables;
    EXPECT_EQ(selfPlan[selfPlan.GetSize() - 2], "平面位置检测表");
    EXPECT_EQ(Occurrences(selfPlan, "X=[测站X]  Y=[测站Y]   Z=[测站H]"), 1);
    EXPECT_EQ(Occurrences(selfPlan, "检测数 = [检测数]  合格数 = [合格数]  合格率 = [合格率]"), 1);
    // 2 layered + 6 common + 17 station + 4 count + title + line break.
    EXPECT_EQ(selfPlan.GetSize(), 31);
    for (int i : {4, 9}) {
        const CStringArray& width = layered.m_arrTables[i].m_arrVariables;
        EXPECT_EQ(Occurrences(width, "[检测数]"), 1);
        for (const char* absent : {"[测站X]", "[限差]", "[高程检测数]"})
            EXPECT_EQ(Occurrences(width, absent), 0) << absent;
    }
    const CStringArray& slope = layered.m_arrTables[3].m_arrVariables;
    EXPECT_EQ(Occurrences(slope, "[检测数]"), 0);
    EXPECT_EQ(Occurrences(slope, "横坡检测数 = [横坡检测数]  横坡合格数 = [横坡合格数]  横坡合格率 = [横坡合格率]"), 1);
    for (int i : {2, 5})
        EXPECT_EQ(Occurrences(structures.m_arrTables[i].m_arrVariables, "[限差]"), 1) << i;
    EXPECT_EQ(Occurrences(structures.m_arrTables[2].m_arrVariables,
                          "测站数=[测站数]  fh=[闭合差]mm fh容=±[限差]√n=[允许闭合差]mm |fh|≤|fh容| 符合规范要求"),
              1);

    // Made once: a second initialisation keeps what the first made and what came since.
    m_view.m_layerTemplates.m_arrTables[0].m_arrVariables.Add("[自定义]");
    m_view.m_structureTemplates.m_strFolder = "elsewhere\\";
    m_view.BuildTemplateCatalogue();
    EXPECT_EQ(Occurrences(layered.m_arrTables[0].m_arrVariables, "[自定义]"), 1);
    EXPECT_EQ(structures.m_strFolder, "elsewhere\\");
}

// A project another person made may name, as its template, a workbook anywhere: such a name is
// named at reading and every template command keeps to the template chosen before, so that a
// save never rewrites the workbook it points at.
TEST_F(ExcelTemplates, AKeptNameLeadingOutOfTheTemplateFolderIsNamedAndNeverUsed)
{
    CVazaDoc doc;
    g_pDoc = &doc;
    doc.m_nFileVersion = 13500;
    const CString outside = MakeTemplate("工资.xlsx");
    const std::string outsideBytes = ReadFileBytes(outside);
    CExcelMb* const sets[] = {&m_view.m_layerTemplates, &m_view.m_structureTemplates};
    const char* const keys[] = {"路基分层EXCEL模板", "结构物EXCEL模板"};
    // Two folders down, so that "../../" reaches the outside workbook.
    const CString folder = Folder() + "配置\\模板\\";
    ASSERT_TRUE(CreateFolder(folder));
    for (CExcelMb* templates : sets) {
        templates->m_strFolder = folder;
        templates->m_strFileName = "好.xlsx";
    }
    CopyFile(outside, folder + "好.xlsx", FALSE);

    const CString absolute = FromQtPath(m_dir.path()) + "/工资.xlsx";
    for (const CString& name : {CString("新.xlsx"), CString("../../工资.xlsx"), CString("..\\..\\工资.xlsx"), absolute,
                                CString("C:\\工资.xlsx"), CString("C:工资.xlsx"), CString(".."),
                                // Bytes of no character, which a save would write as "?".
                                CString("工\xFF\xFF资.xlsx")}) {
        for (int k = 0; k < 2; ++k) {
            SCOPED_TRACE(std::string(keys[k]) + ":" + name.str());
            const CString line = CString(keys[k]) + ":" + name;
            const CString path = Folder() + "read.kvf";
            WriteFileBytes(path, PlainSectionBytes("--------检测资料--------",
                                                   {"[项目设置]", line.GetString(), "[项目设置结束]",
                                                    "----------------------------"}));
            CCryptFile file;
            ASSERT_TRUE(file.Open(path, CFile::modeRead));
            CString marker;
            file.ReadString(marker, TRUE);
            CSectionReadStatus status;
            m_view.ReadSection(file, status);
            file.Close();

            if (name == "新.xlsx") {
                EXPECT_TRUE(status.IsWhole());
                EXPECT_EQ(sets[k]->m_strFileName, name);
                EXPECT_EQ(sets[k]->GetFilePath(), folder + name);
                sets[k]->m_strFileName = "好.xlsx";
                continue;
            }
            EXPECT_FALSE(status.IsWhole());
            EXPECT_EQ(DescribeSectionDamage(status), CString("1个文件名无法使用：项目设置“") + keys[k] + "”");
            for (CExcelMb* templates : sets) {
                EXPECT_EQ(templates->m_strFileName, "好.xlsx");
                EXPECT_TRUE(templates->SaveSettings());
            }
            // Nor does a name leading out, handed to the model itself, reach the workbook.
            if (!IsPlainFileName(name)) {
                CExcelMb& named = *sets[k];
                EXPECT_FALSE(named.LoadSettings(name));
                EXPECT_EQ(named.GetFilePath(), "");
                EXPECT_FALSE(named.HasTemplateFile());
                EXPECT_FALSE(named.SaveSettings());
                named.m_strFileName = "好.xlsx";
            }
            EXPECT_EQ(ReadFileBytes(outside), outsideBytes);
        }
    }
    g_pDoc = nullptr;
}

// "平面": 20 rows a page, the body in rows 6-15, a title merged over A1:F1 with a row 30 points
// high, bordered body cells and a page number in E20.
class ExcelTemplateFill : public ExcelTemplates {
protected:
    void SetUp() override
    {
        ExcelTemplates::SetUp();
        m_template = Folder() + "t.xlsx";
        WritePlanTemplate(m_template);

        CExcelMb& templates = m_view.m_layerTemplates;
        templates.m_strFolder = Folder();
        templates.m_strFileName = "t.xlsx";
        CExcelMb::CExcelTable& plan = templates.m_arrTables[1];
        plan.m_strSheetName = "平面";
        plan.m_nPageRows = 20;
        plan.m_nBodyFirstRow = 6;
        plan.m_nBodyLastRow = 15;
        plan.m_colMap.Add("A", "1");
        plan.m_colMap.Add("C", "3");
        for (const auto& [cellNo, data] : {std::pair<const char*, const char*>{"D3", "[桩号范围]"},
                                           {"E20", "第 [当前页] 页 共 [总页数] 页"},
                                           {"B2", "X=[测站X][换行]Y=[测站Y]"},
                                           {"F2", "[未知]"}}) {
            CExcelMb::CExcelCell cell;
            cell.m_strCellNo = cellNo;
            cell.m_strData = data;
            plan.m_arrCells.Add(cell);
        }
        ASSERT_TRUE(templates.SaveSettings());
        m_templateBytes = ReadFileBytes(m_template);

        // A plan position sheet of 23 rows, as its builder leaves it.
        m_view.CreateTable(23, 6, "平面位置检测表", TRUE);
        for (int row = 1; row <= 23; ++row)
            for (int col = 1; col <= 6; ++col)
                m_view.SetCellText(row, col, FormatInt(row) + "/" + FormatInt(col));
        m_view.m_pageTexts.Add("[桩号范围]", "K0+100-K0+160");
        m_view.m_pageTexts.Add("[测站X]", "100.000");
        m_view.m_pageTexts.Add("[测站Y]", "200.000");
        m_view.NoteSheetTemplate(true, CJcModel::LayerPlan, false);
    }

    // The template as libxlsxwriter writes it, without settings.
    static void WritePlanTemplate(const CString& path)
    {
        lxw_workbook* book = workbook_new(ToLinuxPath(path).c_str());
        lxw_worksheet* sheet = workbook_add_worksheet(book, GbkToUtf8("平面").c_str());
        lxw_format* bold = workbook_add_format(book);
        format_set_bold(bold);
        lxw_format* border = workbook_add_format(book);
        format_set_border(border, LXW_BORDER_THIN);
        worksheet_set_row(sheet, 0, 30, nullptr);
        worksheet_merge_range(sheet, 0, 0, 0, 5, GbkToUtf8("平面位置检测表").c_str(), bold);
        for (int row = 5; row <= 14; ++row)
            for (int col = 0; col < 6; ++col)
                worksheet_write_blank(sheet, row, col, border);
        worksheet_write_string(sheet, 19, 0, GbkToUtf8("测量：").c_str(), nullptr);
        EXPECT_EQ(workbook_close(book), LXW_NO_ERROR);
    }

    // What openpyxl reads of the filled sheet, UTF-8, and what it must read: the 23 rows on three
    // pages of the template, each page's texts, merges, heights and styles.
    static std::vector<std::string> FilledSheet(const CString& path)
    {
        return RunOpenpyxl(path, R"(sheet = book.worksheets[0]
print(sheet.max_row)
for ref in ['A6', 'C6', 'B6', 'A15', 'A26', 'C26', 'A46', 'A48', 'A49', 'D3', 'D23', 'D43', 'E20', 'E40', 'E60', 'F2', 'A40']:
    print(ref, repr(sheet[ref].value))
print('B2', repr(sheet['B2'].value), sheet['B2'].alignment.wrap_text)
print('merged', sorted(str(r) for r in sheet.merged_cells.ranges))
print('breaks', [b.id for b in sheet.row_breaks.brk])
print('heights', sheet.row_dimensions[1].height, sheet.row_dimensions[21].height, sheet.row_dimensions[41].height)
print('styles', sheet['A21'].font.b, sheet['A41'].font.b, sheet['B27'].border.left.style, sheet['F55'].border.bottom.style)
)");
    }
    // lastRow: the sheet's last, keptMerge a merged range kept below the pages, wraps whether B2
    // shows its line break.
    static std::vector<std::string> FilledSheetAsExpected(int lastRow = 60, const char* keptMerge = nullptr,
                                                          bool wraps = true)
    {
        std::vector<std::string> expected = {
            std::to_string(lastRow),
            "A6 '1/1'",
            "C6 '1/3'",
            "B6 None",
            "A15 '10/1'",
            "A26 '11/1'",
            "C26 '11/3'",
            "A46 '21/1'",
            "A48 '23/1'",
            "A49 None",
            "D3 'K0+100-K0+160'",
            "D23 'K0+100-K0+160'",
            "D43 'K0+100-K0+160'",
            "E20 '第 1 页 共 3 页'",
            "E40 '第 2 页 共 3 页'",
            "E60 '第 3 页 共 3 页'",
            "F2 '[未知]'",
            "A40 '测量：'",
            std::string("B2 'X=100.000\\nY=200.000' ") + (wraps ? "True" : "None"),
            std::string("merged ['A1:F1', 'A21:F21', 'A41:F41'") +
                (keptMerge ? ", '" + std::string(keptMerge) + "'" : "") + "]",
            "breaks [20, 40]",
            "heights 30.0 30.0 30.0",
            "styles True True thin thin",
        };
        for (std::string& line : expected)
            line = GbkToUtf8(line.c_str());
        return expected;
    }

    CString m_template;
    std::string m_templateBytes;
};

TEST_F(ExcelTemplateFill, TheSheetFillsAPageOfTheTemplateForEveryTenRows)
{
    const CString filled = Folder() + "filled.xlsx";
    Responder().AnswerFileDialog(filled);
    ASSERT_TRUE(m_view.OnCommand(CTableView::IDC_EXPORT_EXCEL));
    Responder().VerifyAllAnswersUsed();
    EXPECT_EQ(ReadFileBytes(m_template), m_templateBytes) << "the template is never written";
    const std::vector<CScriptedInteraction::Event> opened = Responder().EventsOf(CScriptedInteraction::Kind::OpenedFile);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].text, filled);

    EXPECT_EQ(FilledSheet(filled), FilledSheetAsExpected());

    // The copied rows keep the template's style ids.
    const std::string sheetXml = Parts(filled)["xl/worksheets/sheet1.xml"];
    const std::string templateXml = Parts(m_template)["xl/worksheets/sheet1.xml"];
    auto style = [](const std::string& xml, const char* cell) {
        const std::size_t at = xml.find(std::string("<c r=\"") + cell + "\"");
        const std::size_t s = xml.find(" s=\"", at);
        return at == std::string::npos ? std::string() : xml.substr(s + 4, xml.find('"', s + 4) - s - 4);
    };
    EXPECT_FALSE(style(templateXml, "A1").empty());
    EXPECT_EQ(style(sheetXml, "A21"), style(templateXml, "A1"));
    EXPECT_EQ(style(sheetXml, "F35"), style(templateXml, "F15"));
}

// The same template in the older form, as python3-xlwt writes it: read from the copy LibreOffice
// converts (the settings in its hidden sheet, the sheets' names) and filled as the .xlsx one is.
TEST_F(ExcelTemplateFill, AnOlderFormTemplateIsReadAndFilledThroughAConvertedCopy)
{
    const CBase64 codec;
    QJsonArray settings;
    const auto put = [&settings](int row, int column, const CString& text) {
        settings.append(QJsonArray{row, column, QString::fromUtf8(GbkToUtf8(text.GetString()).c_str())});
    };
    const auto encoded = [&](int row, int column, const char* text) { put(row, column, codec.Encode(text, 4)); };
    put(0, 0, "Tesselin模板设置，请勿手工修改或删除！");
    encoded(1, 0, "Tesselin模板设置");
    encoded(1, 1, "13500");
    const char* const plan[] = {"平面位置检测表", "平面", "20", "6", "15", "A;1,C;3",
                                "D3;[桩号范围],E20;第 [当前页] 页 共 [总页数] 页,B2;X=[测站X][换行]Y=[测站Y],F2;[未知]"};
    for (int column = 0; column < 7; ++column)
        encoded(2, column, plan[column]);
    const CString xls = Folder() + "t.xls";
    QProcess python;
    python.start("/usr/bin/python3",
                 {"-c", R"(import json, sys, xlwt
texts = json.loads(sys.argv[2])
book = xlwt.Workbook(encoding='utf-8')
sheet = book.add_sheet(texts['sheet'])
sheet.row(0).height_mismatch = True
sheet.row(0).height = 600
sheet.write_merge(0, 0, 0, 5, texts['title'], xlwt.easyxf('font: bold on'))
border = xlwt.easyxf('borders: left thin, right thin, top thin, bottom thin')
for row in range(5, 15):
    for column in range(6):
        sheet.write(row, column, None, border)
sheet.write(19, 0, texts['signature'])
hidden = book.add_sheet(texts['settings'])
hidden.visibility = 1
for row, column, text in texts['cells']:
    hidden.write(row, column, text)
book.save(sys.argv[1])
)",
                  ToQtPath(xls),
                  QJsonDocument(QJsonObject{{"sheet", QStringLiteral(u"平面")},
                                            {"title", QStringLiteral(u"平面位置检测表")},
                                            {"signature", QStringLiteral(u"测量：")},
                                            {"settings", QStringLiteral(u"模板设置")},
                                            {"cells", settings}})
                      .toJson(QJsonDocument::Compact)});
    ASSERT_TRUE(python.waitForFinished(60000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString() << " (python3-xlwt installed?)";
    const std::string xlsBytes = ReadFileBytes(xls);

    CExcelMb& templates = m_view.m_layerTemplates;
    templates.ResetSettings();
    templates.m_strFileName = "t.xls";
    const CString filled = Folder() + "filled from xls.xlsx";
    Responder().AnswerFileDialog(filled);
    ASSERT_TRUE(m_view.OnCommand(CTableView::IDC_EXPORT_EXCEL));
    Responder().VerifyAllAnswersUsed();
    EXPECT_TRUE(Responder().Messages().empty()) << Responder().Messages()[0];
    const std::vector<CScriptedInteraction::Event> saved = Responder().EventsOf(CScriptedInteraction::Kind::FileDialog);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].file.fileName, "t.xlsx") << "offered in the form it is written in";
    EXPECT_EQ(ReadFileBytes(xls), xlsBytes) << "the template is never written";
    EXPECT_EQ(templates.m_arrSheetNames.GetSize(), 1);
    EXPECT_EQ(templates.m_arrSheetNames[0], "平面");
    EXPECT_EQ(templates.m_arrTables[1].m_nPageRows, 20);

    EXPECT_EQ(FilledSheet(filled), FilledSheetAsExpected());
}

// The package at from written again at to, its parts changed first.
void Repacked(const CString& from, const CString& to,
              const std::function<void(std::map<std::string, std::string>&)>& change)
{
    std::map<std::string, std::string> parts;
    for (const ReadEntry& entry : ReadWithLibzip(ReadFileBytes(from), nullptr))
        parts[entry.name] = entry.data;
    change(parts);
    ZipWriter zip;
    ASSERT_EQ(zip.CreateOnFile(to), ZIP_OK);
    for (const auto& [name, data] : parts)
        ASSERT_EQ(zip.AddFromMemory(name.c_str(), data.data(), static_cast<DWORD>(data.size())), ZIP_OK);
    ASSERT_EQ(zip.Close(), ZIP_OK);
}

// The part as a writer that names the format's namespace by the prefix "x" writes it.
std::string Prefixed(const std::string& xml)
{
    QString text = QString::fromStdString(xml);
    text.replace(QStringLiteral("xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\""),
                 QStringLiteral("xmlns:x=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\""));
    text.replace(QRegularExpression(QStringLiteral("<(/?)([A-Za-z][\\w.-]*)(?=[\\s/>])")), QStringLiteral("<\\1x:\\2"));
    return text.toStdString();
}

// The XML parts of the package that Python's own XML parser refuses.
std::vector<std::string> UnreadableParts(const CString& path)
{
    return RunPythonOnFile(path, R"(import sys, zipfile
import xml.etree.ElementTree as ET
with zipfile.ZipFile(sys.argv[1]) as package:
    for name in package.namelist():
        if name.endswith('.xml') or name.endswith('.rels'):
            try:
                ET.fromstring(package.read(name))
            except ET.ParseError:
                print(name)
)");
}

// "A1=text" for every cell of the first sheet holding a value, row by row, UTF-8, a line break as
// "\n", a formula as the value it shows, a truth value as TRUE or FALSE: as openpyxl reads it, and
// as the program does.
std::vector<std::string> OpenpyxlCells(const CString& path)
{
    return RunPythonOnFile(path, QString(kOpenpyxlLoad) + R"(
for row in load(sys.argv[1], data_only=True).worksheets[0].iter_rows():
    for cell in row:
        if cell.value is not None:
            value = str(cell.value).upper() if isinstance(cell.value, bool) else str(cell.value)
            print('%s=%s' % (cell.coordinate, value.replace('\n', '\\n')))
)");
}
std::vector<std::string> ProgramCells(const CString& path)
{
    CXlsxWorkbook book;
    const CString opened = book.Open(path);
    if (!opened.IsEmpty())
        return {GbkToUtf8(opened.str())};
    if (!book.CheckSheet(0).IsEmpty())
        return {GbkToUtf8(book.CheckSheet(0).str())};
    std::vector<std::string> cells;
    for (int row = 1; row <= 80; ++row)
        for (int column = 1; column <= 6; ++column) {
            std::string text = GbkToUtf8(book.GetCellText(0, row, column).str());
            for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at))
                text.replace(at, 1, "\\n");
            if (!text.empty())
                cells.push_back(XlsxColumnName(column) + std::to_string(row) + "=" + text);
        }
    return cells;
}

// What departs in the filled sheet from the template, as openpyxl reads both: each of the three
// pages must hold what the template's first page holds and every row below them what the
// template's row holds, cell by cell with kind and style, and merged ranges never overlap. The
// cells the fill writes (the body's columns A and C, D3, E20, B2, F2) keep their style alone.
std::vector<std::string> Departures(const CString& filled, const CString& templatePath)
{
    return RunPythonOnFile(filled, QString(kOpenpyxlLoad) + R"(
filled = load(sys.argv[1], data_only=True).worksheets[0]
template = load(sys.argv[2], data_only=True).worksheets[0]
PAGE, PAGES = 20, 3
written = {(row, column) for row in range(6, 16) for column in (1, 3)} | {(3, 4), (20, 5), (2, 2), (2, 6)}
def state(sheet, place):
    cell = sheet.cell(*place)
    styles = (cell.number_format, cell.font, cell.fill, cell.border, cell.protection)
    return (cell.value, cell.data_type), tuple(repr(style) for style in styles)
places = set(filled._cells) | {place for place in template._cells if place[0] > PAGE * PAGES}
places |= {(row + PAGE * k, column) for row, column in template._cells if row <= PAGE for k in range(PAGES)}
for row, column in sorted(places):
    source = ((row - 1) % PAGE + 1, column) if row <= PAGE * PAGES else (row, column)
    (value, style), (wanted, wantedStyle) = state(filled, (row, column)), state(template, source)
    if style != wantedStyle or (source not in written and value != wanted):
        print('%s %r %r' % (filled.cell(row, column).coordinate, value, wanted))
merged = sorted(filled.merged_cells.ranges, key=str)
for i, a in enumerate(merged):
    for b in merged[i + 1:]:
        if a.min_row <= b.max_row and b.min_row <= a.max_row and a.min_col <= b.max_col and b.min_col <= a.max_col:
            print('%s overlaps %s' % (a, b))
)",
                           {templatePath});
}

// Puts text in front of the first `before` of the part, which must hold one.
void PutBefore(std::string& part, const std::string& before, const std::string& text)
{
    const std::size_t at = part.find(before);
    ASSERT_NE(at, std::string::npos) << before;
    part.insert(at, text);
}

const char* const kCompatibility = "xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\"";

// An embedded object or a form control, anchored on the sheet as the spreadsheet program anchors
// them after the sheet data, its element naming rId1: the relationship of the type to the part it
// leads to, that part and its content type.
void AddAnchoredObject(std::map<std::string, std::string>& parts, const std::string& element, const char* type,
                       const std::string& target, const std::string& data, const char* contentType)
{
    std::string& sheet = parts["xl/worksheets/sheet1.xml"];
    PutBefore(sheet, " xmlns:r=",
              " xmlns:xdr=\"http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing\""
              " xmlns:x14=\"http://schemas.microsoft.com/office/spreadsheetml/2009/9/main\"");
    PutBefore(sheet, "</worksheet>", element);
    parts["xl/worksheets/_rels/sheet1.xml.rels"] =
        std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
                    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/") +
        type + "\" Target=\"../" + target + "\"/></Relationships>";
    parts["xl/" + target] = data;
    PutBefore(parts["[Content_Types].xml"], "</Types>",
              "<Override PartName=\"/xl/" + target + "\" ContentType=\"" + contentType + "\"/>");
}

// Where an anchored object stands: from a cell's corner to another's, in the drawing's columns and
// rows (counted from 0).
std::string Anchor(int fromColumn, int fromRow, int toColumn, int toRow)
{
    const auto corner = [](const std::string& name, int column, int row) {
        return "<" + name + "><xdr:col>" + std::to_string(column) + "</xdr:col><xdr:colOff>0</xdr:colOff><xdr:row>" +
               std::to_string(row) + "</xdr:row><xdr:rowOff>0</xdr:rowOff></" + name + ">";
    };
    return "<anchor moveWithCells=\"1\">" + corner("from", fromColumn, fromRow) + corner("to", toColumn, toRow) +
           "</anchor>";
}

// The body's bordered format (the third of the list) as a group of alternatives: a branch using an
// extension's attribute, and its fallback when asked; B2 takes that format too.
void PutBodyFormatInAlternatives(std::map<std::string, std::string>& parts, bool fallback)
{
    std::string& styles = parts["xl/styles.xml"];
    const std::string format = "<xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"1\" xfId=\"0\" applyBorder=\"1\"";
    const std::size_t at = styles.find(format + "/>");
    ASSERT_NE(at, std::string::npos);
    std::string group = std::string("<mc:AlternateContent ") + kCompatibility +
                        "><mc:Choice Requires=\"x14ac\" "
                        "xmlns:x14ac=\"http://schemas.microsoft.com/office/spreadsheetml/2009/9/ac\">" +
                        format + " x14ac:extended=\"1\"/></mc:Choice>";
    if (fallback)
        group += "<mc:Fallback>" + format + "/></mc:Fallback>";
    styles.replace(at, format.size() + 2, group + "</mc:AlternateContent>");
    PutBefore(parts["xl/worksheets/sheet1.xml"], "<row r=\"6\"", "<row r=\"2\"><c r=\"B2\" s=\"2\"/></row>");
}

// Templates as other programs write them, each through 保存模板 and the fill: every XML part of
// what is saved parses, the program and openpyxl read the same cells in it, the filled pages hold
// what the template's first page holds, cell by cell with kind and style, without overlapping
// merged ranges, and a sheet that is no whole XML is named and never filled.
TEST_F(ExcelTemplateFill, TemplatesOtherProgramsWroteAreSavedAndFilledAsWorkbooks)
{
    const CString plain = Folder() + "plain.xlsx";
    WritePlanTemplate(plain);
    const char* const sheetPart = "xl/worksheets/sheet1.xml";
    Repacked(plain, Folder() + "prefixed.xlsx", [](std::map<std::string, std::string>& parts) {
        for (const char* name : {"xl/workbook.xml", "xl/styles.xml", "xl/sharedStrings.xml", "xl/worksheets/sheet1.xml"}) {
            ASSERT_EQ(parts.count(name), 1u) << name;
            parts[name] = Prefixed(parts[name]);
        }
    });
    Repacked(plain, Folder() + "capitals.xlsx", [sheetPart](std::map<std::string, std::string>& parts) {
        parts["xl/worksheets/Sheet1.xml"] = parts[sheetPart];
        parts.erase(sheetPart);
        for (const char* name : {"[Content_Types].xml", "xl/_rels/workbook.xml.rels"}) {
            std::string& xml = parts[name];
            const std::size_t at = xml.find("worksheets/sheet1.xml");
            ASSERT_NE(at, std::string::npos) << name;
            xml[at + 11] = 'S';
        }
    });
    std::string cutSheet;
    Repacked(plain, Folder() + "cut.xlsx", [sheetPart, &cutSheet](std::map<std::string, std::string>& parts) {
        std::string& xml = parts[sheetPart];
        xml.resize(xml.find("<row r=\"7\"") + 20);
        cutSheet = xml;
    });
    RunPythonOnFile(Folder() + "openpyxl.xlsx", R"(import openpyxl, sys
from openpyxl.styles import Border, Font, Side
book = openpyxl.Workbook()
sheet = book.active
sheet.title = '\u5e73\u9762'
sheet.row_dimensions[1].height = 30
sheet['A1'] = '\u5e73\u9762\u4f4d\u7f6e\u68c0\u6d4b\u8868'
sheet['A1'].font = Font(bold=True)
sheet.merge_cells('A1:F1')
thin = Side(style='thin')
for row in range(6, 16):
    for column in range(1, 7):
        sheet.cell(row, column).border = Border(left=thin, right=thin, top=thin, bottom=thin)
sheet['A20'] = '\u6d4b\u91cf\uff1a'
book.save(sys.argv[1])
)");

    // A document embedded below the body and a check box beside the title, anchored after the
    // sheet data by drawing rows.
    Repacked(plain, Folder() + "embedded.xlsx", [](std::map<std::string, std::string>& parts) {
        AddAnchoredObject(parts,
                          std::string("<oleObjects><mc:AlternateContent ") + kCompatibility +
                              "><mc:Choice Requires=\"x14\"><oleObject progId=\"Package\" shapeId=\"1025\" "
                              "r:id=\"rId1\"><objectPr defaultSize=\"0\">" +
                              Anchor(1, 16, 3, 18) +
                              "</objectPr></oleObject></mc:Choice><mc:Fallback><oleObject progId=\"Package\" "
                              "shapeId=\"1025\" r:id=\"rId1\"/></mc:Fallback></mc:AlternateContent></oleObjects>",
                          "oleObject", "embeddings/oleObject1.bin", "an embedded document",
                          "application/vnd.openxmlformats-officedocument.oleObject");
    });
    Repacked(plain, Folder() + "check box.xlsx", [](std::map<std::string, std::string>& parts) {
        AddAnchoredObject(parts,
                          std::string("<controls><mc:AlternateContent ") + kCompatibility +
                              "><mc:Choice Requires=\"x14\"><control shapeId=\"1026\" r:id=\"rId1\" "
                              "name=\"Check Box 1\"><controlPr defaultSize=\"0\" autoFill=\"0\" autoLine=\"0\" "
                              "autoPict=\"0\">" +
                              Anchor(4, 1, 5, 2) + "</controlPr></control></mc:Choice></mc:AlternateContent></controls>",
                          "ctrlProp", "ctrlProps/ctrlProp1.xml",
                          "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><formControlPr "
                          "xmlns=\"http://schemas.microsoft.com/office/spreadsheetml/2009/9/main\" "
                          "objectType=\"CheckBox\" checked=\"Checked\" lockText=\"1\"/>",
                          "application/vnd.ms-excel.controlproperties+xml");
    });
    Repacked(plain, Folder() + "alternate formats.xlsx",
             [](std::map<std::string, std::string>& parts) { PutBodyFormatInAlternatives(parts, true); });
    Repacked(plain, Folder() + "alternate formats without fallback.xlsx",
             [](std::map<std::string, std::string>& parts) { PutBodyFormatInAlternatives(parts, false); });
    // Below the body: a formula's text, a plain truth value, a formula's error, a formula's truth
    // value in bold and a total in a currency format.
    Repacked(plain, Folder() + "formulas.xlsx", [](std::map<std::string, std::string>& parts) {
        std::string& styles = parts["xl/styles.xml"];
        PutBefore(styles, "<fonts",
                  GbkToUtf8("<numFmts count=\"1\"><numFmt numFmtId=\"164\" formatCode=\"&quot;¥&quot;#,##0.00\"/></numFmts>"));
        PutBefore(styles, "</cellXfs>",
                  "<xf numFmtId=\"164\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\"/>");
        styles.replace(styles.find("<cellXfs count=\"3\">"), 19, "<cellXfs count=\"4\">");
        PutBefore(parts["xl/worksheets/sheet1.xml"], "<row r=\"20\"",
                  GbkToUtf8("<row r=\"16\"><c r=\"A16\" t=\"str\"><f>\"合\"&amp;\"计\"</f><v>合计</v></c>"
                            "<c r=\"C16\" t=\"b\"><v>0</v></c><c r=\"D16\" t=\"e\"><f>1/0</f><v>#DIV/0!</v></c>"
                            "<c r=\"E16\" s=\"1\" t=\"b\"><f>F16&gt;1000</f><v>1</v></c>"
                            "<c r=\"F16\" s=\"3\"><f>SUM(F6:F15)+1450</f><v>1450</v></c></row>"));
    });
    // Used rows below the page: a note in a row the first page leaves empty, one merged over the
    // third page's title, both covered by the pages, and one below them.
    Repacked(plain, Folder() + "rows below.xlsx", [](std::map<std::string, std::string>& parts) {
        std::string& sheet = parts["xl/worksheets/sheet1.xml"];
        const auto row = [](int number, const char* text) {
            const std::string r = std::to_string(number);
            return "<row r=\"" + r + "\"><c r=\"A" + r + "\" t=\"inlineStr\"><is><t>" + GbkToUtf8(text) +
                   "</t></is></c></row>";
        };
        PutBefore(sheet, "</sheetData>", row(22, "注：第二页之前") + row(41, "复核：") + row(70, "备注"));
        const std::string merges = "<mergeCells count=\"1\"><mergeCell ref=\"A1:F1\"/>";
        ASSERT_NE(sheet.find(merges), std::string::npos);
        sheet.replace(sheet.find(merges), merges.size(),
                      "<mergeCells count=\"4\"><mergeCell ref=\"A1:F1\"/><mergeCell ref=\"A22:F22\"/>"
                      "<mergeCell ref=\"A41:C41\"/><mergeCell ref=\"A70:F70\"/>");
    });

    struct CTemplateCase {
        const char* file;
        int lastRow = 60;                // of the filled sheet
        const char* keptMerge = nullptr; // below the pages
        bool wraps = true;               // B2's format can be made to wrap
    };
    CExcelMb& templates = m_view.m_layerTemplates;
    for (const CTemplateCase& form : {CTemplateCase{"prefixed.xlsx"}, CTemplateCase{"capitals.xlsx"},
                                      CTemplateCase{"openpyxl.xlsx"}, CTemplateCase{"cut.xlsx"},
                                      CTemplateCase{"embedded.xlsx"}, CTemplateCase{"check box.xlsx"},
                                      CTemplateCase{"alternate formats.xlsx"},
                                      CTemplateCase{"alternate formats without fallback.xlsx", 60, nullptr, false},
                                      CTemplateCase{"formulas.xlsx"}, CTemplateCase{"rows below.xlsx", 70, "A70:F70"}}) {
        const char* const file = form.file;
        SCOPED_TRACE(file);
        const bool cut = CString(file) == "cut.xlsx";
        const CString path = Folder() + file;
        const std::vector<std::string> held = ProgramCells(path);
        templates.m_strFileName = file;
        Responder().ClearEvents();
        ASSERT_TRUE(templates.SaveSettings());
        EXPECT_TRUE(Responder().Messages().empty());
        EXPECT_EQ(UnreadableParts(path), cut ? std::vector<std::string>{sheetPart} : std::vector<std::string>{});
        EXPECT_EQ(ProgramCells(path), held);
        if (cut) {
            EXPECT_EQ(held, std::vector<std::string>{GbkToUtf8("工作簿中“平面”工作表已损坏。")});
            EXPECT_EQ(Parts(path)[sheetPart], cutSheet);
        } else {
            EXPECT_EQ(held, OpenpyxlCells(path));
        }
        ASSERT_TRUE(templates.LoadSettings(CString()));
        EXPECT_EQ(templates.m_arrSheetNames.GetSize(), 1);
        const CExcelMb::CExcelTable& plan = templates.m_arrTables[1];
        EXPECT_EQ(plan.m_strSheetName, "平面");
        EXPECT_EQ(plan.m_nPageRows, 20);
        EXPECT_EQ(plan.m_arrCells.GetSize(), 4);

        const CString filled = Folder() + "filled " + file;
        Responder().ClearEvents();
        if (cut) {
            m_view.FillExcelTemplate();
            const std::vector<CString> said = Responder().Messages();
            ASSERT_EQ(said.size(), 1u);
            EXPECT_NE(said[0].Find("\n工作簿中“平面”工作表已损坏。"), -1) << GbkToUtf8(said[0].str());
            EXPECT_TRUE(Responder().EventsOf(CScriptedInteraction::Kind::FileDialog).empty());
            EXPECT_FALSE(PathFileExists(filled));
            continue;
        }
        Responder().AnswerFileDialog(filled);
        m_view.FillExcelTemplate();
        Responder().VerifyAllAnswersUsed();
        EXPECT_EQ(Responder().Messages(),
                  form.wraps ? std::vector<CString>{}
                             : std::vector<CString>{"EXCEL模板中单元格B2的格式无法设为自动换行，其中的换行要在EXCEL中"
                                                    "设置“自动换行”后才会显示。"});
        EXPECT_EQ(UnreadableParts(filled), std::vector<std::string>{});
        EXPECT_EQ(FilledSheet(filled), FilledSheetAsExpected(form.lastRow, form.keptMerge, form.wraps));
        EXPECT_EQ(Departures(filled, path), std::vector<std::string>{});
        EXPECT_EQ(ProgramCells(filled), OpenpyxlCells(filled));
    }
}

TEST_F(ExcelTemplateFill, ASettingsFaultStopsTheFill)
{
    m_view.m_layerTemplates.m_arrTables[1].m_nBodyLastRow = 21;
    ASSERT_TRUE(m_view.m_layerTemplates.SaveSettings());
    Responder().ClearEvents();
    m_view.FillExcelTemplate();
    EXPECT_EQ(Responder().Messages(),
              (std::vector<CString>{"EXCEL模板设置中第2表(平面位置检测表)设置有误：\n正文结束行不可大于总行数！\n"
                                    "如不需导出该表，请将工作表名留空。"}));
    EXPECT_TRUE(Responder().EventsOf(CScriptedInteraction::Kind::FileDialog).empty());
}

} // namespace
