#pragma once
// The program's own CAD stand-in: it asks for the drawing file, shows the drawing in a window
// painted by the drawing view's painter, and lets the user answer there: the prompt stands on the
// hint line; a click picks a point (snapped to a vertex within 7 pixels) or, while selecting,
// picks an entity; a drag selects the entities lying wholly inside it; Enter ends a selection;
// Esc cancels; "x,y[,z]" typed on the command line answers a pick. Between requests "打开" opens
// another drawing in place of the one shown, whose file the title names. The window is known to
// automation by a window handle of its own.

#include "graphics/cad_program.h"
#include "platform/geometry_types.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class CDrawView;
class QEventLoop;
class QLabel;
class QLineEdit;
class QPushButton;

class CCadViewerWindow : public QWidget {
public:
    // open: what "打开" does.
    explicit CCadViewerWindow(std::function<void()> open);
    ~CCadViewerWindow() override;

    // Shows the entities of the document (none for null), the selected ones highlighted.
    void ShowDrawing(const CCadDocument* document);
    BOOL PickPoint(const CString& prompt, CDxfVertex& point);
    BOOL GetText(const CString& prompt, CString& text);
    void Select(const CString& prompt, std::vector<const CDxfEntity*>& entities);

    CDrawView* DrawView() const { return m_view; }
    QLineEdit* CommandLine() const { return m_command; }
    QLabel* HintLine() const { return m_hint; }
    QPushButton* OpenButton() const { return m_open; }
    // The drawing point under a pixel of the drawing view (x east, y north), and the pixel of a
    // drawing point.
    CDxfVertex PointAt(const CPoint& pixel) const;
    bool PixelOf(const CDxfVertex& v, double& px, double& py) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    enum class Mode { Idle, Pick, Text, Select };

    // Waits in a local event loop until the user answers; FALSE when cancelled.
    bool Wait(Mode mode, const CString& prompt);
    void Finish(bool answered);
    void SetModal(bool modal);
    void OnCommand();
    void OnClick(const CPoint& pixel);
    void OnDrag(const CPoint& from, const CPoint& to);
    // The shown entity nearest the pixel within 7 pixels, null when none is.
    const CDxfEntity* EntityAt(const CPoint& pixel) const;

    CDrawView* m_view;
    QPushButton* m_open;
    QLabel* m_hint;
    QLineEdit* m_command;
    const CCadDocument* m_document = nullptr;
    std::vector<const CDxfEntity*> m_selection;
    Mode m_mode = Mode::Idle;
    QEventLoop* m_loop = nullptr;
    bool m_answered = false;
    CDxfVertex m_point;
    CString m_text;
    bool m_dragging = false;
    CPoint m_dragStart;
};

class CCadViewerProgram : public CCadProgram {
public:
    CCadViewerProgram();
    ~CCadViewerProgram() override;

    void Activate() override;
    void Minimize() override;
    LONGLONG WindowHandle() const override;
    BOOL PickPoint(const CString& prompt, CDxfVertex& point, BOOL basePoint) override;
    BOOL GetText(const CString& prompt, CString& text) override;
    void Select(std::vector<const CDxfEntity*>& entities) override;
    void DrawingChanged() override;

    CCadViewerWindow& Window();

protected:
    // The file dialog, starting at the drawing chosen last.
    CString AskDrawingFile() override;

private:
    std::unique_ptr<CCadViewerWindow> m_window;
};
