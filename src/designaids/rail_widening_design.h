#pragma once
// The widening and superelevation design of a rail track: from the spirals of the computed plan,
// the distance of each rail's measuring point from the centre line (grown by the gauge widening
// of tight curves) and the height of the outer rail, h = k·V·V/R in millimetres rounded down to a
// step and capped. The rail dialog holds one, so that its values last from one opening to the
// next.

#include "alignment/pmzd_view.h"

class CRailWideningDesign {
public:
    // Replaces the line's width and crossfall rows by the design, after asking when it holds rows
    // already: 0 when the user keeps them, else 1 (also for an empty plan, which changes
    // nothing). The done flags are cleared and the document marked modified.
    int Design(CPmZdView& view) const;

    // The measuring-point distance at a curve radius, and the outer rail's height in metres.
    double RailOffset(double radius) const;
    double RailHeight(double radius) const;

    double m_dSpeed = 300.0;            // V, km/h
    double m_dCoefficient = 7.6;        // k of h = k·V·V/R
    int m_nStep = 5;                    // mm
    double m_dRailOffset = 0.75;        // d, m, without widening
    int m_nMaxSuperelevation = 150;     // mm
};
