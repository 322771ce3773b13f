// Rows per second: the traverse section with 10,000 and 100,000 input rows written to a file and
// read back, plain and enciphered, next to the same lines written and read through the project
// file's line stream alone. The section should cost at most three times its lines, and ten times
// the rows at most fifteen times the time.

#include "geometry/number_text.h"
#include "model/crypt_file.h"
#include "support/section_file_bench.h"
#include "traverse/ui/dx_view.h"

namespace traverse_section_bench {

struct Parts {
    using View = CDxView;
    static constexpr int kRowCounts[2] = {10000, 100000};
    static constexpr int kItemsPerRow = 1;   // one list
    static constexpr double kLinesLimit = 3;
    static constexpr double kTenfoldLimit = 15;

    // Each row as a user types it: a traverse point with its angle, side, height difference, section
    // length, coordinates and height.
    static void Fill(View& view, int rows)
    {
        view.rows.SetSize(rows);
        for (int r = 0; r < rows; ++r) {
            CDxModel::CUnit& row = view.rows[r];
            row.name = "P" + FormatInt(r);
            row.textAngle = "182.3015";
            row.textSide = FormatDouble(150.0 + 0.125 * r, -3);
            row.textHeightDiff = FormatDouble(0.001 * (r % 997) - 0.5, -3);
            row.textWeight = "0.15";
            row.textX = FormatDouble(3000000.0 + 12.345 * r, 3);
            row.textY = FormatDouble(500000.0 + 23.456 * r, 3);
            row.textH = FormatDouble(50.0 + 0.01 * r, 3);
        }
    }
    static void Write(View& view, CCryptFile& out) { view.WriteData(out); }
    static void Read(View& view, CCryptFile& in) { view.ReadData(in); }
    static auto RowsRead(View& view) { return view.rows.GetSize(); }
};

const bool kRegistered = section_file_bench::RegisterSectionFileBenchmarks<Parts>();
} // namespace traverse_section_bench
