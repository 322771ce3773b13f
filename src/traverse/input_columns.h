#pragma once
// The columns of the traverse input tables whose texts a row keeps: the tables lay out their
// columns with them, the section reader judges each row it reads with them, and the adjustment
// refuses a row whose text does not read whole. A row keeps the texts of every table; each text
// has one column in whichever table shows it.

#include "model/kept_columns.h"
#include "traverse/dx_model.h"

namespace traverse_columns {

using Row = CDxModel::CUnit;

inline constexpr CKeptColumn<Row> kRowTexts[] = {
    {&Row::name, {"点名", 0}},
    {&Row::textAngle, {"角度", 7}},
    {&Row::textSide, {"边长", 3}},
    {&Row::textHeightDiff, {"高差", 4}},
    {&Row::textX, {"坐标X", 4}},
    {&Row::textY, {"坐标Y", 4}},
    {&Row::textH, {"高程", 4}},
    {&Row::textObservedX, {"观测坐标X", 4}},
    {&Row::textObservedY, {"观测坐标Y", 4}},
    {&Row::textObservedH, {"观测高程", 4}},
    {&Row::textBacksight, {"后视", 4}},
    {&Row::textIntermediate, {"中视", 4}},
    {&Row::textForesight, {"前视", 4}},
};
enum RowText { Name, Angle, Side, HeightDiff, X, Y, H, ObservedX, ObservedY, ObservedH, Backsight, Intermediate, Foresight };

// The weight of a height: a section length, or a count of stations when the levelling is
// weighted by them.
inline constexpr CInputColumn kWeightLength{"高程测段", 3};
inline constexpr CInputColumn kStationCount{"测站数", 1};

inline int TypeOf(RowText text)
{
    return kRowTexts[text].column.type;
}

inline const CInputColumn& WeightColumn(bool byStations)
{
    return byStations ? kStationCount : kWeightLength;
}

// The refusal of the first text of the row that its column does not take, or empty.
inline CString RowFault(const Row& row, bool byStations)
{
    const CString fault = FirstUntakenTextFault<Row>(row, kRowTexts);
    return fault.IsEmpty() ? KeptTextFault(WeightColumn(byStations), row.textWeight) : fault;
}

} // namespace traverse_columns
