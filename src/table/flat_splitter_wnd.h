#pragma once
// The splitter of the main frame: a static grid of one row or one column of two panes, its bars
// and the border round its panes drawn flat. Panes are filled and emptied by window; sizes follow
// the class library's rule that every pane but the last takes its ideal size and the last takes
// what remains. A bar released by the user leaves the first pane at least 44 pixels (70 from the
// top) as long as the window keeps 20 (40) beyond it.

#include <QSplitter>

class QSplitterHandle;

class CFlatSplitterWnd : public QSplitter {
public:
    // One row with two columns, or two rows with one column.
    CFlatSplitterWnd(int rows, int columns, QWidget* parent = nullptr);

    int GetRowCount() const { return m_nRows; }
    int GetColumnCount() const { return m_nColumns; }

    // The window shown in a pane, null when the pane is empty.
    QWidget* GetPane(int row, int column) const;
    // Puts a window into a pane and returns the one it replaces, which is no longer a child of the
    // splitter (and hidden), or null. A window already in the other pane stays there.
    QWidget* SetPane(int row, int column, QWidget* window);

    void SetColumnInfo(int column, int ideal, int minimum);
    void SetRowInfo(int row, int ideal, int minimum);
    // The present size of a pane and its minimum.
    void GetColumnInfo(int column, int& current, int& minimum) const;
    void GetRowInfo(int row, int& current, int& minimum) const;
    // Lays the panes out from their ideal sizes.
    void RecalcLayout();

    // Applies the drag limits; run when the user releases a bar.
    void OnBarReleased();

protected:
    QSplitterHandle* createHandle() override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int PaneIndex(int row, int column) const { return m_nRows > 1 ? row : column; }
    int Extent() const;

    int m_nRows;
    int m_nColumns;
    int m_nIdeal[2] = {0, 0};
    int m_nMinimum[2] = {0, 0};
};
