// Rows per second: the local setting-out section with 1,000 and 10,000 rows in each of its fifteen
// blocks written to a file and read back, plain and enciphered, next to the same lines written
// and read through the project file's line stream alone. The section should cost little more
// than its lines, and ten times the rows about ten times the time.

#include "geometry/number_text.h"
#include "model/crypt_file.h"
#include "setout/ui/dlfy_view.h"
#include "support/section_file_bench.h"

#include <iterator>

namespace dlfy_section_bench {

struct Parts {
    using View = CDlFyView;
    static constexpr int kRowCounts[2] = {1000, 10000};   // rows per block
    static constexpr int kItemsPerRow = 15;                // the blocks

    // Each row as a user types it: stations, coordinates, angles and the stake-out inputs.
    static void Fill(View& view, int rows)
    {
        CDlFyModel::ForEachKindList(view, [&](auto& list) {
            list.SetSize(rows);
            for (int r = 0; r < rows; ++r) {
                CString* fields = list[r].m_str;
                const int count = static_cast<int>(std::size(list[r].m_str));
                for (int f = 0; f < count; ++f)
                    fields[f] = FormatDouble(1000.0 + 12.345 * r + f, -3);
                fields[0] = "极坐标法";
            }
        });
    }
    static void Write(View& view, CCryptFile& out) { view.WriteData(out); }
    static void Read(View& view, CCryptFile& in) { view.ReadData(in); }
    static auto RowsRead(View& view) { return view.m_arYxNh.GetSize(); }
};

const bool kRegistered = section_file_bench::RegisterSectionFileBenchmarks<Parts>();

} // namespace dlfy_section_bench
