#include "geometry/input_text.h"

#include "geometry/number_text.h"
#include "platform/c_locale.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>

namespace {

bool IsAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Reads digits from at on; false when there is none.
bool SkipDigits(const CString& text, int& at)
{
    const int from = at;
    while (at < text.GetLength() && IsAsciiDigit(text[at]))
        ++at;
    return at > from;
}

bool SkipChar(const CString& text, int& at, char c)
{
    if (at < text.GetLength() && text[at] == c) {
        ++at;
        return true;
    }
    return false;
}

// Digits with at most one point, at least one digit, from at to the end of the text.
bool IsDecimalTail(const CString& text, int at, bool point)
{
    const bool whole = SkipDigits(text, at);
    bool fraction = false;
    if (point && SkipChar(text, at, '.'))
        fraction = SkipDigits(text, at);
    return (whole || fraction) && at == text.GetLength();
}

bool WithinLimit(double value, double limit)
{
    return std::isfinite(value) && std::fabs(value) <= limit;
}

// The sign each number mode takes: 1 and 3 none, 2 a minus, 4 either.
constexpr InputSign kModeSigns[] = {InputSign::None, InputSign::None, InputSign::Minus,
                                    InputSign::None, InputSign::Either};

// The smallest limit of any column: a number within it is within every column's.
constexpr double SmallestInputLimit()
{
    double least = kInputLimit;
    for (const CInputLimit& entry : kInputLimits)
        least = std::min(least, entry.limit);
    return least;
}

// The sign and the point a plain number may have in a cell of this type; false for the types
// whose cells hold no number as it stands: an angle is written anew in degrees, minutes and
// seconds, choices and check marks are texts. A drop-down of span descriptions reads a minus as
// the count's mark ("3-16"), so a signed text of a drop-down goes the long way.
bool PlainNumberRules(int type, InputSign& sign, bool& point)
{
    if (type == 6 || type == 7 || type == 10 || (type >= 20 && type <= 22))
        return false;
    const bool numberMode = type >= 1 && type <= 4;
    sign = numberMode ? kModeSigns[type] : type == 9 ? InputSign::None : InputSign::Either;
    point = !numberMode || type >= 3;
    return true;
}

// A plain number of at most eight whole digits: within every column's limit, so judged without
// being read.
bool IsShortPlainNumber(std::string_view text, InputSign sign, bool point)
{
    size_t at = 0;
    if (!text.empty() && ((sign != InputSign::None && text[0] == '-') || (sign == InputSign::Either && text[0] == '+')))
        at = 1;
    const size_t whole = at;
    while (at < text.size() && IsAsciiDigit(text[at]))
        ++at;
    const size_t wholeDigits = at - whole;
    size_t fraction = 0;
    if (point && at < text.size() && text[at] == '.')
        for (++at; at < text.size() && IsAsciiDigit(text[at]); ++at)
            ++fraction;
    return wholeDigits <= 8 && wholeDigits + fraction > 0 && at == text.size();
}

// A centre elevation, or the centre point by its coordinates "X;Y;H".
bool IsElevationOrPoint(const CString& text)
{
    CStringArray parts;
    SplitString(text, parts, ';');
    if (parts.GetSize() != 1 && parts.GetSize() != 3)
        return false;
    for (const CString& part : parts)
        if (!IsInputNumber(part, InputSign::Either, true, kInputLimit))
            return false;
    return true;
}

// A column headed "…桩号" whose every choice is a station.
bool IsStationList(const CString& heading, const CStringArray& choices)
{
    const CString station = "桩号";
    if (heading.Right(station.GetLength()) != station)
        return false;
    for (const CString& choice : choices)
        if (!IsInputStation(CommittedChoice(choice), kInputLimit))
            return false;
    return true;
}

} // namespace

const CInputLimit* InputLimitOfHeading(const CString& heading)
{
    for (const CInputLimit& entry : kInputLimits)
        if (heading.Find(entry.headingWord) >= 0)
            return &entry;
    return nullptr;
}

double InputLimit(const CString& heading)
{
    const CInputLimit* entry = InputLimitOfHeading(heading);
    return entry ? entry->limit : kInputLimit;
}

bool IsInputNumber(const CString& text, InputSign sign, bool point, double limit)
{
    double value = 0.0;
    return ReadInputNumber(text.view(), sign, point, limit, value);
}

bool ReadInputNumber(std::string_view text, InputSign sign, bool point, double limit, double& value)
{
    if (!text.empty() && ((text[0] == '-' && sign == InputSign::None) || (text[0] == '+' && sign != InputSign::Either)))
        return false;
    if (!point && text.find('.') != std::string_view::npos)
        return false;
    double read = 0.0;
    if (!ReadWholeDecimal(text, false, read) || !WithinLimit(read, limit))
        return false;
    value = read;
    return true;
}

bool IsInputStation(const CString& text, double limit)
{
    int at = 0;
    SkipChar(text, at, '*');
    if (!SkipChar(text, at, '-'))
        SkipChar(text, at, '+');
    CString digits = text.Mid(at);
    if (SkipChar(text, at, 'K')) {
        // The kilometres and the metres read as one number, as the station is read.
        const int kilometres = at;
        if (!SkipDigits(text, at))
            return false;
        digits = text.Mid(kilometres, at - kilometres);
        if (SkipChar(text, at, '+'))
            digits += text.Mid(at);
        else
            digits = text.Mid(kilometres);
    }
    return IsDecimalTail(text, at, true) && WithinLimit(atof_c(digits), limit);
}

bool IsInputAngle(const CString& text, bool sign)
{
    CString rest = text;
    if (sign && rest.Left(1) == "-")
        rest.Delete(0);
    for (const char* mark : {"°", "′", "″"})
        rest.Replace(mark, "");
    for (int i = 0; i < rest.GetLength(); ++i) {
        const char c = rest[i];
        if (!IsAsciiDigit(c) && c != ' ' && c != '.' && c != ':' && c != '\'' && c != '"')
            return false;
    }
    return true;
}

namespace {

// The metre sign may follow a length, blanks between them, and stands nowhere else.
CString WithoutMetreSign(CString length)
{
    for (const char* metre : {"m", "M", "ｍ", "Ｍ"}) {
        const int size = static_cast<int>(std::strlen(metre));
        if (length.GetLength() > size && length.Right(size) == metre) {
            length = length.Left(length.GetLength() - size);
            length.TrimRight();
            break;
        }
    }
    return length;
}

} // namespace

bool ReadSpanDescription(const CString& text, std::vector<CSpanGroup>& groups)
{
    groups.clear();
    CString spans = text;
    for (const char* count : {"＊", "×", "－", "-"})
        spans.Replace(count, "*");
    spans.Replace("＋", "+");
    CStringArray parts;
    CStringArray fields;
    SplitString(spans, parts, '+');
    for (const CString& part : parts) {
        SplitString(part, fields, '*');
        if (fields.IsEmpty())
            continue;
        const CString length = WithoutMetreSign(fields[fields.GetSize() - 1]);
        if (fields.GetSize() > 2 || !IsInputNumber(length, InputSign::None, true, kInputLimit) ||
            (fields.GetSize() == 2 && !IsInputNumber(fields[0], InputSign::None, false, kInputLimit)))
            return false;
        groups.push_back({fields.GetSize() == 2 ? atoi_c(fields[0]) : 1, atof_c(length)});
    }
    return true;
}

CString CleanEditedText(CString text)
{
    text.Trim();
    text.Replace("｜", "|");
    text.Replace("；", ";");
    text.Replace("％", "%");
    text.Remove('\r');
    text.Remove('\n');
    return text;
}

CString CommittedChoice(const CString& choice)
{
    const int comma = choice.Find(',');
    return comma >= 0 ? choice.Left(comma) : choice;
}

CString NormalizeAngleText(CString text, bool centred)
{
    const bool negative = text.Left(1) == "-";
    if (negative) {
        text.Delete(0);
        text.TrimLeft(' ');
    }
    if (text.Find("°") >= 0) {
        text.Remove(' ');
        text.Replace("°", " ");
        text.Replace("'", " ");
        text.Replace("′", " ");
        text.Remove('"');
        text.Replace("″", "");
    }
    text.Replace(':', ' ');

    CString degrees;
    CString minutes;
    CString seconds;
    const int blank = text.Find(' ');
    if (blank >= 0) {
        degrees = text.Left(std::min(blank, 3));
        degrees.Remove('.');
        text.Delete(0, blank);
        text.TrimLeft(' ');
        int next = text.Find(' ');
        if (next < 0)
            next = 2;
        minutes = text.Left(std::min(next, 2));
        minutes.Remove('.');
        text.Delete(0, next);
        text.TrimLeft(' ');
        seconds = text;
        seconds.Remove(' ');
        const int point = seconds.Find('.');
        if (point == 0) {
            seconds = "00" + seconds;
        } else if (point == 1) {
            seconds = "0" + seconds;
        } else if (point > 1) {
            seconds.Delete(point);
            seconds.Insert(2, '.');
        } else {
            if (seconds.GetLength() > 2)
                seconds.Insert(2, '.');
            while (seconds.GetLength() < 2)
                seconds = "0" + seconds;
        }
    } else {
        // ddd.mmss: degrees, a point, two digits of minutes, then the seconds.
        int point = text.Find('.');
        if (point < 0)
            point = 3;
        degrees = text.Left(std::min(point, 3));
        text.Delete(0, point + 1);
        while (text.GetLength() < 4)
            text += '0';
        minutes = text.Left(2);
        text.Delete(0, 2);
        if (text.GetLength() > 2)
            text.Insert(2, '.');
        seconds = text;
    }

    int d = atoi_c(degrees);
    int m = atoi_c(minutes);
    int s = atoi_c(seconds.Left(2));
    // 60 seconds make a minute and 60 minutes a degree, so no part of the angle is lost.
    if (s >= 60) {
        m += s / 60;
        s %= 60;
    }
    if (m >= 60) {
        d += m / 60;
        m %= 60;
    }
    if (d >= 360)
        d %= 360;

    CString result;
    result.Format(centred ? "%3d %02d %02d" : "%d %02d %02d", d, m, s);
    result += seconds.Mid(2);
    return negative ? "-" + result : result;
}

bool TakesPlainNumber(int type, std::string_view text)
{
    InputSign sign = InputSign::Either;
    bool point = true;
    return PlainNumberRules(type, sign, point) && IsShortPlainNumber(text, sign, point);
}

bool TakesPlainNumber(int type, std::string_view text, double& value)
{
    InputSign sign = InputSign::Either;
    bool point = true;
    return PlainNumberRules(type, sign, point) && ReadInputNumber(text, sign, point, SmallestInputLimit(), value);
}

bool TakeCellText(int type, const CString& heading, const CStringArray& choices, CString& text)
{
    if (TakesPlainNumber(type, text.view()))
        return true;
    CString taken = CleanEditedText(text);
    bool takes = true;
    if (!taken.IsEmpty()) {
        switch (type) {
        case 1:
        case 2:
        case 3:
        case 4:
            takes = IsInputNumber(taken, kModeSigns[type], type >= 3, InputLimit(heading));
            break;
        case 5:
            // The station letter is read in either case; the cell keeps the one typing gives.
            taken.Replace('k', 'K');
            takes = IsInputStation(taken, InputLimit(heading));
            break;
        case 6:
        case 7:
            takes = IsInputAngle(taken, type == 7);
            if (takes)
                taken = NormalizeAngleText(taken, false);
            break;
        case 9: {
            if (heading == kSpanDescriptionHeading) {
                std::vector<CSpanGroup> groups;
                takes = ReadSpanDescription(taken, groups);
                break;
            }
            // A drop-down of stations takes a station typed as well as one of its choices; one
            // that offers names besides takes any text. The list is looked at only for a text
            // that is no station: a long one is costly to judge for every cell of an import.
            CString station = taken;
            station.Replace('k', 'K');
            takes = IsInputStation(station, InputLimit(heading)) || !IsStationList(heading, choices);
            break;
        }
        case 0:
        case 8:
            if (const CInputLimit* quantity = InputLimitOfHeading(heading); quantity && taken.Find(';') < 0)
                takes = IsInputNumber(taken, InputSign::Either, true, quantity->limit);
            else if (heading == kCentreElevationHeading)
                takes = IsElevationOrPoint(taken);
            break;
        case 10:
            // The cell holds a choice as its drop-down commits it, whole or picked.
            taken = CommittedChoice(taken);
            takes = false;
            for (int i = 0; i < choices.GetSize() && !takes; ++i)
                takes = CommittedChoice(choices[i]) == taken;
            break;
        case 20:
        case 21:
        case 22:
            takes = taken == "是" || taken == "否";
            break;
        default:
            break;
        }
    }
    if (takes)
        text = taken;
    return takes;
}

bool TakesKeptText(const CInputColumn& column, const CString& text)
{
    // The free-text, choice, dialog and check columns hold texts (type 0 and 8 judge a limited
    // quantity of their heading, a drop-down of span descriptions the spans).
    const bool spans = column.type == 9 && std::string_view(column.heading) == kSpanDescriptionHeading;
    if (((column.type < 0 || column.type > 8) && !spans) || text.IsEmpty())
        return true;
    // Judged where it stands, before the text is copied to be cleaned.
    if (TakesPlainNumber(column.type, text.view()))
        return true;
    CString taken = text;
    return TakeCellText(column.type, column.heading, CStringArray(), taken);
}

CString KeptTextFault(const CInputColumn& column, const CString& text)
{
    return TakesKeptText(column, text) ? CString() : "“" + text + "”不是有效的数值";
}

CString KeptTextFault(const CInputColumn& column, std::span<const CInputColumn> parts, const CString& text)
{
    if (parts.empty() || text.IsEmpty())
        return KeptTextFault(column, text);
    CStringArray records;
    CStringArray fields;
    SplitString(text, records, '|');
    for (const CString& record : records) {
        SplitString(record, fields, ';');
        for (int i = 0; i < fields.GetSize(); ++i)
            if (const CString fault = KeptTextFault(parts[static_cast<size_t>(i) % parts.size()], fields[i]);
                !fault.IsEmpty())
                return fault;
    }
    return CString();
}

bool ReadKeptNumber(const CInputColumn& column, const CString& text, double& value)
{
    if (TakesPlainNumber(column.type, text.view(), value))
        return true;
    if (!TakesKeptText(column, text))
        return false;
    value = atof_c(text);
    return true;
}
