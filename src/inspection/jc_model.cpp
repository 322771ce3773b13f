#include "inspection/jc_model.h"

#include "alignment/pmzd_view.h"
#include "geometry/number_text.h"
#include "geometry/random_in_range.h"
#include "inspection/input_columns.h"
#include "inspection/jc_settings.h"
#include "model/kept_columns.h"
#include "model/model_host.h"

#include "platform/cstringarray.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <utility>
#include <vector>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

bool SameValue(double a, double b)
{
    return (std::isnan(a) && std::isnan(b)) || std::fabs(a - b) <= 1e-6;
}

bool StationSet(double station)
{
    return !std::isnan(station) && station > -1e9;
}

const char* const kDefaultPresets[] = {"4,0.2,96,按车道,不变", "1,0.2,94,按车道,不变", "2,0.25,94,按车道,不变",
                                       "1,0.3,93,按车道,不变"};

// The data-kind keys of the row lists, in the order of their arrays.
const char* const kLayerKeys[CJcModel::LayerKindCount] = {"LJFC_QZHY", "LJFC_PM", "LJFC_SHZH", "LJFC_HP", "LJFC_KD"};
const char* const kStructureKeys[CJcModel::StructureKindCount] = {"JGWJC_QZHY", "JGWJC_PM", "JGWJC_SHZH"};

// The kind of a key among the given ones, with its spot-check flag; -1 for none.
template <int N>
int KindOfKey(const CString& key, const char* const (&keys)[N], bool& spotCheck)
{
    for (int kind = 0; kind < N; ++kind) {
        const CString base = keys[kind];
        if (key == base || key == base + "_JL") {
            spotCheck = key.GetLength() > base.GetLength();
            return kind;
        }
    }
    return -1;
}

// The number of a layer in its name, blanks aside, read whole: a name without digits counts 0, as
// the C library reads it; one whose digits do not read whole, "10x", names no layer (-1).
int LayerNumber(CString text)
{
    text.Trim();
    if (text.FindOneOf("0123456789") < 0)
        return 0;
    double value = 0.0;
    if (!ReadTextNumber(text, value).IsEmpty() || value < 0.0 || value != std::floor(value))
        return -1;
    return static_cast<int>(value);
}

} // namespace

void CJcPt::Reset()
{
    name.Empty();
    code.Empty();
    x = y = z = kNaN;
    m_station = -1e20;
    m_offset = m_designOffset = m_reserved = 0.0;
    m_text.Empty();
    m_measX = m_measY = m_measZ = kNaN;
    m_stationText.Empty();
    m_positionText.Empty();
    m_levelPosition.Empty();
    m_backsightText.Empty();
    m_intermediateText.Empty();
    m_foresightText.Empty();
    m_knownElevText.Empty();
    m_backsightValue = m_foresightValue = -1e10;
    m_inverted = 0;
}

bool CJcPt::HasElevation() const
{
    return !std::isnan(z) && std::fabs(z) < 1e9;
}

bool CJcPt::FromRowText(const CString& row)
{
    Reset();
    if (row.IsEmpty())
        return false;
    CStringArray cells;
    SplitString(row, cells, ';');
    cells.SetSize(7);
    name = cells[0];
    m_levelPosition = cells[1];
    m_backsightText = cells[2];
    m_intermediateText = cells[3];
    m_foresightText = cells[4];
    m_knownElevText = cells[5];
    m_inverted = cells[6] == "是";
    return true;
}

CString CJcPt::ToRowText()
{
    if (name.IsEmpty() && m_levelPosition.IsEmpty() && m_knownElevText.IsEmpty())
        name = "ZD";
    return name + ";" + m_levelPosition + ";" + m_backsightText + ";" + m_intermediateText + ";" + m_foresightText +
           ";" + m_knownElevText + (m_inverted ? ";是" : ";");
}

bool CJcPt::IsSamePoint(const CJcPt& other) const
{
    if (StationSet(m_station))
        return StationSet(other.m_station) && std::fabs(m_station - other.m_station) <= 1e-6 &&
               std::fabs(m_offset - other.m_offset) <= 1e-6;
    if (name != other.name || !SameValue(x, other.x) || !SameValue(y, other.y))
        return false;
    return !HasElevation() || SameValue(z, other.z);
}

void CCheckPt::Reset()
{
    name.Empty();
    code.Empty();
    x = y = z = kNaN;
    m_station = -1e20;
    m_offset = m_designZ = m_value = 0.0;
    m_text.Empty();
}

CJcModel::CJcModel()
{
    CJcModel::SetDefaults();
}

void CJcModel::SetDefaults()
{
    SeedRandom(static_cast<unsigned int>(std::time(nullptr)));
    for (const CJcSetting& setting : JcSettings())
        setting.SetDefault(*this);
    // The plan and levelling IDs keep counting across the projects of one run.
    m_nextIdStakeout = 0;
    m_layerPresets.RemoveAll();
    for (const char* row : kDefaultPresets)
        m_layerPresets.Add(row);
    for (auto& spot : m_layerRows)
        for (CArray<CFcJc>& rows : spot)
            rows.RemoveAll();
    for (auto& kind : m_structureRows)
        for (CArray<CJgwJc>& rows : kind)
            rows.RemoveAll();
    CJcModel::ResetData();
}

void CJcModel::ResetData()
{
    ClearLayering();
    m_sectionBatches.Empty();
}

void CJcModel::ClearLayering()
{
    m_layeringReady = 0;
    m_layerTotal = 0;
    m_builtLayerCount = 0;
    m_layerUnits.RemoveAll();
    m_zones.RemoveAll();
    if (!m_sections.IsEmpty())
        m_spareSections = std::move(m_sections);
    m_sections.RemoveAll();
}

void CJcModel::ShowError(const CString&)
{
}

CString CJcModel::LayerKey(LayerKind kind, bool spotCheck)
{
    return spotCheck ? CString(kLayerKeys[kind]) + "_JL" : CString(kLayerKeys[kind]);
}

CArray<CJcModel::CFcJc>* CJcModel::FindLayerRows(const CString& key)
{
    bool spotCheck = false;
    const int kind = KindOfKey(key, kLayerKeys, spotCheck);
    return kind < 0 ? nullptr : &LayerRows(LayerKind(kind), spotCheck);
}

CJcModel::CFcJc* CJcModel::GetLayerRow(const CString& key, int row)
{
    CArray<CFcJc>* rows = FindLayerRows(key);
    return rows && row >= 0 && row < rows->GetSize() ? &(*rows)[row] : nullptr;
}

CArray<CJcModel::CJgwJc>* CJcModel::FindStructureRows(const CString& key)
{
    bool spotCheck = false;
    const int kind = KindOfKey(key, kStructureKeys, spotCheck);
    return kind < 0 ? nullptr : &StructureRows(StructureKind(kind), spotCheck);
}

CJcModel::CJgwJc* CJcModel::GetStructureRow(const CString& key, int row)
{
    CArray<CJgwJc>* rows = FindStructureRows(key);
    return rows && row >= 0 && row < rows->GetSize() ? &(*rows)[row] : nullptr;
}

int CJcModel::FindStructureRowById(const CArray<CJgwJc>* rows, int id)
{
    if (id < 1 || !rows)
        return -1;
    for (int i = 0; i < rows->GetSize(); ++i)
        if ((*rows)[i].m_id == id)
            return i;
    return -1;
}

int& CJcModel::LastStructureId(StructureKind kind)
{
    switch (kind) {
    case StructurePlan: return m_nextIdPlan;
    case StructureLevelling: return m_nextIdLevel;
    default: return m_nextIdStakeout;
    }
}

void CJcModel::RefreshStructureTableLinks()
{
    for (int kind = 0; kind < StructureKindCount; ++kind) {
        const CArray<CJgwJc>& own = StructureRows(StructureKind(kind), false);
        // Looked up sorted: a spot-check list may hold as many rows as the contractor's.
        std::vector<int> ids;
        ids.reserve(static_cast<size_t>(own.GetSize()));
        for (const CJgwJc& row : own)
            ids.push_back(row.m_id);
        // Rows are mostly numbered in their order.
        if (!std::is_sorted(ids.begin(), ids.end()))
            std::sort(ids.begin(), ids.end());
        LastStructureId(StructureKind(kind)) = ids.empty() ? 0 : std::max(ids.back(), 0);
        for (CJgwJc& row : StructureRows(StructureKind(kind), true))
            if (row.m_id < 1 || !std::binary_search(ids.begin(), ids.end(), row.m_id))
                row.m_id = 0;
    }
}

CString CJcModel::ValidateLevellingData(int layer, const CString& text, CArray<CJcPt>& points) const
{
    const CPmZdView* line = model_host::WholeLineModel();
    const int precision = std::max(3, line ? line->m_nElevationDecimals : 3);
    CStringArray rows;
    SplitString(text, rows, '|');
    if (rows.IsEmpty())
        return "水准数据至少两行。";
    points.SetSize(rows.GetSize());
    for (int i = 0; i < rows.GetSize(); ++i)
        points[i].FromRowText(rows[i]);
    for (int i = 0; i < points.GetSize(); ++i) {
        CJcPt& point = points[i];
        if (i == 0 && !point.IsKnownPoint())
            return point.m_levelPosition.IsEmpty() ? "第一行必须为已知点，请输入或选择已知点，并输入其高程"
                                                   : "第一行必须为已知点，请按右键插入一行，输入或选择已知点，并输入其高程";
        if (point.IsKnownPoint()) {
            point.m_levelPosition.Empty();
            if (i > 0 && points[i - 1].IsKnownPoint())
                return "第" + FormatInt(i) + "行为已知点，第" + FormatInt(i + 1) + "行不应为已知点。";
            // A known elevation that does not read whole refuses its row; the readings are the
            // reduction's to judge.
            const CInputColumn& elevation = inspection_columns::kLayerLevelling[5];
            double known = 0.0;
            if (!ReadKeptNumber(elevation, point.m_knownElevText, known))
                return "检测数据中第" + FormatInt(i + 1) + "行发现错误：" + KeptTextFault(elevation, point.m_knownElevText);
            // Rounded half away from zero, so that negative elevations keep their millimetre.
            if (precision == 3)
                known = RoundToDecimals(known, 3);
            point.z = point.m_measZ = known;
            continue;
        }
        if (point.IsTurningPoint())
            continue;
        if (layer < 0) {
            // A structure's point holds its design elevation in a free-text column.
            if (const CString fault = ReadTextNumber(point.m_levelPosition, point.z); !fault.IsEmpty())
                return "检测数据中第" + FormatInt(i + 1) + "行发现错误：" + fault;
        } else {
            if (const CString fault = PositionTextFault(point.m_levelPosition); !fault.IsEmpty())
                return "检测数据中第" + FormatInt(i + 1) + "行发现错误：" + fault;
            const CString row = "检测数据中第" + FormatInt(i + 1) + "行(桩号" + point.name;
            point.m_station = model_host::ParseStation(point.name);
            const int section = point.m_station < -1e9 ? -1 : SectionFromStation(point.m_station);
            if (section < 0)
                return row + ")不存在";
            if (!PointOnLayer(section, layer, point.m_levelPosition, point))
                return row + ")的横向位置不位于分层线上。";
        }
        point.m_measZ = point.z;
    }
    while (points.GetSize() > 0 && points[points.GetSize() - 1].IsTurningPoint())
        points.SetSize(points.GetSize() - 1);
    return CString();
}

CString CJcModel::LayerNameFromIndex(int layer) const
{
    for (int k = m_zones.GetSize() - 1; k >= 0; --k) {
        const CFqUnit& zone = m_zones[k];
        if (zone.m_firstLayer <= layer)
            return FormatInt(zone.m_label) + "区第" + FormatInt(zone.m_firstLayer + zone.m_zoneLayerCount - layer) +
                   "层";
    }
    return CString();
}

int CJcModel::LayerIndexFromName(CString name) const
{
    const int zoneEnd = name.Find("区");
    if (zoneEnd < 0) {
        name.Replace("第", "");
        name.Replace("层", "");
        const int n = LayerNumber(name);
        return n < 0 ? -1 : m_builtLayerCount - n;
    }
    const int label = LayerNumber(name.Left(zoneEnd));
    if (label <= 0)
        return -1;
    name.Delete(0, zoneEnd + 2);
    name.Replace("第", "");
    name.Replace("层", "");
    const int n = LayerNumber(name);
    if (n < 0)
        return -1;
    // Zones of one label may be split by others (compaction rising downward): the first with
    // room for the number, else the last of the label, so that every name given reads back.
    const CFqUnit* found = nullptr;
    for (const CFqUnit& zone : m_zones) {
        if (zone.m_label != label)
            continue;
        found = &zone;
        if (n <= zone.m_zoneLayerCount)
            break;
    }
    if (!found)
        return -1;
    const int index = found->m_firstLayer + found->m_zoneLayerCount - n;
    return index < 0 ? -1 : index;
}
