#pragma once
// The frame's and the views' answer to what the document asks of them, through the process-wide
// pointers: a view that is not there is passed over.

#include "document/document_views.h"

class CFrameDocumentViews : public CDocumentViews {
public:
    QWidget* MainWindow() override;
    void ResetViewRecords() override;
    void ShowNewProject() override;
    void RefreshNavigation() override;
    void ShowRoutes() override;
    bool ReadDrawingSettings(CCryptFile& file, CSectionReadStatus& status) override;
    bool WriteDrawingSettings(CCryptFile& file) override;
    bool ReadLocalSetoutSection(CCryptFile& file, CSectionReadStatus& status) override;
    bool WriteLocalSetoutSection(CCryptFile& file) override;
    bool ReadInspectionSection(CCryptFile& file, CSectionReadStatus& status) override;
    bool WriteInspectionSection(CCryptFile& file) override;
    bool ReadTraverseSection(CCryptFile& file, CSectionReadStatus& status) override;
    bool WriteTraverseSection(CCryptFile& file) override;
    bool ReadToolsSection(CCryptFile& file, CSectionReadStatus& status) override;
    bool WriteToolsSection(CCryptFile& file) override;
    bool HasDrawingView() override;
    void StartRouteDrawing() override;
    void AddRouteName(const CString& name, double x, double y, double azimuth,
                      bool atStart) override;
};
