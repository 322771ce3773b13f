#pragma once
// What the document asks of the frame and the views, so that it includes no window header. The
// application registers its answer at start-up; without one (a test without windows) the document
// shows nothing, keeps the graphics section as read and writes no automatic backup.

#include "platform/cstring.h"

class CCryptFile;
class QWidget;
struct CSectionReadStatus;

class CDocumentViews {
public:
    // The frame, which the document's dialogs open over; null while there is none.
    virtual QWidget* MainWindow() = 0;
    // The rows the setting-out and inspection views hold, emptied for a new project.
    virtual void ResetViewRecords() = 0;
    // A new project is shown: no table in the data-input view, the navigation trees built anew on
    // the whole line, the frame's default layout, the main drawing view's default settings, and
    // no drawing in the second drawing view.
    virtual void ShowNewProject() = 0;
    // The navigation panel follows the document: its routes, title and lock state.
    virtual void RefreshNavigation() = 0;
    // The navigation panel's route list follows the project's file and folder.
    virtual void ShowRoutes() = 0;

    // The main drawing view's settings and layers, which are the graphics section; false where
    // no drawing view holds them.
    virtual bool ReadDrawingSettings(CCryptFile& file, CSectionReadStatus& status) = 0;
    virtual bool WriteDrawingSettings(CCryptFile& file) = 0;
    // The local setting-out section, after its marker line; false where no setting-out view holds
    // it.
    virtual bool ReadLocalSetoutSection(CCryptFile& file, CSectionReadStatus& status) = 0;
    virtual bool WriteLocalSetoutSection(CCryptFile& file) = 0;
    // The inspection records' section, after its marker line (current or old); false where no
    // inspection view holds it.
    virtual bool ReadInspectionSection(CCryptFile& file, CSectionReadStatus& status) = 0;
    virtual bool WriteInspectionSection(CCryptFile& file) = 0;
    // The traverse section, after its marker line; false where no adjustment view holds it.
    virtual bool ReadTraverseSection(CCryptFile& file, CSectionReadStatus& status) = 0;
    virtual bool WriteTraverseSection(CCryptFile& file) = 0;
    // The survey tools' section, after its marker line; false where no tools view holds it.
    virtual bool ReadToolsSection(CCryptFile& file, CSectionReadStatus& status) = 0;
    virtual bool WriteToolsSection(CCryptFile& file) = 0;

    // The combined route drawing in the main drawing view: whether there is one to draw in; a
    // new plan drawing for the routes; a route's name at the start or the end of its centre line.
    virtual bool HasDrawingView() = 0;
    virtual void StartRouteDrawing() = 0;
    virtual void AddRouteName(const CString& name, double x, double y, double azimuth,
                              bool atStart) = 0;

protected:
    CDocumentViews() = default;
    CDocumentViews(const CDocumentViews&) = default;
    CDocumentViews& operator=(const CDocumentViews&) = default;
    ~CDocumentViews() = default;
};

// No frame and no views: what the document talks to while the application has registered none.
class CNoDocumentViews : public CDocumentViews {
public:
    QWidget* MainWindow() override { return nullptr; }
    void ResetViewRecords() override {}
    void ShowNewProject() override {}
    void RefreshNavigation() override {}
    void ShowRoutes() override {}
    bool ReadDrawingSettings(CCryptFile&, CSectionReadStatus&) override { return false; }
    bool WriteDrawingSettings(CCryptFile&) override { return false; }
    bool ReadLocalSetoutSection(CCryptFile&, CSectionReadStatus&) override { return false; }
    bool WriteLocalSetoutSection(CCryptFile&) override { return false; }
    bool ReadInspectionSection(CCryptFile&, CSectionReadStatus&) override { return false; }
    bool WriteInspectionSection(CCryptFile&) override { return false; }
    bool ReadTraverseSection(CCryptFile&, CSectionReadStatus&) override { return false; }
    bool WriteTraverseSection(CCryptFile&) override { return false; }
    bool ReadToolsSection(CCryptFile&, CSectionReadStatus&) override { return false; }
    bool WriteToolsSection(CCryptFile&) override { return false; }
    bool HasDrawingView() override { return false; }
    void StartRouteDrawing() override {}
    void AddRouteName(const CString&, double, double, double, bool) override {}
};

// The registered answer; while none is registered, one with no frame and no views.
CDocumentViews& DocumentViews();
// Registers views, or none with null; the views registered before, null for none.
CDocumentViews* SetDocumentViews(CDocumentViews* views);
