#pragma once
// The blocks of the tunnel section of the project file, described once for its writer and its
// reader, in the order they are written: name, rows per lining stage or not, fields, how a reader
// finds the block's end, whether its rows stand plain in an enciphered file, the older layouts
// its rows may have, and the fields of a row in the file's order.

#include "alignment/file/section_row_fields.h"
#include "platform/cstring.h"
#include "tunnel/sui_dao.h"

#include <span>

namespace tunnel_file {

inline constexpr const char* kMarker = "--------隧道--------";
inline constexpr const char* kSettingsOpening = "[项目设置]";
inline constexpr const char* kSettingsClosing = "[项目设置结束]";

// How a reader finds the end of a block.
enum class RowsEnd {
    Closing,    // its own closing line
    NoComma,    // the first line without a comma: every row holds one
    HoleEnd,    // a line holding the blast-hole blocks' closing name after its first character
};

// Rows that files of older versions laid out otherwise, or repeated without end.
enum class RowRule {
    None,
    Library,          // four fields up to 721, three built-in texts replaced up to 751
    PointQuery,       // eight fields before 1005, a slope-correction code up to 1010
    CircleFit,        // five fields up to 981
    RepeatedPoints,   // stages 3 and 4 up to 960: rows repeated from the first on
    RepeatedHoles,
};

struct TunnelBlock {
    // "[" name "]" opens the block, "[" name "结束]" closes it; a stage's block puts the stage's
    // name in front.
    const char* name;
    bool perStage;
    int fieldCount;
    RowsEnd end;
    bool plainRows;
    RowRule rule;
    bool written;       // false for the blocks only older files hold
    int safeFlags;      // what the block's texts must not hold
    int (*rowCount)(CSuiDao& tunnel, int stage);
    // Row i of the block's table read or written; i equal to the row count appends a record.
    void (*row)(SectionRowFields& fields, CSuiDao& tunnel, int stage, int i);
};

// In the order written, the blocks only read after them.
std::span<const TunnelBlock> TunnelBlocks();

CString OpeningOf(const TunnelBlock& block, int stage);
CString ClosingOf(const TunnelBlock& block, int stage);

// The block a line opens, with the stage its name gives; null for none. The settings block is
// not among them.
const TunnelBlock* FindOpenedBlock(const CString& line, int& stage);
// A line that opens a block of the section, the settings block included.
bool IsTunnelBlockOpening(const CString& line);

} // namespace tunnel_file
