// Reading CAD entities into one list of points, duplicates removed.

#include "graphics/cad_link.h"

#include "geometry/number_text.h"
#include "platform/codepage.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// Lists shorter than this go through the hashed removal and keep the order read; from 10000 points
// on the sorted removal runs, and the positions come back ordered by x, then y.
constexpr int kSortedFromPoints = 10000;
constexpr double kSamePoint = 0.001;

// The reading runs without returning to the event loop, so the window is painted at once.
void ShowProgress(QWidget* window, const CString& text)
{
    const QString shown = ToQString(text);
    // The window must not be null here; ReadEntityCoordinates tests it before each call.
    if (auto* label = qobject_cast<QLabel*>(window))
        label->setText(shown);
    else if (auto* edit = qobject_cast<QLineEdit*>(window))
        edit->setText(shown);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(window))
        plain->setPlainText(shown);
    else if (auto* button = qobject_cast<QAbstractButton*>(window))
        button->setText(shown);
    else
        window->setWindowTitle(shown);
    window->repaint();
}

// Millimetre key of a coordinate, truncated toward zero; saturated where it would not fit.
std::int64_t MillimetreKey(double value)
{
    const double scaled = value * 1000.0;
    // The negated test also catches NaN, which fails every such comparison. Converting a double
    // beyond the 64-bit range is undefined, so those values are pinned to the ends and NaN becomes
    // 0. In range, 12.3456 gives 12345 and -0.0004 gives 0.
    if (!(std::fabs(scaled) < 9.0e18))
        return std::isnan(scaled) ? 0 : (scaled < 0.0 ? INT64_MIN : INT64_MAX);
    return static_cast<std::int64_t>(scaled);
}

std::uint32_t Fnv1a(std::uint64_t value, int bytes)
{
    std::uint32_t hash = 2166136261u;
    for (int i = 0; i < bytes; ++i) {
        hash ^= static_cast<std::uint32_t>((value >> (8 * i)) & 0xFF);
        hash *= 16777619u;
    }
    return hash;
}

// Keys that fit in 32 bits are hashed by their four bytes, so that survey coordinates of up to
// 2,147,483 m keep the buckets they always had; larger keys by all eight.
std::uint32_t KeyHash(std::int64_t key)
{
    // A negative key such as -1 can fit too: its low four bytes are those of the same number held
    // in 32 bits.
    const bool fits = key >= INT32_MIN && key <= INT32_MAX;
    return Fnv1a(static_cast<std::uint64_t>(key), fits ? 4 : 8);
}

// A dropped point carries an elevation that the point kept at its position lacks.
bool ElevationLost(const CCadPt& kept, const CCadPt& dropped)
{
    // An elevation of -1e9 or lower counts as none. With 10.0 kept, a dropped 10.0005 loses
    // nothing and a dropped 10.002 is lost; when the kept point has no elevation, any set one is
    // lost.
    const auto set = [](double z) { return z > -1e9; };
    return set(dropped.z) && (!set(kept.z) || std::fabs(kept.z - dropped.z) >= kSamePoint);
}

bool NumericTextValue(const CString& text, double& value)
{
    if (!IsNumericText(text))
        return false;
    const char* first = text.GetString();
    const char* last = first + text.GetLength();
    // std::from_chars accepts a minus sign but no plus, so +12.5 is read from the character after
    // the sign. When the conversion fails, value stays as it was.
    if (*first == '+')
        ++first;
    return std::from_chars(first, last, value).ec == std::errc();
}

} // namespace

bool ComparePointsXY(const CCadPt& a, const CCadPt& b)
{
    return a.x < b.x || (a.x == b.x && a.y < b.y);
}

int RemoveDuplicatePointsHashed(CArray<CCadPt>& points)
{
    const int n = points.GetSize();
    std::size_t buckets = 8;
    // A power of two lets the mask below replace a remainder, and having at least as many buckets
    // as points helps keep the chains short: 5 points get 8 buckets, 9000 get 16384.
    while (buckets < static_cast<std::size_t>(n))
        buckets *= 2;
    // Each bucket is a chain of the indexes of the kept points that fell into it.
    std::vector<int> head(buckets, -1);
    // Runs parallel to kept: next[k] is the kept point that entered the same bucket before point
    // k, or -1 at the end of the chain.
    std::vector<int> next;
    next.reserve(static_cast<std::size_t>(n));
    CArray<CCadPt> kept;
    kept.Reserve(n);
    int lost = 0;
    for (int i = 0; i < n; ++i) {
        const CCadPt& p = points[i];
        const std::uint32_t hash = KeyHash(MillimetreKey(p.x)) ^ KeyHash(MillimetreKey(p.y));
        const std::size_t bucket = hash & (buckets - 1);
        int duplicate = -1;
        for (int k = head[bucket]; k >= 0 && duplicate < 0; k = next[static_cast<std::size_t>(k)])
            if (std::fabs(kept[k].x - p.x) < kSamePoint && std::fabs(kept[k].y - p.y) < kSamePoint)
                duplicate = k;
        if (duplicate >= 0) {
            lost += ElevationLost(kept[duplicate], p) ? 1 : 0;
            continue;
        }
        // The old head has to be saved before it is overwritten, and the size of kept is the new
        // point's index only until the Add.
        next.push_back(head[bucket]);
        head[bucket] = kept.GetSize();
        kept.Add(p);
    }
    points = std::move(kept);
    return lost;
}

int RemoveDuplicatePointsSorted(CArray<CCadPt>& points)
{
    const int n = points.GetSize();
    if (n == 0)
        return 0;
    // The coordinates are sorted with the index of their point, which moves each point once.
    struct SortKey {
        double x;
        double y;
        int index;
    };
    std::vector<SortKey> keys(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        keys[static_cast<std::size_t>(i)] = {points[i].x, points[i].y, i};
    // Points at one place stay in the order read.
    std::sort(keys.begin(), keys.end(), [](const SortKey& a, const SortKey& b) {
        return a.x < b.x || (a.x == b.x && (a.y < b.y || (a.y == b.y && a.index < b.index)));
    });
    CArray<CCadPt> kept;
    kept.Reserve(n);
    int lost = 0;
    // A run of keys within reach of its first in the sorted order is one position; of its points
    // the first read stays, as it does below the sorting count.
    for (std::size_t start = 0, end = 0; start < keys.size(); start = end) {
        const SortKey& first = keys[start];
        int earliest = first.index;
        // The distance is measured from the first key of the run, not from the neighbour, so a run
        // cannot creep along: x of 0, 0.0008 and 0.0016 at one y give two positions, the third
        // point starting the second. A run holds at least its first key, so the outer loop always
        // advances.
        for (end = start + 1; end < keys.size() && std::fabs(keys[end].x - first.x) <= kSamePoint &&
                              std::fabs(keys[end].y - first.y) <= kSamePoint;
             ++end)
            earliest = std::min(earliest, keys[end].index);
        // The elevations are compared before the kept point is moved out below, because the move
        // may leave points[earliest] without its values.
        for (std::size_t k = start; k < end; ++k)
            if (keys[k].index != earliest && ElevationLost(points[earliest], points[keys[k].index]))
                ++lost;
        kept.Add(std::move(points[earliest]));
    }
    points = std::move(kept);
    return lost;
}

void CCadReadReport::CountUnread(const CString& className)
{
    for (auto& [name, count] : m_unread)
        if (name == className) {
            ++count;
            return;
        }
    m_unread.emplace_back(className, 1);
}

CString CCadReadReport::Text() const
{
    CString text;
    if (!m_unread.empty()) {
        text = "未读取的图元：";
        for (std::size_t i = 0; i < m_unread.size(); ++i) {
            CString one;
            one.Format("%s%s %d个", i > 0 ? "，" : "", m_unread[i].first.GetString(), m_unread[i].second);
            text += one;
        }
        text += "。";
    }
    if (m_nOtherElevations > 0) {
        CString dropped;
        dropped.Format("有%d个点与先读取的点平面位置相同而高程不同，已作为重复点舍去。", m_nOtherElevations);
        // The line break comes only between two sentences, so a report of elevations alone has no
        // empty first line.
        text += (text.IsEmpty() ? "" : "\n") + dropped;
    }
    return text;
}

int CCadLink::ReadEntityCoordinates(CArray<CCadPt>& points, const CArray<IDispatch*, IDispatch*>& entities,
                                    int annotation, double textOffsetX, double textOffsetY,
                                    const CArray<CCadRule>* rules, QWidget* progress, CCadReadReport* report)
{
    points.RemoveAll();
    if (!IsSelected())
        return 0;
    const int n = entities.GetSize();
    // An empty rule list filters nothing, but a list that is given, even an empty one, still turns
    // on the annotation classes below.
    const bool filtered = rules && rules->GetSize() > 0;
    // Texts, splines and block references give points only where the command takes them.
    const bool annotated = annotation || rules;
    CArray<CCadPt> work;
    for (int i = 0; i < n; ++i) {
        if (progress) {
            CString text;
            text.Format("正在读取图元数:%d / %d   坐标数:%d", i + 1, n, points.GetSize());
            ShowProgress(progress, text);
        }
        IDispatch* const entity = entities[i];
        CString layer, className;
        BOOL visible = FALSE;
        GetEntityInfo(entity, layer, className, visible);
        // Hidden entities are passed over before the rules and the class tests, so they never
        // reach the report.
        if (!visible)
            continue;
        if (filtered) {
            bool wanted = false;
            for (int r = 0; r < rules->GetSize() && !wanted; ++r)
                wanted = (*rules)[r].Matches(className, layer);
            if (!wanted)
                continue;
        }
        work.RemoveAll();
        double x = 0.0, y = 0.0, z = 0.0, radius = 0.0;
        if (className == "AcDbPolyline") {
            ReadLwPolyline(entity, layer, work);
        } else if (className == "AcDb2dPolyline") {
            Read2dPolyline(entity, layer, work);
        } else if (className == "AcDb3dPolyline") {
            Read3dPolyline(entity, layer, work);
        } else if (className == "AcDbLine") {
            ReadLine(entity, layer, work);
        } else if (className == "AcDbPoint") {
            ReadPoint(entity, layer, x, y, z);
            AddCadPt(work, x, y, z, 0.0, CString());
        } else if (className == "AcDbCircle") {
            ReadCircle(entity, layer, x, y, z, radius);
            AddCadPt(work, x, y, z, 0.0, CString());
        } else if (className == "AcDbArc") {
            double first = 0.0, second = 0.0;
            ReadArc(entity, layer, work, first, second);
            // The arc's points come as start, end and centre; the centre does not lie on the arc
            // and is cut off.
            if (work.GetSize() > 2)
                work.SetSize(2);
        } else if (annotated && (className == "AcDbText" || className == "AcDbMText")) {
            CString text;
            double value = 0.0;
            ReadText(entity, layer, x, y, z, text);
            // The number written in the text becomes the elevation and the text's own z is
            // dropped: 12.5 at (100, 200) with offsets 1 and -1 gives (101, 199, 12.5). A text
            // that is not numeric gives no point and is not counted as unread.
            if (NumericTextValue(text, value))
                AddCadPt(work, x + textOffsetX, y + textOffsetY, value, 0.0, CString());
        } else if (annotated && className == "AcDbSpline") {
            ReadSpline(entity, work);
        } else if (annotated && className == "AcDbBlockReference") {
            if (ReadBlockReference(entity, x, y, z))
                AddCadPt(work, x, y, z, 0.0, CString());
        } else if (report) {
            // Texts, splines and block references also end up here when annotated is false, since
            // their branches test it first.
            report->CountUnread(className);
        }
        points.Append(work);
    }
    if (progress)
        ShowProgress(progress, "读取坐标完成，正在清理重复数据...");
    const int lost = points.GetSize() < kSortedFromPoints ? RemoveDuplicatePointsHashed(points)
                                                          : RemoveDuplicatePointsSorted(points);
    if (report)
        report->CountOtherElevations(lost);
    return points.GetSize() > 0;
}
