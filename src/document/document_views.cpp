#include "document/document_views.h"

namespace {

class CNoViews : public CDocumentViews {
public:
    QWidget* MainWindow() override { return nullptr; }
    void ResetViewRecords() override {}
    void ShowNewProject() override {}
    void RefreshNavigation() override {}
    bool ReadDrawingSettings(CCryptFile&, CSectionReadStatus&) override { return false; }
    bool WriteDrawingSettings(CCryptFile&) override { return false; }
    bool ReadLocalSetoutSection(CCryptFile&, CSectionReadStatus&) override { return false; }
    bool WriteLocalSetoutSection(CCryptFile&) override { return false; }
    bool HasDrawingView() override { return false; }
    void StartRouteDrawing() override {}
    void AddRouteName(const CString&, double, double, double, bool) override {}
};

CNoViews g_noViews;
CDocumentViews* g_pDocumentViews = &g_noViews;

} // namespace

CDocumentViews& DocumentViews()
{
    return *g_pDocumentViews;
}

CDocumentViews* SetDocumentViews(CDocumentViews* views)
{
    CDocumentViews* before = g_pDocumentViews == &g_noViews ? nullptr : g_pDocumentViews;
    g_pDocumentViews = views ? views : &g_noViews;
    return before;
}
