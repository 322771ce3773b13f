#pragma once
// The columns of a result table as its builder lists them, numbered from 1 in list order: the
// heading, the second heading line (a unit or sub-heading), the number of columns the heading
// spans (the columns it covers have an empty heading) and the least width in characters.

#include <cstddef>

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
