/*
 * Gives the section-line dialogs access to the data-input grid and prepares values for its cells:
 * a polyline from CAD, a number with its sign turned, and texts freed of separators.
 * CSeparatorsInValues gathers changes over many Take calls, and Report then shows them in one
 * message.
 */
#include "crosssection/ui/section_cell_text.h"

#include "app/process_objects.h"
#include "datainput/data_view.h"
#include "graphics/input_cad_dlg.h"
#include "platform/user_interaction.h"

namespace {

// A longer list would not fit a message box.
constexpr int kMaxListedValues = 20;

} // namespace

CListEx* DataInputGrid()
{
    return g_pDataView ? &g_pDataView->m_List : nullptr;
}

CString DataInputKey()
{
    return g_pDataView ? g_pDataView->m_strDataType : CString();
}

bool TakeCadPolyline(CArray<CCadPt>& vertices)
{
    CInputCadDlg cad;
    // The arcs are asked about last, once there are vertices. On false the caller's array is
    // untouched.
    if (cad.DoModal() != IDOK || cad.m_arrVertices.IsEmpty() || !ArcsTakenAsChords(cad.m_arrVertices))
        return false;
    vertices = cad.m_arrVertices;
    return true;
}

CString FlipSign(const CString& text)
{
    if (text.IsEmpty())
        return text;
    return text[0] == '-' ? text.Mid(1) : "-" + text;
}

CString CSeparatorsInValues::Take(CString value, const CString& place)
{
    const int changed = value.Replace(";", "；") + value.Replace("|", "｜");
    if (changed == 0)
        return value;
    // Places 1 to 20 are listed, the 21st adds the dots, and later ones are only counted.
    if (m_nCount < kMaxListedValues)
        m_strPlaces += place + "\r\n";
    else if (m_nCount == kMaxListedValues)
        m_strPlaces += "……\r\n";
    ++m_nCount;
    return value;
}

void CSeparatorsInValues::Report() const
{
    if (m_nCount > 0)
        AfxMessageBox("以下单元格的文字含有数据分隔符（分号、竖线），已分别替换为全角“；”“｜”：\r\n" + m_strPlaces,
                      MB_OK | MB_ICONINFORMATION);
}
