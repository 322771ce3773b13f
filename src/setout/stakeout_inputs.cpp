/*
 * Checks and reads the stake-out texts that curve rows share. DefaultStakeoutMethod has to run
 * before CheckStakeoutCommon, which compares the method exactly and passes over an empty one. The
 * CDlFyModel methods then turn texts into the side angle, offsets, extra stakes, station and
 * backsight that the stake table reads. m_dRefAzimuth carries two things: an azimuth, or a
 * negative marker telling which points are absent.
 */
#include "setout/stakeout_inputs.h"

#include "geometry/angle_text.h"
#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"
#include "model/kept_columns.h"
#include "platform/c_locale.h"
#include "platform/cstringarray.h"
#include "setout/dlfy_model.h"

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace {

const char* const kSymmetricMessageC =
    "当测站点或后视点中有一个不是交点及曲线主点时，交点坐标与起点方位(直缓点至交点方位)必须输入\r\n";
const char* const kSymmetricMessageD = "交点坐标与起点方位(直缓点至交点方位)必须同时输入\r\n";
const char* const kTwoJdMessageD = "交点A坐标与起点方位(直缓点至交点A方位)必须同时输入\r\n";

// names are the main points a station or backsight may quote. messageC answers an unnamed point
// without full intersection data, messageD intersection data given only in part.
struct CStakeoutCheckKind {
    std::initializer_list<const char*> names;
    const char* messageC;
    const char* messageD;
};

// In the order of StakeoutCurve.
const CStakeoutCheckKind kCheckKinds[] = {
    {{"ZY", "YZ", "JD", "QZ"},
     "当测站点或后视点中有一个不是交点及曲线主点时，交点坐标与起点方位(直圆点至交点方位)必须输入\r\n",
     "交点坐标与起点方位(直圆点至交点方位)必须同时输入\r\n"},
    {{"ZH", "HZ", "HY", "YH", "JD", "QZ"}, kSymmetricMessageC, kSymmetricMessageD},
    {{"ZH", "HZ", "HY", "YH", "JDA", "GQ", "JDB"}, kSymmetricMessageC, kTwoJdMessageD},
    {{"ZH", "HZ", "HY", "YH", "JDA", "QZ", "JDB"}, kSymmetricMessageC, kTwoJdMessageD},
    {{"ZH", "HZ", "HY1", "YH1", "QZ1", "HH或GQ", "HY2", "YH2", "QZ2", "JDA", "JDB"},
     kSymmetricMessageC, kTwoJdMessageD},
    {{"ZH", "HZ", "HY", "YH", "GQ", "JDA", "JDB"}, kSymmetricMessageC, kTwoJdMessageD},
    {{"ZH", "HZ", "HY1", "YH1", "HY2", "YH2", "JDA", "JDB", "GQ"}, kSymmetricMessageC, kTwoJdMessageD},
    {{"ZH", "HH", "HZ", "JD"}, kSymmetricMessageC, kSymmetricMessageD},
    {{"ZH", "HZ", "HY", "YH", "JD", "QZ"},
     "当测站点或后视点中有一个不是交点及曲线主点时，交点坐标与起点方位(直缓点至交点方位))必须输入\r\n",
     kSymmetricMessageD},
};

bool IsMainPointName(const CStakeoutCheckKind& kind, const CString& text)
{
    for (const char* name : kind.names)
        if (text == name)
            return true;
    return false;
}

// One number, wholly: digits with a sign, a point and an exponent only, so no hexadecimal,
// infinity or NaN.
BOOL ParsePlainNumber(const CString& text, double* value)
{
    // The character list comes first because strtod by itself takes forms such as "inf" and
    // "0x10".
    for (int i = 0; i < text.GetLength(); ++i)
        if (!std::strchr("0123456789+-.eE ", text[i]))
            return FALSE;
    const char* start = text.GetString();
    char* end = nullptr;
    const double parsed = strtod_c(start, &end);
    // Text such as "-" yields no number at all; after a number only spaces may follow, so "1-2"
    // and "12 5" are refused.
    if (end == start)
        return FALSE;
    while (*end == ' ')
        ++end;
    if (*end)
        return FALSE;
    *value = parsed;
    return TRUE;
}

// Station text "K<km>+<m>": whole kilometres and plain metres.
BOOL ParseStationText(const CString& text, double* station)
{
    if (text.IsEmpty() || (text[0] != 'K' && text[0] != 'k'))
        return FALSE;
    const int plus = text.Find('+');
    // "K1+540.5" has its plus at 2, giving km "1" and 1540.5 in all; "K+540" has it at 1 and so no
    // kilometres.
    if (plus < 2)
        return FALSE;
    const CString km = text.Mid(1, plus - 1);
    for (int i = 0; i < km.GetLength(); ++i)
        if (km[i] < '0' || km[i] > '9')
            return FALSE;
    double metres = 0.0;
    const CString rest = text.Mid(plus + 1);
    // The leading digit rule refuses a second sign, as in "K1+-5", which the number parser would
    // take.
    if (rest.IsEmpty() || rest[0] < '0' || rest[0] > '9' || !ParsePlainNumber(rest, &metres))
        return FALSE;
    *station = atof_c(km) * 1000.0 + metres;
    return TRUE;
}

void ReadOffsets(const CString& text, CArray<double>& offsets)
{
    offsets.RemoveAll();
    CStringArray parts;
    SplitString(text, parts, ';');
    for (const CString& part : parts) {
        // The offsets were judged with the row; zero and negative parts are no side stakes.
        const double offset = TakenNumber(part);
        // "5;0;-3;10" leaves 5 and 10.
        if (offset > 0.0001)
            offsets.Add(offset);
    }
}

} // namespace

bool ResolvePointText(const CString& text, const std::vector<CNamedPoint>& points, double* x, double* y,
                      bool* byName)
{
    // Names are tried before coordinates. Without a match, the number of pieces alone decides:
    // "100;200" is a point, "100" is not.
    for (const CNamedPoint& point : points) {
        if (text == point.name) {
            *x = point.x;
            *y = point.y;
            if (byName)
                *byName = true;
            return true;
        }
    }
    if (byName)
        *byName = false;
    CStringArray parts;
    SplitString(text, parts, ';');
    if (parts.GetSize() != 2)
        return false;
    *x = TakenNumber(parts[0]);
    *y = TakenNumber(parts[1]);
    return true;
}

CString MethodRefusal(const CString& method)
{
    return "“" + method + "”不是可选的放样方式";
}

void DefaultStakeoutMethod(CString& method)
{
    if (method.IsEmpty() || method == kShownAsPolarMethod)
        method = kPolarMethod;
}

void CheckStakeoutCommon(StakeoutCurve curve, const CStakeoutRowTexts& texts, CString& messages)
{
    const bool polar = texts.method == kPolarMethod;
    if (!polar && texts.method != kArbitraryLineMethod)
        return;
    const int given = (texts.station.IsEmpty() ? 0 : 1) + (texts.backsight.IsEmpty() ? 0 : 1);
    const bool same = texts.station == texts.backsight;
    if (polar) {
        // Two empty texts are equal as well, so only two given ones count as the same point; the
        // polar method may go without either.
        if (given == 2 && same)
            messages += "采用极坐标法放样时，测站点与后视点不能相同\r\n";
    } else if (given < 2 || same) {
        messages += "采用任意直线支距法放样时，测站点相当于坐标原点，后视点为X轴方向，必须输入且不能相同\r\n";
    }
    const CStakeoutCheckKind& kind = kCheckKinds[static_cast<int>(curve)];
    // entered runs from 0 to 3. With an unnamed or empty point anything below 3 draws messageC; 1
    // or 2 draws messageD as well, whatever the points are.
    const int entered = (texts.jdX.IsEmpty() ? 0 : 1) + (texts.jdY.IsEmpty() ? 0 : 1) +
                        (texts.startAzimuth.IsEmpty() ? 0 : 1);
    if ((!IsMainPointName(kind, texts.station) || !IsMainPointName(kind, texts.backsight)) &&
        entered < 3)
        messages += kind.messageC;
    if (entered == 1 || entered == 2)
        messages += kind.messageD;
}

BOOL ParseExtraStake(const CString& piece, double* station)
{
    double value = 0.0;
    if (!ParsePlainNumber(piece, &value) && !ParseStationText(piece, &value))
        return FALSE;
    // An overflowing number such as "1e999" parses to infinity and is refused here.
    if (!std::isfinite(value))
        return FALSE;
    *station = value;
    return TRUE;
}

void CDlFyModel::SetSideStakes(CString angle, CString left, CString right)
{
    angle.Trim();
    if (angle.IsEmpty()) {
        // Without a typed angle the side stakes stand at a right angle to the tangent.
        m_dSideAngle = kHalfPi;
    } else {
        double a = ParseAngleText(angle);
        NormalizeAngle(&a);
        // A side line is a line: -30 degrees is the same one as 150.
        if (a >= kPi)
            a -= kPi;
        m_dSideAngle = a;
    }
    ReadOffsets(left, m_arLeftOffsets);
    ReadOffsets(right, m_arRightOffsets);
    // The stake table gives each stake 1 + m_nSideCount rows, so this count has to match the two
    // lists.
    m_nSideCount = m_arLeftOffsets.GetSize() + m_arRightOffsets.GetSize();
}

// All or nothing: one bad piece empties the list and returns -1, while a text without stakes
// returns 0.
int CDlFyModel::SetExtraStakes(CString text)
{
    m_arExtraStakes.RemoveAll();
    // The full-width semicolon is taken as a separator too.
    text.Replace("；", ";");
    CStringArray pieces;
    SplitString(text, pieces, ';');
    for (const CString& piece : pieces) {
        if (piece.IsEmpty())
            continue;
        double station = 0.0;
        if (!ParseExtraStake(piece, &station)) {
            m_arExtraStakes.RemoveAll();
            ShowError("加桩“" + piece + "”不是有效的桩号");
            return -1;
        }
        m_arExtraStakes.Add(station);
    }
    return m_arExtraStakes.GetSize();
}

int CDlFyModel::ResolveStationAndBacksight(const CString& station, const CString& backsight,
                                           const std::vector<CNamedPoint>& points)
{
    if (station.IsEmpty()) {
        // Readers test the marker by range: -1000 (no station) fails both > -800 and > -10, while
        // -100 (station without backsight) passes only the first.
        m_dRefAzimuth = -1000.0;
        return 1;
    }
    // Typed coordinates for either point clear this text again below; two named points leave, for
    // example, "ZH->JD".
    m_strRefText = station + "->" + backsight;
    bool byName = false;
    if (!ResolvePointText(station, points, &m_dStationX, &m_dStationY, &byName)) {
        ShowError("测站点坐标输入不正确。如果测站点是交点或曲线主点，可以进行选择，否则请直接输入测站点坐标，"
                  "X、Y中间以半角分号分隔。");
        return 0;
    }
    if (!byName)
        m_strRefText.Empty();
    if (backsight.IsEmpty()) {
        m_dRefAzimuth = -100.0;
        return 1;
    }
    if (!ResolvePointText(backsight, points, &m_dBacksightX, &m_dBacksightY, &byName)) {
        ShowError("后视点坐标输入不正确。如果后视点是交点或曲线主点，可以进行选择，否则请直接输入后视点坐标，"
                  "X、Y中间以半角分号分隔。");
        return 0;
    }
    if (!byName)
        m_strRefText.Empty();
    m_dRefAzimuth = AzimuthOf(m_dStationX, m_dStationY, m_dBacksightX, m_dBacksightY);
    return 1;
}
