// The coordinate traverse: points observed as coordinates leg by leg from a known start, the
// closure on the known end spread over the legs by coordinate increments, by side lengths or by a
// similarity transform about the start, and the height closure by the squared leg lengths.

#include "traverse/dx_model.h"

#include "geometry/angle_text.h"
#include "model/kept_columns.h"
#include "platform/user_interaction.h"

#include <cmath>

namespace {

// The 0 it returns lets a caller show the message and fail in one return statement.
int RefuseCoordTraverse(const char* text)
{
    AfxMessageBox(text);
    return 0;
}

// A part's share of a closure; nothing to share when the closure is 0.
double CoordShare(double closure, double part, double sum)
{
    // Testing the closure first avoids 0/0 when the sum is 0 too; callers refuse a nonzero closure
    // over a zero sum beforehand. A closure of 0.02 with a part of 50 out of 200 gives -0.005.
    return closure == 0.0 ? 0.0 : -closure * part / sum;
}

} // namespace

int CDxModel::AdjustCoordTraverse()
{
    if (m_nTraverseType != CoordinateTraverse)
        return 0;
    const int n = rows.GetSize();
    const int e = n - 1;
    const CDecimals decimals = Decimals();
    // Closed is judged by name alone: the last row names the start again.
    const bool closed = rows[e].name == rows[0].name;
    totalLength = 0.0;
    // The rows were judged by CheckInput.
    auto number = [](const CString& text) { return TakenNumber(text); };

    if (hasPlaneData) {
        CUnit& start = rows[0];
        CUnit& end = rows[e];
        // The texts of the first row itself are required. CheckNetwork also accepts a first row
        // whose coordinates were typed in a later row of the same name, but that is not enough
        // here.
        if (start.textX.IsEmpty() || start.textY.IsEmpty())
            return RefuseCoordTraverse("坐标导线的起点必须输入已知坐标数据");
        start.x = number(start.textX);
        start.y = number(start.textY);
        if (closed) {
            if ((!end.textX.IsEmpty() && std::fabs(number(end.textX) - start.x) > 1e-6) ||
                (!end.textY.IsEmpty() && std::fabs(number(end.textY) - start.y) > 1e-6))
                return RefuseCoordTraverse("坐标导线的起终点同名但输入的坐标数据不一样。");
            end.x = start.x;
            end.y = start.y;
        } else {
            if (end.textX.IsEmpty() || end.textY.IsEmpty())
                return RefuseCoordTraverse("坐标导线的终点必须输入已知坐标数据");
            end.x = number(end.textX);
            end.y = number(end.textY);
        }
        // Observed minus known. Both closures must be taken before the loop below, whose last step
        // overwrites the end's known coordinates with the observed ones.
        const double closureX = number(end.textObservedX) - end.x;
        const double closureY = number(end.textObservedY) - end.y;
        double sumDx = 0.0;
        double sumDy = 0.0;
        for (int i = 0; i < e; ++i) {
            CUnit& unit = rows[i];
            CUnit& next = rows[i + 1];
            next.x = number(next.textObservedX);
            next.y = number(next.textObservedY);
            // The first increment runs from the known start, the later ones from observed point to
            // observed point. They stay the observed increments when the coordinates are adjusted
            // further down.
            unit.dx = next.x - unit.x;
            unit.dy = next.y - unit.y;
            unit.observedSide = std::sqrt(unit.dx * unit.dx + unit.dy * unit.dy);
            unit.textSide.Format("%.*f", decimals.distance, unit.observedSide);
            sumDx += std::fabs(unit.dx);
            sumDy += std::fabs(unit.dy);
            totalLength += unit.observedSide;
        }
        const int method = m_nCoordTraverseDistribution;
        double kx = 0.0;
        double ky = 0.0;
        double p = 0.0;
        double q = 0.0;
        if (method == 0) {
            // A zero sum of absolute increments leaves no leg to carry the closure, so it passes
            // only when the closure on that axis is 0 as well.
            if ((sumDx == 0.0 && closureX != 0.0) || (sumDy == 0.0 && closureY != 0.0))
                return RefuseCoordTraverse("坐标增量之和为0，无法按坐标增量分配闭合差，请改用按边长分配。");
            // Correction per unit of absolute increment. A closureX of 0.03 over increments of 100
            // and -200 gives kx = -0.0001, so the legs get -0.01 and -0.02, and together they
            // cancel the closure.
            kx = CoordShare(closureX, 1.0, sumDx);
            ky = CoordShare(closureY, 1.0, sumDy);
        } else if (method == 1) {
            if (totalLength == 0.0 && (closureX != 0.0 || closureY != 0.0))
                return RefuseCoordTraverse("边长之和为0，无法按边长分配闭合差。");
            kx = CoordShare(closureX, 1.0, totalLength);
            ky = CoordShare(closureY, 1.0, totalLength);
        } else {
            // The transform turns the start-to-end vector; a closed traverse has none.
            const double a = start.x - number(end.textObservedX);
            const double b = start.y - number(end.textObservedY);
            const double norm = a * a + b * b;
            // Start and observed end closer than 0.001 give no usable direction or scale, even
            // under different names. The negated comparison also refuses a norm that is not a
            // number.
            if (closed || !(std::sqrt(norm) >= 0.001))
                return RefuseCoordTraverse(
                    "闭合的坐标导线不能按坐标转换法分配闭合差，请改用按坐标增量或按边长分配。");
            // Solved so that the transform moves the observed end by exactly -closureX and
            // -closureY: putting x = -a and y = -b into the lambda below gives these two shifts.
            p = (a * closureX + b * closureY) / norm;
            q = (b * closureX - a * closureY) / norm;
        }
        // The rows still hold observed coordinates here, so this call yields the observed angles,
        // which the loop below saves as observedAngle before any later pass replaces them.
        ComputePlaneResiduals();
        auto transform = [&](CUnit& unit) {
            // Offsets are taken from the start, which must therefore stay unmoved; the loop leaves
            // row 0 out for that reason.
            const double x = unit.x - start.x;
            const double y = unit.y - start.y;
            unit.x += p * x + q * y;
            unit.y += p * y - q * x;
        };
        for (int c = 0; c < e; ++c) {
            CUnit& unit = rows[c];
            if (c > 0) {
                unit.observedAngle = unit.angle;
                unit.textAngle = FormatAngle(unit.angle, AngleStyleCompact, decimals.angle, 0);
            }
            if (method == 2) {
                if (c > 0)
                    transform(unit);
                continue;
            }
            unit.dxCorrection = (method == 0 ? std::fabs(unit.dx) : unit.observedSide) * kx;
            unit.dyCorrection = (method == 0 ? std::fabs(unit.dy) : unit.observedSide) * ky;
            // Each point builds on the already corrected one before it, so the corrections add up
            // along the traverse and the last point takes the whole closure.
            rows[c + 1].x = unit.x + unit.dx + unit.dxCorrection;
            rows[c + 1].y = unit.y + unit.dy + unit.dyCorrection;
        }
        // The loop ends one row short of the end, so the end is transformed here.
        if (method == 2)
            transform(end);
        const CPd& known = knownPoints[end.planeIndex];
        // The end must land on its known coordinates again. The negated comparisons also fail on a
        // result that is not a number.
        if (!(std::fabs(end.x - known.x) <= 1e-6) || !(std::fabs(end.y - known.y) <= 1e-6))
            return RefuseCoordTraverse("坐标导线平差计算发现错误。");
        wx = closureX * 1000.0;
        wy = closureY * 1000.0;
        ws = std::sqrt(wx * wx + wy * wy);
        relT = ClosureRatio(totalLength, ws);
        // The second call compares the adjusted coordinates with the saved observed angles and
        // sides, which gives the final corrections.
        ComputePlaneResiduals();
    }

    if (hasHeightData) {
        // With plane data the route length is the sum of observed sides; without it the sum of
        // typed lengths from CheckInput stands.
        if (hasPlaneData)
            heightLength = totalLength;
        CUnit& start = rows[0];
        CUnit& end = rows[e];
        if (start.textH.IsEmpty())
            return RefuseCoordTraverse("坐标导线的起点必须输入已知高程数据");
        start.h = number(start.textH);
        if (closed) {
            if (!end.textH.IsEmpty() && std::fabs(number(end.textH) - start.h) > 1e-6)
                return RefuseCoordTraverse("坐标导线的起终点同名但输入的高程数据不一样。");
            end.h = start.h;
        } else {
            if (end.textH.IsEmpty())
                return RefuseCoordTraverse("坐标导线的终点必须输入已知高程数据");
            end.h = number(end.textH);
        }
        // Taken before the loop puts the observed height in place of the known one at the end.
        const double closure = number(end.textObservedH) - end.h;
        double squares = 0.0;
        for (int i = 0; i < e; ++i) {
            CUnit& unit = rows[i];
            rows[i + 1].h = number(rows[i + 1].textObservedH);
            unit.heightDiff = rows[i + 1].h - unit.h;
            unit.textHeightDiff.Format("%.*f", decimals.heightDiff, unit.heightDiff);
            if (hasPlaneData)
                unit.weightLength = unit.observedSide;
            squares += unit.weightLength * unit.weightLength;
        }
        // Typed lengths were checked by CheckInput, but sides computed from coordinates can all be
        // 0.
        if (squares == 0.0 && closure != 0.0)
            return RefuseCoordTraverse("高程路线长度之和为0，无法分配高程闭合差。");
        wh = closure * 1000.0;
        for (int i = 0; i < e; ++i) {
            CUnit& unit = rows[i];
            // Lengths of 100 and 200 with a closure of 0.05 give squares of 10000 and 40000, hence
            // corrections of -0.01 and -0.04.
            unit.heightDiffCorrection = CoordShare(closure, unit.weightLength * unit.weightLength, squares);
            unit.heightDiff += unit.heightDiffCorrection;
            // Scaled to thousandths for the results only after the unscaled value has gone into
            // the height difference.
            unit.heightDiffCorrection *= 1000.0;
            rows[i + 1].h = unit.h + unit.heightDiff;
        }
    }
    return 1;
}
