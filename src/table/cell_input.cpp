#include "table/cell_input.h"

#include "geometry/input_text.h"
#include "platform/user_interaction.h"
#include "table/in_place_edit.h"

namespace {

// Refused cells named one by one in the message; the rest are only counted.
constexpr int kRefusalsNamed = 5;

// The sign each number mode takes: 1 and 3 none, 2 a minus, 4 either.
constexpr InputSign kModeSigns[] = {InputSign::None, InputSign::None, InputSign::Minus,
                                    InputSign::None, InputSign::Either};

} // namespace

bool TakeCellText(int type, const CString& heading, const CStringArray& choices, CString& text)
{
    CString taken = CleanEditedText(text);
    bool takes = true;
    if (!taken.IsEmpty()) {
        switch (type) {
        case 1:
        case 2:
        case 3:
        case 4:
            takes = IsInputNumber(taken, kModeSigns[type], type >= 3, InputLimit(heading));
            break;
        case 5:
            // The station letter is read in either case; the cell keeps the one typing gives.
            taken.Replace('k', 'K');
            takes = IsInputStation(taken, InputLimit(heading));
            break;
        case 6:
        case 7:
            takes = IsInputAngle(taken, type == 7);
            if (takes)
                taken = CInPlaceEdit::NormalizeAngle(taken, FALSE);
            break;
        case 0:
        case 8:
            if (const CInputLimit* quantity = InputLimitOfHeading(heading); quantity && taken.Find(';') < 0)
                takes = IsInputNumber(taken, InputSign::Either, true, quantity->limit);
            break;
        case 10:
            // The cell holds a choice as its drop-down commits it, whole or picked.
            taken = CommittedChoice(taken);
            takes = false;
            for (int i = 0; i < choices.GetSize() && !takes; ++i)
                takes = CommittedChoice(choices[i]) == taken;
            break;
        case 20:
        case 21:
        case 22:
            takes = taken == "是" || taken == "否";
            break;
        default:
            break;
        }
    }
    if (takes)
        text = taken;
    return takes;
}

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

CString PasteLeftOut(int pasted, int fitted, int inTable, const char* unit)
{
    CString text;
    if (pasted <= fitted)
        return text;
    CString range;
    if (pasted == fitted + 1)
        range.Format("%d", pasted);
    else
        range.Format("%d-%d", fitted + 1, pasted);
    text.Format("粘贴内容有%d%s，表格只有%d%s，第%s%s未粘贴。", pasted, unit, inTable, unit,
                range.GetString(), unit);
    return text;
}
