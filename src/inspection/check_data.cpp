// The check points typed for a layered inspection row, one item a point, cells by sheet:
// stake-out "station;position;X;Y;H;label", plan position "station;position;X;Y;label", elevation
// and cross slope "station;position;H", width "station;left width;right width". A point whose
// measured cell does not read whole is refused.

#include "inspection/jc_model.h"

#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"
#include "inspection/input_columns.h"
#include "model/model_host.h"

#include <numbers>
#include <span>

// Gives an empty text on success, otherwise the message for the first fault met. Data, when not
// null, is judged in place of the row's stored text. A refusal inside the loop leaves points at
// full size with only the earlier ones filled, so they are of use only after an empty result.
CString CJcModel::ParseCheckData(const CString& key, int row, const CString* data, CArray<CJcPt>& points)
{
    const CFcJc* input = GetLayerRow(key, row);
    if (!input)
        return "请先选择要计算的一行数据。";
    const int layer = LayerIndexFromName(input->m_layerName);
    if (layer < 0)
        return "分层不存在";
    // Only a null data falls back on the stored text; an empty text passed in is refused further
    // down, after points has been emptied.
    if (!data && input->m_data.IsEmpty())
        return "无检测数据";
    const CString& text = data ? *data : input->m_data;
    // Levelling text has its own reader, which gets points as the caller left them.
    if (key.Find("LJFC_SHZH") >= 0)
        return ValidateLevellingData(layer, text, points);

    points.RemoveAll();
    if (text.IsEmpty())
        return "检测数据中未输入有效数据";
    // A key that names none of these three sheets is read with the cross slope columns.
    const bool stakeout = key.Find("LJFC_QZHY") >= 0;
    const bool plan = key.Find("LJFC_PM") >= 0;
    const bool width = key.Find("LJFC_KD") >= 0;
    const std::span<const CInputColumn> fields = stakeout ? std::span<const CInputColumn>(inspection_columns::kLayerStakeout)
                                                 : plan   ? std::span<const CInputColumn>(inspection_columns::kLayerPlan)
                                                 : width  ? std::span<const CInputColumn>(inspection_columns::kLayerWidth)
                                                          : std::span<const CInputColumn>(inspection_columns::kLayerCrossSlope);
    CStringArray items, cells;
    SplitString(text, items, '|');
    points.SetSize(items.GetSize());
    for (int i = 0; i < items.GetSize(); ++i) {
        SplitString(items[i], cells, ';');
        // Trailing cells may be left out: padding to six, the length of a stake-out item, lets
        // every fixed index below be read.
        if (cells.GetSize() < 6)
            cells.SetSize(6);
        const CString item = "检测数据中第" + FormatInt(i + 1) + "行";
        if (const CString fault = KeptTextFault(inspection_columns::kPointData, fields, items[i]); !fault.IsEmpty())
            return item + "发现错误：" + fault;
        // In a width item the second cell is the left width, not a position.
        if (const CString fault = width ? CString() : PositionTextFault(cells[1]); !fault.IsEmpty())
            return item + "发现错误：" + fault;
        // Cell k is read by column k of the sheet. The outcome of the read is not looked at,
        // because the item's text has been judged above; only cells known to be filled are passed.
        const auto number = [&](int k) {
            double value = 0.0;
            ReadKeptNumber(fields[static_cast<size_t>(k)], cells[k], value);
            return value;
        };
        CJcPt& point = points[i];
        point.Reset();
        if (cells[0].IsEmpty())
            return item + "数据中桩号必须输入";
        point.m_stationText = cells[0];
        point.m_station = model_host::ParseStation(cells[0]);
        // A station below -1e9 counts as unreadable and is refused like one that lies in no
        // section.
        const int section = point.m_station < -1e9 ? -1 : SectionFromStation(point.m_station);
        if (section < 0)
            return item + "(桩号" + cells[0] + ")不存在";
        const CFcDm& layered = m_sections[section];
        // A width point uses the coordinate fields for widths: x and m_measX are the designed and
        // measured left, y and m_measY the right. A side without this layer is skipped, its
        // measured cell included.
        if (width) {
            for (const bool left : {true, false}) {
                const CFcx* line = layered.Layer(left, layer);
                if (!line)
                    continue;
                (left ? point.x : point.y) = line->m_width;
                const CString& measured = cells[left ? 1 : 2];
                if (!measured.IsEmpty())
                    (left ? point.m_measX : point.m_measY) = number(left ? 1 : 2);
            }
            continue;
        }
        point.m_positionText = cells[1];
        // Has to come before the coordinates are computed, as they need the offset in point.
        if (!PointOnLayer(section, layer, cells[1], point))
            return item + "(桩号" + cells[0] + ")的横向位置不位于分层线上。";
        const CZh& zh = layered.m_section->m_Zh;
        // The design position lies m_offset away from the centre line point, a quarter turn from
        // its azimuth.
        PolarPoint(zh.x, zh.y, zh.azimuth + std::numbers::pi / 2, point.m_offset, &point.x, &point.y);
        if (stakeout || plan) {
            // X and Y count only as a pair; one alone is left out without a message.
            if (!cells[2].IsEmpty() && !cells[3].IsEmpty()) {
                point.m_measX = number(2);
                point.m_measY = number(3);
            }
            // Plan items carry no height, so their label stands in the cell where stake-out has H.
            if (plan) {
                point.m_intermediateText = cells[4];
                continue;
            }
            if (!cells[4].IsEmpty())
                point.m_measZ = number(4);
            point.m_foresightText = cells[5];
        } else if (!cells[2].IsEmpty()) {
            point.m_measZ = number(2);
        }
    }
    return CString();
}

// Fills rows with data lines for the row's layer and station range. An empty result does not prove
// that there are rows: it is also what a failed BuildLayering gives, with rows untouched.
CString CJcModel::GenerateStationRows(const CString& key, int row, CStringArray& rows)
{
    if (!m_layeringReady && !BuildLayering())
        return CString();
    const CFcJc* input = GetLayerRow(key, row);
    if (!input)
        return "请先选择需计算的一行数据。";
    const bool width = key.Find("LJFC_KD") >= 0;
    const bool allPoints = key.Find("LJFC_QZHY") >= 0 && m_showAllPoints;
    // The kind tells CollectLayerRows what to lay out: 0 stake-out at the listed positions, 1
    // stake-out with all points, 2 the other sheets with positions, 3 widths.
    const int kind = width ? 3 : key.Find("LJFC_QZHY") >= 0 ? (allPoints ? 1 : 0) : 2;
    CStringArray positions;
    if (!width) {
        SplitString(input->m_positions, positions, ';');
        if (const CString fault = PositionListFault(positions); !fault.IsEmpty())
            return fault;
        // Without positions of its own a row gets these four, except when all points are shown,
        // where the list stays as it was split.
        if (input->m_positions.IsEmpty() && !allPoints)
            for (const char* position : {"左路基", "左内侧", "右内侧", "右路基"})
                positions.Add(position);
    }
    const int layer = LayerIndexFromName(input->m_layerName);
    // A layer can have a valid name and still lie beyond those built, so both bounds are checked.
    if (layer < 0 || layer >= m_builtLayerCount)
        return "层名不存在。";
    int first = 0, last = -1;
    const CString range = SectionRangeFromStations(layer, input->m_startStation, input->m_endStation, first, last);
    if (!range.IsEmpty())
        return range;
    const CString collected = CollectLayerRows(layer, kind, first, last, width ? nullptr : &positions, rows);
    // A levelling list opens with a line for the known point, put in front only when the
    // collecting gave no message.
    if (collected.IsEmpty() && key.Find("LJFC_SHZH") >= 0)
        rows.InsertAt(0, "选择已知点;");
    return collected;
}
