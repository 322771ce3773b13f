// The ground-line tables: the rows as typed, and their points converted into offsets and
// elevations or into coordinates on each stake's normal, ready to be pasted back as input.

#include "crosssection/tables/section_tables.h"

#include "crosssection/section_strings.h"
#include "geometry/number_text.h"
#include "model/model_host.h"
#include "platform/byte_words.h"
#include "platform/prefetch.h"
#include "platform/wait_cursor.h"

#include <algorithm>
#include <span>

using namespace section_tables;

namespace {

// A listed stake of the converted tables: evaluated, its centre ground found, and per side (1
// the left) its points outward from the centre, the centre itself left out. They lie in the
// prepared section record, or in the stake's own room where the row is read here.
struct CListedStake {
    const CZh* zh = nullptr;
    double centreElevation = 0.0;
    std::span<const CDataUnit> points[2];
    CZh readZh;
    CArray<CDataUnit> readPoints[2];
};

enum class StakeRead { Listed, NotEvaluated, Faulty };

// The points of a parsed ground line after its centre, which comes first.
std::span<const CDataUnit> OutwardOfCentre(const CArray<CDataUnit>& line)
{
    return line.IsEmpty() ? std::span<const CDataUnit>()
                          : std::span<const CDataUnit>(line.GetData() + 1, static_cast<size_t>(line.GetSize() - 1));
}

// The view to build a ground-line table into: null when there is no ground line, or when the
// sections cannot be prepared, which is shown in place of the table.
CPmZdView* GroundLineTableView(CHdm& model)
{
    CPmZdView* view = model_host::WholeLineModel();
    if (!view)
        return nullptr;
    if (!model.m_bPrepared && !model.PrepareSections()) {
        ShowFault(*view, "地面线数据存在错误，请先检查");
        return nullptr;
    }
    return model.m_arDmx.IsEmpty() ? nullptr : view;
}

// A stake is listed where its riro is designed whole; its centre ground is found as the section
// preparation finds it, so that heights typed against the centre count from the real centre.
// The stakes of the preparation's range were evaluated and parsed just so: they are taken from
// its records while those hold the ground as typed. The preparation checks only the rows of its
// range, so a side the parser rejects elsewhere is told here.
StakeRead ReadStake(const CHdm& model, CPmZdView& view, int i, CListedStake& stake)
{
    if (model.m_bPrepared && model.m_bGroundAsTyped && i >= model.m_nCalcFirst && i <= model.m_nCalcLast &&
        i < model.m_arDDmSj.GetSize()) {
        const CHdm::CDDmSj& section = model.m_arDDmSj[i];
        stake.zh = &section.m_Zh;
        stake.centreElevation = section.m_dGroundElev;
        stake.points[1] = OutwardOfCentre(section.m_arGroundL);
        stake.points[0] = OutwardOfCentre(section.m_arGroundR);
        // The records of thousands of stakes lie far beyond the cache: the next stake's points
        // are asked for while this one's rows are written.
        if (i < model.m_nCalcLast && i + 1 < model.m_arDDmSj.GetSize()) {
            const CHdm::CDDmSj& next = model.m_arDDmSj[i + 1];
            for (const CArray<CDataUnit>* line : {&next.m_arGroundL, &next.m_arGroundR})
                PrefetchBytes(line->GetData(), line->GetSize() * sizeof(CDataUnit));
        }
        return StakeRead::Listed;
    }
    const CHdm::CStrDmx& row = model.m_arDmx[i];
    stake.zh = &stake.readZh;
    stake.readZh.station = view.ParseStation(row.m_strStation);
    view.EvaluateStation(stake.readZh, true, false);
    double x = 0.0;
    double y = 0.0;
    if (!(stake.readZh.doneFlags & CZh::DoneLevels) ||
        !model.FindCentreGround(row, stake.readZh, stake.centreElevation, x, y).IsEmpty())
        return StakeRead::NotEvaluated;
    for (int side : {1, 0}) {
        CArray<CDataUnit>& points = stake.readPoints[side];
        const CString& text = side ? row.m_strGroundL : row.m_strGroundR;
        if (!ParseGroundLinePoints(text, points, model.m_nGroundOffsetType, model.m_nGroundHeightType,
                                   stake.centreElevation, x, y)
                 .IsEmpty())
            return StakeRead::Faulty;
        stake.points[side] = OutwardOfCentre(points);
    }
    return StakeRead::Listed;
}

using CCells = CTableView::CCol*;

// The cells of row j of stake i's block, added to a table started by rows. The first row carries
// the serial, the stake and, where the table has that column, the typed centre elevation; later
// rows join those cells to the first's.
CCells BlockRow(CRowCursor& rows, CPmZdView& view, int j, int i, const CHdm::CStrDmx& row, BOOL centreColumn)
{
    const CCells cells = view.RowCells(rows.Next(0));
    const int last = centreColumn ? 3 : 2;
    if (j > 0) {
        for (int col = 1; col <= last; ++col)
            cells[col].m_bJoined = TRUE;
        return cells;
    }
    cells[1].m_strText = FormatInt(i + 1);
    cells[2].m_strText = row.m_strStation;
    if (centreColumn)
        cells[3].m_strText = row.m_strCenterElev;
    return cells;
}

// At most the rows the converted tables take: per stake one per field of the longer side, or
// with a row for the centre one per field of both sides. With room made for them, a long table's
// rows are not moved as it grows.
int MostRows(const CHdm& model, bool pointList)
{
    // The bars of ground lines of thousands of stakes are counted eight bytes at a time.
    const auto fields = [](const CString& text) {
        const char* const start = text.GetString();
        const size_t length = static_cast<size_t>(text.GetLength());
        if (length == 0)
            return 0;
        size_t i = 0;
        int bars = 0;
        for (; i + 8 <= length; i += 8)
            bars += CountTopBits(BytesEqualTo(LoadWord(start + i), '|'));
        return 1 + bars + static_cast<int>(std::count(start + i, start + length, '|'));
    };
    int rows = 0;
    for (const CHdm::CStrDmx& row : model.m_arDmx) {
        const int left = fields(row.m_strGroundL);
        const int right = fields(row.m_strGroundR);
        rows += pointList ? 1 + left + right : std::max({left, right, 1});
    }
    return rows;
}

// Rows of a block: one per point of the longer side, at least one.
int BlockRows(const CListedStake& stake)
{
    return static_cast<int>(std::max({stake.points[0].size(), stake.points[1].size(), size_t{1}}));
}

// The listed stakes of a converted table, each handed to fill with its row and index; the
// stakes whose ground line is faulty are named in the title notes instead.
template <class Fill>
void ListStakes(const CHdm& model, CPmZdView& view, Fill fill)
{
    CListedStake stake;
    CRowCursor rows(view, true);
    CString faulty;
    for (int i = 0; i < model.m_arDmx.GetSize(); ++i) {
        const CHdm::CStrDmx& row = model.m_arDmx[i];
        const StakeRead read = ReadStake(model, view, i, stake);
        if (read == StakeRead::Faulty)
            faulty += (faulty.IsEmpty() ? "" : "、") + row.m_strStation;
        if (read == StakeRead::Listed)
            fill(rows, i, row, stake);
    }
    rows.Finish();
    if (!faulty.IsEmpty())
        view.SetTitleNotes(1, "备注", "地面线数据有误未列出：" + faulty, "");
}

// How the converted tables spell offsets, coordinates and elevations, chosen once a table.
struct CPointSpellings {
    explicit CPointSpellings(const CPmZdView& view)
        : offset(view.m_nDistanceDecimals), coordinate(view.m_nCoordDecimals), elevation(view.m_nElevationDecimals)
    {
    }
    CNumberSpelling offset;
    CNumberSpelling coordinate;
    CNumberSpelling elevation;
};

// Offset, X, Y and elevation of a side's point k from column col, the offset signed (left
// negative) or as a distance.
void WriteGroundPoint(const CPointSpellings& spell, CCells cells, int col, const CListedStake& stake,
                      const CAcrossStake& across, int side, int k, BOOL signedOffset)
{
    const CDataUnit& point = stake.points[side][k];
    const double offset = side ? -point.x : point.x;
    double x = 0.0;
    double y = 0.0;
    across.PointAt(offset, x, y);
    spell.offset.Into(cells[col].m_strText, signedOffset ? offset : point.x);
    spell.coordinate.Into(cells[col + 1].m_strText, x);
    spell.coordinate.Into(cells[col + 2].m_strText, y);
    spell.elevation.Into(cells[col + 3].m_strText, point.y);
}

// The point-list layouts: one row a point, 1 the centre then the left and the right side outward,
// else across the section from the left end to the right end.
void WritePointList(CRowCursor& rows, CPmZdView& view, const CPointSpellings& spell, int i, const CHdm::CStrDmx& row,
                    const CListedStake& stake, int layout)
{
    int j = 0;
    const CAcrossStake across(*stake.zh);
    const auto centre = [&] {
        const CCells cells = BlockRow(rows, view, j++, i, row, FALSE);
        cells[3].m_strText = "中桩";
        cells[4].m_strText = "0";
        spell.coordinate.Into(cells[5].m_strText, stake.zh->x);
        spell.coordinate.Into(cells[6].m_strText, stake.zh->y);
        // A centre taken from the profile or typed as X;Y;H has no elevation text to show.
        const CString& typed = row.m_strCenterElev;
        if (typed.IsEmpty() || typed.Find(';') >= 0)
            spell.elevation.Into(cells[7].m_strText, stake.centreElevation);
        else
            cells[7].m_strText = typed;
    };
    const auto point = [&](int side, int k, bool firstOfSide) {
        const CCells cells = BlockRow(rows, view, j++, i, row, FALSE);
        if (firstOfSide)
            cells[3].m_strText = side ? "左" : "右";
        else
            cells[3].m_bJoined = TRUE;
        WriteGroundPoint(spell, cells, 4, stake, across, side, k, TRUE);
    };
    const int left = static_cast<int>(stake.points[1].size());
    if (layout == 1) {
        centre();
        for (int k = 0; k < left; ++k)
            point(1, k, k == 0);
    } else {
        for (int k = left - 1; k >= 0; --k)
            point(1, k, k == left - 1);
        centre();
    }
    for (int k = 0; k < static_cast<int>(stake.points[0].size()); ++k)
        point(0, k, k == 0);
}

} // namespace

void CHdm::ShowGroundLineSurveyTable()
{
    CPmZdView* view = GroundLineTableView(*this);
    if (!view)
        return;
    CWaitCursor wait;
    const char* height = m_nGroundHeightType == 2 ? "高程(m)" : "高差(m)";
    // Points typed as coordinates show their three values, others offset and height.
    const bool byCoordinates = m_nGroundOffsetType == 2;
    const int parts = byCoordinates ? 3 : 2;
    if (byCoordinates) {
        const CResultColumn columns[] = {
            {"序号", "", 1, 4},         {"桩号", "", 1, 4},   {"中桩高程", "", 1, 4},
            {"左侧地面点", "X(m)", 3, 4}, {"", "Y(m)", 1, 4}, {"", height, 1, 4},
            {"右侧地面点", "X(m)", 3, 4}, {"", "Y(m)", 1, 4}, {"", height, 1, 4},
        };
        StartTableByRows(*view, m_arDmx.GetSize(), "横断面地面线测量数据表", columns);
    } else {
        const CResultColumn columns[] = {
            {"序号", "", 1, 4},           {"桩号", "", 1, 4},     {"中桩高程", "", 1, 4},
            {"左侧地面点", "平距(m)", 2, 4}, {"", height, 1, 4},
            {"右侧地面点", "平距(m)", 2, 4}, {"", height, 1, 4},
        };
        StartTableByRows(*view, m_arDmx.GetSize(), "横断面地面线数据表", columns);
    }

    CRowCursor rows(*view, true);
    CStringArray fields[2];
    CStringArray values;
    for (int i = 0; i < m_arDmx.GetSize(); ++i) {
        const CStrDmx& row = m_arDmx[i];
        SplitString(row.m_strGroundL, fields[0], '|');
        SplitString(row.m_strGroundR, fields[1], '|');
        const int count = std::max({fields[0].GetSize(), fields[1].GetSize(), 1});
        for (int j = 0; j < count; ++j) {
            const CCells cells = BlockRow(rows, *view, j, i, row, TRUE);
            for (int side = 0; side < 2; ++side) {
                if (j >= fields[side].GetSize())
                    continue;
                SplitString(fields[side][j], values, ';');
                for (int k = 0; k < parts && k < values.GetSize(); ++k)
                    cells[4 + side * parts + k].m_strText = values[k];
            }
        }
    }
    rows.Finish();

    CString note;
    if (m_nGroundOffsetType == 0)
        note += "平距类型：相对中桩  ";
    else if (m_nGroundOffsetType == 1)
        note += "平距类型：相对前点  ";
    if (m_nGroundHeightType == 0)
        note += "高差类型：相对中桩  ";
    else if (m_nGroundHeightType == 1)
        note += "高差类型：相对前点  ";
    if (!note.IsEmpty())
        view->SetTitleNotes(1, "备注", note, "");
}

void CHdm::ShowGroundLineTable()
{
    CPmZdView* view = GroundLineTableView(*this);
    if (!view)
        return;
    CWaitCursor wait;
    const CResultColumn columns[] = {
        {"序号", "", 1, 4},           {"桩号", "", 1, 4},        {"中桩高程", "", 1, 4},
        {"左侧地面点", "平距(m)", 2, 4}, {"", "高程(m)", 1, 4},
        {"右侧地面点", "平距(m)", 2, 4}, {"", "高程(m)", 1, 4},
    };
    StartTableByRows(*view, MostRows(*this, false), "横断面地面线数据表(平距高程格式)", columns);
    const CPointSpellings spell(*view);
    ListStakes(*this, *view, [view, &spell](CRowCursor& rows, int i, const CStrDmx& row, const CListedStake& stake) {
        for (int j = 0; j < BlockRows(stake); ++j) {
            const CCells cells = BlockRow(rows, *view, j, i, row, TRUE);
            for (int side : {1, 0}) {
                if (j >= static_cast<int>(stake.points[side].size()))
                    continue;
                const int col = side ? 4 : 6;
                spell.offset.Into(cells[col].m_strText, stake.points[side][j].x);
                spell.elevation.Into(cells[col + 1].m_strText, stake.points[side][j].y);
            }
        }
    });
}

void CHdm::ShowGroundLineXyzTable(int variant)
{
    CPmZdView* view = GroundLineTableView(*this);
    if (!view)
        return;
    CWaitCursor wait;
    const char* title = "横断面地面线数据表(三维坐标格式)";
    if (variant == 0) {
        const CResultColumn columns[] = {
            {"序号", "", 1, 4},        {"桩号", "", 1, 4},   {"中桩高程", "", 1, 4},
            {"左侧地面点", "平距", 4, 4}, {"", "X(m)", 1, 4}, {"", "Y(m)", 1, 4}, {"", "H(m)", 1, 4},
            {"右侧地面点", "平距", 4, 4}, {"", "X(m)", 1, 4}, {"", "Y(m)", 1, 4}, {"", "H(m)", 1, 4},
        };
        StartTableByRows(*view, MostRows(*this, false), title, columns);
    } else {
        const CResultColumn columns[] = {
            {"序号", "", 1, 4},   {"桩号", "", 1, 4},   {"点位", "", 1, 4}, {"平距", "(m)", 1, 4},
            {"坐标", "X(m)", 3, 4}, {"", "Y(m)", 1, 4}, {"", "H(m)", 1, 4},
        };
        StartTableByRows(*view, MostRows(*this, true), title, columns);
    }
    view->SetPointColumns(2, 4, 5, 6, 7, 0, 0, 0, 0);
    const CPointSpellings spell(*view);
    ListStakes(*this, *view, [view, variant, &spell](CRowCursor& rows, int i, const CStrDmx& row, const CListedStake& stake) {
        if (variant != 0) {
            WritePointList(rows, *view, spell, i, row, stake, variant);
            return;
        }
        const CAcrossStake across(*stake.zh);
        for (int j = 0; j < BlockRows(stake); ++j) {
            const CCells cells = BlockRow(rows, *view, j, i, row, TRUE);
            for (int side : {1, 0})
                if (j < static_cast<int>(stake.points[side].size()))
                    WriteGroundPoint(spell, cells, side ? 4 : 8, stake, across, side, j, FALSE);
        }
    });
}
