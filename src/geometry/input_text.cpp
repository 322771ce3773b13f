#include "geometry/input_text.h"

#include "geometry/field_scan.h"
#include "geometry/number_text.h"
#include "platform/byte_words.h"
#include "platform/c_locale.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

namespace {

bool IsAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Reads digits from at on; false when there is none.
bool SkipDigits(std::string_view text, size_t& at)
{
    const size_t from = at;
    while (at < text.size() && IsAsciiDigit(text[at]))
        ++at;
    return at > from;
}

bool SkipChar(std::string_view text, size_t& at, char c)
{
    if (at < text.size() && text[at] == c) {
        ++at;
        return true;
    }
    return false;
}

// Digits with at most one point, at least one digit, from at to the end of the text.
bool IsDecimalTail(std::string_view text, size_t at, bool point)
{
    const bool whole = SkipDigits(text, at);
    bool fraction = false;
    if (point && SkipChar(text, at, '.'))
        fraction = SkipDigits(text, at);
    return (whole || fraction) && at == text.size();
}

bool WithinLimit(double value, double limit)
{
    return std::isfinite(value) && std::fabs(value) <= limit;
}

// The smallest limit of any column: a number within it is within every column's.
constexpr double SmallestInputLimit()
{
    double least = kInputLimit;
    for (const CInputLimit& entry : kInputLimits)
        least = std::min(least, entry.limit);
    return least;
}

// The field [from, to) of s as SplitString keeps it, without copying it: trimmed of the spaces
// around it, where a space that is the second byte of a double-byte character stays.
std::string_view SplitField(std::string_view s, size_t from, size_t to)
{
    if (to == from || s[to - 1] != ' ')
        return TrimmedField(s, from, to);
    size_t keep = from;
    for (size_t i = from; i < to;) {
        const size_t length = IsGbkLeadByte(static_cast<unsigned char>(s[i])) && i + 1 < to ? 2 : 1;
        if (length == 2 || s[i] != ' ')
            keep = i + length;
        i += length;
    }
    while (from < keep && s[from] == ' ')
        ++from;
    return s.substr(from, keep - from);
}

// A centre elevation, or the centre point by its coordinates "X;Y;H".
bool IsElevationOrPoint(std::string_view text)
{
    int parts = 0;
    bool numbers = true;
    ForEachField(text, ';', [&](size_t from, size_t to) {
        double value = 0.0;
        ++parts;
        numbers = numbers && ReadInputNumber(SplitField(text, from, to), InputSign::Either, true, kInputLimit, value);
    });
    return (parts == 1 || parts == 3) && numbers;
}

// Whether c stands in the text as a character of its own, not as the second byte of a double-byte
// one, as CString::Find finds it.
bool HoldsChar(std::string_view text, char c)
{
    for (size_t i = 0; i < text.size(); i += IsGbkLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1)
        if (text[i] == c)
            return true;
    return false;
}

// A station as IsInputStation takes it; the station letter in either case where eitherCase, as a
// cell reads it.
bool IsStationText(std::string_view text, double limit, bool eitherCase)
{
    size_t at = 0;
    SkipChar(text, at, '*');
    if (!SkipChar(text, at, '-'))
        SkipChar(text, at, '+');
    std::string_view digits = text.substr(at);
    std::string joined;
    if (SkipChar(text, at, 'K') || (eitherCase && SkipChar(text, at, 'k'))) {
        // The kilometres and the metres read as one number, as the station is read.
        const size_t kilometres = at;
        if (!SkipDigits(text, at))
            return false;
        const size_t kilometresEnd = at;
        if (SkipChar(text, at, '+')) {
            joined.append(text.substr(kilometres, kilometresEnd - kilometres)).append(text.substr(at));
            digits = joined;
        } else {
            digits = text.substr(kilometres);
        }
    }
    if (!IsDecimalTail(text, at, true))
        return false;
    // Eight whole digits lie within every limit: a station of rows read from a file is judged
    // without being read.
    if (const size_t point = digits.find('.'); (point == std::string_view::npos ? digits.size() : point) <= 8 &&
                                                 limit >= SmallestInputLimit())
        return true;
    double value = 0.0;
    return ReadWholeDecimal(digits, false, value) && WithinLimit(value, limit);
}

// The degree, minute and second signs an angle may be typed with.
constexpr const char* kAngleSigns[] = {"°", "′", "″"};

// An angle as IsInputAngle takes it: digits, blanks, points, colons, the minute and second marks
// of the keyboard and the degree, minute and second signs, in any order.
bool IsAngleText(std::string_view text, bool sign)
{
    size_t at = sign && !text.empty() && text[0] == '-' ? 1 : 0;
    while (at < text.size()) {
        const char c = text[at];
        if (IsAsciiDigit(c) || c == ' ' || c == '.' || c == ':' || c == '\'' || c == '"') {
            ++at;
            continue;
        }
        const auto isSign = [&](const char* mark) { return text.substr(at).starts_with(mark); };
        const char* const* found = std::find_if(std::begin(kAngleSigns), std::end(kAngleSigns), isSign);
        if (found == std::end(kAngleSigns))
            return false;
        at += std::strlen(*found);
    }
    return true;
}

// The full-width separators an edit's commit makes plain.
constexpr const char* kFullWidthSeparators[][2] = {{"｜", "|"}, {"；", ";"}, {"％", "%"}};
static_assert(kFullWidthSeparators[0][0][0] == kFullWidthSeparatorLead
              && kFullWidthSeparators[1][0][0] == kFullWidthSeparatorLead
              && kFullWidthSeparators[2][0][0] == kFullWidthSeparatorLead);

// Whether CleanEditedText leaves the text as it stands: no blank or control byte at either end, no
// line break, no full-width separator. Looked at byte by byte, so that a byte that only might
// begin one of them sends the text the long way; eight plain bytes at a time, as imports judge
// every field of a file.
bool CleansToItself(std::string_view text)
{
    if (text.empty())
        return true;
    if (static_cast<unsigned char>(text.front()) <= ' ' || static_cast<unsigned char>(text.back()) <= ' ')
        return false;
    const auto plain = [](uint64_t word) {
        return !((word & kTopBits) | BytesEqualTo(word, '\r') | BytesEqualTo(word, '\n'));
    };
    const size_t size = text.size();
    size_t i = 0;
    for (; i + 8 <= size; i += 8)
        if (!plain(LoadWord(text.data() + i)))
            break;
    // The bytes after the last whole word, read with bytes before them: a field's text is short.
    if (i == size || (i > 0 && i + 8 > size && plain(LoadWord(text.data() + size - 8))))
        return true;
    if (size >= 4 && size < 8) {
        uint32_t head = 0;
        uint32_t tail = 0;
        std::memcpy(&head, text.data(), sizeof head);
        std::memcpy(&tail, text.data() + size - sizeof tail, sizeof tail);
        if (plain(head | uint64_t{tail} << 32))
            return true;
    }
    for (; i < size; ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n')
            return false;
        if (static_cast<unsigned char>(c) < 0x80)
            continue;
        for (const auto& [wide, plain] : kFullWidthSeparators)
            if (c == wide[0] && text.substr(i).starts_with(wide))
                return false;
    }
    return true;
}

// A column headed "…桩号" whose every choice is a station.
bool IsStationList(std::string_view heading, const CStringArray& choices)
{
    if (!heading.ends_with("桩号"))
        return false;
    for (const CString& choice : choices)
        if (!IsInputStation(CommittedChoice(choice), kInputLimit))
            return false;
    return true;
}

} // namespace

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
    return IsStationText(text.view(), limit, false);
}

bool IsInputAngle(const CString& text, bool sign)
{
    return IsAngleText(text.view(), sign);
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
    if (CleansToItself(text.view()))
        return text;
    text.Trim();
    for (const auto& [wide, plain] : kFullWidthSeparators)
        text.Replace(wide, plain);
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

bool TakesPlainNumber(int type, std::string_view text, double& value)
{
    InputSign sign = InputSign::Either;
    bool point = true;
    return plain_number::Rules(type, sign, point) && ReadInputNumber(text, sign, point, SmallestInputLimit(), value);
}

namespace {

// Whether a cell of this type, heading and choices takes a text as an edit commits it.
bool TakesCommittedText(int type, std::string_view heading, const CStringArray& choices, std::string_view taken)
{
    if (taken.empty())
        return true;
    double value = 0.0;
    switch (type) {
    case 1:
    case 2:
    case 3:
    case 4:
        return ReadInputNumber(taken, plain_number::kModeSigns[type], type >= 3, InputLimit(heading), value);
    case 5:
        // The station letter is read in either case.
        return IsStationText(taken, InputLimit(heading), true);
    case 6:
    case 7:
        return IsAngleText(taken, type == 7);
    case 9: {
        if (heading == kSpanDescriptionHeading) {
            std::vector<CSpanGroup> groups;
            return ReadSpanDescription(CString(taken), groups);
        }
        // A drop-down of stations takes a station typed as well as one of its choices; one that
        // offers names besides takes any text. The list is looked at only for a text that is no
        // station: a long one is costly to judge for every cell of an import.
        return IsStationText(taken, InputLimit(heading), true) || !IsStationList(heading, choices);
    }
    case 0:
    case 8:
        if (const CInputLimit* quantity = InputLimitOfHeading(heading); quantity && !HoldsChar(taken, ';'))
            return ReadInputNumber(taken, InputSign::Either, true, quantity->limit, value);
        return heading != kCentreElevationHeading || IsElevationOrPoint(taken);
    case 10: {
        // The cell holds a choice as its drop-down commits it, whole or picked.
        const CString choice = CommittedChoice(CString(taken));
        for (int i = 0; i < choices.GetSize(); ++i)
            if (CommittedChoice(choices[i]) == choice)
                return true;
        return false;
    }
    case 20:
    case 21:
    case 22:
        return taken == std::string_view("是") || taken == std::string_view("否");
    default:
        return true;
    }
}

// What a cell holds of a committed text it takes: the station letter as typing gives it, an angle
// written in degrees, minutes and seconds, a choice as its drop-down commits it.
void HoldTakenText(int type, CString& taken)
{
    if (taken.IsEmpty())
        return;
    if (type == 5)
        taken.Replace('k', 'K');
    else if (type == 6 || type == 7)
        taken = NormalizeAngleText(taken, false);
    else if (type == 10)
        taken = CommittedChoice(taken);
}

const CStringArray& NoChoices()
{
    static const CStringArray none;
    return none;
}

// TakesKeptField in a column known to judge its texts.
bool TakesJudgedField(const CInputColumn& column, std::string_view text)
{
    if (text.empty() || TakesPlainNumber(column.type, text))
        return true;
    const std::string_view heading(column.heading);
    // Judged where it stands unless the commit would change it.
    if (CleansToItself(text))
        return TakesCommittedText(column.type, heading, NoChoices(), text);
    return TakesCommittedText(column.type, heading, NoChoices(), CleanEditedText(CString(text)).view());
}

// TakesKeptText on a text that need not stand alone: a field of a compound text.
bool TakesKeptField(const CInputColumn& column, std::string_view text)
{
    return text.empty() || !JudgesKeptTexts(column) || TakesJudgedField(column, text);
}

CString KeptFieldFault(std::string_view text)
{
    return "“" + CString(text) + "”不是有效的数值";
}

} // namespace

bool TakeCellText(int type, const CString& heading, const CStringArray& choices, CString& text)
{
    // Every column takes an empty cell; imports bring rows of them.
    if (text.IsEmpty() || TakesPlainNumber(type, text.view()))
        return true;
    // A text the commit leaves as it stands is judged and held in its own room.
    if (CleansToItself(text.view())) {
        if (!TakesCommittedText(type, heading.view(), choices, text.view()))
            return false;
        HoldTakenText(type, text);
        return true;
    }
    CString taken = CleanEditedText(text);
    if (!TakesCommittedText(type, heading.view(), choices, taken.view()))
        return false;
    HoldTakenText(type, taken);
    text = std::move(taken);
    return true;
}

CCellTextRule::CCellTextRule(int type, CString heading, const CStringArray& choices)
    : m_nType(type), m_strHeading(std::move(heading)), m_pChoices(&choices),
      m_bAnyText((type == 0 || type == 8) && !JudgesKeptTexts({m_strHeading.GetString(), type}))
{
}

bool CCellTextRule::Take(CString& text) const
{
    if (!m_pChoices)
        return true;
    if (!m_bAnyText)
        return TakeCellText(m_nType, m_strHeading, *m_pChoices, text);
    if (!CleansToItself(text.view()))
        text = CleanEditedText(std::move(text));
    return true;
}

bool CCellTextRule::HoldsAsItStands(std::string_view text) const
{
    if (!m_pChoices || text.empty())
        return true;
    return m_bAnyText ? CleansToItself(text) : TakesPlainNumber(m_nType, text);
}

CKeptFieldRule::CKeptFieldRule(const CInputColumn& column) : m_pColumn(JudgesKeptTexts(column) ? &column : nullptr)
{
    m_bPlain = plain_number::Rules(column.type, m_sign, m_bPoint);
    // Digits with one point, a minus where the angle may have one, are an angle that the commit
    // leaves as it stands and IsAngleText takes: most angles of a file are written so.
    if (column.type == 6 || column.type == 7) {
        m_bPlain = true;
        m_sign = column.type == 7 ? InputSign::Minus : InputSign::None;
        m_bPoint = true;
    }
}

bool CKeptFieldRule::TakesJudged(std::string_view text) const
{
    // An angle the commit leaves as it stands is judged as the cell judges it, with nothing else asked.
    const int type = m_pColumn->type;
    if ((type == 6 || type == 7) && CleansToItself(text))
        return IsAngleText(text, type == 7);
    return TakesJudgedField(*m_pColumn, text);
}

bool TakesKeptText(const CInputColumn& column, const CString& text)
{
    return TakesKeptField(column, text.view());
}

CString KeptTextFault(const CInputColumn& column, const CString& text)
{
    return TakesKeptText(column, text) ? CString() : KeptFieldFault(text.view());
}

namespace {

// The first field of a compound text that its part does not take, or null; the records split at
// '|' and their fields at ';' as SplitString cuts them, judged where they stand, by the parts that
// judges(part) says judge. (An empty record's field, which the split leaves out, is empty and
// taken.) A field that plain(part, field, bytes) takes as a plain number as it stands, from the
// classes of its bytes that the split found, holds no space to trim and is taken at once: most
// fields of a file are.
template <class Judges, class Plain>
std::optional<std::string_view> FirstUntakenField(std::span<const CInputColumn> parts, Judges judges, Plain plain,
                                                  std::string_view text)
{
    std::optional<std::string_view> refused;
    size_t part = 0;
    // Inline in both walks: a call a field costs as much as judging it.
    const auto take = [&](size_t from, size_t to, const CByteClasses& bytes) __attribute__((always_inline)) {
        const size_t index = part;
        const bool endsRecord = to == text.size() || text[to] == '|';
        // Without a branch: which separator ends a field follows no pattern a predictor learns.
        part = (part + 1) * static_cast<size_t>(!endsRecord && part + 1 != parts.size());
        if (refused || !judges(index) || to == from ||
            plain(index, std::string_view(text.data() + from, to - from), bytes))
            return;
        const std::string_view field = SplitField(text, from, to);
        if (!TakesJudgedField(parts[index], field))
            refused = field;
    };
    // A short text of no character, as most are, is split at every separator of the one block of
    // its bytes, up to the first field refused.
    if (text.size() < 64) {
        const CBlockBytes block = BlockBytesOf(text.data(), text.size(), '|', ';');
        if ((block.high | block.controls) == 0) {
            size_t from = 0;
            for (uint64_t ends = block.separators | uint64_t{1} << text.size(); ends != 0 && !refused;
                 ends &= ends - 1) {
                const size_t to = static_cast<size_t>(std::countr_zero(ends));
                take(from, to, block.classes.From(from));
                from = to + 1;
            }
            return refused;
        }
    }
    ForEachClassedField(text, '|', ';', take);
    return refused;
}

std::optional<std::string_view> FirstUntakenField(std::span<const CInputColumn> parts, std::string_view text)
{
    // Whether each part judges its fields, found at its first field only: -1 not yet known.
    constexpr size_t kKnownParts = 16;
    signed char judges[kKnownParts];
    std::fill(std::begin(judges), std::end(judges), -1);
    return FirstUntakenField(
        parts,
        [&](size_t index) {
            if (index >= kKnownParts)
                return JudgesKeptTexts(parts[index]);
            if (judges[index] < 0)
                judges[index] = JudgesKeptTexts(parts[index]) ? 1 : 0;
            return judges[index] != 0;
        },
        [&parts](size_t index, std::string_view field, const CByteClasses&) {
            return TakesPlainNumber(parts[index].type, field);
        },
        text);
}

// Whether every field of a compound text is empty or a plain number as plain_number::IsShort
// takes one of either sign with a point and at most eight digits in a row: no byte but digits,
// points, signs and the separators ';' and '|', a sign only where a field starts, no two points
// in a field and a digit in each. Measured ground lines hold millions of such fields, and a
// branch a field mispredicts: 64 bytes at a time are judged as bit masks of their kinds, whose
// runs a sum carries through. False sends the text the long way.
bool AllFieldsSignedPlainNumbers(std::string_view s)
{
    // A compound text led by a name, as many are, is sent the long way at its first byte.
    if (const char c = s.empty() ? '0' : s.front();
        !((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == ';' || c == '|'))
        return false;
    uint64_t startCarry = 1;     // the text begins a field
    uint64_t pointCarry = 0;     // a point ended the last block
    uint64_t afterPointCarry = 0;
    uint64_t noDigitCarry = 0;
    int digitRun = 0;            // digits that ended the last block
    for (size_t at = 0; at < s.size(); at += 64) {
        const size_t count = std::min<size_t>(64, s.size() - at);
        const CBlockBytes block = BlockBytesOf(s.data() + at, count, ';', '|');
        const uint64_t bytes = count == 64 ? ~uint64_t{0} : (uint64_t{1} << count) - 1;
        const uint64_t digits = block.classes.digits & bytes;
        const uint64_t points = block.classes.points & bytes;
        const uint64_t separators = block.separators & bytes;
        // Every other byte must be a sign; lines hold few, so they are looked at one by one.
        const uint64_t signs = bytes & ~(digits | points | separators);
        for (uint64_t rest = signs; rest != 0; rest &= rest - 1)
            if (const char c = s[at + static_cast<size_t>(std::countr_zero(rest))]; c != '-' && c != '+')
                return false;
        const uint64_t starts = (separators << 1) | startCarry;
        if ((signs & ~starts) != 0)
            return false;
        // Nine digits in a row, here or across the blocks' seam.
        uint64_t nine = digits & (digits >> 1);
        nine &= nine >> 2;
        nine &= nine >> 4;
        if ((nine & (digits >> 8)) != 0 || digitRun + std::countr_one(digits) >= 9)
            return false;
        digitRun = std::countl_one(digits);
        // A point, then digits, then a point: the sum carries a point's next bit through the digits.
        const uint64_t pointNext = (points << 1) | pointCarry;
        const uint64_t afterDigits = digits + pointNext;
        const uint64_t afterPoints = afterDigits + afterPointCarry;
        const uint64_t pointCarryOut = (afterDigits < digits) | (afterPoints < afterDigits);
        if ((afterPoints & ~digits & points) != 0)
            return false;
        // A field of signs and points alone: carried from its start through them to a separator
        // or the text's end.
        const uint64_t noDigit = points | signs;
        const uint64_t fieldEnds = separators | (count == 64 ? 0 : uint64_t{1} << count);
        const uint64_t afterSigns = noDigit + (starts & noDigit);
        const uint64_t afterAll = afterSigns + noDigitCarry;
        const uint64_t noDigitCarryOut = (afterSigns < noDigit) | (afterAll < afterSigns);
        if ((afterAll & ~noDigit & fieldEnds) != 0)
            return false;
        startCarry = separators >> 63;
        pointCarry = points >> 63;
        afterPointCarry = pointCarryOut;
        noDigitCarry = noDigitCarryOut;
    }
    // A field carried out of the last block ends with the text.
    return noDigitCarry == 0;
}

// Whether every field of a short compound text (below 64 bytes, every byte in 0x20..0x7F, block
// the classes of its bytes) that its part judges is empty or a plain number that its part takes
// as it stands, as FirstUntakenField's plain would take it: found for all the fields at once from
// bit masks, without a step a field. A carry added at a field's start runs through the bytes that
// end no field up to its end. False sends the text field by field.
bool EveryJudgedFieldPlain(const CJudgedParts& parts, std::string_view text, const CCompoundBytes& block)
{
    const size_t count = parts.parts.size();
    if (count > CJudgedParts::kFlagged)
        return false;
    const uint64_t within = (uint64_t{1} << text.size()) - 1;
    const uint64_t separators = block.fieldEnds & within;
    const uint64_t pipes = block.recordEnds & within;
    const uint64_t digits = block.classes.digits & within;
    const uint64_t points = block.classes.points & within;
    const uint64_t ends = separators | uint64_t{1} << text.size();
    const uint64_t inner = ~ends;
    const uint64_t starts = separators << 1 | 1;
    const uint64_t recordStarts = pipes << 1 | 1;
    const auto endsOf = [&](uint64_t fieldStarts) { return (inner + fieldStarts) & ends; };
    // The starts of the non-empty fields that take a plain number, by the sign their part takes,
    // and of those whose part takes no point; the fields of one part at a time, from the records'
    // first on.
    uint64_t judged[3] = {};
    uint64_t pointless = 0;
    for (uint64_t fields = recordStarts, part = 0; fields != 0; part = part + 1 == count ? 0 : part + 1) {
        if (const uint64_t filled = fields & inner; filled != 0 && parts.Judges(part)) {
            if ((parts.plain >> part & 1) == 0)
                return false;
            judged[static_cast<size_t>(parts.signs[part])] |= filled;
            pointless |= parts.points[part] ? 0 : filled;
        }
        fields = endsOf(fields) << 1 & starts & ~recordStarts;
    }
    const uint64_t all = judged[0] | judged[1] | judged[2];
    const uint64_t bytes = endsOf(all) - all;
    // Every byte but digits and points is a sign that starts its field where its part takes one.
    const uint64_t others = bytes & ~(digits | points);
    if ((others & ~all) != 0)
        return false;
    for (uint64_t rest = others; rest != 0; rest &= rest - 1) {
        const size_t at = static_cast<size_t>(std::countr_zero(rest));
        const uint64_t signs = text[at] == '-' ? judged[1] | judged[2] : text[at] == '+' ? judged[2] : 0;
        if ((signs >> at & 1) == 0)
            return false;
    }
    // A digit in each field: a carry from a sign or a point it starts with runs to its first digit.
    const uint64_t noDigits = bytes & ~digits;
    if (((noDigits + (all & noDigits)) & ~noDigits & ends) != 0)
        return false;
    // One point at most, where the part takes one: a carry from after a point runs through digits.
    const uint64_t fieldPoints = points & bytes;
    if (((digits + (fieldPoints << 1)) & fieldPoints) != 0 || (fieldPoints & (endsOf(pointless) - pointless)) != 0)
        return false;
    // At most eight digits from the start of the number past its sign.
    uint64_t nine = digits & digits >> 1;
    nine &= nine >> 2;
    nine &= nine >> 4;
    nine &= digits >> 8;
    return (nine & ((all & ~others) | (all & others) << 1)) == 0;
}

} // namespace

bool TakesKeptText(const CInputColumn& column, std::span<const CInputColumn> parts, const CString& text)
{
    if (parts.empty() || text.IsEmpty())
        return TakesKeptText(column, text);
    if (TakesEverySignedPlainNumber(parts) && AllFieldsSignedPlainNumbers(text.view()))
        return true;
    return !FirstUntakenField(parts, text.view());
}

bool TakesKeptText(const CInputColumn& column, const CJudgedParts& parts, const CString& text)
{
    if (parts.parts.empty() || text.IsEmpty())
        return TakesKeptText(column, text);
    if (parts.everySignedPlain && AllFieldsSignedPlainNumbers(text.view()))
        return true;
    // Most short texts are taken from the one block of their bytes; the others are walked.
    if (const std::string_view view = text.view(); view.size() < 64) {
        const CCompoundBytes block = CompoundBytesOf(view.data(), view.size());
        if (block.outside == 0 && EveryJudgedFieldPlain(parts, view, block))
            return true;
    }
    return !FirstUntakenField(
        parts.parts, [&parts](size_t index) { return parts.Judges(index); },
        [&parts](size_t index, std::string_view field, const CByteClasses& bytes) {
            return parts.TakesPlainNumber(index, field, bytes);
        },
        text.view());
}

CString KeptTextFault(const CInputColumn& column, std::span<const CInputColumn> parts, const CString& text)
{
    if (parts.empty() || text.IsEmpty())
        return KeptTextFault(column, text);
    const std::optional<std::string_view> refused = FirstUntakenField(parts, text.view());
    return refused ? KeptFieldFault(*refused) : CString();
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
