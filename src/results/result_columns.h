#pragma once
// The columns of a result table as its builder lists them, numbered from 1 in list order: the
// heading, the second heading line (a unit or sub-heading), the number of columns the heading
// spans (the columns it covers have an empty heading) and the least width in characters.

#include <cstddef>

// Width and crossfall change points and the structures of the first two sources are where the
// riro's plates change, not stations of its centre line: the station tables never list them,
// whatever their settings say.
constexpr int kStationKindsNeverListed = 16 | 32 | 256 | 512;

// The second heading line of an angle column: the table shows its own angle unit's label there.
inline constexpr char kAngleUnitLabel[] = "(°' \")";

struct CResultColumn {
    const char* heading;
    const char* line2;
    int span;
    int minChars;
};

template <class Table, std::size_t N>
void SetResultColumns(Table& table, const CResultColumn (&columns)[N])
{
    for (std::size_t i = 0; i < N; ++i)
        table.SetColumn(static_cast<int>(i) + 1, columns[i].heading, columns[i].line2,
                        columns[i].span, columns[i].minChars);
}
