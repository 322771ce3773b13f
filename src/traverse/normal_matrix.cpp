/*
 * Stores symmetric matrices as sorted upper-triangle rows, and solves with or inverts one of them
 * through a factor kept in envelope form. SetMatrix takes the matrix, Invert renumbers the
 * unknowns, lays out the envelope and factorises, and only then do Multiply, GetAt and
 * TraceOfProduct speak of the inverse; before that, or after a failed Invert, they use the matrix
 * itself. Callers use the original numbering throughout, while the factor and the selected inverse
 * are indexed by permuted position. Elements of the inverse are computed at the first request, so
 * const queries fill caches that SetMatrix and Invert empty.
 */
#include "traverse/normal_matrix.h"

#include "platform/user_interaction.h"
#include "traverse/sym_matrix.h"

#include <algorithm>
#include <cmath>

void CSparseSymMatrix::Resize(int order)
{
    m_rows.assign(static_cast<size_t>(order > 0 ? order : 0), {});
}

// Swapping to i <= j makes (i, j) and (j, i) one element, and inserting at the lower bound keeps
// the row sorted, which the search and operator+ rely on. The pointer holds only until the next
// insertion into that row. Without add nothing changes, which is what lets the const GetAt call
// it.
CSparseSymMatrix::Entry* CSparseSymMatrix::Find(int i, int j, bool add)
{
    if (i > j)
        std::swap(i, j);
    std::vector<Entry>& row = m_rows[static_cast<size_t>(i)];
    auto it = std::lower_bound(row.begin(), row.end(), j,
                               [](const Entry& e, int column) { return e.column < column; });
    if (it != row.end() && it->column == j)
        return &*it;
    if (!add)
        return nullptr;
    return &*row.insert(it, Entry{j, 0.0});
}

double CSparseSymMatrix::GetAt(int i, int j) const
{
    const int n = GetOrder();
    if (i < 0 || j < 0 || i >= n || j >= n) {
        AfxMessageBox(kMatrixGetMessage);
        return 0.0;
    }
    const Entry* entry = const_cast<CSparseSymMatrix*>(this)->Find(i, j, false);
    return entry ? entry->value : 0.0;
}

// Each symmetric pair is to be added once: 1.5 at (2, 5) and again at (5, 2) leaves 3.0 in the
// single stored element.
BOOL CSparseSymMatrix::AddAt(int i, int j, double value)
{
    const int n = GetOrder();
    if (i < 0 || j < 0 || i >= n || j >= n) {
        AfxMessageBox(kMatrixSetMessage);
        return FALSE;
    }
    Find(i, j, true)->value += value;
    return TRUE;
}

// A value of 0 is stored too and still counts as a link between unknowns when Order reads the
// pattern.
BOOL CSparseSymMatrix::SetAt(int i, int j, double value)
{
    const int n = GetOrder();
    if (i < 0 || j < 0 || i >= n || j >= n) {
        AfxMessageBox(kMatrixSetMessage);
        return FALSE;
    }
    Find(i, j, true)->value = value;
    return TRUE;
}

// Merges two sorted rows: columns 0, 3 and 3, 7 give 0, 3, 7 with the values at 3 added. If the
// orders differ, the smaller matrix counts as having empty rows at the end.
CSparseSymMatrix CSparseSymMatrix::operator+(const CSparseSymMatrix& other) const
{
    CSparseSymMatrix sum;
    const int n = std::max(GetOrder(), other.GetOrder());
    sum.Resize(n);
    static const std::vector<Entry> none;
    for (int i = 0; i < n; ++i) {
        const std::vector<Entry>& a = i < GetOrder() ? Row(i) : none;
        const std::vector<Entry>& b = i < other.GetOrder() ? other.Row(i) : none;
        std::vector<Entry>& row = sum.m_rows[static_cast<size_t>(i)];
        row.reserve(a.size() + b.size());
        size_t p = 0;
        size_t q = 0;
        while (p < a.size() || q < b.size()) {
            if (q == b.size() || (p < a.size() && a[p].column < b[q].column))
                row.push_back(a[p++]);
            else if (p == a.size() || b[q].column < a[p].column)
                row.push_back(b[q++]);
            else {
                row.push_back({a[p].column, a[p].value + b[q].value});
                ++p;
                ++q;
            }
        }
    }
    return sum;
}

// The factor and both caches belong to the previous matrix and must go with it.
void CCofactorMatrix::SetMatrix(CSparseSymMatrix matrix)
{
    m_matrix = std::move(matrix);
    m_bInverted = FALSE;
    m_factor.clear();
    m_inverse.clear();
    m_columns.clear();
}

// Reverse Cuthill-McKee over the matrix's pattern: a breadth-first numbering from a peripheral
// unknown, neighbours by rising degree, reversed. It keeps the factor's envelope narrow.
void CCofactorMatrix::Order()
{
    const int n = GetOrder();
    std::vector<std::vector<int>> neighbours(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        for (const CSparseSymMatrix::Entry& e : m_matrix.Row(i))
            if (e.column != i) {
                neighbours[static_cast<size_t>(i)].push_back(e.column);
                neighbours[static_cast<size_t>(e.column)].push_back(i);
            }
    auto degree = [&](int v) { return static_cast<int>(neighbours[static_cast<size_t>(v)].size()); };
    for (auto& list : neighbours)
        std::sort(list.begin(), list.end(), [&](int a, int b) {
            return degree(a) != degree(b) ? degree(a) < degree(b) : a < b;
        });

    std::vector<int> order;
    order.reserve(static_cast<size_t>(n));
    std::vector<char> placed(static_cast<size_t>(n), 0);
    std::vector<int> level(static_cast<size_t>(n), -1);
    std::vector<int> queue;
    queue.reserve(static_cast<size_t>(n));
    // The last level of a breadth-first search from start, its depth returned.
    auto farthest = [&](int start, std::vector<int>& last) {
        queue.clear();
        queue.push_back(start);
        level[static_cast<size_t>(start)] = 0;
        for (size_t head = 0; head < queue.size(); ++head)
            for (int w : neighbours[static_cast<size_t>(queue[head])])
                if (level[static_cast<size_t>(w)] < 0) {
                    level[static_cast<size_t>(w)] = level[static_cast<size_t>(queue[head])] + 1;
                    queue.push_back(w);
                }
        const int depth = level[static_cast<size_t>(queue.back())];
        last.clear();
        for (int v : queue) {
            if (level[static_cast<size_t>(v)] == depth)
                last.push_back(v);
            // Resetting only the visited unknowns leaves level ready for the next search without
            // clearing the whole array.
            level[static_cast<size_t>(v)] = -1;
        }
        return depth;
    };

    std::vector<int> last;
    // Each pass numbers one connected part of the network, so unconnected parts get separate
    // blocks of positions.
    for (int seed = 0; seed < n; ++seed) {
        if (placed[static_cast<size_t>(seed)])
            continue;
        int start = seed;
        int depth = farthest(start, last);
        // Moves the start to the far end as long as the search gets deeper, at most 8 times. With
        // links 1-0, 0-2 and 2-3, seed 0 has depth 2 and ends at 3; from 3 the depth is 3 and ends
        // at 1; from 1 it is again 3, so 3 stays the start.
        for (int round = 0; round < 8; ++round) {
            const int candidate =
                *std::min_element(last.begin(), last.end(),
                                  [&](int a, int b) { return degree(a) < degree(b); });
            std::vector<int> candidateLast;
            const int candidateDepth = farthest(candidate, candidateLast);
            if (candidateDepth <= depth)
                break;
            start = candidate;
            depth = candidateDepth;
            last.swap(candidateLast);
        }
        const size_t begin = order.size();
        order.push_back(start);
        placed[static_cast<size_t>(start)] = 1;
        for (size_t head = begin; head < order.size(); ++head)
            for (int w : neighbours[static_cast<size_t>(order[head])])
                if (!placed[static_cast<size_t>(w)]) {
                    placed[static_cast<size_t>(w)] = 1;
                    order.push_back(w);
                }
    }
    std::reverse(order.begin(), order.end());
    m_permutation.assign(static_cast<size_t>(n), 0);
    for (int k = 0; k < n; ++k)
        m_permutation[static_cast<size_t>(order[static_cast<size_t>(k)])] = k;

    // A row begins at its leftmost linked position, or at the diagonal if it has none. Factorising
    // creates no nonzero to the left of that, so this layout can be fixed beforehand.
    m_first.assign(static_cast<size_t>(n), 0);
    for (int k = 0; k < n; ++k)
        m_first[static_cast<size_t>(k)] = k;
    for (int i = 0; i < n; ++i) {
        const int p = m_permutation[static_cast<size_t>(i)];
        for (int w : neighbours[static_cast<size_t>(i)]) {
            const int q = m_permutation[static_cast<size_t>(w)];
            if (q < p)
                m_first[static_cast<size_t>(p)] = std::min(m_first[static_cast<size_t>(p)], q);
        }
    }
    // Rows lie end to end, each closing with its diagonal, so D(k) is at m_offset[k + 1] - 1.
    // First columns 0, 0, 2, 1 give offsets 0, 1, 3, 4, 7 and diagonals at 0, 2, 3, 6.
    m_offset.assign(static_cast<size_t>(n) + 1, 0);
    for (int k = 0; k < n; ++k)
        m_offset[static_cast<size_t>(k) + 1] =
            m_offset[static_cast<size_t>(k)] + k - m_first[static_cast<size_t>(k)] + 1;
}

// Produces only the factor; no element of the inverse is computed yet. m_matrix stays untouched,
// so it can still be answered after a failure.
BOOL CCofactorMatrix::Invert()
{
    m_bInverted = FALSE;
    m_inverse.clear();
    m_columns.clear();
    Order();
    const int n = GetOrder();
    m_factor.assign(static_cast<size_t>(m_offset[static_cast<size_t>(n)]), 0.0);
    for (int i = 0; i < n; ++i)
        for (const CSparseSymMatrix::Entry& e : m_matrix.Row(i)) {
            int p = m_permutation[static_cast<size_t>(i)];
            int q = m_permutation[static_cast<size_t>(e.column)];
            if (p < q)
                std::swap(p, q);
            m_factor[static_cast<size_t>(Position(p, q))] = e.value;
        }

    // Row by row: first g(i, j) = L(i, j)·d(j) from the rows above, then L and d.
    for (int i = 0; i < n; ++i) {
        const int fi = m_first[static_cast<size_t>(i)];
        // Shifted back by fi so that rowI can be indexed by the absolute column; valid only from
        // fi on.
        double* rowI = m_factor.data() + m_offset[static_cast<size_t>(i)] - fi;
        for (int j = fi; j < i; ++j) {
            const int fj = m_first[static_cast<size_t>(j)];
            const double* rowJ = m_factor.data() + m_offset[static_cast<size_t>(j)] - fj;
            double sum = rowI[j];
            // Columns before either envelope are zero and skipped. Row i still holds g here while
            // row j already holds L, so the division by d must wait for the next loop. For the
            // matrix 4, 2; 2, 3: g = 2, l = 0.5, d = 3 - 2 · 0.5 = 2.
            for (int k = std::max(fi, fj); k < j; ++k)
                sum -= rowI[k] * rowJ[k];
            rowI[j] = sum;
        }
        double d = rowI[i];
        for (int j = fi; j < i; ++j) {
            const double g = rowI[j];
            const double l = g / m_factor[static_cast<size_t>(m_offset[static_cast<size_t>(j) + 1] - 1)];
            d -= g * l;
            rowI[j] = l;
        }
        // Written as a negation so that a NaN pivot is refused as well.
        if (!(d >= 1e-10)) {
            m_factor.clear();
            AfxMessageBox(kSingularMatrixMessage);
            return FALSE;
        }
        rowI[i] = d;
    }
    m_bInverted = TRUE;
    return TRUE;
}

// Solves L·D·Lᵀ in place, y being in factor order on entry and return; the callers permute.
void CCofactorMatrix::SolvePermuted(std::vector<double>& y) const
{
    const int n = GetOrder();
    for (int i = 0; i < n; ++i) {
        const int fi = m_first[static_cast<size_t>(i)];
        const double* rowI = m_factor.data() + m_offset[static_cast<size_t>(i)] - fi;
        double sum = y[static_cast<size_t>(i)];
        for (int k = fi; k < i; ++k)
            sum -= rowI[k] * y[static_cast<size_t>(k)];
        y[static_cast<size_t>(i)] = sum;
    }
    for (int i = 0; i < n; ++i)
        y[static_cast<size_t>(i)] /= m_factor[static_cast<size_t>(m_offset[static_cast<size_t>(i) + 1] - 1)];
    // L is stored by rows, so Lᵀ is applied by columns: once y(i) is final, its share is taken
    // from the earlier elements.
    for (int i = n - 1; i >= 0; --i) {
        const int fi = m_first[static_cast<size_t>(i)];
        const double* rowI = m_factor.data() + m_offset[static_cast<size_t>(i)] - fi;
        const double yi = y[static_cast<size_t>(i)];
        for (int k = fi; k < i; ++k)
            y[static_cast<size_t>(k)] -= rowI[k] * yi;
    }
}

void CCofactorMatrix::Multiply(const CArray<double>& b, CArray<double>& x) const
{
    const int n = GetOrder();
    x.SetSize(n);
    // Here x is the product with the matrix itself. As x is written while b is still being read,
    // they must be different arrays.
    if (!m_bInverted) {
        for (int i = 0; i < n; ++i) {
            double sum = 0.0;
            for (int j = 0; j < n; ++j)
                sum += m_matrix.GetAt(i, j) * b[j];
            x[i] = sum;
        }
        return;
    }
    std::vector<double> y(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        y[static_cast<size_t>(m_permutation[static_cast<size_t>(i)])] = b[i];
    SolvePermuted(y);
    for (int i = 0; i < n; ++i)
        x[i] = y[static_cast<size_t>(m_permutation[static_cast<size_t>(i)])];
}

// Z = D⁻¹L⁻¹ + (I − Lᵀ)Z, column by column from the last: an element of Z in the envelope needs
// only elements of Z in the envelope.
void CCofactorMatrix::ComputeSelectedInverse() const
{
    const int n = GetOrder();
    // For each column, the rows below the diagonal whose envelope reaches it. Any two such rows k
    // > j also have (k, j) inside the envelope, since row k starts at or before column i < j; this
    // is why the recurrence never asks for an element outside.
    std::vector<std::vector<int>> below(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k)
        for (int c = m_first[static_cast<size_t>(k)]; c < k; ++c)
            below[static_cast<size_t>(c)].push_back(k);
    m_inverse.assign(m_factor.size(), 0.0);
    auto z = [&](int a, int b) -> double& {
        return a >= b ? m_inverse[static_cast<size_t>(Position(a, b))]
                      : m_inverse[static_cast<size_t>(Position(b, a))];
    };
    auto l = [&](int row, int column) { return m_factor[static_cast<size_t>(Position(row, column))]; };
    for (int i = n - 1; i >= 0; --i) {
        const std::vector<int>& rows = below[static_cast<size_t>(i)];
        for (int j : rows) {
            double sum = 0.0;
            for (int k : rows)
                sum -= l(k, i) * z(k, j);
            z(j, i) = sum;
        }
        // The diagonal comes last because it uses the column's elements just found. With L(1, 0) =
        // 0.5 and D = 4, 2: z(1, 1) = 0.5, z(1, 0) = -0.25, z(0, 0) = 0.25 + 0.125 = 0.375.
        double diagonal = 1.0 / l(i, i);
        for (int k : rows)
            diagonal -= l(k, i) * z(k, i);
        z(i, i) = diagonal;
    }
}

// Solves for the j-th unit vector and keeps the result in the original numbering. It needs a valid
// factor and an index in range, both of which GetAt checks first. The reference holds until the
// cache is emptied.
const std::vector<double>& CCofactorMatrix::Column(int j) const
{
    auto found = m_columns.find(j);
    if (found != m_columns.end())
        return found->second;
    const int n = GetOrder();
    std::vector<double> y(static_cast<size_t>(n), 0.0);
    y[static_cast<size_t>(m_permutation[static_cast<size_t>(j)])] = 1.0;
    SolvePermuted(y);
    std::vector<double> column(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        column[static_cast<size_t>(i)] = y[static_cast<size_t>(m_permutation[static_cast<size_t>(i)])];
    return m_columns.emplace(j, std::move(column)).first->second;
}

double CCofactorMatrix::GetAt(int i, int j) const
{
    const int n = GetOrder();
    if (i < 0 || j < 0 || i >= n || j >= n) {
        AfxMessageBox(kMatrixGetMessage);
        return 0.0;
    }
    if (!m_bInverted)
        return m_matrix.GetAt(i, j);
    int p = m_permutation[static_cast<size_t>(i)];
    int q = m_permutation[static_cast<size_t>(j)];
    if (p < q)
        std::swap(p, q);
    if (InEnvelope(p, q)) {
        if (m_inverse.empty())
            ComputeSelectedInverse();
        return m_inverse[static_cast<size_t>(Position(p, q))];
    }
    // The inverse is symmetric, so a kept column i answers (i, j) without a new solve for column
    // j.
    auto found = m_columns.find(i);
    if (found != m_columns.end())
        return found->second[static_cast<size_t>(j)];
    return Column(j)[static_cast<size_t>(i)];
}

// An off-diagonal element is stored once but occurs twice in the product's trace, hence the factor
// 2. When m is one of the summands of the factorised matrix, its elements all lie in the envelope
// and no column has to be solved.
double CCofactorMatrix::TraceOfProduct(const CSparseSymMatrix& m) const
{
    double trace = 0.0;
    for (int i = 0; i < m.GetOrder() && i < GetOrder(); ++i)
        for (const CSparseSymMatrix::Entry& e : m.Row(i))
            trace += (e.column == i ? 1.0 : 2.0) * e.value * GetAt(i, e.column);
    return trace;
}
