// Painting a drawing of 100,000 entities into a full-HD off-screen image: zoomed to show about a
// tenth of it (texts shown) and fitted whole (texts hidden by their size), by one painter and by
// the view's bands at once. The reference draws only the lines and polyline segments, all of
// them, straight through QPainter. Dragging a zoom window over the shown drawing repaints from
// the kept picture; its reference copies the whole picture once. A frame at a new place after a
// pan costs at most half as much again as a repaint of one place ("pan_vs_repaint").

#include "graphics/draw_view.h"
#include "platform/cdc.h"
#include "support/figures.h"
#include "support/widget_benchmarks.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <random>

namespace draw_paint_bench {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr double kNorth = 6000.0; // metres
constexpr double kEast = 10000.0;

// The view ends in main, before the application object.
std::unique_ptr<CDrawView> g_view;
int g_viewTimes = 0;

// 70,000 lines, 5,000 polylines of 20 vertices, 15,000 texts, 5,000 station marks, 2,500
// circles and 2,500 arcs on five layers, spread evenly; `times` as many of each on the same
// ground.
CDrawView& Drawing(int times = 1)
{
    if (!g_view || g_viewTimes != times) {
        g_view = std::make_unique<CDrawView>();
        g_viewTimes = times;
        CDrawView* v = g_view.get();
        v->resize(kWidth, kHeight);
        v->NewDrawing(1);
        // Texts of 3 mm at 1:2000 show when zoomed to a tenth and hide when fitted whole.
        v->m_dScale = 2000;
        v->m_dTextHeight = 30;
        v->m_bFixedTextHeight = 0;
        std::mt19937 random(17);
        std::uniform_real_distribution<double> north(0.0, kNorth);
        std::uniform_real_distribution<double> east(0.0, kEast);
        std::uniform_real_distribution<double> step(-25.0, 25.0);
        const char* layers[] = {"道路", "建筑", "水系", "植被", "管线"};
        for (int i = 0; i < 5; ++i)
            v->SetLayer(layers[i], 1, i + 1, i % 3 == 0 ? 0 : 10 + i, 0);
        v->ReserveLines(70000 * times);
        for (int i = 0; i < 70000 * times; ++i) {
            const double x = north(random);
            const double y = east(random);
            v->AddLine(layers[i % 5], x, y, x + step(random), y + step(random));
        }
        v->TrimLines();
        for (int i = 0; i < 5000 * times; ++i) {
            const int n = v->AddPolyLine(layers[i % 5]);
            double x = north(random);
            double y = east(random);
            for (int k = 0; k < 20; ++k) {
                v->AddPolyLineVertex(x, y, k % 4 == 1 ? 0.3 : 0.0, n);
                x += step(random);
                y += step(random);
            }
        }
        v->ReserveTexts(15000 * times);
        for (int i = 0; i < 15000 * times; ++i) {
            CString text;
            text.Format("K%d+%03d", i / 1000, i % 1000);
            v->AddText(layers[i % 5], text, north(random), east(random), 1 + i % 3, 0.0, 0);
        }
        v->TrimTexts();
        v->ReserveStationMarks(5000 * times);
        for (int i = 0; i < 5000 * times; ++i) {
            CString text;
            text.Format("K%d+%03d", i / 100, i % 100 * 10);
            v->AddStationMark(layers[i % 5], north(random), east(random), text, "", 1 + i % 7,
                              i * 0.01, 1, 0.0);
        }
        v->TrimStationMarks();
        for (int i = 0; i < 2500 * times; ++i) {
            const double x = north(random);
            const double y = east(random);
            v->AddCircle(layers[i % 5], x, y, 5 + i % 15);
            v->AddArc(layers[i % 5], x, y, x + 10, y, x, y + 10, 10, 1);
        }
    }
    return *g_view;
}

QImage MakeImage()
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    return image;
}

// Fitted whole, or zoomed in about the middle by the square root of ten (a tenth of the area).
void SetZoom(CDrawView& view, bool tenth)
{
    view.ZoomAll();
    if (!tenth)
        return;
    const double factor = view.m_dViewFactor;
    view.SetViewScale(view.m_dViewScale / std::sqrt(10.0));
    const double grow = view.m_dViewFactor / factor;
    // The middle of the window stays where it is.
    const double mx = kWidth / 2.0 * 2.645;
    const double my = -kHeight / 2.0 * 2.645;
    view.m_nOriginX = static_cast<int>(mx - (mx - view.m_nOriginX) * grow);
    view.m_nOriginY = static_cast<int>(my - (my - view.m_nOriginY) * grow);
}

void PaintFrame(benchmark::State& state, bool tenth)
{
    CDrawView& view = Drawing();
    SetZoom(view, tenth);
    const int defaultBands = view.m_nPaintBands;
    if (state.range(0) > 0)
        view.m_nPaintBands = static_cast<int>(state.range(0));
    QImage image = MakeImage();
    for (auto _ : state) {
        CDC dc(&image);
        view.OnDraw(&dc);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["scale"] = view.m_dViewScale;
    state.counters["bands"] = view.m_nPaintBands;
    view.m_nPaintBands = defaultBands;
}

void PaintTenth(benchmark::State& state)
{
    PaintFrame(state, true);
}
// Argument 1: one painter; 0: the view's bands, one per core. Time is wall time, CPU that of all
// threads.
BENCHMARK(PaintTenth)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

void PaintWhole(benchmark::State& state)
{
    PaintFrame(state, false);
}
BENCHMARK(PaintWhole)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// Frames of the drawing of 100,000 or 200,000 entities zoomed to a tenth, each a drag of about
// 40 pixels further than the one before (right, then down, never back), against as many repaints
// of the last place, in one run.
void PanFrame(benchmark::State& state)
{
    constexpr int kFrames = 30;
    constexpr int kDrag = 106; // logical units: 40 pixels and a little, as a mouse drags
    CDrawView& view = Drawing(static_cast<int>(state.range(0)));
    QImage image = MakeImage();
    const auto paint = [&] {
        CDC dc(&image);
        view.OnDraw(&dc);
        benchmark::DoNotOptimize(image.constBits());
    };
    const auto seconds = [](auto start) {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    for (auto _ : state) {
        SetZoom(view, true);
        paint();
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kFrames; ++i) {
            (i < kFrames / 2 ? view.m_nOriginX : view.m_nOriginY) += kDrag;
            paint();
        }
        const double pan = seconds(start) / kFrames;
        start = std::chrono::steady_clock::now();
        for (int i = 0; i < kFrames; ++i)
            paint();
        const double repaint = seconds(start) / kFrames;
        state.SetIterationTime(pan);
        figures::Limit(state, "pan_vs_repaint", pan / repaint, 1.5);
    }
}
BENCHMARK(PanFrame)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// A mouse move with the zoom window's rubber band, and the repaint it asks for.
void RubberBandMove(benchmark::State& state)
{
    CDrawView& view = Drawing();
    SetZoom(view, true);
    view.show();
    view.repaint();
    view.m_nTool = CDrawView::ID_DRAW_ZOOM_WINDOW;
    const auto send = [&view](QEvent::Type type, QPoint at, Qt::MouseButton button) {
        QMouseEvent event(type, QPointF(at), QPointF(view.mapToGlobal(at)), button, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&view, &event);
    };
    send(QEvent::MouseButtonPress, QPoint(200, 200), Qt::LeftButton);
    int step = 0;
    for (auto _ : state) {
        ++step;
        send(QEvent::MouseMove, QPoint(600 + step % 400, 500 + step % 300), Qt::NoButton);
        QApplication::processEvents();
    }
    send(QEvent::MouseButtonRelease, QPoint(200, 200), Qt::LeftButton);
    view.hide();
    view.m_nTool = -1;
}
BENCHMARK(RubberBandMove)->Unit(benchmark::kMillisecond);

// One copy of a whole full-HD picture.
void ReferenceImageCopy(benchmark::State& state)
{
    const QImage picture = MakeImage();
    QImage target = MakeImage();
    for (auto _ : state) {
        QPainter painter(&target);
        painter.drawImage(0, 0, picture);
        painter.end();
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(ReferenceImageCopy)->Unit(benchmark::kMillisecond);

// Every line and polyline segment drawn through QPainter with the same mapping, nothing culled.
void ReferenceAllLines(benchmark::State& state)
{
    CDrawView& view = Drawing();
    SetZoom(view, true);
    QImage image = MakeImage();
    const double scale = 1000.0 / 2645.0;
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setPen(QPen(Qt::black, 0));
        painter.setTransform(QTransform(scale, 0, 0, -scale, 0, 0));
        for (const CDrawView::CLine& line : view.m_arrLines) {
            double x1, y1, x2, y2;
            view.WorldToLogical(line.m_ptStart, &x1, &y1);
            view.WorldToLogical(line.m_ptEnd, &x2, &y2);
            painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
        }
        for (const CDrawView::CPolyLine& poly : view.m_arrPolyLines) {
            QPolygonF points;
            for (int i = 0; i < poly.m_arrX.GetSize(); ++i) {
                CPtEx pt;
                pt.x = poly.m_arrX[i];
                pt.y = poly.m_arrY[i];
                double x, y;
                view.WorldToLogical(pt, &x, &y);
                points << QPointF(x, y);
            }
            painter.drawPolyline(points);
        }
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(ReferenceAllLines)->Unit(benchmark::kMillisecond);

const bool g_released = ReleaseBeforeExit([] {
    g_view.reset();
});

} // namespace draw_paint_bench
