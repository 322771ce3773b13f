// The single-run levelling line: its sections between known heights, and its record table, which
// carries the heights along the line, spreads each section's misclosure over its set-ups and
// stores the adjusted heights in the rows.

#include "traverse/dx_model.h"

#include "model/kept_columns.h"
#include "model/result_table.h"
#include "platform/user_interaction.h"

#include <cmath>

namespace {

// A staff reading, which CheckInput found its column to take; 0 for an empty text.
double Reading(const CString& text)
{
    return TakenNumber(text);
}

} // namespace

// Cuts the line into sections at the known heights while checking which readings each row holds. A
// refusal returns 0 and leaves the sections found up to then in the array, so they count only
// after a return of 1. The rows are not changed; there must be at least one.
int CDxModel::CheckLevellingRecord()
{
    sections.RemoveAll();
    const int n = rows.GetSize();
    auto refuse = [&](const char* format, int row) {
        CString text;
        text.Format(format, row + 1, rows[row].name.GetString());
        AfxMessageBox(text);
        return 0;
    };
    const CUnit& first = rows[0];
    if (first.heightKnown != 1) {
        AfxMessageBox("第一点必须输入高程。");
        return 0;
    }
    if (first.textBacksight.IsEmpty() || !first.textForesight.IsEmpty() || !first.textIntermediate.IsEmpty()) {
        AfxMessageBox("第一点必须输入后视读数且不应输入前视和中视。");
        return 0;
    }
    if (!rows[n - 1].textBacksight.IsEmpty()) {
        AfxMessageBox("最后一点不应观测后视。");
        return 0;
    }
    // The height of the line of sight, carried from station to station and started again at
    // every known height.
    double sight = first.h + Reading(first.textBacksight);
    int start = 0;
    int stations = 0;
    for (int i = 1; i < n; ++i) {
        const CUnit& unit = rows[i];
        // An intermediate sight leaves the line of sight unchanged and adds no set-up, so the row
        // is passed over before the height and station steps.
        if (!unit.textIntermediate.IsEmpty()) {
            if (!unit.textForesight.IsEmpty() || !unit.textBacksight.IsEmpty())
                return refuse("第%d点(%s)输入了中视，不应输入前视或后视。", i);
            if (unit.heightKnown == 1)
                return refuse("第%d点(%s)是已知点且不是起点，必须输入前视。", i);
            continue;
        }
        if (unit.textForesight.IsEmpty())
            return refuse("第%d点(%s)应输入中视或前视。除第一点外必须输入中视或前视。", i);
        if (unit.textBacksight.IsEmpty() && i != n - 1)
            return refuse("第%d点(%s)应输入后视。除终点外凡输入了前视的都应输入后视。", i);
        // Uncorrected height: a sight at 101.500 with a foresight of 1.200 gives 100.300, and a
        // backsight of 1.400 there puts the next sight at 101.700.
        const double height = sight - Reading(unit.textForesight);
        if (unit.heightKnown != 1) {
            ++stations;
            if (!unit.textBacksight.IsEmpty())
                sight = height + Reading(unit.textBacksight);
            continue;
        }
        // A known height closes the section. The set-ups are the turning points plus one: two
        // turning points give 3, and arriving at 10.012 where 10.000 is known gives a closure of
        // 0.012 and -0.004 for each set-up.
        CDmShzhD section;
        section.startRow = start;
        section.endRow = i;
        section.stations = stations + 1;
        section.closure = height - unit.h;
        section.corrPerStation = -section.closure / section.stations;
        sections.Add(section);
        stations = 0;
        // No section is open now; the -1 remains only when the known point is the last row, and
        // then no open section is added below.
        start = -1;
        if (i != n - 1) {
            start = i;
            // Restarting from the known height keeps one section's misclosure out of the next.
            sight = unit.h + Reading(unit.textBacksight);
        }
    }
    if (rows[n - 1].heightKnown != 1) {
        CDmShzhD open;
        open.startRow = start;
        open.endRow = n - 1;
        sections.Add(open);
    }
    return 1;
}

// Needs the sections of a successful CheckLevellingRecord and changes rows as well as the table,
// since unknown points get their final height here. Sections must be taken in line order, because
// each starts at the point where the one before ended.
int CDxModel::MakeLevellingRecordTable(CResultTable& table, int heightDecimals, int heightDiffDecimals)
{
    const int n = rows.GetSize();
    const bool instrumentForm = hasIntermediateSights != 0;
    table.CreateTable(n, 8, "水准测量记录计算表", FALSE);
    if (instrumentForm) {
        table.SetColumn(1, "点名", "", 1);
        table.SetColumn(2, "水准尺读数", "后视(m)", 3);
        table.SetColumn(3, "", "中视(m)", 1);
        table.SetColumn(4, "", "前视(m)", 1);
        table.SetColumn(5, "视线高", "( m )", 1);
        table.SetColumn(6, "计算高程", "( m )", 1);
        table.SetColumn(7, "调整高程", "( m )", 1);
    } else {
        table.SetColumn(1, "点名", "", 1);
        table.SetColumn(2, "水准尺读数", "后视(m)", 2);
        table.SetColumn(3, "", "前视(m)", 1);
        table.SetColumn(4, "高差", "(m)", 1);
        table.SetColumn(5, "高差改正", "数(mm)", 1);
        table.SetColumn(6, "高差平差", "值(m)", 1);
        table.SetColumn(7, "高程", "( m )", 1);
    }
    table.SetColumn(8, "备注", "", 1);
    for (int i = 0; i < n; ++i) {
        const CUnit& unit = rows[i];
        table.SetCellText(i + 1, 1, unit.name);
        table.SetCellText(i + 1, 8, unit.remark);
        table.SetCellText(i + 1, 2, unit.textBacksight);
        if (instrumentForm) {
            table.SetCellText(i + 1, 3, unit.textIntermediate);
            table.SetCellText(i + 1, 4, unit.textForesight);
        } else {
            table.SetCellText(i + 1, 3, unit.textForesight);
        }
    }

    // A known point reached with another height keeps its own; the next section starts there.
    auto arrive = [&](int row, double height) {
        // A closed section's corrections add up to minus its closure, so a known end point is
        // reached at its own height except for rounding. A larger difference means that sections
        // and rows no longer agree.
        CUnit& unit = rows[row];
        if (unit.heightKnown == 1) {
            if (std::fabs(height - unit.h) > 1e-6)
                AfxMessageBox("单面水准计算出错。");
        } else {
            unit.h = height;
        }
    };
    for (int k = 0; k < sections.GetSize(); ++k) {
        const CDmShzhD& section = sections[k];
        const int s = section.startRow;
        const int e = section.endRow;
        const double v = section.corrPerStation;
        if (instrumentForm) {
            const double start = rows[s].h;
            double sight = start + Reading(rows[s].textBacksight);
            table.SetCellDouble(s + 1, 5, sight, heightDecimals);
            table.SetCellDouble(s + 1, 7, start, heightDecimals);
            // A later section starts on the end row of the one before, where column 6 already
            // holds the computed height.
            if (k == 0)
                table.SetCellDouble(s + 1, 6, start, heightDecimals);
            // Grows by v at each foresight: with v = -0.004 the first three turning points get
            // -0.004, -0.008 and -0.012.
            double correction = 0.0;
            for (int j = s + 1; j <= e; ++j) {
                CUnit& unit = rows[j];
                if (!unit.textIntermediate.IsEmpty()) {
                    const double h = sight - Reading(unit.textIntermediate);
                    table.SetCellDouble(j + 1, 6, h, heightDecimals);
                    // An intermediate point gets the correction of the set-ups finished before it;
                    // the share of its own set-up is added only at the foresight.
                    unit.h = correction + h;
                    table.SetCellDouble(j + 1, 7, unit.h, heightDecimals);
                } else if (!unit.textForesight.IsEmpty()) {
                    const double h = sight - Reading(unit.textForesight);
                    // The uncorrected height is carried on to the backsight below, so no
                    // correction enters the sight and is counted twice.
                    sight = h;
                    table.SetCellDouble(j + 1, 6, h, heightDecimals);
                    correction += v;
                    arrive(j, correction + h);
                    table.SetCellDouble(j + 1, 7, unit.h, heightDecimals);
                }
                if (!unit.textBacksight.IsEmpty()) {
                    // On a section's end row this value is provisional: the next section starts on
                    // the same row and overwrites the cell from the known height.
                    sight += Reading(unit.textBacksight);
                    table.SetCellDouble(j + 1, 5, sight, heightDecimals);
                }
            }
        } else {
            double height = rows[s].h;
            table.SetCellDouble(s + 1, 7, height, heightDecimals);
            // One set-up per pass: backsight on row j, foresight on row j + 1. The differences
            // stand beside the backsight point, the resulting height beside the foresight point.
            for (int j = s; j < e; ++j) {
                double dh = Reading(rows[j].textBacksight) - Reading(rows[j + 1].textForesight);
                table.SetCellDouble(j + 1, 4, dh, heightDiffDecimals, TRUE);
                // With no set-ups counted there is no correction to spread, so the height is
                // carried with the observed difference alone.
                if (section.stations > 0) {
                    table.SetCellDouble(j + 1, 5, v * 1000.0, 2, TRUE);
                    dh += v;
                    table.SetCellDouble(j + 1, 6, dh, heightDiffDecimals, TRUE);
                }
                height += dh;
                arrive(j + 1, height);
                table.SetCellDouble(j + 2, 7, rows[j + 1].h, heightDecimals);
            }
        }
    }

    const int count = sections.GetSize();
    CString lineA;
    CString lineB;
    for (int k = 0; k < count; ++k) {
        const CDmShzhD& section = sections[k];
        if (section.stations <= 0)
            continue;
        CString text;
        if (count == 1)
            text.Format("Wh = %.2fmm", section.closure * 1000.0);
        else
            text.Format("W(%s-%s) = %.2fmm", rows[section.startRow].name.GetString(),
                        rows[section.endRow].name.GetString(), section.closure * 1000.0);
        // The first half of the sections, rounded up, goes on the first line whatever its length,
        // 3 out of 5 for example; a later piece joins it only while the total stays below 56.
        if (k + 1 <= (count + 1) / 2 || lineA.GetLength() + text.GetLength() < 56)
            lineA += text + "  ";
        else
            lineB += text + "  ";
    }
    if (!lineB.IsEmpty())
        table.SetTitleNotes(2, "备注", lineA, lineB);
    else if (!lineA.IsEmpty())
        table.SetTitleNotes(1, "备注", lineA, "");
    return 1;
}

int CDxModel::MakeCoordTraverseTable(CResultTable& table, const CDecimals& decimals) const
{
    const int n = rows.GetSize();
    // With distribution 1 a side column is inserted after H, and s moves each later column one
    // place to the right, so one set of calls serves both layouts.
    const int s = m_nCoordTraverseDistribution == 1 ? 1 : 0;
    table.CreateTable(n, 11 + s, "坐标导线平差计算表", FALSE);
    table.SetColumn(1, "点名", "", 1);
    table.SetColumn(2, "坐标观测值", "X( m )", 3);
    table.SetColumn(3, "", "Y( m )", 1);
    table.SetColumn(4, "", "H( m )", 1);
    if (s)
        table.SetColumn(5, "边长", "( m )", 1);
    table.SetColumn(5 + s, "坐标改正数", "Vx(mm)", 3);
    table.SetColumn(6 + s, "", "Vy(mm)", 1);
    table.SetColumn(7 + s, "", "Vh(mm)", 1);
    table.SetColumn(8 + s, "坐标平差值", "X( m )", 3);
    table.SetColumn(9 + s, "", "Y( m )", 1);
    table.SetColumn(10 + s, "", "H( m )", 1);
    table.SetColumn(11 + s, "备注", "", 1);
    for (int i = 0; i < n; ++i) {
        const CUnit& unit = rows[i];
        const int r = i + 1;
        table.SetCellText(r, 1, unit.name);
        table.SetCellText(r, 2, unit.textObservedX);
        table.SetCellText(r, 3, unit.textObservedY);
        if (s)
            table.SetCellText(r, 5, unit.textSide);
        // Corrections are adjusted minus observed, in millimetres: 500.012 against 500.000 gives
        // 12.00. The first row gets none.
        if (i > 0) {
            table.SetCellDouble(r, 5 + s, (unit.x - Reading(unit.textObservedX)) * 1000.0, 2);
            table.SetCellDouble(r, 6 + s, (unit.y - Reading(unit.textObservedY)) * 1000.0, 2);
        }
        table.SetCellDouble(r, 8 + s, unit.x, decimals.coordinate);
        table.SetCellDouble(r, 9 + s, unit.y, decimals.coordinate);
        if (hasHeightData) {
            table.SetCellText(r, 4, unit.textObservedH);
            if (i > 0)
                table.SetCellDouble(r, 7 + s, (unit.h - Reading(unit.textObservedH)) * 1000.0, 2);
            table.SetCellDouble(r, 10 + s, unit.h, decimals.height);
        }
        table.SetCellText(r, 11 + s, unit.remark);
    }

    // Pieces padded to 25 bytes; the formats keep their trailing blanks.
    auto padded = [](CString text) {
        // A piece already 25 long or longer is returned unchanged; shorter ones make the pieces of
        // both note lines start at the same places.
        while (text.GetLength() < 25)
            text += ' ';
        return text;
    };
    CString text;
    CString line1;
    text.Format("Wx = %.2fmm       ", wx);
    line1 += padded(text);
    text.Format("Wy = %.2fmm", wy);
    line1 += padded(text);
    text.Format("Ws = %.2fmm", ws);
    line1 += text;
    CString line2;
    if (hasHeightData)
        text.Format("Wh = %.2fmm       ", wh);
    else
        text = "Wh =            ";
    line2 += padded(text);
    text.Format("ΣD = %.*fm     ", decimals.distance, totalLength);
    line2 += padded(text);
    // A closure of exactly 0 has no finite denominator, so the infinity sign replaces relT.
    if (ws == 0.0)
        text = "1/T = 1/∞";
    else
        text.Format("1/T = 1/%d", relT);
    line2 += text;
    table.SetTitleNotes(2, "备注", line1, line2);
    return 1;
}
