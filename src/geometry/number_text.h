#pragma once
// Numbers to text and back, and the splitting of a text line into fields, as every table, grid
// and project-file block of the system writes them.

#include "platform/cstring.h"
#include "platform/cstringarray.h"
#include "platform/types.h"

#include <initializer_list>
#include <string_view>

// A negative precision prints -precision decimals and strips trailing zeros and point.
CString FormatDouble(double value, int precision, BOOL showPlus = FALSE);
// The text of a number a dialog took from a text (a cell's) and gives back: the number with that
// precision, unless that would read as another number while the number is still the one the text
// reads as; then the text itself, so that a value left alone keeps every digit.
CString NumberTextKept(const CString& taken, double value, int precision = -8);
// The same text written over text, in the room it already has.
void FormatDoubleInto(CString& text, double value, int precision, BOOL showPlus = FALSE);
// FormatDoubleInto with one precision, chosen once for a column of thousands of numbers: their
// digits are then worked out with the decimals known in advance.
class CNumberSpelling {
public:
    explicit CNumberSpelling(int precision, BOOL showPlus = FALSE);
    void Into(CString& text, double value) const;

private:
    bool (*m_spellShort)(CString& text, double value, int precision, BOOL showPlus);
    int m_precision;
    BOOL m_showPlus;
};
// The same text appended to text, after the character before unless that is '\0': a line of
// hundreds of numbers grows by one copy of each.
void AppendDouble(CString& text, char before, double value, int precision);
// "12.500" -> "12.5", "3.000" -> "3"; a text without a point is left alone.
void StripTrailingZeros(CString& text);
CString FormatInt(int value);
// As "%*d" writes it over text: padded with blanks to width characters, on the right when width
// is negative.
void FormatIntInto(CString& text, int value, int width);
// Halves are rounded away from zero; decimals may be negative (tens, hundreds ...).
double RoundToDecimals(double value, int decimals);
// Fields are trimmed of spaces; empty fields are kept, and a trailing separator adds one more.
// A separator byte that is the second byte of a double-byte character does not split.
void SplitString(const CString& text, CStringArray* fields, char separator);
void SplitString(const CString& text, CStringArray& fields, char separator);
// The lines of a text, cut at every line end ("\r\n", "\n" or a lone "\r") and kept as they
// stand; a line end closes its line, so a text ending in one has no empty line after it.
void SplitLines(const CString& text, CStringArray& lines);
// The first fields of text, split as SplitString splits it, into the texts given; those beyond
// the fields of text are emptied.
void SplitInto(const CString& text, char separator, std::initializer_list<CString*> fields);
// The fields of text as SplitString cuts them, trimmed of spaces, without copying them: the
// number of fields, the first `room` of them in fields. Each view lies inside text, so a number
// read from where it starts stops at its separator.
int SplitFields(const CString& text, char separator, std::string_view* fields, int room);
BOOL IsNumericText(const CString& text);
// The number of a text the program wrote itself (FormatDouble's, a table cell it filled, a fixed
// default or a choice of its own list), read as the C library reads it. A text a user, a file or a
// dialog gave is judged by its column and read through ReadKeptNumber instead, so that no part of
// it is ever taken for the number.
double ReadOwnNumber(const char* text);
int ReadOwnInteger(const char* text);
// A field meant to hold a number, read whole as typing reads a number, but for blanks around it
// and the exponent the program writes very small values with: false, value untouched, where it
// holds anything else (letters, hexadecimal, "inf", "nan", a value beyond a double), which would
// otherwise read as its leading digits, 0 or a default and be written so over a file. An empty
// field holds no number and reads as 0.
bool ReadFileNumber(std::string_view field, double& value);
// The same for an integer: the whole part of the number. A number beyond an int is none either,
// as no integer setting or field could hold it.
bool ReadFileInteger(std::string_view field, int& value);
// Either, by the kind of value the field is meant to hold.
bool ReadFileNumber(std::string_view field, bool integer, double& value);
// A field ReadFileNumber does not read.
bool IsUnreadableNumber(std::string_view field);
