#pragma once
// The drawing view: a widget of the main frame that holds one drawing at a time (entity lists on
// named layers), the drawing settings with the layer table, and the graphics section of the
// project file. Generators build drawings through the building operations alone; the model side
// works on a bare view with no frame and no shown window.

#include "alignment/station_records.h"
#include "model/drawing_builder.h"
#include "platform/carray.h"
#include "platform/cfont.h"
#include "platform/cstring.h"
#include "platform/gdi_objects.h"
#include "platform/geometry_types.h"
#include "platform/print_command.h"
#include "platform/print_job.h"
#include "platform/types.h"

#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class CCadLink;
class CCadOutput;
struct CCadLayerStyle;
class CCryptFile;
class CExportCadSetDlg;
class CDC;
class CPen;
struct CPrintInfo;
class QCursor;
class QPainter;
struct CSectionReadStatus;
class QComboBox;
class QAction;
class QPlainTextEdit;
class QThreadPool;
class QPushButton;

class CDrawView : public QWidget, public CDrawingBuilder, public CPrintJobView {
public:
    // Layer table entry.
    class CLayer {
    public:
        CString m_strName;   // unique in the table, compared exactly
        int m_bOn = 1;       // 1 shown, 0 hidden
        int m_nColor = 7;    // CAD colour index 1-255
        int m_nLineStyle = 0;
        int m_bUsed = 0;     // an entity of the current drawing lies on the layer
    };

    // A line slot that no adder filled holds layer 0 and unset points.
    class CLine {
    public:
        int m_nLayer = 0;
        CPtEx m_ptStart;
        CPtEx m_ptEnd;
    };

    class CText {
    public:
        CText() { m_pt.x = m_pt.y = 0.0; }
        int m_nLayer = -1;
        CString m_strText;
        CPtEx m_pt;
        // Placement 5 stands below and left of its point, as the profile's band values and
        // benchmark plots are laid out; a caption in a cell of its own is centred.
        enum { TurnedCentred = 6 };
        int m_nAlign = 0;      // 1-3 level, 4-6 turned a quarter, 10-13 along m_dAngle
        double m_dAngle = 0.0; // radians
        int m_nSize = 0;       // 0 the drawing's text height, 1 and 2 millimetres larger
    };

    class CPolyLine {
    public:
        int m_nLayer = -1;
        CArray<double> m_arrX;
        CArray<double> m_arrY;
        CArray<double> m_arrBulge; // of the segment that starts at the vertex

        // Where the polyline can draw, so that a paint passes over one off screen without
        // reading its vertices: the box of the first `vertices` vertices, in drawing units, and
        // the widest reach of an arc beyond its chord. A paint brings it up to the vertices
        // added since.
        struct CReach {
            int vertices = 0;
            bool finite = true;
            double minX = 0.0;
            double minY = 0.0;
            double maxX = 0.0;
            double maxY = 0.0;
            double widestArc = 0.0;
        };
        CReach m_reach;

        // No vertices, and so no reach.
        void Clear();
    };

    // Control or survey point; it has no layer.
    class CKzd {
    public:
        CKzd() { m_pt.x = m_pt.y = 0.0; }
        CPtEx m_pt;
        int m_nKind = 0; // 0 an unknown point, other values a known one
        CString m_strName;
        CString m_strLabel;
        double m_dEllipseA = -1.0; // error ellipse semi-axes in metres, -1 for none
        double m_dEllipseB = -1.0;
        double m_dEllipseAngle = -1.0;
    };

    class CEllipse {
    public:
        int m_nLayer = 0;
        CPtEx m_ptCenter;
        double m_dA = 0.0;
        double m_dB = 0.0;
        double m_dAngle = 0.0;
    };

    // Station mark.
    class CDlZh {
    public:
        CDlZh() { m_pt.x = m_pt.y = 0.0; }
        int m_nLayer = -1;
        CPtEx m_pt;
        CString m_strText1;
        CString m_strText2;
        int m_nStyle = 0; // |style| 0-7; negative puts leader and labels on the other side
        double m_dAngle = 0.0;
        int m_bSymbol = 1;
        double m_dLeader = 0.0;
    };

    // Runs counter-clockwise on the map from m_ptStart to m_ptEnd.
    class CArc {
    public:
        int m_nLayer = 0;
        CPtEx m_ptCenter;
        CPtEx m_ptStart;
        CPtEx m_ptEnd;
        double m_dRadius = 0.0;
    };

    class CCircle {
    public:
        int m_nLayer = 0;
        CPtEx m_ptCenter;
        double m_dRadius = 0.0;
    };

    // Detail-survey point.
    class CSbd {
    public:
        int m_nLayer = -1;
        CPtEx m_pt;
        CString m_strText1;
        CString m_strText2;
        int m_nFlag = 0; // labels shown: 0 the second, 1 the first, others both on a leader
    };

    class CDim {
    public:
        CDim() { m_pt1.x = m_pt1.y = m_pt2.x = m_pt2.y = 0.0; }
        CString m_strText;
        int m_nLayer = -1;
        CPtEx m_pt1;
        CPtEx m_pt2;
        int m_nStyle = 1;       // row of the dimension line, 1 or more
        double m_dOffset = 0.0; // metres from the measured points
        int m_nFlag = 1;        // 0 left of the direction m_pt1 -> m_pt2, others right
        double m_dAzimuth = 0.0;
    };

    // An edit command a generator registers; its callback returns an error text or "".
    class CModifyCommand {
    public:
        using Callback = std::function<CString(int nArgument, double x, double y, double z, CString text)>;
        Callback m_pfnCallback;
        CString m_strMenuText;
        int m_nCommandKind = 0;
        int m_nArgument = 0;
    };

    // How an edit command takes its input.
    enum : int {
        MODIFY_WINDOW = 3025,    // a rectangle dragged with the left button
        MODIFY_POINT = 3026,     // a click, then the add-point dialog
        MODIFY_PICK = 3044,      // a click
        MODIFY_IMMEDIATE = 3054, // none: runs when chosen, the first one also on Ctrl+Z
    };

    // Commands of the view's buttons and find box.
    enum : UINT {
        ID_DRAW_SETTINGS = 1225,
        ID_DRAW_ZOOM_ALL = 1226,
        ID_DRAW_ZOOM_WINDOW = 1227,
        ID_DRAW_ZOOM = 1228,
        ID_DRAW_PAN = 1229,
        ID_DRAW_OUTPUT_CAD = 1203,
        ID_DRAW_QUERY_POINT = 1231,
        ID_DRAW_QUERY_DISTANCE = 1232,
        ID_DRAW_SHOW_TABLE = 1233,
        ID_DRAW_SWAP_VIEWS = 1133,
        ID_DRAW_MODIFY = 1234,
        ID_DRAW_FIND_BOX = 1235,
        ID_DRAW_FIND = 1026,
        // Edit command i has the id ID_DRAW_MODIFY_FIRST + i.
        ID_DRAW_MODIFY_FIRST = 2024,
        ID_DRAW_MODIFY_LAST = 3024,
    };

    // The view's cursors.
    enum : UINT {
        IDC_DRAW_ZOOM = 149,
        IDC_DRAW_PAN = 150,
        IDC_DRAW_WINDOW = 151,
        IDC_DRAW_PICK = 449,
    };

    explicit CDrawView(QWidget* parent = nullptr);
    ~CDrawView() override;
    CDrawView(const CDrawView&) = delete;
    CDrawView& operator=(const CDrawView&) = delete;

    // Starting and clearing. While the document loads quietly a new drawing adds to the old one.
    void NewDrawing(int nKind) override;
    void ClearDrawing();
    // While not empty the view shows "当前图形无法显示：" and the text instead of the drawing.
    void SetNoDrawingText(CString strText) override;
    CString GetShownText() const;
    void SetHintText(CString strText) override;
    void SetNoticeText(CString strText) override;
    void AddFindItem(CString strText) override;
    int FindItemCount() const;
    void ResetFind();

    // Layers. Names lose the characters CAD refuses; an empty name is layer "0".
    int FindOrAddLayer(CString strName, int nMarkUsed);
    // A switch or style below 0 and a colour of 0 or below leave that value; with keep set an
    // existing layer keeps all of them.
    void SetLayer(CString strName, int nOn, int nColor, int nLineStyle, int bKeepExisting) override;

    // Adders; an empty layer name is layer "0".
    void AddLine(CString strLayer, double x1, double y1, double x2, double y2) override;
    int AddPolyLine(CString strLayer) override;
    // A negative n is the last polyline.
    void AddPolyLineVertex(double x, double y, double dBulge, int n) override;
    void AddText(CString strLayer, CString strText, double x, double y, int nAlign, double dAngle,
                 int nSize) override;
    void AddStationMark(CString strLayer, double x, double y, CString strText1, CString strText2,
                        int nStyle, double dAngle, int bSymbol, double dLeader) override;
    double StationMarkDirection(double dAngle) const override;
    int GetStationMarkCount() const override { return m_nStationMarkCount; }
    void GetStationMark(int i, double* x, double* y, CString* text1, CString* text2, int* style,
                        double* direction, double* leader) const override;
    void AddControlPoint(CString strName, int nKind, double x, double y, CString strLabel,
                         double dEllipseA, double dEllipseB, double dEllipseAngle) override;
    void AddDetailPoint(CString strLayer, CString strText1, CString strText2, double x, double y,
                        int nFlag) override;
    void AddCircle(CString strLayer, double x, double y, double dRadius) override;
    // A turn below 0 runs left from the first point to the second, 0 or more right.
    void AddArc(CString strLayer, double xc, double yc, double x1, double y1, double x2, double y2,
                double dRadius, int nTurn);
    void AddArcFromTangent(CString strLayer, double x1, double y1, double x2, double y2,
                           double dRadius, double dStartAzimuth, int nTurn) override;
    void AddDimension(CString strLayer, double x1, double y1, double x2, double y2, CString strText,
                      int nStyle, int nFlag, double dOffset) override;

    // Symbols made of lines, circles and texts, sized by the drawing's text height and scale. In
    // section drawings x is the elevation (up the page) and y the offset.
    // A tick at (x, y), up or down, with two values written beside it.
    void AddElevationLabel(CString strLayer, double x, double y, double dValue1, double dValue2,
                           int bUp) override;
    // The grade (rise of x per unit of y) over the middle of the segment, with a half-arrow downhill.
    void AddSlopeLabel(CString strLayer, double x1, double y1, double x2, double y2,
                       double dGrade) override;
    // A triangle with its apex at (x, y) and the text above it (modes 0-2) or below (3-5), on a
    // shelf (modes 1, 2, 4, 5) at the end of a leader of dLeader text heights; modes 6 and up
    // draw no text. dSize in tenths of a millimetre; below 0 the default, 0 a small triangle.
    void AddLevelMark(CString strLayer, double x, double y, CString strText, double dSize, int nMode,
                      double dLeader);
    void AddFramedText(CString strLayer, double x, double y, CString strText, double dSize, int nMode,
                       double dLeader) override
    {
        AddLevelMark(strLayer, x, y, strText, dSize, nMode, dLeader);
    }
    // On the layer "指北针".
    void AddNorthArrow(double x, double y, double dAzimuth, double dRadius) override;

    // Sheets: the size of a paper in drawing metres at the drawing's scale, and the frames and
    // title blocks of sheets laid side by side 100 mm of paper apart.
    void GetSheetSize(int frameType, int paperIndex, double* width, double* height, double* margin,
                      int* blockCount) const override;
    void AddSheetFrame(int frameType, double x0, double y0, double width, double height, double margin,
                       int sheetCount, CString projectName, CString drawingTitle, CString ownerUnit,
                       CString unitName, CString drawingNumber, CString date) override;
    // The unit a title block names: the project's 施工单位, else its 设计单位.
    static CString SheetUnitName();
    // The drawing's scale is a positive number; else says so and returns FALSE.
    BOOL CheckDrawingScale() const;
    // Why the drawing's scale cannot be used, "" when it can.
    CString DrawingScaleProblem() const;

    void SetFixedTextHeight(int bFixed) override { m_bFixedTextHeight = bFixed; }
    int GetDrawingKind() const override { return m_nDrawingKind; }
    double GetScale() const override { return m_dScale; }
    double GetTextHeight() const override { return m_dTextHeight; }
    double GetTextLineHeight() const override;
    int GetExtents(double* minX, double* minY, double* maxX, double* maxY) const override;
    void ExtendExtents(double x, double y);
    // AddLine and AddText on a layer already found: a symbol of several entities looks its
    // layer up once.
    void AddLineOn(int layer, double x1, double y1, double x2, double y2);
    void AddTextOn(int layer, CString strText, double x, double y, int nAlign, double dAngle, int nSize);
    // Asks for one repaint of the drawing area; nothing while the view is not shown.
    void Redraw();
    void SetViewScale(double dScale);

    // Room for generators that add many entities: reserve, add, trim before returning.
    int ReserveLines(int n);
    void TrimLines();
    int ReserveTexts(int n);
    void TrimTexts();
    int ReserveStationMarks(int n);
    void TrimStationMarks();

    void MoveLine(double x1, double y1, double x2, double y2, double xn1, double yn1, double xn2,
                  double yn2) override;
    void DeleteLine(double x1, double y1, double x2, double y2) override;

    // The window side, made once: the reason box, the buttons, the find box and the tips.
    void OnInitialUpdate();
    // Runs the command of that id as its button would; FALSE before the controls exist.
    BOOL RunCommand(UINT id);
    // 0 hides both switch buttons, 1 shows the first (表格), others both, the second captioned
    // for the other view; nothing happens before the buttons exist.
    void ShowSwitchButtons(int mode);
    void LayoutButtons();
    static int ButtonSlotWidth(int textHeight, int rowHeight, int clientWidth);
    // The kind of the edit command that is the current tool, -1 for none.
    int GetToolCommandKind() const;
    // What lies within 7 pixels of the logical point: its square, its point and a text of its
    // name and coordinates (with the distance from the first point while measuring); nothing
    // found gives the cursor's coordinates and an empty square.
    CRect QueryPoint(int x, int y, CPtEx& point, CString& text);
    // Writes the drawing as a DXF file through a temporary file, so that a failure leaves what
    // the path held; FALSE with the reason when it failed.
    BOOL ExportToFile(CString strPath, CString* pReason = nullptr);
    // Sends the drawing into CAD through a connected link.
    BOOL OutputDrawingToCad(CCadLink& link);
    // The drawing's layers and entities at 1:1000 in CAD's axes (x east, y north, metres).
    std::vector<CCadLayerStyle> CadLayers();
    void OutputDrawing(CCadOutput& output);

    // Mouse tools. Points are client pixels; each handler turns them into logical units.
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnMButtonDown(UINT nFlags, CPoint point);
    void OnMButtonUp(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    // zDelta in eighths of a degree, positive away from the user; the point in screen pixels.
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint screenPoint);
    // Sets the tool's cursor for the client point; FALSE when the default cursor applies.
    BOOL OnSetCursor(CPoint point);
    static QCursor LoadToolCursor(UINT id);
    // The logical point of the metric mapping at a client pixel.
    CPoint ClientToLogical(CPoint point);

    // Edit commands: registered by the drawing's generator, listed under 修改, run by a mouse
    // tool or at once.
    void AddModifyCommand(CString menuText, int nArgument, int nKind, CModifyCommand::Callback callback);
    // The same list as seen by generators that bind a target object: the handler gets the target
    // and the callback's arguments.
    template <class Target, class Handler>
    void AddUndoStep(CString caption, Target* target, int nKind, Handler handler)
    {
        AddModifyCommand(caption, 0, nKind, [target, handler](int nArgument, double x, double y, double z,
                                                               CString text) {
            return std::invoke(handler, target, nArgument, x, y, z, text);
        });
    }
    void ShowModifyMenu();
    void OnModifyCommand(UINT id);
    // Ctrl+Z: the first immediate command; TRUE when it ran without error.
    BOOL RunUndoCommand();
    void OnShowTable();
    // Shows the window that sends the drawing to CAD, made on first use.
    void OnOutputToCad();
    // The settings dialog; on OK the settings of the drawing's family, the drawing made again
    // where the navigation tree can, and the output window's scale hint.
    void OnSettings();
    // The two drawing views change places in their pane.
    void SwapDrawingViews();
    // Double-clicks give the result pane the whole window, and again bring the layout back.
    void OnLButtonDblClk();
    void OnMButtonDblClk();
    // The text the view's own tip shows; empty hides it.
    void SetViewTipText(CString text);
    // Finds the first (or, with next, the following) object whose label holds the text.
    void Find(CString text, BOOL next);
    // Fits the drawing's extents into the view below the button row.
    void ZoomAll() override;
    // Once the command that started a new drawing has run: the drawing shown whole, unless the
    // command placed the view itself, or the user's own view of a drawing of the same kind
    // still shows part of it. A view out of sight then does so when it is next shown.
    void FitNewDrawing();
    // Another page is opened: the user's view belonged to the drawing before it, so the next new
    // drawing is shown whole whatever its kind.
    void ForgetUserView() { m_bUserMovedView = false; }
    // Whether any part of the drawing's extents lies in the window.
    bool ExtentsInView();
    // The fit into a rectangle of logical units already shrunk by the margin.
    void ZoomAllInto(CRect rcFit);
    // Marks the point and scrolls it into the middle of the window, with bZoom keeping the zoom
    // near the drawing's scale; FALSE, changing nothing, outside the extents or in a window
    // smaller than 100 pixels.
    BOOL CenterOn(double x, double y, BOOL bZoom);
    BOOL CenterOnInClient(double x, double y, BOOL bZoom, const CRect& rcClient);

    // Painting, on screen through an off-screen buffer, on a printer page directly.
    void OnDraw(CDC* pDC);
    void DrawEntities(CDC* pDC);
    // The same on the bands of an off-screen picture at once.
    void DrawEntitiesInBands(CDC* pDC);
    // Horizontal bands of the off-screen picture painted at once on as many threads (one per
    // core, at most eight); the picture is the same for any number.
    int m_nPaintBands = 1;
    // Told the layer of what the painter draws next.
    class CLayerObserver {
    public:
        virtual ~CLayerObserver() = default;
        virtual void PenLayer(int layer) = 0;
        // -1: texts follow the pen's layer again.
        virtual void TextLayer(int layer) = 0;
    };
    // What the printer draws of ellipses, detail and control points, station marks and
    // dimensions, on a printing context, at the view's factor and origin.
    void DrawSymbols(CDC* pDC, CLayerObserver* observer);
    // The layers control points are drawn on, added when missing.
    struct CControlPointLayers {
        int ellipse;
        int knownSymbol;
        int otherSymbol;
        int knownLabel;
        int otherLabel;
    };
    CControlPointLayers ControlPointLayers();
    // One logical unit 0.1 mm, y up; returns the previous mapping mode.
    int SetMetricMapMode(CDC* pDC);
    // Logical position of a drawing point at the current view factor, saturated to int.
    CPoint WorldToScreen(CPtEx pt) const;
    void WorldToLogical(const CPtEx& pt, double* x, double* y) const;
    void ScreenToWorld(const CPoint& pt, CPtEx& out) const;
    void SelectLayerPen(int layer, CPen* pen);
    // Error-ellipse curve with the semi-axis a along the azimuth, and its two axes.
    void DrawEllipse(CDC* pDC, int cx, int cy, double a, double b, double azimuth);
    void DrawMarkFlag(CDC* pDC);
    void DrawScaleText(CDC* pDC);
    void DrawButtonStrip(CDC* pDC);
    // Red text on white for the reason box.
    void OnCtlColor(QWidget* child);
    CRect ClientRect() const { return CRect(0, 0, width(), height()); }

    // Printing at the drawing's scale, one page per sheet, each centred on its sheet (a drawing
    // without sheets on its extents).
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    // A drawing laid out on sheets starts on paper of its sheet's size.
    QPageLayout StartingPage(const QPageLayout& setup) override;
    // What a page leaves out of a drawing without sheets, said for the user; empty when the page
    // holds the whole drawing or there is none.
    CString PageShortfall(const QPageLayout& page);
    // Something of the drawing is printed on a page of that printable size, in millimetres.
    bool PagePrintsSomething(const QSizeF& printable);
    // Print (57607), print at once (57608) or print preview (57609).
    void OnFilePrint(const CPrintRequest& request);

    // Settings and layer table back to their defaults, and an empty drawing.
    void SetDefaults();
    // The graphics section of the project file. Reading fills status, when given, with what it
    // found missing (the section-end line, lines the cipher refused).
    BOOL WriteSettings(CCryptFile* file);
    BOOL ReadSettings(CCryptFile* file, CSectionReadStatus* status = nullptr);

    // The drawing.
    int m_nDrawingKind = 1;
    CString m_strNoDrawingText;
    CString m_strHintText;
    CString m_strNoticeText;
    double m_dMinX = 0.0;
    double m_dMaxX = 0.0;
    double m_dMinY = 0.0;
    double m_dMaxY = 0.0;
    double m_dViewScale = 0.0;  // 1:n on screen
    double m_dViewFactor = 0.0; // logical units of 0.1 mm per drawing metre
    int m_bHasExtents = 0;
    int m_nOriginX = 0; // logical 0.1 mm, y up, of the corner north m_dMaxX, east m_dMinY
    int m_nOriginY = 0;
    // The fit of a new drawing waits for the command to finish; the view as the drawing began.
    bool m_bFitQueued = false;
    bool m_bFitWhenSized = false;
    int m_nNewDrawingOriginX = 0;
    int m_nNewDrawingOriginY = 0;
    double m_dNewDrawingViewScale = 0.0;
    // The kind of drawing last fitted, and whether the user zoomed or panned since.
    int m_nFittedKind = 0;
    bool m_bUserMovedView = false;
    CArray<CLayer> m_arrLayers;
    CArray<CLine> m_arrLines;
    CArray<CText> m_arrTexts;
    CArray<CPolyLine> m_arrPolyLines;
    // Polylines of drawings cleared, emptied but keeping the room of their vertex arrays: drawing
    // again reuses it instead of growing the arrays in fresh memory.
    std::vector<CPolyLine> m_sparePolyLines;
    CArray<CKzd> m_arrControlPoints;
    CArray<CEllipse> m_arrEllipses;
    CArray<CDlZh> m_arrStationMarks;
    CArray<CArc> m_arrArcs;
    CArray<CCircle> m_arrCircles;
    CArray<CSbd> m_arrDetailPoints;
    CArray<CDim> m_arrDimensions;
    // Slot counters: entries below are live; a reservation makes room past them, not entries.
    int m_nTextCount = 0;
    int m_nLineCount = 0;
    int m_nStationMarkCount = 0;
    CPtEx m_ptMark; // x = y = -1e20: none
    int m_nFindPos = -1;
    // The find box was filled from the drawing since the last ResetFind.
    bool m_bFindListFilled = false;

    // Settings, given their values by SetDefaults. Scales are the n of 1:n, text heights tenths
    // of a millimetre on paper.
    int m_nDisplayTextHeight = 0; // on screen while m_bFixedTextHeight is set
    double m_dTextHeight = 0.0;   // of the current drawing
    double m_dTunnelTextHeight = 0.0;
    double m_dSectionTextHeight = 0.0; // cross-sections and templates
    double m_dGridTextHeight = 0.0;
    double m_dOtherTextHeight = 0.0;
    double m_dScale = 0.0; // of the current drawing
    double m_dSectionScale = 0.0;
    double m_dTemplateScale = 0.0;
    double m_dTrackSectionScale = 0.0; // cross-sections and templates of a track line
    double m_dPlanLargeScale = 0.0;
    double m_dPlanMediumScale = 0.0;
    double m_dTunnelScale = 0.0;
    double m_dGridScale = 0.0;
    double m_dOtherScale = 0.0;
    int m_bFixedTextHeight = 0;
    int m_nKnownPointType = 0; // 0 三角点, 1 小三角点, 2 导线点, 3 图根点
    int m_nOtherPointType = 0;
    double m_dEllipseScale = 0.0;

    CArray<CModifyCommand> m_arrModifyCommands;
    int m_nSheetCount = 1;
    double m_dSheetWidth = 0.0; // drawing metres
    double m_dSheetHeight = 0.0;

    // Tool and drag state of the mouse.
    int m_nTool = -1;
    CPoint m_ptDown;
    CPoint m_ptLast;
    CPoint m_ptOriginDown;
    double m_dFactorDown = 0.0;
    CPtEx m_ptQueryFirst; // x = -1e21: none
    CRect m_rcQueryMark;
    int m_bOverlayGone = 0;

    // Controls, made with the window's buttons; null before.
    QPlainTextEdit* m_edReason = nullptr;
    CFont m_fontButtons; // of the buttons, the find box and the reason box
    QPushButton* m_pToolButtons[8] = {};
    QPushButton* m_pSwitchButtons[2] = {nullptr, nullptr};
    QPushButton* m_pModifyButton = nullptr;
    QComboBox* m_cbFind = nullptr;
    QPushButton* m_pFindButton = nullptr;
    // The print command received last.
    CPrintRequest m_lastPrint;
    // The window that sends the drawing to CAD, made hidden with the view.
    std::unique_ptr<CExportCadSetDlg> m_pExportCadDlg;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    // Tips of the controls and the view, and the middle double-click.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnCommand(UINT id);
    void SetControlTip(QWidget* control, const char* tip);
    void SetFindCaption(const char* caption);
    // Shows the view's own tip at once where the mouse is over the view.
    void UpdateViewTip();

    std::map<UINT, QAction*> m_actions;
    CString m_strViewTip;

    // The slot at the counter, appended when none is spare, counted as live.
    template <class T>
    static T& NextSlot(CArray<T>& list, int& count);
    template <class T>
    static int Reserve(CArray<T>& list, int count, int n);
    // Index of the named layer, -1 when the table lacks it.
    int LayerIndexOf(const CString& name);
    // Index of the first line matching the two points in either direction, -1 for none.
    int FindLine(double x1, double y1, double x2, double y2) const;
    // The whole window, for the changes that do not come from adders.
    void RedrawAll();
    // The 修改 button is shown while the drawing has edit commands.
    void UpdateModifyButton();

    // Zoom steps. The factor must lie within the zoom limits and the new origin within the int
    // range, else the step is ignored and FALSE returned.
    BOOL ZoomAbout(CPoint q, CPoint origin0, double k0, double k1);
    BOOL MoveOriginTo(double x, double y);
    void PanTo(CPoint point);
    void ZoomToWindow();
    void ShowQueryOverlay(CPoint point);
    // The drawing coordinates under the pointer in the status bar's "坐标X"/"坐标Y" panes.
    void ShowCursorCoordinates(CPoint logical) const;
    // An edit command of a mouse kind as the tool gets the point where the left button went up.
    void RunMouseCommand(const CModifyCommand& command, CPoint point);
    void ShowCommandError(const CModifyCommand& command, const CString& result, const char* head);

    // What was drawn inverting on the window: the drawing stays in the kept picture, and a paint
    // that only the overlay asked for copies the picture and draws these shapes over it. Drawing
    // a shape again removes it; a repaint of the drawing wipes them all.
    struct COverlayShape {
        enum Kind { Rubber, Mark, Line } kind;
        CPoint a; // logical corners or ends
        CPoint b;
        bool operator==(const COverlayShape&) const = default;
    };
    void OverlayDraw(const COverlayShape& shape);
    void OverlayErase(const COverlayShape& shape);
    QRect OverlayDeviceRect(const COverlayShape& shape);
    void PaintOverlay(QPainter& painter);
    std::vector<COverlayShape> m_overlay;
    bool m_bOverlayOnly = false;
    // Set from a button-down until its button-up.
    bool m_bCaptured = false;

    // Looked up by a view of the name, so that a lookup copies no name.
    struct CLayerNameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    // Layer name to index, rebuilt when the table changed behind its back.
    std::unordered_map<std::string, int, CLayerNameHash, std::equal_to<>> m_layerIndex;
    // Layers found lately, plus one (0 for none), each in the slot a quick digest of its name
    // picks: a section adds its entities on a dozen layers in turn, and one comparison of names
    // costs less than the table's lookup.
    int m_recentLayers[64] = {};
    bool m_bRedrawPending = false;
    // The off-screen picture a paint draws into, kept so that a paint need not make one.
    CBitmap m_bmpPaint;
    // The threads that paint all bands of the picture but the first, made at the first paint.
    QThreadPool* m_pPaintThreads = nullptr;
};
