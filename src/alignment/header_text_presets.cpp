/*
 * Fills the list of title-block texts by joining fixed labels with the names kept in the project
 * settings, and closes it with a date read from the system clock at the time of the call.
 */
#include "alignment/header_text_presets.h"

#include "alignment/pmzd_view.h"

#include <ctime>

void BuildHeaderTextPresets(const CPmZdView& view, CStringArray& presets)
{
    char date[32] = {};
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    std::strftime(date, sizeof date, "%Y.%m.%d", &local);

    // Clearing first lets the same array be passed again without the presets doubling up.
    presets.RemoveAll();
    presets.Add("工程名称：" + view.m_strProjectName);
    presets.Add("　　　公路　　　段");
    presets.Add("第   页  共   页");
    presets.Add("等级：");
    presets.Add("测量单位：" + view.m_strContractor);
    presets.Add("施工单位：" + view.m_strContractor);
    presets.Add("建设单位：" + view.m_strClient);
    presets.Add("设计单位：" + view.m_strDesignUnit);
    presets.Add("监理单位：");
    presets.Add("设计：");
    presets.Add("计算：");
    presets.Add("编制：");
    presets.Add("监理：");
    presets.Add("项目负责：");
    presets.Add("复核：");
    presets.Add("审核：");
    presets.Add("日期：");
    presets.Add(CString("日期：") + date);
}
