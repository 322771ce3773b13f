// The circle and ellipse fitted to each continuous section of a lining stage, against the design
// circle at its crown: the arc leaving the crown, the full circle for an outline of two arcs.

#include "geometry/circle_ellipse_fit.h"
#include "tunnel/sui_dao.h"

#include <cmath>

namespace {

// Points on another arc of the same circle as the crown's are the circle's too.
constexpr double kSameCircle = 1e-6;
// Fewest points of the circle for a circle fit, and for an ellipse on a full circle.
constexpr int kCirclePoints = 3;
constexpr int kEllipsePoints = 5;

using Outline = CSuiDao::CSdShjDmX;
using Element = CSuiDao::CSdElement;

bool OnCircleOf(const Element& element, const Element& circle)
{
    return element.IsArc() && std::fabs(element.m_dRadius - circle.m_dRadius) <= kSameCircle &&
           std::fabs(element.m_dCentreOffset - circle.m_dCentreOffset) <= kSameCircle &&
           std::fabs(element.m_dCentreHeight - circle.m_dCentreHeight) <= kSameCircle;
}

// The arc leaving the crown: the right side's first element, or the left side's last where the
// right side has none; null where that is no arc.
const Element* CrownArc(const Outline& outline)
{
    const int count = outline.m_arElement.GetSize();
    if (count == 0)
        return nullptr;
    const int index = outline.m_nLeftCount < count ? outline.m_nLeftCount : count - 1;
    const Element& element = outline.m_arElement[index];
    return element.IsArc() ? &element : nullptr;
}

void FitSection(const CSuiDao::CSdDmFx& section, CSuiDao::CLxDmFit& fit)
{
    const Outline* outline = section.m_pOutline;
    const Element* circle = outline ? CrownArc(*outline) : nullptr;
    if (!circle)
        return;
    fit.m_dDesignCentreOffset = circle->m_dCentreOffset;
    fit.m_dDesignCentreHeight = circle->m_dCentreHeight;
    fit.m_dDesignRadius = circle->m_dRadius;
    const CArray<CSuiDao::CSdClPt>& points = section.m_arPoint;
    int count = points.GetSize();
    // The analysed list ends with a copy of its first point, which is no point of its own.
    if (count > 1 && points[count - 1].m_strName == points[0].m_strName &&
        points[count - 1].m_dOffset == points[0].m_dOffset && points[count - 1].m_dHeight == points[0].m_dHeight)
        --count;
    for (int i = 0; i < count; ++i) {
        double footOffset, footHeight, normal, direction;
        int element = -1;
        outline->ProjectMeasuredPoint(points[i].m_dOffset, points[i].m_dHeight, &footOffset, &footHeight, &normal,
                                      &direction, &element);
        if (element < 0 || !OnCircleOf(outline->m_arElement[element], *circle))
            continue;
        fit.m_arOffset.Add(points[i].m_dOffset);
        fit.m_arHeight.Add(points[i].m_dHeight);
    }
    const std::span<const double> offsets(fit.m_arOffset.GetData(), static_cast<size_t>(fit.m_arOffset.GetSize()));
    const std::span<const double> heights(fit.m_arHeight.GetData(), static_cast<size_t>(fit.m_arHeight.GetSize()));
    CFittedCircle fitted;
    if (fit.m_arOffset.GetSize() >= kCirclePoints && FitCircle(offsets, heights, fitted)) {
        fit.m_bCircleFitted = 1;
        fit.m_dFittedCentreOffset = fitted.cx;
        fit.m_dFittedCentreHeight = fitted.cy;
        fit.m_dFittedRadius = fitted.radius;
        fit.m_dCircleRms = fitted.rms;
    }
    // Only a full circle can show how round the lining is.
    CFittedEllipse ellipse;
    if (outline->m_arElement.GetSize() == 2 && fit.m_arOffset.GetSize() >= kEllipsePoints &&
        FitEllipse(offsets, heights, ellipse)) {
        fit.m_bEllipseFitted = 1;
        fit.m_dEllipseCentreOffset = ellipse.cx;
        fit.m_dEllipseCentreHeight = ellipse.cy;
        fit.m_dLongAxis = ellipse.longAxis;
        fit.m_dShortAxis = ellipse.shortAxis;
        fit.m_dRotation = ellipse.rotation;
        fit.m_dEllipseRms = ellipse.rms;
    }
}

} // namespace

void CSuiDao::CLxDmFit::Reset()
{
    m_bEllipseFitted = 0;
    m_bCircleFitted = 0;
    m_arOffset.RemoveAll();
    m_arHeight.RemoveAll();
    m_dEllipseCentreOffset = 0.0;
    m_dEllipseCentreHeight = 0.0;
}

double CSuiDao::CLxDmFit::GetEllipticity(double designRadius) const
{
    if (!m_bEllipseFitted)
        return 0.0;
    double diameter = (m_dLongAxis + m_dShortAxis) / 2.0;
    if (designRadius > 1e-5)
        diameter = 2.0 * designRadius;
    else if (m_bCircleFitted && m_dFittedRadius > 0.0)
        diameter = 2.0 * m_dFittedRadius;
    // A fit of nothing but zeros has no reference to be measured against.
    if (!(diameter > 0.0))
        return 0.0;
    return (m_dLongAxis - m_dShortAxis) / diameter;
}

int CSuiDao::ComputeStageFits(int stage)
{
    if (stage < 0 || stage >= StageCount)
        return 0;
    m_bStageResult[stage][StageFitted] = 0;
    CArray<CLxDmFit>& fits = m_arLxDmFit[stage];
    const CArray<CSdDmFx>& sections = m_arLxDmFx[stage];
    fits.RemoveAll();
    if (sections.IsEmpty())
        return 0;
    fits.SetSize(sections.GetSize());
    for (int i = 0; i < sections.GetSize(); ++i)
        FitSection(sections[i], fits[i]);
    // The section list is complete: its records stay where they are from here on.
    for (int i = 0; i < sections.GetSize(); ++i)
        fits[i].m_pSection = &sections[i];
    m_bStageResult[stage][StageFitted] = 1;
    return 1;
}

int CSuiDao::PrepareStageFits(int stage)
{
    if (stage < 0 || stage >= StageCount)
        return 0;
    if (!m_bStageResult[stage][StagePointsSplit] && !SplitContinuousSections(stage))
        return 0;
    if (!m_bStageResult[stage][StageFitted])
        ComputeStageFits(stage);
    return 1;
}
