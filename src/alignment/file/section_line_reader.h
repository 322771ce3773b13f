#pragma once
// The lines of a section as its reader takes them: plain rows of recent files stand as written
// in an enciphered file, every other line is deciphered, and a line the cipher refuses, or one the
// file ends inside, is counted in the read status.

#include "geometry/number_text.h"
#include "model/crypt_file.h"
#include "model/section_read_status.h"
#include "platform/cstring.h"

#include <string_view>
#include <type_traits>

// Rows written plain stand plain in the enciphered files of this version on.
inline constexpr int kPlainRowsVersion = 12900;

// A comma is never the second byte of a double-byte character.
bool HoldsComma(const CString& line);

// The name a block goes by in the places of damage: its opening line without the brackets.
CString BlockNameOf(const char* opening);
// The file ends inside the line just read: what is there of it is no row (a cut number would read
// as another number). The first such place is named by the block ("交点数据") and the row's number.
bool CutOffRow(const CCryptFile& file, CSectionReadStatus& status, const CString& block, int rowsRead);
// The same for a row of the block that opening opens ("[交点数据]"), whose name is made only when
// the row was cut: readers ask it of every row.
bool CutOffBlockRow(const CCryptFile& file, CSectionReadStatus& status, const char* opening, int rowsRead);
// Notes the row numbered rowsRead + 1 of the block that opening opens as one the file ends inside,
// for a reader that reads its lines in place.
void NoteCutBlockRow(CSectionReadStatus& status, const char* opening, int rowsRead);
// The same for a row of a block named block ("导线数据").
void NoteCutRow(CSectionReadStatus& status, const CString& block, int rowsRead);
// Notes the unreadable number of the row numbered rowsRead + 1 of block ("左超填数据").
void NoteUnreadNumber(CSectionReadStatus& status, const CString& block, int rowsRead);
// The same for a row of the block that opening opens.
void NoteUnreadBlockNumber(CSectionReadStatus& status, const char* opening, int rowsRead);
// Notes a setting whose value text does not read, on the line numbered rowsRead + 1 of block, by
// its key, the text and the value it keeps instead ("计算方案第15行测角中误差“2x5”取默认值2.5").
// A setting is never read from the digits its text starts with: they would reach every result
// and be written back as though the file had held them.
void NoteUnreadSetting(CSectionReadStatus& status, const CString& block, int rowsRead, const CString& key,
                       const CString& text, double kept);
// A setting's value read whole into place, an int or a double; where it does not read, place
// keeps its value and the setting is named.
template <class T>
void ReadSettingInto(CSectionReadStatus& status, const CString& block, int rowsRead, const CString& key,
                     const CString& value, T& place)
{
    double number = 0.0;
    if (ReadFileNumber(value.view(), std::is_integral_v<T>, number))
        place = static_cast<T>(number);
    else
        NoteUnreadSetting(status, block, rowsRead, key, value, place);
}

class CSectionLineReader {
public:
    CSectionLineReader(CCryptFile& file, int version, CSectionReadStatus& status)
        : m_file(file), m_nVersion(version), m_status(status)
    {
    }

    // The next line; false at the end of the file. In a block of plain rows a line with a comma
    // is a row as written (from kPlainRowsVersion on); a line without one (the block's end stands
    // enciphered like the frame) and every other line are deciphered. A refused line comes back
    // empty and is counted.
    bool Next(CString& line, bool plainRow = false);
    // The same for a line read in place: a deciphered line is a view of the reader's own text,
    // valid until the next line.
    bool NextInPlace(CCryptFile::CLinesInPlace& lines, std::string_view& line, bool plainRow);
    // The file ends inside the line just read: what is there of it is no row. The first such
    // place is named by the block ("交点数据") and the row's number.
    bool CutOffRow(const CString& block, int rowsRead);

private:
    CCryptFile& m_file;
    const int m_nVersion;
    CSectionReadStatus& m_status;
    CString m_raw;   // the line as it stands in a file with a key
};
