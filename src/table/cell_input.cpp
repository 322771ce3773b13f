#include "table/cell_input.h"

#include "platform/user_interaction.h"

namespace {

// Refused cells named one by one in the message; the rest are only counted.
constexpr int kRefusalsNamed = 5;

} // namespace

void CRefusedCells::Add(int row, const CString& heading, const CString& text, bool dropList)
{
    if (m_nCount++ >= kRefusalsNamed)
        return;
    CString line;
    line.Format("第%d行“", row + 1);
    m_arrFirst.Add(line + heading + "”：" + text + (dropList ? "（请从下拉列表中选择一项）" : ""));
}

CString CRefusedCells::GetMessage() const
{
    CString text;
    text.Format("有%d个单元格的数据不符合该列的输入要求，未写入：", m_nCount);
    for (int i = 0; i < m_arrFirst.GetSize(); ++i)
        text += "\n" + m_arrFirst[i];
    if (m_nCount > m_arrFirst.GetSize())
        text += "\n……";
    return text;
}

void CRefusedCells::Report() const
{
    if (!IsEmpty())
        AfxMessageBox(GetMessage(), MB_OK | MB_ICONWARNING);
}

CString PasteLeftOut(int pasted, int fitted, int first, const char* unit)
{
    CString text;
    if (pasted <= fitted)
        return text;
    CString range;
    if (pasted == fitted + 1)
        range.Format("%d", pasted);
    else
        range.Format("%d-%d", fitted + 1, pasted);
    // From a later column the numbers of the paste and of the table differ: say which is which.
    if (first <= 1)
        text.Format("粘贴内容有%d%s，表格只有%d%s，第%s%s未粘贴。", pasted, unit, fitted, unit, range.GetString(), unit);
    else
        text.Format("粘贴内容有%d%s，表格从第%d%s起只有%d%s，粘贴内容的第%s%s未粘贴。", pasted, unit, first, unit, fitted,
                    unit, range.GetString(), unit);
    return text;
}
