#pragma once
// The automatic widening and superelevation design of a road whose widths are given per plate:
// its settings, the two radius rule lists built from the riro grade, design speed and widening
// class (or typed by the user), the transition lengths, and the run that rewrites the line's
// width and crossfall rows from them. The designer dialog holds one, so that the settings last
// from one opening to the next.

#include "alignment/pmzd_view.h"
#include "designaids/widening_walk.h"
#include "platform/carray.h"
#include "platform/cstring.h"

class CRoadWideningDesign {
public:
    // One radius rule: from this radius on (up to the rule above) the value holds, a widening in
    // metres or an outer crossfall as a fraction. Lists run from the largest radius down.
    class CJkChgRQj {
    public:
        double m_dRadius = 0.0;
        double m_dValue = 0.0;
    };

    enum { CustomGrade = 5 };
    // The superelevation grid's rows: no superelevation, then 2 % to 10 %.
    enum { SuperelevationSteps = 10 };

    CRoadWideningDesign();

    // customRows: the superelevation grid as typed, a radius and a percentage per row (the first
    // row's percentage is not read); used only with the custom switch on. Always 1.
    int BuildSuperelevationRules(const CArray<CJkChgRQj>& customRows);
    // The widening rules of the class: the built-in ones, none for class 0, and for the custom
    // class (or any other) the list as it stands. Always 1.
    int BuildWideningRules();
    double GetWidening(double radius) const;
    double GetSuperelevation(double radius) const;
    double GetTransitionLength(double dw, double c0, double c1, double spiralLength) const;

    // Replaces the line's width and crossfall rows by the design, after asking when it holds
    // rows already; the done flags are cleared and the document marked modified. 1 when written,
    // 0 when the plan is empty or the user keeps the rows. The rules must be built and the
    // carriageway plates checked.
    int DesignWidthsAndCrossfalls(CPmZdView& view);

    CArray<CJkChgRQj> m_arrSuperelevation;
    CArray<CJkChgRQj> m_arrWidening;
    double m_dCrossfall = 0.0;              // k, of the carriageway plate
    double m_dLaneWidth = 12.0;             // b, of the carriageway plate
    int m_bCentreRotation = 1;              // 0 when the section turns about a carriageway edge
    int m_nGrade = 2;                       // 0 高速公路 … 4 四级公路, 5 自定义等级
    CString m_strSpeed = "80";              // km/h
    int m_nWideningClass = 3;               // 0 不加宽, 1-3, 4-6 the half classes, 7 自定义加宽
    CString m_strMaxSuperelevation = "8";   // percent
    int m_bTwoPhase = 1;                    // the outer side first turns to the inner side's slope
    int m_bWholeSpiral = 1;
    int m_bSCurve = 1;
    double m_dNoSuperelevationRadius = 2500.0;  // Rns
    double m_dFriction = 0.1;               // f
    double m_dRunoff = 200.0;               // p of the runoff rate 1/p
    int m_bCustomSuperelevation = 0;
};

// The design run of a road: the shared walk with the rules of the design and crossfall rows that
// turn the two carriageways only.
class CRoadWideningRun : public CWideningWalk {
public:
    CRoadWideningRun(const CRoadWideningDesign& design, CPmZdView& view);

    // A start row copying the last row's carriageway crossfalls; with two phases a row where the
    // outer side reaches the inner side's normal slope, which the inner side keeps until there;
    // an end row. Nothing for a run under 0.1 m.
    void AddCrossfallTransition(int turn, double s, double len, double c0, double c1) override;

protected:
    double Widening(double radius) const override { return m_design.GetWidening(radius); }
    double Superelevation(double radius) const override
    {
        return m_design.GetSuperelevation(radius);
    }
    double TransitionLength(double dw, double c0, double c1, double spiralLength) const override
    {
        return m_design.GetTransitionLength(dw, c0, c1, spiralLength);
    }

private:
    const CRoadWideningDesign& m_design;
};
