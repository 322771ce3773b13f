#pragma once
// The CAD program the system drives. No CAD program runs here, so a stand-in of our own plays it:
// it holds the open drawing (read from a DXF file, or new), lets the user pick points, type texts
// and select entities, and saves what the system added when a connection that wrote is released.
// One object serves the whole process and can be replaced: the program's stand-in shows the
// drawing in a viewer window, tests install a scripted one.

#include "graphics/dxf_drawing.h"
#include "platform/cstring.h"
#include "platform/types.h"

#include <cstddef>
#include <memory>
#include <vector>

// An entity handed out by the stand-in: valid while the drawing it lies in lives.
using CCadEntity = const CDxfEntity*;

// A drawing open in the stand-in and the file it belongs to.
class CCadDocument {
public:
    CDxfDrawing m_drawing;
    CString m_strPath;              // empty for a new drawing that was never saved
    std::size_t m_nSavedEntities = 0; // entities below are in the file already

    bool HasUnsavedEntities() const { return m_drawing.m_entities.size() > m_nSavedEntities; }
    // Adds an entity; the layer joins the layer table when it is new.
    CCadEntity Add(CDxfEntity entity);
    // Saves the added entities: a new drawing is written whole to the path the user is asked for,
    // an opened one gets them inserted into its file with every byte of that file kept. The
    // reason when it failed; "" also when the user chose no file.
    CString Save();

private:
    CString SaveNewDrawing();
    CString InsertIntoFile();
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

    // The window of the program to the front, or out of the way.
    virtual void Activate() {}
    virtual void Minimize() {}
    // The user picks a point, answering the prompt; FALSE when cancelled.
    virtual BOOL PickPoint(const CString& prompt, CDxfVertex& point) = 0;
    // The user types a text; FALSE when cancelled.
    virtual BOOL GetText(const CString& prompt, CString& text) = 0;
    // The user selects entities of the document; an empty list when cancelled or none chosen.
    virtual void Select(const CString& prompt, std::vector<CCadEntity>& entities) = 0;
    // The document changed (opened, added to, closed): a shown drawing is painted again.
    virtual void DrawingChanged() {}

protected:
    // Asks the user for a drawing file to open; "" when none was chosen.
    virtual CString AskDrawingFile() { return CString(); }

private:
    std::shared_ptr<CCadDocument> m_document;
};

// The process's stand-in; with none installed the program's own with its viewer window.
CCadProgram& GetCadProgram();
// Installs a stand-in (null for the program's own) and returns the one installed before.
CCadProgram* SetCadProgram(CCadProgram* program);
// The program's own stand-in, made on first use (defined with its viewer window).
CCadProgram* CreateCadViewerProgram();
