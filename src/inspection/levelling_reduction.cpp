// The reduction of a levelling line's staff readings to elevations, by the height of instrument.
//
// Points are taken in the order observed. A backsight sets the height of instrument HI: the
// point's elevation (a known point's known elevation, any other point's reduced one) plus the
// reading; it starts a set-up. An intermediate sight or a foresight gives the point's reduced
// elevation HI − reading. A known point after the first closes the stretch since the known point
// before it: it keeps its known elevation in z and takes the reduced one in m_measZ, so that
// (m_measZ − z) is the stretch's closure, reported with the set-ups of the stretch; a backsight on
// it starts the next stretch from its known elevation. A reading is its whole cell read as a
// number; a negative one (inverted staff) is used as it stands.
//
// Refusals, the first met wins, each "检测数据中第" n "行" and its reason: a reading that is no
// number; a first point without a backsight; a reading before any backsight; a later point
// without any reading; an intermediate sight and a foresight on one point; a turning point without
// both its foresight and its backsight; a closing known point without a foresight.

#include "inspection/jc_model.h"

#include "geometry/number_text.h"
#include "model/kept_columns.h"

#include <cmath>

namespace {

// The reading of a cell: false for a cell that is not one whole number.
bool ReadingOf(const CString& cell, double& reading)
{
    if (cell.IsEmpty())
        return true;
    double value = 0.0;
    if (!ReadTextNumber(cell, value).IsEmpty())
        return false;
    reading = value;
    return true;
}

} // namespace

CString CJcModel::ReduceLevelling(CArray<CJcPt>& points, std::vector<CLevellingClosure>& closures)
{
    closures.clear();
    double hi = std::numeric_limits<double>::quiet_NaN();
    int setups = 0;
    for (int i = 0; i < points.GetSize(); ++i) {
        CJcPt& point = points[i];
        auto refuse = [i](const CString& reason) { return "检测数据中第" + FormatInt(i + 1) + "行" + reason; };
        double bs = 0.0, is = 0.0, fs = 0.0;
        for (const auto& [cell, value] : {std::pair<const CString*, double*>{&point.m_backsightText, &bs},
                                          {&point.m_intermediateText, &is}, {&point.m_foresightText, &fs}})
            if (!ReadingOf(*cell, *value))
                return refuse("读数“" + *cell + "”不是数字。");
        const bool hasBs = !point.m_backsightText.IsEmpty();
        const bool hasIs = !point.m_intermediateText.IsEmpty();
        const bool hasFs = !point.m_foresightText.IsEmpty();
        if (i == 0 && !hasBs)
            return refuse("为起点，必须有后视读数。");
        if (std::isnan(hi) && (hasIs || hasFs))
            return refuse("的读数之前没有后视读数。");
        if (i > 0 && !hasBs && !hasIs && !hasFs)
            return refuse("没有读数。");
        if (hasIs && hasFs)
            return refuse("不应同时有中视和前视读数。");
        if (point.IsTurningPoint() && !(hasFs && hasBs))
            return refuse("为转点，必须有前视和后视读数。");
        const bool closing = i > 0 && point.IsKnownPoint();
        if (closing && !hasFs)
            return refuse("为闭合已知点，必须有前视读数。");

        point.m_foresightValue = hasFs ? fs : -1e10;
        if (i > 0 && (hasIs || hasFs))
            point.m_measZ = hi - (hasFs ? fs : is);
        if (closing) {
            closures.push_back({i, setups, (point.m_measZ - point.z) * 1000.0});
            setups = 0;
        }
        point.m_backsightValue = hasBs ? bs : -1e10;
        if (hasBs) {
            hi = (point.IsKnownPoint() ? point.z : point.m_measZ) + bs;
            ++setups;
        }
    }
    return "";
}
