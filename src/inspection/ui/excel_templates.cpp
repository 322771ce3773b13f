// The Excel report templates of the inspection sheets: the catalogue of tables each template set
// can take with the cell texts offered for them, the template settings window, and the filling of
// a template with the sheet last built.

#include "inspection/ui/jc_view.h"

#include "app/main_frame.h"
#include "app/process_objects.h"
#include "geometry/number_text.h"
#include "graphics/excel_link.h"
#include "model/kept_columns.h"
#include "platform/codepage.h"
#include "platform/file_paths.h"
#include "platform/program_paths.h"
#include "platform/user_interaction.h"

#include <QFile>
#include <QTemporaryDir>
#include <QWindow>

#include <algorithm>

#include <initializer_list>

namespace {

using TemplateTextGroup = std::initializer_list<const char*>;

// Names in brackets are replaced when a template is filled, and the words around them stay.
// Entries with several names are ready-made cell texts.
const TemplateTextGroup kLayeredTexts = {"[桩号范围]", "[层名]"};
const TemplateTextGroup kCommonTexts = {"[工程部位]", "[日期]", "[当前页]", "[总页数]", "第 [当前页] 页 共 [总页数] 页",
                                        "页码 [当前页] 共 [总页数] 页"};
const TemplateTextGroup kStationTexts = {"[测站点名]",
                                         "[测站X]",
                                         "[测站Y]",
                                         "[测站H]",
                                         "[后视点名]",
                                         "[后视X]",
                                         "[后视Y]",
                                         "[后视H]",
                                         "[后视方位]",
                                         "[后视距离]",
                                         "测站点名：[测站点名]",
                                         "X=[测站X]  Y=[测站Y]   Z=[测站H]",
                                         "X=[测站X][换行]Y=[测站Y][换行]Z=[测站H]",
                                         "后视点名：[后视点名]",
                                         "X=[后视X]  Y=[后视Y]   Z=[后视H]",
                                         "X=[后视X][换行]Y=[后视Y][换行]Z=[后视H]",
                                         "后视方位=[后视方位][换行]后视距离=[后视距离]"};
const TemplateTextGroup kLevellingTexts = {
    "[已知点1名称]", "[已知点1高程]", "[已知点2名称]", "[已知点2高程]", "[测站数]", "[限差]", "[允许闭合差]", "[闭合差]",
    "=±[限差]√[测站数]=[允许闭合差]",
    "测站数=[测站数]  fh=[闭合差]mm fh容=±[限差]√n=[允许闭合差]mm |fh|≤|fh容| 符合规范要求"};
const TemplateTextGroup kElevationSlopeTexts = {
    "[高程检测数]", "[高程合格数]", "[高程合格率]", "[横坡检测数]", "[横坡合格数]", "[横坡合格率]",
    "横坡检测数 = [横坡检测数]  横坡合格数 = [横坡合格数]  横坡合格率 = [横坡合格率]"};
const TemplateTextGroup kCountTexts = {"[检测数]", "[合格数]", "[合格率]",
                                       "检测数 = [检测数]  合格数 = [合格数]  合格率 = [合格率]"};

// A self-check table of a template set; its spot-check twin follows all of them.
struct CTemplateTableKind {
    const char* name;
    // Pointers to the static groups above, so tables share them without copying.
    std::initializer_list<const TemplateTextGroup*> groups;
    int flag;
};

// The position of a row is the table index that NoteSheetTemplate computes from the layer kind, so
// order and number must agree with the layer kinds. With five rows the spot check of row 2 is
// table 7.
const CTemplateTableKind kLayerTemplateTables[] = {
    {"全站仪放样记录表", {&kLayeredTexts, &kCommonTexts, &kStationTexts, &kCountTexts}, 1},
    {"平面位置检测表", {&kLayeredTexts, &kCommonTexts, &kStationTexts, &kCountTexts}, 1},
    {"水准仪高程测量记录表", {&kLayeredTexts, &kCommonTexts, &kLevellingTexts, &kCountTexts}, 0},
    {"纵断高程与横坡检测表", {&kLayeredTexts, &kCommonTexts, &kElevationSlopeTexts}, 1},
    {"路基宽度检测表", {&kLayeredTexts, &kCommonTexts, &kCountTexts}, 0},
};
// Ordered by structure kind under the same rule; here three rows put the spot check of row 1 at
// table 4.
const CTemplateTableKind kStructureTemplateTables[] = {
    {"全站仪放样记录表", {&kCommonTexts, &kStationTexts, &kCountTexts}, 1},
    {"平面位置检测表", {&kCommonTexts, &kStationTexts, &kCountTexts}, 1},
    {"水准仪高程测量记录表", {&kCommonTexts, &kLevellingTexts, &kCountTexts}, 0},
};

// Fills one template set from its list of kinds. N comes from the array itself, so the number of
// tables follows when a row is added.
template <std::size_t N>
void BuildTemplateSet(CExcelMb& templates, CExcelMb::TemplateSet set, const CTemplateTableKind (&kinds)[N])
{
    templates.m_strFolder = CExcelMb::TemplateFolder(set);
    templates.m_strFolder.Replace("/", "\\");
    if (!FolderExists(templates.m_strFolder))
        CreateFolder(templates.m_strFolder);
    // The first N tables are the self-checks and the next N their spot checks, in the same order.
    templates.m_arrTables.SetSize(2 * N);
    for (std::size_t i = 0; i < 2 * N; ++i) {
        const CTemplateTableKind& kind = kinds[i % N];
        const bool spotCheck = i >= N;
        CExcelMb::CExcelTable& table = templates.m_arrTables[static_cast<int>(i)];
        table.m_strTableName = kind.name;
        // The table name ends in "(抽检)", unlike the sheet title offered as a cell text below,
        // which ends in "(监理抽检)".
        if (spotCheck)
            table.m_strTableName += "(抽检)";
        table.m_nFlag = kind.flag;
        // Emptied first, so filling the same table again would not list the texts twice.
        table.m_arrVariables.RemoveAll();
        for (const TemplateTextGroup* group : kind.groups)
            for (const char* text : *group)
                table.m_arrVariables.Add(text);
        // The title as the sheet writes it.
        table.m_arrVariables.Add(spotCheck ? kind.name + CString("(监理抽检)") : CString(kind.name));
        table.m_arrVariables.Add("[换行]");
    }
}

} // namespace

void CJcView::BuildTemplateCatalogue()
{
    // The folder is set only by building, so a folder that is not empty shows that both sets exist
    // and a later call changes nothing.
    if (!m_layerTemplates.m_strFolder.IsEmpty())
        return;
    BuildTemplateSet(m_layerTemplates, CExcelMb::LayerTemplates, kLayerTemplateTables);
    BuildTemplateSet(m_structureTemplates, CExcelMb::StructureTemplates, kStructureTemplateTables);
}

void CJcView::OnTemplateSettings(bool layered)
{
    CExcelMb* templates = layered ? &m_layerTemplates : &m_structureTemplates;
    // Notes the template file that was set when the window was opened.
    m_templateFileShown = templates->m_strFileName;
    // One window serves both sets. It is created at the first call and after that only loaded with
    // the set asked for.
    if (!m_excelTemplateDlg.HasWindow()) {
        m_excelTemplateDlg.Create(nullptr);
        // Kept over the main window without being its child: the view owns it.
        if (g_pMainFrame && m_excelTemplateDlg.windowHandle())
            m_excelTemplateDlg.windowHandle()->setTransientParent(g_pMainFrame->windowHandle());
    }
    // The window is given a pointer to the view's own set, not a copy.
    m_excelTemplateDlg.LoadModel(templates);
    m_excelTemplateDlg.show();
    // Brings the window forward if it was already open behind others.
    m_excelTemplateDlg.raise();
}

// Remembers which template table belongs to the sheet being built; FillExcelTemplate relies on it
// later. A spot check is moved behind all self-checks of its set, so a layer sheet of kind 2 has
// index 2, or 7 as a spot check. The casts give the two enum counts one type for the conditional.
void CJcView::NoteSheetTemplate(bool layered, int kind, bool spotCheck)
{
    m_sheetTemplates = layered ? &m_layerTemplates : &m_structureTemplates;
    m_sheetTemplateTable = kind + (spotCheck ? (layered ? int(LayerKindCount) : int(StructureKindCount)) : 0);
}

// Works on its own copy of the text, so the template's setting is kept for the next page. For page
// 2 of 5 "第 [当前页] 页 共 [总页数] 页" becomes "第 2 页 共 5 页".
CString CJcView::TemplateCellText(CString text, int page, int pages) const
{
    // The sheet's own values go in first, so a "[换行]" inside such a value is still turned into a
    // line break below.
    for (int i = 0; i < m_pageTexts.GetSize(); ++i)
        text.Replace(m_pageTexts.m_arrFirst[i], m_pageTexts.m_arrSecond[i]);
    text.Replace("[当前页]", FormatInt(page));
    text.Replace("[总页数]", FormatInt(pages));
    text.Replace("[换行]", "\n");
    return text;
}

// Fills the template noted for the current sheet: the template page is repeated until the rows
// fit, then the body cells are written, then the single cells with their page numbers. A sheet
// without a usable template goes the way of the plain export.
void CJcView::FillExcelTemplate()
{
    // Set by NoteSheetTemplate and null until a sheet was noted. The conditions below are ordered:
    // the index and the sheet name are looked at only after the settings have loaded.
    CExcelMb* templates = m_sheetTemplates;
    const int index = m_sheetTemplateTable;
    // Without a template for the sheet shown, the table goes out as it stands.
    if (!templates || templates->m_strFileName.IsEmpty() || !templates->LoadSettings(CString()) ||
        index >= templates->m_arrTables.GetSize() || templates->m_arrTables[index].m_strSheetName.IsEmpty()) {
        StartOfficeExport(OFFICE_EXCEL);
        return;
    }
    const CString fault = templates->CheckSettings();
    if (!fault.IsEmpty()) {
        AfxMessageBox(fault);
        return;
    }
    const CExcelMb::CExcelTable& table = templates->m_arrTables[index];

    // The template itself is never written: the sheet is filled into a copy of it.
    QTemporaryDir folder(ToQtPath(CProgramPaths::TempFolder()) + "/tesselin-XXXXXX");
    // The copy keeps the template's file name inside a folder of its own. That folder is deleted
    // with its content when this function returns, so the workbook has to be handed over before
    // then.
    const CString copy = PathInFolder(FromQtPath(folder.path()), templates->m_strFileName);
    if (!folder.isValid() || !QFile::copy(ToQtPath(templates->GetFilePath()), ToQtPath(copy))) {
        AfxMessageBox("无法复制模板文件" + DisplayPath(templates->GetFilePath()) + "。");
        return;
    }
    CExcelLink link;
    if (!link.OpenWorkbook(copy))
        return;
    CXlsxWorkbook& book = *link.m_pWorkbook;
    const int sheet = book.FindSheet(table.m_strSheetName);
    if (sheet < 0) {
        AfxMessageBox("EXCEL模板中没有工作表" + table.m_strSheetName + "。");
        return;
    }
    if (!link.ReadSheet(sheet))
        return;

    const int pageRows = table.m_nPageRows;
    // Both ends count: rows 5 to 24 give 20. It must be at least 1, as it divides the row numbers
    // below.
    const int bodyRows = table.m_nBodyLastRow - table.m_nBodyFirstRow + 1;
    const int rows = GetRowCount();
    // Rounded up: 45 rows at 20 a page give 64 / 20 = 3 pages. An empty table still gets one page.
    const int pages = std::max(1, (rows + bodyRows - 1) / bodyRows);
    // Done before any cell is written, so the repeated pages are copies of the unfilled template.
    // Page p, counted from 0, then starts p * pageRows below the first.
    book.RepeatRows(sheet, 1, pageRows, pages - 1);
    // One break fewer than pages: three pages of 30 rows are divided at 30 and 60.
    for (int page = 1; page < pages; ++page)
        book.AddRowBreak(sheet, page * pageRows);

    struct CMappedColumn {
        int sheetColumn;
        int tableColumn;
    };
    std::vector<CMappedColumn> columns;
    for (int k = 0; k < table.m_colMap.GetSize(); ++k) {
        int row = 0, column = 0;
        // Only the column of the cell reference is used; the row comes from the body range.
        CExcelMbDlg::ParseCellRef(table.m_colMap.m_arrFirst[k], row, column);
        // A mapping that is no whole column number maps nothing.
        const int tableColumn = static_cast<int>(TakenNumber(table.m_colMap.m_arrSecond[k]));
        // Mappings outside the sheet or the table are dropped here, so the loop below can read its
        // cells without testing.
        if (column > 0 && tableColumn >= 1 && tableColumn <= GetColCount())
            columns.push_back({column, tableColumn});
    }
    for (int r = 0; r < rows; ++r) {
        // Page, start of the body and place within the body are added up. With 30 rows a page and
        // a body from row 5 with 20 rows, r = 41 lands in row 2 * 30 + 5 + 1 = 66. r counts from
        // 0, the table's rows from 1.
        const int sheetRow = r / bodyRows * pageRows + table.m_nBodyFirstRow + r % bodyRows;
        for (const CMappedColumn& column : columns)
            book.SetCellText(sheet, sheetRow, column.sheetColumn, GetCellText(r + 1, column.tableColumn));
    }
    // The cells whose line breaks the template's formats cannot be made to show.
    CString unwrapped;
    // Runs after the body, so where a single cell lies inside the body range its text replaces the
    // table's.
    for (int page = 0; page < pages; ++page)
        for (const CExcelMb::CExcelCell& cell : table.m_arrCells) {
            // Cell rows are set for the first page and moved down by whole pages.
            const int row = page * pageRows + cell.m_nRow;
            book.SetCellText(sheet, row, cell.m_nCol, TemplateCellText(cell.m_strData, page + 1, pages));
            // The wrap is set on every page but a failure is noted only on the first, so a cell is
            // named once. The page test has to stay last: in front of the call it would keep the
            // later pages from being wrapped.
            if (cell.m_strData.Find("[换行]") >= 0 && !book.SetCellWrap(sheet, row, cell.m_nCol) && page == 0)
                unwrapped += (unwrapped.IsEmpty() ? "" : "、") + cell.m_strCellNo;
        }
    // Only a warning; the filled workbook is still handed over.
    if (!unwrapped.IsEmpty())
        AfxMessageBox("EXCEL模板中单元格" + unwrapped + "的格式无法设为自动换行，其中的换行要在EXCEL中设置“自动换行”后才会显示。");
    // Handed to the user unsaved: saved where they choose, then opened.
    link.Release();
}
