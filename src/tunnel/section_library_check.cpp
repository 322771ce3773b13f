// The design section library check: every entry named, uniquely, not after a lining stage, with
// at least one stage text, and every stage text building its outline.

#include "geometry/number_text.h"
#include "model/model_host.h"
#include "tunnel/input_columns.h"
#include "tunnel/sui_dao.h"

#include <string>
#include <unordered_map>

namespace {

// Why an entry's name is refused, "" when it is not; the names before it are in firstOfName.
CString SectionNameFault(const CString& name, int index,
                         std::unordered_map<std::string, int>& firstOfName)
{
    if (name.IsEmpty())
        return "隧道设计断面名称必须输入。";
    // The last two characters: a stage word there would make the name of a stage's outline
    // ambiguous.
    const CString ending = name.GetLength() > 4 ? name.Right(4) : name;
    if (ending == "断面")
        return "隧道设计断面名称不能以“断面”结尾。";
    for (const char* stageWord : {"开挖", "初支", "二衬", "支护", "衬砌", "附加", "附一", "附二"})
        if (ending == stageWord)
            return "隧道设计断面名称不能以“开挖”、“初支”、“支护”、“二衬”、“衬砌”、“附加”等施工阶段结尾。";
    const auto [first, added] = firstOfName.try_emplace(name.str(), index);
    if (!added)
        return "隧道设计断面名称不应与第" + FormatInt(first->second + 1) + "设计断面名称相同";
    return CString();
}

} // namespace

int CSuiDao::CheckSectionLibrary()
{
    m_bLibraryChecked = 0;
    // An earlier fault's text goes, whatever this check finds.
    model_host::ShowNoDrawingText(CString());
    if (m_arShjDmK.IsEmpty())
        return 0;
    std::unordered_map<std::string, int> firstOfName;
    for (int i = 0; i < m_arShjDmK.GetSize(); ++i) {
        CSdShjDmK& entry = m_arShjDmK[i];
        // An outline is built from whole numbers only.
        CString untaken;
        for (const CString& text : entry.m_strStage)
            if (const CString f = KeptTextFault(tunnel_input_columns::kStageOutline, tunnel_input_columns::kOutlineItems,
                                                text);
                !f.IsEmpty())
                untaken += "  " + f + "；\n";
        if (!untaken.IsEmpty()) {
            model_host::ShowNoDrawingText(RowFaultHead("设计断面库数据", i + 1, "断面名称", entry.m_strName) + "\n" +
                                          untaken);
            model_host::MarkTunnelTable(model_host::TunnelTable::Library, false);
            return 0;
        }
        CString fault = SectionNameFault(entry.m_strName, i, firstOfName);
        if (fault.IsEmpty()) {
            bool anyStage = false;
            for (const CString& text : entry.m_strStage)
                anyStage = anyStage || !text.IsEmpty();
            if (!anyStage) {
                fault = "隧道至少输入一个施工阶段的断面设计数据";
            } else {
                const CString outlineFault = entry.BuildOutlines();
                if (!outlineFault.IsEmpty())
                    fault = "隧道设计断面" + outlineFault;
            }
        }
        if (!fault.IsEmpty()) {
            model_host::ShowNoDrawingText("隧道设计断面库数据有误或尚未输入完整：第" + FormatInt(i + 1) + fault);
            model_host::MarkTunnelTable(model_host::TunnelTable::Library, false);
            return 0;
        }
    }
    model_host::MarkTunnelTable(model_host::TunnelTable::Library, true);
    m_bLibraryChecked = 1;
    return 1;
}
