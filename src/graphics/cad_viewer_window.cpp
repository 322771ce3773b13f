/*
 * Shows the open drawing and lets the user answer requests for a point, a text or a selection. A
 * request goes from the program object, which brings the window up, to Wait, which sets the mode
 * and blocks in a nested event loop. The event filter and the command line hand input to OnClick,
 * OnDrag and OnCommand; these store the answer in members and call Finish, which ends the loop.
 * The request then copies the answer out. Drawing points have x east and y north, so both axes are
 * swapped on the way to the view and back.
 */
#include "graphics/cad_viewer_window.h"

#include "geometry/number_text.h"
#include "graphics/draw_view.h"
#include "platform/cdc.h"
#include "platform/codepage.h"
#include "platform/cwinapp.h"
#include "platform/file_dialog.h"
#include "platform/file_paths.h"
#include "platform/user_interaction.h"
#include "platform/window_handles.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <charconv>
#include <cmath>

namespace {

// Used for snapping to a vertex and for hitting an entity alike, measured on the screen, so the
// reach feels the same at any zoom.
constexpr double kPickReachPixels = 7.0;
constexpr int kDragPixels = 5;
constexpr double kViewerPi = 3.14159265358979323846;
const char* const kSelectedLayer = "选中图元";
// The one viewer window's handle, as the stand-in's automation hands it out.
constexpr HWND kViewerWindowHandle = 0x00C4D001;

// The drawing view keeps survey coordinates: x north, y east.
CPtEx SurveyPoint(const CDxfVertex& v)
{
    // A drawing point (500, 300), 500 east and 300 north, becomes x = 300, y = 500. AddToView
    // swaps the same way by passing y before x.
    CPtEx pt;
    pt.x = v.y;
    pt.y = v.x;
    return pt;
}

// Arc ends of an arc entity.
void ArcEnds(const CDxfEntity& e, CDxfVertex& start, CDxfVertex& end)
{
    // An arc without a centre point is taken as centred on the origin. With centre (100, 200),
    // radius 10 and angles 0 and 90 degrees the ends are (110, 200) and (100, 210).
    const CDxfVertex c = e.points.empty() ? CDxfVertex() : e.points[0];
    const double a = e.startAngle * kViewerPi / 180.0;
    const double b = e.endAngle * kViewerPi / 180.0;
    start = {c.x + e.radius * std::cos(a), c.y + e.radius * std::sin(a), c.z, 0.0};
    end = {c.x + e.radius * std::cos(b), c.y + e.radius * std::sin(b), c.z, 0.0};
}

// The points a click snaps to: vertices, ends and centres.
std::vector<CDxfVertex> SnapPoints(const CDxfEntity& e)
{
    // For an arc the stored points hold its centre, not its ends, so the ends are worked out and
    // added.
    std::vector<CDxfVertex> points = e.points;
    if (e.type == DxfEntityType::Arc) {
        CDxfVertex start, end;
        ArcEnds(e, start, end);
        points.push_back(start);
        points.push_back(end);
    }
    points.insert(points.end(), e.controlPoints.begin(), e.controlPoints.end());
    return points;
}

// Hands one entity to the view on the given layer. The layer is a parameter because ShowDrawing
// adds a selected entity twice: on its own layer and again on the highlight layer.
void AddToView(CDrawView& view, const CDxfEntity& e, const CString& layer)
{
    const CDxfVertex at = e.points.empty() ? CDxfVertex() : e.points[0];
    switch (e.type) {
    case DxfEntityType::Line:
        if (e.points.size() == 2)
            view.AddLine(layer, e.points[0].y, e.points[0].x, e.points[1].y, e.points[1].x);
        break;
    case DxfEntityType::LwPolyline:
    case DxfEntityType::Polyline2d:
    case DxfEntityType::Polyline3d:
    case DxfEntityType::Spline: {
        // A spline without points of its own is drawn through its control points, as straight
        // pieces with bulge 0.
        const std::vector<CDxfVertex>& vertices =
            e.points.empty() ? e.controlPoints : e.points;
        if (vertices.empty())
            break;
        view.AddPolyLine(layer);
        for (const CDxfVertex& v : vertices)
            view.AddPolyLineVertex(v.y, v.x, e.type == DxfEntityType::Spline ? 0.0 : v.bulge, -1);
        // Closing is done by repeating the first vertex; its bulge is 0 because no segment starts
        // there.
        if (e.closed)
            view.AddPolyLineVertex(vertices[0].y, vertices[0].x, 0.0, -1);
        break;
    }
    case DxfEntityType::Arc: {
        CDxfVertex start, end;
        ArcEnds(e, start, end);
        view.AddArc(layer, at.y, at.x, start.y, start.x, end.y, end.x, e.radius, -1);
        break;
    }
    case DxfEntityType::Circle:
        view.AddCircle(layer, at.y, at.x, e.radius);
        break;
    case DxfEntityType::Point:
    case DxfEntityType::Insert:
        view.AddDetailPoint(layer, CString(), CString(), at.y, at.x, 0);
        break;
    case DxfEntityType::Text:
    case DxfEntityType::MText:
        // The drawing gives the rotation in degrees counted from east, the view takes radians
        // counted from north the other way round: 0 degrees becomes pi/2 and 90 degrees becomes 0.
        view.AddText(layer, e.text, at.y, at.x, 10, kViewerPi / 2.0 - e.rotation * kViewerPi / 180.0, 0);
        break;
    case DxfEntityType::Other:
        break;
    }
}

// Distance from p to the segment a-b.
double SegmentDistance(double px, double py, double ax, double ay, double bx, double by)
{
    const double dx = bx - ax, dy = by - ay;
    const double length2 = dx * dx + dy * dy;
    // t is the place of the foot point along the segment, 0 at a and 1 at b. For a = (0, 0), b =
    // (10, 0) and p = (13, 4) it is 1.3, clamped to 1, and the distance is 5, measured to b. A
    // segment of no length uses t = 0, which avoids a division by zero.
    double t = length2 > 0.0 ? ((px - ax) * dx + (py - ay) * dy) / length2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

// Reads "x,y" or "x,y,z"; z is 0 when left out, and blanks around a number are allowed. The point
// is written after every field has passed, so a failed reading leaves it as it was.
bool ParseTypedPoint(const CString& typed, CDxfVertex& point)
{
    CStringArray fields;
    SplitString(typed, fields, ',');
    if (fields.GetSize() < 2 || fields.GetSize() > 3)
        return false;
    double values[3] = {0.0, 0.0, 0.0};
    for (int i = 0; i < fields.GetSize(); ++i) {
        CString field = fields[i];
        field.Trim();
        // The result of from_chars below is not looked at, so this test alone decides what counts
        // as a number.
        if (!IsNumericText(field))
            return false;
        const char* first = field.GetString();
        // from_chars takes a minus sign but no plus sign, so "+12.5" is read from the "1".
        if (*first == '+')
            ++first;
        std::from_chars(first, field.GetString() + field.GetLength(), values[i]);
    }
    point = {values[0], values[1], values[2], 0.0};
    return true;
}

} // namespace

// Builds the widgets but does not show the window; Activate or SetModal does that. The filter on
// the view and the command line lets Esc cancel from either, and sees mouse input before the view
// does.
CCadViewerWindow::CCadViewerWindow(std::function<void()> open) : QWidget(nullptr, Qt::Window)
{
    setWindowTitle(QStringLiteral(u"CAD图形"));
    // The window stays in the task bar between commands, yet the program ends with its own.
    setAttribute(Qt::WA_QuitOnClose, false);
    m_open = new QPushButton(QStringLiteral(u"打开"), this);
    connect(m_open, &QPushButton::clicked, this, [open = std::move(open)] { open(); });
    m_view = new CDrawView(this);
    m_view->setMouseTracking(true);
    m_view->installEventFilter(this);
    m_hint = new QLabel(this);
    m_command = new QLineEdit(this);
    m_command->installEventFilter(this);
    connect(m_command, &QLineEdit::returnPressed, this, [this] { OnCommand(); });
    auto* tools = new QHBoxLayout;
    tools->addWidget(m_open);
    tools->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addLayout(tools);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_hint);
    layout->addWidget(m_command);
    resize(900, 650);
}

CCadViewerWindow::~CCadViewerWindow()
{
    Finish(false);
}

// Rebuilds the view's content from the document. It runs for a changed drawing and also after each
// change of the selection, since the highlight is made of extra copies of the selected entities.
void CCadViewerWindow::ShowDrawing(const CCadDocument* document)
{
    // The selection holds pointers to entities of the shown document, which mean nothing in
    // another one.
    if (document != m_document)
        m_selection.clear();
    m_document = document;
    const CString title = document && !document->m_strPath.IsEmpty() ? "CAD图形 - " + DisplayPath(document->m_strPath)
                                                                      : CString("CAD图形");
    setWindowTitle(ToQString(title));
    CDrawView& view = *m_view;
    view.ClearDrawing();
    if (!document) {
        view.Redraw();
        return;
    }
    const CDxfDrawing& drawing = document->m_drawing;
    for (const CDxfLayer& layer : drawing.Layers())
        view.SetLayer(layer.name, layer.on && !layer.frozen ? 1 : 0, layer.color, 0, 0);
    view.SetLayer(kSelectedLayer, 1, 1, 11 + 2, 0);
    for (const CDxfEntity& entity : drawing.m_entities)
        if (drawing.IsShown(entity))
            AddToView(view, entity, entity.layer);
    for (const CDxfEntity* entity : m_selection)
        AddToView(view, *entity, kSelectedLayer);
    view.ZoomAll();
    view.Redraw();
}

// Goes from drawing to survey coordinates, then to the view's logical units, then to pixels. The
// device context needs the view's mapping mode first, or LPtoDP would convert by another scale. On
// false, px and py must not be used.
bool CCadViewerWindow::PixelOf(const CDxfVertex& v, double& px, double& py) const
{
    CDC dc(m_view);
    m_view->SetMetricMapMode(&dc);
    double lx, ly;
    m_view->WorldToLogical(SurveyPoint(v), &lx, &ly);
    CPoint logical(static_cast<int>(std::lround(lx)), static_cast<int>(std::lround(ly)));
    dc.LPtoDP(&logical);
    px = logical.x;
    py = logical.y;
    return std::isfinite(lx) && std::isfinite(ly);
}

// Runs the steps of PixelOf backwards. A pixel has no height, so z is 0.
CDxfVertex CCadViewerWindow::PointAt(const CPoint& pixel) const
{
    CDC dc(m_view);
    m_view->SetMetricMapMode(&dc);
    CPoint logical = pixel;
    dc.DPtoLP(&logical);
    CPtEx world;
    m_view->ScreenToWorld(logical, world);
    return {world.y, world.x, 0.0, 0.0};
}

const CDxfEntity* CCadViewerWindow::EntityAt(const CPoint& pixel) const
{
    if (!m_document)
        return nullptr;
    const CDxfDrawing& drawing = m_document->m_drawing;
    const CDxfEntity* nearest = nullptr;
    double best = kPickReachPixels;
    for (const CDxfEntity& e : drawing.m_entities) {
        if (!drawing.IsShown(e))
            continue;
        std::vector<CDxfVertex> path = e.points.empty() ? e.controlPoints : e.points;
        // Adds the closing segment, so that a click on it hits the entity too.
        if (e.closed && !path.empty())
            path.push_back(path.front());
        // Stands for "no hit": an entity without points, or with none that maps to a pixel, keeps
        // it and fails the test against the reach.
        double distance = 1e300;
        double px, py, qx, qy;
        if (e.type == DxfEntityType::Circle || e.type == DxfEntityType::Arc) {
            // The radius is measured in pixels by mapping a point one radius east of the centre.
            // If that lies 50 pixels from the centre and the click 55, the distance to the ring is
            // 5, which is within reach.
            CDxfVertex onRing = path.empty() ? CDxfVertex() : path[0];
            onRing.x += e.radius;
            if (PixelOf(path.empty() ? CDxfVertex() : path[0], px, py) && PixelOf(onRing, qx, qy))
                distance = std::fabs(std::hypot(pixel.x - px, pixel.y - py) - std::hypot(qx - px, qy - py));
        } else if (path.size() == 1) {
            if (PixelOf(path[0], px, py))
                distance = std::hypot(pixel.x - px, pixel.y - py);
        } else {
            for (std::size_t i = 1; i < path.size(); ++i)
                if (PixelOf(path[i - 1], px, py) && PixelOf(path[i], qx, qy))
                    distance = std::min(distance, SegmentDistance(pixel.x, pixel.y, px, py, qx, qy));
        }
        // With "<=" a distance of exactly 7 pixels still counts, and of two equally near entities
        // the later one in the drawing wins.
        if (distance <= best) {
            best = distance;
            nearest = &e;
        }
    }
    return nearest;
}

void CCadViewerWindow::OnClick(const CPoint& pixel)
{
    if (m_mode == Mode::Pick) {
        // The bare click position is the answer unless a vertex within reach replaces it below.
        m_point = PointAt(pixel);
        double best = kPickReachPixels;
        if (m_document) {
            const CDxfDrawing& drawing = m_document->m_drawing;
            for (const CDxfEntity& e : drawing.m_entities) {
                if (!drawing.IsShown(e))
                    continue;
                for (const CDxfVertex& v : SnapPoints(e)) {
                    double px, py;
                    if (!PixelOf(v, px, py))
                        continue;
                    const double d = std::hypot(pixel.x - px, pixel.y - py);
                    if (d <= best) {
                        best = d;
                        // Takes the vertex's stored coordinates, so the answer is exact and
                        // carries its height, which a pixel cannot give.
                        m_point = {v.x, v.y, v.z, 0.0};
                    }
                }
            }
        }
        Finish(true);
    } else if (m_mode == Mode::Select) {
        const CDxfEntity* entity = EntityAt(pixel);
        if (!entity)
            return;
        // A second click on a selected entity takes it out again; a click that hits nothing leaves
        // the selection alone and the request waiting.
        const auto it = std::find(m_selection.begin(), m_selection.end(), entity);
        if (it == m_selection.end())
            m_selection.push_back(entity);
        else
            m_selection.erase(it);
        ShowDrawing(m_document);
    }
}

void CCadViewerWindow::OnDrag(const CPoint& from, const CPoint& to)
{
    // While a point is asked for, a drag is no answer, and the request goes on waiting.
    if (m_mode != Mode::Select || !m_document)
        return;
    // Sorting the corners makes the direction of the drag irrelevant.
    const double left = std::min(from.x, to.x), right = std::max(from.x, to.x);
    const double top = std::min(from.y, to.y), bottom = std::max(from.y, to.y);
    const CDxfDrawing& drawing = m_document->m_drawing;
    for (const CDxfEntity& e : drawing.m_entities) {
        if (!drawing.IsShown(e) || std::find(m_selection.begin(), m_selection.end(), &e) != m_selection.end())
            continue;
        const std::vector<CDxfVertex> points = SnapPoints(e);
        // An entity without snap points cannot be judged and is not selected; of the others each
        // snap point must lie in the rectangle, edges included. A drag adds to the selection and
        // removes nothing.
        bool inside = !points.empty();
        for (const CDxfVertex& v : points) {
            double px, py;
            inside = inside && PixelOf(v, px, py) && px >= left && px <= right && py >= top && py <= bottom;
        }
        if (inside)
            m_selection.push_back(&e);
    }
    ShowDrawing(m_document);
}

// Answers the running request from the command line, by Enter there or, through eventFilter, by
// Enter in the view.
void CCadViewerWindow::OnCommand()
{
    const CString typed = FromQString(m_command->text());
    switch (m_mode) {
    case Mode::Pick:
        if (ParseTypedPoint(typed, m_point)) {
            m_command->clear();
            Finish(true);
        } else {
            // The request stays open and the typed text stays in the line, so the user can correct
            // it.
            m_hint->setText(ToQString(CString("请输入坐标“x,y”或“x,y,z”，或在图中点取。")));
        }
        break;
    case Mode::Text:
        // An empty line is a valid answer here: the caller gets TRUE and "", which differs from a
        // cancel by Esc.
        m_text = typed;
        m_command->clear();
        Finish(true);
        break;
    case Mode::Select:
        m_command->clear();
        Finish(true);
        break;
    case Mode::Idle:
        break;
    }
}

bool CCadViewerWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The drawing fills the window whatever its size.
    if (watched == m_view && event->type() == QEvent::Resize)
        m_view->ZoomAll();
    // Between requests the view keeps its own handling of mouse and keys.
    if (m_mode == Mode::Idle)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape) {
            Finish(false);
            return true;
        }
        // Enter in the command line already arrives through returnPressed, so it is handled here
        // for the view alone.
        if (watched == m_view && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            OnCommand();
            return true;
        }
    }
    if (watched != m_view)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            // The press is kept from the view until the release tells a click from a drag.
            m_dragging = true;
            m_dragStart = CPoint(mouse->position().toPoint().x(), mouse->position().toPoint().y());
            return true;
        }
    } else if (event->type() == QEvent::MouseButtonRelease && m_dragging) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        m_dragging = false;
        const CPoint at(mouse->position().toPoint().x(), mouse->position().toPoint().y());
        // A hand that moves up to 5 pixels along both axes still clicks; 6 pixels along either one
        // make a drag.
        if (std::abs(at.x - m_dragStart.x) > kDragPixels || std::abs(at.y - m_dragStart.y) > kDragPixels)
            OnDrag(m_dragStart, at);
        else
            OnClick(at);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Closing the window cancels the running request. The window object itself lives on and can be
// shown again.
void CCadViewerWindow::closeEvent(QCloseEvent* event)
{
    Finish(false);
    QWidget::closeEvent(event);
}

bool CCadViewerWindow::Wait(Mode mode, const CString& prompt)
{
    // One request at a time: a second one made while the loop runs gets the same result as a
    // cancelled one, and the first keeps its mode and loop.
    if (m_mode != Mode::Idle)
        return false;
    m_mode = mode;
    m_answered = false;
    m_hint->setText(ToQString(prompt));
    m_command->clear();
    // The drawing asked about stays until the answer is given.
    m_open->setEnabled(false);
    // A modal dialog of the program waits for the answer: the window takes the input above it
    // while the user answers, and gives it back after.
    SetModal(true);
    m_view->setFocus();
    QEventLoop loop;
    m_loop = &loop;
    loop.exec();
    // The loop is a local object, so the pointer is reset before it goes; from then on Finish has
    // nothing to quit.
    m_loop = nullptr;
    m_mode = Mode::Idle;
    m_hint->clear();
    m_open->setEnabled(true);
    SetModal(false);
    return m_answered;
}

// A window's modality takes effect when it is shown.
void CCadViewerWindow::SetModal(bool modal)
{
    const Qt::WindowModality modality = modal ? Qt::ApplicationModal : Qt::NonModal;
    if (windowModality() == modality)
        return;
    // Turning modal shows the window in any case, as the user must answer in it. Turning back
    // leaves it hidden if the user closed it to cancel.
    const bool shown = isVisible() || modal;
    hide();
    setWindowModality(modality);
    if (shown)
        show();
}

// Ends the wait with an answer or a cancel. quit() just marks the loop, so the calling handler
// runs to its end before Wait goes on; the answer must be stored in its member by then. Without a
// running loop the call has no further effect.
void CCadViewerWindow::Finish(bool answered)
{
    m_answered = answered;
    if (m_loop)
        m_loop->quit();
}

BOOL CCadViewerWindow::PickPoint(const CString& prompt, CDxfVertex& point)
{
    if (!Wait(Mode::Pick, prompt))
        return FALSE;
    // Reached after an answer alone; on a cancel the caller's point keeps its value.
    point = m_point;
    return TRUE;
}

BOOL CCadViewerWindow::GetText(const CString& prompt, CString& text)
{
    if (!Wait(Mode::Text, prompt))
        return FALSE;
    text = m_text;
    return TRUE;
}

void CCadViewerWindow::Select(const CString& prompt, std::vector<const CDxfEntity*>& entities)
{
    // Each request starts with nothing selected.
    m_selection.clear();
    const bool ended = Wait(Mode::Select, prompt);
    // Copied out before the member is cleared; the redraw that follows then removes the highlight.
    // The pointers refer to entities of the open document and are not copies of them.
    entities = ended ? m_selection : std::vector<const CDxfEntity*>();
    m_selection.clear();
    ShowDrawing(m_document);
}

CCadViewerProgram::CCadViewerProgram()
{
    // Activating the handle brings the window up, and creates it if need be.
    RegisterWindowHandle(kViewerWindowHandle, [this] { Activate(); });
}

CCadViewerProgram::~CCadViewerProgram()
{
    // The function registered by the constructor captured this object and must not be called once
    // it is gone.
    RegisterWindowHandle(kViewerWindowHandle, {});
}

LONGLONG CCadViewerProgram::WindowHandle() const
{
    return kViewerWindowHandle;
}

// Creates the window at the first need and gives it the current drawing at once, because
// DrawingChanged passes over a window that does not exist yet.
CCadViewerWindow& CCadViewerProgram::Window()
{
    if (!m_window) {
        m_window = std::make_unique<CCadViewerWindow>([this] { ChooseDrawing(); });
        m_window->ShowDrawing(Document().get());
    }
    return *m_window;
}

void CCadViewerProgram::Activate()
{
    CCadViewerWindow& window = Window();
    window.showNormal();
    window.raise();
    window.activateWindow();
}

void CCadViewerProgram::Minimize()
{
    if (m_window)
        m_window->showMinimized();
}

// The base point is not used, so the pick looks the same with or without one. Activate comes first
// because a closed or minimized window could not be answered.
BOOL CCadViewerProgram::PickPoint(const CString& prompt, CDxfVertex& point, BOOL /*basePoint*/)
{
    Activate();
    return Window().PickPoint(prompt, point);
}

BOOL CCadViewerProgram::GetText(const CString& prompt, CString& text)
{
    Activate();
    return Window().GetText(prompt, text);
}

void CCadViewerProgram::Select(std::vector<const CDxfEntity*>& entities)
{
    Activate();
    // The request came to the command line on a line of its own.
    CString request = PromptText();
    request.Trim("\r\n");
    Window().Select(request, entities);
}

void CCadViewerProgram::DrawingChanged()
{
    // Without a window there is nothing to repaint, and no reason to create one.
    if (m_window)
        m_window->ShowDrawing(Document().get());
}

// Starts at the open drawing's file, else at the path remembered in the profile, else at none. A
// cancelled dialog returns "" and leaves the remembered path as it was.
CString CCadViewerProgram::AskDrawingFile()
{
    CWinApp* app = AfxGetApp();
    CString start = app ? app->GetProfileString("CAD", "图形文件") : CString();
    // Another drawing is chosen starting from the one open, which OK keeps.
    if (const std::shared_ptr<CCadDocument> open = Document(); open && !open->m_strPath.IsEmpty())
        start = open->m_strPath;
    CFileDialog dialog(TRUE, "dxf", start, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                       "DXF文件(*.dxf)|*.dxf||");
    dialog.m_ofn.lpstrTitle = "打开CAD图形";
    if (dialog.DoModal() != IDOK)
        return CString();
    const CString path = dialog.GetPathName();
    if (app)
        app->SaveProfileChanges(CProfileChanges().String("CAD", "图形文件", path));
    return path;
}

// Creating the program opens no window yet; it appears with the first call that needs it.
CCadProgram* CreateCadViewerProgram()
{
    return new CCadViewerProgram();
}
