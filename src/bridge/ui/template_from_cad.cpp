// Circles and closed outlines measured in the pier's own axis frame, grouped by layer and shape.

#include "bridge/ui/template_from_cad.h"

#include "alignment/pmzd_view.h"
#include "app/get_one_data_dlg.h"
#include "bridge/bridge.h"
#include "geometry/angle_text.h"
#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"
#include "graphics/cad_link.h"
#include "model/model_host.h"
#include "platform/user_interaction.h"
#include "platform/wait_cursor.h"

#include <array>
#include <cmath>
#include <map>
#include <utility>

namespace {

constexpr const char* kCircleClass = "AcDbCircle";
constexpr const char* kPileLayer = "桩基";
// Thinner circles are hatching or marks, unless drawn on the pile layer.
constexpr double kLeastStructureRadius = 0.16;
constexpr double kClosingTolerance = 0.001;
constexpr double kQuadrilateralTolerance = 0.001;
constexpr const char* kUnnamedTemplate = "XX桥XX墩";
// Without a whole-line model lengths are written as a new project writes distances.
constexpr int kNewProjectImportDecimals = 3;

// The pier's axis frame: u across to the right, v along towards increasing station.
class PierAxisFrame {
public:
    PierAxisFrame(double x, double y, double transverse, double longitudinal)
        : m_x(x), m_y(y), m_transverse(NormalizedAngle(transverse)), m_longitudinal(NormalizedAngle(longitudinal)),
          m_acrossX(std::cos(m_transverse)), m_acrossY(std::sin(m_transverse)),
          m_alongX(std::cos(m_longitudinal)), m_alongY(std::sin(m_longitudinal)),
          m_axisSine(std::sin(m_transverse - m_longitudinal))
    {
        if (const CPmZdView* line = model_host::WholeLineModel())
            m_decimals = line->m_nDistanceDecimals;
    }

    // (u, v) of a point in drawing coordinates, whose x is the survey Y. Every vertex of the
    // drawing comes here, so the axes' sines and cosines are taken once; the foot on the
    // transverse axis and both distances are computed as SignedDistancesToIntersection computes
    // them, to the last bit (lengths on a grid keep their exact halves). The axes are never near
    // parallel: the import refuses them first.
    void Measure(double drawingX, double drawingY, double& u, double& v) const
    {
        const double x = drawingY;
        const double y = drawingX;
        if (std::fabs(m_x - x) < kCentreTolerance && std::fabs(m_y - y) < kCentreTolerance) {
            u = 0.0;
            v = 0.0;
            return;
        }
        const double along = (m_acrossX * (y - m_y) - m_acrossY * (x - m_x)) / m_axisSine;
        const double footX = x + along * m_alongX;
        const double footY = y + along * m_alongY;
        u = PointDistance(m_x, m_y, footX, footY);
        if ((footX - m_x) * m_acrossX + (footY - m_y) * m_acrossY < 0)
            u = -u;
        v = PointDistance(footX, footY, x, y);
        if ((x - footX) * m_alongX + (y - footY) * m_alongY < 0)
            v = -v;
    }

    // ";" and the length as the project writes lengths.
    void AppendNumber(CString& text, double value) const
    {
        FormatDoubleInto(m_number, value, -m_decimals);
        text += ';';
        text += m_number;
    }

private:
    // A point this close to the centre is the centre.
    static constexpr double kCentreTolerance = 1e-5;

    double m_x;
    double m_y;
    double m_transverse;
    double m_longitudinal;
    double m_acrossX;
    double m_acrossY;
    double m_alongX;
    double m_alongY;
    double m_axisSine;
    int m_decimals = kNewProjectImportDecimals;
    mutable CString m_number;
};

struct AxisPoint {
    double u = 0.0;
    double v = 0.0;
};

// The centre and the front-right corner, centred, of four vertices that make a rectangle or a
// trapezoid symmetric about both axes through its centre; false for any other quadrilateral.
bool MeasureQuadrilateral(const std::array<AxisPoint, 4>& vertices, AxisPoint& centre, AxisPoint& frontRight)
{
    centre = {};
    for (const AxisPoint& p : vertices) {
        centre.u += p.u / 4;
        centre.v += p.v / 4;
    }
    enum { BackLeft, FrontLeft, FrontRight, BackRight };
    std::array<AxisPoint, 4> corners{};
    for (const AxisPoint& p : vertices) {
        const AxisPoint c{p.u - centre.u, p.v - centre.v};
        const int corner = c.u < 0 ? (c.v < 0 ? BackLeft : FrontLeft) : (c.v >= 0 ? FrontRight : BackRight);
        corners[corner] = c;
    }
    const double sums[] = {corners[BackRight].u + corners[BackLeft].u, corners[FrontRight].u + corners[FrontLeft].u,
                           corners[FrontLeft].v + corners[BackLeft].v, corners[BackRight].v + corners[FrontRight].v};
    for (double sum : sums)
        if (std::fabs(sum) >= kQuadrilateralTolerance)
            return false;
    frontRight = corners[FrontRight];
    return true;
}

// The radius of the segment from a vertex with this bulge to the next, chord apart: 0 for a
// straight one, negative for a counter-clockwise arc.
double SegmentRadius(double bulge, double chord)
{
    if (std::fabs(bulge) <= 1e-10)
        return 0.0;
    const double included = 4 * std::atan(std::fabs(bulge));
    const double radius = chord / 2 / std::sin(included / 2);
    return bulge > 0 ? -radius : radius;
}

bool IsNameIn(const CStringArray& names, const CString& name)
{
    for (const CString& used : names)
        if (used == name)
            return true;
    return false;
}

class CadTemplateImport {
public:
    CadTemplateImport(const PierAxisFrame& frame, const CString& axisAngle) : m_frame(frame)
    {
        m_row.m_strZzAngle = axisAngle;
    }

    void Add(IDispatch* entity, CCadLink& link)
    {
        // Only the first structure found carries the axis angle.
        if (!m_structures.IsEmpty())
            m_row.m_strZzAngle.Empty();
        // The outline reader names the class it read, so a circle is told without a read of its own.
        CString className;
        const BOOL outline = link.ReadEntityPoints(entity, m_points, m_layer, className);
        if (className == kCircleClass)
            AddCircle(entity, link);
        else if (outline)
            AddOutline();
    }

    CArray<CBridge::CQlJg>& Structures() { return m_structures; }

private:
    void AddCircle(IDispatch* entity, CCadLink& link)
    {
        double x = 0.0, y = 0.0, z = 0.0, radius = 0.0;
        link.ReadCircle(entity, m_layer, x, y, z, radius);
        if (radius < kLeastStructureRadius && m_layer != kPileLayer)
            return;
        double u = 0.0, v = 0.0;
        m_frame.Measure(x, y, u, v);
        ++m_circles;
        CString& items = ItemsOf(m_layer, "圆形");
        items += "*Z";
        items += FormatInt(m_circles);
        m_frame.AppendNumber(items, v);
        m_frame.AppendNumber(items, u);
        m_frame.AppendNumber(items, 2 * radius);
    }

    void AddOutline()
    {
        CArray<CCadPt>& points = m_points;
        if (points.GetSize() < 2)
            return;
        const CCadPt& first = points[0];
        const CCadPt& last = points[points.GetSize() - 1];
        if (std::fabs(first.x - last.x) >= kClosingTolerance || std::fabs(first.y - last.y) >= kClosingTolerance)
            return;
        points.RemoveAt(points.GetSize() - 1);
        const int count = points.GetSize();
        bool straight = true;
        for (const CCadPt& p : points)
            straight = straight && p.bulge == 0.0;
        if (count == 4 && straight && AddQuadrilateral())
            return;

        // An outline of free form is a structure of its own.
        SetRow(m_layer, "其他", CString());
        CString& items = m_structures[m_structures.Add(m_row)].m_strSize;
        for (int i = 0; i < count; ++i) {
            const CCadPt& p = points[i];
            const CCadPt& next = points[(i + 1) % count];
            double u = 0.0, v = 0.0;
            m_frame.Measure(p.x, p.y, u, v);
            ++m_vertices;
            const double radius = SegmentRadius(p.bulge, PointDistance(p.x, p.y, next.x, next.y));
            items += i > 0 ? "|*T" : "*T";
            items += FormatInt(m_vertices);
            m_frame.AppendNumber(items, v);
            m_frame.AppendNumber(items, u);
            m_frame.AppendNumber(items, radius);
        }
    }

    bool AddQuadrilateral()
    {
        std::array<AxisPoint, 4> vertices;
        for (int i = 0; i < 4; ++i)
            m_frame.Measure(m_points[i].x, m_points[i].y, vertices[i].u, vertices[i].v);
        AxisPoint centre, corner;
        if (!MeasureQuadrilateral(vertices, centre, corner))
            return false;
        const int number = 4 * m_quadrilaterals + 1;
        ++m_quadrilaterals;
        CString& items = ItemsOf(m_layer, "四边形");
        items += "*S";
        items += FormatInt(number);
        m_frame.AppendNumber(items, centre.v);
        m_frame.AppendNumber(items, centre.u);
        m_frame.AppendNumber(items, 2 * corner.u);
        m_frame.AppendNumber(items, 2 * corner.v);
        return true;
    }

    void SetRow(const CString& layer, const char* shape, const CString& items)
    {
        m_row.m_strPart = layer;
        m_row.m_strForm = shape;
        m_row.m_strSize = items;
    }

    // The sizes the next item of this part and shape is appended to: those of the structure
    // already made for them, after a "|", else of a new one. The row is looked up rather than
    // searched for: every free-form outline adds a row.
    CString& ItemsOf(const CString& layer, const char* shape)
    {
        const auto [row, added] = m_rowOfPart[shape].try_emplace(layer, m_structures.GetSize());
        if (added) {
            SetRow(layer, shape, CString());
            return m_structures[m_structures.Add(m_row)].m_strSize;
        }
        CString& size = m_structures[row->second].m_strSize;
        size += '|';
        return size;
    }

    const PierAxisFrame& m_frame;
    CBridge::CQlJg m_row;
    CArray<CBridge::CQlJg> m_structures;
    // The row of each part, by shape.
    std::map<CString, std::map<CString, int>> m_rowOfPart;
    // The entity being read, kept for the next one's room.
    CArray<CCadPt> m_points;
    CString m_layer;
    int m_circles = 0;
    int m_quadrilaterals = 0;
    int m_vertices = 0;
};

} // namespace

BOOL ImportTemplateFromCad(CBridge& bridges, double x, double y, double transverse, double longitudinal,
                           const CArray<IDispatch*, IDispatch*>& entities, CCadLink& link)
{
    const double axisAngle = AngleDifference(longitudinal, transverse, 1);
    if (axisAngle < kLeastPierAxisAngle || axisAngle > kMostPierAxisAngle) {
        AfxMessageBox("墩台纵横轴线不可平行，夹角不可太小或太大。纵轴指墩台中心往线路大里程方向，横轴指墩台中心往"
                      "线路右侧方向，夹角是纵轴旋转到横轴的角度。");
        return FALSE;
    }
    const PierAxisFrame frame(x, y, transverse, longitudinal);
    CadTemplateImport import(frame, FormatAngle(axisAngle, AngleStyleBlanks, 1, 0).Trim());
    {
        CWaitCursor wait;
        for (IDispatch* entity : entities)
            import.Add(entity, link);
    }
    CArray<CBridge::CQlJg>& structures = import.Structures();
    if (structures.IsEmpty())
        return FALSE;

    CStringArray usedNames;
    bridges.GetTemplateNames(usedNames);
    CString name = kUnnamedTemplate;
    for (;;) {
        CGetOneDataDlg prompt;
        prompt.SetCaption("请输入桥梁结构模板名称");
        prompt.SetPrompt("请输入桥梁结构模板名称，或选择名称后再修改。建议模板名称为桥名加墩台名。不可与已有的模板名称相同");
        prompt.m_strValue = name;
        prompt.SetExistingNames(&usedNames);
        for (const char* choice : {"XX桥0#台", "XX桥1#墩", "XX桥1~8#墩", "XX桥通用墩"})
            prompt.AddChoice(choice);
        for (const CBridge::CQl& bridge : bridges.m_aQl)
            prompt.AddChoice(bridge.m_strName + "1#墩");
        // A template stored under a name the user did not give could not be told from another.
        if (prompt.DoModal() != IDOK)
            return FALSE;
        name = CBridge::NormalizeTemplateName(prompt.m_strValue);
        if (!name.IsEmpty() && !IsNameIn(usedNames, name))
            break;
        if (name.IsEmpty())
            name = kUnnamedTemplate;
    }
    for (CBridge::CQlJg& structure : structures) {
        structure.m_strMbName = name;
        bridges.m_aJgMb.Add(std::move(structure));
    }
    bridges.ClearComputed();
    model_host::SetModified();
    return TRUE;
}
