// The commands of the design-line table: the automatic capping of chosen stakes fetched into the
// rows as editable text, and the outermost edge of typed design lines moved onto a ground line
// that changed after they were typed or imported.

#include "datainput/data_view.h"

#include "app/process_objects.h"
#include "crosssection/hdm.h"
#include "document/document_lock.h"
#include "geometry/number_text.h"
#include "model/model_host.h"
#include "platform/user_interaction.h"
#include "platform/wait_cursor.h"

#include <algorithm>
#include <vector>

namespace {

// A typed stake names a section when the two continuous mileages are closer than this.
constexpr double kSameStakeTolerance = 1e-5;
// ParseStation results at or below this value count as unplaced, since the test is strictly
// greater.
constexpr double kStakeUnplaced = -1e9;

constexpr int kLeftDesignColumn = 2;
constexpr int kRightDesignColumn = 5;

constexpr const char* kFetchQuestion =
    "修改横断设计线功能不是必须的，仅当部分断面不便修改模板或从CAD中导入断面时才使用。\r\n"
    "请选择是获取全部断面戴帽数据还是部分断面数据。\r\n\r\n"
    "当前行，仅生成表格中当前行的戴帽数据数据\r\n"
    "全部行，生成表格中所有行的戴帽数据\r\n"
    "全部断面，生成全部断面（地面线数据中的所有桩号)的戴帽数据";
constexpr const char* kExtendQuestion =
    "导入横断设计线后，如修改了地面线，可使用本功能将所输入的设计线中最外一条边延伸或截断到地面线。"
    "如果最外一条边无法交到地面线，请在设计线数据最外添加或删除部分点。\r\n"
    "请选择是延伸截断全部还是部分断面数据。\r\n\r\n"
    "当前行，仅延伸截断表格中当前行的设计线。\r\n"
    "全部行，延伸截断表格中所有行的设计线。";

// The values follow the order of the captions handed to ShowMessageDlg, cancel being 0; reordering
// one without the other would run the wrong branch.
enum FetchChoice { FetchCancel, FetchCurrentRow, FetchAllRows, FetchAllSections };
enum ExtendChoice { ExtendCancel, ExtendSelectedRows, ExtendAllRows };

// The continuous mileage of a typed stake, or nothing for an empty or unplaced one.
bool ParseTypedStake(const CString& text, double& mileage)
{
    if (text.IsEmpty())
        return false;
    mileage = model_host::ParseStation(text);
    return mileage > kStakeUnplaced;
}

// The first section of the computation range at the stake that is not deducted, -1 none. The
// sections lie in ascending station order, so the search starts where the stake could match and
// stops past the station tolerance.
int FindSectionAtStake(const CHdm& model, double mileage)
{
    const int size = model.m_arDDmSj.GetSize();
    const int first = std::max(model.m_nCalcFirst, 0);
    // m_nCalcLast is inclusive while end is exclusive, and both ends are clamped to the array.
    // With a range of 3 to 9 and 8 sections, indexes 3 to 7 are searched. The return below also
    // keeps element 0 of an empty array from being addressed.
    const int end = std::min(model.m_nCalcLast + 1, size);
    if (first >= end)
        return -1;
    const CHdm::CDDmSj* sections = &model.m_arDDmSj[0];
    // Comparing with <= skips a section lying exactly the tolerance behind, which keeps the match
    // strict. For 1250 the search starts at the first station greater than 1249.99999.
    const CHdm::CDDmSj* from = std::lower_bound(
        sections + first, sections + end, mileage - kSameStakeTolerance,
        [](const CHdm::CDDmSj& section, double value) { return section.m_Zh.station <= value; });
    const double tolerance = model_host::StationTolerance();
    for (const CHdm::CDDmSj* section = from; section != sections + end; ++section) {
        const double ahead = section->m_Zh.station - mileage;
        if (ahead > tolerance || ahead >= kSameStakeTolerance)
            break;
        // A deducted section has a negative m_nCapKind; it is passed over and the next one within
        // tolerance is tried.
        if (section->m_nCapKind >= 0)
            return static_cast<int>(section - sections);
    }
    return -1;
}

} // namespace

// The grid is stored first, then the undo step is pushed, then ComputeStored takes the value that
// storing returned. Callers run this once after their whole loop, so a batch makes a single push.
void CDataView::StoreUndoAndCompute()
{
    const int stored = StoreGridToDoc(TRUE);
    PushUndoAndUpdateButtons();
    ComputeStored(stored);
}

// Leaves the row as it is, without a message, when the stake is empty, unplaced or matches no
// usable section. g_pHdm must be set, which OnFetchCappingData checks.
void CDataView::FetchCappingOfRow(int row)
{
    double mileage = 0.0;
    if (!ParseTypedStake(m_List.GetCellText(row, 1), mileage))
        return;
    const int section = FindSectionAtStake(*g_pHdm, mileage);
    if (section >= 0)
        FetchAutoDesignLines(section, row);
}

void CDataView::OnFetchCappingData()
{
    if (!g_pHdm)
        return;
    CHdm& model = *g_pHdm;
    if (!model.m_bPrepared && !model.PrepareSections())
        return;
    if (model.m_nCalcFirst < 0) {
        AfxMessageBox("指定的计算区间内无横断面地面线数据。", MB_OK);
        return;
    }
    const int choice = ShowMessageDlg("请选择", kFetchQuestion, "取消", "当前行", "全部行", "全部断面");
    const int rows = m_List.GetRowCount();
    if (choice == FetchCurrentRow) {
        const int row = m_List.GetCurRow();
        // The last row is not a data row: with 5 rows, only 0 to 3 are accepted.
        if (row < 0 || row >= rows - 1) {
            AfxMessageBox("请先选择一行数据并输入桩号。", MB_OK);
            return;
        }
        const CString& stake = m_List.GetCellText(row, 1);
        if (stake.IsEmpty()) {
            AfxMessageBox("请先输入桩号。", MB_OK);
            return;
        }
        double mileage = 0.0;
        if (!ParseTypedStake(stake, mileage)) {
            AfxMessageBox("该桩号不存在。", MB_OK);
            return;
        }
        CWaitCursor wait;
        FetchCappingOfRow(row);
        StoreUndoAndCompute();
    } else if (choice == FetchAllRows) {
        if (rows < 2) {
            AfxMessageBox("请先输入桩号。", MB_OK);
            return;
        }
        CWaitCursor wait;
        for (int row = 0; row < rows - 1; ++row)
            FetchCappingOfRow(row);
        StoreUndoAndCompute();
    } else if (choice == FetchAllSections) {
        if (model.m_arDmx.GetSize() == 0) {
            AfxMessageBox("请先输入横断面地面线数据。", MB_OK);
            return;
        }
        CWaitCursor wait;
        // Deducted sections get no design, so the rebuilt table leaves them out.
        std::vector<int> capped;
        // One index addresses both a section and its ground line, so the loop must stay within
        // both arrays. A range ending at 20 with 18 sections and 15 ground lines stops at 14.
        const int last = std::min({model.m_nCalcLast, model.m_arDDmSj.GetSize() - 1, model.m_arDmx.GetSize() - 1});
        for (int i = model.m_nCalcFirst; i <= last; ++i)
            if (model.m_arDDmSj[i].m_nCapKind >= 0)
                capped.push_back(i);
        // The table is first replaced with bare stakes, so each section has its row before its
        // design lines are fetched. Row k belongs to section capped[k] in both passes.
        m_List.SetRows(static_cast<int>(capped.size()), [&](int row, CStringArray& texts) {
            texts[1] = model.m_arDmx[capped[row]].m_strStation;
        });
        for (int row = 0; row < static_cast<int>(capped.size()); ++row)
            FetchAutoDesignLines(capped[row], row);
        StoreUndoAndCompute();
    }
}

// The model fits its own record and the cell then takes the text from m_arEditSjx, so grid row and
// record index must agree. An empty result means success; on failure the cell keeps its text.
CString CDataView::FitDesignLineOfRow(int row, bool left)
{
    CHdm& model = *g_pHdm;
    const CString reason = model.FitDesignLineToGround(row, left ? 1 : 0);
    if (reason.IsEmpty() && row < model.m_arEditSjx.GetSize()) {
        const CHdm::CStrSjx& record = model.m_arEditSjx[row];
        m_List.SetCellText(row, left ? kLeftDesignColumn : kRightDesignColumn,
                           left ? record.m_strDesignL : record.m_strDesignR);
    }
    return reason;
}

// The side text closes the bracket opened before the stake, and the trailing line break lets
// several failures be joined. spacedSlash changes the left side's wording only.
CString CDataView::DesignLineFitFailure(int row, bool left, const CString& reason, bool spacedSlash) const
{
    const CArray<CHdm::CStrSjx>& records = g_pHdm->m_arEditSjx;
    const CString stake = row < records.GetSize() ? records[row].m_strStation : m_List.GetCellText(row, 1);
    const char* side = left ? (spacedSlash ? ")左侧设计线截断 / 延伸失败: " : ")左侧设计线截断/延伸失败: ")
                            : ")右侧设计线截断/延伸失败: ";
    return "桩号(" + stake + side + reason + "\r\n";
}

void CDataView::OnExtendDesignLine()
{
    if (!g_pHdm)
        return;
    const int row = m_List.GetCurRow();
    const int column = m_List.GetCurCol();
    if (row < 0 || row > m_List.GetRowCount() - 2) {
        AfxMessageBox("请先选择一行数据进行延伸或截断。", MB_OK);
        return;
    }
    if (column != kLeftDesignColumn && column != kRightDesignColumn)
        return;
    CHdm& model = *g_pHdm;
    if (!model.m_bDesignLinesMade && !model.GenerateDesignLines())
        return;
    const bool left = column == kLeftDesignColumn;
    CString reason;
    {
        // This scope ends the wait cursor before the failure message opens. Storing and the undo
        // push happen on success only.
        CWaitCursor wait;
        reason = FitDesignLineOfRow(row, left);
        if (reason.IsEmpty()) {
            StoreUndoAndCompute();
            return;
        }
    }
    AfxMessageBox("第" + FormatInt(row + 1) + "行" + DesignLineFitFailure(row, left, reason, left), MB_OK);
}

void CDataView::ExtendDesignLines()
{
    if (!g_pHdm)
        return;
    const int rows = m_List.GetRowCount();
    if (rows < 2) {
        AfxMessageBox("无设计线数据需要延伸与截断。", MB_OK);
        return;
    }
    // Asked after the empty-table test, so the question does not appear when there is nothing to
    // fit. A refusal ends the command before the model is used.
    if (!AskToUnlock(kUnlockToUseQuestion))
        return;
    CHdm& model = *g_pHdm;
    if (!model.m_bDesignLinesMade && !model.GenerateDesignLines())
        return;
    const int choice = ShowMessageDlg("请选择", kExtendQuestion, "取消", "所选行", "全部行", "");
    if (choice == ExtendCancel)
        return;
    // The grid flags the rows of a block of cells too; only rows selected whole count.
    const bool wholeRows = m_List.m_nSelMode == 1 || m_List.m_nSelMode == 7;
    // The size test guards the index when the selection array is shorter than the grid.
    const auto chosen = [&](int row) {
        return choice == ExtendAllRows ||
               (wholeRows && row < m_List.m_arrRowSel.GetSize() && m_List.m_arrRowSel[row] != 0);
    };
    int row = 0;
    // Stops at the first chosen row, or at rows - 1 if there is none; the fitting loop continues
    // from here.
    while (row < rows - 1 && !chosen(row))
        ++row;
    if (row == rows - 1) {
        AfxMessageBox("请先选择要延伸/截断的数据。", MB_OK);
        return;
    }
    CWaitCursor wait;
    CString errors;
    for (; row < rows - 1; ++row) {
        if (!chosen(row))
            continue;
        model.ReadAheadOfFit(row);
        for (const bool left : {true, false}) {
            const CString reason = FitDesignLineOfRow(row, left);
            if (!reason.IsEmpty())
                errors += DesignLineFitFailure(row, left, reason, false);
        }
    }
    if (!errors.IsEmpty())
        ShowMessageDlg("错误", errors, "退出");
    // Rows that fitted are stored even if others failed, unlike in OnExtendDesignLine.
    StoreUndoAndCompute();
}
