/*
 * Runs the import dialog, in which the user picks a text file, says which file column feeds each
 * table column and sees the result before confirming. The format selects one of three grid
 * layouts, and the mapping in m_aColMap travels to and from the single row of the mapping grid.
 * Handlers call UpdateData(TRUE) before using the settings, since that reads the controls and the
 * mapping together. The raw preview shows the file's own fields, the adjusted preview shows them
 * through the mapping, and confirming repeats the adjusted preview before the dialog closes.
 */
#include "crosssection/ui/data_in_set_dlg.h"

#include "app/dialog_rows.h"
#include "app/process_objects.h"
#include "crosssection/hdm.h"
#include "datainput/import_rows.h"
#include "designaids/ui/dialog_controls.h"
#include "geometry/number_text.h"
#include "model/kept_columns.h"
#include "platform/cfile.h"
#include "platform/codepage.h"
#include "platform/data_exchange.h"
#include "platform/exception.h"
#include "platform/file_dialog.h"
#include "platform/file_paths.h"
#include "platform/import_text.h"
#include "platform/window_styles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The position of a label is the format number used throughout the dialog, so labels are added to
// the combo box in this order and without gaps.
const char* const kImportFormatLabels[] = {
    "自定义读取各列数据顺序",
    "横断面三维坐标格式(属性带桩号)",
    "横断面三维坐标格式(自动区分桩号)",
    "横断面三维坐标格式(已区分桩号)",
    "横断面平距、高程格式（每点一行）",
    "横断面平距、高差格式（三行）",
    "横断面平距、高差格式（单行）",
    "CASS数字地图横断面格式（*.hdm）",
    "纬地横断面格式（*.hdm）",
};

// The fields of point name, X, Y, H and attribute each template reads.
const int kImportTemplateFields[3][5] = {{1, 2, 3, 4, 5}, {1, 4, 3, 5, 2}, {1, 3, 2, 4, 5}};

// A column of the two fixed layouts: title, widths in the mapping grid and the preview, hint.
struct ImportMappedColumn {
    const char* title;
    int mapWidth;
    int previewWidth;
    const char* hint;
};

// Column i of this table becomes grid column i + 1, after the row-number column. The default
// mapping and the templates rely on that order.
const ImportMappedColumn kImportPointColumns[] = {
    {"点号", 60, 60, "填写原始文件中三维坐标点的点号对应的列号。"},
    {"X", 70, 80, "填写原始文件中X坐标对应的列号。"},
    {"Y", 70, 80, "填写原始文件中Y坐标对应的列号。"},
    {"H", 70, 70, "填写原始文件中高程对应的列号。"},
    {"属性/桩号", 70, 70, "填写原始文件中“属性”对应的列号。"},
};
const ImportMappedColumn kImportOffsetColumns[] = {
    {"桩号", 60, 60, "填写原始文件中桩号对应的列号。"},
    {"平距", 70, 80, "填写原始文件中平距对应的列号。"},
    {"高程", 70, 80, "填写原始文件中高程对应的列号。"},
};

constexpr int kImportNumberMapWidth = 60;
constexpr int kImportNumberPreviewWidth = 40;
constexpr int kImportRawNumberWidth = 60;
constexpr int kImportRawFieldWidth = 75;
constexpr int kImportHighestField = 15;
// Column types of the grids: a drop-down of choices, and no in-place editor.
constexpr int kImportChoiceType = 9;
constexpr int kImportNoEditorType = 12;

// Sizes in bytes: 3 MiB turns direct model building on, 5 MiB also ticks the filter, and each full
// 10 MiB raises the suggested spacing by one.
constexpr ULONGLONG kImportDirectTinSize = 3145728;
constexpr ULONGLONG kImportFilterSize = 5242880;
constexpr ULONGLONG kImportSpacingStep = 10485760;
constexpr int kImportSmallestSpacing = 2;
constexpr int kImportLargestSpacing = 6;
constexpr int kImportShortestMeanLine = 10;
constexpr int kImportManyLines = 100000;
constexpr int kImportFewLines = 10000;

const char kImportNoPath[] = "请填写原始文件路径";

// Index 0 is the row-number column, so five mappable columns need at least six titles. The
// templates write exactly columns 1 to 5 and would put numbers under the wrong titles in a table
// laid out otherwise.
bool ListsPointColumns(const CStringArray& titles)
{
    return titles.GetSize() > 5 && titles[2] == "X" && titles[3] == "Y" && titles[4] == "H";
}

CListEx& MakeImportGrid(CListEx& grid, QWidget* parent, int id)
{
    grid.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA,
                CRect(0, 0, 480, 120), parent, id);
    grid.m_bFixedRows = TRUE;
    return grid;
}

void AddImportGridColumn(CListEx& grid, const CString& title, int width, int type, const CString& hint)
{
    // The new column goes last, and its index also finds its attributes, so the column must be
    // inserted before they are set.
    const int col = grid.GetColumnCount();
    grid.InsertColumn(col, title, LVCFMT_LEFT, width, col);
    CListEx::CColAttrib& attrib = grid.m_arrColAttrib[col];
    attrib.m_nType = type;
    attrib.m_strHint = hint;
}

} // namespace

// Any key containing the construction-line prefix counts, but only while the model exists and its
// input mode is 0. The answer decides whether all nine formats are offered.
bool IsGroundLineRowKind(const CString& key)
{
    return key == "HDM_DMX" || (key.Find("HDM_FQSHGX") >= 0 && g_pHdm && g_pHdm->m_nShgXInputMode == 0);
}

// Builds the controls and connects the handlers, but leaves the grids without columns and the
// format list with its first entry. OnInitDialog completes both, as they depend on the key and on
// the kind of import.
CDataInSetDlg::CDataInSetDlg(QWidget* parent) : CDialog(IDD, parent)
{
    SetWindowText("导入数据");
    auto* layout = new QVBoxLayout(this);

    auto* fileRow = new QHBoxLayout;
    m_btnChooseFile = MakeIdButton(this, IDC_CHOOSE_FILE, "选择原始文件");
    m_editPath = new QLineEdit(this);
    m_editPath->setObjectName(QString::number(IDC_PATH));
    m_stFormat = new QLabel(ToQString("数据格式："), this);
    m_stFormat->setObjectName(QString::number(IDC_FORMAT_LABEL));
    m_cbFormat = new QComboBox(this);
    m_cbFormat->setObjectName(QString::number(IDC_FORMAT));
    m_cbFormat->addItem(ToQString(kImportFormatLabels[0]));
    m_chkDirectTin = new QCheckBox(ToQString("直接生成数模"), this);
    m_chkDirectTin->setObjectName(QString::number(IDC_DIRECT_TIN));
    m_chkFilter = new QCheckBox(ToQString("点过滤 间距(m)："), this);
    m_chkFilter->setObjectName(QString::number(IDC_FILTER));
    m_cbInterval = new QComboBox(this);
    m_cbInterval->setObjectName(QString::number(IDC_FILTER_INTERVAL));
    // The list only suggests spacings; a typed one is accepted here and checked against the
    // minimum when the user confirms.
    m_cbInterval->setEditable(true);
    for (const char* spacing : {"2", "3", "4", "5", "6", "7", "8", "9", "10", "15", "20"})
        m_cbInterval->addItem(spacing);
    for (QWidget* widget : std::initializer_list<QWidget*>{m_btnChooseFile, m_editPath, m_stFormat, m_cbFormat,
                                                           m_chkDirectTin, m_chkFilter, m_cbInterval})
        fileRow->addWidget(widget);
    layout->addLayout(fileRow);

    auto* settingsRow = new QGridLayout;
    m_cbSeparator = AddLabelledField<QComboBox>(this, settingsRow, 0, IDC_SEPARATOR, "分隔符：");
    for (const char* label : {"逗号", "分号", "TAB", "空格"})
        m_cbSeparator->addItem(ToQString(label));
    m_editStartRow = AddLabelledField<QLineEdit>(this, settingsRow, 1, IDC_START_ROW, "数据起始行：");
    m_editTolerance = AddLabelledField<QLineEdit>(this, settingsRow, 2, IDC_STATION_TOLERANCE, "允许里程差：");
    layout->addLayout(settingsRow);

    auto* rawRow = new QHBoxLayout;
    rawRow->addWidget(new QLabel(ToQString("选择原始文件并进行设置后，可点击 “预览”："), this));
    m_btnPreviewRaw = MakeIdButton(this, IDC_PREVIEW_RAW, "预览");
    rawRow->addWidget(m_btnPreviewRaw);
    layout->addLayout(rawRow);
    layout->addWidget(new QLabel(ToQString("原始数据预览："), this));
    layout->addWidget(&MakeImportGrid(m_lstRaw, this, IDC_RAW_GRID));

    auto* mapRow = new QHBoxLayout;
    mapRow->addWidget(new QLabel(ToQString("调整数据顺序：（根据原始数据调整列号）"), this));
    mapRow->addWidget(new QLabel(ToQString("调整模板："), this));
    m_cbTemplate = new QComboBox(this);
    m_cbTemplate->setObjectName(QString::number(IDC_TEMPLATE));
    for (const char* label : {"普通坐标", "CASS坐标", "YXH坐标"})
        m_cbTemplate->addItem(ToQString(label));
    mapRow->addWidget(m_cbTemplate);
    layout->addLayout(mapRow);
    layout->addWidget(&MakeImportGrid(m_lstMap, this, IDC_MAP_GRID));

    auto* previewRow = new QHBoxLayout;
    previewRow->addWidget(new QLabel(ToQString("调整数据顺序后，可点击 “预览”："), this));
    m_btnPreview = MakeIdButton(this, IDC_PREVIEW, "预览");
    previewRow->addWidget(m_btnPreview);
    layout->addLayout(previewRow);
    layout->addWidget(new QLabel(ToQString("调整后预览："), this));
    layout->addWidget(&MakeImportGrid(m_lstPreview, this, IDC_PREVIEW_GRID));
    layout->addLayout(MakeOkCancelRow(this, m_btnOK, m_btnCancel));

    // The user's choices only: the handlers set these boxes themselves without running again.
    QObject::connect(m_btnChooseFile, &QPushButton::clicked, this, [this] { OnChooseFile(); });
    QObject::connect(m_btnPreviewRaw, &QPushButton::clicked, this, [this] { OnPreviewRaw(); });
    QObject::connect(m_btnPreview, &QPushButton::clicked, this, [this] { OnPreview(); });
    QObject::connect(m_cbFormat, &QComboBox::activated, this, [this] { OnSelchangeFormat(); });
    QObject::connect(m_cbTemplate, &QComboBox::activated, this, [this] { OnSelchangeTemplate(); });
    QObject::connect(m_cbSeparator, &QComboBox::activated, this, [this] { OnSelchangeSeparator(); });
    QObject::connect(m_chkDirectTin, &QCheckBox::clicked, this, [this] { OnDirectTin(); });
}

CDataInSetDlg::~CDataInSetDlg() = default;

// Moves the settings both ways. A station tolerance outside 0.5 to 10 makes the reading direction
// fail, and the handlers that test UpdateData then stop before they open the file.
void CDataInSetDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_PathText(pDX, m_editPath, m_strFile);
    DDX_CBIndex(pDX, m_cbSeparator, m_nSeparator);
    DDX_Text(pDX, m_editStartRow, m_nStartRow);
    DDX_CBIndex(pDX, m_cbFormat, m_nFormat);
    DDX_Text(pDX, m_editTolerance, m_dStationTol);
    DDV_MinMaxDouble(pDX, m_dStationTol, 0.5, 10.0);
    DDX_CBIndex(pDX, m_cbTemplate, m_nTemplate);
    DDX_Check(pDX, m_chkDirectTin, m_bDirectTin);
    DDX_Check(pDX, m_chkFilter, m_bFilter);
    DDX_Text(pDX, m_cbInterval, m_nFilterInterval);
    if (pDX->m_bSaveAndValidate) {
        ReadColumnMap();
        return;
    }
    // A format set from outside the list gets its columns before the map is shown in them.
    if (LayoutOf(m_nFormat) != m_nLaidOutLayout)
        LayOutGrids(m_nFormat);
    WriteColumnMap();
}

BOOL CDataInSetDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (IsGroundLineRowKind(m_strKey)) {
        for (int format = 1; format <= 8; ++format)
            m_cbFormat->addItem(ToQString(kImportFormatLabels[format]));
    } else if (m_strKey == "HDM_CHQWJC") {
        for (int format = 1; format <= 2; ++format)
            m_cbFormat->addItem(ToQString(kImportFormatLabels[format]));
        // OnSelchangeFormat below takes the format from the combo box, so this choice has to be
        // made before that call.
        m_cbFormat->setCurrentIndex(2);
    } else {
        m_cbFormat->setEnabled(false);
    }

    m_tips.Create(this);
    m_tips.Add(m_editPath, "原始文件中路径。");
    m_tips.Add(m_cbFormat, "原始文件中的数据格式，软件支持的数据格式类型请参考软件帮助。");
    m_tips.Add(m_cbTemplate, "如果原始文件为坐标数据，选择坐标模板，可以辅助自动填写各项数据所对应的列号");
    m_tips.Add(m_btnPreview, "根据设置预览导入情况，如有不正确，请根据预览结果调整列号");
    m_tips.Add(m_chkDirectTin, "从外部文件直接生成数模，不再导入坐标，以节省内存空间。");
    m_tips.Add(m_chkFilter, "对数量巨大的点云数据进行过滤，减少数据规模。数据量少时不建议使用");

    // Needs the finished format list. It lays out both grids, sets the default mapping and, if a
    // path is already set, fills the raw preview.
    OnSelchangeFormat();
    if (m_bPointImport) {
        m_stFormat->hide();
        m_cbFormat->hide();
        OnDirectTin();
    } else {
        m_chkDirectTin->hide();
        m_chkFilter->hide();
        m_cbInterval->hide();
    }
    return TRUE;
}

// Formats with the same columns share a layout: 1 and 2 use the five point columns, 4 uses
// station, distance and height, and the others, such as 7, use the titles in m_aColTitles.
int CDataInSetDlg::LayoutOf(int format)
{
    return format == 1 || format == 2 ? 1 : format == 4 ? 4 : 0;
}

// Rebuilds both grids and loses their cell texts, so callers write the mapping back afterwards.
// m_aColMap gets one entry per grid column: layout 1 has five data columns and the number column,
// hence six entries with index 0 unused.
void CDataInSetDlg::LayOutGrids(int format)
{
    m_lstMap.Reset();
    m_lstPreview.Reset();
    m_lstMap.m_bFixedRows = TRUE;
    m_lstPreview.m_bFixedRows = TRUE;
    m_nLaidOutLayout = LayoutOf(format);
    const ImportMappedColumn* fixed = m_nLaidOutLayout == 1 ? kImportPointColumns : m_nLaidOutLayout == 4 ? kImportOffsetColumns : nullptr;
    if (fixed) {
        const int count = m_nLaidOutLayout == 1 ? 5 : 3;
        AddImportGridColumn(m_lstMap, "序号", kImportNumberMapWidth, kImportNoEditorType, CString());
        AddImportGridColumn(m_lstPreview, "序号", kImportNumberPreviewWidth, kImportNoEditorType, CString());
        for (int i = 0; i < count; ++i) {
            AddImportGridColumn(m_lstMap, fixed[i].title, fixed[i].mapWidth, kImportChoiceType, fixed[i].hint);
            AddImportGridColumn(m_lstPreview, fixed[i].title, fixed[i].previewWidth, kImportNoEditorType, CString());
        }
    } else {
        for (int c = 0; c < m_aColTitles.GetSize(); ++c) {
            // A column without a listed width still gets its place at width 0, so that grid column
            // c and title c stay the same column.
            const int width = c < m_aColWidths.GetSize() ? m_aColWidths[c] : 0;
            const CString hint = c == 0 ? CString()
                                        : "填写“" + m_aColTitles[c] + "”对应原始文件中的哪一列，不输则该列不从原始文件中读取。";
            AddImportGridColumn(m_lstMap, m_aColTitles[c], width, c == 0 ? kImportNoEditorType : kImportChoiceType, hint);
            AddImportGridColumn(m_lstPreview, m_aColTitles[c], width, kImportNoEditorType, CString());
        }
    }
    CStringArray choices;
    // The drop-downs offer file columns 1 to 15. Column 0 holds the row's caption and gets no
    // choices.
    for (int n = 1; n <= kImportHighestField; ++n)
        choices.Add(FormatInt(n));
    for (int c = 1; c < m_lstMap.GetColumnCount(); ++c)
        m_lstMap.m_arrColAttrib[c].m_arrChoices = choices;
    m_lstMap.SetRows(1, [](int, CStringArray& texts) { texts[0] = "对应列号"; });
    // The preview has a fixed number of rows from the start; OnPreview only fills or blanks them.
    m_lstPreview.SetRows(PreviewRecords, [](int row, CStringArray& texts) { texts[0] = FormatInt(row + 1); });
    m_lstMap.FitColumnWidths();
    m_lstPreview.FitColumnWidths();
    m_aColMap.SetSize(m_lstMap.GetColumnCount());
}

// Shows m_aColMap in the grid. A missing entry, or one of 0 or less, appears as an empty cell,
// meaning that the column is not read from the file.
void CDataInSetDlg::WriteColumnMap()
{
    for (int c = 1; c < m_lstMap.GetColumnCount(); ++c) {
        const int n = c < m_aColMap.GetSize() ? m_aColMap[c] : 0;
        m_lstMap.SetCellText(0, c, n > 0 ? FormatInt(n) : CString());
    }
    m_lstMap.Invalidate();
}

// The reverse of WriteColumnMap: the grid is the source, so a mapping changed only in m_aColMap is
// overwritten here unless it was written to the grid first.
void CDataInSetDlg::ReadColumnMap()
{
    m_aColMap.SetSize(m_lstMap.GetColumnCount());
    if (m_aColMap.GetSize() > 0)
        m_aColMap[0] = 0;
    for (int c = 1; c < m_lstMap.GetColumnCount(); ++c)
        m_aColMap[c] = static_cast<int>(TakenNumber(m_lstMap.GetCellText(0, c)));
}

// Applies the chosen format and replaces the user's mapping with the default one. LayOutGrids must
// run before the mapping loops because it sizes m_aColMap.
void CDataInSetDlg::OnSelchangeFormat()
{
    // With nothing selected the index is -1, which is taken as format 0.
    m_nFormat = std::max(m_cbFormat->currentIndex(), 0);
    m_editTolerance->setEnabled(false);
    m_cbTemplate->setCurrentIndex(TemplatePlain);
    m_cbTemplate->setEnabled(false);
    LayOutGrids(m_nFormat);
    if (m_nLaidOutLayout == 1 || m_nLaidOutLayout == 4) {
        m_lstMap.setEnabled(true);
        for (int c = 1; c < m_aColMap.GetSize(); ++c)
            m_aColMap[c] = c;
        m_cbTemplate->setEnabled(m_nLaidOutLayout == 1);
    } else {
        // Among the formats that use the table's own columns, only format 0 lets the user change
        // the mapping.
        m_lstMap.setEnabled(m_nFormat == 0);
        // Each column starts with the file column of its own number, and a width of 0 leaves it
        // unread. Widths 40, 60, 0, 80 give columns 1 to 3 the mapping 1, 0, 3: file column 2 is
        // skipped, and the later ones do not move up.
        for (int c = 1; c < m_aColMap.GetSize(); ++c)
            m_aColMap[c] = c < m_aColWidths.GetSize() && m_aColWidths[c] == 0 ? 0 : c;
        m_cbTemplate->setEnabled(ListsPointColumns(m_aColTitles));
    }
    m_editTolerance->setEnabled(m_nFormat == 2);
    // Must come before FillRawPreview, whose UpdateData(TRUE) reads the mapping back from the grid
    // and would otherwise lose the defaults set above.
    WriteColumnMap();
    // The section files of CASS and 纬地 fix their own separators and have no start row.
    const bool lineFormat = m_nFormat != 7 && m_nFormat != 8;
    m_cbSeparator->setEnabled(lineFormat);
    m_editStartRow->setEnabled(lineFormat);
    FillRawPreview();
}

void CDataInSetDlg::OnSelchangeTemplate()
{
    m_nTemplate = std::clamp(m_cbTemplate->currentIndex(), 0, 2);
    // Template 1 writes 1, 4, 3, 5, 2: the name comes from file column 1, X from 4, Y from 3, the
    // height from 5 and the attribute from 2. A mapping with fewer than six entries is left alone.
    if (m_aColMap.GetSize() > 5) {
        for (int c = 1; c <= 5; ++c)
            m_lstMap.SetCellText(0, c, FormatInt(kImportTemplateFields[m_nTemplate][c - 1]));
        m_lstMap.Invalidate();
        ReadColumnMap();
    }
    // OnPreview answers an empty path with a message box, which would be out of place when only a
    // template was chosen.
    if (!m_editPath->text().isEmpty())
        OnPreview();
}

void CDataInSetDlg::OnChooseFile()
{
    CFileDialog dialog(TRUE, nullptr, m_strFile, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                       "原始文件 (*.txt;*.csv;*.dat;*.hdm)|*.txt; *.csv; *.dat;*.hdm|All Files (*.*)|*.*||", this);
    if (dialog.DoModal() != IDOK)
        return;
    m_strFile = dialog.GetPathName();
    // The edit box has to hold the new path before any preview runs, because UpdateData(TRUE)
    // copies the box back into m_strFile.
    m_editPath->setText(ToQtPath(m_strFile));
    CString ending = m_strFile.Right(4);
    ending.MakeLower();
    bool templateSet = false;
    if (m_strFile.GetLength() > 4 && ending == ".dat") {
        // CASS coordinate files list name, attribute, east, north and height.
        if (m_cbFormat->isEnabled()) {
            // Setting the index in code does not emit activated, so the handler is called by hand.
            // It may also enable the template box, which is why that box is tested only
            // afterwards.
            m_cbFormat->setCurrentIndex(2);
            OnSelchangeFormat();
        }
        if (m_cbTemplate->isEnabled()) {
            m_cbTemplate->setCurrentIndex(TemplateCass);
            templateSet = true;
        }
    } else if (m_cbTemplate->isEnabled()) {
        m_cbTemplate->setCurrentIndex(TemplatePlain);
        templateSet = true;
    }
    if (templateSet) {
        OnSelchangeTemplate();
        FillRawPreview();
    }
    if (!m_bPointImport)
        return;

    CStdioFile file;
    // A file that cannot be opened counts as size 0, so it gets no suggestion and no second
    // message.
    const ULONGLONG size = OpenSource(file, false) ? file.GetLength() : 0;
    m_chkFilter->setChecked(false);
    // Smaller files leave the direct-building box as the user set it; only the filter tick has
    // been cleared.
    if (size > kImportDirectTinSize) {
        m_chkDirectTin->setChecked(true);
        m_chkFilter->setEnabled(true);
        m_cbInterval->setEnabled(true);
        m_chkFilter->setChecked(size > kImportFilterSize);
        // A 4 MiB file gives 0 + 1, raised to the smallest spacing 2; 35 MiB gives 3 + 1 = 4; from
        // 50 MiB on the result is 6.
        const int spacing = std::clamp(static_cast<int>(size / kImportSpacingStep) + 1, kImportSmallestSpacing, kImportLargestSpacing);
        m_cbInterval->setEditText(ToQString(FormatInt(spacing)));
    }
    // The boxes were changed after the last exchange, so the members are brought level with them
    // here.
    m_bDirectTin = m_chkDirectTin->isChecked();
    m_bFilter = m_chkFilter->isChecked();
}

// Filtering applies only to direct building. Disabling the box does not clear its tick, so the
// spacing check on confirming looks at both ticks.
void CDataInSetDlg::OnDirectTin()
{
    const bool direct = m_chkDirectTin->isChecked();
    m_chkFilter->setEnabled(direct);
    m_cbInterval->setEnabled(direct);
}

// Opens m_strFile for reading without denying access to others, so the file may be open in another
// program at the same time. Pass reportError as false where a failure should have no message.
BOOL CDataInSetDlg::OpenSource(CStdioFile& file, bool reportError)
{
    CFileException error;
    if (file.Open(m_strFile, CFile::modeRead | CFile::shareDenyNone | CFile::typeText, &error))
        return TRUE;
    if (reportError)
        error.ReportError();
    return FALSE;
}

BOOL CDataInSetDlg::OpenSourceStart(CImportText& text, bool reportError)
{
    CFileException error;
    if (text.Open(m_strFile, &error, PreviewBytes))
        return TRUE;
    if (reportError)
        error.ReportError();
    return FALSE;
}

// Shows the file's fields as they stand, without the mapping. It is called after changes of
// settings and therefore stays silent on errors: the old rows are cleared first, and an unreadable
// file leaves only the number column.
void CDataInSetDlg::FillRawPreview()
{
    if (!UpdateData(TRUE) || m_strFile.IsEmpty())
        return;
    m_lstRaw.Reset();
    m_lstRaw.m_bFixedRows = TRUE;
    AddImportGridColumn(m_lstRaw, "列号", kImportRawNumberWidth, kImportNoEditorType, CString());
    CImportText file;
    if (!OpenSourceStart(file, false))
        return;
    CImportLineReader lines(file, m_nStartRow, ImportSeparator(m_nSeparator));
    std::vector<CStringArray> rows;
    CStringArray fields;
    while (static_cast<int>(rows.size()) < RawPreviewLines && lines.NextFields(fields)) {
        // Columns are added as wider lines turn up. Field i is shown in column i + 1, so a line of
        // four fields needs five columns, titled 1 to 4 after the number column.
        while (m_lstRaw.GetColumnCount() <= fields.GetSize())
            AddImportGridColumn(m_lstRaw, FormatInt(m_lstRaw.GetColumnCount()), kImportRawFieldWidth,
                          kImportNoEditorType, CString());
        rows.push_back(fields);
    }
    // The rows are set only now because their number and the widest line are known once reading
    // has ended.
    m_lstRaw.SetRows(static_cast<int>(rows.size()), [&rows](int row, CStringArray& texts) {
        for (int i = 0; i < rows[row].GetSize(); ++i)
            texts[i + 1] = rows[row][i];
    });
    m_lstRaw.FitColumnWidths();
}

void CDataInSetDlg::OnPreviewRaw()
{
    if (!UpdateData(TRUE))
        return;
    if (m_strFile.IsEmpty()) {
        MessageBox(kImportNoPath);
        return;
    }
    // Opened only to report an error to the user who pressed the button, since FillRawPreview
    // would fail without a word.
    CStdioFile file;
    if (!OpenSource(file, true))
        return;
    file.Close();
    FillRawPreview();
}

// Returns TRUE once the file could be opened, even if no record was read. Callers that need data
// must look at the first preview row, as OnBnClickedOk does.
BOOL CDataInSetDlg::OnPreview()
{
    if (!UpdateData(TRUE))
        return FALSE;
    if (m_strFile.IsEmpty()) {
        MessageBox(kImportNoPath);
        return FALSE;
    }
    CImportText file;
    if (!OpenSourceStart(file, true))
        return FALSE;
    const int columns = m_lstPreview.GetColumnCount();
    CImportRows records = ReadImportPreview(file, *this, columns, PreviewRecords);
    const CListEx::CNewRows& rows = records.Rows();
    // Runs over all grid rows, not just the records read, so that rows left from a longer earlier
    // preview are blanked.
    for (int row = 0; row < m_lstPreview.GetRowCount(); ++row)
        for (int c = 1; c < columns; ++c)
            m_lstPreview.SetCellText(row, c, row < rows.GetSize() ? rows[row][c] : CString());
    m_lstPreview.Invalidate();
    return TRUE;
}

// Estimates the lines from the file size and the mean length of the first records, without reading
// the whole file. With 3,000,000 bytes and a mean of 30 the result is 100,001. A file that cannot
// be opened counts as one line.
int CDataInSetDlg::EstimateLineCount()
{
    CStdioFile file;
    if (!OpenSource(file, false))
        return 1;
    const ULONGLONG size = file.GetLength();
    CImportText start;
    if (!OpenSourceStart(start, false))
        return 1;
    CImportLineReader lines(start, m_nStartRow, ',');
    CString line;
    long long measured = 0;
    int count = 0;
    while (count < PreviewRecords && lines.NextLine(line)) {
        // Header lines before the start row and empty lines would distort the mean, so they are
        // neither measured nor counted.
        if (lines.GetLineNumber() < m_nStartRow || line.IsEmpty())
            continue;
        measured += line.GetLength() + 1;
        ++count;
    }
    // The lower bound of 10 also keeps the division below from dividing by zero when no line was
    // measured.
    const long long mean = std::max<long long>(count > 0 ? measured / count : 0, kImportShortestMeanLine);
    // The cap is applied before the cast, so a huge file gives the largest int instead of
    // overflowing.
    return static_cast<int>(std::min<ULONGLONG>(size / mean + 1, 0x7FFFFFFF));
}

// Checks the input step by step; every failed check leaves the dialog open for another try. The
// size questions come before the preview, so a user who goes back to the settings does not wait
// for it.
void CDataInSetDlg::OnBnClickedOk()
{
    if (!UpdateData(TRUE))
        return;
    if (m_strFile.IsEmpty()) {
        MessageBox(kImportNoPath);
        return;
    }
    {
        // The inner block closes this file before EstimateLineCount opens it again.
        CStdioFile file;
        if (!OpenSource(file, true))
            return;
    }
    m_nLineEstimate = EstimateLineCount();
    if (m_bPointImport) {
        if (m_nLineEstimate > kImportManyLines && !m_bDirectTin
            && MessageBox("检测到拟导入的文件较大，建议不导入三维坐标，直接根据原始文件中的三维坐标生成数模。如果点采集间距较小点数较大时，建议选择点过滤，以节省内存。\n按“是”继续导入坐标，按“否”退回重新设置。",
                          nullptr, MB_YESNO) == IDNO)
            return;
        if (m_nLineEstimate < kImportFewLines && m_bDirectTin
            && MessageBox("当前选择的是直接生成数模，导入后将不在三数坐标点中显示坐标数据，以节省内存和加快运行速度。\n如无特殊需求，建议按“是”继续，按“否”退回重新设置。",
                          nullptr, MB_YESNO) == IDNO)
            return;
        if (m_bDirectTin && m_bFilter && m_nFilterInterval < kImportSmallestSpacing) {
            MessageBox("设置了点过滤，过滤间隔不可小于2。当点数据量较大时，应设置较大的过滤间隔。数据量较小时可不设置过滤。");
            return;
        }
    }
    // The preview is read afresh, so the checks below judge the present settings and not an older
    // preview.
    if (!OnPreview())
        return;
    // The preview keeps its ten numbered rows: an empty first row means nothing was read.
    bool previewed = false;
    // Starts at column 1 because column 0 always carries the row number and would make an empty
    // row look filled.
    for (int c = 1; c < m_lstPreview.GetColumnCount(); ++c)
        previewed = previewed || !m_lstPreview.GetCellText(0, c).IsEmpty();
    if (!previewed) {
        MessageBox("请在预览正确后再导入。");
        return;
    }
    // Preview columns 2 and 3 hold X and Y. Testing the first row catches a header line taken for
    // data as well as a wrong column number.
    if ((m_bPointImport || m_nFormat == 1 || m_nFormat == 2)
        && !(IsNumericText(m_lstPreview.GetCellText(0, 2)) && IsNumericText(m_lstPreview.GetCellText(0, 3)))) {
        MessageBox("第一行预览数据中坐标不正确。请对照原始数据预览，设置坐标对应的列号并重新设置数据起始行。");
        return;
    }
    ReadColumnMap();
    // EndDialog does not exchange data itself, so the members must already hold the final settings
    // for the caller.
    EndDialog(IDOK);
}
