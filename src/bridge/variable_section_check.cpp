// The variable-section templates are checked as a whole, after the structure templates they are
// made of: names, start and end templates, slopes and the transition height.

#include "alignment/pmzd_view.h"
#include "bridge/bridge.h"
#include "geometry/number_text.h"
#include "model/kept_columns.h"
#include "model/model_host.h"

#include <cmath>
#include <string>
#include <unordered_map>
#include <utility>

namespace {

// Below this a transition height is none.
constexpr double kSmallestTransition = 0.1;

// The fault of one row after its "第i" (from 1), or "" when it passes. firstRows keeps the first
// row of every name met so far.
CString CheckVariableSectionRow(const CBridge& model, CBridge::CBjmQlJgMb& row,
                                std::unordered_map<std::string, int>& firstRows, int i)
{
    if (row.m_strName.IsEmpty())
        return "行数据有误：名称必须输入。";
    if (row.m_strName.Find('-') >= 0)
        return "行数据有误：名称不应包含“-”等特殊字符。“-”建议使用“~”替代";
    const auto earlier = firstRows.find(row.m_strName.str());
    if (earlier != firstRows.end())
        return "行数据有误：模板名称不应与第" + FormatInt(earlier->second) + "行相同。";
    firstRows.emplace(row.m_strName.str(), i);

    if (row.m_strStartMb.IsEmpty())
        return "行数据有误：渐变开始模板必须输入。";
    if (model.ParseStructureText(row.m_strStartMb, row.m_aStartJg) == 0)
        return "行数据有误：渐变开始模板不存在。";
    // No slope or height is taken from the digits before a bad character.
    for (const auto& [text, value] : {std::pair{&row.m_strSlopeH, &row.m_dSlopeH}, std::pair{&row.m_strSlopeZ, &row.m_dSlopeZ},
                                      std::pair{&row.m_strHeight, &row.m_dHeight}})
        if (const CString fault = ReadTextNumber(*text, *value); !fault.IsEmpty())
            return "行数据有误：" + fault + "。";

    if (row.m_strEndMb.IsEmpty()) {
        if (row.m_strSlopeH.IsEmpty() || row.m_strSlopeZ.IsEmpty())
            return "行数据有误：渐变结束模板为空，此时纵横向坡比都必须输入。";
        row.m_aEndJg.RemoveAll();
        for (const CBridge::CQlJg& component : row.m_aStartJg)
            if (component.m_strForm == "其他")
                return "行数据有误：渐变开始模板含有其他结构形式，无法使用坡比渐变，请输入渐变结束模板。";
        if (std::fabs(row.m_dHeight) < kSmallestTransition)
            return "行数据有误：请输入一个渐变高度，用于绘制变截面桥梁结构模板。渐变结束模板在渐变开始模板下方时渐变高差为负，否则为正。";
        return CString();
    }

    if (model.ParseStructureText(row.m_strEndMb, row.m_aEndJg) == 0)
        return "行数据有误：渐变结束模板不存在。";
    if (std::fabs(row.m_dHeight) < kSmallestTransition)
        return "行数据有误：输入有渐变结束模板，此时渐变高度必须输入，渐变结束模板在渐变开始模板下方时渐变高差为负，否则为正。";
    if (row.m_aStartJg.GetSize() != row.m_aEndJg.GetSize())
        return "行数据有误：渐变开始与结束模板模板同时输入，此时两模板中的结构数量要一致。";
    for (int c = 0; c < row.m_aStartJg.GetSize(); ++c) {
        const CBridge::CQlJg& start = row.m_aStartJg[c];
        const CBridge::CQlJg& end = row.m_aEndJg[c];
        if (start.m_strForm != end.m_strForm)
            return "行数据有误：渐变开始与结束模板同时输入，此时两模板中的结构形式要一致。";
        if (start.m_aUnit.GetSize() != end.m_aUnit.GetSize())
            return "行数据有误：渐变开始与结束模板同时输入，此时两模板中的结构数量要一致。";
    }
    return CString();
}

} // namespace

int CBridge::CheckVariableSectionTemplates()
{
    m_bBjmMbChecked = 0;
    CPmZdView* line = model_host::WholeLineModel();
    if (!m_bJgMbChecked && !CheckStructureTemplates()) {
        if (line)
            line->ActivateTable("", "桥梁结构模板数据有误，请先改正后再输入变截面桥梁结构模板。");
        return 0;
    }
    if (m_aBjmMb.IsEmpty()) {
        m_bBjmMbChecked = 1;
        return 1;
    }
    std::unordered_map<std::string, int> firstRows;
    CString message;
    for (int i = 1; i <= m_aBjmMb.GetSize() && message.IsEmpty(); ++i) {
        const CString fault = CheckVariableSectionRow(*this, m_aBjmMb[i - 1], firstRows, i);
        if (!fault.IsEmpty())
            message = "变截面桥梁结构模板数据第" + FormatInt(i) + fault;
    }
    if (line)
        line->ActivateTable("", message);
    m_bBjmMbChecked = message.IsEmpty() ? 1 : 0;
    return m_bBjmMbChecked;
}
