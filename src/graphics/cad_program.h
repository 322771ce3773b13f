#pragma once
// The CAD program the system drives. No CAD program runs here, so a stand-in of our own plays it:
// it holds the open drawing (read from a DXF file, or new), lets the user pick points, type texts
// and select entities, and saves what the system added when a connection lets the drawing go.
// The system reaches it only through its automation objects (cad_automation.h). One object serves
// the whole process and can be replaced: the program's stand-in shows the drawing in a viewer
// window, tests install a scripted one.

#include "graphics/dxf_drawing.h"
#include "platform/cstring.h"
#include "platform/ole_dispatch_driver.h"
#include "platform/types.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// One call an automation object of the stand-in received.
struct CCadCall {
    CString object; // "Application", "Document", "Utility", "ModelSpace", "Layers", "Layer",
                    // "SelectionSets", "SelectionSet" or "Entity"
    DISPID id;
    WORD kind; // DISPATCH_METHOD, DISPATCH_PROPERTYGET or DISPATCH_PROPERTYPUT
    std::vector<COleVariant> args;
};

// A drawing open in the stand-in and the file it belongs to.
class CCadDocument {
public:
    CDxfDrawing m_drawing;
    CString m_strPath;              // empty for a new drawing that was never saved
    std::size_t m_nSavedEntities = 0; // entities below are in the file already
    std::set<CString> m_selectionSetNames; // every selection set made in the drawing stays

    bool HasUnsavedEntities() const { return m_drawing.m_entities.size() > m_nSavedEntities; }
    // Adds an entity; the layer joins the layer table when it is new.
    CDxfEntity* Add(CDxfEntity entity);
    // Saves the added entities: a new drawing is written whole to the path the user is asked for,
    // an opened one gets them inserted into its file with every byte of that file kept. The
    // reason when it failed; "" also when the user chose no file.
    CString Save();
    // Reads the DXF file at path into the drawing; the reason when it cannot be read.
    CString Read(const CString& path);

private:
    CString SaveNewDrawing();
    CString InsertIntoFile();
    CString InsertInto(std::string_view bytes);

    // The file as the document last read or wrote it, and its places as a reading of its header and
    // tables gives them: a save into the same bytes finds them without reading the file again.
    std::optional<std::string> m_fileBytes;
    CDxfDrawing m_file;
};

class CCadProgram {
public:
    virtual ~CCadProgram() = default;

    // The open drawing, null when none is open.
    std::shared_ptr<CCadDocument> Document() const { return m_document; }
    // Opens the DXF file; the reason when it cannot be read, and the open drawing stays.
    CString OpenDrawing(const CString& path);
    // A new, empty drawing that is asked a file name when it is first saved.
    std::shared_ptr<CCadDocument> NewDrawing();
    void CloseDrawing();
    // Lets the user open a drawing when none is open; the drawing, or null.
    std::shared_ptr<CCadDocument> RequireDrawing();
    // Lets the user open another drawing in place of the open one, which stays when no file is
    // chosen, the file cannot be read or the user keeps it for its unsaved entities. TRUE when
    // the chosen drawing is open.
    BOOL ChooseDrawing();

    // The window of the program to the front, or out of the way.
    virtual void Activate() {}
    virtual void Minimize() {}
    // The handle of the program's main window, as its automation hands it out.
    virtual LONGLONG WindowHandle() const { return 0; }
    // A message on the command line; the next selection shows it as its request.
    virtual void Prompt(const CString& message) { m_strPrompt = message; }
    // The user picks a point, answering the prompt; point comes in as the base point, or with
    // basePoint FALSE as none. FALSE when cancelled.
    virtual BOOL PickPoint(const CString& prompt, CDxfVertex& point, BOOL basePoint) = 0;
    // The user types a text; FALSE when cancelled.
    virtual BOOL GetText(const CString& prompt, CString& text) = 0;
    // The user selects entities of the document, answering the last prompt; an empty list when
    // cancelled or none chosen.
    virtual void Select(std::vector<const CDxfEntity*>& entities) = 0;
    // The document changed (opened, added to, closed): a shown drawing is painted again.
    virtual void DrawingChanged() {}

    // What tests ask of the automation objects: a log of every call, entity creations that give
    // no entity, and calls that fail with an automation error.
    void LogCalls(bool on) { m_bLogCalls = on; }
    const std::vector<CCadCall>& Calls() const { return m_calls; }
    void ClearCalls() { m_calls.clear(); }
    void RefuseEntities(int count) { m_nRefusedEntities = count; }
    // The next call of member id of that kind on the object fails with the message.
    void FailCall(const CString& object, DISPID id, WORD kind, const CString& message);

    // Called by the automation objects before each call: S_OK, or DISP_E_EXCEPTION with the
    // planned failure in exception.
    HRESULT BeforeCall(const char* object, DISPID id, WORD kind, const DISPPARAMS* params,
                       EXCEPINFO* exception);
    // TRUE when this entity creation is to give no entity.
    BOOL TakeRefusal();
    const CString& PromptText() const { return m_strPrompt; }

protected:
    // Asks the user for a drawing file to open, starting at the open drawing's; "" when none was
    // chosen.
    virtual CString AskDrawingFile() { return CString(); }

private:
    // Makes the document the open drawing.
    void Show(std::shared_ptr<CCadDocument> document);
    // Asks what becomes of the open drawing's unsaved entities; FALSE when it is to stay open.
    BOOL LetDrawingGo();

    struct PlannedFailure {
        CString object;
        DISPID id;
        WORD kind;
        CString message;
    };

    std::shared_ptr<CCadDocument> m_document;
    CString m_strPrompt;
    bool m_bLogCalls = false;
    std::vector<CCadCall> m_calls;
    int m_nRefusedEntities = 0;
    std::vector<PlannedFailure> m_failures;
};

// The process's stand-in; with none installed the program's own with its viewer window.
CCadProgram& GetCadProgram();
// Installs a stand-in (null for the program's own) and returns the one installed before.
CCadProgram* SetCadProgram(CCadProgram* program);
// The program's own stand-in, made on first use (defined with its viewer window).
CCadProgram* CreateCadViewerProgram();
