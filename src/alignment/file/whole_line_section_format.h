#pragma once
// The lines that frame the whole-line section of the project file, shared by its writer and its
// reader, and the safe form of the texts that the writer puts into its rows.

#include "platform/byte_words.h"
#include "platform/cstring.h"

#include <string_view>

inline constexpr const char* kWholeLineSectionMarker = "--------全线测设--------";
// Every section of the project file ends with this line.
inline constexpr const char* kSectionTerminator = "----------------------------";

// The marker line of any section: eight hyphens, a name, eight hyphens (the terminator excluded).
// Rows of this section never look like one: they hold separators, section names do not.
bool IsSectionMarkerLine(const CString& line);

// The text stands in the line after its first character: blocks that end at any line holding
// "结束]" (or "数据结束]") look for it so.
bool HoldsAfterFirst(const CString& line, const char* text);

// A line of a section's frame that no row can be, so that a block cut short ends at it: the
// section's end line, any section's marker, or an opening line that isOpening knows.
bool IsSectionFrameLine(const CString& line, bool (*isOpening)(const CString& line));
// Each frame line opens with a hyphen or a bracket, and rows are told apart by that alone, inline:
// readers ask it of every row.
inline bool OpensAsFrameLine(std::string_view line)
{
    return !line.empty() && (line[0] == '-' || line[0] == '[');
}
inline bool IsSectionFrameLine(std::string_view line, bool (*isOpening)(const CString& line))
{
    // Made a text only where it may be one.
    return OpensAsFrameLine(line) && IsSectionFrameLine(CString(line), isOpening);
}

// The opening line of a block of the whole-line section, current or old ("[交点数据]").
bool IsWholeLineBlockOpening(const CString& line);

// What a text of a row must not hold, beyond line breaks.
enum SafeFieldFlags {
    SafeComma = 1,          // fields joined by ","
    SafeBar = 2,            // fields joined by "|"
    SafeClosingMark = 4,    // the block ends at any line holding "结束]"
    SafeKeepSpaces = 8,     // the whole line is read as it stands, blanks included
    SafeSemicolon = 16,     // texts joined by ";"
};

// What the texts of an input table's rows must not hold, by the data-kind key that shows the table
// in the data-input view: every owner joins fields with ","; the query, structure, culvert and
// side-stake blocks end at any "结束]". The section writer and the data-input view's store step
// read this one table.
int WholeLineRowSafeFlags(const CString& key);

// A width or crossfall row joins its own texts with "|" and the values of one side's plates with
// ","; an edge line keeps its whole table in one text, cells joined by ",", rows by "|".
inline constexpr int kPlateRowTextFlags = SafeBar;
inline constexpr int kPlateValueFlags = SafeComma | SafeBar;
inline constexpr int kEdgeLineCellFlags = SafeComma | SafeBar;

// The same for the cells of one column of the kind's grid (column 1 the first data column);
// plates is the number of standard plates of both sides, whose values stand in columns 3 onward
// of the width and crossfall tables.
int WholeLineCellSafeFlags(const CString& key, int column, int plates);

// Brings a text into the form in which it reads back as it is written: a separator becomes its
// full-width twin ("，", "｜", "；"), a line break or another control byte but the tab a blank,
// "结束]" becomes "结束］"; a lead byte without its second byte (it would swallow the separator or
// line end after it) and 0xFF, which starts no character, become "?"; blanks at both ends,
// which the reader trims, are dropped. Returns true when anything other than blanks changed.
bool MakeSectionTextSafe(CString& text, int flags);

// True when MakeSectionTextSafe would leave the text as it is.
bool IsSectionTextSafe(const CString& text, int flags);

// True when a row of count texts joined by "," holds them as they are written: each text is as
// MakeSectionTextSafe(text, SafeComma) leaves it. Writers test a joined row at once.
bool IsSectionRowSafe(std::string_view row, int count);

// A line the section's writer can have written: characters whole (GBK ones and the four-byte forms
// of the others), no control byte but the tab. Anything else (random bytes, a line cut inside a
// character) is refused by the reader.
bool IsWrittenSectionText(const CString& line);
bool IsWrittenSectionText(std::string_view line);
// The fields of a row as SplitFields cuts them, found in the pass that tells whether the line is
// one IsWrittenSectionText takes: the number of fields, the first `room` of them in fields and,
// where classes is given, the classes of their bytes in classes (empty for a field of 64 bytes or
// more); -1 for a line no writer can have written. The characters of a line are walked only where
// it holds a control byte or one with its top bit set.
int SplitWrittenRow(std::string_view line, char separator, std::string_view* fields, int room,
                    CByteClasses* classes = nullptr);
inline int SplitWrittenRow(const CString& line, char separator, std::string_view* fields, int room)
{
    return SplitWrittenRow(line.view(), separator, fields, room);
}

// The places whose texts a section writer had to bring into their safe form, named to the user
// once the section is written. A longer list would not fit a message box.
class CChangedTextPlaces {
public:
    void Note(const CString& place);
    void NoteRow(const char* block, int row);
    // The message naming the places, saving what (e.g. "全线测设数据"); nothing when none was noted.
    // The separators a section's texts may hold and their full-width twins are named as given.
    void Report(const char* what, const char* separators = "逗号、竖线",
                const char* twins = "“，”“｜”") const;

private:
    CString m_strPlaces;
    int m_nPlaces = 0;
};
