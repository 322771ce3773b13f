#pragma once
// A plan element chain laid by hand from a start pose, each element starting where the previous
// one ends, closed by the zero-length end element; and the same line as reference pieces of
// linear curvature that the test integrates on its own to know where a station must lie.

#include "curve_reference.h"
#include "whole_line_model_fixture.h"

#include "alignment/pm_element.h"

#include <vector>

// One element: 'Z', 'Y' (radius r1) or 'H' (r1 to r2, 0 infinite); turn +1 right, -1 left.
struct ChainPiece {
    char type;
    int turn;
    double length;
    double r1 = 0.0;
    double r2 = 0.0;
};

class ElementChainTest : public WholeLineModelTest {
protected:
    // Lays the pieces into the model's chain and returns the end station.
    double LayChain(curve_reference::Pose start, double startStation,
                    const std::vector<ChainPiece>& pieces)
    {
        m_start = start;
        m_startStation = startStation;
        m_pieces = pieces;
        CArray<CPmZdView::CPmElement>& chain = View().m_arrPmElement;
        chain.RemoveAll();
        double x = start.x;
        double y = start.y;
        double azimuth = start.heading;
        double station = startStation;
        for (const ChainPiece& piece : pieces) {
            CPmZdView::CPmElement element;
            const CString error = element.SetElement(piece.type, piece.turn, station, x, y,
                                                     azimuth, piece.length, piece.r1, piece.r2);
            EXPECT_TRUE(error.IsEmpty()) << error;
            chain.Add(element);
            x = element.m_dEndX;
            y = element.m_dEndY;
            azimuth = element.m_dEndAzimuth;
            station += piece.length;
        }
        CPmZdView::CPmElement end;
        end.SetElement(' ', 1, station, x, y, azimuth, 0.0, 0.0, 0.0);
        chain.Add(end);
        View().m_bPlanDone = 1;
        return station;
    }

    // The reference pose at a station inside the laid line.
    curve_reference::Pose ReferenceAt(double station) const
    {
        curve_reference::Pose pose = m_start;
        double left = station - m_startStation;
        for (const ChainPiece& piece : m_pieces) {
            const double k0 = Curvature(piece, piece.r1);
            const double k1 = piece.type == 'H' ? Curvature(piece, piece.r2) : k0;
            if (left <= piece.length) {
                const double k = k0 + (k1 - k0) * left / piece.length;
                return curve_reference::Advance(pose, {left, k0, k});
            }
            pose = curve_reference::Advance(pose, {piece.length, k0, k1});
            left -= piece.length;
        }
        return pose;
    }

private:
    static double Curvature(const ChainPiece& piece, double radius)
    {
        return piece.type == 'Z' ? 0.0 : piece.turn * curve_reference::Curvature(radius);
    }

    curve_reference::Pose m_start;
    double m_startStation = 0.0;
    std::vector<ChainPiece> m_pieces;
};
