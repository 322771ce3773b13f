/*
 * Sampling and numbering both walk the grid by its break rows, a batch being what lies between two
 * of them. SampleSpotChecks sets the marks, batch by batch through SampleBatch when the ratio is a
 * real fraction, and ends in RenumberAndCount, which blanks the break rows and derives the
 * statistics from the cells themselves. No batch list is kept between calls, so the cells are the
 * only state and a caller that edits them has to renumber afterwards.
 */
#include "inspection/batch_grid.h"

#include "geometry/number_text.h"
#include "geometry/random_in_range.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numeric>
#include <vector>

namespace {

// Uniform over 0..count-1 from the 15-bit generator: two draws where one cannot reach every row.
int DrawBatchRow(int count)
{
    if (count <= kRandomMax + 1)
        return NextRandom() % count;
    // The two draws are the digits of one number in base kRandomMax + 1, multiplied in long long
    // before the remainder is taken.
    const long long wide = static_cast<long long>(NextRandom()) * (kRandomMax + 1) + NextRandom();
    return static_cast<int>(wide % count);
}

// "batch-row", formatted without the C library: the numbers are written on every change.
std::array<char, 24> BatchRowNumber(int batch, int row)
{
    std::array<char, 24> text{};
    // Eleven characters hold any int with its sign. The array starts zeroed and the second number
    // stops short of its last byte, so the text is terminated though to_chars writes no
    // terminator.
    char* end = std::to_chars(text.data(), text.data() + 11, batch).ptr;
    *end++ = '-';
    std::to_chars(end, text.data() + text.size() - 1, row);
    return text;
}

} // namespace

bool CBatchGridCells::IsBreakRow(int row) const
{
    if (row < 0 || row >= GetRowCount() - 1)
        return true;
    for (int col = m_firstKey; col <= m_lastKey; ++col)
        if (!GetCellText(row, col).IsEmpty())
            return false;
    return true;
}

void CBatchGridCells::PutCell(int row, int col, const char* text)
{
    if (GetCellText(row, col) != text)
        SetCellText(row, col, text);
}

CString CBatchGridCells::RenumberAndCount()
{
    const int closing = GetRowCount() - 1;
    if (closing <= 0)
        return m_emptyStatistics;
    int batches = 0, rows = 0, marked = 0, inBatch = 0;
    bool previousInBatch = false;
    // The closing row is visited too: as a break row it ends a last batch that has no empty row
    // after it. Filled, filled, empty, filled, closing gives 1-1, 1-2, blank, 2-1, blank and two
    // batches.
    for (int i = 0; i <= closing; ++i) {
        if (IsBreakRow(i)) {
            // Only the first break after a filled row counts a batch, so several empty rows
            // together add none.
            if (previousInBatch)
                ++batches;
            PutCell(i, 0, " ");
            PutCell(i, m_markColumn, "否");
            inBatch = 0;
            previousInBatch = false;
            continue;
        }
        ++rows;
        PutCell(i, 0, BatchRowNumber(batches + 1, ++inBatch).data());
        marked += GetCellText(i, m_markColumn) == "是";
        previousInBatch = true;
    }
    // Also keeps the ratio below from dividing by zero.
    if (rows == 0)
        return m_emptyStatistics;
    return "批数:" + FormatInt(batches) + "\r\n点数:" + FormatInt(rows) + "\r\n抽取:" + FormatInt(marked) +
           "\r\n比例:" + FormatDouble(marked * 100.0 / rows, 0) + "%";
}

CString CBatchGridCells::SampleSpotChecks(bool spotCheck, double ratio, bool random)
{
    const int closing = GetRowCount() - 1;
    if (!spotCheck || ratio <= 0.01) {
        for (int i = 0; i < closing; ++i)
            SetCellText(i, m_markColumn, "否");
    } else if (ratio >= 99.99) {
        for (int i = 0; i < closing; ++i)
            SetCellText(i, m_markColumn, IsBreakRow(i) ? "否" : "是");
    } else {
        int separator = -1;
        for (int i = 0; i <= closing; ++i) {
            if (!IsBreakRow(i))
                continue;
            // Break rows get no mark here; RenumberAndCount writes theirs.
            if (i > 0 && !IsBreakRow(i - 1))
                SampleBatch(separator + 1, i - 1, ratio, random);
            separator = i;
        }
    }
    return RenumberAndCount();
}

void CBatchGridCells::SampleBatch(int first, int last, double ratio, bool random)
{
    const int n = last - first + 1;
    if (n <= 0)
        return;
    // Rounded up, and at least one row: 20 percent of 7 rows is 1.4, so 2 are marked. Evenly
    // spaced, step is 3.5 and rows 0 and 4 of the batch are taken; row 3 is as near to 3.5 but
    // odd.
    const int k = std::clamp(static_cast<int>(std::ceil(ratio * n / 100.0)), 1, n);
    for (int row = first; row <= last; ++row)
        SetCellText(row, m_markColumn, "否");
    if (!random) {
        // The rows nearest 0, step, 2 step ...: a tie goes to the even row, and the last row makes
        // up a mark the rounding lost.
        const double step = static_cast<double>(n) / k;
        int marked = 0;
        for (int j = 0; j < n; ++j) {
            const double q = std::trunc(j / step + 0.5000000001);
            const double d = std::fabs(j - q * step);
            if (d < 0.5 || (d == 0.5 && j % 2 == 0)) {
                SetCellText(first + j, m_markColumn, "是");
                ++marked;
            }
        }
        if (marked < k)
            SetCellText(last, m_markColumn, "是");
        return;
    }
    // k draws, each over the rows not drawn yet: ends for any batch and never marks a row twice.
    std::vector<int> rows(static_cast<size_t>(n));
    std::iota(rows.begin(), rows.end(), first);
    for (int j = 0; j < k; ++j) {
        // The drawn row moves to place j, out of reach of later draws, which start at j + 1.
        std::swap(rows[j], rows[j + DrawBatchRow(n - j)]);
        SetCellText(rows[j], m_markColumn, "是");
    }
}
