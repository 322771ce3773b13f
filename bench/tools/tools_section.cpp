// Rows per second: the survey tools' section with 1,000 and 10,000 rows in each of its 26 blocks
// written to a file and read back, plain and enciphered, next to the same lines written and read
// through the project file's line stream alone. The section should cost little more than its
// lines, and ten times the rows about ten times the time.

#include "geometry/number_text.h"
#include "model/crypt_file.h"
#include "support/section_file_bench.h"
#include "tools/ui/aux_view.h"

namespace tools_section_bench {

struct Parts {
    using View = CAuxView;
    static constexpr int kRowCounts[2] = {1000, 10000};        // rows per block
    static constexpr int kItemsPerRow = CAuxModel::ToolCount;  // the blocks

    // Each row as a user types it: a point name, then coordinates and angles.
    static void Fill(View& view, int rows)
    {
        for (CStringArray& list : view.m_arrToolRows) {
            list.SetSize(rows);
            for (int r = 0; r < rows; ++r) {
                CString row = "点" + FormatInt(r);
                for (int f = 0; f < 4; ++f)
                    row += "," + FormatDouble(3380000.0 + 12.345 * r + f, -3);
                list[r] = row;
            }
        }
    }
    static void Write(View& view, CCryptFile& out) { view.WriteData(out); }
    static void Read(View& view, CCryptFile& in) { view.ReadData(in, nullptr); }
    static auto RowsRead(View& view) { return view.m_arrToolRows[25].GetSize(); }
};

const bool kRegistered = section_file_bench::RegisterSectionFileBenchmarks<Parts>();

} // namespace tools_section_bench
