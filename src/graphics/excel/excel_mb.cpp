#include "graphics/excel/excel_mb.h"

#include "document/base64.h"
#include "geometry/number_text.h"
#include "graphics/excel_link.h"
#include "platform/file_paths.h"
#include "platform/program_paths.h"
#include "platform/user_interaction.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

const char* const kNotice = "Tesselin模板设置，请勿手工修改或删除！";
const char* const kMarker = "Tesselin模板设置";
const char* const kVersion = "13500";
// The codec alphabet of the settings cells; settings are read back only with the one they were
// written with.
constexpr int kAlphabet = 4;
// The settings rows' columns A to G.
enum { ColTable = 1, ColSheet, ColPageRows, ColFirstRow, ColLastRow, ColColumnMap, ColCells };
constexpr int kFirstTableRow = 3;

constexpr int kMaxCellRow = 10000;
// Every column of one or two letters, "ZZ" being 26 × 26 + 26.
constexpr int kMaxCellColumn = 702;
// Far above both limits and far below overflow, so that a long text still fails as too large.
constexpr int kParseCap = 1000000;

BOOL IsExistingFile(const CString& path)
{
    return PathFileExists(path) && !FolderExists(path);
}

// The letters A-Z and a-z of a text, every other character (double-byte ones whole) dropped.
CString AsciiLetters(const CString& text)
{
    CString letters;
    for (int i = 0; i < text.GetLength(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (IsGbkLeadByte(c))
            ++i;
        else if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
            letters += static_cast<char>(c);
    }
    return letters;
}

// Entries joined as "first;second,first;second".
template <class Entry>
CString JoinEntries(int count, Entry&& entry)
{
    CString text;
    for (int i = 0; i < count; ++i) {
        CString first, second;
        entry(i, first, second);
        text += CExcelMb::SeparatorFree(first) + ";" + CExcelMb::SeparatorFree(second) + ",";
    }
    text.TrimRight(',');
    return text;
}

// The entries of a settings cell; an entry without ";" has an empty second part.
template <class Add>
void SplitEntries(const CString& text, Add&& add)
{
    if (text.IsEmpty())
        return;
    CStringArray entries, parts;
    SplitString(text, entries, ',');
    for (int i = 0; i < entries.GetSize(); ++i) {
        SplitString(entries[i], parts, ';');
        add(parts.GetSize() > 0 ? parts[0] : CString(), parts.GetSize() > 1 ? parts[1] : CString());
    }
}

} // namespace

CString CExcelMb::TemplateFolder(TemplateSet set)
{
    return CProgramPaths::UserDataFolder() +
           (set == LayerTemplates ? "配置\\路基分层资料模板\\" : "配置\\结构物资料模板\\");
}

CString CExcelMb::SeparatorFree(CString text)
{
    text.Remove('\r');
    text.Remove('\n');
    text.Replace(",", "，");
    text.Replace(";", "；");
    return text;
}

int CExcelMb::RowNumber(const CString& text)
{
    // The settings sheet holds what the program wrote there itself.
    return ReadOwnInteger(text);
}

CExcelMb::CExcelTable::CExcelTable()
{
    ClearSettings();
}

void CExcelMb::CExcelTable::ClearSettings()
{
    m_colMap.RemoveAll();
    m_arrCells.RemoveAll();
    m_strSheetName = "";
    m_nPageRows = 0;
    m_nBodyFirstRow = 0;
    m_nBodyLastRow = 0;
}

BOOL CExcelMb::CExcelCell::ParseCellNo()
{
    m_nRow = 0;
    m_nCol = 0;
    if (m_strCellNo.IsEmpty())
        return FALSE;
    CString text = m_strCellNo;
    text.MakeUpper();
    int i = 0;
    for (; i < text.GetLength() && text[i] >= 'A' && text[i] <= 'Z'; ++i)
        m_nCol = std::min(m_nCol * 26 + (text[i] - 'A' + 1), kParseCap);
    for (; i < text.GetLength(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return FALSE;
        m_nRow = std::min(m_nRow * 10 + (text[i] - '0'), kParseCap);
    }
    return m_nRow >= 1 && m_nRow <= kMaxCellRow && m_nCol >= 1 && m_nCol <= kMaxCellColumn;
}

CExcelMb::CExcelMb()
{
    ResetSettings();
}

void CExcelMb::ResetSettings()
{
    m_arrSheetNames.RemoveAll();
    for (CExcelTable& table : m_arrTables)
        table.ClearSettings();
}

CString CExcelMb::CheckSettings()
{
    if (m_strFileName.IsEmpty())
        return "EXCEL模板文件不可为空！";
    bool anySheet = false;
    for (int t = 0; t < m_arrTables.GetSize(); ++t) {
        CExcelTable& table = m_arrTables[t];
        if (table.m_strSheetName.IsEmpty())
            continue;
        anySheet = true;
        const CString p = CString("EXCEL模板设置中第") + FormatInt(t + 1) + "表(" + table.m_strTableName;
        const auto rowFault = [&p](const char* fault) {
            return p + ")设置有误：\n" + fault + "\n如不需导出该表，请将工作表名留空。";
        };
        if (table.m_nPageRows < 1)
            return rowFault("请输入总行数！");
        if (table.m_nBodyFirstRow < 1)
            return rowFault("请输入正文起始行！");
        if (table.m_nBodyFirstRow > table.m_nPageRows)
            return rowFault("正文起始行不可大于总行数！");
        if (table.m_nBodyLastRow < 1)
            return rowFault("请输入正文结束行！");
        if (table.m_nBodyLastRow > table.m_nPageRows)
            return rowFault("正文结束行不可大于总行数！");
        if (table.m_nBodyLastRow < table.m_nBodyFirstRow)
            return rowFault("设置有误：正文结束行不可小于起始行！");
        if (table.m_colMap.GetSize() == 0)
            return rowFault("请输入正文列索引！");
        for (int m = 0; m < table.m_colMap.GetSize(); ++m) {
            const CString line = p + ")正文列索引中第" + FormatInt(m + 1) + "行中的";
            CString& letters = table.m_colMap.m_arrFirst[m];
            if (letters.IsEmpty())
                return line + "单元格列号必须输入。";
            CString only = AsciiLetters(letters);
            if (only.IsEmpty() || only.GetLength() > 2)
                return line + "单元格列号输入不正确，应为大写字母表示。如“A”、“AC”等，请在EXCEL模板文件中查看。";
            letters = only.MakeUpper();
            if (table.m_colMap.m_arrSecond[m].IsEmpty())
                return line + "表格列号必须输入，即在模板文件中的列" + letters +
                       "，对应本软件中表格中的哪一列。要输入数字 序号如“1”、“3”等。";
        }
        for (int k = 0; k < table.m_arrCells.GetSize(); ++k)
            if (!table.m_arrCells[k].ParseCellNo())
                return p + ")入单项数据中第" + FormatInt(k + 1) +
                       "行中的单元格号输入不正确，由字母（表示列号）加数字（表示行号）如“D5”等，请在EXCEL模板文件中查看。";
    }
    return anySheet ? CString() : CString("EXCEL模板设置中所有表格均未选择对应的工作表！");
}

BOOL CExcelMb::LoadSettings(CString fileName)
{
    ResetSettings();
    if (!fileName.IsEmpty())
        m_strFileName = fileName;
    const CString path = GetFilePath();
    if (m_strFileName.IsEmpty() || !IsExistingFile(path))
        return FALSE;
    CExcelLink link;
    if (!link.OpenWorkbook(path))
        return FALSE;
    const BOOL visible = link.GetAppVisible();
    link.m_pSheets = link.m_pWorkbook;
    int settings = -1;
    for (int i = 0; i < link.m_pSheets->GetSheetCount(); ++i) {
        const CString name = link.m_pSheets->GetSheetName(i);
        if (settings < 0 && name == kSettingsSheet)
            settings = i;
        else
            m_arrSheetNames.Add(name);
    }
    const CBase64 codec;
    const auto decoded = [&](int row, int column) {
        return codec.Decode(ExcelGetCellText(link.m_sheet, row, column), kAlphabet);
    };
    link.m_sheet = CExcelSheet{link.m_pWorkbook, settings};
    // The link's end lets the program go as its release decides.
    if (settings < 0 || !link.ReadSheet(settings) || decoded(2, 1) != kMarker)
        return FALSE;

    for (int row = kFirstTableRow; !ExcelGetCellText(link.m_sheet, row, ColTable).IsEmpty(); ++row) {
        const CString name = decoded(row, ColTable);
        const auto table = std::find_if(m_arrTables.begin(), m_arrTables.end(),
                                        [&](const CExcelTable& t) { return t.m_strTableName == name; });
        if (table == m_arrTables.end())
            continue;
        table->ClearSettings();
        table->m_strSheetName = decoded(row, ColSheet);
        table->m_nPageRows = RowNumber(decoded(row, ColPageRows));
        table->m_nBodyFirstRow = RowNumber(decoded(row, ColFirstRow));
        table->m_nBodyLastRow = RowNumber(decoded(row, ColLastRow));
        SplitEntries(decoded(row, ColColumnMap),
                     [&](const CString& letters, const CString& column) { table->m_colMap.Add(letters, column); });
        SplitEntries(decoded(row, ColCells), [&](const CString& cellNo, const CString& data) {
            CExcelCell cell;
            cell.m_strCellNo = cellNo;
            cell.m_strData = data;
            table->m_arrCells.Add(cell);
        });
    }
    if (!visible)
        link.QuitApp();
    link.SetDisplayAlerts(TRUE);
    link.ReleaseApplication();
    return TRUE;
}

CString CExcelMb::GetFilePath() const
{
    return PathInFolder(m_strFolder, m_strFileName);
}

BOOL CExcelMb::HasTemplateFile() const
{
    return !m_strFileName.IsEmpty() && IsExistingFile(GetFilePath());
}

BOOL CExcelMb::SaveSettings()
{
    if (!FolderExists(m_strFolder))
        CreateFolder(m_strFolder);
    const CString path = GetFilePath();
    if (!HasTemplateFile())
        return FALSE;
    // The older form is saved through the converter that reads it: said before it is read.
    const CString converterMissing = IsXlsPath(m_strFileName) ? XlsConverterMissing("保存") : CString();
    if (!converterMissing.IsEmpty()) {
        AfxMessageBox(converterMissing);
        return FALSE;
    }
    if (IsFileReadOnly(path))
        SetFileReadOnly(path, FALSE);
    CExcelLink link;
    if (!link.OpenWorkbook(path))
        return FALSE;
    const BOOL visible = link.GetAppVisible();
    CXlsxWorkbook& book = *link.m_pWorkbook;
    link.m_pSheets = link.m_pWorkbook;
    int settings = book.FindSheet(kSettingsSheet);
    if (settings < 0) {
        settings = book.AddSheet();
        book.SetSheetName(settings, kSettingsSheet);
    }
    // A damaged sheet is named before anything of the workbook changes.
    if (!link.ReadSheet(settings))
        return FALSE;
    book.SetSheetVisibility(settings, CXlsxWorkbook::SheetHidden);
    if (!book.DeleteUsedRows(settings)) {
        // Nothing can be written into a sheet that cannot be read.
        AfxMessageBox(WorkbookFault(path, "工作簿文件已损坏。"));
        return FALSE;
    }

    link.m_sheet = CExcelSheet{link.m_pWorkbook, settings};
    const CBase64 codec;
    const auto put = [&](int row, int column, const CString& text) {
        ExcelSetCellText(link.m_sheet, row, column, codec.Encode(text, kAlphabet));
    };
    if (ExcelGetCellText(link.m_sheet, 1, 1).IsEmpty())
        ExcelSetCellText(link.m_sheet, 1, 1, kNotice);
    put(2, 1, kMarker);
    put(2, 2, kVersion);
    for (int t = 0; t < m_arrTables.GetSize(); ++t) {
        const CExcelTable& table = m_arrTables[t];
        const int row = kFirstTableRow + t;
        put(row, ColTable, table.m_strTableName);
        put(row, ColSheet, table.m_strSheetName);
        put(row, ColPageRows, FormatInt(table.m_nPageRows));
        put(row, ColFirstRow, FormatInt(table.m_nBodyFirstRow));
        put(row, ColLastRow, FormatInt(table.m_nBodyLastRow));
        put(row, ColColumnMap, JoinEntries(table.m_colMap.GetSize(), [&](int i, CString& letters, CString& column) {
                letters = table.m_colMap.m_arrFirst[i];
                column = table.m_colMap.m_arrSecond[i];
            }));
        put(row, ColCells, JoinEntries(table.m_arrCells.GetSize(), [&](int i, CString& cellNo, CString& data) {
                cellNo = table.m_arrCells[i].m_strCellNo;
                data = table.m_arrCells[i].m_strData;
            }));
    }

    link.SetDisplayAlerts(FALSE);
    const CString reason = book.Save();
    if (!visible) {
        link.m_pWorkbooks->Close(link.m_pWorkbook);
        link.QuitApp();
    }
    link.SetDisplayAlerts(TRUE);
    link.ReleaseApplication();
    // A save that did not reach the disk is no save.
    if (!reason.IsEmpty()) {
        AfxMessageBox(reason);
        return FALSE;
    }
    return TRUE;
}
