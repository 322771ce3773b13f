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
#include "platform/memory_shortage.h"
#include "platform/user_interaction.h"
#include "platform/wait_cursor.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>
#include <string_view>
#include <vector>

namespace {

// Counted in bytes of the field; what follows up to the separator is skipped, not taken as another
// field.
constexpr int kFieldLength = 30;
constexpr ULONGLONG kLargestFile = 2147483647;
// The thinning keeps one byte per cell, so this bounds its table to just under 1 GiB.
constexpr uint64_t kMostCells = 0x3FFFFFFF;
// The first enlargement goes to at least this step and later ones add 1: a spacing of 2 tries 5,
// 6, 7, while a spacing of 10 tries 11, 12.
constexpr int kSmallestEnlargedStep = 5;

// The point filter's spacing, at least 2 m.
int FilterSpacing(const CDataInSetDlg& settings)
{
    return std::max(settings.m_nFilterInterval, 2);
}

void ShowStatus(const char* text)
{
    if (g_pMainFrame)
        g_pMainFrame->SetStatusText(text);
}

// The points of lines that give all three coordinates, the filter applied when spacing > 0. A
// line that gives some of them, or ends inside a character, is dropped, counted in drops.
class TerrainScanner {
public:
    TerrainScanner(const CListEx& grid, const CArray<int>& columns, char separator, int startLine,
                   double spacing, CTerrainPointScan& scan)
        : m_grid(grid), m_separator(separator), m_startLine(startLine), m_spacing(spacing), m_scan(scan)
    {
        // X, Y and H are the point table's columns 2 to 4.
        for (int i = 0; i < 3; ++i)
            m_position[i] = (i + 2 < columns.GetSize() ? columns[i + 2] : 0) - 1;
        // Column numbers count from 1 and 0 means unmapped, so an unmapped coordinate sits at -1
        // and matches no field. Columns 2, 3, 4 give positions 1, 2, 3, and nothing after position
        // 3 is looked at. With no column mapped this is -1 and no field is read.
        m_lastPosition = std::max({m_position[0], m_position[1], m_position[2]});
    }

    // Stops at the first coordinate the grid would refuse.
    void Scan(std::string_view bytes)
    {
        size_t at = 0;
        // The skipped lines are counted too, so refusals and drops name the line by its number in
        // the file. A start line of 3 skips two lines; 1 or less skips none.
        for (; at < bytes.size() && m_line < m_startLine; ++m_line)
            at = FindTextLineEnd(bytes, at).next;
        for (; at < bytes.size() && !m_scan.refusal.IsSet(); ++m_line) {
            const CTextLineEnd line = FindTextLineEnd(bytes, at);
            if (line.cut)
                m_scan.drops.Add(m_line, kCutCharacterReason);
            else
                TakeLine(bytes.substr(at, line.end - at));
            at = line.next;
        }
    }

private:
    // Walks the fields up to the last mapped one and counts the coordinates found. The point is
    // added only when all three were read, so a short line or an empty field ends as a drop.
    void TakeLine(std::string_view line)
    {
        double point[3] = {0.0, 0.0, 0.0};
        int count = 0;
        size_t start = 0;
        for (int position = 0; position <= m_lastPosition; ++position) {
            // Without a further separator find gives npos, which min turns into the line's end, so
            // the last field needs no separator after it.
            const size_t separator = std::min(line.find(m_separator, start), line.size());
            // Of a longer field only its first characters count.
            const std::string_view field = line.substr(start, std::min<size_t>(separator - start, kFieldLength));
            // The refusal is already recorded and ends the scan, so the line is not counted as a
            // drop as well.
            if (!TakeField(position, field, point, count))
                return;
            if (separator == line.size())
                break;
            start = separator + 1;
        }
        if (count >= 3) {
            // A point the filter leaves out is not a drop: the user is not asked about it.
            if (Keeps(point[0], point[1]))
                m_scan.points.Add(CVertex{point[0], point[1], point[2]});
        } else if (!IsBlankImportLine(line)) {
            m_scan.drops.Add(m_line, kIncompleteCoordinatesReason);
        }
    }

    // An empty field supplies no coordinate; a coordinate the grid refuses refuses the file.
    bool TakeField(int position, std::string_view field, double* point, int& count)
    {
        const bool isX = position == m_position[0];
        const bool isY = !isX && position == m_position[1];
        // Unlike Y, Z does not exclude the other two: a column mapped to both X and Z supplies
        // both and counts twice.
        const bool isZ = position == m_position[2];
        if (field.empty() || !(isX || isY || isZ))
            return true;
        double value = 0.0;
        // These are the grid's columns whose rules judge the value, not positions in the file.
        if (!ReadCoordinate(isX ? 2 : isY ? 3 : 4, field, value))
            return false;
        if (isX || isY)
            point[isX ? 0 : 1] = value, ++count;
        if (isZ)
            point[2] = value, ++count;
        return true;
    }

    // A plain number within every column's limit is one ParseImportNumber reads too, and is read
    // where it stands; any other field is judged as the grid and the import judge it.
    bool ReadCoordinate(int col, std::string_view field, double& value)
    {
        if (m_grid.TakesPlainNumber(col, field, value))
            return true;
        CString text(field);
        CString reason = m_grid.RefusalOfFileText(col, text);
        if (reason.IsEmpty() && !ParseImportNumber(text, value))
            reason = NotANumberReason(text);
        if (reason.IsEmpty())
            return true;
        m_scan.refusal.Set(m_line, reason);
        return false;
    }

    // Compares with the last kept point only, and leaves a point out when it is near in both
    // directions. With spacing 5 after (100, 200), the point (104, 203) goes and (106, 200) stays.
    // Near points further apart in the file are left to the cell thinning of the import.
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
    CTerrainPointScan& m_scan;
    int m_line = 1;
    int m_position[3];
    int m_lastPosition;
    // Far from real coordinates, so that the first point is kept.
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
    // Starts inside out, so the first point sets both ends; an extent of no points must not be
    // planned with.
    double minX = 1e20, maxX = -1e20, minY = 1e20, maxY = -1e20;
};

ThinningGrid PlanThinning(const PointExtent& extent, int spacing)
{
    ThinningGrid grid;
    // trunc rounds towards zero, so the extra metre keeps the origin below negative minima too:
    // 3.7 gives 2 and -3.7 gives -4. Differences from the origin are then positive, as the casts
    // to unsigned need.
    grid.x0 = std::trunc(extent.minX) - 1.0;
    grid.y0 = std::trunc(extent.minY) - 1.0;
    grid.step = static_cast<uint64_t>(spacing);
    uint64_t nx = static_cast<uint64_t>(extent.maxX - grid.x0) / grid.step + 1;
    grid.ny = static_cast<uint64_t>(extent.maxY - grid.y0) / grid.step + 1;
    grid.cells = nx * grid.ny + 1;
    // Points spread from 0 to 100000 both ways need 50001 × 50001 cells at 2 m, about 2.5 billion
    // and too many; at 5 m, 20001 × 20001, about 400 million, fit.
    while (grid.cells > kMostCells) {
        grid.step = std::max<uint64_t>(grid.step + 1, kSmallestEnlargedStep);
        nx = static_cast<uint64_t>(extent.maxX + 1.0 - grid.x0) / grid.step + 1;
        grid.ny = static_cast<uint64_t>(extent.maxY + 1.0 - grid.y0) / grid.step + 1;
        grid.cells = nx * grid.ny + 1;
    }
    return grid;
}

// The extent is shown because a single mistyped coordinate can stretch it and so force the larger
// step. The count is of the points left after the scan's filter.
CString EnlargedStepQuestion(int count, const PointExtent& extent, uint64_t step)
{
    return "数模三维点数量：" + FormatInt(count) + "\n最小X坐标："
           + FormatDouble(extent.minX, 3) + "\n最大X坐标：" + FormatDouble(extent.maxX, 3)
           + "\n最小Y坐标：" + FormatDouble(extent.minY, 3) + "\n最大Y坐标："
           + FormatDouble(extent.maxY, 3)
           + "\n点数量较大，或者源文件中坐标有误。\n如确认无错误数据，按“是”自动将过滤的采样间隔调整到"
           + FormatInt(static_cast<int>(step)) + "米后继续，\n按“否”则退出后重新设置。";
}

} // namespace

// FALSE means only that the file did not open, with the reason in error. After TRUE the caller
// must still test scan.refusal before using the points.
BOOL ScanTerrainPointFile(const CString& path, const CListEx& grid, const CDataInSetDlg& settings, char separator,
                          CTerrainPointScan& scan, CFileException& error)
{
    CImportText file;
    if (!file.Open(path, &error))
        return FALSE;
    scan.points.Reserve(std::max(settings.m_nLineEstimate, 0) + 100);
    const double spacing = settings.m_bFilter ? FilterSpacing(settings) : 0.0;
    TerrainScanner(grid, settings.m_aColMap, separator, settings.m_nStartRow, spacing, scan).Scan(file.GetText());
    // A file of nothing but incomplete lines names the first of them.
    if (!scan.refusal.IsSet() && scan.points.IsEmpty() && scan.drops.m_nCount > 0)
        scan.refusal.Set(scan.drops.m_nFirstLine, scan.drops.m_strFirstReason);
    return TRUE;
}

// Scans the file into a local list, settles refusals and questions, and only then fills the
// terrain model and builds it. Every early return comes before the model's points are replaced, so
// a failed or declined import leaves them as they were.
void CDataView::ImportTerrainPoints(const CString& path, const CDataInSetDlg& settings, char separator)
{
    CFileException error;
    ULONGLONG length = 0;
    {
        // Opened only for its length; the block closes it before the scan opens the file again.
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
    const int spacing = FilterSpacing(settings);
    if (length > kLargestFile) {
        ShowStatus("就绪");
        AfxMessageBox("文件过大，无法读取", MB_OK);
        return;
    }
    CTerrainPointScan scan;
    BOOL scanned = FALSE;
    const CString shortage = ReadWithinMemory([&] {
        scanned = ScanTerrainPointFile(path, m_List, settings, separator, scan, error);
        return CString();
    });
    // Tested before scanned, which also stays FALSE when memory runs out, though error then has no
    // file fault to report.
    if (!shortage.IsEmpty()) {
        ShowStatus("就绪");
        AfxMessageBox(shortage, MB_OK);
        return;
    }
    if (!scanned) {
        ShowStatus("就绪");
        error.ReportError();
        return;
    }
    // Comes before the test for no points, so that a file refused at its first point names the
    // line and reason instead of the general message.
    if (scan.refusal.IsSet()) {
        ShowStatus("就绪");
        AfxMessageBox(scan.refusal.GetMessage(), MB_OK);
        return;
    }
    ShowStatus("读入坐标完成");
    CArray<CVertex>& points = scan.points;
    if (points.IsEmpty()) {
        ShowStatus("就绪");
        AfxMessageBox("未读入有效三维点，请先设置并预览正确再导入", MB_OK);
        return;
    }
    if (scan.drops.m_nCount > 0 && AfxMessageBox(scan.drops.GetQuestion(), MB_YESNO) == IDNO) {
        ShowStatus("就绪");
        return;
    }

    const int model = m_strDataType.Left(8) == "TIN_PT_1" ? 0 : 1;
    CTin& tin = g_pHdm->m_tin[model];
    if (!filter) {
        // Taken as they are, rather than copied: a point cloud fills many megabytes.
        tin.SetPoints(std::move(points));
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
            && AfxMessageBox(EnlargedStepQuestion(points.GetSize(), extent, grid.step), MB_YESNO) == IDNO) {
            ShowStatus("就绪");
            return;
        }
        std::vector<unsigned char> occupied;
        try {
            // Allocated before the model is cleared, so a shortage here costs no existing points.
            occupied.assign(static_cast<size_t>(grid.cells), 0);
        } catch (const std::bad_alloc&) {
            ShowStatus("就绪");
            AfxMessageBox(OutOfMemoryToRead(), MB_OK);
            return;
        }
        tin.Clear(points.GetSize());
        for (const CVertex& point : points) {
            // The first point in file order takes the cell and later ones are left out, whatever
            // their height. With origin 99 and step 5, x = 103.9 falls in column 0 and 104.0 in
            // column 1, so close neighbours across a border both stay.
            const uint64_t cx = static_cast<uint64_t>(point.x - grid.x0) / grid.step;
            const uint64_t cy = static_cast<uint64_t>(point.y - grid.y0) / grid.step;
            const uint64_t cell = cx * grid.ny + cy;
            if (cell < grid.cells && !occupied[cell]) {
                tin.AddPoint(point.x, point.y, point.z);
                occupied[cell] = 1;
            }
        }
    }
    // The model has its points by now, so the scanned list is given up before the build.
    points = CArray<CVertex>();
    ShowStatus("正在生成数模...");
    // The tree moves to the model's node only after a successful build; the status and the zoom
    // follow either way.
    if (g_pHdm->BuildTerrainModel(model, 1) && g_pLeftView)
        g_pLeftView->SelectTreeNode(g_pLeftView->m_crossSectionNodes.hTinNet[model]);
    ShowStatus("就绪");
    if (g_pDrawView)
        g_pDrawView->ZoomAll();
}
