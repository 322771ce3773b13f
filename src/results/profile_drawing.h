#pragma once
// What the profile drawings share: the exaggeration and ruler step they draw with, and the band
// table under the profile.

#include "alignment/pmzd_view.h"

#include <vector>

class CDrawingBuilder;

// Elevations are drawn `ratio` times larger than stations; the ruler ticks lie `rulerStep`
// drawing units apart.
struct CProfileScale {
    double ratio = 0.0;
    double rulerStep = 0.0;
};

// The profile settings as a drawing can use them, the ruler precision taken within 1-10 m.
// FALSE, with the reason shown in place of the drawing, when the ratio is not a positive finite
// number: no ruler could be laid out.
BOOL GetProfileScale(CPmZdView& line, CDrawingBuilder& drawing, CProfileScale* scale);

// The bands chosen by "纵断面图栏目" under a profile sheet from S0 to S1, their rows B = 4U high
// from the table's top line down. The per-station values are added during the sheet's station
// pass, the frame and the band contents after it.
class CProfileBandTable {
public:
    // k: drawing units per paper millimetre; U: the row unit. The plane-curve and superelevation
    // scales are taken here, before anything is drawn.
    CProfileBandTable(CPmZdView& line, CDrawingBuilder& drawing, double k, double U, double S0,
                      double S1);

    int RowCount() const { return m_rows; }
    // The table's top line, which the sheet knows once its ruler is laid out.
    void SetTop(double top) { m_top = top; }
    // The values of a station whose elevation is known; the first and last stations of the
    // list stand half a row unit inside.
    void AddStationValues(const CZh& station, bool first, bool last);
    void DrawFrameAndContents();

private:
    enum Band { Geology, Grades, Design, Ground, Fill, Stations, PlaneCurves, Superelevation };

    double RowTop(int row) const { return m_top - (row - 1) * m_B; }
    double RowBottom(int row) const { return m_top - row * m_B; }
    double RowCentre(int row) const { return m_top - (4 * row - 2) * m_U; }
    double UpperTextLine(int row) const { return m_top - (4 * row - 3) * m_U; }
    double LowerTextLine(int row) const { return m_top - (4 * row - 1) * m_U; }
    void AddValue(const char* layer, const CString& text, int row, double y);
    CString StationBandText(const CString& station, bool first, double* y);
    void DrawGrades(int row);
    void DrawPlaneCurves(int row);
    double CurveOffset(double radius) const;

    CPmZdView& m_line;
    CDrawingBuilder& m_drawing;
    double m_k;
    double m_U;
    double m_B;
    double m_S0;
    double m_S1;
    double m_t;
    bool m_twoDesignRows;
    int m_elevationDecimals;  // of the band values
    double m_planeCurveScale = 0.0;
    double m_superelevationScale = 0.0;
    int m_rowOf[CPmZdView::ProfileBandCount];  // first row of each band, 0 when not shown
    int m_rows = 0;
    double m_top = 0.0;
};
