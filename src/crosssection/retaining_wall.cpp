#include "crosssection/hdm.h"

#include "crosssection/input_columns.h"
#include "crosssection/section_strings.h"
#include "geometry/plane_geometry.h"

#include <cmath>

void CHdm::CDqMb::Reset()
{
    m_strName.Empty();
    m_strType.Empty();
    m_strFillHeight.Empty();
    m_strExposedHeight.Empty();
    m_dFillHeight = 0.0;
    m_dArea = 0.0;
    m_dExposedX = 0.0;
    m_dExposedY = 0.0;
    m_nExposedSegment = -1;
    m_strOutline.Empty();
    m_arrOutline.RemoveAll();
}

void CHdm::CDqMb::UpdateDerived()
{
    // Heights that do not read whole count as none; the check refuses them.
    const auto height = [](const CKeptColumn<CDqMb>& kept, const CString& text) {
        double value = 0.0;
        ReadKeptNumber(kept.column, text, value);
        return value;
    };
    m_dFillHeight = height(cross_section_columns::kWallLibrary[2], m_strFillHeight);
    m_dExposedX = 0.0;
    m_dExposedY = -height(cross_section_columns::kWallLibrary[3], m_strExposedHeight);
    m_nExposedSegment = -1;
    const bool cutWall = m_strType == "路堑墙";
    double area = 0.0;
    double x = 0.0;
    double y = 0.0;
    for (int i = 0; i < m_arrOutline.GetSize(); ++i) {
        const double x1 = x + m_arrOutline[i].x;
        const double y1 = y + m_arrOutline[i].y;
        area += y1 * x - x1 * y;
        if (cutWall) {
            // The highest segment start; of equally high ones the first.
            if (i == 0 || y > m_dExposedY + 1e-10) {
                m_dExposedX = x;
                m_dExposedY = y;
                m_nExposedSegment = i;
            }
        } else if (m_nExposedSegment == -1 && !m_strExposedHeight.IsEmpty() && y1 > y) {
            // Where the first rising segment reaches the exposed level.
            if (std::fabs(y1 - m_dExposedY) < 0.001) {
                m_dExposedX = x1;
                m_nExposedSegment = i;
            } else if (y1 > m_dExposedY && m_dExposedY > y) {
                m_dExposedX = std::fabs(x1 - x) < 0.001
                                  ? x1
                                  : x + (m_dExposedY - y) / (y1 - y) * (x1 - x);
                m_nExposedSegment = i;
            }
        }
        x = x1;
        y = y1;
    }
    m_dArea = area / 2.0;
}

CString CHdm::CDqMb::Check()
{
    if (m_strName.IsEmpty())
        return "挡墙名称必须输入。";
    if (m_strType.IsEmpty())
        return "挡墙类型必须选择。";
    for (const CKeptColumn<CDqMb>& kept : cross_section_columns::kWallLibrary)
        if (const CString fault = KeptTextFault(kept.column, kept.parts, this->*kept.text); !fault.IsEmpty())
            return fault + "。";
    const CString parseError = ParseSlopeSegments(m_strOutline, m_arrOutline);
    if (!parseError.IsEmpty())
        return parseError;
    UpdateDerived();
    if (m_dArea < 0.0)
        return "标准挡墙以右侧挡墙为样板输入，且数据输入顺序为逆时针，请在“数据”栏按右键在对话框中根据情况按“反向”或“反序”进行调整。";
    // A toe wall's fill height of 0 is allowed like any other type's, so this also answers for
    // a toe wall whose fill height is not 0.
    if (m_strType != "路堤墙" && std::fabs(m_dFillHeight) > 0.0001)
        return "挡墙类型不为“路堤墙”，填土高度请勿输入。";
    if (m_strType == "路堑墙" && !m_strExposedHeight.IsEmpty())
        return "挡墙类型为“路堑墙”，外露高度请勿输入。";
    if (m_strType == "护脚墙" && m_strExposedHeight.IsEmpty())
        return "挡墙类型为“护脚墙”，外露高度必须输入。";
    if (!m_strExposedHeight.IsEmpty() && m_nExposedSegment < 0)
        return "挡墙输入有外露高度，但该高度不正确，应在挡墙总高度范围内。";
    return CString();
}

BOOL CHdm::CDqMb::GetWallHeight(double& height) const
{
    double box[4];
    if (!GetPolylineExtent(m_arrOutline, box, TRUE))
        return FALSE;
    height = box[2] - box[0];
    return TRUE;
}
