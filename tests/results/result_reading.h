#pragma once
// Reading back what a result table or a drawing of the whole line holds, over any of the
// whole-line model fixtures: the table's cells as texts, and the entities of the main drawing
// view by layer. Station texts are written here on their own, with the project's three decimals.

#include "../alignment/whole_line_model_fixture.h"
#include "drawing_picture.h"
#include "drawn_entities.h"

#include "alignment/profile_records.h"
#include "alignment/width_crossfall_row.h"
#include "graphics/draw_view.h"
#include "platform/cdc.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

// Pixels near a point of two pictures: how many are dark in the first, how many differ.
struct PixelsNear {
    int ink = 0;
    int changed = 0;
};

template <class Fixture>
class ResultReading : public Fixture {
protected:
    using Fixture::View;

    // "K%d+%07.3f" of metres from K0+000.
    static CString KText(double metres)
    {
        const int km = static_cast<int>(std::floor(metres / 1000.0 + 1e-9));
        char text[48];
        std::snprintf(text, sizeof text, "K%d+%07.3f", km, metres - 1000.0 * km);
        return CString(text);
    }

    // Ground-line points as "station,elevation" texts, appended unchecked.
    void AddGroundRows(std::initializer_list<const char*> rows)
    {
        for (const char* text : rows) {
            CStringArray cells;
            SplitString(text, cells, ',');
            CPmZdView::CZdmDmx point;
            point.m_strStation = cells[0];
            point.m_strElevation = cells[1];
            View().m_arrZdmDmx.Add(point);
        }
        View().m_bGroundLineDone = 0;
    }

    // A crossfall row at the station with three level plates a side, appended unchecked.
    void AddLevelCrossfalls(const char* station)
    {
        CPmZdView::CLkHpData row;
        row.m_strStation = station;
        for (int i = 0; i < 3; ++i) {
            CPmZdView::CLkHpData::CBk entry;
            entry.m_strText = "0";
            row.m_arrLeft.Add(entry);
            row.m_arrRight.Add(entry);
        }
        View().m_arrHpData.Add(row);
        View().m_bCrossfallsDone = 0;
    }

    CString Cell(int row, int column) { return View().GetCellText(row, column); }

    // Columns first..last of a row, each text in order.
    std::vector<CString> Cells(int row, int first, int last)
    {
        std::vector<CString> texts;
        for (int c = first; c <= last; ++c)
            texts.push_back(Cell(row, c));
        return texts;
    }

    // The first row whose cell in the column reads the text; 0 for none.
    int RowWith(int column, const CString& text)
    {
        for (int r = 1; r <= View().GetRowCount(); ++r)
            if (Cell(r, column) == text)
                return r;
        return 0;
    }

    // The row's filled columns, as "column" numbers.
    std::vector<int> FilledColumns(int row)
    {
        std::vector<int> columns;
        for (int c = 1; c <= View().GetColCount(); ++c)
            if (!Cell(row, c).IsEmpty())
                columns.push_back(c);
        return columns;
    }

    CDrawView& Drawing() { return this->m_draw1; }

    int LayerIndex(const char* name) { return DrawnEntities(Drawing()).LayerIndex(name); }

    const CDrawView::CLayer& Layer(const char* name)
    {
        const int index = LayerIndex(name);
        EXPECT_GE(index, 0) << name;
        return Drawing().m_arrLayers[index < 0 ? 0 : index];
    }

    std::vector<const CDrawView::CLine*> Lines(const char* layer)
    {
        return OnLayer(Drawing().m_arrLines, Drawing().m_nLineCount, layer);
    }
    std::vector<const CDrawView::CArc*> Arcs(const char* layer)
    {
        return OnLayer(Drawing().m_arrArcs, Drawing().m_arrArcs.GetSize(), layer);
    }
    std::vector<const CDrawView::CPolyLine*> PolyLines(const char* layer)
    {
        return OnLayer(Drawing().m_arrPolyLines, Drawing().m_arrPolyLines.GetSize(), layer);
    }
    std::vector<const CDrawView::CDlZh*> Marks(const char* layer)
    {
        return OnLayer(Drawing().m_arrStationMarks, Drawing().m_nStationMarkCount, layer);
    }

    std::vector<const CDrawView::CText*> TextsOnLayer(const char* layer)
    {
        return OnLayer(Drawing().m_arrTexts, Drawing().m_nTextCount, layer);
    }

    // How many texts of the drawing read the value.
    int CountTexts(const CString& value)
    {
        int count = 0;
        for (int i = 0; i < Drawing().m_nTextCount; ++i)
            count += Drawing().m_arrTexts[i].m_strText == value;
        return count;
    }

    // Every entity of the drawing, of any kind: what a table or drawing must leave alone.
    int EntityCount()
    {
        const CDrawView& d = Drawing();
        return d.m_nLineCount + d.m_nTextCount + d.m_nStationMarkCount + d.m_arrArcs.GetSize() +
               d.m_arrPolyLines.GetSize() + d.m_arrCircles.GetSize() +
               d.m_arrControlPoints.GetSize();
    }

    // The main drawing as the view paints it.
    QImage Painted() { return PaintedDrawing(Drawing()); }

    // The pixels within 40 of a logical point (0.1 mm, y up) of such pictures.
    static PixelsNear CompareNear(const QImage& first, const QImage& second, const CPoint& logical)
    {
        const int cx = static_cast<int>(std::lround(logical.x * 96 / 254.0));
        const int cy = static_cast<int>(std::lround(-logical.y * 96 / 254.0));
        PixelsNear near;
        for (int y = std::max(0, cy - 40); y < std::min(first.height(), cy + 40); ++y) {
            for (int x = std::max(0, cx - 40); x < std::min(first.width(), cx + 40); ++x) {
                near.ink += first.pixelColor(x, y).lightness() < 200;
                near.changed += first.pixel(x, y) != second.pixel(x, y);
            }
        }
        return near;
    }

private:
    template <class Entity>
    std::vector<const Entity*> OnLayer(const CArray<Entity>& list, int count, const char* layer)
    {
        return DrawnEntities(Drawing()).OnLayer(list, count, layer);
    }
};
