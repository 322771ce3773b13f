#pragma once
// The whole texts in which numbers, stations and angles are typed, and the largest magnitudes
// the typed quantities can mean. The grid's input modes check every text a cell is given with
// them, and the models check with them what they read from files, so both refuse the same texts.

#include "platform/byte_words.h"
#include "platform/cstring.h"
#include "platform/cstringarray.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

// The drop-down column of a bridge's span description, "20m+4*25m+20m".
inline constexpr const char* kSpanDescriptionHeading = "跨径说明";

// The largest magnitude of a quantity, by a word of its column's heading; every other number
// (coordinates, stations, lengths) goes up to kInputLimit. Beyond them a number is a slip of
// the hand that would only make the computation or the drawing meaningless.
struct CInputLimit {
    const char* headingWord;
    double limit;
};
inline constexpr CInputLimit kInputLimits[] = {
    {"半径", 1e8},
};
inline constexpr double kInputLimit = 1e9;
inline constexpr double kRadiusLimit = kInputLimits[0].limit;

// The free-text column of a ground line's centre elevation, which takes an elevation or, where the
// ground lines go by coordinates, the centre point as "X;Y;H".
inline constexpr const char* kCentreElevationHeading = "中桩高程";

// The entry whose word the heading holds (from a character's start, as CString::Find finds it),
// or null.
constexpr const CInputLimit* InputLimitOfHeading(std::string_view heading)
{
    // A GBK lead byte (0x81 to 0xFE) and the byte after it are one character.
    const auto next = [heading](size_t i) {
        const auto c = static_cast<unsigned char>(heading[i]);
        return i + (c >= 0x81 && c <= 0xFE && i + 1 < heading.size() ? 2 : 1);
    };
    for (const CInputLimit& entry : kInputLimits)
        for (size_t i = 0; i < heading.size(); i = next(i))
            if (heading.substr(i).starts_with(entry.headingWord))
                return &entry;
    return nullptr;
}
// Its limit, or kInputLimit.
constexpr double InputLimit(std::string_view heading)
{
    const CInputLimit* entry = InputLimitOfHeading(heading);
    return entry ? entry->limit : kInputLimit;
}

enum class InputSign { None, Minus, Either };

// Digits, with a leading sign and one decimal point where allowed, at least one digit and
// nothing else (no blanks, exponents, "inf" or "nan"), of magnitude within limit.
bool IsInputNumber(const CString& text, InputSign sign, bool point, double limit);
// The number of a text IsInputNumber takes, judged and read in one pass: false, and value
// untouched, when it does not take the text.
bool ReadInputNumber(std::string_view text, InputSign sign, bool point, double limit, double& value);
// A station as typed: an optional "*" of the station repeated after a long chain, a sign, then
// "K", the kilometres, "+" and the metres, or the plain metres; decimals after a point.
bool IsInputStation(const CString& text, double limit);
// An angle in degrees, minutes and seconds in any of the forms the angle edit normalises.
bool IsInputAngle(const CString& text, bool sign);

// A group of a span description: count spans of one length, a count of 1 for a single span.
struct CSpanGroup {
    int count;
    double length;
};
// The groups of a span description joined by "+" (or "＋"), each a length or a whole count, "*"
// (or "＊", "×", "－", "-") and a length, each number read whole; a metre sign ("m", "M", "ｍ",
// "Ｍ") after a length is passed over and an empty group adds nothing. False when a group is
// neither, a metre sign elsewhere included, groups then holding those before it.
bool ReadSpanDescription(const CString& text, std::vector<CSpanGroup>& groups);

// What both in-place editors do to a text they commit: blanks trimmed at both ends, the
// full-width "｜", "；" and "％" made plain, line breaks removed.
CString CleanEditedText(CString text);
// What a drop-down commits of a choice: the part before its first comma (a choice may name its
// entry after a comma, as "450,1-2.0×2.0m钢筋混凝土箱涵" names a culvert by its station).
CString CommittedChoice(const CString& choice);
// An angle typed as ddd.mmss, "d m s", "d:m:s" or with degree, minute and second signs, as
// "d mm ss" with any decimals of the seconds; degrees "%3d" when centred.
CString NormalizeAngleText(CString text, bool centred);

// What a grid cell takes as its whole text, by its column's input mode (the type code): the one
// check that typing, paste, fill, the cell dialogs, the imports and the project file's readers
// all pass a text through, so that no way into a cell or a model lets through a text that typing
// would not give.
// Turns text into what a cell of a column of this type code, heading and choices holds: blanks
// trimmed and full-width separators made plain, as an edit's commit does, and an angle written
// in degrees, minutes and seconds. False, with text unchanged, when the column refuses it: a
// number column takes a number within its limit as its whole text; a drop list one of its
// choices; a check cell "是", "否" or nothing; a drop-down of stations (headed "…桩号",
// every choice a station) a station, one of span descriptions a span description. A free-text
// column whose heading names a limited quantity (a radius) takes a number within its limit, or a
// compound text that its dialog wrote (one holding ';'); the centre elevation's column an
// elevation or "X;Y;H".
bool TakeCellText(int type, const CString& heading, const CStringArray& choices, CString& text);

// The check of one column resolved once, for the many texts a file or a paste gives it: Take
// gives the verdicts and the texts TakeCellText gives with the column's type, heading and choices
// (which must outlive the rule). A rule made without a column takes every text as it stands.
class CCellTextRule {
public:
    CCellTextRule() = default;
    CCellTextRule(int type, CString heading, const CStringArray& choices);
    bool Take(CString& text) const;
    // Whether the column takes the text and holds it as it stands, found in one pass for the
    // texts that need no change (a plain number, a free text the commit leaves alone); false
    // leaves the verdict to Take.
    bool HoldsAsItStands(std::string_view text) const;
    // The same for a text that holds no line break and no byte a full-width separator begins
    // with (LineHoldsNoCleanedByte), as whole lines of a file are found to: only its ends are
    // looked at.
    bool HoldsCleanBytesAsItStands(std::string_view text) const;

private:
    int m_nType = 0;
    CString m_strHeading;
    const CStringArray* m_pChoices = nullptr;
    bool m_bAnyText = false;   // a free-text column whose heading names nothing to judge
};

namespace plain_number {

// The sign each number mode takes: 1 and 3 none, 2 a minus, 4 either.
inline constexpr InputSign kModeSigns[] = {InputSign::None, InputSign::None, InputSign::Minus, InputSign::None,
                                           InputSign::Either};

// The sign and the point a plain number may have in a cell of this type; false for the types
// whose cells hold no number as it stands: an angle is written anew in degrees, minutes and
// seconds, choices and check marks are texts. A drop-down of span descriptions reads a minus as
// the count's mark ("3-16"), so a signed text of a drop-down goes the long way.
constexpr bool Rules(int type, InputSign& sign, bool& point)
{
    if (type == 6 || type == 7 || type == 10 || (type >= 20 && type <= 22))
        return false;
    const bool numberMode = type >= 1 && type <= 4;
    sign = numberMode ? kModeSigns[type] : type == 9 ? InputSign::None : InputSign::Either;
    point = !numberMode || type >= 3;
    return true;
}

// A plain number of length (below 64) bytes whose digits begin at `at`, past its sign, of at
// most eight whole digits, judged from the classes of its bytes.
inline bool IsShortOfClasses(size_t length, size_t at, const CByteClasses& bytes, bool point)
{
    const uint64_t body = (uint64_t{1} << length) - (uint64_t{1} << at);
    if ((body & ~(bytes.digits | bytes.points)) != 0)
        return false;
    const uint64_t points = bytes.points & body;
    if (points != 0 && (!point || (points & (points - 1)) != 0))
        return false;
    const size_t pointAt = points ? static_cast<size_t>(std::countr_zero(points)) : length;
    return pointAt - at <= 8 && length - at > (points ? 1u : 0u);
}

// The bytes of the sign a text of the column begins with: 1 or none.
inline size_t SignLength(std::string_view text, InputSign sign)
{
    return !text.empty() && ((sign != InputSign::None && text[0] == '-') || (sign == InputSign::Either && text[0] == '+'))
               ? 1
               : 0;
}

// A plain number of at most eight whole digits: within every column's limit, so judged without
// being read. A text of fewer than 64 bytes is judged by the classes of its bytes, found in one
// pass, as a byte loop's end mispredicts at every number of a file's rows.
inline bool IsShort(std::string_view text, InputSign sign, bool point)
{
    size_t at = SignLength(text, sign);
    if (text.size() < 64)
        return IsShortOfClasses(text.size(), at, BlockBytesOf(text.data(), text.size(), '\0').classes, point);
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    const size_t whole = at;
    while (at < text.size() && digit(text[at]))
        ++at;
    const size_t wholeDigits = at - whole;
    size_t fraction = 0;
    if (point && at < text.size() && text[at] == '.')
        for (++at; at < text.size() && digit(text[at]); ++at)
            ++fraction;
    return wholeDigits <= 8 && wholeDigits + fraction > 0 && at == text.size();
}

// IsShort with the classes of the text's bytes known, as the walk that split it found them.
inline bool IsShort(std::string_view text, const CByteClasses& bytes, InputSign sign, bool point)
{
    if (text.size() >= 64)
        return IsShort(text, sign, point);
    return IsShortOfClasses(text.size(), SignLength(text, sign), bytes, point);
}

} // namespace plain_number


// The one pass in which TakeCellText judges a plain number (digits, at most one point, a sign
// where the type takes one) within every column's limit: true when a cell of this type takes the
// text as it stands, whatever its heading and choices; false for any other text, which
// TakeCellText judges the long way. Tables and files run to millions of them, so it is inline.
inline bool TakesPlainNumber(int type, std::string_view text)
{
    InputSign sign = InputSign::Either;
    bool point = true;
    return plain_number::Rules(type, sign, point) && plain_number::IsShort(text, sign, point);
}
// The same for a number that is wanted: judged and read in one pass, value its number.
bool TakesPlainNumber(int type, std::string_view text, double& value);

// The byte every full-width separator that an edit's commit makes plain begins with.
inline constexpr char kFullWidthSeparatorLead = '\xA3';

// Whether a line of a file, which holds no line break, holds no byte a full-width separator
// begins with either: no part of such a text is cleaned but its ends. The library's search looks
// at many bytes at a time.
inline bool LineHoldsNoCleanedByte(std::string_view line)
{
    return line.find(kFullWidthSeparatorLead) == std::string_view::npos;
}

inline bool CCellTextRule::HoldsCleanBytesAsItStands(std::string_view text) const
{
    if (!m_pChoices || text.empty())
        return true;
    if (!m_bAnyText)
        return TakesPlainNumber(m_nType, text);
    return static_cast<unsigned char>(text.front()) > ' ' && static_cast<unsigned char>(text.back()) > ' ';
}

// A column of an input table as its cells check what they are given: its heading and the type
// code of its input mode. A data kind's grid layout, its project-file reader and the models that
// compute from its kept texts share one table of them, so that a text read from a file is judged
// as typing it into the cell would judge it.
struct CInputColumn {
    const char* heading;
    int type;
};

// Whether TakesKeptText judges a column's texts at all: not those of the columns that hold any
// text (names, codes, remarks, choices, check marks, the texts of the cell dialogs), which every
// text passes. Known when a table of columns is compiled.
constexpr bool JudgesKeptTexts(const CInputColumn& column)
{
    if (column.type == 9)
        return std::string_view(column.heading) == kSpanDescriptionHeading;
    if (column.type < 0 || column.type > 8)
        return false;
    if (column.type != 0 && column.type != 8)
        return true;
    // A free-text column judges the limited quantity its heading names, or the centre point.
    const std::string_view heading(column.heading);
    return InputLimitOfHeading(heading) || heading == kCentreElevationHeading;
}

// Whether a kept text is one the column takes as its whole text. Only what the column takes as
// a number, a station, an angle or a span description is judged; names, codes, remarks, choices
// and the texts of the cell dialogs are texts. An empty text passes: whether a value is required
// is the model's check.
bool TakesKeptText(const CInputColumn& column, const CString& text);

// TakesKeptText's verdict for one column on texts where they stand, resolved once for the many
// texts a file gives it: a plain number is judged inline, the column's rules for it found
// beforehand. The column must outlive the rule; a rule made without one takes every text.
class CKeptFieldRule {
public:
    CKeptFieldRule() = default;
    explicit CKeptFieldRule(const CInputColumn& column);
    bool Takes(std::string_view text) const
    {
        return text.empty() || !m_pColumn || (m_bPlain && plain_number::IsShort(text, m_sign, m_bPoint)) ||
               TakesJudged(text);
    }
    // The same, the classes of the text's bytes known from the walk that split it.
    bool Takes(std::string_view text, const CByteClasses& bytes) const
    {
        return text.empty() || !m_pColumn || (m_bPlain && plain_number::IsShort(text, bytes, m_sign, m_bPoint)) ||
               TakesJudged(text);
    }

private:
    bool TakesJudged(std::string_view text) const;

    const CInputColumn* m_pColumn = nullptr;   // null when the column judges no text
    bool m_bPlain = false;                      // whether a plain number stands as it is, an angle's as well
    InputSign m_sign = InputSign::Either;
    bool m_bPoint = true;
};

// The refusal of a kept text that the column does not take: "“4OO”不是有效的数值"; empty when the
// column takes it.
CString KeptTextFault(const CInputColumn& column, const CString& text);
// The same for a column whose cell dialog writes a compound text ("L1;X;Y;H|L2;…": records split
// by '|', fields by ';'), whose fields the parts' columns judge in turn, over again in a record
// of more fields (an outline's elements of four items each): the refusal of the first field its
// part does not take. Without parts, the column judges the text.
CString KeptTextFault(const CInputColumn& column, std::span<const CInputColumn> parts, const CString& text);
// Whether it takes the compound text: the verdict of KeptTextFault, without the refusal's words.
bool TakesKeptText(const CInputColumn& column, std::span<const CInputColumn> parts, const CString& text);
// Whether every part takes a plain number of either sign, with a point, as it stands.
constexpr bool TakesEverySignedPlainNumber(std::span<const CInputColumn> parts)
{
    for (const CInputColumn& part : parts) {
        InputSign sign = InputSign::Either;
        bool point = true;
        if (!plain_number::Rules(part.type, sign, point) || sign != InputSign::Either || !point)
            return false;
    }
    return true;
}
// A compound column's parts with which of them judge their fields and how each takes a plain
// number, found when the table of parts is compiled: readers judge millions of compound texts
// against one table, and a heading is costly to look at for every text.
struct CJudgedParts {
    constexpr explicit CJudgedParts(std::span<const CInputColumn> columns)
        : parts(columns), everySignedPlain(TakesEverySignedPlainNumber(columns))
    {
        for (size_t i = 0; i < parts.size() && i < kFlagged; ++i) {
            if (JudgesKeptTexts(parts[i]))
                judged |= uint32_t{1} << i;
            if (plain_number::Rules(parts[i].type, signs[i], points[i]))
                plain |= uint32_t{1} << i;
        }
    }
    constexpr bool Judges(size_t part) const
    {
        return part < kFlagged ? (judged >> part & 1) != 0 : JudgesKeptTexts(parts[part]);
    }
    // TakesPlainNumber(parts[part].type, text), with the part's rules and the classes of the
    // text's bytes known.
    bool TakesPlainNumber(size_t part, std::string_view text, const CByteClasses& bytes) const
    {
        if (part >= kFlagged)
            return ::TakesPlainNumber(parts[part].type, text);
        return (plain >> part & 1) != 0 && plain_number::IsShort(text, bytes, signs[part], points[part]);
    }

    static constexpr size_t kFlagged = 32;
    std::span<const CInputColumn> parts;
    bool everySignedPlain;
    uint32_t judged = 0;   // bit i: part i judges its fields
    uint32_t plain = 0;    // bit i: part i takes a plain number as it stands, with signs[i] and points[i]
    InputSign signs[kFlagged] = {};
    bool points[kFlagged] = {};
};
// TakesKeptText(column, parts.parts, text), with the judging parts known.
bool TakesKeptText(const CInputColumn& column, const CJudgedParts& parts, const CString& text);
// The number of a kept text of a number column as the column takes it, read whole, never from
// the digits before a bad character: false, and value untouched, when the column does not take
// the text; 0 for an empty text. (A station is read by the route once its column takes it.)
bool ReadKeptNumber(const CInputColumn& column, const CString& text, double& value);
