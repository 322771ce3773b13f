#pragma once
// How wide the texts of a table's cells are: the measure of one text in the table's font, and the
// widest texts of every column, kept band by band of rows as the texts change.

#include "platform/cstring.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

class QFont;

// Pixel widths of texts in a font: an ASCII character by its own advance, any other (the two bytes
// of a GBK character, the four of one GBK lacks) as one CJK character. Summing advances reads a text once, where measuring it through
// the font would shape it, and a long table is measured cell by cell.
class CTableTextWidths {
public:
    explicit CTableTextWidths(const QFont& font);
    int Of(const CString& text) const;
    bool operator==(const CTableTextWidths&) const = default;

private:
    // In 64ths of a pixel: rounding each character to a pixel would drift over a long number.
    int m_narrow[128];
    int m_wide;
};

// The widest text of every column over a table's rows, in bytes and in pixels. Each band of rows
// keeps its own widest texts, so that a table grown or edited in steps is measured again only in
// the bands whose texts changed, and a text made shorter narrows its column as a measure of every
// row would.
class CColumnTextExtents {
public:
    struct Widest {
        int chars = 0;
        int pixels = 0;
    };
    static constexpr int kBandRows = 256;

    // Nothing measured is kept: a new table.
    void Forget();
    // A new table of rows whose cells are all empty, measured in widths: nothing to measure until
    // their texts change.
    void Blank(int rows, int cols, const CTableTextWidths& widths)
    {
        Forget();
        m_stride = static_cast<size_t>(cols) + 1;
        m_widths = widths;
        const size_t bands = (static_cast<size_t>(std::max(rows, 0)) + kBandRows - 1) / kBandRows;
        m_dirty.assign(bands, 0);
        m_bands.assign(bands * m_stride, Widest());
    }
    // Rows first..last hold other texts.
    void RowsChanged(int first, int last)
    {
        const size_t end = std::min(m_dirty.size(), Band(last) + 1);
        for (size_t band = Band(std::max(first, 1)); band < end; ++band)
            m_dirty[band] = 1;
    }
    // The rows from first on moved, came or went.
    void RowsChangedFrom(int first) { RowsChanged(first, static_cast<int>(m_dirty.size()) * kBandRows); }

    // Whether rows first..last hold a text as long or as wide as its column's widest at the last
    // measure, so that taking them away may narrow the column; before any measure they may.
    template <class CellsOf>
    bool HoldWidest(int first, int last, int cols, CellsOf cellsOf) const
    {
        if (!m_widths || m_widest.size() != static_cast<size_t>(cols) + 1)
            return true;
        for (int r = first; r <= last; ++r) {
            const auto* const cells = cellsOf(r);
            for (int c = 1; c <= cols; ++c) {
                const CString& cell = cells[c].m_strText;
                if (!cell.IsEmpty()
                    && (cell.GetLength() >= m_widest[c].chars || m_widths->Of(cell) >= m_widest[c].pixels))
                    return true;
            }
        }
        return false;
    }

    // The widest texts of columns 1..cols over rows 1..rows, [c] for column c, measured in widths;
    // cellsOf(r) points at row r's cells, cell c at [c] holding its m_strText.
    template <class CellsOf>
    const std::vector<Widest>& Measure(int rows, int cols, const CTableTextWidths& widths, CellsOf cellsOf)
    {
        const size_t stride = static_cast<size_t>(cols) + 1;
        if (m_stride != stride || m_widths != widths) {
            Forget();
            m_stride = stride;
            m_widths = widths;
        }
        const size_t bands = (static_cast<size_t>(rows) + kBandRows - 1) / kBandRows;
        m_dirty.resize(bands, 1);
        m_bands.resize(bands * stride);
        m_widest.assign(stride, Widest());
        for (size_t band = 0; band < bands; ++band) {
            Widest* const widest = &m_bands[band * stride];
            if (m_dirty[band]) {
                m_dirty[band] = 0;
                std::fill(widest, widest + stride, Widest());
                const int last = std::min(rows, static_cast<int>(band + 1) * kBandRows);
                for (int r = static_cast<int>(band) * kBandRows + 1; r <= last; ++r) {
                    const auto* const cells = cellsOf(r);
                    for (int c = 1; c <= cols; ++c) {
                        const CString& cell = cells[c].m_strText;
                        widest[c].chars = std::max(widest[c].chars, cell.GetLength());
                        widest[c].pixels = std::max(widest[c].pixels, widths.Of(cell));
                    }
                }
            }
            for (int c = 1; c <= cols; ++c) {
                m_widest[c].chars = std::max(m_widest[c].chars, widest[c].chars);
                m_widest[c].pixels = std::max(m_widest[c].pixels, widest[c].pixels);
            }
        }
        return m_widest;
    }

private:
    static size_t Band(int row) { return static_cast<size_t>(std::max(row - 1, 0)) / kBandRows; }

    size_t m_stride = 0;                     // columns + 1
    std::optional<CTableTextWidths> m_widths; // what the bands were measured in
    std::vector<Widest> m_bands;             // band b's column c at [b * stride + c]
    std::vector<char> m_dirty;               // band b to be measured again
    std::vector<Widest> m_widest;
};
