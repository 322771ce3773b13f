#pragma once
// What the lookups along a plan element chain keep beside the chain, built once per chain: the
// running maxima of the element starts and ends, from which a binary search finds where a scan
// in chain order may begin, and a tree of bounds over the elements, so that a point or a line is
// tried only against the elements near it.

#include "alignment/pmzd_view.h"

#include <limits>
#include <utility>
#include <vector>

class CPlanChainIndex {
public:
    // How far from the line the projection of a point looks.
    static constexpr double kSearchRadius = 2000.0;

    // A subtree of the inner elements (all but the first and the last), in chain order; the
    // first child of a branch follows it, the second comes after the first one's subtree.
    struct Node {
        // What holds every point of the elements and every foot a point can get on them: for a
        // branch the box (x0, y0)-(x1, y1); for a leaf the band of `width` around the chord of its
        // element from (x0, y0) to (x1, y1).
        double x0 = 0.0;
        double y0 = 0.0;
        double x1 = 0.0;
        double y1 = 0.0;
        double width = 0.0;
        // A point gets no offset below scale x (its distance from that) - slack from these
        // elements; scale is below 1 for the feet at a kink, which may lie off the elements.
        double scale = 1.0;
        double slack = 0.0;
        int second = -1;  // a branch's second child; -1 for a leaf
        int element = -1; // a leaf's element

        bool IsLeaf() const { return second < 0; }
        double OffsetBound(double x, double y) const;
    };

    // Completes the end values of the elements that lack them, so that the lookups only read.
    explicit CPlanChainIndex(CArray<CPmZdView::CPmElement>& chain);

    // Whether the chain still looks as it did when the index was built. Whoever rebuilds the
    // chain drops its index as well: a chain rebuilt in the same storage may look the same.
    bool Describes(const CArray<CPmZdView::CPmElement>& chain) const;

    // The first element that starts at or after `start` or ends (start + length) at or after
    // `end`: every element before it starts and ends before them. The element count when there
    // is none. kUnbounded leaves a bound out.
    static constexpr double kUnbounded = std::numeric_limits<double>::infinity();
    int FirstReaching(double start, double end) const;
    // Whether a scan for a station in chain order starts at element k, i.e. whether
    // FirstReaching(station, station - StationSlack(station)) is k, without the search.
    bool StationScanStartsAt(int k, double station) const;

    // Offers the inner elements to visit(index), which returns the limit: a subtree whose
    // bound(node) lies above the limit is passed over. In chain order, or nearest bound first.
    template <class Bound, class Visit>
    void Search(Bound bound, Visit visit, double limit, bool chainOrder) const;

    // Node::OffsetBound for the first element (end 0) or the last one (end 1) of a chain of two
    // or more, whose start tangents also carry feet as far as `extension`: backward from the
    // first, forward from the last.
    double EndOffsetBound(int end, double x, double y, double extension) const;

private:
    void BuildTree(int first, int last, const std::vector<Node>& leaves);

    const void* m_pData = nullptr;
    int m_nCount = 0;
    double m_dFirstKey[3] = {};
    double m_dLastKey[3] = {};
    // The greatest start and end of the elements up to each one, side by side for the cache.
    struct ReachPair {
        double start;
        double end;
    };
    std::vector<ReachPair> m_reach;
    std::vector<Node> m_nodes;         // the root first
    Node m_endLeaves[2];
    double m_dEndTangents[2][3] = {};  // start point and azimuth of the first and last element
};

template <class Bound, class Visit>
void CPlanChainIndex::Search(Bound bound, Visit visit, double limit, bool chainOrder) const
{
    if (m_nodes.empty())
        return;
    // The tree is balanced: each level leaves at most one sibling waiting.
    std::pair<int, double> pending[64];
    int top = 0;
    pending[top++] = {0, bound(m_nodes[0])};
    while (top > 0) {
        const std::pair<int, double> next = pending[--top];
        if (next.second > limit)
            continue;
        const Node& node = m_nodes[next.first];
        if (node.IsLeaf()) {
            limit = visit(node.element);
            continue;
        }
        std::pair<int, double> first{next.first + 1, bound(m_nodes[next.first + 1])};
        std::pair<int, double> second{node.second, bound(m_nodes[node.second])};
        if (!chainOrder && second.second < first.second)
            std::swap(first, second);
        pending[top++] = second;
        pending[top++] = first;
    }
}
