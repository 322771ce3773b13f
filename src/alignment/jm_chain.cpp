/*
 * Lays the plan element chain from a table whose rows give kind, station, coordinates, azimuth and
 * radii. Station, position and azimuth run along from row to row: a typed value replaces the
 * running one, a blank cell receives it, and the end of each laid element supplies the values for
 * the next row. Typed coordinates are first compared with the computed ones, and a mismatch stops
 * the build with a message. The last row closes the chain with a zero-length end marker. Success
 * shows in both the return value and m_bPlanDone.
 */
#include "alignment/jm_row.h"
#include "alignment/pm_element.h"
#include "geometry/number_text.h"
#include "model/model_host.h"

#include <cmath>

namespace {

const char* const kSpiralRadiusRule =
    "通常如果该缓和曲线前接同向圆曲线，则开始半径填写前圆曲线半径，如果后接同向圆曲线，则结束半径"
    "可填写后圆半径，接直线或接反向曲线则填写0表示无穷大。按右键可由缓和曲线参数反算半径。";

CString D8(double value)
{
    return FormatDouble(value, -8);
}

CString N(int value)
{
    return FormatInt(value);
}

// A radius of 0 in the table stands for infinity; 1e20 lets the element treat a straight end as a
// very flat arc.
double ElementRadius(double radius)
{
    return radius <= 0.0 ? 1e20 : radius;
}

} // namespace

int CPmZdView::BuildChainFromElementRows()
{
    model_host::StartPlanDrawing();
    // The old chain and its index go before the first test that can fail, so a failed build never
    // leaves the previous plan in place. Elements laid before a later error do remain, with
    // m_bPlanDone still 0.
    m_bPlanDone = 0;
    m_arrPmElement.RemoveAll();
    DropPlanChainIndex();
    if (!m_bChainBreaksDone && !CheckChainBreaks())
        return 0;
    const int n = m_arrJm.GetSize();
    if (n == 0) {
        m_bPlanDone = 1;
        return 1;
    }
    // A single row has no following row to end its element, so nothing is laid and no message is
    // given.
    if (n == 1)
        return 0;

    const double tolerance = m_dStationTolerance;
    double station = m_arrJm[0].m_dStation;
    double x = m_arrJm[0].m_dX;
    double y = m_arrJm[0].m_dY;
    double azimuth = m_arrJm[0].m_dAzimuth;
    CPmElement previousDraft;
    CString message;

    for (int i = 0; i < n; ++i) {
        CJm& row = m_arrJm[i];
        if (!row.m_strStation.IsEmpty())
            station = row.m_dStation;
        else
            row.m_dStation = station;

        if (i > 0) {
            if (!row.m_strX.IsEmpty()) {
                const double dx = std::fabs(x - row.m_dX);
                const double dy = std::fabs(y - row.m_dY);
                // With a tolerance of 0.01, a computed x that is 0.004 off passes and the typed x
                // takes over below, which keeps small errors from adding up along the chain.
                if (dx > tolerance || dy > tolerance) {
                    CString text = "当前桩号所输入的坐标为：x=" + row.m_strX + " y=" + row.m_strY +
                                   " 方位角=" + row.m_strAzimuth +
                                   "，但根据上一线元计算得本桩号处坐标为：x=" + D8(x) + " y=" +
                                   D8(y) + "，为防止发生错误，请检查数据的准确性。";
                    const CJm& before = m_arrJm[i - 1];
                    // The spiral's length and parameter are worth quoting only if the previous row
                    // was really laid as a spiral; a row skipped for its zero length is left out.
                    if (before.m_strKind.Find("缓") >= 0 && previousDraft.m_cType == 'H' &&
                        previousDraft.m_dLength > 1e-6) {
                        text += "\r\n  第" + N(i) + "行缓和曲线长度L = " +
                                D8(previousDraft.m_dLength) + "，如与设计不符，则第" + N(i) +
                                "行或第" + N(i + 1) + "行桩号输入有误。请对照是否存在断链。" +
                                "\r\n  第" + N(i) + "行缓和曲线参数A = " + D8(previousDraft.m_dA) +
                                "，如与设计不符，则该行缓和曲线的开始或结束半径有误。";
                        if (i == 1)
                            text += "可在输入第1与第2行的桩号与方位角(至少精确到毫米与秒)后，尝试先不"
                                    "输入半径，由软件智能推算，有不符再修改半径。";
                        else if (i == n - 1)
                            text += "可在输入最后两行的桩号与方位角(至少精确到毫米与秒)后，尝试先不输"
                                    "入半径，由软件智能推算，有不符再修改半径。";
                        else
                            text += "可尝试先不输入半径，由软件智能推算，有不符再修改半径。";
                        text += kSpiralRadiusRule;
                    }
                    // The start of the previous element was itself computed, so the fault may lie
                    // further back; quoting that start lets the user check it.
                    if (before.m_strX.IsEmpty())
                        text += "\r\n\r\n  第" + N(i) +
                                "行数据未输入坐标,从前一线元计算得本桩号处坐标为：x=" +
                                D8(previousDraft.m_dStartX) + " y=" + D8(previousDraft.m_dStartY) +
                                "，如与设计不符，则在该行之前的线元已经输入错误。建议尽可能多地输入"
                                "各线元的坐标，以更便于软件自动复核出错位置，并可控制误差的累积。";
                    if (dx <= 0.1 && dy <= 0.1)
                        text += "\r\n\r\n  如果数据精度不足，可尝试在项目设置中将“桩号允许偏差”"
                                "适当改大。";
                    message.Format("计算第%d行数据时出错，%s", i + 1, (const char*)text);
                    ActivateTable("PM", message);
                    return 0;
                }
                x = row.m_dX;
                y = row.m_dY;
            } else {
                row.m_dX = x;
                row.m_dY = y;
            }
            if (!row.m_strAzimuth.IsEmpty())
                azimuth = row.m_dAzimuth;
            else
                row.m_dAzimuth = azimuth;
        }

        CPmElement draft;
        draft.m_dStartX = x;
        draft.m_dStartY = y;
        draft.m_dStartAzimuth = azimuth;
        draft.m_dStartMileage = station;
        draft.m_dA = 0.0;
        draft.m_dStartRadius = ElementRadius(row.m_dStartRadius);
        draft.m_dEndRadius = ElementRadius(row.m_dEndRadius);
        draft.m_nTurn = row.m_nTurn;

        // The type ' ' marks the end of the chain. It carries the final station, position and
        // azimuth, and whatever kind or radii the last row has are ignored.
        if (i == n - 1) {
            draft.m_cType = ' ';
            draft.m_dLength = 0.0;
            draft.m_dStartRadius = 1e20;
            draft.m_dEndRadius = 1e20;
            draft.ComputeEnd();
            m_arrPmElement.Add(draft);
            m_bPlanDone = 1;
            return 1;
        }

        const CJm& next = m_arrJm[i + 1];
        // Stays at -1 when the next station is blank, which makes the element be fitted to the
        // next coordinates below.
        double length = -1.0;
        if (!next.m_strStation.IsEmpty()) {
            length = next.m_dStation - station;
            if (length < -1e-6) {
                // The row at fault is the next one, hence i + 2 when counting from 1.
                message.Format("计算第%d线元时出错，%s", i + 2,
                               "该行所输入的桩号不应比前一行小，如为长链后重复桩号的后一个，可前加*"
                               "表示。");
                ActivateTable("PM", message);
                return 0;
            }
            // Two rows with the same station enclose no element. The running values simply pass on
            // to the next row, which may replace them with its own.
            if (length < 1e-6) {
                previousDraft = draft;
                previousDraft.m_dLength = length;
                continue;
            }
        }
        draft.m_dLength = length;

        if (row.m_strKind == "直线")
            draft.m_cType = 'Z';
        else if (row.m_strKind.Find("圆") >= 0)
            draft.m_cType = 'Y';
        else if (row.m_strKind.Find("缓") >= 0)
            draft.m_cType = 'H';

        bool fit = false;
        if (length < 0.0) {
            if (next.m_strX.IsEmpty()) {
                message.Format("计算第%d线元时出错，%s", i + 1,
                               "下一行桩号如果不输入，则必须必须输入下一行的坐标。");
                ActivateTable("PM", message);
                return 0;
            }
            // Fitting is also used when the length is known but the start azimuth is blank and
            // both ends have typed coordinates, since the two points then determine the direction
            // better than the running azimuth.
            fit = true;
        } else if (row.m_strAzimuth.IsEmpty() && !row.m_strX.IsEmpty() && !next.m_strX.IsEmpty()) {
            fit = true;
        }
        if (fit) {
            const CString error = FitElementToPoint(draft, next.m_dX, next.m_dY);
            if (!error.IsEmpty()) {
                message.Format("计算第%d线元时出错，%s", i + 1, (const char*)error);
                ActivateTable("PM", message);
                return 0;
            }
            // The fitted direction goes back into the row, replacing the running azimuth stored
            // there earlier.
            row.m_dAzimuth = draft.m_dStartAzimuth;
        }

        // A kind the check let through unrecognised lays nothing rather than an end marker
        // in the middle of the chain.
        if (draft.m_dLength > 1e-6 && draft.m_cType != ' ') {
            if (!draft.ComputeEnd().IsEmpty()) {
                message.Format("计算第%d线元时出错，缓和曲线长度或开始与结束半径有误：", i + 1);
                message += "\r\n  1、缓和曲线长度L = " + D8(draft.m_dLength) + "，如与设计不符，则第" +
                           N(i + 1) + "行或第" + N(i + 2) + "行桩号输入有误，或检查断链数据。";
                // A spiral parameter that is practically zero points to the two radii rather than
                // the length, so the advice on radii is added only then.
                if (draft.m_cType == 'H' && draft.m_dA <= 1e-6) {
                    message += "\r\n  2、该行缓和曲线的开始或结束半径有误，开始与结束半径不可相等或过于"
                               "相近。";
                    if (!IsUsableRadius(row.m_dEndRadius) && next.m_strStartRadius.IsEmpty())
                        message += "可尝试不输入半径继续输入下一行数据，由软件智能判断缓和曲线半径;也可"
                                   "直接输入该行数据中的开始与结束半径。";
                    message += kSpiralRadiusRule;
                }
                ActivateTable("PM", message);
                return 0;
            }
            m_arrPmElement.Add(draft);
            x = draft.m_dEndX;
            y = draft.m_dEndY;
            azimuth = draft.m_dEndAzimuth;
            // Needed when the next row has no typed station: an element from 1000 with a fitted
            // length of 120 puts that row at 1120.
            station += draft.m_dLength;
        }
        previousDraft = draft;
    }
    return 0;
}
