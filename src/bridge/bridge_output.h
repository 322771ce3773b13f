#pragma once
// What the bridge tables and drawings share: the rows of a stake-out point table and the mark of
// a pier over the plan.

#include "alignment/pmzd_view.h"
#include "bridge/bridge.h"

class CDrawingBuilder;

// Writes point rows into a whole-line result table: number, X, Y and H in columns 5 to 8, the
// table growing when the rows run out.
class BridgePointRows {
public:
    // A table whose rows are not known ahead starts with, and grows by, a thousand rows.
    static constexpr int kRowsStep = 1000;

    // The rows WriteUnits takes for a component, the one it starts on included.
    static int RowsOf(const CBridge::CQlJg& component, const CBridge::CQlJgShow& show);

    explicit BridgePointRows(CPmZdView& table) : m_table(table) {}

    int Row() const { return m_row; }
    int NextRow();
    void WritePoint(const CString& name, double x, double y, double z);
    // The points of a list, each on a row of its own after the row in use.
    void WritePoints(const CArray<CCadPt>& points, bool& rowUsed);
    // The units of a component from the row in use on: each its size and, by the part's display
    // setting, its centre, corners and cross-line ends.
    void WriteUnits(const CBridge::CQlJg& component, const CBridge::CQlJgShow& show);

private:
    CPmZdView& m_table;
    int m_row = 0;
};

// The mark of a pier over the plan: the texts at its centre, pointing out to 1 m beyond the
// formation edge on its side of the line; a perpendicular offset also draws the line from the
// centre line. An offset of 0 lies on the right side when zeroOnRight is set.
void DrawPierMark(CDrawingBuilder& drawing, const CString& text1, const CString& text2, const CBridge::CQlDt& pier,
                  bool zeroOnRight);
