#pragma once
// Input rows of the adjustment written as a test reads them: one line per row, the texts of the
// traverse table's columns.

#include "traverse/dx_model.h"

#include <vector>

namespace traverse_test {

struct RowTexts {
    const char* name;
    const char* x = "";
    const char* y = "";
    const char* h = "";
    const char* angle = "";
    const char* side = "";
    const char* heightDiff = "";
    const char* weight = "";
};

inline void SetRows(CDxModel& model, const std::vector<RowTexts>& texts)
{
    model.rows.RemoveAll();
    for (const RowTexts& t : texts) {
        CDxModel::CUnit unit;
        unit.name = t.name;
        unit.textX = t.x;
        unit.textY = t.y;
        unit.textH = t.h;
        unit.textAngle = t.angle;
        unit.textSide = t.side;
        unit.textHeightDiff = t.heightDiff;
        unit.textWeight = t.weight;
        model.rows.Add(unit);
    }
}

} // namespace traverse_test
