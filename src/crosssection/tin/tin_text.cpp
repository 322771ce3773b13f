#include "crosssection/tin/tin.h"

#include "crosssection/tin/predicates.h"
#include "geometry/number_text.h"
#include "geometry/plain_number.h"
#include "platform/c_locale.h"
#include "platform/cfile.h"
#include "platform/huge_pages.h"
#include "platform/user_interaction.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kModelDecimals = 8;
// A plain number has no more decimals than the model text writes: it is read as written.
static_assert(kPlainNumberDecimals <= kModelDecimals);
constexpr int kCassDecimals = 4;

// A model holds each coordinate as its model text writes it, so that a saved model reads back
// with every triangle turning as it did. Only a text with more decimals than the model text's,
// or with an exponent, can name another value.
double AsWritten(std::string_view text, double value)
{
    int decimals = -1;   // -1 before the point
    bool exponent = false;
    for (const char c : text) {
        if (c == 'e' || c == 'E') {
            exponent = true;
            break;
        }
        if (c == '.')
            decimals = 0;
        else if (decimals >= 0 && c >= '0' && c <= '9')
            ++decimals;
        else if (decimals >= 0)
            break;
    }
    if (!exponent && decimals <= kModelDecimals)
        return value;
    return ReadOwnNumber(FormatDouble(value, -kModelDecimals));
}

// A CASS value: a line that is one finite number, blanks after it allowed; a number followed
// by anything else ("153.2x9") is no value.
bool ReadCassValue(const CString& line, double& value)
{
    const char* p = line.GetString();
    const char* const end = p + line.GetLength();
    long whole = 0;
    if (ReadPlainNumber(p, end, whole, value) && p == end)
        return true;
    char* stop = nullptr;
    value = strtod_c(line.GetString(), &stop);
    if (stop == line.GetString() || !std::isfinite(value))
        return false;
    while (stop < end && (*stop == ' ' || *stop == '\t'))
        ++stop;
    if (stop != end)
        return false;
    value = AsWritten(line.view(), value);
    return true;
}

// A damaged header may claim any count: no more is reserved than lines of the shortest form
// ("0,0,0", "0,0,0,0", "0,0,0,0,0,0" and a line end) could follow in the file.
int ReservedCount(long count, ULONGLONG bytesLeft, int shortestLine)
{
    const long most = static_cast<long>(std::min<ULONGLONG>(bytesLeft / shortestLine, INT_MAX));
    return static_cast<int>(std::clamp(count, 0L, most));
}

// The fields of a model text line. Lines as the writer spells them are read in one pass; any
// other line is split and its fields read as the C library reads numbers.
class ModelLine {
public:
    static constexpr int kRoom = 6;   // more fields only count

    int Read(const CString& line)
    {
        m_bPlain = ReadPlain(line);
        if (!m_bPlain)
            m_nCount = SplitFields(line, ',', m_fields, kRoom);
        return m_nCount;
    }
    // The line's fields are all numbers (an empty one reads as 0).
    bool HoldsNumbers() const
    {
        const int fields = std::min(m_nCount, kRoom);
        return m_bPlain || std::none_of(m_fields, m_fields + fields, IsUnreadableNumber);
    }
    // An index that is no number is out of every range.
    int Index(int i) const
    {
        if (!m_bPlain && IsUnreadableNumber(m_fields[i]))
            return INT_MIN;
        const long value = Count(i);
        return value < INT_MIN || value > INT_MAX ? INT_MIN : static_cast<int>(value);
    }
    // The field names a vertex: an apex of an edge line says a triangle stands on that side.
    bool NamesVertex(int i) const { return (m_bPlain || !m_fields[i].empty()) && Index(i) >= 0; }
    bool Coordinate(int i, double& value) const
    {
        if (!m_bPlain && IsUnreadableNumber(m_fields[i]))
            return false;
        value = m_bPlain ? m_values[i] : AsWritten(m_fields[i], atof_c(m_fields[i].data()));
        return std::isfinite(value);
    }
    long Count(int i) const { return m_bPlain ? m_wholes[i] : atol_c(m_fields[i].data()); }

private:
    bool ReadPlain(const CString& line)
    {
        const char* p = line.GetString();
        const char* const end = p + line.GetLength();
        m_nCount = 0;
        while (true) {
            long whole = 0;
            double value = 0.0;
            if (!ReadPlainNumber(p, end, whole, value))
                return false;
            if (m_nCount < kRoom) {
                m_wholes[m_nCount] = whole;
                m_values[m_nCount] = value;
            }
            ++m_nCount;
            if (p == end)
                return true;
            if (*p++ != ',')
                return false;
        }
    }

    bool m_bPlain = false;
    int m_nCount = 0;
    long m_wholes[kRoom] = {};
    double m_values[kRoom] = {};
    std::string_view m_fields[kRoom];
};

// One line of comma-separated fields, written whole once it is complete.
class FieldLine {
public:
    FieldLine& operator<<(int value)
    {
        char digits[16];
        const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
        Separate();
        m_line.append(digits, end);
        return *this;
    }
    FieldLine& operator<<(const CString& text)
    {
        Separate();
        m_line.append(text.GetString(), static_cast<size_t>(text.GetLength()));
        return *this;
    }
    void WriteTo(CStdioFile& file)
    {
        m_line += '\n';
        file.WriteString(m_line.c_str());
        m_line.clear();
    }

private:
    void Separate()
    {
        if (!m_line.empty())
            m_line += ',';
    }

    std::string m_line;
};

CString ModelCoordinate(double value)
{
    return FormatDouble(value, -kModelDecimals);
}

} // namespace

BOOL CTin::WriteText(CStdioFile& file, int mode) const
{
    if (m_arNode.IsEmpty())
        return FALSE;
    if (mode == 0)
        return WriteModelText(file);
    if (mode == 1)
        return WriteCassText(file);
    return FALSE;
}

BOOL CTin::WriteModelText(CStdioFile& file) const
{
    FieldLine line;
    (line << m_arVertex.GetSize() << m_arEdge.GetSize() << m_arNode.GetSize()).WriteTo(file);
    for (const CVertex& v : m_arVertex)
        (line << ModelCoordinate(v.x) << ModelCoordinate(v.y) << ModelCoordinate(v.z)).WriteTo(file);
    for (const CEdge& e : m_arEdge)
        (line << e.a << e.b << e.apex1 << e.apex2).WriteTo(file);
    for (const CNode* node : m_arNode) {
        if (!node || !node->m_pTriangle)
            continue;
        const CTriangle& t = *node->m_pTriangle;
        (line << t.p0 << t.p1 << t.p2 << t.e0 << t.e1 << t.e2).WriteTo(file);
    }
    return TRUE;
}

BOOL CTin::WriteCassText(CStdioFile& file) const
{
    for (const CNode* node : m_arNode) {
        if (!node || !node->m_pTriangle)
            continue;
        for (int k = 0; k < 3; ++k) {
            double x = 0.0, y = 0.0, z = 0.0;
            if (!GetPoint(node->m_pTriangle->Point(k), x, y, z))
                return FALSE;
            for (const double value : {y, x, z})
                file.WriteString(FormatDouble(value, -kCassDecimals) + "\n");
        }
    }
    file.WriteString("nil\n");
    return TRUE;
}

BOOL CTin::ReadText(CStdioFile& file, int mode)
{
    m_nReadFaultLine = 0;
    m_strReadFault.Empty();
    if (mode == 0) {
        Clear(0);
        return ReadModelText(file);
    }
    // A CASS file is read whole before the model is emptied: one it refuses leaves the model.
    if (mode == 1)
        return ReadCassText(file);
    return FALSE;
}

CString CTin::GetReadFault(int firstLine) const
{
    if (m_strReadFault.IsEmpty())
        return CString();
    return "第" + FormatInt(m_nReadFaultLine + firstLine - 1) + "行：" + m_strReadFault;
}

BOOL CTin::ReadModelText(CStdioFile& file)
{
    CString line;
    ModelLine fields;
    if (!file.ReadString(line))
        return FALSE;
    int lineNumber = 1;
    int count = fields.Read(line);
    // A block whose model was not saved holds only its end line, which the header read took.
    if (count == 1)
        return FALSE;
    const auto fail = [&](const CString& what) {
        if (m_strReadFault.IsEmpty()) {
            m_nReadFaultLine = lineNumber;
            m_strReadFault = what;
        }
    };
    // What the header counts and what the lines hold. The header's triangle count takes in the
    // empty nodes, which are not written; every triangle written has its three sides named by the
    // apexes of the edge lines before it.
    const bool counted = count == 3 && fields.HoldsNumbers();
    const long points = counted ? fields.Count(0) : 0, edges = counted ? fields.Count(1) : 0;
    long namedSides = 0;
    if (counted) {
        const ULONGLONG length = file.GetLength(), position = file.GetPosition();
        const ULONGLONG bytesLeft = length > position ? length - position : 0;
        ReserveHugePaged(m_arVertex, ReservedCount(points, bytesLeft, 6));
        ReserveHugePaged(m_arEdge, ReservedCount(edges, bytesLeft, 8));
        ReserveHugePaged(m_arNode, ReservedCount(fields.Count(2), bytesLeft, 12));
    } else {
        fail("数模数据首行应为点数、边数、三角形数");
    }
    // Sides and apexes are rebuilt from the triangles; the edge lines' apexes only count the
    // triangles to come.
    bool endLine = false;
    while (file.ReadString(line)) {
        ++lineNumber;
        if (line.IsEmpty())
            continue;
        count = fields.Read(line);
        if (count == 1) {
            endLine = true;
            break;
        }
        // After a fault only the points are read on, up to the block's end line: the model can
        // be built again from them.
        if (!m_strReadFault.IsEmpty() && count != 3)
            continue;
        if (count == 3) {
            double x = 0.0, y = 0.0, z = 0.0;
            if (!fields.Coordinate(0, x) || !fields.Coordinate(1, y) || !fields.Coordinate(2, z))
                fail("坐标不是有效的数");
            else
                AddPoint(x, y, z);
        } else if (count == 4) {
            CEdge edge;
            edge.a = fields.Index(0);
            edge.b = fields.Index(1);
            const int vertices = m_arVertex.GetSize();
            const bool dead = edge.a == -1 && edge.b >= -1 && edge.b < vertices;
            const bool live = edge.a >= 0 && edge.a < vertices && edge.b >= 0 && edge.b < vertices;
            if (!dead && !live)
                fail("边的端点序号超出范围");
            else
                AppendEdge(edge);
            namedSides += (fields.NamesVertex(2) ? 1 : 0) + (fields.NamesVertex(3) ? 1 : 0);
        } else if (count == 6) {
            CNode* node = NewNode();
            CTriangle& t = *node->m_pTriangle;
            for (int k = 0; k < 3; ++k) {
                t.SetPoint(k, fields.Index(k));
                t.SetEdge(k, fields.Index(k + 3));
            }
            CString what;
            if (!CheckTriangle(t, &what)) {
                fail(what);
                FreeNode(node);
                continue;
            }
            bool sidesFree = true;
            for (int k = 0; k < 3; ++k) {
                const CEdge& edge = m_arEdge[t.Edge(k)];
                sidesFree = sidesFree && (edge.a == t.Point(k) ? edge.node1 : edge.node2) == nullptr;
            }
            // A repeated or overlapping triangle would take another triangle's side.
            if (!sidesFree) {
                FreeNode(node);
                continue;
            }
            for (int k = 0; k < 3; ++k) {
                CEdge& edge = m_arEdge[t.Edge(k)];
                const bool forward = edge.a == t.Point(k);
                (forward ? edge.node1 : edge.node2) = node;
                (forward ? edge.apex1 : edge.apex2) = t.Point((k + 2) % 3);
            }
            node->m_bAlive = 1;
            AddNode(node);
        } else {
            fail("数据个数不对，点应有3项、边4项、三角形6项");
        }
    }
    // A model cut short, by the end of the file or by lines lost, holds less than it says.
    if (counted) {
        if (!endLine)
            ++lineNumber;
        const auto number = [](long value) {
            return FormatInt(static_cast<int>(std::min<long>(value, INT_MAX)));
        };
        const long triangles = m_arNode.GetSize();
        if (m_arVertex.GetSize() < points)
            fail("数模数据不完整：只有" + number(m_arVertex.GetSize()) + "个点，首行为" + number(points) + "个");
        else if (m_arEdge.GetSize() < edges)
            fail("数模数据不完整：只有" + number(m_arEdge.GetSize()) + "条边，首行为" + number(edges) + "条");
        else if (3 * triangles < namedSides)
            fail("数模数据不完整：只有" + number(triangles) + "个三角形，边数据表明应有" +
                 number((namedSides + 2) / 3) + "个");
    }
    if (!m_strReadFault.IsEmpty()) {
        DropTriangles();
        return FALSE;
    }
    for (CEdge& edge : m_arEdge)
        if (!edge.node1 && !edge.node2)
            edge.a = -1;
    return TRUE;
}

BOOL CTin::ReadCassText(CStdioFile& file)
{
    // Each point is three lines: y, x, elevation.
    std::vector<CVertex> points;
    CString line;
    int lineNumber = 0;
    bool ended = false;
    while (!ended && file.ReadString(line)) {
        ++lineNumber;
        if (line.IsEmpty())
            continue;
        if (line == "nil")
            break;
        double values[3] = {};
        for (int k = 0; k < 3; ++k) {
            if (k > 0 && !file.ReadString(line)) {
                ended = true;   // a point cut short by the end of the file is dropped
                break;
            }
            if (k > 0)
                ++lineNumber;
            if (!ReadCassValue(line, values[k])) {
                AfxMessageBox("CASS三角网文件第" + FormatInt(lineNumber) + "行数据不是数字：" + line, MB_OK);
                return FALSE;
            }
        }
        if (!ended)
            points.emplace_back(values[1], values[0], values[2]);
    }
    const int n = static_cast<int>(std::min<size_t>(points.size(), INT_MAX));
    if (n == 0) {
        AfxMessageBox("未读入有效数据，请检查原文件中是否存在错误\n", MB_OK);
        file.Close();
        return FALSE;
    }
    if (n % 3 != 0) {
        AfxMessageBox("有效坐标数据只有" + FormatInt(n)
                          + "个，CAss三角网文件坐标点数据应为3的倍数，请检查原文件是否存在错误\n",
                      MB_OK);
        return FALSE;
    }
    const int triangles = n / 3;
    Clear(0);
    ReserveHugePaged(m_arVertex, std::max(triangles, 1000));
    ReserveHugePaged(m_arEdge, std::max(2 * std::min(triangles, INT_MAX / 2), 1000));
    m_pointIndex.Reserve(m_arVertex, std::max(triangles, 1000));
    m_edgeIndex.Reserve(std::max(2 * std::min(triangles, INT_MAX / 2), 1000));
    ReserveHugePaged(m_arNode, triangles);
    // The lookups of a large file miss the cache nearly every time: each is started some way
    // ahead of its use, the corners' all before the first triangle's sides.
    constexpr size_t kAhead = 16;
    std::vector<int> corners(static_cast<size_t>(n));
    AddEachPointUnique(points.data(), corners.size(), corners.data());
    int errors = 0;
    for (int i = 0; i < triangles; ++i) {
        if (static_cast<size_t>(i) + kAhead < static_cast<size_t>(triangles)) {
            const int* const ahead = &corners[3 * (static_cast<size_t>(i) + kAhead)];
            for (int k = 0; k < 3; ++k)
                m_edgeIndex.Prefetch(ahead[k], ahead[(k + 1) % 3]);
        }
        int p[3];
        for (int k = 0; k < 3; ++k)
            p[k] = corners[static_cast<size_t>(3 * i + k)];
        const CVertex& v0 = m_arVertex[p[0]];
        const CVertex& v1 = m_arVertex[p[1]];
        const CVertex& v2 = m_arVertex[p[2]];
        const int sense = OrientSign(v0.x, v0.y, v1.x, v1.y, v2.x, v2.y);
        // Collinear corners, or two merged into one, make no triangle.
        if (sense == 0) {
            ++errors;
            continue;
        }
        if (sense > 0)
            std::swap(p[1], p[2]);
        struct SideBefore {
            int edge;
            bool forward;
            CNode* node;
            int apex;
        };
        SideBefore before[3];
        for (int k = 0; k < 3; ++k) {
            const int e = FindEdge(p[k], p[(k + 1) % 3]);
            before[k] = {e, false, nullptr, -1};
            if (e >= 0) {
                const CEdge& edge = m_arEdge[e];
                before[k].forward = edge.a == p[k];
                before[k].node = before[k].forward ? edge.node1 : edge.node2;
                before[k].apex = before[k].forward ? edge.apex1 : edge.apex2;
            }
        }
        // The same corners again would take over the first triangle's sides and orphan its node.
        if (before[0].apex == p[2]) {
            ++errors;
            continue;
        }
        const int edgesBefore = m_arEdge.GetSize();
        CNode* node = NewNode();
        for (int k = 0; k < 3; ++k)
            node->m_pTriangle->SetPoint(k, p[k]);
        const int found[3] = {before[0].edge, before[1].edge, before[2].edge};
        const int conflicts = LinkSides(node, found);
        if (conflicts == 0) {
            node->m_bAlive = 1;
            AddNode(node);
            continue;
        }
        // Left out: the sides it took go back to their triangles, the edges it made die.
        errors += conflicts;
        for (const SideBefore& side : before) {
            if (side.edge < 0)
                continue;
            CEdge& edge = m_arEdge[side.edge];
            (side.forward ? edge.node1 : edge.node2) = side.node;
            (side.forward ? edge.apex1 : edge.apex2) = side.apex;
        }
        for (int e = edgesBefore; e < m_arEdge.GetSize(); ++e) {
            m_edgeIndex.Forget(m_arEdge, e);
            m_arEdge[e] = CEdge();
        }
        FreeNode(node);
    }
    if (errors > 0)
        AfxMessageBox("CASS三角网文件存在有" + FormatInt(errors)
                          + " 个错误信息，通常是因为在CASS中修改三角形引起的三角形交叉、重叠、成直线等情况，建议在CASS中检查改正错误后再导入。\n本软件已忽略错误，请在确认无影响的情况下使用本三角网。",
                      MB_OK);
    if (m_nMergesWithOtherZ > 0)
        AfxMessageBox("CASS三角网文件中有" + FormatInt(m_nMergesWithOtherZ)
                          + "处同一平面位置的点高程不一致，已采用先读入的高程。",
                      MB_OK);
    return TRUE;
}
