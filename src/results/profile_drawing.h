#pragma once
// What the profile drawings share: the exaggeration and ruler step they draw with, where they
// place a station and an elevation, the structures and junctions along the line, and the band
// table under the profile.

#include "alignment/pmzd_view.h"

#include <numbers>

class CDrawingBuilder;

// Station kinds the profile drawings look at.
enum : int {
    ProfileWholeStation = 0x2,
    ProfileCurveMainPoint = 0x8,
    ProfileCulvert = 0x100,
};

// Station marks and upright texts of a profile run along the stations.
constexpr double kProfileMarkDirection = std::numbers::pi / 2.0;

// Vertical-curve codes of a station: a curve's grade point index, or one of these.
enum : int { ProfileCurveEnd = -1, ProfileGradePointWithoutCurve = -2 };

// Elevations are drawn `ratio` times larger than stations; the ruler ticks lie `precision`
// metres of elevation, `rulerStep` drawing units, apart.
struct CProfileScale {
    double ratio = 0.0;
    int precision = 1;
    double rulerStep = 0.0;
};

// The profile settings as a drawing can use them, the ruler precision taken within 1-10 m.
// FALSE, with the reason shown in place of the drawing, when the ratio is not a positive finite
// number: no ruler could be laid out.
BOOL GetProfileScale(CPmZdView& line, CDrawingBuilder& drawing, CProfileScale* scale);

// Where a profile draws a station s and an elevation e: y = s + shift, x = base + (e - level)
// times the ratio.
struct CProfilePlacement {
    double shift = 0.0;
    double base = 0.0;
    double level = 0.0;
    double ratio = 1.0;

    double Y(double station) const { return station + shift; }
    double X(double elevation) const { return base + (elevation - level) * ratio; }
};

// The design elevation at a station; 0 where the grade points do not reach, which the drawn
// stretches never ask for.
double ProfileDesignElevation(CPmZdView& line, double station);
// The text a picked profile point shows: its station and elevation.
CString ProfilePointText(CPmZdView& line, double station, double elevation);
// The vertical curve a stretch starting at the station begins inside: the first curve whose end
// plus endSlack is not before it, -1 when the station lies before that curve or there is none.
int CurrentVerticalCurve(const CPmZdView& line, double station, double endSlack);
// The step at which a vertical curve fills the gaps between the stations inside it.
double VerticalCurveStep(const CPmZdView::CBpd& point, double ratio);

// A bridge's deck 4 mm of paper under the design line on piers down to the ground; a tunnel's
// or another structure's roof 5 m over it, sampled every crownStep metres; only the part from
// one station to another. k is one paper millimetre in drawing units.
void DrawProfileStructure(CPmZdView& line, CDrawingBuilder& drawing, const CProfilePlacement& at,
                          const CPmZdView::CQlSdData& record, double from, double to, double k,
                          double crownStep);
void DrawProfileJunction(CPmZdView& line, CDrawingBuilder& drawing, const CProfilePlacement& at,
                         const CPmZdView::CJchk& junction);

// The bands chosen by "纵断面图栏目" under a profile, their rows B = 4U high from the table's
// top line down: once under the whole line on the sheet, or under each page of the pages. The
// per-station values are added during the drawing's station pass, the frame and the band
// contents after it.
class CProfileBandTable {
public:
    enum Layout { OneSheet, Pages };

    // k: drawing units per paper millimetre; U: the row unit. The plane-curve and superelevation
    // scales are taken here, before anything is drawn.
    CProfileBandTable(CPmZdView& line, CDrawingBuilder& drawing, Layout layout, double k,
                      double U);

    int RowCount() const { return m_rows; }
    // The stretch the table stands under, from..to, placed as `at` places it; its lines reach
    // from the title column to lineEnd. Each page starts a stretch of its own.
    void SetStretch(const CProfilePlacement& at, double from, double to, double lineEnd);
    // The table's top line, which the sheet knows once its ruler is laid out.
    void SetTop(double top) { m_top = top; }
    // The sheet's values of a station whose elevation is known; the first and last stations of
    // the list stand half a row unit inside.
    void AddStationValues(const CZh& station, bool first, bool last);
    // The values at a station, written at y: the design and fill only when the design elevation
    // is known (design not null); the station's kilometre beside its metres when asked.
    void AddValues(double station, const double* design, double y, bool withKilometre);
    // The grade band, drawn by the pages before their profile and by the sheet with its frame.
    void DrawGrades();
    void DrawFrameAndContents();

private:
    enum Band { Geology, Grades, Design, Ground, Fill, Stations, PlaneCurves, Superelevation };

    double RowTop(int row) const { return m_top - (row - 1) * m_B; }
    double RowBottom(int row) const { return m_top - row * m_B; }
    double RowCentre(int row) const { return m_top - (4 * row - 2) * m_U; }
    double UpperTextLine(int row) const { return m_top - (4 * row - 3) * m_U; }
    double LowerTextLine(int row) const { return m_top - (4 * row - 1) * m_U; }
    void AddValue(const char* layer, const CString& text, int row, double y);
    CString StationBandText(const CString& station, bool withKilometre, double* y);
    void DrawTitleAndLines(int band);
    void DrawPlaneCurves(int row);
    double CurveOffset(double radius) const;

    CPmZdView& m_line;
    CDrawingBuilder& m_drawing;
    Layout m_layout;
    double m_k;
    double m_U;
    double m_B;
    double m_t;
    bool m_twoDesignRows;
    int m_elevationDecimals;  // of the band values
    double m_planeCurveScale = 0.0;
    double m_superelevationScale = 0.0;
    int m_rowOf[CPmZdView::ProfileBandCount];  // first row of each band, 0 when not shown
    int m_rows = 0;
    double m_top = 0.0;
    CProfilePlacement m_at;
    double m_from = 0.0;
    double m_to = 0.0;
    double m_lineEnd = 0.0;
    // Where the last stretch's walks stopped: the next stretch lies further on.
    int m_firstGradePoint = 0;
    int m_firstElement = 0;
};
