#include "instrument/instrument_replies.h"

#include "geometry/number_text.h"
#include "instrument/instrument_commands.h"
#include "platform/c_locale.h"
#include "platform/cstringarray.h"

#include <cmath>
#include <cstdlib>

namespace {

bool IsNumberText(const CString& text)
{
    if (text.IsEmpty())
        return false;
    char* end = nullptr;
    strtod_c(text, &end);
    return end && *end == '\0' && end != text.GetString();
}

// The digits of a GSI data field as a decimal number with the unit's places.
bool GsiValue(char sign, const CString& digits, char unit, CString& value)
{
    const int places = unit == '0' ? 3 : unit == '6' ? 4 : unit == '8' ? 5 : -1;
    if (places < 0 || digits.GetLength() <= places || digits.SpanIncluding("0123456789") != digits)
        return false;
    CString whole = digits.Left(digits.GetLength() - places);
    whole.TrimLeft('0');
    const CString fraction = digits.Right(places);
    if (whole.IsEmpty())
        whole = "0";
    const bool zero = whole == "0" && fraction.SpanIncluding("0") == fraction;
    value = (sign == '-' && !zero ? "-" : "") + whole + "." + fraction;
    return true;
}

CString GsiText(const CString& digits)
{
    CString text = digits;
    text.TrimLeft('0');
    return text.IsEmpty() ? CString("0") : text;
}

// The fields of a line cut at commas, or at blanks when it has none.
void LineFields(const CString& line, CStringArray& fields)
{
    CString text = line;
    text.Trim();
    text.Replace('\t', ' ');
    if (text.Find(',') >= 0) {
        SplitString(text, fields, ',');
        return;
    }
    fields.RemoveAll();
    int start = 0;
    while (start < text.GetLength()) {
        int end = text.Find(' ', start);
        if (end < 0)
            end = text.GetLength();
        if (end > start)
            fields.Add(text.Mid(start, end - start));
        start = end + 1;
    }
}

} // namespace

bool IsInstrumentError(const CString& line)
{
    return line.Find("@W") >= 0 || line.Find("@w") >= 0;
}

bool ParseGsiPoint(const CString& line, CInstrumentPoint& point)
{
    CStringArray words;
    LineFields(line, words);
    CInstrumentPoint found;
    bool hasX = false;
    bool hasY = false;
    for (int i = 0; i < words.GetSize(); ++i) {
        CString word = words[i];
        word.TrimLeft('*');
        if (word.GetLength() < 8 || (word[6] != '+' && word[6] != '-'))
            continue;
        const CString data = word.Mid(7);
        const CString index = word.Left(2);
        if (index == "11") {
            found.name = GsiText(data);
        } else if (index == "71") {
            found.attribute = GsiText(data);
        } else if (index == "81" || index == "82" || index == "83") {
            CString& target = index == "81" ? found.y : index == "82" ? found.x : found.h;
            if (!GsiValue(word[6], data, word[5], target))
                return false;
            hasY = hasY || index == "81";
            hasX = hasX || index == "82";
        }
    }
    if (!hasX || !hasY)
        return false;
    point = found;
    return true;
}

bool ParseGeoComMeasurement(const CString& line, const CStationSetup& station, CInstrumentPoint& point)
{
    CString text = line;
    text.Trim();
    if (text.Left(5) != "%R1P," || text.Find(':') < 0)
        return false;
    CStringArray fields;
    SplitString(text.Mid(text.Find(':') + 1), fields, ',');
    if (fields.GetSize() < 4 || fields[0] != "0" || !IsNumberText(fields[1]) || !IsNumberText(fields[2]) ||
        !IsNumberText(fields[3]))
        return false;
    const double hz = atof_c(fields[1]);
    const double v = atof_c(fields[2]);
    const double s = atof_c(fields[3]);
    point = CInstrumentPoint{};
    point.x = FormatDouble(station.x + s * std::sin(v) * std::cos(hz), 4);
    point.y = FormatDouble(station.y + s * std::sin(v) * std::sin(hz), 4);
    point.h = FormatDouble(station.elevation + atof_c(station.instrumentHeight) + s * std::cos(v) - station.prismHeight, 4);
    return true;
}

bool ParseCoordinateLine(const CString& line, CInstrumentPoint& point)
{
    CStringArray fields;
    LineFields(line, fields);
    CInstrumentPoint found;
    CString* coordinates[] = {&found.x, &found.y, &found.h};
    int numbers = 0;
    for (int i = 0; i < fields.GetSize(); ++i) {
        CString field = fields[i];
        if (numbers < 3) {
            const CString untagged = field.Mid(1);
            if (CString("NEZXYH").Find(field.Left(1)) >= 0 && IsNumberText(untagged))
                field = untagged;
            if (IsNumberText(field)) {
                *coordinates[numbers++] = field;
                continue;
            }
            if (numbers == 0 && found.name.IsEmpty())
                found.name = field;
        } else if (!field.IsEmpty()) {
            found.attribute = field;
            break;
        }
    }
    if (numbers < 3)
        return false;
    point = found;
    return true;
}

bool ParseDownloadRecord(const CString& line, const CString& brand, CInstrumentPoint& point)
{
    if (SpeaksGsi(brand))
        return ParseGsiPoint(line, point);
    CString text = line;
    text.Trim();
    CStringArray fields;
    SplitString(text, fields, ',');
    CInstrumentPoint found;
    if (fields.GetSize() == 5) {
        found = {fields[0], fields[3], fields[2], fields[4], fields[1]};
    } else if (fields.GetSize() == 4) {
        found = {fields[0], fields[1], fields[2], fields[3], CString()};
    } else {
        return false;
    }
    if (!IsNumberText(found.x) || !IsNumberText(found.y))
        return false;
    point = found;
    return true;
}
