#pragma once
// The point labels of a tunnel section page as its reader needs them, checked on the page as
// printed, each label's box as the font draws it: no label meets another, the design outline or a
// span left out of the measured line; a point's name stands outside the outline and its value
// inside; and the points a reader looks for keep both labels: each measured run's largest over-
// and underbreak, the end points of a run beside a left-out span, and every point with no other
// within 0.7 m. A leader to a label drawn away from its point starts at a point of its section and
// meets no label and no other leader. Each fault found is a line of the answer, empty when there
// is none.

#include "printed_layers.h"

#include "geometry/number_text.h"
#include "platform/codepage.h"
#include "tunnel/sui_dao.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace section_label_check {

// Points this far apart, to the centimetre, have room for their labels.
constexpr double kRoomyPoint = 0.695;

// The corners' span of a shape, for passing over shapes far apart.
struct Span {
    double minX, minY, maxX, maxY;
    explicit Span(const PageShape& shape) : minX(1e300), minY(1e300), maxX(-1e300), maxY(-1e300)
    {
        for (const QPointF& p : shape) {
            minX = std::min(minX, p.x());
            minY = std::min(minY, p.y());
            maxX = std::max(maxX, p.x());
            maxY = std::max(maxY, p.y());
        }
    }
    bool Meets(const Span& other) const
    {
        return minX <= other.maxX && other.minX <= maxX && minY <= other.maxY && other.minY <= maxY;
    }
};

// The points of a section a reader looks for, each with why.
inline std::map<int, std::string> PointsToLabel(const CSuiDao& tunnel, const CSuiDao::CSdDmFx& section)
{
    const CArray<CSuiDao::CSdClPt>& points = section.m_arPoint;
    const int n = points.GetSize() - 1;
    const auto apart = [&](int i, int j) {
        return std::hypot(points[i].m_dOffset - points[j].m_dOffset, points[i].m_dHeight - points[j].m_dHeight);
    };
    std::map<int, std::string> wanted;
    // With local areas a span longer than the interval, the closing one too, ends a run.
    std::vector<int> runStarts;
    for (int i = 0; i < n; ++i)
        if (tunnel.m_bPartialAreas && apart(i, (i + 1) % n) > tunnel.m_dAreaInterval)
            runStarts.push_back((i + 1) % n);
    const bool closed = runStarts.empty();
    if (closed)
        runStarts.push_back(0);
    std::sort(runStarts.begin(), runStarts.end());
    for (size_t r = 0; r < runStarts.size(); ++r) {
        const int first = runStarts[r];
        const int next = r + 1 < runStarts.size() ? runStarts[r + 1] : runStarts[0] + n;
        int over = -1, under = -1;
        for (int k = first; k < next; ++k) {
            const int i = k % n;
            const double normal = points[i].m_dNormalDistance;
            if (normal < 0.0 && (over < 0 || normal < points[over].m_dNormalDistance))
                over = i;
            if (normal > 0.0 && (under < 0 || normal > points[under].m_dNormalDistance))
                under = i;
        }
        if (over >= 0)
            wanted[over] = "its run's largest overbreak";
        if (under >= 0)
            wanted[under] = "its run's largest underbreak";
        if (!closed) {
            wanted.emplace(first, "its run's end");
            wanted.emplace((next - 1) % n, "its run's end");
        }
    }
    for (int i = 0; i < n; ++i) {
        double nearest = 1e300;
        for (int j = 0; j < n; ++j)
            if (j != i)
                nearest = std::min(nearest, apart(i, j));
        if (nearest >= kRoomyPoint)
            wanted.emplace(i, "no other point within " + FormatDouble(nearest, 3).str() + " m");
    }
    return wanted;
}

// The faults of the labels of a section page, the sections drawn side by side at the tunnel's
// spacing. Which points are labelled is told by their names: without them, only where the values
// stand.
inline std::vector<std::string> SectionLabelFaults(CDrawView& drawing, const CSuiDao& tunnel,
                                                   const CArray<CSuiDao::CSdDmFx>& sections)
{
    const CString nameLayer = "实测点名", valueLayer = "超欠挖值";
    const PrintedLayers printed = PrintLayers(drawing, {nameLayer, valueLayer}, [](const CString& layer) {
        return layer.Find("隧道设计") == 0 || layer == "实测断面未计段";
    });
    std::vector<const CDrawView::CText*> written;
    for (int i = 0; i < drawing.m_nTextCount; ++i) {
        const CString& layer = drawing.m_arrLayers[drawing.m_arrTexts[i].m_nLayer].m_strName;
        if (layer == nameLayer || layer == valueLayer)
            written.push_back(&drawing.m_arrTexts[i]);
    }
    if (sections.IsEmpty())
        return {"no sections"};
    std::vector<std::string> faults;
    if (written.size() != printed.labels.size())
        return {"printed " + std::to_string(printed.labels.size()) + " of " + std::to_string(written.size()) + " labels"};
    const auto text = [&](size_t i) { return "\"" + GbkToUtf8(printed.texts[i].str()) + "\""; };

    // Leaders are the lines of the label layers.
    const std::vector<PageShape> leaders =
        PrintLayers(drawing, {}, [&](const CString& layer) { return layer == nameLayer || layer == valueLayer; }).lines;
    for (size_t i = 0; i < leaders.size(); ++i) {
        for (size_t j = 0; j < printed.labels.size(); ++j)
            if (ShapesMeet(leaders[i], printed.labels[j]))
                faults.push_back("a leader meets " + text(j));
        for (size_t j = i + 1; j < leaders.size(); ++j)
            if (ShapesMeet(leaders[i], leaders[j]))
                faults.push_back("two leaders cross");
    }
    const double spacing = tunnel.m_dDrawingSpacing;
    for (int i = 0; i < drawing.m_nLineCount; ++i) {
        const CDrawView::CLine& leader = drawing.m_arrLines[i];
        const CString& layer = drawing.m_arrLayers[leader.m_nLayer].m_strName;
        if (layer != nameLayer && layer != valueLayer)
            continue;
        const int k = std::clamp(static_cast<int>(std::lround(leader.m_ptStart.y / spacing)), 0, sections.GetSize() - 1);
        const CArray<CSuiDao::CSdClPt>& points = sections[k].m_arPoint;
        bool fromPoint = false;
        for (int p = 0; p < points.GetSize() && !fromPoint; ++p)
            fromPoint = std::hypot(points[p].m_dHeight - leader.m_ptStart.x,
                                   points[p].m_dOffset + k * spacing - leader.m_ptStart.y) < 1e-9;
        if (!fromPoint)
            faults.push_back("a leader of section " + std::to_string(k + 1) + " starts at no point of it");
    }

    std::vector<Span> labelSpans, lineSpans;
    for (const PageShape& label : printed.labels)
        labelSpans.emplace_back(label);
    for (const PageShape& line : printed.lines)
        lineSpans.emplace_back(line);
    for (size_t i = 0; i < printed.labels.size(); ++i) {
        for (size_t j = i + 1; j < printed.labels.size(); ++j)
            if (labelSpans[i].Meets(labelSpans[j]) && ShapesMeet(printed.labels[i], printed.labels[j]))
                faults.push_back(text(i) + " meets " + text(j));
        for (size_t j = 0; j < printed.lines.size(); ++j)
            if (labelSpans[i].Meets(lineSpans[j]) && ShapesMeet(printed.labels[i], printed.lines[j])) {
                faults.push_back(text(i) + " is crossed by a line");
                break;
            }
    }

    // Each label by its section, the sections' centre lines a drawing spacing apart.
    std::vector<std::vector<int>> named(static_cast<size_t>(sections.GetSize()));
    std::vector<int> values(static_cast<size_t>(sections.GetSize()));
    for (size_t i = 0; i < written.size(); ++i) {
        const CDrawView::CText& label = *written[i];
        const int k = std::clamp(static_cast<int>(std::lround(label.m_pt.y / spacing)), 0, sections.GetSize() - 1);
        const CSuiDao::CSdDmFx& section = sections[k];
        double normal = 0.0;
        section.m_pOutline->OutlineParameter(label.m_pt.y - k * spacing, label.m_pt.x, &normal);
        const bool isName = drawing.m_arrLayers[label.m_nLayer].m_strName == nameLayer;
        if (isName ? normal >= 0.0 : normal <= 0.0)
            faults.push_back(text(i) + (isName ? " stands inside the outline" : " stands outside the outline"));
        if (!isName) {
            ++values[static_cast<size_t>(k)];
            continue;
        }
        for (int p = 0; p + 1 < section.m_arPoint.GetSize(); ++p)
            if (section.m_arPoint[p].m_strName == label.m_strText)
                named[static_cast<size_t>(k)].push_back(p);
    }
    for (int k = 0; tunnel.m_bShowPointNames && tunnel.m_bShowOverUnder && k < sections.GetSize(); ++k) {
        const std::vector<int>& labelled = named[static_cast<size_t>(k)];
        const std::string where = "section " + std::to_string(k + 1) + ": ";
        if (values[static_cast<size_t>(k)] != static_cast<int>(labelled.size()))
            faults.push_back(where + std::to_string(labelled.size()) + " names but " +
                             std::to_string(values[static_cast<size_t>(k)]) + " values");
        for (const auto& [point, why] : PointsToLabel(tunnel, sections[k]))
            if (std::find(labelled.begin(), labelled.end(), point) == labelled.end())
                faults.push_back(where + GbkToUtf8(sections[k].m_arPoint[point].m_strName.str()) +
                                 " has no labels: " + why);
    }
    return faults;
}

inline std::string Listed(const std::vector<std::string>& faults)
{
    std::string list;
    for (const std::string& fault : faults)
        list += "\n  " + fault;
    return list;
}

} // namespace section_label_check
