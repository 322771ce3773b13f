/*
 * Plays the CAD program from prepared answers. The Queue methods append to one deque, and
 * PickPoint, GetText and Select draw from its front through Take, so a test has to queue answers
 * in the order the code under test asks for them. AskDrawingFile looks at the front itself and
 * takes it only when it is a drawing file. Construction installs the test clock and a window
 * handle callback, and destruction puts the former clock back and empties the callback. CallTexts
 * turns logged automation calls into strings a test can compare.
 */
#include "scripted_cad_program.h"

#include "platform/codepage.h"

#include <gtest/gtest.h>

#include <limits>

// Members are initialised in the order the class declares them, so m_clock is complete when
// SetTickClock receives its address. Keep m_previousClock declared after it.
CScriptedCadProgram::CScriptedCadProgram(LONGLONG windowHandle)
    : m_windowHandle(windowHandle), m_previousClock(SetTickClock(&m_clock))
{
    // Going through the unsigned type makes the mask plain: 0x100000042 gives 0x42, and -1 gives
    // 0xFFFFFFFF.
    const HWND handle = static_cast<HWND>(static_cast<ULONGLONG>(windowHandle) & 0xFFFFFFFFu);
    // The callback holds this, so it must not stay registered after the object is gone; the
    // destructor replaces it.
    RegisterWindowHandle(handle, [this, handle] { m_broughtToTop.push_back(handle); });
}

// Each program restores the clock it found, so nested programs have to be destroyed in reverse
// order of creation.
CScriptedCadProgram::~CScriptedCadProgram()
{
    SetTickClock(m_previousClock);
    RegisterWindowHandle(static_cast<HWND>(static_cast<ULONGLONG>(m_windowHandle) & 0xFFFFFFFFu), {});
}

void CScriptedCadProgram::QueuePoint(double x, double y, double z)
{
    m_answers.push_back({Kind::Point, {x, y, z, 0.0}, CString(), {}});
}

void CScriptedCadProgram::QueueText(const CString& text)
{
    m_answers.push_back({Kind::Text, {}, text, {}});
}

// The indexes are not checked here but in Select, against the drawing open at that moment.
void CScriptedCadProgram::QueueSelection(std::vector<int> indexes)
{
    m_answers.push_back({Kind::Selection, {}, CString(), std::move(indexes)});
}

// Which entities are visible is worked out when Select runs, so entities added after this call
// count too.
void CScriptedCadProgram::QueueSelectAllVisible()
{
    m_answers.push_back({Kind::AllVisible, {}, CString(), {}});
}

// Take accepts a cancel for whichever kind it is asked for; AskDrawingFile leaves it in the queue.
void CScriptedCadProgram::QueueCancel()
{
    m_answers.push_back({Kind::Cancel, {}, CString(), {}});
}

void CScriptedCadProgram::QueueDrawingFile(const CString& path)
{
    m_answers.push_back({Kind::DrawingFile, {}, path, {}});
}

std::shared_ptr<CCadDocument> CScriptedCadProgram::OpenDrawingOf(std::vector<CDxfEntity> entities)
{
    std::shared_ptr<CCadDocument> document = NewDrawing();
    for (CDxfEntity& e : entities)
        document->Add(std::move(e));
    // Taken after the loop, so that the count covers the entities just added.
    document->m_nSavedEntities = document->m_drawing.m_entities.size();
    return document;
}

namespace {

// The value is read through a pointer of the type that vt names, so the two must agree. A VT_I4 of
// 3 gives "i4 3"; a type not listed gives only its number.
CString ValueText(VARTYPE vt, const void* value)
{
    CString text;
    switch (vt) {
    case VT_I2: text.Format("i2 %d", *static_cast<const SHORT*>(value)); break;
    case VT_I4: text.Format("i4 %d", static_cast<int>(*static_cast<const LONG*>(value))); break;
    case VT_I8: text.Format("i8 %lld", static_cast<long long>(*static_cast<const LONGLONG*>(value))); break;
    case VT_R8: text.Format("r8 %g", *static_cast<const double*>(value)); break;
    case VT_BOOL: text = *static_cast<const VARIANT_BOOL*>(value) ? "true" : "false"; break;
    case VT_BSTR: text = "\"" + BstrToGbk(*static_cast<const BSTR*>(value)) + "\""; break;
    default: text.Format("vt%d", vt); break;
    }
    return text;
}

// Arrays recurse once per element: 1, 2, 0 as VT_R8 become "r8 1", "r8 2", "r8 0", lose their
// prefix and join to "r8[1,2,0]".
CString ArgumentText(const VARIANT& v)
{
    if (v.vt & VT_ARRAY) {
        const VARTYPE element = static_cast<VARTYPE>(v.vt & ~VT_ARRAY);
        CString text = element == VT_R8 ? "r8[" : element == VT_I2 ? "i2[" : "var[";
        // Only the first dimension is walked, from index 0. A null array gives empty brackets.
        for (ULONG i = 0; v.parray && i < v.parray->rgsabound[0].cElements; ++i) {
            const LONG index = static_cast<LONG>(i);
            COleVariant item;
            item.vt = element;
            // A VARIANT element fills the whole item, type included. Other elements are bare
            // values, so they go into the union, whose members share one address, and the type set
            // above tells how to read them.
            if (element == VT_VARIANT)
                SafeArrayGetElement(v.parray, &index, &item);
            else
                SafeArrayGetElement(v.parray, &index, &item.llVal);
            CString one = ArgumentText(item);
            // Elements of a number array stand without their type.
            if (element != VT_VARIANT)
                one = one.Mid(one.Find(' ') + 1);
            text += (i ? "," : "") + one;
        }
        return text + "]";
    }
    switch (v.vt) {
    case VT_EMPTY: return "empty";
    // Automation passes an omitted optional argument as VT_ERROR with this code.
    case VT_ERROR: return v.scode == DISP_E_PARAMNOTFOUND ? "missing" : "error";
    case VT_DISPATCH: return "object";
    default: return ValueText(v.vt, &v.llVal);
    }
}

} // namespace

std::vector<CString> CallTexts(const CCadProgram& program)
{
    std::vector<CString> texts;
    for (const CCadCall& call : program.Calls()) {
        CString text;
        // The cast prints a negative dispatch id as 32 bits, so -4 reads 0xFFFFFFFC.
        text.Format("%s 0x%X %s(", call.object.GetString(), static_cast<unsigned>(call.id),
                    call.kind == DISPATCH_PROPERTYGET ? "get" : call.kind == DISPATCH_PROPERTYPUT ? "put" : "call");
        for (std::size_t i = 0; i < call.args.size(); ++i)
            text += (i ? ", " : "") + ArgumentText(call.args[i]);
        texts.push_back(text + ")");
    }
    return texts;
}

CDxfEntity MakeCadEntity(DxfEntityType type, std::vector<CDxfVertex> points, const char* layer,
                         const char* text)
{
    CDxfEntity e;
    e.type = type;
    e.points = std::move(points);
    e.layer = layer;
    e.text = text;
    return e;
}

bool CScriptedCadProgram::Take(Kind kind, Answer& answer)
{
    if (m_answers.empty()) {
        ADD_FAILURE() << "the CAD program was asked with no answer queued";
        return false;
    }
    // The answer leaves the queue before its kind is checked, so a mismatch uses it up and the
    // next question meets the one after it.
    answer = m_answers.front();
    m_answers.pop_front();
    const bool selection = kind == Kind::Selection && answer.kind == Kind::AllVisible;
    if (answer.kind != kind && answer.kind != Kind::Cancel && !selection) {
        ADD_FAILURE() << "the CAD program's next answer is of another kind";
        return false;
    }
    // A cancel returns false like a mismatch, but without failing the test.
    return answer.kind != Kind::Cancel;
}

BOOL CScriptedCadProgram::PickPoint(const CString& prompt, CDxfVertex& point, BOOL basePoint)
{
    m_prompts.push_back(prompt);
    const double none = std::numeric_limits<double>::quiet_NaN();
    // The point is read here as the base point, before the answer overwrites it. NaN equals
    // nothing, itself included, so a test must check for a missing base with isnan.
    m_basePoints.push_back(basePoint ? point : CDxfVertex{none, none, none, 0.0});
    Answer answer;
    if (!Take(Kind::Point, answer))
        return FALSE;
    point = answer.point;
    return TRUE;
}

// The prompt is logged even if no answer follows, and text keeps its value on FALSE.
BOOL CScriptedCadProgram::GetText(const CString& prompt, CString& text)
{
    m_prompts.push_back(prompt);
    Answer answer;
    if (!Take(Kind::Text, answer))
        return FALSE;
    text = answer.text;
    return TRUE;
}

void CScriptedCadProgram::Prompt(const CString& message)
{
    CCadProgram::Prompt(message);
    m_prompts.push_back(message);
}

// The results point into the open drawing's own entities, so they hold only while that list is
// unchanged.
void CScriptedCadProgram::Select(std::vector<const CDxfEntity*>& entities)
{
    entities.clear();
    Answer answer;
    const std::shared_ptr<CCadDocument> document = Document();
    // Take comes first, so the answer is used up even when no drawing is open.
    if (!Take(Kind::Selection, answer) || !document)
        return;
    const CDxfDrawing& drawing = document->m_drawing;
    if (answer.kind == Kind::AllVisible) {
        for (const CDxfEntity& entity : drawing.m_entities)
            if (drawing.IsShown(entity))
                entities.push_back(&entity);
        return;
    }
    // A bad index throws from at(); a negative one becomes a huge unsigned number and throws too.
    // Repeated indexes give repeated entities.
    for (const int i : answer.indexes)
        entities.push_back(&drawing.m_entities.at(static_cast<std::size_t>(i)));
}

// Unlike the other questions this one does not fail the test: with no drawing file at the front it
// returns an empty path and leaves the queue as it was.
CString CScriptedCadProgram::AskDrawingFile()
{
    if (m_answers.empty() || m_answers.front().kind != Kind::DrawingFile)
        return CString();
    const CString path = m_answers.front().text;
    m_answers.pop_front();
    return path;
}
