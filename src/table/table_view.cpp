#include "table/table_view.h"

#include <stdexcept>

CTableView::CTableView(QWidget* parent) : QWidget(parent)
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
    update();
}

int CTableView::SetFontHeight(int textHeight, double printTextHeightMm)
{
    const int previous = m_nTextHeight;
    m_nTextHeight = textHeight;
    m_dPrintTextHeight = printTextHeightMm;
    m_fontRegular.DeleteObject();
    m_fontRegular.CreateFont(textHeight, (textHeight + 1) / 2, 0, 0, FW_NORMAL, 0, 0, 0,
                             DEFAULT_CHARSET, "宋体");
    m_fontTitle.DeleteObject();
    m_fontTitle.CreateFont(static_cast<int>(1.25 * textHeight + 1.01), 0, 0, 0, FW_HEAVY, 0, 0, 0,
                           DEFAULT_CHARSET, "宋体");
    m_nRowHeight = static_cast<int>(1.5 * textHeight + 2.01);
    m_nHeaderHeight = m_nRowHeight;
    update();
    return previous;
}
