// The checks of the tables that hold values by stretch: over-fill, land widening, soil and rock
// classes (from a station on), and the drain-ditch slopes, topsoil clearing and earthwork
// deductions (from a start to an end station). Each resolves the stations into its rows and
// reports its first fault.

#include "alignment/pmzd_view.h"
#include "crosssection/hdm.h"
#include "crosssection/table_check_report.h"

#include "geometry/number_text.h"
#include "model/kept_columns.h"
#include "model/model_host.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kUnknownStation = -1e9;

// Rows from a station on: the stations must exist and rise row by row; soil and rock rows also
// add up to 100 percent.
template <class Row>
CString CheckStationRows(CArray<Row>& rows, const char* prefix, const char* missing)
{
    for (int i = 0; i < rows.GetSize(); ++i) {
        Row& row = rows[i];
        row.m_dStation = model_host::ParseStation(row.m_strStation);
        const char* suffix = nullptr;
        if (row.m_dStation < kUnknownStation)
            suffix = missing;
        else if (i > 0 && row.m_dStation <= rows[i - 1].m_dStation)
            suffix = "行数据的桩号不应比前一行小。";
        else if constexpr (requires { row.m_dPercent; }) {
            double sum = 0.0;
            for (double percent : row.m_dPercent)
                sum += percent;
            if (std::fabs(sum - 100.0) > 1e-6)
                suffix = "行数据的各比例之和不等于100%。";
        }
        if (suffix)
            return CString(prefix) + FormatInt(i + 1) + suffix;
    }
    return CString();
}

// The messages of a start-to-end table, each with the row number for "%d".
struct CStretchFaults {
    const char* noEnd;
    const char* noFirstStart;
    const char* unknownStart;
    const char* unknownEnd;
    const char* endNotAfterStart;
};

// Rows from a start to an end station; an empty start continues the row before, which
// continueRow completes. The first fault, or the empty text; sound counts the rows before it.
template <class Row, class Continue>
CString CheckStretchRows(CArray<Row>& rows, const CStretchFaults& faults, Continue continueRow, int& sound)
{
    CString message;
    sound = 0;
    for (int i = 0; i < rows.GetSize(); ++i) {
        Row& row = rows[i];
        const int n = i + 1;
        const char* fault = nullptr;
        if (row.m_strEndStation.IsEmpty()) {
            fault = faults.noEnd;
        } else if (row.m_strStartStation.IsEmpty() && i == 0) {
            fault = faults.noFirstStart;
        } else {
            if (row.m_strStartStation.IsEmpty()) {
                row.m_dStartStation = rows[i - 1].m_dEndStation;
                continueRow(row, rows[i - 1]);
            } else {
                row.m_dStartStation = model_host::ParseStation(row.m_strStartStation);
            }
            if (row.m_dStartStation < kUnknownStation) {
                fault = faults.unknownStart;
            } else {
                row.m_dEndStation = model_host::ParseStation(row.m_strEndStation);
                if (row.m_dEndStation < kUnknownStation)
                    fault = faults.unknownEnd;
                else if (row.m_dStartStation >= row.m_dEndStation)
                    fault = faults.endNotAfterStart;
            }
        }
        if (fault) {
            message.Format(fault, n);
            break;
        }
        sound = n;
    }
    return message;
}

// Where topsoil clearing ends on one side: the position named at the start of the text and the
// width added to it, or a plain offset; empty, else the refusal of a width that does not read whole.
CString ResolveClearingEnd(const CString& text, int& kind, double& width)
{
    static const struct {
        const char* word;
        int kind;
    } kPositions[] = {{"坡口坡脚", 1}, {"排水沟外", 2}, {"占地界", 3}};
    kind = 0;
    CString rest = text;
    if (text.IsEmpty())
        kind = 1;
    for (const auto& position : kPositions) {
        const CString word(position.word);
        if (kind == 0 && text.Left(word.GetLength()) == word) {
            kind = position.kind;
            rest = text.Mid(word.GetLength());
        }
    }
    if (!ReadTextNumber(rest, width).IsEmpty())
        return KeptTextFault(kSignedNumberInput, text);
    width = std::max(width, 0.0);
    return CString();
}

} // namespace

int CHdm::CheckLeftOverfill()
{
    return ReportTableCheck("HDM_LCHT", CheckStationRows(m_arChaoTian[0], "左超填数据发现错误：第",
                                                         "行数据的桩号不存在。"));
}

int CHdm::CheckRightOverfill()
{
    return ReportTableCheck("HDM_RCHT", CheckStationRows(m_arChaoTian[1], "右超填数据发现错误：第",
                                                         "行数据的桩号不存在。"));
}

int CHdm::CheckLandWidening()
{
    return ReportTableCheck("HDM_ZHDJK", CheckStationRows(m_arZhdJk, "占地加宽数据发现错误：第",
                                                          "行数据的桩号不存在。"));
}

int CHdm::CheckSoilClasses()
{
    return ReportTableCheck("HDM_TSHFLBL", CheckStationRows(m_arTshFlBl, "土石分类数据发现错误：第",
                                                            "行数据的桩号不存在"));
}

int CHdm::CheckDrainSlope(int bLeft)
{
    static const CStretchFaults kFaults = {
        "第%d排水沟拉坡数据发现错误：终点桩号必须输入。",
        "第%d排水沟拉坡数据发现错误：第一行数据起点桩号必须输入。",
        "第%d排水沟拉坡数据发现错误：起点桩号不存在。",
        "第%d排水沟拉坡数据发现错误：终点桩号不存在。",
        "第%d排水沟拉坡数据发现错误：终点桩号应大于起点桩号。",
    };
    int sound = 0;
    const CString message = CheckStretchRows(
        m_arPsgLp[bLeft ? 0 : 1], kFaults,
        [](CPsgLp& row, const CPsgLp& before) { row.m_dStartElev = before.m_dEndElev; }, sound);
    return ReportTableCheck(bLeft ? "HDM_LPSGLP" : "HDM_RPSGLP", message);
}

int CHdm::CheckDeductionRanges()
{
    model_host::RenewMainDrawing();
    CString message;
    for (int i = 0; i < m_arFlKchQj.GetSize(); ++i) {
        CFlKchQj& row = m_arFlKchQj[i];
        const char* ending = nullptr;
        if (row.m_strStartStation.IsEmpty()) {
            ending = "行必须输入扣除段的起点桩号";
        } else if ((row.m_dStartStation = model_host::ParseStation(row.m_strStartStation)) < kUnknownStation) {
            ending = "行输入的起点桩号不存在，请对照检查断链数据";
        } else if (i > 0 && m_arFlKchQj[i - 1].m_dEndStation > row.m_dStartStation) {
            // A range may start where the one before ends.
            ending = "行里程不应小于上一行。";
        } else if (row.m_strEndStation.IsEmpty()) {
            ending = "行必须输入扣除段的终点桩号";
        } else if ((row.m_dEndStation = model_host::ParseStation(row.m_strEndStation)) < kUnknownStation) {
            ending = "行输入的终点桩号不存在，请对照检查断链数据";
        } else if (row.m_dStartStation >= row.m_dEndStation) {
            ending = "行输入的终点里程应大于起点里程";
        }
        if (ending) {
            message = "方量扣除数据有误：第" + FormatInt(i + 1) + ending;
            break;
        }
    }
    return ReportTableCheck("HDM_FLKCHQJ", message, false);
}

int CHdm::CheckTopsoilRemoval()
{
    static const CStretchFaults kFaults = {
        "第%d行清除表土数据发现错误：终点桩号必须输入。",
        "第%d行清除表土数据发现错误：第一行数据起点桩号必须输入。",
        "第%d行清除表土数据发现错误：起点桩号不存在。",
        "第%d行清除表土数据发现错误：终点桩号不存在。",
        "第%d行清除表土数据发现错误：终点桩号应大于起点桩号。",
    };
    int sound = 0;
    CString message = CheckStretchRows(m_arQchBt, kFaults, [](CQchBt&, const CQchBt&) {}, sound);
    // Where stripping starts is an offset as the whole line reads one, read whole.
    if (const CPmZdView* line = model_host::WholeLineModel())
        for (int i = 0; i < sound; ++i) {
            const CQchBt& row = m_arQchBt[i];
            CString fault = line->OffsetTextFault(row.m_strClearStartL);
            if (fault.IsEmpty())
                fault = line->OffsetTextFault(row.m_strClearStartR);
            if (!fault.IsEmpty()) {
                message.Format("第%d行清除表土数据发现错误：", i + 1);
                message += fault + "。";
                sound = i;
            }
        }
    for (int i = 0; i < sound; ++i) {
        CQchBt& row = m_arQchBt[i];
        CString fault = ResolveClearingEnd(row.m_strClearEndL, row.m_nEndKindL, row.m_dEndValueL);
        if (fault.IsEmpty())
            fault = ResolveClearingEnd(row.m_strClearEndR, row.m_nEndKindR, row.m_dEndValueR);
        if (!fault.IsEmpty()) {
            message.Format("第%d行清除表土数据发现错误：%s。", i + 1, fault.GetString());
            sound = i;
        }
    }
    IndexTopsoilRows(sound);
    return ReportTableCheck("HDM_QCHBT", message);
}
