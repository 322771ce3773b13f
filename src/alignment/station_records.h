#pragma once
// The evaluated station and the named point that almost every subsystem exchanges. Both are plain
// values: texts and lists are owned by the record and copied deeply.

#include "platform/carray.h"
#include "platform/cstring.h"
#include "platform/types.h"

#include <limits>

class CZh {
public:
    // Computed values of one riro plate at the station.
    class CBk {
    public:
        double width = 0.0;
        double crossfall = 0.0;  // fraction; outer level = crossfall * width + inner-edge level
        double x = 0.0;          // outer edge
        double y = 0.0;
        double level = 0.0;      // level of the outer edge
        double offset = 0.0;     // outer edge from the centre line: this plate and all inner ones
    };

    // Completeness bits of doneFlags.
    enum { DonePlan = 1, DoneElevation = 2, DoneWidths = 4, DoneLevels = 8, DoneAll = 15 };

    CZh();
    CZh(const CZh& other);
    ~CZh();
    CZh& operator=(const CZh& other) { return Copy(other); }
    // Station lists shift thousands of records on every insertion: moving keeps that cheap.
    CZh(CZh&& other) noexcept = default;
    CZh& operator=(CZh&& other) noexcept = default;

    CZh& Copy(const CZh& other);
    void Reset();

    // A station is valid only above -1e9; the unset value is -1e10.
    bool HasStation() const { return station > -1e9; }
    // The design elevation at the outer edge of a side's last plate (side 0 right, else left),
    // the centre's where that side has no plates.
    double GetSideEdgeElevation(int side) const;
    // The level of the outer edge of a side's last plate, the centre-line level where that side
    // has no plates; the plate levels must have been evaluated.
    double GetEdgeLevel(BOOL left) const;

    double elevation;
    double grade;
    double station;      // continuous mileage
    double x;
    double y;
    double centreLevel;  // level the plate levels are built from
    double azimuth;
    double offset;       // signed, positive to the right; set when a point was projected
    double leftWidth;
    double rightWidth;
    CString text;
    int doneFlags;
    int kind;
    int sourceIndex;
    CArray<int> indexList;
    int profileCode;
    int sideMask;
    CArray<CBk> leftPlates;    // innermost first
    CArray<CBk> rightPlates;
};

class CPtEx {
public:
    CPtEx() = default;
    CPtEx(const CPtEx& other) = default;
    CPtEx& operator=(const CPtEx& other) = default;
    ~CPtEx() = default;

    CString name;
    CString code;
    // Unset coordinates are quiet NaN; users test them before use.
    double x = std::numeric_limits<double>::quiet_NaN();
    double y = std::numeric_limits<double>::quiet_NaN();
    double z = std::numeric_limits<double>::quiet_NaN();
};
