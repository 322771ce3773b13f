// The structure templates are checked as a whole before any pier takes components from them.

#include "alignment/pmzd_view.h"
#include "bridge/bridge.h"
#include "bridge/input_columns.h"
#include "geometry/angle_text.h"
#include "geometry/number_text.h"
#include "model/model_host.h"

#include <cmath>
#include <string>
#include <unordered_map>

namespace {

constexpr double kSmallestAxisAngle = 0.1;
constexpr double kLargestAxisAngle = 3.04159265358979;
constexpr double kSameAxisAngle = 0.0001;

bool HasSpecialCharacter(const CString& text)
{
    return text.Find('-') >= 0 || text.Find(':') >= 0;
}

// What the rows checked so far leave for the next one: the current template's name and axis
// angle, and the first row (from 1) of every name.
struct TemplateRun {
    CString name;
    double angle = kHalfPi;
    std::unordered_map<std::string, int> firstRows;
};

// The first fault of row i (from 1), or "" when it passes; completes an empty name.
CString CheckTemplateRow(CArray<CBridge::CQlJg>& rows, int i, TemplateRun& run)
{
    CBridge::CQlJg& row = rows[i - 1];
    const CString head = "桥梁结构模板数据第" + FormatInt(i) + "行数据有误：";
    if (const CString untaken = FirstUntakenTextFault<CBridge::CQlJg>(row, bridge_columns::kComponents);
        !untaken.IsEmpty())
        return head + untaken + "。";
    if (row.m_strMbName.IsEmpty()) {
        if (i == 1)
            return "桥梁结构模板数据有误：第一行的模板名称必须输入。其他行不输入则默认与上一行属于同一模板";
        row.m_strMbName = run.name;
    } else {
        if (HasSpecialCharacter(row.m_strMbName))
            return head + "模板名称不应包含“-”、“:”等特殊字符。“-”建议使用“~”替代";
        // A template's rows must follow each other: a name met before the row above starts
        // a second run.
        if (row.m_strMbName != run.name) {
            const auto earlier = run.firstRows.find(row.m_strMbName.str());
            if (earlier != run.firstRows.end())
                return head + "模板名称不应与第" + FormatInt(earlier->second) +
                       "行相同。如确属同一墩台模板，应输入在相邻位置。比如将本行数据插入到第" +
                       FormatInt(earlier->second + 1) + "行处";
        }
        run.name = row.m_strMbName;
    }
    run.firstRows.emplace(row.m_strMbName.str(), i);
    if (row.m_strPart.IsEmpty())
        return head + "结构部位必须选择或输入。";
    if (HasSpecialCharacter(row.m_strPart))
        return head + "结构部位不应包含“-”、“:”等特殊字符。";
    if (row.m_strForm.IsEmpty())
        return head + "结构形式必须选择。";
    const bool startsTemplate = i == 1 || row.m_strMbName != rows[i - 2].m_strMbName;
    if (startsTemplate) {
        run.angle = row.m_strZzAngle.IsEmpty() ? kHalfPi : ParseAngleText(row.m_strZzAngle);
        if (!(run.angle >= kSmallestAxisAngle && run.angle <= kLargestAxisAngle))
            return head + "纵轴夹角输入有误，不应太小或太大，通常为90度。";
    } else if (!row.m_strZzAngle.IsEmpty() &&
               !(std::fabs(ParseAngleText(row.m_strZzAngle) - run.angle) <= kSameAxisAngle)) {
        return head + "该行与上一行属于同一模板，但纵轴夹角输入不同。如确认夹角不同，请在该行输入不同的模板名称。";
    }
    const CString fault = row.ComputeUnits();
    if (!fault.IsEmpty())
        return head + fault;
    return CString();
}

} // namespace

int CBridge::CheckStructureTemplates()
{
    m_bJgMbChecked = 0;
    if (m_aJgMb.IsEmpty()) {
        m_bJgMbChecked = 1;
        return 1;
    }
    TemplateRun run;
    CString message;
    for (int i = 1; i <= m_aJgMb.GetSize() && message.IsEmpty(); ++i)
        message = CheckTemplateRow(m_aJgMb, i, run);
    if (CPmZdView* line = model_host::WholeLineModel())
        line->ActivateTable("QLJGMB", message);
    m_bJgMbChecked = message.IsEmpty() ? 1 : 0;
    return m_bJgMbChecked;
}
