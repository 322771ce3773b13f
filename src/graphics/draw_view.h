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
#include "platform/types.h"

#include <QWidget>

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

class CCryptFile;
class CDC;
class CPen;
struct CSectionReadStatus;
class QComboBox;
class QAction;
class QPlainTextEdit;
class QPushButton;

class CDrawView : public QWidget, public CDrawingBuilder {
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
        int m_nAlign = 0;      // 1-3 level, 4 and 5 turned a quarter, 10-13 along m_dAngle
        double m_dAngle = 0.0; // radians
        int m_nSize = 0;       // 0 the drawing's text height, 1 and 2 millimetres larger
    };

    class CPolyLine {
    public:
        int m_nLayer = -1;
        CArray<double> m_arrX;
        CArray<double> m_arrY;
        CArray<double> m_arrBulge; // of the segment that starts at the vertex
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
        CString (*m_pfnCallback)(int nArgument, double x, double y, double z, CString text) = nullptr;
        CString m_strMenuText;
        int m_nCommandKind = 0;
        int m_nArgument = 0;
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
    };

    explicit CDrawView(QWidget* parent = nullptr);
    ~CDrawView() override;
    CDrawView(const CDrawView&) = delete;
    CDrawView& operator=(const CDrawView&) = delete;

    // Starting and clearing. While the document loads quietly a new drawing adds to the old one.
    void NewDrawing(int nKind);
    void ClearDrawing();
    // While not empty the view shows "当前图形无法显示：" and the text instead of the drawing.
    void SetNoDrawingText(CString strText) override;
    CString GetShownText() const;
    void SetHintText(CString strText);
    void SetNoticeText(CString strText);
    void AddFindItem(CString strText);
    int FindItemCount() const;
    void ResetFind();

    // Layers. Names lose the characters CAD refuses; an empty name is layer "0".
    int FindOrAddLayer(CString strName, int nMarkUsed);
    // A switch or style below 0 and a colour of 0 or below leave that value; with keep set an
    // existing layer keeps all of them.
    void SetLayer(CString strName, int nOn, int nColor, int nLineStyle, int bKeepExisting);

    // Adders; an empty layer name is layer "0".
    void AddLine(CString strLayer, double x1, double y1, double x2, double y2);
    int AddPolyLine(CString strLayer) override;
    // A negative n is the last polyline.
    void AddPolyLineVertex(double x, double y, double dBulge, int n) override;
    void AddText(CString strLayer, CString strText, double x, double y, int nAlign, double dAngle,
                 int nSize);
    void AddStationMark(CString strLayer, double x, double y, CString strText1, CString strText2,
                        int nStyle, double dAngle, int bSymbol, double dLeader);
    void AddControlPoint(CString strName, int nKind, double x, double y, CString strLabel,
                         double dEllipseA, double dEllipseB, double dEllipseAngle);
    void AddDetailPoint(CString strLayer, CString strText1, CString strText2, double x, double y,
                        int nFlag);
    void AddCircle(CString strLayer, double x, double y, double dRadius);
    // A turn below 0 runs left from the first point to the second, 0 or more right.
    void AddArc(CString strLayer, double xc, double yc, double x1, double y1, double x2, double y2,
                double dRadius, int nTurn);
    void AddArcFromTangent(CString strLayer, double x1, double y1, double x2, double y2,
                           double dRadius, double dStartAzimuth, int nTurn);
    void AddDimension(CString strLayer, double x1, double y1, double x2, double y2, CString strText,
                      int nStyle, int nFlag, double dOffset);

    void ExtendExtents(double x, double y);
    // Asks for one repaint of the drawing area; nothing while the view is not shown.
    void Redraw();
    void SetViewScale(double dScale);

    // Slots for generators that add many entities: reserve, add, trim before returning.
    int ReserveLines(int n);
    void TrimLines();
    int ReserveTexts(int n);
    void TrimTexts();
    int ReserveStationMarks(int n);
    void TrimStationMarks();

    // The first line whose ends match within 0.0001, given in either direction.
    void MoveLine(double x1, double y1, double x2, double y2, double xn1, double yn1, double xn2,
                  double yn2);
    void DeleteLine(double x1, double y1, double x2, double y2);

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
    BOOL ExportToFile(CString strPath);
    void OnShowTable();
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
    // Slot counters: entries below are live, those at or above are reserved spare slots.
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

    // Tool and drag state of the mouse.
    int m_nTool = -1;
    CPoint m_ptDown;
    CPoint m_ptLast;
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
    // The print command received last; printing the drawing joins the view later.
    CPrintRequest m_lastPrint;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // Tips of the controls and the view, and the middle double-click.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnCommand(UINT id);
    void SetControlTip(QWidget* control, const char* tip);
    void SetFindCaption(const char* caption);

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

    // Layer name to index, rebuilt when the table changed behind its back.
    std::unordered_map<std::string, int> m_layerIndex;
    bool m_bRedrawPending = false;
    // The off-screen picture a paint draws into, kept so that a paint need not make one.
    CBitmap m_bmpPaint;
};
