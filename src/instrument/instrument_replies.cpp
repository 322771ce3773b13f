#include "instrument/instrument_replies.h"

#include "geometry/number_text.h"
#include "instrument/instrument_commands.h"
#include "model/kept_columns.h"
#include "platform/cstringarray.h"

#include <bitset>
#include <cmath>
#include <cstdlib>

namespace {

// A decimal number as instruments write it: a sign, digits and at most one point, no blanks,
// exponents or words ("nan", "inf").
bool IsDecimalText(const CString& text)
{
    return IsNumericText(text) && text.FindOneOf("0123456789") >= 0;
}

// The digits of a GSI data field as a decimal number with the unit's places.
bool GsiValue(char sign, const CString& digits, char unit, CString& value)
{
    const int places = unit == '0' ? 3 : unit == '6' ? 4 : unit == '8' ? 5 : -1;
    if (places < 0 || digits.SpanIncluding("0123456789") != digits)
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

// The instrument's form of a value it has not got: dashes, zero-padded in front like digits
// ("00000000000-----").
bool IsGsiValueMissing(const CString& data)
{
    CString dashes = data;
    dashes.TrimLeft('0');
    return !dashes.IsEmpty() && dashes.SpanIncluding("-") == dashes;
}

CString GsiText(const CString& digits)
{
    CString text = digits;
    text.TrimLeft('0');
    return text.IsEmpty() ? CString("0") : text;
}

// The fields of a line cut at the separator, blanks and tabs around them dropped; a blank
// separator takes runs of blanks as one. False for a line holding a control byte within it (a
// line end among others): no field of it can be trusted.
bool LineFields(const CString& line, char separator, CStringArray& fields)
{
    CString text = line;
    text.Replace('\t', ' ');
    text.Trim();
    for (int i = 0; i < text.GetLength(); ++i)
        if ((text[i] >= 0 && text[i] < ' ') || text[i] == 0x7F)
            return false;
    if (separator != ' ') {
        SplitString(text, fields, separator);
        return true;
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
    return true;
}

} // namespace

bool IsInstrumentError(const CString& line)
{
    return line.Find("@W") >= 0 || line.Find("@w") >= 0;
}

bool ParseGsiPoint(const CString& line, CInstrumentPoint& point, bool heightNeeded)
{
    CStringArray words;
    if (!LineFields(line, ' ', words) || words.IsEmpty())
        return false;
    // A GSI-16 block begins with "*"; every word of a block has the block's width.
    int width = 0;
    if (words[0].Left(1) == "*") {
        words[0] = words[0].Mid(1);
        width = 16;
    }
    CInstrumentPoint found;
    std::bitset<100> seen;
    for (int i = 0; i < words.GetSize(); ++i) {
        // The word index, four information characters, the sign and the data.
        const CString& word = words[i];
        const int dataLength = word.GetLength() - 7;
        if (dataLength != 8 && dataLength != 16)
            return false;
        if (width == 0)
            width = dataLength;
        if (dataLength != width || word.Left(2).SpanIncluding("0123456789").GetLength() != 2 ||
            word.Mid(2, 4).SpanIncluding(".0123456789").GetLength() != 4 || (word[6] != '+' && word[6] != '-'))
            return false;
        const CString data = word.Mid(7);
        // GSI data are printable ASCII; a control byte or a GBK byte is line noise.
        for (int c = 0; c < data.GetLength(); ++c)
            if (data[c] < '!' || data[c] > '~')
                return false;
        const int index = (word[0] - '0') * 10 + (word[1] - '0');
        // A word twice is two replies run together.
        if (seen[index])
            return false;
        seen[index] = true;
        if (index == 11) {
            found.name = GsiText(data);
        } else if (index == 71) {
            found.attribute = GsiText(data);
        } else if (index == 81 || index == 82 || index == 83) {
            CString& target = index == 81 ? found.y : index == 82 ? found.x : found.h;
            // A point that needs no height keeps its coordinates when the instrument has none.
            const bool heightMissing = index == 83 && !heightNeeded && IsGsiValueMissing(data);
            if (!heightMissing && !GsiValue(word[6], data, word[5], target))
                return false;
        }
    }
    if (!seen[81] || !seen[82] || (heightNeeded && !seen[83]))
        return false;
    point = found;
    return true;
}

bool ParseGeoComMeasurement(const CString& line, const CStationSetup& station, CInstrumentPoint& point)
{
    CString text = line;
    text.Trim();
    const int colon = text.Find(':');
    if (text.Left(5) != "%R1P," || colon < 0)
        return false;
    // "%R1P,<link code>,<transaction>:<return code>,Hz,V,distance,distance mode".
    CStringArray head;
    CStringArray fields;
    SplitString(text.Left(colon), head, ',');
    SplitString(text.Mid(colon + 1), fields, ',');
    const auto isWhole = [](const CString& field) {
        return !field.IsEmpty() && field.SpanIncluding("0123456789") == field;
    };
    if (head.GetSize() != 3 || head[1] != "0" || !isWhole(head[2]) || fields.GetSize() != 5 || fields[0] != "0" ||
        !IsDecimalText(fields[1]) || !IsDecimalText(fields[2]) || !IsDecimalText(fields[3]) || !isWhole(fields[4]))
        return false;
    const double hz = TakenNumber(fields[1]);
    const double v = TakenNumber(fields[2]);
    const double s = TakenNumber(fields[3]);
    const double fullCircle = 2.0 * M_PI + 1e-9;
    if (!(hz >= 0.0 && hz <= fullCircle && v >= 0.0 && v <= fullCircle && s >= 0.0 && std::isfinite(s)))
        return false;
    point = CInstrumentPoint{};
    point.x = FormatDouble(station.x + s * std::sin(v) * std::cos(hz), 4);
    point.y = FormatDouble(station.y + s * std::sin(v) * std::sin(hz), 4);
    point.h = FormatDouble(station.elevation + TakenNumber(station.instrumentHeight) + s * std::cos(v) - station.prismHeight, 4);
    return true;
}

bool ParseCoordinateLine(const CString& line, CInstrumentPoint& point)
{
    CStringArray fields;
    if (!LineFields(line, line.Find(',') >= 0 ? ',' : ' ', fields))
        return false;
    // A coordinate may carry its letter (N+1234.5); the letter goes.
    const auto coordinate = [&fields](int i, CString& value) {
        CString field = fields[i];
        if (CString("NEZXYH").Find(field.Left(1)) >= 0 && IsDecimalText(field.Mid(1)))
            field = field.Mid(1);
        if (!IsDecimalText(field))
            return false;
        value = field;
        return true;
    };
    const auto coordinatesFrom = [&](int first, CInstrumentPoint& found) {
        return coordinate(first, found.x) && coordinate(first + 1, found.y) && coordinate(first + 2, found.h);
    };
    // North, east, height; a name before them, a code after them, or both.
    const int count = fields.GetSize();
    CInstrumentPoint found;
    int first = -1;
    if (count == 3 || (count == 4 && !coordinatesFrom(1, found)))
        first = 0;
    else if (count == 4 || count == 5)
        first = 1;
    if (first < 0 || !coordinatesFrom(first, found))
        return false;
    if (first == 1)
        found.name = fields[0];
    if (first + 3 < count)
        found.attribute = fields[first + 3];
    point = found;
    return true;
}

bool ParseDownloadRecord(const CString& line, const CString& brand, CInstrumentPoint& point)
{
    if (SpeaksGsi(brand))
        return ParseGsiPoint(line, point, false);
    CStringArray fields;
    if (!LineFields(line, ',', fields))
        return false;
    CInstrumentPoint found;
    if (fields.GetSize() == 5) {
        found = {fields[0], fields[3], fields[2], fields[4], fields[1]};
    } else if (fields.GetSize() == 4) {
        found = {fields[0], fields[1], fields[2], fields[3], CString()};
    } else {
        return false;
    }
    if (!IsDecimalText(found.x) || !IsDecimalText(found.y) || !(found.h.IsEmpty() || IsDecimalText(found.h)))
        return false;
    point = found;
    return true;
}
