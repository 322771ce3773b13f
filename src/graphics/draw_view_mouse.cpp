// The drawing view's mouse: zoom to a window, zoom by dragging or by the wheel, pan, the right
// button's cancel, the tools' cursors, the query overlay, and the edit commands that take their
// input from the mouse or run at once. Positions are logical units of the metric mapping
// (0.1 mm, y up) unless named client or screen pixels.

#include "graphics/draw_view.h"

#include "app/add_point_dlg.h"
#include "app/main_frame.h"
#include "app/process_objects.h"
#include "document/document_lock.h"
#include "geometry/number_text.h"
#include "model/kept_columns.h"
#include "platform/cdc.h"
#include "platform/menu.h"
#include "platform/status_bar.h"
#include "platform/user_interaction.h"
#include "platform/window_message.h"

#include <QCursor>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace {

// The view factor's limits, in logical units per drawing metre.
constexpr double kMinViewFactor = 1e-5;
// The view scale is 10000 divided by this factor, so the upper limit is a scale of 0.1, the same
// floor that ZoomToWindow applies.
constexpr double kMaxViewFactor = 100000.0;
// The tools' cursors apply below the button row's top pixels.
constexpr int kCursorAreaTop = 23;
// The zoom window's target: the client area from this many pixels down, shrunk by the inset.
constexpr int kZoomTargetTop = 22;
// In logical units: 50 of them are 5 mm on each side.
constexpr double kZoomTargetInset = 50.0;
// A pick takes what lies within this many pixels.
constexpr int kPickPixels = 7;

// Tested before a double is cast to int, because casting a value out of range is undefined. NaN
// fails both comparisons and is refused too.
bool InIntRange(double value)
{
    return value >= static_cast<double>(std::numeric_limits<int>::min()) &&
           value <= static_cast<double>(std::numeric_limits<int>::max());
}

// Target over drag extent; an empty drag allows any ratio.
double FitRatio(double target, double drag)
{
    // Infinity loses against the other axis in the caller's min, so a drag along one axis is
    // fitted by that axis alone. If both are empty, the caller's clamp brings the ratio down to
    // 10.
    return drag > 0.0 ? target / drag : std::numeric_limits<double>::infinity();
}

// The hot spot is counted in pixels of the 32 by 32 picture that LoadToolCursor renders.
struct CursorImage {
    const char* icon;
    int hotX;
    int hotY;
};

const std::map<UINT, CursorImage>& CursorImages()
{
    static const std::map<UINT, CursorImage> images = {
        {CDrawView::IDC_DRAW_ZOOM, {"cursor_zoom", 13, 13}},
        {CDrawView::IDC_DRAW_PAN, {"cursor_pan", 16, 16}},
        {CDrawView::IDC_DRAW_WINDOW, {"cursor_window", 16, 16}},
        {CDrawView::IDC_DRAW_PICK, {"cursor_pick", 16, 16}},
    };
    return images;
}

} // namespace

// Renders a cursor on its first use and returns the kept copy afterwards. An id without a picture
// gives the default cursor and is not stored.
QCursor CDrawView::LoadToolCursor(UINT id)
{
    // Kept to the end of the process: pixmaps may not outlive the application object.
    static auto* loaded = new std::map<UINT, QCursor>;
    const auto found = loaded->find(id);
    if (found != loaded->end())
        return found->second;
    const auto image = CursorImages().find(id);
    if (image == CursorImages().end())
        return QCursor();
    const QPixmap pixmap =
        QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(image->second.icon))).pixmap(32, 32);
    return loaded->emplace(id, QCursor(pixmap, image->second.hotX, image->second.hotY)).first->second;
}

// The result holds for the mapping in force at the time of the call, so positions taken before and
// after a change of mapping should not be mixed.
CPoint CDrawView::ClientToLogical(CPoint point)
{
    CDC dc(this);
    SetMetricMapMode(&dc);
    dc.DPtoLP(&point);
    return point;
}

void CDrawView::mousePressEvent(QMouseEvent* event)
{
    const UINT flags = MouseKeyFlags(event);
    const CPoint point = MousePoint(event);
    switch (event->button()) {
    case Qt::LeftButton:
        OnLButtonDown(flags, point);
        break;
    case Qt::MiddleButton:
        OnMButtonDown(flags, point);
        break;
    case Qt::RightButton:
        OnRButtonDown(flags, point);
        break;
    default:
        break;
    }
    // A press can change the tool, as the right button does, so the cursor is set again without
    // waiting for a move.
    OnSetCursor(point);
}

void CDrawView::mouseReleaseEvent(QMouseEvent* event)
{
    const UINT flags = MouseKeyFlags(event);
    const CPoint point = MousePoint(event);
    if (event->button() == Qt::LeftButton)
        OnLButtonUp(flags, point);
    else if (event->button() == Qt::MiddleButton)
        OnMButtonUp(flags, point);
    OnSetCursor(point);
}

void CDrawView::mouseMoveEvent(QMouseEvent* event)
{
    const CPoint point = MousePoint(event);
    OnMouseMove(MouseKeyFlags(event), point);
    OnSetCursor(point);
}

void CDrawView::wheelEvent(QWheelEvent* event)
{
    const QPoint screen = event->globalPosition().toPoint();
    // The handler takes a short, and a larger turn cast without the clamp could come out with the
    // opposite sign.
    const int delta = std::clamp(event->angleDelta().y(), -32768, 32767);
    OnMouseWheel(0, static_cast<short>(delta), CPoint(screen.x(), screen.y()));
    event->accept();
}

// Records where the drag starts, together with the origin and factor of that moment, which
// OnMouseMove and ZoomToWindow work from. With a query tool the click also copies the query's text
// to the clipboard.
void CDrawView::OnLButtonDown(UINT /*nFlags*/, CPoint point)
{
    const CPoint p = ClientToLogical(point);
    m_ptDown = m_ptLast = p;
    m_ptOriginDown = CPoint(m_nOriginX, m_nOriginY);
    m_dFactorDown = m_dViewFactor;
    m_bCaptured = true;
    if (m_nTool != ID_DRAW_QUERY_POINT && m_nTool != ID_DRAW_QUERY_DISTANCE)
        return;
    CPtEx found;
    ScreenToWorld(p, found);
    CString text;
    // The query runs before m_ptQueryFirst changes below, so the second click of a distance query
    // still works with the first point in place.
    QueryPoint(p.x, p.y, found, text);
    if (m_nTool == ID_DRAW_QUERY_DISTANCE) {
        // The clicks alternate: one sets the first point, the next clears it and redraws, and a
        // third begins a new measurement.
        if (m_ptQueryFirst.x > -1e20) {
            m_ptQueryFirst.x = -1e21;
            RedrawAll();
            // Tells ShowQueryOverlay that the old mark and line need no erasing.
            m_bOverlayGone = 1;
        } else {
            m_ptQueryFirst = found;
        }
    }
    SetClipboardText(text);
}

// Ends the drag, then runs what waits for the release: the window zoom or a modify command that
// takes mouse input. Immediate commands have already run in OnModifyCommand.
void CDrawView::OnLButtonUp(UINT /*nFlags*/, CPoint point)
{
    m_bCaptured = false;
    if (m_nTool == ID_DRAW_ZOOM_WINDOW) {
        ZoomToWindow();
        return;
    }
    const int kind = GetToolCommandKind();
    if (kind == MODIFY_WINDOW || kind == MODIFY_PICK || kind == MODIFY_POINT) {
        // The callback may build the drawing again, commands included.
        const CModifyCommand command = m_arrModifyCommands[m_nTool - static_cast<int>(ID_DRAW_MODIFY_FIRST)];
        RunMouseCommand(command, ClientToLogical(point));
    }
}

// Takes the same record as the left button but runs no query, so the view can be panned while a
// query tool stays current.
void CDrawView::OnMButtonDown(UINT /*nFlags*/, CPoint point)
{
    m_ptDown = m_ptLast = ClientToLogical(point);
    m_ptOriginDown = CPoint(m_nOriginX, m_nOriginY);
    m_dFactorDown = m_dViewFactor;
    m_bCaptured = true;
}

void CDrawView::OnMButtonUp(UINT /*nFlags*/, CPoint /*point*/)
{
    m_bCaptured = false;
}

void CDrawView::OnRButtonDown(UINT /*nFlags*/, CPoint /*point*/)
{
    // With no tool a left drag still pans, through the last branch of OnMouseMove.
    m_nTool = -1;
}

void CDrawView::OnMouseMove(UINT nFlags, CPoint point)
{
    // The cast keeps the comparison signed. As an unsigned number the -1 of "no tool" would be the
    // largest value, and the old tip would stay.
    if (m_nTool < static_cast<int>(ID_DRAW_QUERY_POINT))
        SetViewTipText(CString());
    const CPoint p = ClientToLogical(point);
    ShowCursorCoordinates(p);
    // The middle button comes first, so it pans whichever tool is current.
    if ((nFlags & MK_MBUTTON) && m_bCaptured) {
        PanTo(p);
        m_bOverlayGone = 1;
        return;
    }
    const bool left = (nFlags & MK_LBUTTON) != 0;
    const int kind = GetToolCommandKind();
    if (left && (m_nTool == ID_DRAW_ZOOM_WINDOW || kind == MODIFY_WINDOW)) {
        // The old rectangle is looked up by its corners, so it must be erased before m_ptLast
        // moves on. On the first move nothing has been drawn yet and the erase finds nothing.
        OverlayErase({COverlayShape::Rubber, m_ptDown, m_ptLast});
        m_ptLast = p;
        OverlayDraw({COverlayShape::Rubber, m_ptDown, p});
    } else if (left && m_nTool == ID_DRAW_ZOOM) {
        // A sideways move gives no direction to zoom in.
        if (p.y == m_ptLast.y)
            return;
        // Each move with a change in y is one step, however far it went: from factor 10 a move up
        // gives 12 and a move down about 8.33.
        const double k1 = p.y > m_ptLast.y ? m_dViewFactor * 1.2 : m_dViewFactor / 1.2;
        // The start values of the press are passed each time, so the origin is computed from them
        // and the rounding of single steps does not add up.
        ZoomAbout(m_ptDown, m_ptOriginDown, m_dFactorDown, k1);
        m_ptLast = p;
    } else if (m_nTool == ID_DRAW_QUERY_POINT || m_nTool == ID_DRAW_QUERY_DISTANCE) {
        ShowQueryOverlay(p);
    } else if (left && m_bCaptured) {
        PanTo(p);
    }
}

void CDrawView::ShowCursorCoordinates(CPoint logical) const
{
    if (!g_pMainFrame || !g_pMainFrame->m_wndStatusBar || !m_bHasExtents)
        return;
    CPtEx world;
    ScreenToWorld(logical, world);
    g_pMainFrame->m_wndStatusBar->SetPaneText(1, "坐标X：" + FormatDouble(world.x, 3), TRUE);
    g_pMainFrame->m_wndStatusBar->SetPaneText(2, "坐标Y：" + FormatDouble(world.y, 3), TRUE);
}

// Zooms by one step about the point under the cursor. The size of the turn does not matter beyond
// the small ones ignored here: 120 and 240 both multiply the factor by 1.5.
BOOL CDrawView::OnMouseWheel(UINT /*nFlags*/, short zDelta, CPoint screenPoint)
{
    if (zDelta >= -10 && zDelta <= 10)
        return TRUE;
    const double k1 = zDelta > 0 ? m_dViewFactor * 1.5 : m_dViewFactor / 1.5;
    const QPoint client = mapFromGlobal(QPoint(screenPoint.x, screenPoint.y));
    const CPoint q = ClientToLogical(CPoint(client.x(), client.y()));
    // The wheel has no press to start from, so the present origin and factor become the starting
    // values.
    m_ptOriginDown = CPoint(m_nOriginX, m_nOriginY);
    m_dFactorDown = m_dViewFactor;
    if (ZoomAbout(q, m_ptOriginDown, m_dFactorDown, k1))
        m_bOverlayGone = 1;
    return TRUE;
}

// Picks the cursor from the current tool. Outside the area below the buttons, or with a tool that
// has no cursor, the view's own cursor is removed and FALSE returned.
BOOL CDrawView::OnSetCursor(CPoint point)
{
    UINT cursor = 0;
    if (point.x >= 0 && point.x < width() && point.y >= kCursorAreaTop && point.y < height()) {
        switch (GetToolCommandKind()) {
        case MODIFY_WINDOW:
        case MODIFY_POINT:
            cursor = IDC_DRAW_WINDOW;
            break;
        case MODIFY_PICK:
            cursor = IDC_DRAW_PICK;
            break;
        case MODIFY_IMMEDIATE:
            // An immediate command has nothing to pick, so the cursor stays as it is.
            return TRUE;
        default:
            if (m_nTool == ID_DRAW_ZOOM_WINDOW || m_nTool == ID_DRAW_QUERY_POINT ||
                m_nTool == ID_DRAW_QUERY_DISTANCE)
                cursor = IDC_DRAW_WINDOW;
            else if (m_nTool == ID_DRAW_ZOOM)
                cursor = IDC_DRAW_ZOOM;
            else if (m_nTool == ID_DRAW_PAN)
                cursor = IDC_DRAW_PAN;
            break;
        }
    }
    if (cursor == 0) {
        unsetCursor();
        return FALSE;
    }
    setCursor(LoadToolCursor(cursor));
    return TRUE;
}

// Both values are tested before either is stored, so a refused move leaves the origin whole. An
// accepted one also notes that the user has moved the view.
BOOL CDrawView::MoveOriginTo(double x, double y)
{
    // A drawing 100 km wide at the largest zoom spans 1e10 units: a step beyond the int range is
    // ignored like a step beyond the zoom limits.
    if (!InIntRange(x) || !InIntRange(y))
        return FALSE;
    m_nOriginX = static_cast<int>(x);
    m_nOriginY = static_cast<int>(y);
    m_bUserMovedView = true;
    return TRUE;
}

// Changes the factor from k0 to k1 so that the drawing point under q stays there; origin0 is the
// origin that belongs to k0. FALSE means that neither scale nor origin was changed.
BOOL CDrawView::ZoomAbout(CPoint q, CPoint origin0, double k0, double k1)
{
    // Written as negated conditions so that NaN is refused as well. A k0 of zero or less would
    // spoil the division below.
    if (!(k1 >= kMinViewFactor && k1 <= kMaxViewFactor) || !(k0 > 0.0))
        return FALSE;
    const double grow = k1 / k0 - 1.0;
    // With origin 100, q at 300 and a factor going from 10 to 12, grow is 0.2 and the new origin
    // 100 - 200 * 0.2 = 60. The point that lay 200 from the origin now lies 240 from it, again at
    // 300.
    const double x = std::trunc(origin0.x - (static_cast<double>(q.x) - origin0.x) * grow);
    const double y = std::trunc(origin0.y - (static_cast<double>(q.y) - origin0.y) * grow);
    // Tested here although MoveOriginTo tests it too, because the scale must not change when the
    // origin cannot follow.
    if (!InIntRange(x) || !InIntRange(y))
        return FALSE;
    SetViewScale(10000.0 / k1);
    MoveOriginTo(x, y);
    return TRUE;
}

void CDrawView::PanTo(CPoint point)
{
    // The sum starts with a double, so it cannot overflow an int before the range test. With
    // origin 500, last point 100 and new point 130 the origin becomes 530.
    if (!MoveOriginTo(static_cast<double>(m_nOriginX) + point.x - m_ptLast.x,
                      static_cast<double>(m_nOriginY) + point.y - m_ptLast.y))
        return;
    // Moves on after an accepted step only; after a refused one the next move is measured from the
    // same point.
    m_ptLast = point;
    Redraw();
}

// Scales and shifts the drawing so that the dragged rectangle fills the target area, its top left
// corner on the target's. The rectangle runs from m_ptDown to the m_ptLast of the last move.
void CDrawView::ZoomToWindow()
{
    CPoint corners[2] = {CPoint(0, kZoomTargetTop), CPoint(width(), height())};
    {
        CDC dc(this);
        SetMetricMapMode(&dc);
        dc.DPtoLP(corners, 2);
    }
    // y grows upwards: the target's top edge is its larger y.
    const double targetLeft = std::min(corners[0].x, corners[1].x) + kZoomTargetInset;
    const double targetRight = std::max(corners[0].x, corners[1].x) - kZoomTargetInset;
    const double targetTop = std::max(corners[0].y, corners[1].y) - kZoomTargetInset;
    const double targetBottom = std::min(corners[0].y, corners[1].y) + kZoomTargetInset;
    const double dragLeft = std::min(m_ptDown.x, m_ptLast.x);
    const double dragTop = std::max(m_ptDown.y, m_ptLast.y);
    // The smaller ratio wins, so the whole rectangle fits: a target of 2000 by 1000 and a drag of
    // 500 by 500 give 4 and 2, and 2 is used. One zoom changes the scale by a factor of ten at
    // most.
    const double ratio = std::clamp(
        std::min(FitRatio(targetRight - targetLeft, std::abs(static_cast<double>(m_ptLast.x) - m_ptDown.x)),
                 FitRatio(targetTop - targetBottom, std::abs(static_cast<double>(m_ptLast.y) - m_ptDown.y))),
        0.1, 10.0);
    const double oldScale = m_dViewScale;
    // A smaller scale number means a larger picture: ratio 2 takes 1000 to 500.
    const double newScale = std::max(0.1, oldScale / ratio);
    if (10000.0 / newScale < kMinViewFactor)
        return;
    // Taken from the two scales and not from the ratio, since the floor of 0.1 may have cut the
    // enlargement short.
    const double f = oldScale / newScale;
    const CPoint o0 = m_ptOriginDown;
    // With the origin at 100, the drag's left edge at 300, the target's at 50 and f = 2, the shift
    // is 400 + 50 = 450 and the new origin -350. The edge then lies 400 from the origin, at 50.
    const double x = m_nOriginX - std::trunc((dragLeft - o0.x) * f - (targetLeft - o0.x));
    const double y = m_nOriginY - std::trunc((dragTop - o0.y) * f - (targetTop - o0.y));
    if (!InIntRange(x) || !InIntRange(y))
        return;
    SetViewScale(newScale);
    MoveOriginTo(x, y);
    RedrawAll();
}

// Brings tip, mark and distance line up to date for a mouse position. m_ptLast still holds the
// previous position until the end, because the old line is found by that end point.
void CDrawView::ShowQueryOverlay(CPoint point)
{
    CPtEx found;
    ScreenToWorld(point, found);
    CString text;
    const CRect mark = QueryPoint(point.x, point.y, found, text);
    // Without a move the tip is left alone, so it is not shown anew for the same place.
    if (point != m_ptLast) {
        SetViewTipText(text);
        UpdateViewTip();
    }
    // The mark is exchanged only when it differs from the last one; an empty rectangle means that
    // there is nothing to mark.
    if (mark != m_rcQueryMark) {
        if (!m_rcQueryMark.IsRectEmpty() && !m_bOverlayGone)
            OverlayErase({COverlayShape::Mark, m_rcQueryMark.TopLeft(), m_rcQueryMark.BottomRight()});
        m_rcQueryMark = mark;
        if (!mark.IsRectEmpty())
            OverlayDraw({COverlayShape::Mark, mark.TopLeft(), mark.BottomRight()});
        m_bOverlayGone = 0;
    }
    if (m_nTool == ID_DRAW_QUERY_DISTANCE && m_ptQueryFirst.x > -1e20) {
        // The first point is kept in world coordinates and converted at each move, so the line
        // starts at the right place after a zoom or pan.
        const CPoint first = WorldToScreen(m_ptQueryFirst);
        if (!m_bOverlayGone)
            OverlayErase({COverlayShape::Line, first, m_ptLast});
        OverlayDraw({COverlayShape::Line, first, point});
        m_bOverlayGone = 0;
    }
    m_ptLast = point;
}

// Gives the client pixels a shape can touch. The corners may come in any order, and the y axis is
// turned over on the way, so the rectangle is normalized before it is widened.
QRect CDrawView::OverlayDeviceRect(const COverlayShape& shape)
{
    CPoint ends[2] = {shape.a, shape.b};
    CDC dc(this);
    SetMetricMapMode(&dc);
    dc.LPtoDP(ends, 2);
    // Room for the widest pen on either side.
    return QRect(QPoint(ends[0].x, ends[0].y), QPoint(ends[1].x, ends[1].y)).normalized().adjusted(-4, -4, 4, 4);
}

// Nothing is painted here: the shape joins the list, and PaintOverlay draws it from there when the
// view is painted.
void CDrawView::OverlayDraw(const COverlayShape& shape)
{
    m_overlay.push_back(shape);
    m_bOverlayOnly = true;
    update(OverlayDeviceRect(shape));
}

// Removes one equal entry and has its area painted again. A shape that is not in the list is
// ignored, so callers may erase one that was not drawn.
void CDrawView::OverlayErase(const COverlayShape& shape)
{
    const auto found = std::find(m_overlay.begin(), m_overlay.end(), shape);
    if (found == m_overlay.end())
        return;
    m_overlay.erase(found);
    m_bOverlayOnly = true;
    update(OverlayDeviceRect(shape));
}

// Draws the whole list at each call, so the shapes survive a repaint until OverlayErase takes them
// out.
void CDrawView::PaintOverlay(QPainter& painter)
{
    if (m_overlay.empty())
        return;
    CDC dc(this);
    SetMetricMapMode(&dc);
    // The query's red pen of 5 units combines with the screen by the inverse of exclusive-or;
    // the rubber rectangle inverts what it crosses.
    CPoint width[2] = {CPoint(0, 0), CPoint(5, 0)};
    // The width is measured as the distance between two converted points, since a single one would
    // include the position of the mapping's origin. It is at least one pixel.
    dc.LPtoDP(width, 2);
    QPen red(QColor(255, 0, 0), std::max(1, std::abs(width[1].x - width[0].x)));
    // In Qt a pen of width 0 is one pixel wide at any scale.
    QPen rubber(Qt::black, 0);
    painter.setBrush(Qt::NoBrush);
    for (const COverlayShape& shape : m_overlay) {
        CPoint ends[2] = {shape.a, shape.b};
        dc.LPtoDP(ends, 2);
        const QPoint a(ends[0].x, ends[0].y);
        const QPoint b(ends[1].x, ends[1].y);
        if (shape.kind == COverlayShape::Rubber) {
            painter.setCompositionMode(QPainter::RasterOp_NotDestination);
            painter.setPen(rubber);
            painter.drawRect(QRect(a, b).normalized());
        } else {
            // On white the red pen gives red: the inverse of FF0000 is 00FFFF, and that combined
            // with FFFFFF is FF0000. On black the same pen gives 00FFFF, so the line shows on
            // both.
            painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
            painter.setPen(red);
            if (shape.kind == COverlayShape::Mark)
                painter.drawRect(QRect(a, b).normalized());
            else
                painter.drawLine(a, b);
        }
    }
    // The caller's painter gets the normal mode back; its pen and brush stay changed.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

// A command's place in the list gives its id, ID_DRAW_MODIFY_FIRST plus index, so the order of the
// calls is the order of the menu. It also decides which command Ctrl+Z runs: the first immediate
// one.
void CDrawView::AddModifyCommand(CString menuText, int nArgument, int nKind, CModifyCommand::Callback callback)
{
    CModifyCommand command;
    command.m_pfnCallback = std::move(callback);
    command.m_strMenuText = menuText;
    command.m_nCommandKind = nKind;
    command.m_nArgument = nArgument;
    m_arrModifyCommands.Add(command);
    // Laying the buttons out shows the 修改 button while there are commands.
    if (m_pModifyButton && m_pModifyButton->isHidden())
        LayoutButtons();
}

void CDrawView::ShowModifyMenu()
{
    // When the question is declined, the menu does not open.
    if (!AskToUnlock(kUnlockToUseQuestion))
        return;
    CMenu menu;
    menu.CreatePopupMenu();
    for (int i = 0; i < m_arrModifyCommands.GetSize(); ++i)
        menu.AppendMenu(MF_STRING, ID_DRAW_MODIFY_FIRST + i, m_arrModifyCommands[i].m_strMenuText);
    const QPoint corner = m_pModifyButton ? m_pModifyButton->mapToGlobal(QPoint(0, m_pModifyButton->height()))
                                          : mapToGlobal(QPoint(0, 0));
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, corner.x(), corner.y(), this);
}

// Makes the command the current tool. The mouse kinds then wait for OnLButtonUp, while an
// immediate one runs here with zeros and an empty text as input.
void CDrawView::OnModifyCommand(UINT id)
{
    m_nTool = static_cast<int>(id);
    const int index = static_cast<int>(id - ID_DRAW_MODIFY_FIRST);
    if (index < 0 || index >= m_arrModifyCommands.GetSize())
        return;
    // Copied because the callback may rebuild the list, which would leave a reference dangling.
    const CModifyCommand command = m_arrModifyCommands[index];
    if (command.m_nCommandKind != MODIFY_IMMEDIATE || !command.m_pfnCallback)
        return;
    // An empty result means success; any other text is the error to show.
    const CString result = command.m_pfnCallback(command.m_nArgument, 0.0, 0.0, 0.0, CString());
    if (!result.IsEmpty())
        ShowCommandError(command, result, "功能使用错误:\n");
    Redraw();
}

// Runs the first immediate command of the list as the undo. TRUE means that it reported no error;
// without such a command there is a beep and FALSE.
BOOL CDrawView::RunUndoCommand()
{
    for (const CModifyCommand& listed : m_arrModifyCommands) {
        if (listed.m_nCommandKind != MODIFY_IMMEDIATE)
            continue;
        // The loop is left after this one call, so it does not matter if the callback changes the
        // list being walked.
        const CModifyCommand command = listed;
        const CString result =
            command.m_pfnCallback ? command.m_pfnCallback(command.m_nArgument, 0.0, 0.0, 0.0, CString()) : CString();
        if (result.IsEmpty()) {
            Redraw();
            return TRUE;
        }
        ShowCommandError(command, result, "撤销遇到错误:\n");
        return FALSE;
    }
    MessageBeep(MB_OK);
    return FALSE;
}

// Turns the release point into world coordinates and calls the command with what its kind needs.
// The callback's numbers are x, y and a third value: zero for a window, the tolerance for a pick,
// the dialog's m_strH for a point.
void CDrawView::RunMouseCommand(const CModifyCommand& command, CPoint point)
{
    if (!command.m_pfnCallback)
        return;
    CPtEx up;
    ScreenToWorld(point, up);
    CString result;
    switch (command.m_nCommandKind) {
    case MODIFY_WINDOW: {
        CPtEx down;
        ScreenToWorld(m_ptDown, down);
        // The callback has room for one point in numbers, so the corner of the press travels as
        // text, "x,y", and the corner of the release as numbers.
        const CString corner = FormatDouble(down.x, -8) + "," + FormatDouble(down.y, -8);
        result = command.m_pfnCallback(command.m_nArgument, up.x, up.y, 0.0, corner);
        RedrawAll();
        break;
    }
    case MODIFY_PICK: {
        CPoint step[2] = {CPoint(0, 0), CPoint(0, kPickPixels)};
        {
            CDC dc(this);
            SetMetricMapMode(&dc);
            dc.DPtoLP(step, 2);
        }
        // If the seven pixels come to 20 logical units and the factor is 10 units per metre, the
        // tolerance is 2 m. It shrinks as the view is enlarged. The y axis points up, so the
        // difference can be negative and needs abs.
        const double tolerance = std::abs((step[1].y - step[0].y) / m_dViewFactor);
        result = command.m_pfnCallback(command.m_nArgument, up.x, up.y, tolerance, CString());
        break;
    }
    case MODIFY_POINT: {
        // The dialog opens with the clicked position, which the user may change. Cancelling leaves
        // without a call or a message.
        CAddPointDlg dialog(this);
        dialog.m_strX = FormatDouble(up.x, -4);
        dialog.m_strY = FormatDouble(up.y, -4);
        if (dialog.DoModal() != IDOK)
            return;
        // The dialog took its coordinates only as whole numbers.
        result = command.m_pfnCallback(command.m_nArgument, TakenNumber(dialog.m_strX), TakenNumber(dialog.m_strY),
                                       TakenNumber(dialog.m_strH), dialog.m_strName);
        break;
    }
    default:
        return;
    }
    if (!result.IsEmpty())
        ShowCommandError(command, result, "功能使用错误:\n");
}

// The head ends with a line break, so the command's name and the heading share the first line and
// the error text starts on the next.
void CDrawView::ShowCommandError(const CModifyCommand& command, const CString& result, const char* head)
{
    AfxMessageBox(command.m_strMenuText + head + result);
}
