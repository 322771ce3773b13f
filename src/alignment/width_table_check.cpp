/*
 * Checks the road-width input and turns its typed texts into numbers and row links; it also
 * rewrites the width rows of old project files as edge-line input. Width type 1 takes its widths
 * from the edge lines, which build their own elements, and the other types take them from the
 * table of change points. The table is read from top to bottom, because stations, transition types
 * and plate links all depend on the rows above. m_bWidthsDone becomes 1 only when the chosen input
 * has passed whole.
 */
#include "alignment/pmzd_view.h"

#include "alignment/input_columns.h"
#include "alignment/width_crossfall_lookup.h"

#include "model/model_host.h"

int CPmZdView::CheckWidthData()
{
    // Cleared before anything is read, so that each failing exit leaves the widths marked as not
    // done. An empty table also leaves it 0, although the method then returns 1.
    m_bWidthsDone = 0;

    if (m_BzhHdm.m_nWidthType == 1) {
        for (int side = 0; side < 2; ++side) {
            CArray<CDlBx>& lines = side == 0 ? m_arrDlBxLeft : m_arrDlBxRight;
            for (int i = 0; i < lines.GetSize(); ++i) {
                const CString message = lines[i].BuildElements();
                if (!message.IsEmpty()) {
                    ActivateTable("", message);
                    model_host::ShowNoDrawingText(message);
                    return 0;
                }
            }
        }
        m_bWidthsDone = 1;
        return 1;
    }

    const int rowCount = m_arrLkData.GetSize();
    if (rowCount == 0) {
        ActivateTable("LK", "");
        return 1;
    }

    const int elementCount = GetPlanElementCount();
    if (!m_bPlanDone)
        return 0;
    if (elementCount == 0) {
        ActivateTable("LK", "在输入路宽数据前请先计算平面数据!");
        return 0;
    }

    const int leftCount = m_BzhHdm.m_arrLeft.GetSize();
    const int rightCount = m_BzhHdm.m_arrRight.GetSize();
    // For each plate, the index of the latest row that gives it a value; carried from row to row
    // while the table is read.
    CArray<int> leftLast;
    CArray<int> rightLast;
    leftLast.SetSize(leftCount);
    rightLast.SetSize(rightCount);
    // The type in force, inherited by rows that leave the transition blank: "三次", blank, "线性" give
    // 1, 1, 0.
    int transition = 0;

    CString message;
    for (int r = 0; r < rowCount; ++r) {
        CLkHpData& row = m_arrLkData[r];
        CString faults;
        if (row.m_strStation.IsEmpty())
            faults += "  桩号必须输入；\r\n";
        row.m_dStation = ParseStation(row.m_strStation);
        if (row.m_dStation < -1e9) {
            faults += "  该桩号不存在，请与断链数据校核；\r\n";
        } else if (r > 0) {
            // Stations must strictly increase. A sudden change of width is therefore entered as
            // two rows a tiny distance apart, never as two rows at one station.
            const double previous = m_arrLkData[r - 1].m_dStation;
            if (row.m_dStation == previous)
                faults += "  该桩所对应的里程不应与上一桩号相同，如果是宽度突变，请将桩号做微量变化；"
                          "如果是分幅或分板块导入的数据，可以点“辅助”，再选择合并分幅数据。\r\n";
            else if (row.m_dStation < previous)
                faults += "  该桩所对应的里程应大于上一桩号所对应的里程，如果只是里程混乱，可以点排序"
                          "功能；如果是分幅或分板块导入的数据，可以点“辅助”，再选择合并分幅数据。\r\n";
        }

        if (!row.m_strTransition.IsEmpty()) {
            if (row.m_strTransition.Find("线性") >= 0)
                transition = 0;
            else if (row.m_strTransition.Find("三次") >= 0)
                transition = 1;
            else if (row.m_strTransition.Find("四次") >= 0)
                transition = 2;
            else
                faults += "  不支持的过渡方式；\r\n";
        }
        row.m_nTransitionType = transition;

        // Both sides are fitted to the plate counts of the standard cross-section, so the rows
        // follow when a plate is added or removed there.
        row.m_arrLeft.SetSize(leftCount);
        row.m_arrRight.SetSize(rightCount);
        for (int side = 0; side < 2; ++side) {
            CArray<CLkHpData::CBk>& entries = side == 0 ? row.m_arrLeft : row.m_arrRight;
            const CArray<CBzhHdm::CBk>& plates = side == 0 ? m_BzhHdm.m_arrLeft : m_BzhHdm.m_arrRight;
            CArray<int>& last = side == 0 ? leftLast : rightLast;
            for (int j = 0; j < entries.GetSize(); ++j) {
                CLkHpData::CBk& entry = entries[j];
                entry.m_nNextRow = -1;
                if (!entry.m_strText.IsEmpty()) {
                    // The limit of -1e-10 lets a rounding error pass as zero: -1e-12 is accepted
                    // and -0.01 refused.
                    if (!ReadKeptNumber(whole_line_columns::kPlateWidth, entry.m_strText, entry.m_dValue))
                        faults += "  " + KeptTextFault(whole_line_columns::kPlateWidth, entry.m_strText) + "；\r\n";
                    else if (entry.m_dValue < -1e-10)
                        faults += "  板块宽度不允许为负；\r\n";
                    LinkTypedEntry(m_arrLkData, r, side, j, &last[j]);
                } else if (r == 0) {
                    // The first row gives every plate a value: where nothing is typed, the plate's
                    // standard width is used. Later blanks can therefore point back to some row.
                    last[j] = 0;
                    entry.m_dValue = plates[j].m_dWidth;
                }
                // A plate typed in rows 0 and 3 only gets 0 here in rows 1 and 2, and 3 in row 3.
                entry.m_nPrevRow = last[j];
            }
        }

        // The check stops at the first row with faults but tells all of that row's faults
        // together. The number shown counts from 1.
        if (!faults.IsEmpty()) {
            message.Format("路宽变化数据第%d变化点处发现错误：\r\n", r + 1);
            message += faults;
            break;
        }
    }

    ActivateTable("LK", message);
    if (!message.IsEmpty())
        return 0;
    m_bWidthsDone = 1;
    return 1;
}

// Moves each typed width into the input text of its plate's edge line, for files up to version
// 1050. Station K1+000, width 3.5 and transition "线性" append "K1+000,3.5,,,线性,|". The call empties
// the lines first and the table last, so a second call would leave both without input.
void CPmZdView::ConvertLegacyWidthRows()
{
    const int version = model_host::FileVersion();
    if (version > 1050)
        return;
    // The texts change under the edge lines, so whatever they built is stale.
    for (CDlBx& line : m_arrDlBxLeft) {
        line.m_strInput.Empty();
        line.Reset();
    }
    for (CDlBx& line : m_arrDlBxRight) {
        line.m_strInput.Empty();
        line.Reset();
    }

    CString transition;
    // A blank transition means the one of the row above, but a record stands alone in its line, so
    // the inherited text is written out in each.
    for (const CLkHpData& row : m_arrLkData) {
        if (!row.m_strTransition.IsEmpty())
            transition = row.m_strTransition;
        for (int side = 0; side < 2; ++side) {
            const CArray<CLkHpData::CBk>& entries = side == 0 ? row.m_arrLeft : row.m_arrRight;
            CArray<CDlBx>& lines = side == 0 ? m_arrDlBxLeft : m_arrDlBxRight;
            for (int j = 0; j < entries.GetSize() && j < lines.GetSize(); ++j) {
                if (entries[j].m_strText.IsEmpty())
                    continue;
                lines[j].m_strInput +=
                    row.m_strStation + "," + entries[j].m_strText + ",,," + transition + ",|";
            }
        }
    }
    m_arrLkData.RemoveAll();
}
