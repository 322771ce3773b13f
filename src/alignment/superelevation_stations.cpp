// The superelevation feature station: where, between a row of standard crossfall and a row of full
// superelevation, the outer carriageway has risen to the standard crossfall, so that the whole
// cross-section lies in one plane from there on.

#include "alignment/width_crossfall_row.h"
#include "geometry/number_text.h"

#include <cmath>

CString CPmZdView::InsertSuperelevationStations(int row)
{
    if (row < 1 || row >= m_arrHpData.GetSize())
        return "请选择要在前一行插入特征桩的一行数据";
    // The values read below are the check's; those of an earlier check may belong to other rows.
    if (!m_bCrossfallsDone && !CheckCrossfallChanges())
        return m_strLastReport;

    const int leftLane = m_BzhHdm.m_nLeftCarriageway;
    const int rightLane = m_BzhHdm.m_nRightCarriageway;
    if (leftLane < 0 || rightLane < 0)
        return "项目设置的道路板块中左右两侧都应设置车道，才能插入超高特征桩。";
    for (int r = row - 1; r <= row; ++r) {
        if (m_arrHpData[r].m_arrLeft.GetSize() <= leftLane ||
            m_arrHpData[r].m_arrRight.GetSize() <= rightLane)
            return "当前行与前一行没有车道的横坡数据，无法插入超高特征桩。";
    }

    // Standard: both carriageways fall alike. Full: one rises as much as the other falls.
    double standard = -1e10;
    double full = -1e10;
    bool rightLow = false;
    bool fullIsLater = false;
    for (int r = row; r >= row - 1; --r) {
        const double left = m_arrHpData[r].m_arrLeft[leftLane].m_dValue;
        const double right = m_arrHpData[r].m_arrRight[rightLane].m_dValue;
        if (left == right && right < 0.0) {
            standard = right;
            fullIsLater = r != row;
        } else if (right == -left && right != 0.0) {
            full = std::fabs(right);
            rightLow = right < 0.0;
            fullIsLater = r == row;
        }
    }
    if (standard < -100.0 || full < -100.0)
        return "当前行与前一行的车道横坡应输入完整，且其中一行数据为标准横坡，另一行为全超高横坡。";
    const double s = std::fabs(standard);
    if (s >= full)
        return "全超高横坡要大于标准横坡才需要插入超高特征桩。";

    // The outer carriageway runs linearly from -s to +full and reaches +s after d.
    const double before = m_arrHpData[row - 1].m_dStation;
    const double after = m_arrHpData[row].m_dStation;
    const double d = (after - before) * 2.0 * s / (full + s);
    const double station = fullIsLater ? before + d : after - d;

    CLkHpData inserted;
    inserted.m_strStation = FormatStation(station, 0, -100);
    inserted.m_arrLeft.SetSize(m_BzhHdm.m_arrLeft.GetSize());
    inserted.m_arrRight.SetSize(m_BzhHdm.m_arrRight.GetSize());
    const CString magnitude = FormatDouble(s * 100.0, -m_nSlopeDecimals);
    inserted.m_arrLeft[leftLane].m_strText = rightLow ? magnitude : "-" + magnitude;
    inserted.m_arrRight[rightLane].m_strText = rightLow ? "-" + magnitude : magnitude;
    m_arrHpData.InsertAt(row, inserted);
    // The check's links between rows now point at the wrong rows.
    m_bCrossfallsDone = 0;
    m_bWholeLineDone = 0;
    return CString();
}
