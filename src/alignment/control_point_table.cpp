/*
 * Checks the control point table and answers searches in it by name, by typed coordinates or by
 * nearness. The check derives numbers, a station from coordinates or coordinates from a station,
 * and sets a done flag on success. The three searches run the check themselves when the flag is
 * not set and find nothing if it fails, so they read only rows that have passed.
 */
#include "alignment/pmzd_view.h"

#include "alignment/input_columns.h"
#include "geometry/number_text.h"
#include "model/model_host.h"

BOOL CPmZdView::CheckControlPoints()
{
    m_bControlPointsDone = 0;
    model_host::ShowNoDrawingText("");
    if (!m_bPlanDone && !ComputePlan())
        return FALSE;
    // An empty table passes but leaves the done flag at 0, so the searches come back here on their
    // next call and then find nothing.
    if (m_arrKzd.GetSize() == 0)
        return TRUE;

    // The fault of row i, empty when the row is sound.
    auto checkRow = [this](int i) -> CString {
        CKzd& point = m_arrKzd[i];
        const CString n = FormatInt(i + 1);
        point.m_dStation = -1e10;
        if (point.m_strName.IsEmpty())
            return "第" + n + "行数据中点名必须输入。";
        // Names are compared with earlier rows only, so the later of two equal names is the one
        // reported.
        for (int j = 0; j < i; ++j) {
            if (m_arrKzd[j].m_strName == point.m_strName)
                return "第" + n + "行数据中点名不能与第" + FormatInt(j + 1) + "行点名相同";
        }

        // A point is placed where its whole texts say, or not at all.
        if (const CString untaken = UntakenTextFaults<CKzd>(point, whole_line_columns::kControlPoints); !untaken.IsEmpty())
            return RowFaultHead("控制点数据", i + 1, "点名", point.m_strName) + "\n" + untaken;
        // Entries 1, 2 and 3 of the column list have to stay X, Y and H for these three reads.
        ReadKeptNumber(whole_line_columns::kControlPoints[1].column, point.m_strX, point.m_dX);
        ReadKeptNumber(whole_line_columns::kControlPoints[2].column, point.m_strY, point.m_dY);
        ReadKeptNumber(whole_line_columns::kControlPoints[3].column, point.m_strH, point.m_dH);
        const bool hasX = !point.m_strX.IsEmpty();
        if (hasX != !point.m_strY.IsEmpty())
            return "第" + n + "行数据中X、Y坐标应同时输入或同时不输。";
        // Typed coordinates take precedence: the station text is used to place the point only when
        // X and Y are both blank.
        if (hasX) {
            // A point away from the line is still a control point; it only has no station.
            CZh foot;
            if (ProjectPoint(point.m_dX, point.m_dY, &foot, -1e10, ProjectNearest))
                point.m_dStation = foot.station;
        } else if (!point.m_strStation.IsEmpty()) {
            const double station = ParseStation(point.m_strStation);
            if (!(station > -1e9))
                return "第" + n + "行数据中所输入的桩号有误。";
            point.m_dStation = station;
            CZh zh;
            zh.station = station;
            if (!EvaluatePlan(zh, false))
                return "第" + n + "行数据中输入了桩号" + point.m_strStation +
                       "但不在平面设计线范围内。";
            point.m_dX = zh.x;
            point.m_dY = zh.y;
        }
        if (point.m_strH.IsEmpty())
            return "第" + n + "行数据中高程H必须输入。";
        return "";
    };

    // Stops at the first faulty row; the rows after it are not derived again.
    CString error;
    for (int i = 0; i < m_arrKzd.GetSize() && error.IsEmpty(); ++i)
        error = checkRow(i);

    if (!error.IsEmpty()) {
        model_host::ShowNoDrawingText("全线测设控制点数据有误或尚未输入完整：\n" + error);
        model_host::MarkControlPoints(false);
        return FALSE;
    }
    model_host::ShowNoDrawingText("");
    model_host::MarkControlPoints(true);
    m_bControlPointsDone = 1;
    return TRUE;
}

// Returns an index into the table, or -1 for a blank or unknown name and for a table that fails
// its check.
int CPmZdView::FindControlPoint(CString name)
{
    if (!m_bControlPointsDone && !CheckControlPoints())
        return -1;
    if (name.IsEmpty())
        return -1;
    for (int i = 0; i < m_arrKzd.GetSize(); ++i) {
        if (m_arrKzd[i].m_strName == name)
            return i;
    }
    return -1;
}

// On FALSE the point is left in its default state, never half filled.
BOOL CPmZdView::LookupControlPoint(CString text, CKzd* point)
{
    *point = CKzd();
    if (!m_bControlPointsDone && !CheckControlPoints())
        return FALSE;
    if (text.IsEmpty())
        return FALSE;

    // "P1" is searched as a name, "100;200" gives X and Y, and "P1;100;200;15" gives name, X, Y
    // and H.
    CStringArray parts;
    SplitString(text, parts, ';');
    if (parts.GetSize() == 1) {
        for (int i = 0; i < m_arrKzd.GetSize(); ++i) {
            if (m_arrKzd[i].m_strName == text) {
                *point = m_arrKzd[i];
                return TRUE;
            }
        }
        return FALSE;
    }
    // "X;Y" or "name;X;Y[;H]": a point typed where a control point's name would go.
    const int first = parts.GetSize() == 2 ? 0 : 1;
    if (parts[first].IsEmpty() || parts[first + 1].IsEmpty())
        return FALSE;
    if (first == 1)
        point->m_strName = parts[0];
    point->m_strX = parts[first];
    point->m_strY = parts[first + 1];
    if (parts.GetSize() >= 4)
        point->m_strH = parts[3];
    // A point typed whole or none: no coordinate is taken from the digits before a slip.
    if (FirstUntakenText<CKzd>(*point, whole_line_columns::kControlPoints)) {
        *point = CKzd();
        return FALSE;
    }
    // A typed point is not projected, so its station stays at -1e10; without a fourth part its
    // level stays not a number.
    point->m_dX = TakenNumber(*point, &CKzd::m_strX, whole_line_columns::kControlPoints);
    point->m_dY = TakenNumber(*point, &CKzd::m_strY, whole_line_columns::kControlPoints);
    if (parts.GetSize() >= 4)
        point->m_dH = TakenNumber(*point, &CKzd::m_strH, whole_line_columns::kControlPoints);
    return TRUE;
}

int CPmZdView::FindNearestControlPoint(double x, double y, bool withCoordinatesOnly, int skip)
{
    if (!m_bControlPointsDone && !CheckControlPoints())
        return -1;
    if (m_arrKzd.GetSize() == 0)
        return -1;
    // Distances are compared squared, so this start value limits the search to points less than
    // 100000 away.
    double best = 1e10;
    int result = -1;
    for (int i = 0; i < m_arrKzd.GetSize(); ++i) {
        if (i == skip)
            continue;
        const CKzd& point = m_arrKzd[i];
        if (withCoordinatesOnly && (point.m_strX.IsEmpty() || point.m_strY.IsEmpty()))
            continue;
        const double d = (point.m_dX - x) * (point.m_dX - x) + (point.m_dY - y) * (point.m_dY - y);
        // The strict comparison keeps the earlier row on a tie and passes over coordinates that
        // are not numbers.
        if (d < best) {
            best = d;
            result = i;
        }
    }
    return result;
}
