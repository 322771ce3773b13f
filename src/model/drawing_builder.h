#pragma once
// The building operations of a drawing that model code draws through: a drawing view answers
// them, so that a model adds its entities without knowing the window that shows them.
//
// Points are (x, y) with x the northing (up the page) and y the easting; azimuths run from +x
// towards +y in radians. An empty layer name is layer "0".

#include "platform/cstring.h"

class CDrawingBuilder {
public:
    // Starts a drawing of the kind, which fixes its scale and text height; while a document is
    // read quietly the entities drawn so far stay.
    virtual void NewDrawing(int nKind) = 0;
    // While not empty the view shows this reason instead of the drawing.
    virtual void SetNoDrawingText(CString strText) = 0;
    // A line of text shown over the drawing.
    virtual void SetNoticeText(CString strText) = 0;
    // A hint shown with the drawing.
    virtual void SetHintText(CString strText) = 0;
    // Offers the text in the view's find box.
    virtual void AddFindItem(CString strText) = 0;

    // Finds or adds the layer. A switch or style below 0 and a colour of 0 or below leave that
    // value; with keep set a layer that existed keeps all of them.
    virtual void SetLayer(CString strLayer, int nOn, int nColor, int nLineStyle,
                          int bKeepExisting) = 0;

    virtual void AddLine(CString strLayer, double x1, double y1, double x2, double y2) = 0;
    // The first line whose ends match within 0.0001, given in either direction, moved to the new
    // ends, or removed; nothing when no line matches.
    virtual void MoveLine(double x1, double y1, double x2, double y2, double xn1, double yn1, double xn2,
                          double yn2) = 0;
    virtual void DeleteLine(double x1, double y1, double x2, double y2) = 0;
    // An arc from the first point to the second whose centre lies at the radius a quarter turn
    // right of the start azimuth (turn 0 or more) or left of it (turn below 0).
    virtual void AddArcFromTangent(CString strLayer, double x1, double y1, double x2, double y2,
                                   double dRadius, double dStartAzimuth, int nTurn) = 0;
    // A radius of 0 adds nothing.
    virtual void AddCircle(CString strLayer, double x, double y, double dRadius) = 0;
    // A new empty polyline on the named layer; its index.
    virtual int AddPolyLine(CString strLayer) = 0;
    // Appends a vertex to polyline n (negative: the last one); the bulge is that of the segment
    // that starts there, negative for a clockwise arc.
    virtual void AddPolyLineVertex(double x, double y, double dBulge, int n) = 0;
    // An empty text adds nothing; nAlign places the text on its point, dAngle turns the modes
    // from 10 up, nSize picks one of three text sizes.
    virtual void AddText(CString strLayer, CString strText, double x, double y, int nAlign,
                         double dAngle, int nSize) = 0;
    // A station mark: a marker at the point and its texts, as the style paints them, along the
    // direction; bSymbol draws the marker of a leader style, dLeader lengthens the leader.
    virtual void AddStationMark(CString strLayer, double x, double y, CString strText1,
                                CString strText2, int nStyle, double dAngle, int bSymbol,
                                double dLeader) = 0;
    // The direction a station mark added along the angle is drawn in.
    virtual double StationMarkDirection(double dAngle) const = 0;
    // How many station marks the drawing holds, and mark i as it is drawn: its point, texts,
    // style, direction and leader.
    virtual int GetStationMarkCount() const = 0;
    virtual void GetStationMark(int i, double* x, double* y, CString* text1, CString* text2, int* style,
                                double* direction, double* leader) const = 0;
    // A control point on the view's control-point layers; semi-axes of -1 draw no ellipse.
    virtual void AddControlPoint(CString strName, int nKind, double x, double y, CString strLabel,
                                 double dEllipseA, double dEllipseB, double dEllipseAngle) = 0;
    // A surveyed detail point: a small circle labelled with the second text (flag 0) or the
    // first (flag 1); other flags write both texts over a leader.
    virtual void AddDetailPoint(CString strLayer, CString strText1, CString strText2, double x,
                                double y, int nFlag) = 0;
    // A tick of five text heights up (bUp) or down from the point with the offset and the
    // elevation written beside it, at the whole line's distance and elevation decimals.
    virtual void AddElevationLabel(CString strLayer, double x, double y, double dOffset, double dElevation,
                                   int bUp) = 0;
    // The grade (rise of x per unit of y) written over the segment, with an arrow downhill.
    virtual void AddSlopeLabel(CString strLayer, double x1, double y1, double x2, double y2,
                               double dGrade) = 0;
    // A dimension between two points, on the right of the direction from the first to the second
    // for flag 1, else on its left, moved out by the offset; an empty text is the measured length.
    virtual void AddDimension(CString strLayer, double x1, double y1, double x2, double y2, CString strText,
                              int nStyle, int nFlag, double dOffset) = 0;
    // A text in a frame placed by the mode; a size below 0 is the default, 0 small.
    virtual void AddFramedText(CString strLayer, double x, double y, CString strText, double dSize,
                               int nMode, double dLeader) = 0;
    virtual void AddNorthArrow(double x, double y, double dAzimuth, double dRadius) = 0;

    // A paper's sheet in drawing units at the drawing's scale, and the rows kept for the title
    // block; then the frames of sheets laid side by side from (x0, y0).
    virtual void GetSheetSize(int frameType, int paperIndex, double* width, double* height,
                              double* margin, int* blockCount) const = 0;
    virtual void AddSheetFrame(int frameType, double x0, double y0, double width, double height,
                               double margin, int sheetCount, CString projectName,
                               CString drawingTitle, CString ownerUnit, CString unitName,
                               CString drawingNumber, CString date) = 0;

    // The current drawing: its kind, its scale (the n of 1:n), its text height in tenths of a
    // paper millimetre, and the extents of what was added; FALSE, with every bound -1e20, while
    // nothing was.
    virtual int GetDrawingKind() const = 0;
    virtual double GetScale() const = 0;
    virtual double GetTextHeight() const = 0;
    // How tall a line of text at that height is drawn, its leading included, in drawing units.
    virtual double GetTextLineHeight() const = 0;
    virtual int GetExtents(double* minX, double* minY, double* maxX, double* maxY) const = 0;

    // Texts keep one height on screen whatever the zoom ("固定显示字高"), or follow the drawing.
    virtual void SetFixedTextHeight(int bFixed) = 0;

    // Fits the drawing's extents into the view.
    virtual void ZoomAll() = 0;

protected:
    CDrawingBuilder() = default;
    CDrawingBuilder(const CDrawingBuilder&) = default;
    CDrawingBuilder& operator=(const CDrawingBuilder&) = default;
    ~CDrawingBuilder() = default;
};
