#pragma once
// The fields of the measured points that the inspection records keep as one text ("f1;f2;…|…"),
// by record kind, as the point dialog's columns take them: the dialog lays its grid out from
// them, the section reader judges each record's points with them, and the exports read the
// points' numbers through them.

#include "geometry/input_text.h"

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

} // namespace inspection_columns
