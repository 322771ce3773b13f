#include "table/table_view.h"

#include <stdexcept>

CTableView::CTableView()
{
    m_strHeaderTexts[0] = "工程名称：";
    m_strHeaderTexts[2] = "第   页  共   页";
    m_strHeaderTexts[9] = "计算：";
    m_strHeaderTexts[10] = "复核：";
    m_strHeaderTexts[11] = "日期：";
}

CTableView::~CTableView() = default;

void CTableView::SetHeaderText(int index, CString text)
{
    if (index < 0 || index >= HeaderTextCount)
        throw std::invalid_argument("CTableView::SetHeaderText");
    m_strHeaderTexts[index] = text;
}

CString CTableView::GetHeaderText(int index) const
{
    if (index < 0 || index >= HeaderTextCount)
        throw std::invalid_argument("CTableView::GetHeaderText");
    return m_strHeaderTexts[index];
}

void CTableView::SetErrorText(CString text)
{
    m_strErrorText = text;
}
