#pragma once
// The point that the plate description at an offset fills, and the rule by which the stake-out,
// query and annotation code asks for the level there. Their owners add what else they keep.

#include "alignment/station_records.h"

// A named point with the offset, crossfall and plate text found there.
class CSidePoint : public CPtEx {
public:
    double extra1 = -1e20;      // kept for the caller's own use
    double offset = 0.0;        // signed, right positive; with a track shift when one is set
    double extra2 = 0.0;        // kept for the caller's own use
    double crossfall = 0.0;     // fraction
    CString plateText;          // plate name, or why there is none ("不在线路范围" ...)
};

// How the level at an offset is taken during construction.
class CLevelRule {
public:
    // A road: the crossfall text ("按各板块" for each plate's own) and the median text ("不变",
    // "从中线起算", "从车道起算"), with the construction height difference d.
    void SetForHighway(double d, const CString& crossfall, const CString& median);
    // A track: the superelevation crossfall i and the rotation text ("否", "是", "旋转不偏移", or a
    // height a of the plane's offset, optionally followed by ";是" or ";否").
    void SetForTrack(double d, double i, const CString& rotation);
    // The refusal of a rotation text whose height does not read whole ("0.2x5;是"); empty when it
    // reads, as SetForTrack then reads it.
    static CString RotationFault(const CString& rotation);

    double m_dHeightDifference = 0.0; // "施工高差" as entered
    CString m_strCrossfallMode;       // empty: each plate; "按车道", "按左车道", "按右车道", "-2", "-3;3"
    int m_nMedian = 0;                // 0 unchanged, 2 from the centre line, 3 from the carriageway
    double m_dSlope = 0.0;            // track: rail crossfall used for the rotation
    int m_bRotate = 0;                // track: the section turns with the superelevation
    double m_dDrop = 0.0;             // taken off the design level: the work surface lies below it
    double m_dShift = 0.0;            // track: offset shift across the line
    double m_dOffsetDivisor = 1.0;    // offsets given as text are divided by it
};
