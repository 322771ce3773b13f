/*
 * Connects the traverse computation with its table, the project tree and the drawing. Texts typed
 * in the input table go through StoreInputTable into the inherited rows, the adjustment works on
 * those, and BuildTables lays out whichever table the current key names, filling results from the
 * computed model. The key in m_strTableKey decides whether the grid is read back, and isComputed
 * whether results may be shown; storing the input table clears that flag, so a result table asked
 * for next computes first. The user's custom column choices are kept in a file of their own.
 */
#include "traverse/ui/dx_view.h"

#include "app/data_view_font.h"
#include "app/left_view.h"
#include "app/process_objects.h"
#include "app/tree.h"
#include "document/document_lock.h"
#include "document/vaza_doc.h"
#include "geometry/number_text.h"
#include "graphics/draw_view.h"
#include "instrument/ui/port_dlg.h"
#include "model/kept_columns.h"
#include "model/model_host.h"
#include "model/section_read_status.h"
#include "platform/cfile.h"
#include "platform/file_paths.h"
#include "platform/local_date.h"
#include "platform/program_paths.h"
#include "platform/safe_file_save.h"
#include "platform/user_interaction.h"
#include "platform/wait_cursor.h"
#include "table/cus_table_set_dlg.h"
#include "traverse/file/traverse_section.h"
#include "traverse/input_columns.h"
#include "traverse/ui/fan_set_dlg.h"

#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>

#include <algorithm>
#include <new>
#include <utility>
#include <vector>

namespace {

// Shown while the view has no rows.
const char* const kSchemeHint =
    "　　一、请先设置计算方案。不同的计算方案将导致不同的计算结果及不同的表格样式，详见帮助。\n\n"
    "　　二、平面与高程可以同时平差也可以分开平差。输入了角度、边长等平面数据则进行平面平差，输入高差等数据则进行高程的平差。\n\n"
    "　　三、平面平差的先验误差如不能准确设置，建议尝试Helmert验后方差定权。\n\n"
    "　　四、导线的角度均为前进方向的左角，如为右角，请前加负号以便转换为左角进行平差。\n\n"
    "　　五、如果不需进行平面的平差，仅计算闭、附合高程路线，可以选择类型为“无定向导线”，或者选择类型为“闭附合导线”但表格中第一行及最后一行数据（均为定向点）不必输入，因为高程路线不需定向点。";

const char* const kAngleUnitLine = "(°' \")";

// The user's custom table definitions, in the user's data folder.
const char* const kCustomTablesFile = "table.cus";

// The column groups of the custom table dialog, in its order, with the keys each adds; the first
// is the group's tag, by which a stored list ticks it again.
const char* const kCustomTableGroups[][3] = {
    {"X", "Y", nullptr}, {"MX", "MY", "M"}, {"MA", "MB", "MF"}, {"H"},    {"MH"},   {"BZH"},  {"QJD"},
    {"VJD"},             {"HJD"},           {"ZDM"},            {"MDJ"},  {"FW"},   {"MFW"},  {"QBCH"},
    {"VBCH"},            {"HBCH"},          {"MBCH"},           {"FBCH"}, {"QGCH"}, {"VGCH"}, {"HGCH"},
};
// "至点": the groups after it stagger their columns when it is not ticked.
constexpr int kToPointGroup = 9;

// A heading over several columns stands on the first of them together with its span; the columns
// after it have an empty heading. DX with span 4 thus covers DX, VDX, DY and VDY, so a table has
// to place such keys next to each other.
struct ResultColumn {
    const char* key;
    const char* heading;
    const char* line2;
    int span;
    int width;
};

// The result columns by key, in the order keys are looked up.
const ResultColumn kResultColumns[] = {
    {"DM", "点名", "", 1, 4},
    {"ZDM", "至点", "", 1, 4},
    {"X", "坐标", "X( m )", 2, 4},
    {"Y", "", "Y( m )", 1, 4},
    {"H", "高程", "( m )", 1, 4},
    {"BZH", "备注", "", 1, 8},
    {"MX", "点位中误差", "Mx(mm)", 3, 4},
    {"MY", "", "My(mm)", 1, 4},
    {"M", "", "M(mm)", 1, 4},
    {"MA", "误差椭圆参数", "A(mm)", 3, 4},
    {"MB", "", "B(mm)", 1, 4},
    {"MF", "", "F(°')", 1, 4},
    {"MH", "高程中误", "差(mm)", 1, 4},
    {"QJD", "观测角度", kAngleUnitLine, 1, 4},
    {"VJD", "角度改正", "( \" )", 1, 4},
    {"HJD", "角度平差", "值(°' \")", 1, 4},
    {"FW", "方位角", kAngleUnitLine, 1, 4},
    {"MFW", "方位角中", "误差(\")", 1, 4},
    {"QBCH", "边长观测", "值(m)", 1, 4},
    {"VBCH", "边长改正", "数(mm)", 1, 4},
    {"HBCH", "边长平差", "值(m)", 1, 4},
    {"MBCH", "边长中误", "差(mm)", 1, 4},
    {"FBCH", "边长相对", "中误差", 1, 4},
    {"DX", "坐标增量", "Δx(m)", 4, 4},
    {"QDX", "改正前坐标增量", "Δx(m)", 2, 4},
    {"HDX", "改正后坐标增量", "Δx(m)", 2, 4},
    {"VDX", "", "改正(mm)", 1, 4},
    {"DY", "", "Δy(m)", 1, 4},
    {"QDY", "", "Δy(m)", 1, 4},
    {"HDY", "", "Δy(m)", 1, 4},
    {"VDY", "", "改正(mm)", 1, 4},
    {"GJ", "距离", "( m )", 1, 4},
    {"GCZH", "测站数", "", 1, 4},
    {"QGCH", "高差观测", "值(m)", 1, 4},
    {"VGCH", "高差改正", "数(mm)", 1, 4},
    {"HGCH", "高差平差", "值(m)", 1, 4},
    {"MDJ", "相邻点位", "误差(mm)", 1, 4},
    {"DJMG", "高程点间", "误差(mm)", 1, 4},
};

// A result table of the table set: its title and its columns by key, the carried ones marked.
struct ResultTableLayout {
    CString title;
    std::vector<CString> keys;
    // Columns firstCarried to lastCarried, counted from 1 and both included, hold values of a leg
    // and stand between the rows of its two points. The defaults 0 and -1 make an empty range.
    int firstCarried = 0;
    int lastCarried = -1;
};

CTree* TraverseTree()
{
    return g_pLeftView ? g_pLeftView->GetTree(CLeftView::ModeTraverse) : nullptr;
}

} // namespace

CDxView::CDxView(QWidget* parent) : CTableView(parent)
{
    ReadCustomTables();
}

CDxView* CDxView::CreateObject(QWidget* parent)
{
    return new (std::nothrow) CDxView(parent);
}

// Empties the model and the grid and returns the table settings to their defaults, except the
// angle unit and the header and footer line counts, which are copied from the view before the
// fresh record is applied.
void CDxView::ResetData()
{
    CDxModel::ResetData();
    m_strTableKey.Empty();
    SetErrorText("");
    // The record's defaults, but what the user chose for every table; the drawing resets its own.
    CDxTableSettings settings;
    settings.angleUnit = m_nAngleUnit;
    settings.rowsAbove = m_nHeaderLines;
    settings.rowsBelow = m_nFooterLines;
    const char* const signOff[HeaderTextCount] = {"工程名称：", "", "等级：", "", "", "", "",
                                                   "",           "", "计算：", "校核：", "日期："};
    for (int i = 0; i < HeaderTextCount; ++i)
        settings.headerTexts[i] = signOff[i];
    SetTableSettings(settings);
    CreateTable(0, 0, "", TRUE);
}

// Texts typed but not yet stored exist only in the grid, so they go into the rows before the
// section is written. Saving with the input table on display therefore also clears isComputed.
BOOL CDxView::WriteData(CCryptFile& file)
{
    StoreInputTable();
    CDxTableSettings settings = GetTableSettings();
    WriteTraverseSection(file, *this, settings);
    // The texts as they were written.
    SetTableSettings(settings);
    return TRUE;
}

BOOL CDxView::ReadData(CCryptFile& file, CSectionReadStatus* status)
{
    // The old rows are taken out before the reset and moved on to the reader; nothing here may use
    // them after that call.
    CArray<CUnit> room = std::move(rows);
    ResetData();
    CDxTableSettings settings = GetTableSettings();
    // The caller may pass no status; what the reader reports then goes into this local record and
    // is dropped.
    CSectionReadStatus unreported;
    ReadTraverseSection(file, model_host::FileVersion(), *this, settings, status ? *status : unreported,
                        std::move(room));
    SetTableSettings(settings);
    // SetTableSettings covers only the view's own members, so the three drawing values are set
    // here, and only when a drawing view exists.
    if (g_pDrawView) {
        g_pDrawView->m_nKnownPointType = settings.knownPointType;
        g_pDrawView->m_nOtherPointType = settings.otherPointType;
        g_pDrawView->m_dEllipseScale = settings.ellipseScale;
    }
    return TRUE;
}

// The drawing's values are kept with the section where the main drawing view holds them.
CDxTableSettings CDxView::GetTableSettings() const
{
    CDxTableSettings s;
    if (g_pDrawView) {
        s.knownPointType = g_pDrawView->m_nKnownPointType;
        s.otherPointType = g_pDrawView->m_nOtherPointType;
        s.ellipseScale = g_pDrawView->m_dEllipseScale;
    }
    s.angleUnit = m_nAngleUnit;
    s.angleDecimals = m_nAngleDecimals;
    s.distanceDecimals = m_nDistanceDecimals;
    s.coordDecimals = m_nCoordDecimals;
    s.heightDiffDecimals = m_nHeightDiffDecimals;
    s.elevationDecimals = m_nElevationDecimals;
    s.fitPaperWidth = m_bFitPaperWidth;
    s.fitPaperHeight = m_bFitPaperHeight;
    s.rowsAbove = m_nHeaderLines;
    s.rowsBelow = m_nFooterLines;
    for (int i = 0; i < HeaderTextCount; ++i)
        s.headerTexts[i] = GetHeaderText(i);
    return s;
}

void CDxView::SetTableSettings(const CDxTableSettings& s)
{
    m_nAngleUnit = s.angleUnit;
    m_nAngleDecimals = s.angleDecimals;
    m_nDistanceDecimals = s.distanceDecimals;
    m_nCoordDecimals = s.coordDecimals;
    m_nHeightDiffDecimals = s.heightDiffDecimals;
    m_nElevationDecimals = s.elevationDecimals;
    m_bFitPaperWidth = s.fitPaperWidth;
    m_bFitPaperHeight = s.fitPaperHeight;
    m_nHeaderLines = s.rowsAbove;
    m_nFooterLines = s.rowsBelow;
    for (int i = 0; i < HeaderTextCount; ++i)
        SetHeaderText(i, s.headerTexts[i]);
}

void CDxView::OnInitialUpdate()
{
    CTableView::OnInitialUpdate();
    CStringArray labels;
    for (const char* label : {"工程名称：", "测量单位：", "监理单位：", "等级：", "等级：　等", "等级：　级",
                              "等级：图根导线", "测线：", "天气：", "仪器：", "地点：", "观测：", "记录：",
                              "计算：", "校核：", "监理：", "日期："})
        labels.Add(label);
    // The day the view was first shown.
    const CLocalDate today = TodayLocalDate();
    CString date;
    date.Format("日期：%04d.%02d.%02d", today.year, today.month, today.day);
    labels.Add(date);
    ResetInPlaceCombo(labels);
    if (g_pPortDlg)
        g_pPortDlg->m_nPointNameConversion = 1;
    if (QPushButton* project = GetButton(IDC_PROJECT))
        project->setVisible(false);
    for (UINT id : {static_cast<UINT>(ID_UNDO), static_cast<UINT>(ID_REDO)})
        if (QPushButton* button = GetButton(id))
            button->setVisible(true);
    if (QPushButton* custom = GetButton(IDC_CUSTOM_TABLE))
        custom->setEnabled(false);
    SetHintText(kSchemeHint);
    LayoutButtons();
}

void CDxView::OnSize()
{
    CTableView::OnSize();
    LayoutButtons();
}

void CDxView::resizeEvent(QResizeEvent*)
{
    OnSize();
}

void CDxView::LayoutButtons()
{
    PlaceButtonsInRow({IDC_TABLE_SETTINGS, IDC_COMPUTE, IDC_CUSTOM_TABLE, IDC_EXPORT_TEXT,
                       IDC_EXPORT_WORD, IDC_EXPORT_EXCEL, IDC_EXPORT_CAD, IDC_TOTAL_STATION,
                       ID_UNDO, ID_REDO},
                      10, g_nRowHeight, g_nTextHeight);
}

BOOL CDxView::OnCommand(UINT id)
{
    switch (id) {
    case IDC_PROJECT:
        OnSchemeSettings();
        return TRUE;
    case IDC_TABLE_SETTINGS:
        OnTableSettings();
        return TRUE;
    case IDC_COMPUTE:
        Compute();
        return TRUE;
    case IDC_CUSTOM_TABLE:
        OnCustomTable();
        return TRUE;
    // One button serves both directions: OnImportFromCad imports on the input table and passes to
    // the export on any other.
    case IDC_EXPORT_CAD:
        OnImportFromCad();
        return TRUE;
    default:
        return CTableView::OnCommand(id);
    }
}

// Shows the scheme dialog, then rebuilds rows, tree and table for the chosen scheme. Typed texts
// are stored first, because the dialog's point count and the texts that outlive the change come
// from rows.
void CDxView::OnSchemeSettings()
{
    if (m_strTableKey == kInputTable)
        StoreInputTable();
    CFAnSetDlg dialog(this);
    dialog.CopyFrom(*this);
    // The rows beside the unknown points: the orientation and end rows of the type.
    const int endRows = m_nTraverseType == ClosedTraverse ? 4 : 2;
    // A closed or connecting traverse has two end points and two orientation points, so 10 rows
    // mean 6 unknown points; the other types count 8. The lower bound covers a table with fewer
    // rows than that.
    dialog.m_nUnknownPoints = std::max(rows.GetSize() - endRows, 0);
    CTree* tree = TraverseTree();
    const CLeftView::CTraverseNodes* nodes = g_pLeftView ? &g_pLeftView->m_traverseNodes : nullptr;
    if (dialog.DoModal() != IDOK) {
        // Without rows the input table would open this dialog again.
        if (rows.GetSize() > 0) {
            if (tree && nodes)
                tree->SelectItem(nodes->hInput);
        } else {
            if (tree && nodes)
                tree->SelectItem(nodes->hCustomTables);
            BuildTables("");
        }
        return;
    }
    if (!AskToUnlock(kUnlockToApplyQuestion))
        return;
    // With the key emptied before the rows change size, the next BuildTables does not store the
    // old grid over the new rows.
    m_strTableKey.Empty();
    const int type = dialog.m_nTraverseType;
    // The reverse of the count given to the dialog: 6 unknown points make 10 rows for a closed or
    // connecting traverse and 8 otherwise. A network does not follow this count, so its rows stay,
    // with at least 3.
    int count = dialog.m_nUnknownPoints + 2;
    if (type == ClosedTraverse)
        count = dialog.m_nUnknownPoints + 4;
    else if (type == Network)
        count = std::max(rows.GetSize(), 3);
    rows.SetSize(count);
    SetRowCount(count);
    if (type != m_nTraverseType)
        ClearUndo();
    dialog.CopyTo(*this);
    SetUpGeodesy();
    // The tree's result nodes follow the traverse type.
    if (tree && g_pLeftView) {
        tree->SelectItem(nullptr);
        g_pLeftView->BuildTrees(CLeftView::ModeTraverse);
        tree->SelectItem(g_pLeftView->m_traverseNodes.hInput);
    }
    BuildTables(m_strTableKey);
    isComputed = 0;
    SetDocumentModified();
}

// Edits the columns of the custom table on display. The dialog ticks whole groups while the table
// keeps single keys, so keys are translated to groups before it opens and back after it is
// accepted.
void CDxView::OnCustomTable()
{
    const char* const refusal = "本表格不能自定义";
    if (m_strTableKey.Find("CUSTABLE") < 0) {
        AfxMessageBox(refusal);
        return;
    }
    CString number = m_strTableKey;
    // TrimLeft removes leading characters found in the given set, not the word as a whole; digits
    // are not in the set, so CUSTABLE3 leaves 3.
    number.TrimLeft("CUSTABLE");
    const int index = ReadOwnInteger(number);
    // Only the ten tables the tree lists have a definition.
    if (index < 0 || index >= CustomTableCount) {
        AfxMessageBox(refusal);
        return;
    }
    CCusTable& table = customTables[index];
    CCusTableSetDlg dialog;
    dialog.m_strName = table.name;
    dialog.m_strNumberedTitle = CCusTable().Title(index);
    for (int k = 0; k < table.keys.GetSize(); ++k) {
        // A staggered key such as FWLOW is matched without its last three letters. Only a group's
        // first key ticks it, so X ticks the coordinates while Y matches nothing.
        CString key = table.keys[k];
        if (key.Find("LOW") >= 0)
            key = key.Left(key.GetLength() - 3);
        for (int g = 0; g < CCusTableSetDlg::ContentCount; ++g)
            if (key == kCustomTableGroups[g][0])
                dialog.m_bContents[g] = TRUE;
    }
    if (dialog.DoModal() != IDOK)
        return;
    table.name = dialog.m_strName;
    table.keys.RemoveAll();
    // Without the to-point column the side's values stand between the rows of its two points.
    const char* const staggered = dialog.m_bContents[kToPointGroup] ? "" : "LOW";
    // The columns are stored in group order, whatever order they had before. With the to-point box
    // clear, groups after index 9 get the LOW mark, so FW becomes FWLOW.
    for (int g = 0; g < CCusTableSetDlg::ContentCount; ++g) {
        if (!dialog.m_bContents[g])
            continue;
        for (const char* key : kCustomTableGroups[g])
            if (key)
                table.keys.Add(CString(key) + (g > kToPointGroup ? staggered : ""));
    }
    // While the flag is set, BuildTables shows a table without columns instead of opening this
    // dialog again. The earlier value is put back afterwards, so that a later click can open it.
    const bool nested = std::exchange(m_bShowingCustomisedTable, true);
    BuildTables(m_strTableKey);
    m_bShowingCustomisedTable = nested;
    CTree* tree = TraverseTree();
    if (tree && index < g_pLeftView->m_arrCustomTableNodes.GetSize())
        tree->SetItemText(g_pLeftView->m_arrCustomTableNodes[index], table.Title(index));
    // A table still without columns is customised again when its node is clicked, not when the
    // mode is shown again.
    if (tree && table.keys.IsEmpty())
        tree->SelectItem(nullptr);
    WriteCustomTables();
}

// Two lines per table: the name, then the keys, each followed by a comma. The user's file is
// preferred to the one in the program's data folder, and having neither is passed over without a
// message. Tables the file does not reach keep what they have.
int CDxView::ReadCustomTables()
{
    CString path = CProgramPaths::UserDataFolder() + kCustomTablesFile;
    if (!PathFileExists(path))
        path = CProgramPaths::DataFolder() + kCustomTablesFile;
    if (!PathFileExists(path))
        return 0;
    CStdioFile file;
    CFileException error;
    if (!file.Open(path, CFile::modeRead | CFile::typeText, &error)) {
        AfxMessageBox("自定义表格文件无法读取：" + DisplayPath(path) + "\n" + error.GetErrorMessage());
        return 0;
    }
    CString line;
    for (int t = 0; t < CustomTableCount && file.ReadString(line); ++t) {
        CCusTable& table = customTables[t];
        table.name = line;
        table.keys.RemoveAll();
        CString keys;
        file.ReadString(keys);
        // Every key ends with a comma; empty keys are kept as they stand.
        while (!keys.IsEmpty()) {
            // X,Y,FWLOW, gives three keys and ends with nothing left; a last key without its comma
            // is taken as well.
            const int comma = keys.Find(',');
            if (comma < 0) {
                table.keys.Add(keys);
                break;
            }
            table.keys.Add(keys.Left(comma));
            keys = keys.Mid(comma + 1);
        }
    }
    return 1;
}

// Writes the form ReadCustomTables reads, to the user's folder only, so from then on that file is
// found before the one in the data folder. The text is put together in full before SaveFileBytes
// gets it, which answers with an empty text on success.
int CDxView::WriteCustomTables()
{
    std::string bytes;
    for (const CCusTable& table : customTables) {
        bytes += table.name.str() + "\r\n";
        for (int k = 0; k < table.keys.GetSize(); ++k)
            bytes += table.keys[k].str() + ",";
        bytes += "\r\n";
    }
    const CString path = CProgramPaths::UserDataFolder() + kCustomTablesFile;
    const CString failure = SaveFileBytes(path, bytes);
    if (!failure.IsEmpty()) {
        AfxMessageBox("自定义表格未能保存到" + DisplayPath(path) + "：\n" + failure);
        return 0;
    }
    return 1;
}

// The new settings take effect by building the table again; on the input table BuildTables stores
// the typed texts before clearing the grid.
void CDxView::OnTableSettings()
{
    CTableView::OnTableSettings();
    BuildTables(m_strTableKey);
}

void CDxView::OnDataChanged()
{
    CTableView::OnDataChanged();
    SetDocumentModified();
    // Whether a cell may be typed in can depend on other cells and on the row count, so the rules
    // are applied again after each change.
    if (m_strTableKey == kInputTable)
        UpdateInputCells();
}

// The typed texts must be in rows before the run. Storing does nothing when another table is on
// display, so recomputing from a result table uses the rows as they are.
int CDxView::Compute()
{
    setFocus();
    StoreInputTable();
    return RunAdjustment();
}

// After a run the node selected before is built again when it is a table of its own; otherwise
// the computation table of what was computed is shown.
void CDxView::ShowComputedResult()
{
    CTree* tree = TraverseTree();
    if (!tree || !g_pLeftView)
        return;
    const CLeftView::CTraverseNodes& nodes = g_pLeftView->m_traverseNodes;
    HTREEITEM selected = tree->GetSelectedItem();
    // Dropping the selection makes selecting the same node again count as a change, which builds
    // its table anew.
    tree->SelectItem(nullptr);
    // A node with children only groups tables, and the input node shows no result; both lead to
    // the computation table, the plane one whenever there is plane data.
    if (selected && selected != nodes.hInput && !tree->ItemHasChildren(selected)) {
        tree->SelectItem(selected);
        return;
    }
    HTREEITEM target = hasPlaneData ? nodes.hPlanTable : nodes.hHeightTable;
    if (target)
        tree->SelectItem(target);
}

CDxModel::CDecimals CDxView::Decimals() const
{
    CDecimals decimals;
    decimals.angle = m_nAngleDecimals;
    decimals.distance = m_nDistanceDecimals;
    decimals.coordinate = m_nCoordDecimals;
    decimals.heightDiff = m_nHeightDiffDecimals;
    decimals.height = m_nElevationDecimals;
    return decimals;
}

void CDxView::SetColumnByKey(int col, const CString& key)
{
    // The key is stored and the heading blanked first, so a key not in the list still leaves a
    // defined column after the message.
    SetColumnKey(col, key);
    SetColumn(col, "", "", 0, 4);
    for (const ResultColumn& column : kResultColumns) {
        if (key != column.key)
            continue;
        CString heading = column.heading;
        CString line2 = column.line2;
        // An open traverse has no corrected increments to set against these, so the heading drops
        // the words for "before correction".
        if (key == "QDX" && m_nTraverseType == OpenTraverse)
            heading = "坐标增量";
        if (key == "GJ" && m_nHeightDistanceUnit == 1)
            line2 = "( km )";
        SetColumn(col, heading, line2, column.span, column.width);
        return;
    }
    AfxMessageBox("指定的数据类型不存在!");
}

// Lays out the input table for the types up to Network, whose order the titles follow. Without
// rows the scheme dialog is opened instead and 0 returned, except for a network, which starts with
// 3 rows.
int CDxView::LayoutTraverseTable()
{
    int n = rows.GetSize();
    if (m_nTraverseType == Network)
        n = std::max(n, 3);
    else if (n < 1) {
        OnSchemeSettings();
        if (CTree* tree = TraverseTree())
            tree->SelectItem(g_pLeftView->m_traverseNodes.hCustomTables);
        return 0;
    }
    static const char* const kTitles[] = {"闭、附合导线数据输入", "无定向导线数据输入", "支导线数据输入",
                                          "特殊导线或网数据输入"};
    SetEditMode(0, 1, 0);
    rows.SetSize(n);
    CreateTable(n, 9, kTitles[m_nTraverseType], FALSE);
    const bool stations = m_nLevellingWeight == 1;
    SetColumn(1, "点名", "", 1, 6);
    SetColumn(2, "角度", kAngleUnitLine, 1, 8);
    SetColumn(3, "边长", "( m )", 1, 8);
    SetColumn(4, "高差", "( m )", 1, 8);
    if (stations)
        SetColumn(5, "测站数", "", 1, 6);
    else
        SetColumn(5, "高程测段", m_nHeightDistanceUnit == 1 ? "长(km)" : "长(m)", 1, 8);
    SetColumn(6, "坐标", "X( m )", 2, 8);
    SetColumn(7, "", "Y( m )", 1, 8);
    SetColumn(8, "高程", "H( m )", 1, 8);
    SetColumn(9, "备注", "", 1, 8);
    using namespace traverse_columns;
    const int inputTypes[] = {TypeOf(Name), TypeOf(Angle), TypeOf(Side), TypeOf(HeightDiff),
                              WeightColumn(stations).type, TypeOf(X), TypeOf(Y), TypeOf(H)};
    for (int c = 1; c <= 8; ++c)
        SetColumnInputType(c, inputTypes[c - 1]);
    // Side, height difference and section length belong to the leg from this row to the next, so
    // they are shown between the two rows.
    for (int c = 3; c <= 5; ++c)
        SetColumnCarry(c, TRUE);
    for (int r = 1; r <= n; ++r) {
        const CUnit& unit = rows[r - 1];
        // StoreInputTable reads the columns back in this same order; a change in one place without
        // the other would put texts into the wrong fields.
        const CString* texts[] = {&unit.name, &unit.textAngle, &unit.textSide, &unit.textHeightDiff,
                                  &unit.textWeight, &unit.textX, &unit.textY, &unit.textH, &unit.remark};
        for (int c = 1; c <= 9; ++c)
            SetCellText(r, c, *texts[c - 1]);
    }
    UpdateInputCells();
    return 1;
}

// Which cells of the input table may be typed into, and the hints that say what goes where. Rows
// are addressed from the top and from the bottom, so a row inserted or deleted moves the rules.
void CDxView::UpdateInputCells()
{
    const int t = m_nTraverseType;
    const int minimum = t == ClosedTraverse ? 5 : 3;
    if (GetRowCount() < minimum)
        SetRowCount(minimum);
    const int n = GetRowCount();
    const int m = GetColCount();
    // A document that is not modified keeps the texts its file has in closed cells; they are
    // cleared only once something was changed.
    const bool modified = IsDocumentModified();
    if (t == Levelling) {
        if (modified)
            for (int r = 1; r <= n; ++r)
                for (int c = 1; c <= m; ++c)
                    SetCellReadOnly(r, c, FALSE);
        return;
    }
    auto protect = [&](int r, int c, bool on) {
        if (r >= 1 && r <= n && c <= m)
            SetCellReadOnly(r, c, on ? TRUE : FALSE);
    };
    // Every cell gets a base state first and the type's own rules follow, so nothing remains of
    // the rules from an earlier row count. Later calls win, which makes the order of the blocks
    // matter.
    for (int r = 1; r <= n; ++r) {
        for (int c : {1, 2, 3, 4, 5, 9})
            protect(r, c, false);
        for (int c : {6, 7, 8})
            protect(r, c, t != Network);
    }
    // Comparisons such as this rely on the order of the traverse types: closed or connecting,
    // non-oriented, open, network, then the others.
    if (t <= Network) {
        SetColumnHint(5, m_nLevellingWeight == 0
                             ? "如果观测了高差则输入两点间高程路线长度，采用三角高程时如果输入了边长则这里不输，此时高程测段长度按边长计。"
                             : "输入水准观测站数");
        SetColumnHint(2, "输入前进方向的左角。如为右角，请在前加负号，将自动转换为左角。");
    }
    if (t == ClosedTraverse) {
        // The orientation points and the end point start no leg, so they have no side, height
        // difference or section length.
        for (int r : {1, n - 1, n})
            for (int c : {3, 4, 5})
                protect(r, c, true);
        for (int r : {1, 2, n - 1, n})
            for (int c : {6, 7})
                protect(r, c, false);
        protect(2, 8, false);
        protect(n - 1, 8, false);
        protect(1, 8, true);
        protect(n, 8, true);
        SetColumnHint(1, "依次输入导线上各未知点|1|输入导线起点处的定向点，如仅计算高程路线则本行可不输|2|输入导线起点|-2|输入导线终点|-1|输入导线终点处的定向点，闭合导线可以是第一个未知点，如仅计算高程路线则本行可不输");
        for (const char* axis : {"X", "Y"}) {
            CString hint;
            hint.Format("|1|定向点坐标%s。如果仅已知定向方位角，则可以再假定一个边长用“常用工具”的“坐标正算”功能推算出该点坐标，注意方位角的方向性"
                        "\t\t\t\t\t\t\t "
                        "|2|输入起点坐标%s|-1|定向点坐标。如果仅已知定向方位角，则可以再假定一个边长用“常用工具”的“坐标正算”功能推算出该点坐标。闭合导线且该点是第一个未知点时不需输入|-2|输入终点坐标%s，与起点为同一点的闭合导线可不输",
                        axis, axis, axis);
            SetColumnHint(*axis == 'X' ? 6 : 7, hint);
        }
        SetColumnHint(8, "|-2|输入终点高程，与起点为同一点的闭合路线可不输");
    } else if (t == NonOrientedTraverse) {
        for (int r : {1, n})
            for (int c : {6, 7, 8})
                protect(r, c, false);
    } else if (t == OpenTraverse) {
        for (int c : {3, 4, 5})
            protect(1, c, true);
        for (int r : {1, 2})
            for (int c : {6, 7, 8})
                protect(r, c, false);
    } else if (t == Network) {
        SetColumnHint(6, "如为平面已知点则输入，否则请留空。|1|第一点应为已知点，必须输入坐标。");
        SetColumnHint(7, "如为平面已知点则输入，否则请留空。|1|第一点应为已知点，必须输入坐标。");
        SetColumnHint(8, "如为高程已知点则输入，否则请留空。");
    }
    if (t >= NonOrientedTraverse && t <= Network)
        for (int c : {3, 4, 5})
            protect(n, c, true);
    if (t <= Network) {
        protect(1, 2, true);
        protect(n, 2, true);
    } else {
        for (int r : {1, n})
            for (int c : {6, 7, 8})
                protect(r, c, false);
        // The first point is where the observed coordinates start from, so it has none.
        for (int c : {2, 3, 4}) {
            protect(1, c, true);
            SetCellText(1, c, "");
        }
    }
    // With trigonometric heights the section length follows from the side, so its cell is closed
    // and filled from there. A side of 1250 m is repeated as it is, or becomes 1.25 when sections
    // are in kilometres; without a height difference the cell is emptied.
    const bool sectionFromSide = t <= OpenTraverse && m_nHeightType == 1;
    for (int r = 1; r <= n; ++r) {
        if (modified)
            for (int c = 2; c <= m; ++c)
                if (IsCellReadOnly(r, c))
                    SetCellText(r, c, "");
        if (!sectionFromSide)
            continue;
        const CString side = GetCellText(r, 3);
        if (side.IsEmpty())
            continue;
        protect(r, 5, true);
        if (GetCellText(r, 4).IsEmpty())
            SetCellText(r, 5, "");
        else if (m_nHeightDistanceUnit == 0 || !TakesKeptText(kSignedNumberInput, side))
            SetCellText(r, 5, side);   // a length a file kept that is no number is shown as it stands
        else
            SetCellText(r, 5, FormatDouble(TakenNumber(side) / 1000.0, 3));
    }
}

// Sets the observed coordinates beside the known ones of the two end points. With no rows the
// scheme dialog is opened and 0 returned. The field order must match the one StoreInputTable uses
// for this type.
int CDxView::LayoutCoordinateTraverseTable()
{
    const int n = rows.GetSize();
    if (n < 1) {
        OnSchemeSettings();
        if (CTree* tree = TraverseTree())
            tree->SelectItem(g_pLeftView->m_traverseNodes.hCustomTables);
        return 0;
    }
    SetEditMode(0, 1, 0);
    rows.SetSize(n);
    CreateTable(n, 9, "坐标导线数据输入", FALSE);
    SetColumn(1, "点名", "", 1, 6);
    SetColumn(2, "观测坐标", "X( m )", 2, 8);
    SetColumn(3, "", "Y( m )", 1, 8);
    SetColumn(4, "观测高程", "( m )", 1, 8);
    SetColumn(5, "距离", "( m )", 1, 8);
    SetColumn(6, "已知坐标", "X( m )", 2, 8);
    SetColumn(7, "", "Y( m )", 1, 8);
    SetColumn(8, "已知高程", "( m )", 1, 8);
    SetColumn(9, "备注", "", 1, 8);
    using namespace traverse_columns;
    const int inputTypes[] = {TypeOf(Name), TypeOf(ObservedX), TypeOf(ObservedY), TypeOf(ObservedH),
                              kWeightLength.type, TypeOf(X), TypeOf(Y), TypeOf(H)};
    for (int c = 1; c <= 8; ++c)
        SetColumnInputType(c, inputTypes[c - 1]);
    SetColumnCarry(5, TRUE);
    SetColumnHint(1, "输入未知点|1|输入已知点|-1|输入已知点");
    SetColumnHint(5, "用于高程计算时定权。如果观测了坐标则不需输入，此时按由坐标反算的边长计算。");
    for (int r = 1; r <= n; ++r) {
        const CUnit& unit = rows[r - 1];
        const CString* texts[] = {&unit.name, &unit.textObservedX, &unit.textObservedY, &unit.textObservedH,
                                  &unit.textWeight, &unit.textX, &unit.textY, &unit.textH, &unit.remark};
        for (int c = 1; c <= 9; ++c) {
            // Known coordinates belong to the end points only, even in a file just opened.
            const bool known = c >= 6 && c <= 8 && r != 1 && r != n;
            SetCellText(r, c, known ? CString() : *texts[c - 1]);
        }
    }
    UpdateInputCells();
    return 1;
}

// Takes at least 3 rows. Unlike the other two input layouts it does not call UpdateInputCells but
// opens every cell itself, since levelling has no rules by row.
int CDxView::LayoutLevellingTable()
{
    const int n = std::max(rows.GetSize(), 3);
    SetEditMode(0, 1, 0);
    rows.SetSize(n);
    CreateTable(n, 6, "单面单程水准测量数据输入", FALSE);
    SetColumn(1, "点名", "", 1, 6);
    SetColumn(2, "水准尺读数", "后视(m)", 3, 8);
    SetColumn(3, "", "中视(m)", 1, 8);
    SetColumn(4, "", "前视(m)", 1, 8);
    SetColumn(5, "已知高程", "( m )", 1, 8);
    SetColumn(6, "备注", "", 1, 8);
    using namespace traverse_columns;
    const int inputTypes[] = {TypeOf(Name), TypeOf(Backsight), TypeOf(Intermediate), TypeOf(Foresight), TypeOf(H)};
    for (int c = 1; c <= 5; ++c)
        SetColumnInputType(c, inputTypes[c - 1]);
    SetColumnHint(1, "|1|输入已知点");
    SetColumnHint(5, "已知高程则输入。|1|输入已知点高程");
    for (int r = 1; r <= n; ++r) {
        const CUnit& unit = rows[r - 1];
        const CString* texts[] = {&unit.name, &unit.textBacksight, &unit.textIntermediate,
                                  &unit.textForesight, &unit.textH, &unit.remark};
        for (int c = 1; c <= 6; ++c) {
            SetCellText(r, c, *texts[c - 1]);
            SetCellReadOnly(r, c, FALSE);
        }
    }
    return 1;
}

// Reads the grid back into the texts of the rows; numbers are not parsed here. Does nothing unless
// the input table is on display, so it can be called ahead of any step that needs the rows up to
// date.
void CDxView::StoreInputTable()
{
    if (m_strTableKey != kInputTable || GetColCount() < 1)
        return;
    if (GetRowCount() < 3)
        SetRowCount(3);
    // Cleared on every store, even when no text differs, so results are computed again after the
    // input table was on display.
    isComputed = 0;
    rows.SetSize(GetRowCount());
    if (m_bAutoAppend) {
        int deleted = 0;
        // Only unnamed rows at the end are dropped, and never below 3 rows; an unnamed row between
        // named ones stays. Of 10 rows with the last name in row 7, 7 remain.
        for (int r = GetRowCount(); r > 3 && GetCellText(r, 1).IsEmpty(); --r) {
            DeleteRow(r);
            ++deleted;
        }
        rows.SetSize(std::max(GetRowCount(), 3));
        SetRowCount(rows.GetSize());
        if (deleted)
            PushUndo();
    }
    const int n = GetRowCount();
    const int t = m_nTraverseType;
    if (t <= Network) {
        SetCellReadOnly(n, 2, TRUE);
        for (int c = 2; c <= 5; ++c)
            SetCellText(n, c, "");
    } else if (t == CoordinateTraverse) {
        for (int c = 2; c <= 4; ++c)
            SetCellText(1, c, "");
    }
    for (int r = 1; r <= n; ++r) {
        CUnit& unit = rows[r - 1];
        std::vector<CString*> fields;
        if (t <= Network)
            fields = {&unit.name, &unit.textAngle, &unit.textSide, &unit.textHeightDiff, &unit.textWeight,
                      &unit.textX, &unit.textY, &unit.textH, &unit.remark};
        else if (t == CoordinateTraverse)
            fields = {&unit.name, &unit.textObservedX, &unit.textObservedY, &unit.textObservedH,
                      &unit.textWeight, &unit.textX, &unit.textY, &unit.textH, &unit.remark};
        else
            fields = {&unit.name, &unit.textBacksight, &unit.textIntermediate, &unit.textForesight,
                      &unit.textH, &unit.remark};
        for (size_t c = 0; c < fields.size(); ++c)
            *fields[c] = GetCellText(r, static_cast<int>(c) + 1);
    }
}

// Shows the table a key names, and is the one place where the grid changes from one table to
// another. Returns 0 when the key is empty, a computation had to run first or a dialog took the
// table's place; a plane table without plane data stays empty and still returns 1.
int CDxView::BuildTables(CString code)
{
    // Must come before the key changes, since StoreInputTable goes by the old key.
    if (m_strTableKey == kInputTable && GetRowCount() >= 1)
        StoreInputTable();
    // Scrolled back only for another table; building the same one again keeps the place.
    if (code != m_strTableKey) {
        m_strTableKey = code;
        m_pVScrollBar->setValue(m_pVScrollBar->minimum());
        m_pHScrollBar->setValue(m_pHScrollBar->minimum());
    }
    EnableTotalStation(FALSE);
    // The grid is cleared up front, so an early return below leaves an empty table rather than the
    // previous one.
    CreateTable(0, 0, "", FALSE);
    if (QPushButton* custom = GetButton(IDC_CUSTOM_TABLE))
        custom->setEnabled(code.Find("CUSTABLE") >= 0);
    if (QPushButton* cad = GetButton(IDC_EXPORT_CAD)) {
        const bool input = code == kInputTable;
        cad->setToolTip(QString());
        cad->setText(QString::fromUtf16(input ? u"CAD导入" : u"导出CAD"));
        cad->setToolTip(QString::fromUtf16(input ? u"从CAD导入导线" : u"表格导出到CAD"));
    }
    if (code.IsEmpty())
        return 0;
    SetHintText(rows.GetSize() == 0 ? kSchemeHint : "");
    SetEditMode(1, 1, 1);
    m_bAutoAppend = 0;
    const int t = m_nTraverseType;
    if (code == kInputTable) {
        // Under this flag StoreInputTable drops unnamed rows at the end. It stays off for the
        // types whose last row is a known or orientation point.
        m_bAutoAppend = (t == OpenTraverse || t == Network || t == Levelling) ? 1 : 0;
        if (t <= Network)
            return LayoutTraverseTable();
        if (t == CoordinateTraverse)
            return LayoutCoordinateTraverseTable();
        return LayoutLevellingTable();
    }
    // After a run the tree selection asks for a table again, this time with isComputed set, so
    // nothing more is built in this call.
    if (!isComputed) {
        Compute();
        return 0;
    }

    const int n = rows.GetSize();
    ResultTableLayout layout;
    // The rigorous adjustment and the recomputation from coordinates both lead to tables that show
    // corrected sides in place of the coordinate increments.
    const bool adjusted = m_nRigorous || m_nRecomputeFromCoords;
    const std::vector<CString> increments = m_nShowCorrectedIncrements
                                                ? std::vector<CString>{"QDX", "QDY", "HDX", "HDY"}
                                                : std::vector<CString>{"DX", "VDX", "DY", "VDY"};
    CString notes[2];
    int noteLines = 0;
    if (code == "PMJSH") {
        if (!hasPlaneData)
            return 1;
        if (t == CoordinateTraverse) {
            MakeCoordTraverseTable(*this, Decimals());
            CalcColumnWidths(-1, -1, 0);
            return 1;
        }
        if (t == OpenTraverse) {
            // Columns 3 to 6, FW to QDY, belong to legs; the others belong to the point of their
            // row.
            layout = {"支导线坐标计算表", {"DM", "QJD", "FW", "QBCH", "QDX", "QDY", "X", "Y"}, 3, 6};
        } else if (t == NonOrientedTraverse && !adjusted) {
            // There is no VJD column: the approximate adjustment of this type corrects no angles,
            // so the leg columns begin at 3 instead of 4.
            layout = {"导线平差计算表", {"DM", "QJD", "FW", "QBCH"}, 3, 8};
            layout.keys.insert(layout.keys.end(), increments.begin(), increments.end());
            layout.keys.insert(layout.keys.end(), {"X", "Y"});
        } else if (!adjusted) {
            layout = {"导线平差计算表", {"DM", "QJD", "VJD", "FW", "QBCH"}, 4, 9};
            layout.keys.insert(layout.keys.end(), increments.begin(), increments.end());
            layout.keys.insert(layout.keys.end(), {"X", "Y"});
        } else {
            layout = {m_nRigorous ? "导线严密平差计算表" : "导线平差计算表",
                      {"DM", "QJD", "VJD", "FW", "QBCH", "VBCH", "HBCH", "X", "Y"}, 4, 7};
        }
        if (t == ClosedTraverse || t == NonOrientedTraverse) {
            PlaneTableNotes(&notes[0], &notes[1]);
            noteLines = 2;
        } else if (t == Network && planeSigma0 > 0.0) {
            notes[0] = "测角中误差 = " + AngleErrorText();
            noteLines = 1;
        }
    } else if (code == "GCHJSH") {
        if (!hasHeightData)
            return 1;
        if (t == Levelling) {
            MakeLevellingRecordTable(*this, m_nElevationDecimals, m_nHeightDiffDecimals);
            if (!hasIntermediateSights)
                for (int c = 4; c <= 6; ++c)
                    SetColumnCarry(c, TRUE);
            CalcColumnWidths(-1, -1, 0);
            return 1;
        }
        if (t == OpenTraverse) {
            layout = {"支高程路线计算表", {"DM", "QGCH", "H", ""}, 2, 2};
        } else {
            layout = {m_nHeightType == 1 ? "三角高程路线平差计算表" : "水准路线平差计算表",
                      {"DM", m_nLevellingWeight == 1 ? "GCZH" : "GJ", "QGCH", "VGCH", "HGCH", "H", ""}, 2, 5};
        }
        if (t == ClosedTraverse || t == NonOrientedTraverse) {
            HeightTableNotes(&notes[0], &notes[1]);
            noteLines = 2;
        }
    } else if (code == "KZD") {
        layout = {"控制点成果表", {"DM", "X", "Y", "H", "BZH"}};
    } else if (code == "CHENGGUO") {
        layout = {"平差计算成果表", {"DM", "X", "Y", "H", "HJD", "ZDM", "FW", "HBCH", "HGCH"}};
    } else if (code == "JINGDU") {
        // Columns 9 to 12 describe the leg to a neighbouring point, those before them the point
        // itself.
        layout = {"精度评定表", {"DM", "MX", "MY", "M", "MA", "MB", "MF", "MH", "MDJ", "MFW", "MBCH", "FBCH"}, 9, 12};
        if (t == ClosedTraverse || t == NonOrientedTraverse || t == Network) {
            notes[0] = AccuracyNote();
            noteLines = notes[0].IsEmpty() ? 0 : 1;
        }
    } else if (code == "SEEKERR") {
        layout = {"平面查错", {"DM", "", ""}, 3, 3};
        notes[0] = "用于闭附合导线有且仅有一个错误时。";
        noteLines = 1;
    } else if (code.Find("CUSTABLE") == 0) {
        // The number follows the 8 letters of the prefix. A key that is the prefix alone is
        // refused by its length, whatever its empty number reads as.
        const int index = ReadOwnInteger(code.Mid(8));
        // The tree sends only the ten tables it lists; any other number builds nothing.
        if (index < 0 || index >= CustomTableCount || code.GetLength() <= 8)
            return 1;
        const CCusTable& custom = customTables[index];
        // A table without columns is customised first; accepted, the dialog has shown it.
        if (custom.keys.GetSize() == 0 && !m_bShowingCustomisedTable) {
            // The dialog, once accepted, builds the table through a nested call with the flag set,
            // so columns on display mean the work is done. After cancelling the grid is still
            // empty.
            OnCustomTable();
            if (GetColCount() > 0)
                return 1;
            // So that a further click on the same node opens the dialog again.
            if (CTree* tree = TraverseTree())
                tree->SelectItem(nullptr);
            return 0;
        }
        // An unnamed table is titled as its node is.
        CreateTable(n, custom.keys.GetSize() + 1, custom.Title(index), FALSE);
        SetColumnByKey(1, "DM");
        for (int k = 0; k < custom.keys.GetSize(); ++k) {
            // Column 1 is the point name, so key k goes to column k + 2. LOW only marks a column
            // that stands between two rows and is cut off before the key is looked up.
            CString key = custom.keys[k];
            const bool carried = key.Find("LOW") >= 0;
            if (carried)
                key = key.Left(key.GetLength() - 3);
            SetColumnByKey(k + 2, key);
            SetColumnCarry(k + 2, carried ? TRUE : FALSE);
        }
    } else {
        return 1;
    }

    if (code.Find("CUSTABLE") != 0) {
        CreateTable(n, static_cast<int>(layout.keys.size()), layout.title, FALSE);
        for (size_t k = 0; k < layout.keys.size(); ++k) {
            const int col = static_cast<int>(k) + 1;
            // An empty key would bring up the message of SetColumnByKey, so such columns are
            // skipped and get their headings below.
            if (!layout.keys[k].IsEmpty())
                SetColumnByKey(col, layout.keys[k]);
            if (col >= layout.firstCarried && col <= layout.lastCarried)
                SetColumnCarry(col, TRUE);
        }
        // The columns without a key.
        if (code == "GCHJSH")
            SetColumn(GetColCount(), "备注", "", 1, 8);
        if (code == "GCHJSH" && t == OpenTraverse) {
            SetColumn(2, "高差观测", "值(m)", 1, 10);
            SetColumn(3, "高程", "( m )", 1, 10);
        }
        if (code == "SEEKERR") {
            SetColumn(2, "角度", "( % )", 1, 15);
            SetColumn(3, "边长", "( % )", 1, 15);
        }
        if (code == "KZD") {
            EnableTotalStation(TRUE);
            SetPointColumns(1, -1, 2, 3, 4, 0, 0, 0, 0);
        }
    }
    if (noteLines > 0)
        SetTitleNotes(noteLines, "备注", notes[0], notes[1]);

    if (code == "SEEKERR") {
        // Row r shows entry r - 1 of the search. Angles stand on rows 2 to n - 1 and sides on rows
        // 2 to n - 2, the range LocateTraverseBlunder works through: n = 7 gives five angles and
        // four sides. Without a search the table stays blank.
        if (errorSearchRows.GetSize() > 0)
            for (int r = 1; r <= n; ++r) {
                SetCellText(r, 1, rows[r - 1].name);
                if (r >= 2 && r <= n - 1 && r - 1 < errorSearchRows.GetSize())
                    SetCellDouble(r, 2, errorSearchRows[r - 1].angle, 1);
                if (r >= 2 && r <= n - 2 && r - 1 < errorSearchRows.GetSize())
                    SetCellDouble(r, 3, errorSearchRows[r - 1].side, 1);
            }
    } else {
        const CDecimals decimals = Decimals();
        const int columns = GetColCount();
        // The column keys are turned into result keys once instead of for every cell. Slot 0 is
        // unused, as columns count from 1.
        std::vector<ResultKey> keys(static_cast<size_t>(columns) + 1, ResultKey::None);
        for (int c = 1; c <= columns; ++c)
            keys[static_cast<size_t>(c)] = ResultKeyOf(GetColumnKey(c));
        for (int r = 1; r <= GetRowCount(); ++r)
            for (int c = 1; c <= columns; ++c) {
                const ResultKey key = keys[static_cast<size_t>(c)];
                if (key != ResultKey::None)
                    FillResultCell(*this, r, c, key, code, decimals);
            }
        // Trimmed only after filling: the cell texts decide whether an end row stays, and until
        // then grid row r matches rows[r - 1].
        TrimEndRows(code);
    }
    for (int r = 1; r <= GetRowCount(); ++r)
        for (int c = 1; c <= GetColCount(); ++c)
            SetCellReadOnly(r, c, TRUE);
    CalcColumnWidths(-1, -1, 0);
    return 1;
}

// The orientation points of a closed or connecting traverse (its first and last rows) and the
// open traverse's orientation point are no results; the other types' end rows are real points.
void CDxView::TrimEndRows(const CString& code)
{
    if (GetRowCount() < 1)
        return;
    const int t = m_nTraverseType;
    const int columns = GetColCount();
    // True when the row names a to-point, in which case it also shows a leg and must stay. With
    // orCarriedAbove a to-point in the row above counts too, because a carried column reaches down
    // into this row.
    auto hasToPoint = [&](int row, int lastColumn, bool orCarriedAbove) {
        for (int c = 2; c <= lastColumn; ++c) {
            if (GetColumnKey(c) != "ZDM")
                continue;
            if (!GetCellText(row, c).IsEmpty())
                return true;
            if (orCarriedAbove && GetColumnCarry(c) && row > 1 && !GetCellText(row - 1, c).IsEmpty())
                return true;
        }
        return false;
    };
    // The height route runs between the start and end points only, so both orientation rows go
    // without a look at their cells.
    if (code == "GCHJSH" && t == ClosedTraverse) {
        DeleteRow(GetRowCount());
        if (GetRowCount() >= 1)
            DeleteRow(1);
        return;
    }
    const bool trimFirst = t == ClosedTraverse || t == OpenTraverse;
    const bool trimLast = t == ClosedTraverse;
    if (trimFirst && !hasToPoint(1, columns - 1, false))
        DeleteRow(1);
    if (trimLast && GetRowCount() >= 1 && !hasToPoint(GetRowCount(), columns, true))
        DeleteRow(GetRowCount());
}

// Every table under "计算成果表", built by selecting its node in turn, into one Word document or
// Excel workbook; the file is asked for once, before the first table.
int CDxView::ExportTables(int toWord)
{
    CTree* tree = TraverseTree();
    const HTREEITEM group = g_pLeftView ? g_pLeftView->m_traverseNodes.hResults : nullptr;
    if (tree && group)
        tree->SelectItem(group);
    const char* const refusal = "请先输入数据并计算成功后再输出";
    if (rows.GetSize() == 0 || (!isComputed && !RunAdjustment())) {
        AfxMessageBox(refusal);
        return 0;
    }
    if (!BeginOfficeExport(toWord ? OFFICE_WORD : OFFICE_EXCEL))
        return 0;
    CWaitCursor wait;
    std::vector<HTREEITEM> children;
    if (tree && group)
        for (HTREEITEM child = tree->GetChildItem(group); child; child = tree->GetNextSiblingItem(child))
            children.push_back(child);
    const int n = static_cast<int>(children.size());
    for (int i = 1; i <= n; ++i) {
        tree->SelectItem(children[static_cast<size_t>(i) - 1]);
        // Tables that stayed empty, such as a height table without height data, are left out of
        // the file.
        if (GetRowCount() < 1)
            continue;
        CString progress;
        progress.Format("正在导出表：%d/%d\r\n\r\n当前表格：\r\n", i, n);
        SetProgressText(progress + m_strTitle);
        ExportToOffice();
    }
    FinishOfficeExport();
    return 1;
}

void CDxView::SeekTraverseError()
{
    if (!g_pDrawView)
        return;
    // The search reads the texts as typed, so an input table still being edited is taken as it stands.
    if (m_strTableKey == kInputTable && GetRowCount() >= 1)
        StoreInputTable();
    CWaitCursor wait;
    if (DrawErrorSearch(*g_pDrawView))
        g_pDrawView->Redraw();
}

void CDxView::DrawTraverseSketch()
{
    DrawSketch(0);
}

void CDxView::DrawHeightSketch()
{
    DrawSketch(1);
}

// A drawing of results not computed yet computes first; the run's tree re-selection then asks for
// the drawing again.
void CDxView::DrawSketch(int kind)
{
    if (!g_pDrawView)
        return;
    // Kind 0 is the network sketch, any other the point plot. The new drawing is begun before the
    // check for results, so it happens on both paths.
    g_pDrawView->NewDrawing(kind);
    if (!isComputed) {
        Compute();
        return;
    }
    CWaitCursor wait;
    if (kind == 0)
        DrawNetworkSketch(*g_pDrawView);
    else
        DrawPointPlot(*g_pDrawView, m_nElevationDecimals);
    g_pDrawView->Redraw();
}
