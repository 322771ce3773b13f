#pragma once
// What the section drawings share: their size units, the grid behind a section, the centre
// heights of a construction stage and the whole line's texts.

#include "crosssection/hdm.h"
#include "platform/cstring.h"

class CDrawingBuilder;
class CPmZdView;

// Lengths in metres from the drawing's scale and text height: T the pitch of labels and leaders,
// S the pitch of the text rows under a section.
struct SectionUnits {
    explicit SectionUnits(const CDrawingBuilder& drawing);
    // How wide a framed label of the text stands.
    double FramedWidth(const CString& text) const;

    double scale;
    double textHeight;
    double T;
    double S;
};

// A new cross-section drawing in the main drawing view; null where there is no view.
CDrawingBuilder* NewSectionDrawing();

// A grid of spacing g around a section: lo and hi the whole elevations, left and right the whole
// offsets it must hold (left negative), each widened to the spacing and a margin; every line
// numbered at its even values.
void DrawSectionGrid(CDrawingBuilder& drawing, int g, double lo, double hi, double left, double right, double dX,
                     double dY, const char* elevationLayer, const char* offsetLayer);

// The centre heights of the stage's start and end lines, from the left side, else the right; a
// side counts only when both its lines have points. Empty where no side does; otherwise lower
// gets the smaller of the two heights.
CString StagedCentreHeights(CHdm::CDDmSj& section, int decimals, double* lower);

// In place of a sketch of a table row: asks for a row of the table to be chosen.
void AskForATableRow(CDrawingBuilder& drawing);

// The whole line's decimals and station texts, a new project's where there is no line.
struct WholeLineTexts {
    WholeLineTexts();
    // K-form with the project's decimals, or with kForm 0 the plain value within its chain-break
    // segment.
    CString Station(double chainage, int kForm = 1) const;

    CPmZdView* line;
    int distanceDecimals = 3;
    int elevationDecimals = 3;
};

// The places of sections hung one under the other at the drawing spacing; with kilometre paging
// each kilometre of the station texts starts a column one column spacing further right.
class SectionColumns {
public:
    SectionColumns(const CHdm& model, bool byKilometre);
    // Moves on to the section at the chainage.
    void Next(double chainage);

    double v = 0.0;   // where the section's centre design elevation goes
    double y = 0.0;   // its column

private:
    const CHdm& m_model;
    const bool m_bByKilometre;
    const WholeLineTexts m_texts;
    int m_nKilometre = -10000000;
};
