#pragma once
// The fields of the measured points that the inspection records keep as one text ("f1;f2;…|…"),
// by record kind, as the point dialog's columns take them: the dialog lays its grid out from
// them, the section reader judges each record's points with them, and the exports read the
// points' numbers through them.

#include "geometry/input_text.h"
#include "model/kept_columns.h"
#include "platform/cstringarray.h"

namespace inspection_columns {

// A layer's stake-out, plan, levelling, cross-slope and width points.
inline constexpr CInputColumn kLayerStakeout[] = {{"断面桩号", 9}, {"偏距(m)", 9}, {"实测X(m)", 4},
                                                  {"实测Y(m)", 4}, {"实测H(m)", 4}, {"点号", 8}};
inline constexpr CInputColumn kLayerPlan[] = {{"断面桩号", 9}, {"偏距(m)", 9}, {"实测X(m)", 4}, {"实测Y(m)", 4},
                                              {"点号", 8}};
inline constexpr CInputColumn kLayerLevelling[] = {{"断面桩号", 9}, {"偏距(m)", 9}, {"后视", 4},
                                                   {"中视", 4},     {"前视", 4},    {"已知高程(m)", 4}};
inline constexpr CInputColumn kLayerCrossSlope[] = {{"断面桩号", 9}, {"偏距(m)", 9}, {"实测高程(m)", 4}};
inline constexpr CInputColumn kLayerWidth[] = {{"断面桩号", 9}, {"左宽度(m)", 3}, {"右宽度(m)", 3}};
// A structure's stake-out, plan and levelling points.
inline constexpr CInputColumn kStructureStakeout[] = {{"点名", 8},     {"设计X", 4},    {"设计Y", 4},   {"设计H", 4},
                                                      {"实测X(m)", 4}, {"实测Y(m)", 4}, {"实测H(m)", 4}};
inline constexpr CInputColumn kStructurePlan[] = {{"点名", 8}, {"设计X", 4}, {"设计Y", 4}, {"实测X(m)", 4},
                                                  {"实测Y(m)", 4}};
inline constexpr CInputColumn kStructureLevelling[] = {{"点名", 9}, {"设计高程(m)", 9}, {"后视", 4}, {"中视", 4},
                                                       {"前视", 4}, {"已知高程(m)", 4}, {"倒尺", 21}};

// The point table of the stake-out and inspection records dialog, its columns 1 to 8.
inline constexpr CInputColumn kPointTable[] = {{"点名", 8}, {"X", 4},     {"Y", 4},    {"H", 4},
                                               {"部位", 8}, {"抽检", 21}, {"测站", 11}, {"水准倒尺", 21}};

// The record's column that holds the points.
inline constexpr CInputColumn kPointData{"实测数据", 11};

// A row of the layering sequence, kept as "层数,层厚,压实度,横坡方式,中分带横坡" from the layering
// dialog's grid columns 1 to 5. Thickness and compaction are drop-downs that offer numbers, and
// the sequence reads them as numbers.
inline constexpr CInputColumn kLayerPreset[] = {
    {"层数", 1}, {"层厚", 9}, {"压实度", 9}, {"横坡方式", 9}, {"中分带横坡", 10}};
inline constexpr int kLayerPresetNumbers = 3;

// The count, thickness and compaction of a layering row's fields, each read whole, the
// compaction also as a percentage ("96%"): empty when they read, else the refusal of the first
// that does not after its heading ("层厚“0.2O”不是有效的数值").
inline CString ReadLayerPresetNumbers(const CStringArray& fields, double (&numbers)[kLayerPresetNumbers])
{
    for (int i = 0; i < kLayerPresetNumbers; ++i) {
        const CString text = i < fields.GetSize() ? fields[i] : CString();
        // The count's column is a number column; the drop-downs' texts read as signed numbers.
        bool percent = false;
        const CString fault = i == 0   ? (ReadKeptNumber(kLayerPreset[0], text, numbers[0])
                                              ? CString()
                                              : KeptTextFault(kLayerPreset[0], text))
                              : i == 1 ? ReadTextNumber(text, numbers[i])
                                       : ReadPercentText(text, numbers[i], percent);
        if (!fault.IsEmpty())
            return kLayerPreset[i].heading + fault;
    }
    return CString();
}

} // namespace inspection_columns
