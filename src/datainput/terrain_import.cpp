// 3-D terrain points read straight from a file into a terrain model, past the grid: one read of
// the whole file, a byte scanner with a short field buffer, and thinning by one byte per cell.

#include "datainput/data_view.h"
#include "datainput/import_rows.h"

#include "app/left_view.h"
#include "app/main_frame.h"
#include "app/process_objects.h"
#include "crosssection/hdm.h"
#include "crosssection/ui/data_in_set_dlg.h"
#include "geometry/number_text.h"
#include "graphics/draw_view.h"
#include "platform/c_locale.h"
#include "platform/user_interaction.h"
#include "platform/wait_cursor.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>
#include <string_view>
#include <vector>

namespace {

constexpr int kFieldLength = 30;
constexpr ULONGLONG kLargestFile = 2147483647;
constexpr uint64_t kMostCells = 0x3FFFFFFF;
constexpr int kSmallestEnlargedStep = 5;

void ShowStatus(const char* text)
{
    if (g_pMainFrame)
        g_pMainFrame->SetStatusText(text);
}

// The points of lines that give all three coordinates, the filter applied when spacing > 0. A
// line that gives some of them is dropped, counted in drops.
class TerrainScanner {
public:
    TerrainScanner(const CListEx& grid, const CArray<int>& columns, char separator, int startLine,
                   double spacing, std::vector<CVertex>& points, CImportRefusal& refusal,
                   CImportDrops& drops)
        : m_grid(grid), m_separator(separator), m_startLine(startLine), m_spacing(spacing),
          m_points(points), m_refusal(refusal), m_drops(drops)
    {
        // X, Y and H are the point table's columns 2 to 4.
        for (int i = 0; i < 3; ++i)
            m_position[i] = (i + 2 < columns.GetSize() ? columns[i + 2] : 0) - 1;
    }

    // Stops at the first coordinate the grid would refuse, or at a line cut inside a character.
    void Scan(std::string_view bytes)
    {
        size_t i = 0;
        for (; i < bytes.size() && m_line < m_startLine; ++i)
            if (IsLineEnd(bytes, i))
                ++m_line;
        m_lineStart = i;
        for (; i < bytes.size() && !m_refusal.IsSet(); ++i) {
            const char c = bytes[i];
            if (c == '\r' && !IsLineEnd(bytes, i))
                continue;
            if (IsLineEnd(bytes, i)) {
                const size_t end = c == '\n' && i > m_lineStart && bytes[i - 1] == '\r' ? i - 1 : i;
                EndField();
                EndLine(bytes.substr(m_lineStart, end - m_lineStart));
                m_lineStart = i + 1;
            } else if (c == m_separator) {
                EndField();
            } else if (m_length < kFieldLength) {
                m_field[m_length++] = c;
            }
        }
        if (!m_refusal.IsSet() && m_lineStart < bytes.size()) {
            EndField();
            EndLine(bytes.substr(m_lineStart));
        }
    }

private:
    // A CR or an LF ends a line; the CR of a CR LF pair leaves the end to its LF.
    static bool IsLineEnd(std::string_view bytes, size_t i)
    {
        return bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'));
    }

    // An empty field supplies no coordinate; a coordinate the grid refuses refuses the file.
    void EndField()
    {
        const int index = m_fieldIndex++;
        const int length = m_length;
        m_length = 0;
        const bool isX = index == m_position[0];
        const bool isY = !isX && index == m_position[1];
        const bool isZ = index == m_position[2];
        if (length == 0 || !(isX || isY || isZ))
            return;
        CString text(m_field, length);
        CString reason = m_grid.RefusalOfFileText(isX ? 2 : isY ? 3 : 4, text);
        double value = 0.0;
        if (reason.IsEmpty() && !ParseImportNumber(text, value))
            reason = NotANumberReason(text);
        if (!reason.IsEmpty()) {
            m_refusal.Set(m_line, reason);
            return;
        }
        if (isX || isY)
            m_value[isX ? 0 : 1] = value, ++m_count;
        if (isZ)
            m_value[2] = value, ++m_count;
    }

    void EndLine(std::string_view line)
    {
        if (m_refusal.IsSet())
            return;
        if (EndsInsideGbkCharacter(line))
            return m_refusal.Set(m_line, kCutCharacterReason);
        if (m_count >= 3) {
            if (Keeps(m_value[0], m_value[1]))
                m_points.push_back(CVertex{m_value[0], m_value[1], m_value[2]});
        } else if (line.find_first_not_of(" \t") != std::string_view::npos) {
            // A line of blanks, as an empty one, is no point at all.
            m_drops.Add(m_line, kIncompleteCoordinatesReason);
        }
        m_fieldIndex = 0;
        m_count = 0;
        ++m_line;
    }

    bool Keeps(double x, double y)
    {
        if (m_spacing > 0.0 && std::fabs(x - m_lastX) <= m_spacing && std::fabs(y - m_lastY) <= m_spacing)
            return false;
        m_lastX = x;
        m_lastY = y;
        return true;
    }

    const CListEx& m_grid;
    char m_separator;
    int m_startLine;
    double m_spacing;
    std::vector<CVertex>& m_points;
    CImportRefusal& m_refusal;
    CImportDrops& m_drops;
    int m_line = 1;
    size_t m_lineStart = 0;
    int m_position[3];
    char m_field[kFieldLength];
    int m_length = 0;
    int m_fieldIndex = 0;
    int m_count = 0;
    double m_value[3] = {0.0, 0.0, 0.0};
    double m_lastX = 1e20;
    double m_lastY = 1e20;
};

// Cells of step × step over the points' extent, from an origin a metre below the whole metres.
struct ThinningGrid {
    double x0 = 0.0;
    double y0 = 0.0;
    uint64_t step = 0;
    uint64_t ny = 0;
    uint64_t cells = 0;
};

struct PointExtent {
    double minX = 1e20, maxX = -1e20, minY = 1e20, maxY = -1e20;
};

ThinningGrid PlanThinning(const PointExtent& extent, int spacing)
{
    ThinningGrid grid;
    grid.x0 = std::trunc(extent.minX) - 1.0;
    grid.y0 = std::trunc(extent.minY) - 1.0;
    grid.step = static_cast<uint64_t>(spacing);
    uint64_t nx = static_cast<uint64_t>(extent.maxX - grid.x0) / grid.step + 1;
    grid.ny = static_cast<uint64_t>(extent.maxY - grid.y0) / grid.step + 1;
    grid.cells = nx * grid.ny + 1;
    while (grid.cells > kMostCells) {
        grid.step = std::max<uint64_t>(grid.step + 1, kSmallestEnlargedStep);
        nx = static_cast<uint64_t>(extent.maxX + 1.0 - grid.x0) / grid.step + 1;
        grid.ny = static_cast<uint64_t>(extent.maxY + 1.0 - grid.y0) / grid.step + 1;
        grid.cells = nx * grid.ny + 1;
    }
    return grid;
}

CString EnlargedStepQuestion(size_t count, const PointExtent& extent, uint64_t step)
{
    return "数模三维点数量：" + FormatInt(static_cast<int>(count)) + "\n最小X坐标："
           + FormatDouble(extent.minX, 3) + "\n最大X坐标：" + FormatDouble(extent.maxX, 3)
           + "\n最小Y坐标：" + FormatDouble(extent.minY, 3) + "\n最大Y坐标："
           + FormatDouble(extent.maxY, 3)
           + "\n点数量较大，或者源文件中坐标有误。\n如确认无错误数据，按“是”自动将过滤的采样间隔调整到"
           + FormatInt(static_cast<int>(step)) + "米后继续，\n按“否”则退出后重新设置。";
}

} // namespace

void CDataView::ImportTerrainPoints(const CString& path, const CDataInSetDlg& settings, char separator)
{
    CFileException error;
    ULONGLONG length = 0;
    {
        CFile file;
        if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone, &error)) {
            error.ReportError();
            return;
        }
        length = file.GetLength();
    }
    CWaitCursor wait;
    ShowStatus("正在读入坐标...");
    const bool filter = settings.m_bFilter != FALSE;
    const int spacing = std::max(settings.m_nFilterInterval, 2);
    if (length > kLargestFile) {
        ShowStatus("就绪");
        AfxMessageBox("文件过大，无法读取", MB_OK);
        return;
    }
    std::vector<CVertex> points;
    CImportRefusal refusal;
    CImportDrops drops;
    try {
        CImportText file;
        if (!file.Open(path, &error)) {
            ShowStatus("就绪");
            error.ReportError();
            return;
        }
        points.reserve(static_cast<size_t>(std::max(settings.m_nLineEstimate, 0)) + 100);
        TerrainScanner(m_List, settings.m_aColMap, separator, settings.m_nStartRow,
                       filter ? spacing : 0.0, points, refusal, drops)
            .Scan(file.GetText());
    } catch (const std::bad_alloc&) {
        ShowStatus("就绪");
        AfxMessageBox("内存不足，无法读取该文件。", MB_OK);
        return;
    }
    // A file of nothing but incomplete lines names the first of them.
    if (!refusal.IsSet() && points.empty() && drops.m_nCount > 0)
        refusal.Set(drops.m_nFirstLine, drops.m_strFirstReason);
    if (refusal.IsSet()) {
        ShowStatus("就绪");
        AfxMessageBox(refusal.GetMessage(), MB_OK);
        return;
    }
    ShowStatus("读入坐标完成");
    if (points.empty()) {
        ShowStatus("就绪");
        AfxMessageBox("未读入有效三维点，请先设置并预览正确再导入", MB_OK);
        return;
    }
    if (drops.m_nCount > 0 && AfxMessageBox(drops.GetQuestion(), MB_YESNO) == IDNO) {
        ShowStatus("就绪");
        return;
    }

    const int model = m_strDataType.Left(8) == "TIN_PT_1" ? 0 : 1;
    CTin& tin = g_pHdm->m_tin[model];
    if (!filter) {
        tin.Clear(static_cast<int>(points.size()));
        for (const CVertex& point : points)
            tin.AddPoint(point.x, point.y, point.z);
    } else {
        PointExtent extent;
        for (const CVertex& point : points) {
            extent.minX = std::min(extent.minX, point.x);
            extent.maxX = std::max(extent.maxX, point.x);
            extent.minY = std::min(extent.minY, point.y);
            extent.maxY = std::max(extent.maxY, point.y);
        }
        const ThinningGrid grid = PlanThinning(extent, spacing);
        if (grid.step > static_cast<uint64_t>(settings.m_nFilterInterval)
            && AfxMessageBox(EnlargedStepQuestion(points.size(), extent, grid.step), MB_YESNO) == IDNO) {
            ShowStatus("就绪");
            return;
        }
        std::vector<unsigned char> occupied;
        try {
            occupied.assign(static_cast<size_t>(grid.cells), 0);
        } catch (const std::bad_alloc&) {
            ShowStatus("就绪");
            AfxMessageBox("内存不足，无法读取该文件。", MB_OK);
            return;
        }
        tin.Clear(static_cast<int>(points.size()));
        for (const CVertex& point : points) {
            const uint64_t cx = static_cast<uint64_t>(point.x - grid.x0) / grid.step;
            const uint64_t cy = static_cast<uint64_t>(point.y - grid.y0) / grid.step;
            const uint64_t cell = cx * grid.ny + cy;
            if (cell < grid.cells && !occupied[cell]) {
                tin.AddPoint(point.x, point.y, point.z);
                occupied[cell] = 1;
            }
        }
    }
    std::vector<CVertex>().swap(points);
    ShowStatus("正在生成数模...");
    if (g_pHdm->BuildTerrainModel(model, 1) && g_pLeftView)
        g_pLeftView->SelectTreeNode(g_pLeftView->m_crossSectionNodes.hTinNet[model]);
    ShowStatus("就绪");
    if (g_pDrawView)
        g_pDrawView->ZoomAll();
}
