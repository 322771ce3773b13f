/*
 * Moves template settings back and forth between a CExcelMb model and three grids. ShowModel fills
 * the grids from the model, and StoreGridsToModel writes them back after each edit notice, so
 * checking and saving work on the model alone. The upper grid has one row per program table, and
 * its current row decides which table the two lower grids show; m_nCurTable records that table and
 * tells StoreGridsToModel where the lower grids belong. LoadModel must supply a model before the
 * commands that use it, and OnInitDialog must have run before the grids can be filled. The read-in
 * commands put a column or cell reference from the selection source into a lower grid, then store
 * it by the same route.
 */
#include "graphics/excel/ui/excel_mb_dlg.h"

#include "app/main_frame.h"
#include "app/process_objects.h"
#include "geometry/number_text.h"
#include "graphics/excel/ui/excel_selection.h"
#include "graphics/excel_link.h"
#include "inspection/ui/jc_view.h"
#include "platform/codepage.h"
#include "platform/file_dialog.h"
#include "platform/file_name_text.h"
#include "platform/file_paths.h"
#include "platform/safe_file_save.h"
#include "platform/user_interaction.h"
#include "platform/wait_cursor.h"
#include "platform/window_styles.h"

#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

int g_nCellNoOverwrite = -1;

namespace {

// The path in its canonical form (links and "." resolved), "" when it names nothing.
CString CanonicalPath(const CString& path)
{
    const QString canonical = QFileInfo(ToQtPath(path)).canonicalFilePath();
    return canonical.isEmpty() ? CString() : FromQtPath(canonical);
}

// Copies a file through a temporary file, so that a failed copy leaves the target as it was;
// the reason when it failed.
CString CopyTemplateFile(const CString& source, const CString& target)
{
    QFile file(ToQtPath(source));
    if (!file.open(QIODevice::ReadOnly))
        return "无法读取文件" + DisplayPath(source) + "。";
    const QByteArray bytes = file.readAll();
    // readAll reports no failure itself, so the error state is checked before anything is written;
    // otherwise a partly read file could replace the target.
    if (file.error() != QFileDevice::NoError)
        return "无法读取文件" + DisplayPath(source) + "。";
    // The byte count is passed explicitly because a workbook is binary and may contain zero bytes.
    // The returned text is empty on success, which the caller tests.
    return SaveFileBytes(target, std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

// Adds a column and returns its attributes so that the caller can add drop-down choices. The
// reference points into the grid's own array, and callers finish with it before inserting the next
// column, as growing the array may move its elements. Column 0, the row number, keeps its default
// type whatever is passed.
CListEx::CColAttrib& AddTemplateGridColumn(CListEx& grid, int col, const char* heading, int width, int type = 8,
                               const char* tip = nullptr)
{
    grid.InsertColumn(col, heading, LVCFMT_LEFT, width, -1);
    CListEx::CColAttrib& attrib = grid.m_arrColAttrib[col];
    if (col > 0)
        attrib.m_nType = type;
    if (tip)
        attrib.m_strTip = tip;
    return attrib;
}

} // namespace

CExcelMbDlg::CExcelMbDlg(QWidget* parent) : CDialog(IDD, parent)
{
    SetWindowText("EXCEl模板设置");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    constexpr DWORD kGridStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA;
    // The grids are members that get this window as their parent. They are destroyed with the
    // members, before Qt deletes the remaining children, so they are not deleted twice. The
    // widgets made with new are left to the parent to delete.
    m_gridTables.Create(kGridStyle, CRect(0, 0, 600, 180), this, IDC_GRID_TABLES);
    m_gridColumns.Create(kGridStyle, CRect(0, 0, 220, 200), this, IDC_GRID_COLUMNS);
    m_gridCells.Create(kGridStyle, CRect(0, 0, 420, 200), this, IDC_GRID_CELLS);
    m_editFile = new QLineEdit(this);
    m_editFile->setObjectName(QString::number(IDC_FILE_NAME));
    m_editFile->setReadOnly(true);

    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(new QLabel(ToQString("模板文件："), this));
    fileRow->addWidget(m_editFile, 1);
    fileRow->addWidget(AddButton(IDC_CHOOSE_TEMPLATE, "选择模板", &CExcelMbDlg::OnChooseTemplate));
    fileRow->addWidget(AddButton(IDC_OPEN_TEMPLATE, "打开模板", &CExcelMbDlg::OnOpenTemplate));
    fileRow->addWidget(AddButton(IDC_OPEN_FOLDER, "打开位置", &CExcelMbDlg::OnOpenFolder));

    auto* grids = new QGridLayout;
    grids->addWidget(new QLabel(ToQString("正文数据：对应列号"), this), 0, 0);
    grids->addWidget(new QLabel(ToQString("单项数据：(正文以外数据，[]表示变量，可下拉选择)"), this), 0, 1);
    grids->addWidget(&m_gridColumns, 1, 0);
    grids->addWidget(&m_gridCells, 1, 1);
    grids->setColumnStretch(0, 1);
    grids->setColumnStretch(1, 2);

    auto* readRow = new QHBoxLayout;
    readRow->addWidget(AddButton(IDC_READ_COLUMN_NO, "读入列号", &CExcelMbDlg::OnReadColumnNo));
    readRow->addWidget(AddButton(IDC_READ_CELL_NO, "读入单元格号", &CExcelMbDlg::OnReadCellNo));
    readRow->addWidget(
        new QLabel(ToQString("在EXCEL及本软件表格中选中对应的正文列，可读入列号。\n在EXCEL选中单元格可读入单元格号。"), this), 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(AddButton(IDC_HELP_BUTTON, "帮助", &CExcelMbDlg::OnHelpCommand));
    buttons->addStretch(1);
    buttons->addWidget(AddButton(IDC_SAVE_TEMPLATE, "保存模板", &CExcelMbDlg::OnSaveTemplate));
    buttons->addWidget(AddButton(IDOK, "确定", &CExcelMbDlg::OnOkCommand));
    buttons->addWidget(AddButton(IDCANCEL, "取消", &CExcelMbDlg::OnCancelCommand));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fileRow);
    layout->addWidget(new QLabel(ToQString("工作表设置：(为所有表格设置对应EXCEL模板文件中的工作表)"), this));
    layout->addWidget(&m_gridTables, 1);
    layout->addLayout(grids, 1);
    layout->addLayout(readRow);
    layout->addLayout(buttons);
    resize(760, 560);
}

// Creates a button whose click calls the given member function. The control id becomes the object
// name, which OnInitDialog uses to find the button again for its tip.
QPushButton* CExcelMbDlg::AddButton(int id, const char* text, void (CExcelMbDlg::*handler)())
{
    auto* button = new QPushButton(ToQString(text), this);
    button->setObjectName(QString::number(id));
    // Qt makes push buttons inside a dialog auto-default, which lets Enter press one; with this
    // off, Enter typed while editing does not start a command.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
    return button;
}

BOOL CExcelMbDlg::Create(QWidget* owner)
{
    // The current flags are passed along because setParent with a parent alone clears the window
    // flags and would embed the dialog in its owner. Qt also hides a widget when its parent
    // changes, so show must come afterwards.
    if (owner)
        setParent(owner, windowFlags());
    OnInitDialog();
    show();
    return TRUE;
}

// Prepares tips, columns, empty lower grids and the template folders. Create runs this each time,
// so the tip and column steps are skipped when they were done before; repeating them would double
// the columns.
BOOL CExcelMbDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (!m_toolTip.HasWindow()) {
        m_toolTip.CreateStandard(this);
        const struct {
            int id;
            const char* tip;
        } tips[] = {
            {IDC_CHOOSE_TEMPLATE, "可以在指定目录下选择EXCEL模板，或者从外部导入模板文件"},
            {IDC_SAVE_TEMPLATE, "将当前模板另存一份，以便进行新的设置"},
            {IDC_OPEN_TEMPLATE, "打开EXCCEL模板文件，可以用来对照进行设置，并获取其工作表名用于选择"},
            {IDC_READ_COLUMN_NO, "在EXCEL模板文件及本软件中分别选中正文中对应的列，再点“读入”可自动填写相应列号"},
            {IDC_READ_CELL_NO, "在EXCEL模板文件中选择正文以外的要填写数据的单元格，再点“读入”可自动填写该单元格号"},
        };
        for (const auto& t : tips) {
            QWidget* button = findChild<QWidget*>(QString::number(t.id));
            m_toolTip.AddTool(button, t.tip);
            // Without tracking, Qt sends mouse moves only while a mouse button is held down, and
            // eventFilter would have nothing to relay on plain hovering.
            button->setMouseTracking(true);
            button->installEventFilter(this);
        }
    }

    if (m_gridTables.GetColumnCount() == 0) {
        AddTemplateGridColumn(m_gridTables, 0, "序号", 60);
        AddTemplateGridColumn(m_gridTables, 1, "表格名称", 220, 13, "软件中要导出的表格名称");
        AddTemplateGridColumn(m_gridTables, 2, "模板中工作表名", 200, 9,
                  "左侧表格导出对应EXCEL模板文件中的工作表名，不导出该表可以留空。在连接模板文件后，可以进行选择。");
        AddTemplateGridColumn(m_gridTables, 3, "每页总行数", 80, 2, "模板文件中每一页的总行数");
        AddTemplateGridColumn(m_gridTables, 4, "正文起始行", 80, 2, "模板文件中表格正文的第一行行号");
        AddTemplateGridColumn(m_gridTables, 5, "正文结束行", 80, 2, "模板文件中表格正文的最后一行行号");
    }
    if (m_gridColumns.GetColumnCount() == 0) {
        AddTemplateGridColumn(m_gridColumns, 0, "序号", 60);
        CListEx::CColAttrib& letters =
            AddTemplateGridColumn(m_gridColumns, 1, "EXCEL列号", 80, 9, "EXCEl模板文件中表格正文列号，不要输入行号，如“A”、“D”等");
        // Counting A as 1, the thirty choices run from A to AD. They match the thirty column
        // numbers offered in the next column.
        for (int col = 1; col <= 30; ++col)
            letters.m_arrChoices.Add(XlsxColumnName(col).c_str());
        CListEx::CColAttrib& columns =
            AddTemplateGridColumn(m_gridColumns, 2, "表格列号", 80, 9, "EXCEL表格中该列对应本软件中表格中的列号");
        for (int col = 1; col <= 30; ++col)
            columns.m_arrChoices.Add(FormatInt(col));
    }
    if (m_gridCells.GetColumnCount() == 0) {
        AddTemplateGridColumn(m_gridCells, 0, "序号", 75);
        CListEx::CColAttrib& cellNo = AddTemplateGridColumn(m_gridCells, 1, "单元格号", 80, 9, "EXCEl模板文件中单元格号");
        cellNo.m_arrChoices.Add("A5");
        cellNo.m_arrChoices.Add("E5");
        CListEx::CColAttrib& data = AddTemplateGridColumn(m_gridCells, 2, "需填写的数据", 320, 9,
                                              "EXCEL中该单元格需要填写的数据。变量可以用[]表示。可以先在下位框中选择再修改。");
        for (const char* variable : {"[测站点名]", "[测站X]", "[测站Y]", "[测站H]"})
            data.m_arrChoices.Add(variable);
    }
    // Row i of this grid stands for m_arrTables[i], and StoreGridsToModel writes back by that
    // index, so the rows must not be added, removed or reordered here.
    m_gridTables.m_bFixedRows = TRUE;
    // The lower grids start empty; they are filled once a table becomes current.
    m_gridColumns.SetRows(0, [](int, CStringArray&) {});
    m_gridCells.SetRows(0, [](int, CStringArray&) {});
    for (CListEx* grid : {&m_gridTables, &m_gridColumns, &m_gridCells})
        grid->FitColumnWidths();

    for (CExcelMb::TemplateSet set : {CExcelMb::StructureTemplates, CExcelMb::LayerTemplates})
        CreateFolder(CExcelMb::TemplateFolder(set));
    // Set last, because ShowModel does nothing until this flag is on and needs the columns created
    // above.
    m_bWindow = TRUE;
    return TRUE;
}

void CExcelMbDlg::LoadModel(CExcelMb* model)
{
    CWaitCursor wait;
    m_pModel = model;
    m_pModel->LoadSettings(CString());
    // The columns exist only after OnInitDialog, so a model may be loaded before the window is
    // made; the sheet names are then not copied into the choices.
    if (m_gridTables.m_arrColAttrib.GetSize() > 2)
        m_gridTables.m_arrColAttrib[2].m_arrChoices.Copy(m_pModel->m_arrSheetNames);
    // With no current table, SelectTable treats the next selected row as a change, even if it has
    // the same index as before. Otherwise it would return early and leave the old table's
    // variables on offer.
    m_nCurTable = -1;
    ShowModel();
}

// Refills the grids from the model and records each refilled state for undo. It does nothing
// without a window or a model, so callers need not check for either. The row-number column is not
// set by the callbacks, which fill texts from index 1.
void CExcelMbDlg::ShowModel()
{
    if (!m_bWindow || !m_pModel)
        return;
    m_editFile->setText(ToQString(m_pModel->m_strFileName));
    const CArray<CExcelMb::CExcelTable>& tables = m_pModel->m_arrTables;
    m_gridTables.SetRows(tables.GetSize(), [&](int row, CStringArray& texts) {
        texts[1] = tables[row].m_strTableName;
        texts[2] = tables[row].m_strSheetName;
        texts[3] = FormatInt(tables[row].m_nPageRows);
        texts[4] = FormatInt(tables[row].m_nBodyFirstRow);
        texts[5] = FormatInt(tables[row].m_nBodyLastRow);
    });
    m_gridTables.PushUndo();

    // With no valid current row the lower grids have no table to show. This call then selects row
    // 0 and returns, and the selection leads through OnGridNotify and SelectTable to another
    // ShowModel, which fills them.
    const int current = m_gridTables.GetCurRow();
    if (current < 0 || current >= tables.GetSize()) {
        // Selecting the first row tells the dialog, which makes table 0 current.
        m_gridTables.SelectCells(0, 0, 0);
        return;
    }
    const CExcelMb::CExcelTable& table = tables[current];
    m_gridColumns.SetRows(table.m_colMap.GetSize(), [&](int row, CStringArray& texts) {
        texts[1] = table.m_colMap.m_arrFirst[row];
        texts[2] = table.m_colMap.m_arrSecond[row];
    });
    m_gridColumns.PushUndo();
    m_gridCells.SetRows(table.m_arrCells.GetSize(), [&](int row, CStringArray& texts) {
        texts[1] = table.m_arrCells[row].m_strCellNo;
        texts[2] = table.m_arrCells[row].m_strData;
    });
    m_gridCells.PushUndo();
}

// Makes a table current and shows its columns and cells. An index outside the table list gives
// FALSE and changes nothing; the table that is already current gives TRUE without a refresh.
BOOL CExcelMbDlg::SelectTable(int index)
{
    if (!m_pModel || index < 0 || index >= m_pModel->m_arrTables.GetSize())
        return FALSE;
    if (index == m_nCurTable)
        return TRUE;
    // Recorded before the refresh, so that a row notice for the same table arriving meanwhile
    // compares equal in OnGridNotify and does not start another round.
    m_nCurTable = index;
    if (!m_bWindow)
        return FALSE;
    ShowModel();
    // Each table has its own variables, so the list offered for cell data is replaced whenever the
    // table changes.
    m_gridCells.m_arrColAttrib[2].m_arrChoices.Copy(m_pModel->m_arrTables[index].m_arrVariables);
    return TRUE;
}

// Copies all rows of the upper grid and the current table's two lower grids into the model. FALSE
// means that there is no model or no current table; in the second case the upper grid has already
// been stored.
BOOL CExcelMbDlg::StoreGridsToModel()
{
    if (!m_pModel)
        return FALSE;
    CArray<CExcelMb::CExcelTable>& tables = m_pModel->m_arrTables;
    // Both counts limit the loop, so a grid that does not match the model's table list cannot
    // index past its end.
    for (int row = 0; row < m_gridTables.GetRowCount() && row < tables.GetSize(); ++row) {
        tables[row].m_strSheetName = m_gridTables.GetCellText(row, 2);
        tables[row].m_nPageRows = CExcelMb::RowNumber(m_gridTables.GetCellText(row, 3));
        tables[row].m_nBodyFirstRow = CExcelMb::RowNumber(m_gridTables.GetCellText(row, 4));
        tables[row].m_nBodyLastRow = CExcelMb::RowNumber(m_gridTables.GetCellText(row, 5));
    }
    if (m_nCurTable < 0 || m_nCurTable >= tables.GetSize())
        return FALSE;
    CExcelMb::CExcelTable& table = tables[m_nCurTable];

    // The grid ends in one blank row for new input, which is not stored: four rows with the blank
    // one give three mappings. If only the blank row is left, the table's mapping becomes empty.
    m_gridColumns.KeepOneBlankRow();
    const int columns = m_gridColumns.GetRowCount() - 1;
    table.m_colMap.SetSize(columns);
    for (int row = 0; row < columns; ++row) {
        CString letters = m_gridColumns.GetCellText(row, 1);
        // Upper case is stored so that later comparisons with letters read in, which are upper
        // case too, succeed. The grid text itself is not rewritten here.
        table.m_colMap.m_arrFirst[row] = letters.MakeUpper();
        table.m_colMap.m_arrSecond[row] = m_gridColumns.GetCellText(row, 2);
    }

    m_gridCells.KeepOneBlankRow();
    const int cells = m_gridCells.GetRowCount() - 1;
    table.m_arrCells.SetSize(cells);
    for (int row = 0; row < cells; ++row) {
        CExcelMb::CExcelCell& cell = table.m_arrCells[row];
        // Resetting the entry first ensures that nothing from the cell formerly at this index
        // survives, as SetSize may keep existing elements.
        cell = CExcelMb::CExcelCell();
        CString cellNo = m_gridCells.GetCellText(row, 1);
        cell.m_strCellNo = cellNo.MakeUpper();
        cell.m_strData = CExcelMb::SeparatorFree(m_gridCells.GetCellText(row, 2));
    }
    return TRUE;
}

// Receives the notices of all three grids. A change of current row matters only in the upper grid;
// any other code counts as an edit, marks the settings modified and stores the grids at once.
LRESULT CExcelMbDlg::OnGridNotify(WPARAM code, LPARAM lParam)
{
    if (code == CListEx::NOTIFY_CUR_ROW_CHANGED) {
        if (reinterpret_cast<CListEx*>(lParam) == &m_gridTables && m_gridTables.GetCurRow() != m_nCurTable)
            SelectTable(m_gridTables.GetCurRow());
        return 0;
    }
    m_bModified = TRUE;
    StoreGridsToModel();
    return 0;
}

// Offers to save pending changes, then takes a template from the model's folder or imports one
// into it. Cancelling or a failed step before the end leaves the model on its earlier template
// file.
void CExcelMbDlg::OnChooseTemplate()
{
    if (m_bModified && !m_pModel->m_strFileName.IsEmpty()) {
        const int answer = AfxMessageBox("是否保存当前模板？", MB_YESNOCANCEL);
        if (answer == IDCANCEL)
            return;
        if (answer == IDYES)
            m_pModel->SaveSettings();
    }
    const CString folder = m_pModel->m_strFolder;
    if (!FolderExists(folder))
        CreateFolder(folder);
    CFileDialog dialog(TRUE, "xlsx", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                       "Excel文档(*.xls;*.xlsx)|*.xls;*.xlsx|", this);
    dialog.m_ofn.lpstrInitialDir = folder;
    if (dialog.DoModal() != IDOK)
        return;
    CString chosen = dialog.GetPathName();
    // The path is compared as text with inFolder below, so its separators are first brought to one
    // form.
    chosen.Replace("/", "\\");
    const CString name = dialog.GetFileName();
    // The name is kept in the project, which may be opened where such a name cannot be stored.
    const int bad = FindInvalidFileNameChar(name);
    if (bad >= 0) {
        AfxMessageBox(InvalidFileNameMessage("模板文件名", name, bad));
        return;
    }
    const CString inFolder = PathInFolder(folder, name);
    // Empty when the folder has no file of this name yet. The test for emptiness below keeps two
    // unresolved paths from counting as the same file.
    const CString canonical = CanonicalPath(inFolder);
    // Linux tells letter cases apart: only the same file, by its name or its resolved path, is
    // inside the folder.
    if (chosen == inFolder || (!canonical.IsEmpty() && CanonicalPath(chosen) == canonical)) {
        m_pModel->m_strFileName = name;
    } else {
        // The question appears only when the import would replace an existing file; a new name is
        // copied without asking.
        if (PathFileExists(inFolder) &&
            AfxMessageBox("您从外部选择了EXCEL模板文件，将会导入到：\n" + DisplayPath(folder) +
                              "\n但该位置已存在同名的模板文件，继续导入将会覆盖，是否继续 ? ",
                          MB_YESNO | MB_ICONQUESTION) != IDYES)
            return;
        const CString reason = CopyTemplateFile(chosen, inFolder);
        if (!reason.IsEmpty()) {
            AfxMessageBox("导入模板文件失败：" + reason);
            return;
        }
        // Set only after the copy succeeded, so the model never names a file whose import failed.
        m_pModel->m_strFileName = name;
    }
    // Reloading the same model reads the settings that belong to the newly named file and
    // refreshes the sheet choices and grids.
    LoadModel(m_pModel);
}

// Refreshes the sheet names on offer from the workbook and then opens the file for the user. The
// file box is read-only and filled by ShowModel from the model, so text in it also means that a
// model is loaded.
void CExcelMbDlg::OnOpenTemplate()
{
    if (m_editFile->text().isEmpty()) {
        AfxMessageBox("请先选择模板文件！");
        return;
    }
    CWaitCursor wait;
    CExcelLink link;
    const CString path = m_pModel->GetFilePath();
    if (!link.OpenWorkbook(path))
        return;
    CStringArray& choices = m_gridTables.m_arrColAttrib[2].m_arrChoices;
    choices.RemoveAll();
    // The leading blank choice lets the user clear a table's sheet, which leaves that table out of
    // the export.
    choices.Add(CString());
    for (int i = 0; i < link.m_pWorkbook->GetSheetCount(); ++i) {
        const CString name = link.m_pWorkbook->GetSheetName(i);
        // The sheet that holds the settings is not offered as a target. It becomes a blank entry
        // instead of being skipped, so sheet i still sits at position i + 1 in the list.
        choices.Add(name == CExcelMb::kSettingsSheet ? CString() : name);
    }
    link.SetAppVisible(TRUE);
    link.SetAppProperty396(1);
    // The spreadsheet program shows the user the template itself.
    OpenWithDefaultProgram(path);
    link.ReleaseApplication();
}

void CExcelMbDlg::OnOpenFolder()
{
    if (!m_pModel || m_pModel->m_strFolder.IsEmpty()) {
        AfxMessageBox("请先选择模板。");
        return;
    }
    // The folder is created first if needed, so that there is something to open even before any
    // template was imported.
    if (!FolderExists(m_pModel->m_strFolder))
        CreateFolder(m_pModel->m_strFolder);
    if (m_pModel->m_strFileName.IsEmpty())
        OpenWithDefaultProgram(m_pModel->m_strFolder);
    else
        ShowFileInFolder(m_pModel->GetFilePath());
}

int CExcelMbDlg::TableForReadIn()
{
    if (!m_pModel || m_nCurTable < 0 || m_nCurTable >= m_pModel->m_arrTables.GetSize()) {
        AfxMessageBox("请先选择要设置的表格。");
        return -1;
    }
    // The read-ins accept a selection only from the sheet with this name, so a table without one
    // could never match.
    if (m_pModel->m_arrTables[m_nCurTable].m_strSheetName.IsEmpty()) {
        AfxMessageBox("请先选择当前表格对应的模板文件中的工作表名称。");
        return -1;
    }
    return m_nCurTable;
}

// Reads each letter as a base-26 digit with A as 1 and Z as 26. For "AB12", A gives 1, B gives 1 *
// 26 + 2 = 28, and the digit ends the loop. The text is a copy, so upper-casing it does not affect
// the caller, and row is just set to 0.
void CExcelMbDlg::ParseCellRef(CString text, int& row, int& col)
{
    row = 0;
    col = 0;
    text.MakeUpper();
    // Capped far above any column so that a long text cannot overflow.
    for (int i = 0; i < text.GetLength() && text[i] >= 'A' && text[i] <= 'Z'; ++i)
        col = std::min(col * 26 + (text[i] - 'A' + 1), 1000000);
}

// Pairs the column selected in the program's own table view with the column letters selected in
// the template sheet. An existing row for those letters gets the new number; otherwise a row is
// inserted.
void CExcelMbDlg::OnReadColumnNo()
{
    const int index = TableForReadIn();
    if (index < 0)
        return;
    const CExcelMb::CExcelTable& table = m_pModel->m_arrTables[index];
    // Zero stands for no view and fails the range check below; valid columns run from 1 to
    // GetColCount.
    const int column = g_pJcView ? g_pJcView->m_nCurCol : 0;
    if (!g_pJcView || g_pJcView->GetRowCount() < 1 || column < 1 || column > g_pJcView->GetColCount()) {
        AfxMessageBox("请在本软件的表格“" + table.m_strTableName + "”选中一列，然后在EXCEL模板文件的工作表“" +
                      table.m_strSheetName + "”的表格正文中选中相应的列，\n，再点“读入”。");
        return;
    }
    CWaitCursor wait;
    CExcelLink link;
    if (!link.OpenWorkbook(m_pModel->GetFilePath()))
        return;
    CString activeSheet, address;
    CString letters;
    if (GetExcelSelectionSource().GetSelection(table.m_strSheetName, activeSheet, address) &&
        activeSheet == table.m_strSheetName) {
        // Only the leading letters count, so "D5:D20" gives "D". A reference that starts with a
        // digit, such as "5:5", gives no letters and ends in the message below.
        address.MakeUpper();
        int i = 0;
        while (i < address.GetLength() && address[i] >= 'A' && address[i] <= 'Z')
            ++i;
        letters = address.Left(i);
    }
    if (letters.IsEmpty()) {
        AfxMessageBox("请先在EXCEL模板文件的工作表“" + table.m_strSheetName + "”的表格正文中选中一列，\n然后在本软件的表格“" +
                      table.m_strTableName + "”选中对应的列，再点“读入”。\n如确实无法读入，请直接填写列号。");
        link.ReleaseApplication();
        return;
    }

    m_gridColumns.KeepOneBlankRow();
    int unused = 0;
    int lettersColumn = 0;
    ParseCellRef(letters, unused, lettersColumn);
    const CString tableColumn = FormatInt(column);
    // Visited from the last filled row up, so that a grid in column order stays in order.
    int target = 0;
    // The last row is blank, so the search starts one above it. With rows A, C, F and the letters
    // D, F (6) is passed, C (3) is below 4 and stops the loop at row 1, and the new row goes in at
    // index 2.
    int row = m_gridColumns.GetRowCount() - 2;
    for (; row >= 0; --row) {
        const CString& rowLetters = m_gridColumns.GetCellText(row, 1);
        if (rowLetters == letters) {
            m_gridColumns.SetCellText(row, 2, tableColumn);
            target = row;
            break;
        }
        int rowColumn = 0;
        ParseCellRef(rowLetters, unused, rowColumn);
        if (rowColumn < lettersColumn)
            break;
    }
    // A negative row means that no smaller column was found, and the new row goes to the top at
    // index 0. That test comes first so that the cell text is not read at row -1.
    if (row < 0 || m_gridColumns.GetCellText(row, 1) != letters) {
        target = m_gridColumns.InsertRow(row + 1, CString());
        m_gridColumns.SetCellText(target, 1, letters);
        m_gridColumns.SetCellText(target, 2, tableColumn);
    }
    m_bModified = TRUE;
    m_gridColumns.PushUndo();
    // Stored only after both cells of the row are set, so that the model receives the complete
    // pair.
    StoreGridsToModel();
    m_gridColumns.SelectCells(target, 1, 0);
    // Drops the link's pointer to the host without calling Quit, so the host is left running.
    link.ReleaseApplication();
}

// Puts the selected cell's address into the single-cell grid. An address already listed is reused;
// otherwise it goes into the current row if that has no number or the user agrees to overwrite,
// and else into a new row at the end.
void CExcelMbDlg::OnReadCellNo()
{
    const int index = TableForReadIn();
    if (index < 0)
        return;
    const CExcelMb::CExcelTable& table = m_pModel->m_arrTables[index];
    CWaitCursor wait;
    CExcelLink link;
    if (!link.OpenWorkbook(m_pModel->GetFilePath()))
        return;
    CString activeSheet, address;
    // A selection on another sheet is treated like none, because its address would be stored for
    // the wrong sheet.
    if (!GetExcelSelectionSource().GetSelection(table.m_strSheetName, activeSheet, address) ||
        activeSheet != table.m_strSheetName)
        address.Empty();
    // A range is reduced to its first cell: "B3:C7" becomes "B3".
    const int colon = address.Find(':');
    if (colon >= 0)
        address = address.Left(colon);
    address.MakeUpper();
    if (address.IsEmpty()) {
        AfxMessageBox("请先在EXCEL模板文件的工作表“" + table.m_strSheetName +
                      "”中选择要填写数据的单元格，再点“读入”。\n如确实无法读入，请复制单元格号填写到软件中。");
        link.ReleaseApplication();
        return;
    }

    m_gridCells.KeepOneBlankRow();
    const int rows = m_gridCells.GetRowCount();
    int target = -1;
    // The blank last row cannot match here, because the address is known not to be empty.
    for (int row = rows - 1; row >= 0 && target < 0; --row)
        if (m_gridCells.GetCellText(row, 1) == address)
            target = row;
    if (target < 0) {
        const int current = m_gridCells.GetCurRow();
        if (current >= 0 && current < rows) {
            const CString currentCellNo = m_gridCells.GetCellText(current, 1);
            if (currentCellNo.IsEmpty()) {
                target = current;
            } else {
                // Asked once, then the stored answer applies to later read-ins, also for other
                // tables, as it is global. Any answer but IDYES leads to a new row.
                if (g_nCellNoOverwrite == -1)
                    g_nCellNoOverwrite = AfxMessageBox("即将读入的单元格号为“" + address + "”，\n但当前行中已填写单元格号“" +
                                                           currentCellNo +
                                                           "”，\n按“是”覆盖，按“否”则添加到末尾。\n下次将记住本选择不再提示。",
                                                       MB_YESNO);
                if (g_nCellNoOverwrite == IDYES)
                    target = current;
            }
        }
        if (target < 0)
            target = m_gridCells.InsertRow(rows - 1, CString());
        m_gridCells.SetCellText(target, 1, address);
    }
    // The address may have gone into the blank row itself, so a new blank one is ensured before
    // storing.
    m_gridCells.KeepOneBlankRow();
    m_gridCells.PushUndo();
    m_bModified = TRUE;
    StoreGridsToModel();
    m_gridCells.SelectCells(target, 1, 0);
    link.ReleaseApplication();
}

BOOL CExcelMbDlg::CheckAndSave(const char* question)
{
    // An empty text means no fault and goes straight on to saving. Otherwise the question is
    // appended to the fault, so the caller decides how it ends.
    const CString fault = m_pModel->CheckSettings();
    if (!fault.IsEmpty() && AfxMessageBox(fault + question, MB_YESNO) != IDYES)
        return FALSE;
    if (!m_pModel->HasTemplateFile())
        return TRUE;
    CWaitCursor wait;
    return m_pModel->SaveSettings();
}

void CExcelMbDlg::OnSaveTemplate()
{
    CheckAndSave("\n设置存在错误，是否仍然要保存？");
}

void CExcelMbDlg::OnOkCommand()
{
    // The dialog stays open when the user declines or saving fails, so the entered settings can
    // still be corrected.
    if (CheckAndSave("\n设置存在错误，是否仍然要保存并退出？"))
        Close(IDOK);
}

// Asks about saving only if something was edited. Cancel in that question keeps the dialog open
// with its changes; yes and no both close it.
void CExcelMbDlg::OnCancelCommand()
{
    if (m_bModified) {
        const int answer = AfxMessageBox("是否保存当前模板设置？", MB_YESNOCANCEL);
        if (answer == IDCANCEL)
            return;
        if (answer == IDYES) {
            CWaitCursor wait;
            m_pModel->SaveSettings();
        }
    }
    m_bModified = FALSE;
    Close(IDCANCEL);
}

void CExcelMbDlg::Close(int result)
{
    // Cleared before the dialog ends, so that a ShowModel or SelectTable call arriving afterwards
    // no longer touches the grids.
    m_bWindow = FALSE;
    EndDialog(result);
}

void CExcelMbDlg::OnHelpCommand()
{
    if (g_pMainFrame)
        g_pMainFrame->ShowHelpTopic(HELP_PAGE, CString(), this);
}

// Picks the grids' notices out of the event stream and hands the result back in the notice. Other
// events go on to the base class.
bool CExcelMbDlg::event(QEvent* event)
{
    if (CWindowMessageEvent* notice = CListEx::NoticeIn(event)) {
        notice->m_result = OnGridNotify(notice->m_wParam, notice->m_lParam);
        return true;
    }
    return CDialog::event(event);
}

// Relays the move and then passes the event on, so the buttons still receive it.
bool CExcelMbDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove)
        if (auto* window = qobject_cast<QWidget*>(watched))
            m_toolTip.RelayEvent(window);
    return CDialog::eventFilter(watched, event);
}
