#include "table/flat_splitter_wnd.h"

#include "platform/gdi_objects.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSplitterHandle>

#include <algorithm>

namespace {

// Bars and pane borders are drawn flat in the dialog face colour.
QColor FaceColour()
{
    return ToQColor(GetSysColor(COLOR_3DFACE));
}

// The bar between the panes, and the border left round each pane.
constexpr int kBarWidth = 7;
constexpr int kPaneBorder = 1;

class CFlatSplitterHandle : public QSplitterHandle {
public:
    CFlatSplitterHandle(Qt::Orientation orientation, CFlatSplitterWnd* parent)
        : QSplitterHandle(orientation, parent), m_pSplitter(parent)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), FaceColour());
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QSplitterHandle::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton)
            m_pSplitter->OnBarReleased();
    }

private:
    CFlatSplitterWnd* m_pSplitter;
};

} // namespace

CFlatSplitterWnd::CFlatSplitterWnd(int rows, int columns, QWidget* parent)
    : QSplitter(rows > 1 ? Qt::Vertical : Qt::Horizontal, parent),
      m_nRows(rows > 1 ? 2 : 1),
      m_nColumns(rows > 1 ? 1 : 2)
{
    (void)columns;
    setHandleWidth(kBarWidth);
    setContentsMargins(kPaneBorder, kPaneBorder, kPaneBorder, kPaneBorder);
    setChildrenCollapsible(true);
    setOpaqueResize(true);
    // A bar the user moves sets the ideal size, which later layouts keep.
    QObject::connect(this, &QSplitter::splitterMoved, this, [this](int, int) {
        m_nIdeal[0] = sizes().value(0);
    });
}

QWidget* CFlatSplitterWnd::GetPane(int row, int column) const
{
    const int index = PaneIndex(row, column);
    return index < count() ? widget(index) : nullptr;
}

QWidget* CFlatSplitterWnd::SetPane(int row, int column, QWidget* window)
{
    const int index = PaneIndex(row, column);
    if (index < count() && widget(index) == window)
        return nullptr;
    // Panes of one splitter never trade windows.
    if (!window || indexOf(window) >= 0)
        return nullptr;
    // A splitter in a pane has this one's border round it already.
    if (auto* inner = dynamic_cast<CFlatSplitterWnd*>(window))
        inner->setContentsMargins(0, 0, 0, 0);
    const QList<int> before = sizes();
    QWidget* replaced = nullptr;
    if (index < count())
        replaced = replaceWidget(index, window);
    else
        insertWidget(std::min(index, static_cast<int>(count())), window);
    setStretchFactor(0, 0);
    if (count() > 1)
        setStretchFactor(1, 1);
    if (before.size() == count())
        setSizes(before);
    return replaced;
}

void CFlatSplitterWnd::SetColumnInfo(int column, int ideal, int minimum)
{
    if (m_nColumns < 2 || column < 0 || column > 1)
        return;
    m_nIdeal[column] = ideal;
    m_nMinimum[column] = minimum;
}

void CFlatSplitterWnd::SetRowInfo(int row, int ideal, int minimum)
{
    if (m_nRows < 2 || row < 0 || row > 1)
        return;
    m_nIdeal[row] = ideal;
    m_nMinimum[row] = minimum;
}

void CFlatSplitterWnd::GetColumnInfo(int column, int& current, int& minimum) const
{
    const QList<int> present = sizes();
    current = (m_nColumns > 1 && column >= 0 && column < present.size()) ? present[column] : 0;
    minimum = (column >= 0 && column < 2) ? m_nMinimum[column] : 0;
}

void CFlatSplitterWnd::GetRowInfo(int row, int& current, int& minimum) const
{
    const QList<int> present = sizes();
    current = (m_nRows > 1 && row >= 0 && row < present.size()) ? present[row] : 0;
    minimum = (row >= 0 && row < 2) ? m_nMinimum[row] : 0;
}

int CFlatSplitterWnd::Extent() const
{
    const QRect inside = contentsRect();
    const int whole = orientation() == Qt::Horizontal ? inside.width() : inside.height();
    return std::max(0, whole - (count() > 1 ? handleWidth() : 0));
}

void CFlatSplitterWnd::RecalcLayout()
{
    if (count() < 2)
        return;
    const int extent = Extent();
    // An ideal size below the minimum is too small to see.
    int first = m_nIdeal[0] < m_nMinimum[0] ? 0 : m_nIdeal[0];
    first = std::clamp(first, 0, extent);
    setSizes({first, extent - first});
}

void CFlatSplitterWnd::OnBarReleased()
{
    if (count() < 2)
        return;
    const bool columns = orientation() == Qt::Horizontal;
    const int whole = columns ? width() : height();
    // The far end's room wins over the near pane's: a window too small for both gives the near
    // pane less than its 44 (70) pixels.
    const int first = std::min(std::max(sizes().value(0), columns ? 44 : 70), whole - (columns ? 20 : 40));
    m_nIdeal[0] = std::max(first, 0);
    m_nMinimum[0] = 0;
    RecalcLayout();
}

QSplitterHandle* CFlatSplitterWnd::createHandle()
{
    return new CFlatSplitterHandle(orientation(), this);
}

void CFlatSplitterWnd::paintEvent(QPaintEvent*)
{
    // What the panes leave uncovered is their border.
    QPainter painter(this);
    painter.fillRect(rect(), FaceColour());
}

void CFlatSplitterWnd::resizeEvent(QResizeEvent* event)
{
    QSplitter::resizeEvent(event);
    update();
}
