#pragma once
// Where a text written on a recording device context lies on the page: the box of its line as
// the font draws it (advance by line height, leading included), turned by its escapement about
// its top-left corner, in logical units with y up. Boxes and segments meet when no axis of
// either separates them.

#include "recording_dc.h"

#include "platform/cfont.h"
#include "platform/codepage.h"

#include <QFontMetricsF>
#include <QPointF>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

using PageShape = std::vector<QPointF>;

inline PageShape TextBoxOf(const CRecordingDC::Primitive& text)
{
    CFont font;
    font.CreateFont(text.fontHeight, (text.fontHeight + 1) / 2, text.escapement, text.escapement, FW_NORMAL, 0, 0,
                    0, DEFAULT_CHARSET, "宋体");
    const QFontMetricsF metrics(font.ToQFont());
    const double length = metrics.horizontalAdvance(ToQString(text.text));
    const double height = metrics.height();
    const double turn = text.escapement / 10.0 * std::acos(-1.0) / 180.0;
    // Along the line, and toward the tops of its characters.
    const QPointF along(std::cos(turn), std::sin(turn));
    const QPointF up(-along.y(), along.x());
    const QPointF corner(text.points[0].x, text.points[0].y);
    return {corner, corner + length * along, corner + length * along - height * up, corner - height * up};
}

inline PageShape SegmentOf(const CRecordingDC::Primitive& line, std::size_t from = 0)
{
    return {QPointF(line.points[from].x, line.points[from].y),
            QPointF(line.points[from + 1].x, line.points[from + 1].y)};
}

// The shapes share a point of their interiors, more than a rounding unit deep.
inline bool ShapesMeet(const PageShape& a, const PageShape& b)
{
    const auto separated = [](const PageShape& edges, const PageShape& p, const PageShape& q) {
        for (std::size_t i = 0; i < edges.size(); ++i) {
            const QPointF edge = edges[(i + 1) % edges.size()] - edges[i];
            const QPointF axis(-edge.y(), edge.x());
            if (axis.isNull())
                continue;
            const auto reach = [&axis](const PageShape& shape) {
                std::array<double, 2> r{1e300, -1e300};
                for (const QPointF& v : shape) {
                    const double s = QPointF::dotProduct(v, axis) / std::hypot(axis.x(), axis.y());
                    r = {std::min(r[0], s), std::max(r[1], s)};
                }
                return r;
            };
            const auto rp = reach(p);
            const auto rq = reach(q);
            if (rp[1] <= rq[0] + 1.0 || rq[1] <= rp[0] + 1.0)
                return true;
        }
        return false;
    };
    return !separated(a, a, b) && !separated(b, a, b);
}
