#pragma once
// The CAD program of a test: answers picks, typed texts and selections from a script queued
// beforehand, records every prompt and command-line message, counts how often its window was
// brought up or put away, and records the window handles brought to the top. A question whose
// answer is not the next one queued fails the test and is cancelled, so a test never waits.
// Install it for a scope with CadProgramScope.

#include "graphics/cad_program.h"
#include "platform/tick_clock.h"
#include "platform/window_handles.h"

#include <deque>
#include <vector>

// The clock of a test with a CAD program: a millisecond passes at every look at it, and a wait is
// recorded instead of waited.
class CScriptedClock : public CTickClock {
public:
    DWORD TickCount() override { return m_tick++; }
    void Sleep(DWORD milliseconds) override { m_waits.push_back(milliseconds); }

    DWORD m_tick = 1000;
    std::vector<DWORD> m_waits;
};

class CScriptedCadProgram : public CCadProgram {
public:
    // The window handle its automation hands out; the window answers to its low 32 bits.
    explicit CScriptedCadProgram(LONGLONG windowHandle = 0x42);
    ~CScriptedCadProgram() override;

    void QueuePoint(double x, double y, double z = 0.0);
    void QueueText(const CString& text);
    // The entities at these indexes of the open drawing, in this order.
    void QueueSelection(std::vector<int> indexes);
    void QueueSelectAllVisible();
    // The next pick, text or selection is cancelled.
    void QueueCancel();
    // The drawing the user opens when asked for one.
    void QueueDrawingFile(const CString& path);
    // A new open drawing holding these entities, all counted as saved already.
    std::shared_ptr<CCadDocument> OpenDrawingOf(std::vector<CDxfEntity> entities);

    BOOL PickPoint(const CString& prompt, CDxfVertex& point, BOOL basePoint) override;
    BOOL GetText(const CString& prompt, CString& text) override;
    void Select(std::vector<const CDxfEntity*>& entities) override;
    void Prompt(const CString& message) override;
    void Activate() override { ++m_nActivations; }
    void Minimize() override { ++m_nMinimizations; }
    LONGLONG WindowHandle() const override { return m_windowHandle; }

    std::vector<CString> m_prompts;
    int m_nActivations = 0;
    int m_nMinimizations = 0;
    std::vector<HWND> m_broughtToTop;
    // The base point of each pick, (nan, nan, nan) where none was given.
    std::vector<CDxfVertex> m_basePoints;
    // Installed while the program lives.
    CScriptedClock m_clock;

protected:
    CString AskDrawingFile() override;

private:
    enum class Kind { Point, Text, Selection, AllVisible, Cancel, DrawingFile };
    struct Answer {
        Kind kind;
        CDxfVertex point;
        CString text;
        std::vector<int> indexes;
    };
    // The next answer when it is of the kind asked (or a cancel); false, failing the test, else.
    bool Take(Kind kind, Answer& answer);

    std::deque<Answer> m_answers;
    LONGLONG m_windowHandle;
    CTickClock* m_previousClock;
};

// The calls the CAD program's automation objects logged, one text each in the form
// "ModelSpace 0x62D call(r8[1,2,0], r8[3,4,0])": the object, the dispatch id, get, put or call,
// and the arguments by type ("i4 3", "r8 2.5", "true", "\"text\"", "missing", "i2[60]",
// "var[\"0\"]").
std::vector<CString> CallTexts(const CCadProgram& program);

// An entity of the type with these points, layer and text.
CDxfEntity MakeCadEntity(DxfEntityType type, std::vector<CDxfVertex> points, const char* layer = "0",
                         const char* text = "");

class CadProgramScope {
public:
    explicit CadProgramScope(CCadProgram* program) : m_previous(SetCadProgram(program)) {}
    ~CadProgramScope() { SetCadProgram(m_previous); }
    CadProgramScope(const CadProgramScope&) = delete;
    CadProgramScope& operator=(const CadProgramScope&) = delete;

private:
    CCadProgram* m_previous;
};
