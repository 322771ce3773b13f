// What a coordinate sheet reads before it is laid out: a structure row's check points from its
// data text, and the instrument station and backsight resolved and checked for a usable set-up.

#include "inspection/jc_model.h"

#include "alignment/control_point_row.h"
#include "alignment/pmzd_view.h"
#include "inspection/sheet.h"
#include "model/model_host.h"
#include "platform/c_locale.h"

CString CJcModel::ParseStructureData(const CString& key, int row, CArray<CJcPt>& points)
{
    points.RemoveAll();
    const CJgwJc* input = GetStructureRow(key, row);
    if (!input)
        return "";
    const bool stakeout = key.Find("JGWJC_QZHY") >= 0;
    CSheet sheet;
    sheet.Parse(input->m_data, '|', ';', stakeout ? 7 : 5);
    points.SetSize(sheet.m_rows.GetSize());
    for (int i = 0; i < sheet.m_rows.GetSize(); ++i) {
        CStringArray& fields = sheet.m_rows[i].m_cells;
        // An empty line has no cells: it lacks its design coordinates like any other.
        fields.SetSize(stakeout ? 7 : 5);
        CJcPt& point = points[i];
        point.Reset();
        point.name = fields[0];
        if (fields[1].IsEmpty() || fields[2].IsEmpty())
            return "检测数据中设计坐标XY必须输入";
        point.x = atof_c(fields[1]);
        point.y = atof_c(fields[2]);
        point.m_backsightText = fields[1];
        point.m_intermediateText = fields[2];
        const int measured = stakeout ? 4 : 3;
        if (stakeout && !fields[3].IsEmpty()) {
            point.z = atof_c(fields[3]);
            point.m_foresightText = fields[3];
        }
        if (!fields[measured].IsEmpty() && !fields[measured + 1].IsEmpty()) {
            point.m_measX = atof_c(fields[measured]);
            point.m_measY = atof_c(fields[measured + 1]);
        }
        if (stakeout && !fields[6].IsEmpty())
            point.m_measZ = atof_c(fields[6]);
    }
    return "";
}

CString CJcModel::CheckStationBacksight(const CString& stationText, const CString& backsightText,
                                        CPmZdView::CKzd& station, CPmZdView::CKzd& backsight)
{
    station = CPmZdView::CKzd();
    backsight = CPmZdView::CKzd();
    if (CPmZdView* line = model_host::WholeLineModel()) {
        line->LookupControlPoint(stationText, &station);
        line->LookupControlPoint(backsightText, &backsight);
    }
    if (!stationText.IsEmpty() && station.m_strX.IsEmpty())
        return "测站点不正确或非平面控制点。请选择控制点库中的平面控制点，或者直接输入控制点信息，格式“点名;X;Y;H”，H可以不输，中间以分号分隔。";
    if (!backsightText.IsEmpty() && backsight.m_strX.IsEmpty())
        return "后视点不正确或非平面控制点。请选择控制点库中的平面控制点，或者直接输入控制点信息，格式“点名;X;Y;H”，H可以不输，中间以分号分隔。";
    if (!backsightText.IsEmpty() && station.m_strX.IsEmpty())
        return "输入有后视点，则测站点必须正确输入。";
    if (!stationText.IsEmpty() && station.m_strX == backsight.m_strX && station.m_strY == backsight.m_strY)
        return "测站点与后视点不应相同。";
    return "";
}
