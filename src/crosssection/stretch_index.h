#pragma once
// The first stretch of a table, in table order, that holds a chainage (both ends included), for
// tables whose stretches may overlap or come in any order: the stretches' ends cut the line into
// pieces, each knowing its first holder, and a lookup halves over them.

#include <vector>

class CStretchIndex {
public:
    struct CStretch {
        double start;
        double end;
    };
    void Build(const std::vector<CStretch>& stretches);
    void Clear() { m_pieces.clear(); }
    // The index of the first stretch holding the chainage, -1 none.
    int Find(double chainage) const;

private:
    // An end of some stretch: the first stretch holding it, and the first holding every chainage
    // between it and the next end.
    struct CPiece {
        double at;
        int onEnd;
        int beyond;
    };
    std::vector<CPiece> m_pieces;
};
