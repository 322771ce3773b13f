// The labels of the plan drawings placed together, clear of one another and of the road's lines.

#include "alignment/pmzd_view.h"
#include "geometry/plane_geometry.h"
#include "model/drawing_builder.h"
#include "model/label_space.h"
#include "results/plan_station_pass.h"

#include <algorithm>
#include <cmath>

namespace {

// A label's box is this many text heights larger all round than its text is drawn, and stands as
// far clear of the road's outer edge.
constexpr double kLabelMargin = 0.1;
constexpr double kEdgeClearance = 0.3;
// How many text heights further out than the road's edge a mark tries before it goes to the
// other side or without labels, and a whole station's mark, which has no other side.
constexpr int kFurtherOut = 5;
constexpr int kWholeStationFurtherOut = 2;

// The styles whose texts run out along the tick and may stand on either side of the point.
bool LabelsRunAlongTheTick(int style)
{
    return std::abs(style) == 4 || std::abs(style) == 6;
}

} // namespace

double RoadReach(const CPmZdView& plan, const CZh& station, int side)
{
    if (!(station.doneFlags & CZh::DoneWidths))
        return side == 0 ? station.leftWidth : station.rightWidth;
    const CArray<CPmZdView::CBzhHdm::CBk>& standard = side == 0 ? plan.m_BzhHdm.m_arrLeft : plan.m_BzhHdm.m_arrRight;
    const CArray<CZh::CBk>& plates = side == 0 ? station.leftPlates : station.rightPlates;
    double reach = 0.0;
    for (int i = 0; i < plates.GetSize() && i < standard.GetSize(); ++i)
        if (standard[i].m_bShown)
            reach = std::max(reach, std::fabs(plates[i].offset));
    return reach;
}

CPlanLabels::CPlanLabels(CDrawingBuilder& drawing)
    : m_drawing(drawing),
      m_h(drawing.GetScale() / 10000.0 * drawing.GetTextHeight()),
      m_lineHeight(drawing.GetTextLineHeight())
{
}

int CPlanLabels::MarkBoxes(double x, double y, const CString& text1, const CString& text2, int style,
                           double drawn, double leader, LabelBox boxes[3]) const
{
    const StationMarkLayout layout =
        LayOutStationMark(style, text1.GetLength(), text2.GetLength(), leader, m_h, m_lineHeight);
    for (int k = 0; k < layout.texts; ++k) {
        const int bytes = (k == 0 ? text1 : text2).GetLength();
        boxes[k] = TextLineBox(x, y, drawn, layout.corners[k], bytes * kByteWidth * m_h, m_lineHeight,
                               kLabelMargin * m_h);
    }
    if (layout.tick == 0.0)
        return layout.texts;
    boxes[layout.texts] = LeaderBox(x, y, drawn, layout.tick);
    return layout.texts + 1;
}

void CPlanLabels::AddMark(const char* layer, double x, double y, const CString& text1, const CString& text2,
                          int style, double direction, double leader, double leftReach, double rightReach,
                          MarkPriority priority)
{
    const bool givesWay = priority == MarkPriority::WholeStation;
    Mark mark{layer, x, y, text1, text2, direction, {}};
    m_claims.Claim(static_cast<int>(priority));
    LabelBox boxes[3];
    const auto offer = [&](int placedStyle, double placedLeader) {
        const int count = MarkBoxes(x, y, text1, text2, placedStyle, m_drawing.StationMarkDirection(direction),
                                    placedLeader, boxes);
        m_claims.Offer(boxes, count);
        mark.places.push_back({placedStyle, placedLeader});
    };
    if (!LabelsRunAlongTheTick(style)) {
        offer(style, leader);
        m_marks.push_back(std::move(mark));
        return;
    }
    // The tick runs a quarter turn left of the direction it is drawn in.
    const bool turned = std::cos(m_drawing.StationMarkDirection(direction) - direction) < 0.0;
    // The leader that sets the texts beyond the road on the style's side: how near the point they
    // start without one.
    const auto leaderBeyond = [&](int sideStyle) {
        const double reach = (sideStyle > 0) != turned ? leftReach : rightReach;
        const StationMarkLayout layout =
            LayOutStationMark(sideStyle, text1.GetLength(), text2.GetLength(), 0.0, m_h, m_lineHeight);
        double start = 1e300;
        for (int k = 0; k < layout.texts; ++k) {
            const double length = (k == 0 ? text1 : text2).GetLength() * kByteWidth * m_h;
            const TextCorner& corner = layout.corners[k];
            start = std::min(start, sideStyle > 0 ? corner.along : -(corner.along + length));
        }
        return std::max(leader, reach + (kEdgeClearance + kLabelMargin) * m_h - start);
    };
    const double own = leaderBeyond(style), other = leaderBeyond(-style);
    for (int k = 0; k <= (givesWay ? kWholeStationFurtherOut : kFurtherOut); ++k) {
        offer(style, own + k * m_h);
        if (!givesWay)
            offer(-style, other + k * m_h);
    }
    m_marks.push_back(std::move(mark));
}

void CPlanLabels::AddFixedMark(const char* layer, double x, double y, const CString& text1, const CString& text2,
                               int style, double direction)
{
    m_drawing.AddStationMark(layer, x, y, text1, text2, style, direction, 1, 0.0);
    LabelBox boxes[3];
    m_claims.Claim(-1);
    m_claims.Offer(boxes, MarkBoxes(x, y, text1, text2, style, m_drawing.StationMarkDirection(direction), 0.0, boxes));
    m_marks.push_back({});
}

void CPlanLabels::TakeMarksDrawnSince(int count)
{
    for (int i = count; i < m_drawing.GetStationMarkCount(); ++i) {
        double x = 0.0, y = 0.0, drawn = 0.0, leader = 0.0;
        CString text1, text2;
        int style = 0;
        m_drawing.GetStationMark(i, &x, &y, &text1, &text2, &style, &drawn, &leader);
        LabelBox boxes[3];
        m_claims.Claim(-1);
        m_claims.Offer(boxes, MarkBoxes(x, y, text1, text2, style, drawn, leader, boxes));
        m_marks.push_back({});
    }
}

void CPlanLabels::AddTextAlong(const char* layer, const CString& text, double x, double y, int align, double angle)
{
    TextCorner corner;
    if (!PlacedTextCorner(align, text.GetLength(), m_h, corner))
        return;
    m_claims.Claim(-1);
    Mark mark{layer, x, y, text, CString(), angle, {}, true};
    for (int k = 0; k <= 2 * kFurtherOut; ++k) {
        // Where it is written, then each way along the angle in turn, a text height further each time.
        const double along = (k + 1) / 2 * (k % 2 == 1 ? 1.0 : -1.0) * m_h;
        const LabelBox box = TextLineBox(x + along * std::cos(angle), y + along * std::sin(angle), angle, corner,
                                         text.GetLength() * kByteWidth * m_h, m_lineHeight, kLabelMargin * m_h);
        m_claims.Offer(&box, 1);
        mark.places.push_back({align, along});
    }
    m_marks.push_back(std::move(mark));
}

void CPlanLabels::KeepClear(double x1, double y1, double x2, double y2)
{
    m_claims.KeepClear(x1, y1, x2, y2);
}

void CPlanLabels::Draw()
{
    const std::vector<int> taken = m_claims.Settle(4.0 * m_h);
    for (size_t i = 0; i < m_marks.size(); ++i) {
        const Mark& mark = m_marks[i];
        if (taken[i] < 0 || mark.places.empty())
            continue;
        const auto [style, leader] = mark.places[taken[i]];
        if (mark.isText)
            m_drawing.AddText(mark.layer, mark.text1, mark.x + leader * std::cos(mark.direction),
                              mark.y + leader * std::sin(mark.direction), style, mark.direction, 0);
        else
            m_drawing.AddStationMark(mark.layer, mark.x, mark.y, mark.text1, mark.text2, style, mark.direction,
                                     1, leader);
    }
}
