/*
 * Building sweeps the sorted, distinct stretch ends upward and stores, for each, the
 * lowest-numbered stretch open at it and just past it. Find then needs only a binary search for
 * the last end not beyond the chainage. Build must run again whenever the stretches change, since
 * the pieces keep only indices into that table.
 */
#include "crosssection/stretch_index.h"

#include <algorithm>
#include <functional>
#include <queue>

void CStretchIndex::Build(const std::vector<CStretch>& stretches)
{
    m_pieces.clear();
    std::vector<double> ends;
    std::vector<int> byStart;
    for (int k = 0; k < static_cast<int>(stretches.size()); ++k) {
        // A stretch that ends before it starts holds nothing.
        if (stretches[k].start > stretches[k].end)
            continue;
        ends.push_back(stretches[k].start);
        ends.push_back(stretches[k].end);
        byStart.push_back(k);
    }
    std::sort(ends.begin(), ends.end());
    ends.erase(std::unique(ends.begin(), ends.end()), ends.end());
    std::stable_sort(byStart.begin(), byStart.end(),
                     [&](int a, int b) { return stretches[a].start < stretches[b].start; });

    // Sweeping the ends upward, the open stretches by table order; those that ended are dropped
    // when they come to the top.
    std::priority_queue<int, std::vector<int>, std::greater<int>> open;
    auto firstHolding = [&](double at, bool pastIt) {
        while (!open.empty() && (pastIt ? stretches[open.top()].end <= at : stretches[open.top()].end < at))
            open.pop();
        return open.empty() ? -1 : open.top();
    };
    std::size_t next = 0;
    m_pieces.reserve(ends.size());
    for (double at : ends) {
        while (next < byStart.size() && stretches[byStart[next]].start <= at)
            open.push(byStart[next++]);
        // Asked before the query past the end, which drops stretches ending exactly here.
        const int onEnd = firstHolding(at, false);
        m_pieces.push_back(CPiece{at, onEnd, firstHolding(at, true)});
    }
}

int CStretchIndex::Find(double chainage) const
{
    const auto past = std::upper_bound(m_pieces.begin(), m_pieces.end(), chainage,
                                       [](double c, const CPiece& piece) { return c < piece.at; });
    if (past == m_pieces.begin())
        return -1;
    const CPiece& piece = *(past - 1);
    // With stretch 0 from 5 to 10 and stretch 1 from 0 to 8, chainage 3 gives 1, 8 and 10 give 0,
    // and 11 gives -1.
    return piece.at == chainage ? piece.onEnd : piece.beyond;
}
