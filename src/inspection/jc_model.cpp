#include "inspection/jc_model.h"

#include "geometry/number_text.h"
#include "geometry/random_in_range.h"
#include "inspection/jc_settings.h"

#include <cmath>
#include <cstdlib>
#include <ctime>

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

// The leading integer of a text as the C library reads it.
int LeadingInt(const CString& text)
{
    return std::atoi(text);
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
    m_sections.RemoveAll();
}

void CJcModel::ShowError(const CString&)
{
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
        return m_builtLayerCount - LeadingInt(name);
    }
    const int label = LeadingInt(name.Left(zoneEnd));
    if (label <= 0)
        return -1;
    name.Delete(0, zoneEnd + 2);
    name.Replace("第", "");
    name.Replace("层", "");
    const int n = LeadingInt(name);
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
