#pragma once
// The widening and superelevation input assistant: rule tables of radius bands (from the design
// standard's grade, speed and widening class, or typed per radius) and the generation that
// rewrites the line's width and crossfall rows from them, turning every lane and shoulder of the
// standard section by its kind. The assistant's dialog holds one, so that its settings last from
// one opening to the next.

#include "alignment/pmzd_view.h"
#include "designaids/widening_walk.h"
#include "geometry/data_unit.h"
#include "platform/carray.h"
#include "platform/cstring.h"


// A rule table holds rows of a radius threshold (x, metres) and a value (y: a widening in metres
// or an outer crossfall as a fraction), largest radius first. A radius takes the value of the
// first row it reaches, else the last row's; an empty table gives 0.
double LookupRuleTable(const CArray<CDataUnit>& table, double radius);
// The widening of a radius: as above, except that the first row's radius itself already lies in
// the band below it (250 in the built-in tables is widened).
double LookupWidening(const CArray<CDataUnit>& table, double radius);

// The rule tables of a riro grade, design speed, widening class and largest superelevation.
class CStandardRuleTables {
public:
    enum { CustomGrade = 5 };

    // Both tables for the normal crossfall k (negative) of the carriageway.
    void BuildTables(double crossfall);

    int m_nGrade = 2;                           // 0 高速公路 … 4 四级公路, 5 自定义等级
    CString m_strSpeed = "80";                  // km/h
    int m_nWideningClass = 3;                   // 0 不加宽, 1-3, 4-6 the half classes, 7 自定义加宽
    CString m_strMaxSuperelevation = "8";       // percent, "8" or "8%"; "不超高" reads 0
    double m_dNoSuperelevationRadius = 2500.0;  // R0
    double m_dFriction = 0.1;                   // f
    CArray<CDataUnit> m_arrSuperelevation;
    CArray<CDataUnit> m_arrWidening;
};

// The generation's settings.
class CWideningAssistant {
public:
    using CLkHpData = CPmZdView::CLkHpData;

    // Rewrites the line's width and crossfall rows from the two tables; the done flags are
    // cleared and the document marked modified. 0 after saying why, with nothing changed, when
    // the plan is empty or a side has no carriageway plate.
    int GenerateData(CPmZdView& view, const CArray<CDataUnit>& widening,
                     const CArray<CDataUnit>& superelevation) const;
    // Replaces the line's rows by the generated ones. With widths from edge lines the widened
    // carriageway goes into the carriageway edge line of each side instead of the width rows;
    // tables of a single row (the standard section alone) are not written.
    static void StoreRows(CPmZdView& view, CArray<CLkHpData> widths, CArray<CLkHpData> crossfalls);

    int m_bTwoPhase = 1;            // the outer side first turns to the inner side's slope
    int m_bWholeSpiral = 1;         // a transition on a spiral runs over the whole spiral
    int m_bHardShoulderLimit = 1;   // a hard shoulder falls no steeper than 5 % inward
    int m_bSCurve = 1;
    double m_dRunoff = 200.0;       // N of the runoff rate 1/N
};

// One generation: the shared walk with the assistant's tables, runoff rate and crossfall rows
// that set every lane, hard shoulder and earth shoulder by its kind.
class CWideningAssistantRun : public CWideningWalk {
public:
    // The carriageway plates must exist on both sides.
    CWideningAssistantRun(const CWideningAssistant& settings, CPmZdView& view,
                          const CArray<CDataUnit>& widening, const CArray<CDataUnit>& superelevation,
                          CArray<CLkHpData>& widths, CArray<CLkHpData>& crossfalls);

    // Two or three rows of the outer crossfall turning from c0 to c1 over [s, s + len]; none
    // for a run under 0.1 m.
    void AddCrossfallTransition(int turn, double s, double len, double c0, double c1) override;
    void StartSuperelevated(int turn, double crossfall) override;

    // dw the change of widening, c0 and c1 the outer crossfalls, spiralLength 0 on an arc.
    double GetRunoffLength(double dw, double c0, double c1, double spiralLength) const;

protected:
    double Widening(double radius) const override;
    double Superelevation(double radius) const override;
    double TransitionLength(double dw, double c0, double c1, double spiralLength) const override
    {
        return GetRunoffLength(dw, c0, c1, spiralLength);
    }

private:
    enum class Kind { Lane, HardShoulder, EarthShoulder, Other };
    static Kind KindOf(const CPmZdView::CBzhHdm::CBk& plate);

    // At the station: every entry at its plate's standard crossfall, or every entry empty.
    CLkHpData StandardRow(double station) const;
    CLkHpData ClearedRow(double station) const;
    // The hard shoulders' crossfall where the lanes have this one.
    double HardShoulderCrossfall(double crossfall) const;
    // Turns one side's lanes, hard shoulders and earth shoulders to the superelevation (the outer
    // crossfall, a fraction) of a curve turning this way; other plates are left as they are.
    void TurnSide(CLkHpData& row, int turn, bool inner, double crossfall) const;
    // A cleared row with both sides turned.
    CLkHpData SuperelevatedRow(double station, int turn, double crossfall) const;
    // A transition's first row; at the station of the last row (the end of the transition before,
    // as at the apex of a curve of two spirals) it takes that row's place, since the line takes
    // one row per station.
    void AddStartRow(CLkHpData row, double s);
    // Where the outer side is at the inner side's slope: the inner side turned to the crown, the
    // rest empty.
    void AddInnerCrownRow(int turn, double station);
    static CString Percent(double crossfall);

    CLkHpData m_standardRow;  // T, its station unset
    const CArray<CDataUnit>& m_widening;
    const CArray<CDataUnit>& m_superelevation;
    CTransitionRule m_rule;
    int m_bTwoPhase;
    int m_bHardShoulderLimit;
};
