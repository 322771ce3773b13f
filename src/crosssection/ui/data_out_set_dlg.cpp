/*
 * Lets the user export the grid of the data-input view in one of two ways, chosen by the radio
 * pair behind m_nMode. The input-table way checks the choices, asks for a path, gathers the grid's
 * rows and writes them through a save that replaces the target only on commit. The batch way makes
 * the chosen rows current one after another and has the table view in the lower pane export each
 * resulting table into one Office file. OnBnClickedOk copies the controls into the members first,
 * and both ways work from those members and from g_pDataView's grid.
 */
#include "crosssection/ui/data_out_set_dlg.h"

#include "app/dialog_rows.h"
#include "app/main_frame.h"
#include "app/process_objects.h"
#include "crosssection/exchange/data_export.h"
#include "crosssection/hdm.h"
#include "crosssection/ui/data_in_set_dlg.h"
#include "datainput/data_view.h"
#include "designaids/ui/dialog_controls.h"
#include "platform/cfile.h"
#include "platform/codepage.h"
#include "platform/data_exchange.h"
#include "platform/exception.h"
#include "platform/file_dialog.h"
#include "platform/file_paths.h"
#include "platform/safe_file_save.h"
#include "table/flat_splitter_wnd.h"
#include "table/table_view.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The file types' save filters and default extensions, in the order of the list.
struct ExportFileTypeChoice {
    const char* label;
    const char* filter;
    const char* extension;
};
// Indexed by the file-type combo's position, so the order here and in the combo must agree. The
// first two labels are repeated in the constructor; the third joins the combo only when
// OnInitDialog finds a coordinate grid.
const ExportFileTypeChoice kExportFileTypes[] = {
    {"txt(文本文件)", "txt文件(*.txt)|*.txt|", "txt"},
    {"csv(EXCEL文件)", "Excel文件(*.csv)|*.csv|", "csv"},
    {"dat(Cass坐标)", "cass文件(*.dat)|*.dat|", "dat"},
};

// The position of an entry is the number that DoDataExchange stores in the member, so reordering a
// list changes what the stored choice means.
QComboBox* AddExportCombo(CDialog* dialog, QGridLayout* grid, int row, int id, const char* label,
                          std::initializer_list<const char*> entries)
{
    auto* combo = AddLabelledField<QComboBox>(dialog, grid, row, id, label);
    for (const char* entry : entries)
        combo->addItem(ToQString(entry));
    return combo;
}

} // namespace

CDataOutSetDlg::CDataOutSetDlg(QWidget* parent) : CDialog(IDD, parent)
{
    SetWindowText(".");
    auto* layout = new QGridLayout(this);
    auto* group = new QButtonGroup(this);

    m_rbInputTable = MakeIdRadio(this, IDC_INPUT_TABLE, "导出数据输入表", group);
    auto* inputFrame = new QGroupBox(this);
    auto* inputGrid = new QGridLayout(inputFrame);
    m_cbFileType = AddExportCombo(this, inputGrid, 0, IDC_FILE_TYPE, "文件类型：", {"txt(文本文件)", "csv(EXCEL文件)"});
    m_cbEncoding = AddExportCombo(this, inputGrid, 1, IDC_ENCODING, "编码：", {"ANSI(电脑常用)", "UTF-8(安卓使用)"});
    // This entry is index 0 for every kind; the ground-line formats are appended behind it as 1 to
    // 3 in OnInitDialog.
    m_cbFormat = AddExportCombo(this, inputGrid, 2, IDC_FORMAT, "数据格式：", {"按软件相同格式导出"});
    layout->addWidget(m_rbInputTable, 0, 0);
    layout->addWidget(inputFrame, 1, 0);

    m_rbBatch = MakeIdRadio(this, IDC_BATCH, "批量导出计算成果表(非批量请在计算成果表的上方导出)", group);
    auto* batchFrame = new QGroupBox(this);
    auto* batchGrid = new QGridLayout(batchFrame);
    m_cbTarget = AddExportCombo(this, batchGrid, 0, IDC_TARGET, "导出到：", {"EXCEL", "WORD"});
    m_cbContent = AddExportCombo(this, batchGrid, 1, IDC_CONTENT, "导出内容：",
                           {"全部计算表", "当前选中行对应的计算表"});
    layout->addWidget(m_rbBatch, 2, 0);
    layout->addWidget(batchFrame, 3, 0);

    m_btnHelp = new QPushButton(ToQString("帮助"), this);
    m_btnHelp->setObjectName(QString::number(IDC_HELP));
    QObject::connect(m_btnHelp, &QPushButton::clicked, this, [this] { OnHelp(); });
    QHBoxLayout* buttons = MakeOkCancelRow(this, m_btnOK, m_btnCancel);
    m_btnOK->setText(ToQString("导出"));
    buttons->insertWidget(0, m_btnHelp);
    layout->addLayout(buttons, 4, 0);
}

void CDataOutSetDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_CBIndex(pDX, m_cbFormat, m_nFormat);
    DDX_CBIndex(pDX, m_cbFileType, m_nFileType);
    // The order of the buttons gives the mode: 0 for the input table, 1 for the batch.
    DDX_Radio(pDX, {m_rbInputTable, m_rbBatch}, m_nMode);
    DDX_CBIndex(pDX, m_cbContent, m_nContent);
    DDX_CBIndex(pDX, m_cbTarget, m_nTarget);
    DDX_CBIndex(pDX, m_cbEncoding, m_nEncoding);
}

BOOL CDataOutSetDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Opened for the input table, the batch half is locked and the mode cannot be changed. Opened
    // in batch mode, both halves stay usable, so the user may still switch to the input table.
    if (m_nMode == ModeInputTable) {
        m_rbBatch->setEnabled(false);
        m_cbTarget->setEnabled(false);
        m_cbContent->setEnabled(false);
    }
    // These kinds return early, so they get the extra formats but are not offered the CASS file
    // type.
    if (IsGroundLineRowKind(m_strKey)) {
        for (const char* format : {"横断面地面线三维坐标格式", "横断面地面线平距、高差格式（三行）",
                                   "横断面地面线平距、高差格式（单行）"})
            m_cbFormat->addItem(ToQString(format));
        return TRUE;
    }
    // Other kinds have a single format, so the combo is locked on it.
    m_cbFormat->setEnabled(false);
    if (!g_pDataView)
        return TRUE;
    CListEx& grid = g_pDataView->m_List;
    // The count is tested first so that columns 2 to 4 exist before their titles are read; a grid
    // needs at least 6 columns to pass. The added entry lands at index 2, its place in
    // kExportFileTypes.
    if (grid.GetColumnCount() > 5 && grid.GetColumnTitle(2).Find("X") >= 0
        && grid.GetColumnTitle(3).Find("Y") >= 0 && grid.GetColumnTitle(4).Find("H") >= 0)
        m_cbFileType->addItem(ToQString(kExportFileTypes[ExportCassDat].label));
    return TRUE;
}

void CDataOutSetDlg::OnHelp()
{
    if (g_pMainFrame)
        g_pMainFrame->ShowHelpTopic(HelpPage, CString(), this);
}

// The input-table export closes the dialog only when a file was written, so after a refusal or a
// cancelled file dialog the user can change the choices and try again. The batch export ends the
// dialog itself.
void CDataOutSetDlg::OnBnClickedOk()
{
    if (!UpdateData(TRUE))
        return;
    if (m_nMode == ModeInputTable) {
        if (ExportInputTable() == 1)
            EndDialog(IDOK);
        return;
    }
    ExportResultTables();
}

int CDataOutSetDlg::ExportInputTable()
{
    // Two ground-line formats depend on how the project stores offsets: the coordinate format
    // needs offset type 2, the single-line format type 0. The three-line format has no such
    // condition, and without g_pHdm neither check applies.
    if (m_nFormat == ExportGroundLineXyz && g_pHdm && g_pHdm->m_nGroundOffsetType != 2) {
        MessageBox("软件所设置的横断面地面线不是三维坐标方式，不能使用三维坐标格式导出。");
        return 0;
    }
    if (m_nFormat == ExportGroundLineSingleLine && g_pHdm && g_pHdm->m_nGroundOffsetType != 0) {
        MessageBox("软件所设置的横断面地面线平距类型不是相对中桩，不能使用单行格式导出。");
        return 0;
    }
    if (!g_pDataView)
        return 0;
    // The value indexes kExportFileTypes below, so anything out of range, such as -1 for a combo
    // without a selection, falls back to text.
    const int fileType = m_nFileType >= ExportTxt && m_nFileType <= ExportCassDat ? m_nFileType : ExportTxt;
    CFileDialog dialog(FALSE, kExportFileTypes[fileType].extension, nullptr,
                       OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kExportFileTypes[fileType].filter, this);
    if (dialog.DoModal() != IDOK)
        return 0;
    CString path = dialog.GetPathName();
    if (path.IsEmpty()) {
        MessageBox("文件导出路径不正确");
        return 0;
    }
    if (path.Find('.') < 0)
        path += fileType == ExportCsv ? ".csv" : ".txt";

    CListEx& grid = g_pDataView->m_List;
    const int columnCount = grid.GetColumnCount();
    std::vector<CExportRow> rows;
    // The grid's last row is left out: with 5 rows, 0 to 3 are exported. The address of each row's
    // texts is taken, so the grid must not change until the rows are written.
    for (int row = 0; row + 1 < grid.GetRowCount(); ++row)
        rows.push_back(&grid.m_arrItems[row].m_arrText);
    // Counted before the file is made: a file the user chose to overwrite is kept as it is when
    // there is nothing to put into it.
    if (rows.empty()) {
        MessageBox("无数据导出。");
        return 0;
    }
    CDataExportChoice choice;
    choice.format = m_nFormat;
    choice.fileType = fileType;
    choice.utf8 = m_nEncoding == EncodingUtf8;
    choice.columnCount = columnCount;
    choice.lastColumn = columnCount - 1;
    // A last column that cannot be edited is not exported. With 8 columns lastColumn is 7, or 6 if
    // column 7 is read-only; a lone column is kept either way.
    if (columnCount > 1 && !grid.IsColumnEditable(columnCount - 1))
        --choice.lastColumn;
    // Runs before the save begins, so a refusal leaves an existing file untouched.
    if (const CString refusal = ExportRowsBeyondGbk(choice, rows); !refusal.IsEmpty()) {
        MessageBox(refusal);
        return 0;
    }
    // The old file stays whole until the new one is complete on the disk.
    CStdioFile file;
    CSafeFileSave save;
    CFileException error;
    if (!save.Begin(path, file, CFile::typeText, &error)) {
        error.ReportError();
        return 0;
    }
    CStringArray titles;
    for (int c = 0; c < columnCount; ++c)
        titles.Add(grid.GetColumnTitle(c));
    try {
        WriteExportRows(file, choice, titles, rows);
    } catch (const CFileException& failure) {
        save.Abandon(file);
        error = failure;
        // The message should name the file the user picked, whatever name the failure carried.
        error.m_strFileName = path;
        MessageBox("导出失败：" + error.GetErrorMessage());
        return 0;
    }
    // Completing the save can fail as well, so success is reported only after this.
    if (!save.Commit(file, &error)) {
        MessageBox("导出失败：" + error.GetErrorMessage());
        return 0;
    }

    const int answer = ShowMessageDlg("请选择", "导出完成，保存在：\r\n" + DisplayPath(path) + ",\r\n\r\n可以选择打开文件或打开文件位置。",
                                      "不打开", "文件位置", "打开文件");
    // The answer follows the order of the buttons: 0 leaves the file closed, 1 shows its folder, 2
    // opens it. The export counts as done in each case.
    if (answer == 1)
        ShowFileInFolder(path);
    else if (answer == 2)
        OpenWithDefaultProgram(path);
    return 1;
}

// As in the input-table export, the grid's last row is never taken. The selection array may be
// shorter than the grid; rows beyond its end count as not selected.
std::vector<int> CDataOutSetDlg::ChooseBatchRows(const CListEx& grid) const
{
    std::vector<int> rows;
    for (int row = 0; row + 1 < grid.GetRowCount(); ++row)
        if (m_nContent == ContentAllTables
            || (row < grid.m_arrRowSel.GetSize() && grid.m_arrRowSel[row] != 0))
            rows.push_back(row);
    return rows;
}

CTableView* CDataOutSetDlg::LowerTableView()
{
    if (!g_pMainFrame || !g_pMainFrame->IsInnerSplitterShown())
        return nullptr;
    // The cast also gives null when the pane holds some other kind of view, which the caller
    // treats like a hidden splitter.
    return dynamic_cast<CTableView*>(g_pMainFrame->m_wndSplitter2->GetPane(1, 0));
}

void CDataOutSetDlg::ExportResultTables()
{
    if (!g_pDataView)
        return;
    CListEx& grid = g_pDataView->m_List;
    const std::vector<int> rows = ChooseBatchRows(grid);
    if (rows.empty()) {
        MessageBox("请选择导出全部表格，或者先在数据输入表格中选中要导出的行。");
        EndDialog(IDCANCEL);
        return;
    }
    // The first chosen row is made current before the view is looked up, so the pane is examined
    // in the state the batch starts from.
    grid.SetCurCell(rows.front(), -1);
    CTableView* view = LowerTableView();
    if (!view) {
        MessageBox("无表格导出，请先切换到表格界面。");
        EndDialog(IDCANCEL);
        return;
    }
    // IDOK tells the opener only that the batch was started; a false from BeginOfficeExport does
    // not alter it.
    EndDialog(IDOK);
    // One file for the whole batch, asked for before the first table.
    if (!view->BeginOfficeExport(m_nTarget == TargetWord ? CTableView::OFFICE_WORD : CTableView::OFFICE_EXCEL))
        return;
    const int count = static_cast<int>(rows.size());
    for (int k = 0; k < count; ++k) {
        // Making the row current rebuilds its result table in the view.
        grid.SetCurCell(rows[k], -1);
        CString progress;
        progress.Format("正在导出表：%d/%d\r\n\r\n当前表格：\r\n", k + 1, count);
        // The title is read after the row became current, so it belongs to the table about to be
        // exported. The second of 3 rows shows 2/3.
        view->SetProgressText(progress + view->m_strTitle);
        view->ExportToOffice();
    }
    // Pairs with the successful BeginOfficeExport and must come once, after the last table.
    view->FinishOfficeExport();
}
