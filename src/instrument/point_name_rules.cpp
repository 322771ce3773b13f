/*
 * Rewrites point names under the chosen rule: ConvertPointName splits a station at its first "K"
 * and "+", and ShortSide shortens what follows the metres. Under the station rules, a name that
 * fails IsStationText just loses those two characters.
 */
#include "instrument/point_name_rules.h"

#include "geometry/number_text.h"
#include "model/kept_columns.h"

#include <cmath>

namespace {

// "左5m" L5, "右" R, "中" C; anything else stays.
CString ShortSide(const CString& suffix)
{
    const struct {
        const char* side;
        const char* letter;
    } sides[] = {{"左", "L"}, {"右", "R"}, {"中", "C"}};
    for (const auto& s : sides) {
        const CString side(s.side);
        if (suffix.Left(side.GetLength()) != side)
            continue;
        // A bare side leaves an empty offset, so the letter alone comes back.
        CString offset = suffix.Mid(side.GetLength());
        if (offset.Right(1) == "m")
            offset = offset.Left(offset.GetLength() - 1);
        return s.letter + offset;
    }
    return suffix;
}

} // namespace

// A name written as a station: a letter or none, "K", whole kilometres, "+", then the metres.
bool IsStationText(const CString& text)
{
    const int k = text.Find('K');
    const int plus = text.Find('+');
    // Without a "+", plus is -1 and fails here too; "K+5" fails because something must stand
    // between the two.
    if (!(k == 0 || k == 1) || plus < k + 2)
        return false;
    const CString kilometres = text.Mid(k + 1, plus - k - 1);
    return kilometres.SpanIncluding("0123456789") == kilometres;
}

CString ConvertPointName(const CString& name, int rule, int sequence)
{
    if (rule == NameSequence)
        return FormatInt(sequence);
    if (rule != NameStation && rule != NameStationRounded)
        return name;
    if (!IsStationText(name) || name.Find('+') < name.Find('K')) {
        CString plain = name;
        plain.Remove('K');
        plain.Remove('+');
        return plain;
    }
    const int k = name.Find('K');
    const int plus = name.Find('+');
    const CString prefix = name.Left(k);
    const CString kilometres = name.Mid(k + 1, plus - k - 1);
    const CString rest = name.Mid(plus + 1);
    const CString metres = rest.SpanIncluding("0123456789.");
    const CString suffix = ShortSide(rest.Mid(metres.GetLength()));
    // Joined as text, so zeros and decimals stay: "K0+050.5" gives 0050.5.
    if (rule == NameStation)
        return prefix + kilometres + metres + suffix;
    // Rounding the whole distance lets metres carry into kilometres: "K12+999.6" becomes 13000,
    // written as 13 and 000. The padding keeps "K0+005.2" at 0005.
    const long long whole = std::llround(TakenNumber(kilometres) * 1000.0 + TakenNumber(metres));
    CString station;
    station.Format("%lld%03lld", whole / 1000, whole % 1000);
    return prefix + station + suffix;
}
