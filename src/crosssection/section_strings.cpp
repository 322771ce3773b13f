#include "crosssection/section_strings.h"

#include "crosssection/input_columns.h"
#include "geometry/number_text.h"
#include "geometry/plain_number.h"
#include "geometry/plane_geometry.h"
#include "platform/byte_words.h"
#include "platform/c_locale.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

namespace {

// The text without blanks (a trail byte is never taken for one) and without trailing "|".
std::string PreparedLineText(const CString& text)
{
    const char* data = text.GetString();
    const int length = text.GetLength();
    std::string kept(static_cast<size_t>(length), '\0');
    size_t size = 0;
    size_t end = 0;
    for (int i = 0; i < length; ++i) {
        const unsigned char c = static_cast<unsigned char>(data[i]);
        if (IsGbkLeadByte(c) && i + 1 < length) {
            kept[size++] = data[i];
            kept[size++] = data[++i];
        } else if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f') {
            continue;
        } else {
            kept[size++] = data[i];
            if (c == '|')
                continue;
        }
        end = size;
    }
    kept.resize(end);
    return kept;
}

// Whether the text holds only printable single bytes and does not end with "|": then it is its own
// prepared text. Ground lines of thousands of stakes are mostly so, and are read without a copy.
bool IsPrepared(std::string_view text)
{
    size_t i = 0;
    for (; i + 8 <= text.size(); i += 8)
        if (HoldsByteOutside(LoadWord(text.data() + i), '!', '~'))
            return false;
    for (; i < text.size(); ++i)
        if (text[i] < '!' || text[i] > '~')
            return false;
    return text.empty() || text.back() != '|';
}

// Where the single-byte separator sep ends the piece that starts at begin: its index, or the
// text's end.
size_t PieceEnd(std::string_view text, size_t begin, size_t end, char sep)
{
    for (size_t i = begin; i < end; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (IsGbkLeadByte(c) && i + 1 < end)
            ++i;
        else if (text[i] == sep)
            return i;
    }
    return end;
}

} // namespace

void SplitLineGroups(CString text, CStringArray& groups)
{
    const std::string prepared = PreparedLineText(text);
    SplitString(CString(prepared.data(), static_cast<int>(prepared.size())), groups, '|');
}

CString CLineGroup::JudgedFault(std::span<const CInputColumn> columns, int judged) const
{
    for (int f = 0; f < judged; ++f)
        if (!(plainFields >> f & 1))
            if (CString fault = KeptTextFault(columns[static_cast<size_t>(f)], CString(fields[f])); !fault.IsEmpty())
                return fault;
    return CString();
}

CLineGroupReader::CLineGroupReader(const CString& text) : m_text(text.view())
{
    if (!IsPrepared(m_text)) {
        m_prepared = PreparedLineText(text);
        m_text = m_prepared;
    }
}

bool CLineGroupReader::Next(CLineGroup& group)
{
    const size_t length = m_text.size();
    if (length == 0 || m_next > length)
        return false;
    // Member by member: a fresh group copied whole is a string instruction with a slow start,
    // paid by every group of a long ground line.
    std::fill(std::begin(group.fields), std::end(group.fields), std::string_view());
    group.count = 0;
    std::fill(std::begin(group.values), std::end(group.values), 0.0);
    group.plainFields = 0;
    const char* const text = m_text.data();
    // Ground lines of thousands of stakes are plain numbers: each is read where it stands, and
    // the byte it stops at ends its field. Only another spelling has its group and field found
    // by the separators, double-byte characters stepped over.
    size_t groupEnd = 0;
    bool groupEndFound = false;
    for (size_t field = m_next;; ++group.count) {
        const char* stop = text + field;
        long whole = 0;
        double value = 0.0;
        const bool plain = ReadPlainNumber(stop, text + length, whole, value) &&
                           (stop == text + length || *stop == ';' || *stop == '|');
        size_t fieldEnd = static_cast<size_t>(stop - text);
        if (!plain) {
            if (!groupEndFound) {
                groupEnd = PieceEnd(m_text, field, length, '|');
                groupEndFound = true;
            }
            fieldEnd = PieceEnd(m_text, field, groupEnd, ';');
        }
        if (group.count < CLineGroup::kFieldsRead) {
            group.fields[group.count] = std::string_view(text + field, fieldEnd - field);
            group.values[group.count] = value;
            group.plainFields |= (plain ? 1u : 0u) << group.count;
        }
        if (fieldEnd == length || text[fieldEnd] == '|') {
            ++group.count;
            m_next = fieldEnd + 1;
            return true;
        }
        field = fieldEnd + 1;
    }
}

CString ParseGroundLinePoints(const CString& text, CArray<CDataUnit>& points, int offsetType, int heightType,
                              double centreElev, double centreX, double centreY)
{
    points.RemoveAll();
    CDataUnit previous;
    previous.y = centreElev;
    return ReadLineGroups(text, [&](const CLineGroup& group) -> CString {
        if (points.IsEmpty())
            points.Add(previous);
        const int count = group.count;
        const auto empty = [&](int f) { return group.fields[f].empty(); };
        if (CString fault = group.Fault(cross_section_columns::kGroundPoint); !fault.IsEmpty())
            return fault;
        CDataUnit point;
        if (offsetType == 2) {
            if (count != 3)
                return heightType == 2
                           ? "数据输入格式有误，单行输入方式的格式应为“X;Y;H|X;Y;H……”，即坐标X、坐标Y、高程H间以分号分隔，各组三维坐标间以“|”号分隔，或切换到多行输入方式下进行输入。"
                           : "数据输入格式有误，单行输入方式的格式应为“X;Y;高差|X;Y;高差……”，即坐标X、Y、高差间以分号分隔，各组“X;Y;高差”间以“|”号分隔，或切换到多行输入方式下进行输入。";
            if (empty(0) || empty(1) || empty(2))
                return "数据输入有误，您选择的是三维坐标格式，测量点的X、Y、H或高差应当输入完整。可在“项目”中设置为其它数据类型。";
            point.x = PointDistance(centreX, centreY, group.Number(0), group.Number(1));
        } else {
            if (count != 2)
                return "数据输入格式有误，单行输入方式的格式应为“平距;高差|平距;高差”，即平距与高差间以分号分隔，各组“平距;高差”间以“|”号分隔，或切换到多行输入方式下进行输入。";
            if (empty(0) || empty(1))
                return "数据输入有误，测量点的平距与高差（或高程）应当输入完整。可在“项目”中设置为其它数据类型。";
            point.x = group.Number(0) + (offsetType == 1 ? previous.x : 0.0);
        }
        const double height = group.Number(count - 1);
        point.y = heightType == 2 ? height : height + (heightType == 0 ? centreElev : previous.y);
        if (!(std::fabs(point.x - previous.x) < 0.0001 && std::fabs(point.y - previous.y) < 0.0001)) {
            points.Add(point);
            previous = point;
        }
        return CString();
    });
}

CString ParseSlopeSegments(CString text, CArray<CDataUnit>& units)
{
    CStringArray groups;
    SplitLineGroups(text, groups);
    units.RemoveAll();
    for (int i = 0; i < groups.GetSize(); ++i) {
        CStringArray fields;
        SplitString(groups[i], fields, ';');
        if (fields.GetSize() != 2)
            return "数据输入格式有误，格式应为“坡度;高度或宽度|坡度;高度或宽度”，即坡度与高度或宽度间以分号分隔，各组“坡度;高度或宽度”间以“|”号分隔。坡度仅需输入1：m中的m值，垂直时输入0，水平可输大于或等于1000的数，m值大于1时应输入宽度，否则输入高差。";
        const CInputColumn& height = cross_section_columns::kLineStep[1];
        double v = 0.0;
        if (!ReadKeptNumber(height, fields[1], v))
            return KeptTextFault(height, fields[1]);
        // The slope is the m of 1:m, a plain number.
        double m = 0.0;
        if (CString fault = ReadTextNumber(fields[0], m); !fault.IsEmpty())
            return fault;
        if (std::fabs(v) < 0.000001)
            return "数据输入有误，“坡度”后的“高度或宽度”不可输0。";
        units.Add(SlopeSegmentStep(m, v));
    }
    return CString();
}

CDataUnit SlopeSegmentStep(double m, double v)
{
    CDataUnit unit;
    if (std::fabs(m) >= 1000.0) {
        unit.x = v;
    } else if (std::fabs(m) > 1.0) {
        unit.x = v;
        unit.y = std::fabs(v) / m;
    } else {
        unit.x = std::fabs(v) * m;
        unit.y = v;
    }
    return unit;
}
