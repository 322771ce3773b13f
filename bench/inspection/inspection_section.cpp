// Rows per second: the inspection records' section with 1,000 and 10,000 rows in each of its
// sixteen lists written to a file and read back, plain and enciphered, next to the same lines
// written and read through the project file's line stream alone. The section may cost at most
// twice its lines, and ten times the rows at most fifteen times the time.

#include "geometry/number_text.h"
#include "inspection/ui/jc_view.h"
#include "model/crypt_file.h"
#include "model/section_read_status.h"
#include "support/section_file_bench.h"

namespace inspection_section_bench {

struct Parts {
    using View = CJcView;
    static constexpr int kRowCounts[2] = {1000, 10000};   // rows per list
    static constexpr int kItemsPerRow = 16;                // the lists
    static constexpr double kLinesLimit = 2;
    static constexpr double kTenfoldLimit = 15;

    // Each row as the records dialog leaves it: a layer, a station range, points with measured
    // values, the station set-up, a title and a date.
    static void Fill(View& view, int rows)
    {
        for (int spot = 0; spot < 2; ++spot) {
            for (int kind = 0; kind < CJcModel::LayerKindCount; ++kind) {
                CArray<CJcModel::CFcJc>& list = view.LayerRows(CJcModel::LayerKind(kind), spot);
                list.SetSize(rows);
                for (int r = 0; r < rows; ++r) {
                    CJcModel::CFcJc& row = list[r];
                    row.m_layerName = "96区第1层";
                    row.m_startStation = "K" + FormatInt(r / 50) + "+" + FormatInt(r % 50 * 20);
                    row.m_endStation = row.m_startStation;
                    row.m_positions = "左路基;中桩;右路基";
                    // A width record's points hold the left and right widths where the others
                    // hold an offset, which may be negative.
                    const char* const offset = kind == CJcModel::LayerWidth ? ";12.250;" : ";-12.250;";
                    row.m_data = row.m_startStation + offset + FormatDouble(100.0 + 0.01 * r, 3) + "|" +
                                 row.m_startStation + ";12.250;" + FormatDouble(100.1 + 0.01 * r, 3);
                    row.m_stationPoint = "D1";
                    row.m_backsightPoint = "D2";
                    row.m_tableName = "";
                    row.m_date = "2024.03.05";
                }
            }
            for (int kind = 0; kind < CJcModel::StructureKindCount; ++kind) {
                CArray<CJcModel::CJgwJc>& list = view.StructureRows(CJcModel::StructureKind(kind), spot);
                list.SetSize(rows);
                for (int r = 0; r < rows; ++r) {
                    CJcModel::CJgwJc& row = list[r];
                    row.m_workElement = "桥1#墩";
                    row.m_tolerance = "5;-10;10";
                    row.m_data = "P" + FormatInt(r) + ";" + FormatDouble(3456789.0 + r, 3) + ";" + FormatDouble(512345.0 + r, 3);
                    row.m_stationPoint = "D1";
                    row.m_backsightPoint = "D2";
                    row.m_date = "2024.03.05";
                    row.m_id = spot ? 1 : r + 1;
                }
            }
        }
        readWhole = true;
    }
    static void Write(View& view, CCryptFile& out) { view.WriteSection(out); }
    static void Read(View& view, CCryptFile& in)
    {
        CSectionReadStatus status;
        view.ReadSection(in, status);
        readWhole = status.IsWhole();
    }
    // None when the last read refused anything: the rows are what a save writes, which reads back
    // whole. Rows only filled and written count as they are.
    static auto RowsRead(View& view)
    {
        return readWhole ? view.StructureRows(CJcModel::StructureLevelling, true).GetSize() : -1;
    }
    static inline bool readWhole = true;
};

const bool kRegistered = section_file_bench::RegisterSectionFileBenchmarks<Parts>();
} // namespace inspection_section_bench
