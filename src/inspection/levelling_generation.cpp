// Staff readings generated for a levelling line from the measured elevations of its points.
//
// Readings are rounded half away from zero to the height-difference decimals (at least 3). A set-up
// keeps its readings in the middle of the staff where it can; a check point the line of sight
// would read outside the staff's range (0.1 inside either end), or one more than 140 m beyond the
// first point read from the set-up, gets a turning point before it. A rise over more than the
// staff's usable span R = max(1, max - min - 0.2) is climbed in steps of at most R, each read
// with a short foresight. Inverted-staff check points are planned as if the staff stood upright
// at min + max lower, and booked as the negative reading they give.

#include "inspection/jc_model.h"

#include "alignment/pmzd_view.h"
#include "geometry/number_text.h"
#include "geometry/random_in_range.h"
#include "model/model_host.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace {

constexpr double kLevellingSightLimit = 140.0;

bool LevellingStationSet(double station)
{
    return station > -1e9;
}

} // namespace

// The working list of a generation: the points walked so far only counted, those ahead held last
// first, so that a turning point goes in after the current point without moving the rest of the
// line. Indices are those of the whole list, the inserted turning points counted. The elevations
// of the points as given are kept in range tables, so that how far one set-up can reach along a
// run of check points is found without walking the run.
class CJcModel::CLevellingWorkList {
public:
    // Takes the points over.
    explicit CLevellingWorkList(CArray<CJcPt>& points)
    {
        const int n = points.GetSize();
        m_runEnd.assign(static_cast<size_t>(n) + 1, n);
        for (int k = n - 1; k >= 0; --k)
            m_runEnd[k] = IsCheckPoint(points[k]) ? m_runEnd[k + 1] : k;
        m_low.emplace_back(static_cast<size_t>(n));
        for (int k = 0; k < n; ++k)
            m_low[0][k] = points[k].z;
        m_ahead.reserve(static_cast<size_t>(n) * 2);
        for (int k = n - 1; k >= 0; --k)
            m_ahead.push_back({std::move(points[k]), k});
        points.RemoveAll();
        m_high.push_back(m_low[0]);
        for (int width = 1; 2 * width <= n; width *= 2) {
            const std::vector<double>& low = m_low.back();
            const std::vector<double>& high = m_high.back();
            std::vector<double> nextLow(static_cast<size_t>(n - 2 * width + 1)), nextHigh(nextLow.size());
            for (size_t k = 0; k < nextLow.size(); ++k) {
                nextLow[k] = std::min(low[k], low[k + width]);
                nextHigh[k] = std::max(high[k], high[k + width]);
            }
            m_low.push_back(std::move(nextLow));
            m_high.push_back(std::move(nextHigh));
        }
    }

    static bool IsCheckPoint(const CJcPt& point) { return !point.IsKnownPoint() && !point.IsTurningPoint(); }

    int GetSize() const { return m_walked + static_cast<int>(m_ahead.size()); }
    // Index at or after the current point.
    CJcPt& operator[](int index) { return Entry(index).point; }
    // An empty point directly after the current one.
    void InsertAfterCurrent() { m_ahead.insert(m_ahead.end() - 1, {CJcPt(), -1}); }
    // Makes the next point the current one.
    void Advance()
    {
        m_ahead.pop_back();
        ++m_walked;
    }

    // Widens lo..hi by the check points from index on, as long as they stay within the span of each
    // other and of lo..hi: the run a single set-up covers.
    void WidenBySpan(int index, double span, double& lo, double& hi) const
    {
        const int first = Entry(index).origin;
        if (first < 0)
            return;
        int good = first - 1, bad = m_runEnd[first];
        while (bad - good > 1) {
            const int middle = good + (bad - good) / 2;
            const auto [low, high] = Range(first, middle);
            if (std::max(hi, high) - std::min(lo, low) > span)
                bad = middle;
            else
                good = middle;
        }
        if (good < first)
            return;
        const auto [low, high] = Range(first, good);
        lo = std::min(lo, low);
        hi = std::max(hi, high);
    }

private:
    struct CEntry {
        CJcPt point;
        int origin;   // index in the points given, -1 for an inserted turning point
    };
    CEntry& Entry(int index) { return m_ahead[m_ahead.size() - 1 - static_cast<size_t>(index - m_walked)]; }
    const CEntry& Entry(int index) const
    {
        return m_ahead[m_ahead.size() - 1 - static_cast<size_t>(index - m_walked)];
    }
    // The lowest and highest given elevation of points first..last.
    std::pair<double, double> Range(int first, int last) const
    {
        int level = 0;
        while ((2 << level) <= last - first + 1)
            ++level;
        const int second = last - (1 << level) + 1;
        return {std::min(m_low[level][first], m_low[level][second]), std::max(m_high[level][first], m_high[level][second])};
    }

    int m_walked = 0;
    std::vector<CEntry> m_ahead;
    std::vector<int> m_runEnd;                 // the first point at or after k that is no check point
    std::vector<std::vector<double>> m_low;    // level l: over 2^l points from k
    std::vector<std::vector<double>> m_high;
};

namespace {

// The fixed-decimal rounding the readings are booked with.
struct CReadingDecimals {
    int dec;
    double Round(double value) const { return RoundToDecimals(value, dec); }
    CString Text(double value) const { return FormatDouble(value, dec); }
};

// A reading the generation wrote itself.
double ReadingValue(const CString& text)
{
    return ReadOwnNumber(text);
}

} // namespace

int CJcModel::AddLevellingSetup(CLevellingWorkList& working, int a, int dec, CArray<CJcPt>& output) const
{
    const CReadingDecimals readings{dec};
    const double minReading = m_staffMinReading, maxReading = m_staffMaxReading;
    const double span = std::max(1.0, maxReading - minReading - 0.2);
    const int n = working.GetSize();
    if (a >= n - 1)
        return 0;
    const double h = working[a].z;
    double lo = h, hi = h;
    int turning = 0;
    int k = a + 1;
    bool severalSetups = false;
    if (working[k].IsTurningPoint()) {
        while (k < n && working[k].IsTurningPoint()) {
            ++turning;
            ++k;
        }
        if (k == n)
            return 0;
        severalSetups = true;
    } else if (working[k].IsKnownPoint() || std::fabs(working[k].z - h) > span) {
        severalSetups = true;
    }

    if (!severalSetups) {
        // One set-up covers the check points ahead as long as they stay within the span.
        working.WidenBySpan(k, span, lo, hi);
        const double backsight = (minReading + maxReading) / 2 + (lo + hi) / 2 - h + RandomInRange(-0.1, 0.1);
        working[a].m_backsightText = readings.Text(backsight);
        output.Add(working[a]);
        return 1;
    }

    const double rise = working[k].z - h;
    if (std::fabs(rise) > 1000.0)
        return 0;
    const int steps = std::max(turning, static_cast<int>(std::fabs(rise) / span));
    const double step = rise / (steps + 1);
    double climbed = 0.0;
    CJcPt current = working[a];
    for (int j = 0; j <= steps; ++j) {
        double target = (j + 1) * step - climbed;
        if (j < steps)
            target += RandomInRange(-0.1, 0.1);
        double backsight = 0.0, foresight = 0.0;
        if (target > 0) {
            const double base = (span - target) / 2 + minReading + 0.1;
            foresight = base + RandomInRange(-0.1, 0.1);
            if (j < steps)
                foresight = std::min(RandomInRange(1.5, 1.8), foresight);
            backsight = foresight + target;
        } else {
            const double base = (span + target) / 2 + minReading + 0.1;
            backsight = base + RandomInRange(-0.1, 0.1);
            backsight = std::min(RandomInRange(1.5, 1.8), backsight);
            foresight = backsight - target;
        }
        backsight = readings.Round(backsight);
        foresight = readings.Round(foresight);
        climbed += backsight - foresight;
        current.m_backsightText = readings.Text(backsight);
        if (j == 0)
            working[a].m_backsightText = current.m_backsightText;
        output.Add(current);
        // The last foresight only fixed the last backsight: the point reached is read from there.
        current = CJcPt();
        current.m_foresightText = readings.Text(foresight);
        current.z = h + climbed;
    }
    return 1;
}

CString CJcModel::GenerateLevellingReadings(const CArray<CJcPt>& points, CStringArray& rows) const
{
    const CPmZdView* line = model_host::WholeLineModel();
    const int dec = std::max(3, line ? line->m_nHeightDiffDecimals : 3);
    const CReadingDecimals readings{dec};
    const double minReading = m_staffMinReading, maxReading = m_staffMaxReading;
    const double inversion = minReading + maxReading;

    CArray<CJcPt> upright = points;
    for (int k = 0; k < upright.GetSize(); ++k) {
        CJcPt& point = upright[k];
        if (!point.m_inverted)
            continue;
        const CString row = "检测数据中第" + FormatInt(k + 1) + "行";
        if (point.IsKnownPoint())
            return row + "是已知点，不可使用倒尺。";
        if (point.IsTurningPoint())
            return row + "是转点，不可使用倒尺。";
        point.z -= inversion;
        point.m_measZ -= inversion;
    }

    CLevellingWorkList working(upright);
    CArray<CJcPt> output;
    output.Reserve(upright.GetSize() * 2);
    double hi = std::numeric_limits<double>::quiet_NaN();
    int s = -1;
    auto tooSteep = [](int row) { return "检测数据中第" + FormatInt(row + 1) + "行与下一行高差过大。"; };
    // The set-up just planned: its point is the last one out, and gives the line of sight.
    auto takeSetup = [&] {
        s = output.GetSize() - 1;
        hi = output[s].z + ReadingValue(output[s].m_backsightText);
    };

    for (int i = 0; i < working.GetSize(); working.Advance(), ++i) {
        CJcPt& point = working[i];
        const bool last = i == working.GetSize() - 1;
        if (point.IsTurningPoint())
            continue;
        point.m_backsightText.Empty();
        point.m_intermediateText.Empty();
        point.m_foresightText.Empty();
        if (point.IsKnownPoint()) {
            if (i > 0)
                point.m_foresightText = readings.Text(readings.Round(hi - point.m_measZ));
            if (last) {
                output.Add(point);
                continue;
            }
            if (!AddLevellingSetup(working, i, dec, output))
                return tooSteep(i);
            takeSetup();
            continue;
        }

        double sight = readings.Round(hi - point.m_measZ);
        if (point.m_inverted)
            sight -= inversion;
        point.m_intermediateText = readings.Text(sight);
        output.Add(point);
        if (last)
            continue;
        CJcPt& next = working[i + 1];
        double distance = 0.0;
        if (s >= 0 && LevellingStationSet(next.m_station)) {
            const double from = LevellingStationSet(output[s].m_station) ? output[s].m_station : output[s + 1].m_station;
            if (LevellingStationSet(from))
                distance = next.m_station - from;
        }
        if (!next.IsTurningPoint()) {
            const double reading = hi - next.z;
            if (reading <= maxReading - 0.1 && reading >= minReading + 0.1 && distance <= kLevellingSightLimit)
                continue;
            working.InsertAfterCurrent();
        }
        working.Advance();
        ++i;
        CJcPt& turningPoint = working[i];
        int ahead = i + 1;
        while (working[ahead].IsTurningPoint())
            ++ahead;
        const double reading = hi - working[ahead].z;
        const double target = reading < minReading + 0.3 ? minReading + 0.3 : std::min(maxReading - 0.3, reading);
        const double foresight = readings.Round(RandomInRange(target - 0.1, target + 0.1));
        turningPoint.m_backsightText.Empty();
        turningPoint.m_intermediateText.Empty();
        turningPoint.z = hi - foresight;
        turningPoint.m_foresightText = readings.Text(foresight);
        if (!AddLevellingSetup(working, i, dec, output))
            return tooSteep(i);
        takeSetup();
    }

    rows.RemoveAll();
    for (int k = 0; k < output.GetSize(); ++k)
        rows.Add(output[k].ToRowText());
    return CString();
}
