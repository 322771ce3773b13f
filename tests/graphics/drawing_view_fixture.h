#pragma once
// A drawing view registered as the first one, beside a project document and a whole-line model,
// with no main window: the drawing model as generators and the project file use it.

#include "alignment/pmzd_view.h"
#include "app/process_objects.h"
#include "document/vaza_doc.h"
#include "graphics/draw_view.h"

#include <gtest/gtest.h>

#include <memory>

class DrawingViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_pDoc = std::make_unique<CVazaDoc>();
        m_pPlan = std::make_unique<CPmZdView>();
        g_pPmZdView = m_pPlan.get();
        m_pView = std::make_unique<CDrawView>();
        g_pDrawView = m_pView.get();
    }

    void TearDown() override
    {
        m_pView.reset();
        g_pPmZdView = nullptr;
        m_pPlan.reset();
        m_pDoc.reset();
    }

    CDrawView& View() { return *m_pView; }
    CPmZdView& Plan() { return *m_pPlan; }
    CVazaDoc& Doc() { return *m_pDoc; }

    int LayerIndex(const char* name) const
    {
        for (int i = 0; i < m_pView->m_arrLayers.GetSize(); ++i)
            if (m_pView->m_arrLayers[i].m_strName == name)
                return i;
        return -1;
    }

    const CDrawView::CLayer& Layer(const char* name) const
    {
        return m_pView->m_arrLayers[LayerIndex(name)];
    }

    std::unique_ptr<CVazaDoc> m_pDoc;
    std::unique_ptr<CPmZdView> m_pPlan;
    std::unique_ptr<CDrawView> m_pView;
};
