// The design outline of a lining stage at a station: a library section by name, or the section
// the layout puts there, a transition between a row's two sections, lifted by the lift table.

#include "geometry/plane_geometry.h"
#include "model/model_host.h"
#include "tunnel/sui_dao.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using Outline = CSuiDao::CSdShjDmX;
using Element = CSuiDao::CSdElement;

// Within this of a row's end a station takes that end's section itself.
constexpr double kAtRowEnd = 0.001;
// A smaller lift leaves the outline as it is.
constexpr double kNoLift = 1e-6;

double Interpolated(double from, double to, double fraction)
{
    return from + (to - from) * fraction;
}

// The layout row holding the station: the start tolerance for every row, the end tolerance for
// the last row and for a row the next one does not follow within it. -1 in a gap or beyond.
int LayoutRowAt(const CArray<CSuiDao::CSdShjDmSet>& rows, double station, double tolerance)
{
    for (int j = 0; j < rows.GetSize(); ++j) {
        const CSuiDao::CSdShjDmSet& row = rows[j];
        const double start = row.m_dStartStation, end = row.m_dEndStation;
        if (station >= start - tolerance) {
            const bool last = j == rows.GetSize() - 1;
            const double endTolerance =
                last || rows[j + 1].m_dStartStation - end > tolerance ? tolerance : 0.0;
            if (station <= end + endTolerance)
                return j;
        }
        if (start > station)
            return -1;
    }
    return -1;
}

// The element between interpolated end points: an arc of the interpolated radius through them,
// or a straight.
void RebuildElement(Element& element)
{
    double chordDirection = 0.0, chord = 0.0;
    InverseAzimuth(element.m_dStartHeight, element.m_dStartOffset, element.m_dEndHeight,
                   element.m_dEndOffset, &chordDirection, &chord);
    if (!element.IsArc()) {
        element.m_dRadius = 0.0;
        element.m_dStartDirection = element.m_dEndDirection = chordDirection;
        element.m_dLength = chord;
        return;
    }
    const double r = element.m_dRadius;
    const int turn = element.m_nTurn;
    // A half circle's chord may come out a rounding above the diameter.
    const double halfChordRatio = std::clamp(chord / (2.0 * r), -1.0, 1.0);
    const double angle = 2.0 * std::asin(halfChordRatio);
    element.m_dLength = r * angle;
    const double towardsCentre = chordDirection + turn * std::acos(halfChordRatio);
    PolarPoint(element.m_dStartHeight, element.m_dStartOffset, towardsCentre, r, &element.m_dCentreHeight,
               &element.m_dCentreOffset);
    element.m_dStartDirection = NormalizedAngle(towardsCentre - turn * std::numbers::pi / 2.0);
    element.m_dEndDirection = NormalizedAngle(element.m_dStartDirection + turn * angle);
}

// The outline a fraction of the way from one section's outline to the other's, element by
// element; null when the end outline lacks elements of the start's.
Outline* BuildTransition(const Outline& from, const Outline& to, double fraction, const CString& name)
{
    const int n = from.m_arElement.GetSize();
    if (n == 0 || to.m_arElement.GetSize() < n)
        return nullptr;
    auto* outline = new Outline();
    outline->m_strName = name;
    outline->m_nLeftCount = from.m_nLeftCount;
    outline->m_dStartOffset = Interpolated(from.m_dStartOffset, to.m_dStartOffset, fraction);
    outline->m_dStartHeight = Interpolated(from.m_dStartHeight, to.m_dStartHeight, fraction);
    outline->m_dStartParameter = Interpolated(from.m_dStartParameter, to.m_dStartParameter, fraction);
    outline->m_arElement.SetSize(n);
    double length = 0.0;
    for (int m = 0; m < n; ++m) {
        const Element& a = from.m_arElement[m];
        const Element& b = to.m_arElement[m];
        Element& element = outline->m_arElement[m];
        element.m_dStartOffset = Interpolated(a.m_dStartOffset, b.m_dStartOffset, fraction);
        element.m_dStartHeight = Interpolated(a.m_dStartHeight, b.m_dStartHeight, fraction);
        element.m_dEndOffset = Interpolated(a.m_dEndOffset, b.m_dEndOffset, fraction);
        element.m_dEndHeight = Interpolated(a.m_dEndHeight, b.m_dEndHeight, fraction);
        element.m_dStartParameter = length;
        if (m == outline->m_nLeftCount)
            outline->m_dStartParameter = length;
        element.m_nTurn = a.m_nTurn;
        element.m_dRadius = a.IsArc() ? Interpolated(a.m_dRadius, b.m_dRadius, fraction) : 0.0;
        RebuildElement(element);
        length += element.m_dLength;
    }
    outline->ComputeMeasures();
    return outline;
}

void RaiseOutline(Outline& outline, double lift)
{
    outline.m_dStartHeight += lift;
    outline.m_dLift = lift;
    for (Element& element : outline.m_arElement) {
        element.m_dStartHeight += lift;
        element.m_dEndHeight += lift;
        element.m_dCentreHeight += lift;
    }
}

} // namespace

int CSuiDao::MatchDesignSection(double station, const CString& name, int stage, CSdShjDmX*& outline)
{
    outline = nullptr;
    if (stage < 0 || stage >= StageCount)
        return CSdDmFx::NoOutline;
    int kind = CSdDmFx::LibraryOutline;
    if (!name.IsEmpty() && name != "自动匹配") {
        const int entry = FindLibraryEntry(name);
        if (entry < 0 || m_arShjDmK[entry].m_Outline[stage].m_arElement.IsEmpty())
            return CSdDmFx::NoOutline;
        outline = &m_arShjDmK[entry].m_Outline[stage];
    } else {
        const int j = LayoutRowAt(m_arShjDmSet, station, model_host::StationTolerance());
        if (j < 0)
            return CSdDmFx::NoOutline;
        const CSdShjDmSet& row = m_arShjDmSet[j];
        const int first = row.m_nStartSection, last = row.m_nEndSection;
        const int librarySize = m_arShjDmK.GetSize();
        if (first < 0 || first >= librarySize || last < 0 || last >= librarySize)
            return CSdDmFx::NoOutline;
        int section = -1;
        if (first == last || station - row.m_dStartStation < kAtRowEnd)
            section = first;
        else if (row.m_dEndStation - station < kAtRowEnd)
            section = last;
        if (section >= 0) {
            outline = &m_arShjDmK[section].m_Outline[stage];
            // An outline of one element encloses nothing a section can be measured against.
            if (outline->m_arElement.GetSize() < 2) {
                outline = nullptr;
                return CSdDmFx::NoOutline;
            }
        } else {
            const double fraction =
                (station - row.m_dStartStation) / (row.m_dEndStation - row.m_dStartStation);
            outline = BuildTransition(m_arShjDmK[first].m_Outline[stage], m_arShjDmK[last].m_Outline[stage],
                                      fraction,
                                      m_arShjDmK[first].m_strName + "(渐变)" + GetTunnelStageName(stage));
            if (!outline)
                return CSdDmFx::NoOutline;
            kind = CSdDmFx::OwnedOutline;
        }
    }

    const double lift = GetLift(station);
    if (std::fabs(lift) <= kNoLift)
        return kind;
    if (kind == CSdDmFx::LibraryOutline) {
        // The copy keeps the library outline's measures and extents, which a lift does not move.
        auto* lifted = new CSdShjDmX(*outline);
        lifted->m_strUnused.Empty();
        outline = lifted;
    }
    RaiseOutline(*outline, lift);
    return CSdDmFx::OwnedOutline;
}
