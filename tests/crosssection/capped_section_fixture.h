/*
 * Gives tests a cross-section model, a drawing view and a plan line, all reachable through the
 * process globals, so code that looks them up there finds the test's objects. A test fills
 * sections through the builders, runs the drawing code, then reads back either the recorded label
 * requests or the entities by layer name. Capping and the staged computation return preset
 * results, so what gets drawn depends on the section data the test entered. The globals are bound
 * in SetUp and cleared in TearDown, so the helpers are meant for use between the two.
 */
#pragma once
// Capped sections made by hand and drawn into a drawing view that also keeps the labels asked of
// it; the whole-line model and the cross-section model are the process-wide ones, and capping and
// the staged computation only count their runs.

#include "alignment/pmzd_view.h"
#include "app/process_objects.h"
#include "crosssection/hdm.h"
#include "document/project_objects.h"
#include "graphics/draw_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

using SectionPoints = std::vector<std::pair<double, double>>;

// Capping and the staged computation answer as told and count their runs.
class CountedCapping : public CHdm {
public:
    int CapSections(int index, BOOL) override
    {
        ++capRuns;
        // Only a successful run over a negative index marks the model capped. With capResult 1,
        // CapSections(3, 0) counts a run but leaves m_bCapped as it was, and a failed run never
        // clears the flag.
        if (capResult && index < 0)
            m_bCapped = 1;
        return capResult;
    }
    int ComputeStagedQuantities() override
    {
        ++stagedRuns;
        // Unlike the capped flag, this one follows every run, so a stagedResult of 0 also clears
        // an earlier success.
        m_bStagedDone = stagedResult;
        return stagedResult;
    }

    int capRuns = 0;
    int capResult = 1;
    int stagedRuns = 0;
    int stagedResult = 1;
};

// The labels a drawing was asked for, as asked, besides the entities they make.
class LabelRecordingView : public CDrawView {
public:
    struct Label {
        CString layer;
        double x, y;
        double offset, elevation;
        int up;
    };
    struct Slope {
        CString layer;
        double x1, y1, x2, y2, grade;
    };
    struct Framed {
        CString layer;
        double x, y;
        CString text;
        int position;
        double leader;
    };

    void AddElevationLabel(CString layer, double x, double y, double offset, double elevation, int up) override
    {
        // Recorded before the base call, so the request is kept whatever the base class then
        // draws.
        labels.push_back({layer, x, y, offset, elevation, up});
        CDrawView::AddElevationLabel(layer, x, y, offset, elevation, up);
    }
    void AddSlopeLabel(CString layer, double x1, double y1, double x2, double y2, double grade) override
    {
        slopes.push_back({layer, x1, y1, x2, y2, grade});
        CDrawView::AddSlopeLabel(layer, x1, y1, x2, y2, grade);
    }
    void AddFramedText(CString layer, double x, double y, CString text, double size, int position,
                       double leader) override
    {
        // The text size is passed on but not recorded, so a check on it has to use the drawn
        // entity.
        framed.push_back({layer, x, y, text, position, leader});
        CDrawView::AddFramedText(layer, x, y, text, size, position, leader);
    }

    std::vector<Label> LabelsOn(const char* layer) const
    {
        std::vector<Label> found;
        for (const Label& label : labels)
            if (label.layer == layer)
                found.push_back(label);
        return found;
    }

    std::vector<Label> labels;
    std::vector<Slope> slopes;
    std::vector<Framed> framed;
};

class CappedSectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_pLine = std::make_unique<CPmZdView>();
        // The global only borrows the object; m_pLine keeps ownership.
        g_pPmZdView = m_pLine.get();
        // Chainages are stations: K1+000 lies at 1000.
        m_pLine->m_dMileageOrigin = 0.0;
        g_pHdm = &m_model;
        g_pDrawView = &m_view;
        m_model.SetDefaults();
        m_view.SetDefaults();
        m_view.NewDrawing(18);
    }
    void TearDown() override
    {
        // TearDown runs before the fixture's members are destroyed, so clearing here keeps the
        // globals from pointing at dead objects.
        g_pPmZdView = nullptr;
        g_pHdm = nullptr;
        g_pDrawView = nullptr;
    }

    static void SetLine(CArray<CDataUnit>& line, const SectionPoints& points)
    {
        // Replaces the old points, so a test can call this again on a line PlainSection has
        // already filled.
        line.RemoveAll();
        for (const auto& [h, v] : points)
            line.Add(CDataUnit{h, v});
    }

    // Section i, the list grown to hold it.
    CHdm::CDDmSj& Section(int i)
    {
        // Grows but never shrinks: index 3 on an empty list makes four sections. Growing may move
        // the array, so a reference obtained earlier should be fetched again afterwards.
        if (m_model.m_arDDmSj.GetSize() <= i)
            m_model.m_arDDmSj.SetSize(i + 1);
        return m_model.m_arDDmSj[i];
    }

    // A plain section at a chainage: flat ground and design, a short template and ground a side.
    CHdm::CDDmSj& PlainSection(int i, double chainage, double ground, double design)
    {
        CHdm::CDDmSj& section = Section(i);
        section.m_Zh.station = chainage;
        section.m_Zh.elevation = design;
        section.m_dGroundElev = ground;
        section.m_dDesignElev = design;
        for (int side : {0, 1}) {
            SetLine(section.Ground(side), {{0.0, ground}, {20.0, ground}});
            // The same points as the ground, so the two lines coincide until a test replaces one
            // of them.
            SetLine(section.Clear(side), {{0.0, ground}, {20.0, ground}});
            SetLine(section.Surface(side), {{0.0, design}, {7.5, design}});
        }
        section.m_OldEdgeL.dHeight = section.m_OldEdgeR.dHeight = 1e10;
        return section;
    }

    int Layer(const char* name) const
    {
        for (int i = 0; i < m_view.m_arrLayers.GetSize(); ++i)
            if (m_view.m_arrLayers[i].m_strName == name)
                return i;
        // An unknown name gives no valid index, so the collectors below come back empty unless an
        // entity itself carries -2.
        return -2;
    }
    std::vector<SectionPoints> Polylines(const char* layer) const
    {
        std::vector<SectionPoints> found;
        for (const CDrawView::CPolyLine& polyline : m_view.m_arrPolyLines) {
            if (polyline.m_nLayer != Layer(layer))
                continue;
            SectionPoints points;
            // Coordinates are paired by index, so both arrays need the same length.
            for (int k = 0; k < polyline.m_arrX.GetSize(); ++k)
                points.emplace_back(polyline.m_arrX[k], polyline.m_arrY[k]);
            found.push_back(points);
        }
        return found;
    }
    template <class Entity>
    std::vector<const Entity*> OnLayer(const CArray<Entity>& list, int count, const char* layer) const
    {
        std::vector<const Entity*> found;
        // Reads just the first count entries, as the view keeps its entity count apart from the
        // array; count must not exceed the array size. The pointers returned refer into that array
        // and last only while it is unchanged.
        for (int i = 0; i < count; ++i)
            if (list[i].m_nLayer == Layer(layer))
                found.push_back(&list[i]);
        return found;
    }
    std::vector<const CDrawView::CText*> Texts(const char* layer) const
    {
        return OnLayer(m_view.m_arrTexts, m_view.m_nTextCount, layer);
    }
    std::vector<CString> TextsOf(const char* layer) const
    {
        std::vector<CString> found;
        for (const CDrawView::CText* text : Texts(layer))
            found.push_back(text->m_strText);
        return found;
    }
    std::vector<const CDrawView::CLine*> Lines(const char* layer) const
    {
        return OnLayer(m_view.m_arrLines, m_view.m_nLineCount, layer);
    }
    // The grid's lines across the section by elevation, then those along it by offset.
    std::pair<std::vector<double>, std::vector<double>> GridLines() const
    {
        std::pair<std::vector<double>, std::vector<double>> grid;
        for (const CDrawView::CLine* line : Lines("网格")) {
            // The test is exact equality: a line from (5, 0) to (5, 10) puts 5 in the first list,
            // one from (0, 2) to (8, 2) puts 2 in the second. A slanted line would also land in
            // the second, by its start.
            if (line->m_ptStart.x == line->m_ptEnd.x)
                grid.first.push_back(line->m_ptStart.x);
            else
                grid.second.push_back(line->m_ptStart.y);
        }
        return grid;
    }

    static void ExpectPoints(const SectionPoints& actual, const SectionPoints& expected, const char* what)
    {
        // A size mismatch leaves this helper before any indexing, but the calling test carries on.
        ASSERT_EQ(actual.size(), expected.size()) << what;
        for (size_t k = 0; k < actual.size(); ++k) {
            EXPECT_NEAR(actual[k].first, expected[k].first, 1e-9) << what << " point " << k;
            EXPECT_NEAR(actual[k].second, expected[k].second, 1e-9) << what << " point " << k;
        }
    }

    // Valid only once SetUp has created the line.
    CPmZdView& Line() { return *m_pLine; }
    CString Station(double chainage) { return Line().FormatStation(chainage, 1, -100); }

    std::unique_ptr<CPmZdView> m_pLine;
    CountedCapping m_model;
    LabelRecordingView m_view;
};
