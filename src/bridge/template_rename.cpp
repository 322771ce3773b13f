/*
 * Renames a structure template and carries the new name into the texts that refer to it: the
 * piers' structure cells and both ends of the variable-section templates. The name is normalised
 * and all refusals are settled before the first row changes, so a refused rename leaves the model
 * as it was.
 */
#include "bridge/bridge.h"
#include "geometry/number_text.h"
#include "model/model_host.h"
#include "platform/user_interaction.h"

namespace {

// Points a reference to the old template, or to one of its parts, at the new name; true when the
// text changed.
bool RenameReference(CString& text, const CString& oldName, const CString& newName)
{
    if (text == oldName) {
        text = newName;
        return true;
    }
    const int length = oldName.GetLength();
    // The dash must follow the old name directly: renaming A to B turns "A-墩身" into "B-墩身", but
    // leaves "AB-墩身" alone.
    if (text.GetLength() > length + 1 && text.Find(oldName) == 0 && text[length] == '-') {
        text = newName + text.Mid(length);
        return true;
    }
    return false;
}

} // namespace

CString CBridge::NormalizeTemplateName(CString name)
{
    name.Trim();
    // ParseStructureText splits a reference at the dash and reads a bar as typed data, so neither
    // may stay in a name.
    name.Replace('-', '~');
    name.Remove(',');
    name.Remove(';');
    name.Remove('|');
    return name;
}

int CBridge::RenameTemplate(CString oldName, CString newName)
{
    newName = NormalizeTemplateName(newName);
    const char* refusal = nullptr;
    if (oldName.IsEmpty())
        refusal = "原模板名称为空，不需更名。";
    else if (newName.IsEmpty())
        refusal = "未输入新的模板名称，无法更名。";
    else if (newName == oldName)
        refusal = "模板名称前后输入相同，不需更名。";
    else
        for (const CQlJg& row : m_aJgMb)
            if (row.m_strMbName == newName) {
                refusal = "新模板名称已经存在，请重新输入一个名称。";
                break;
            }
    if (refusal) {
        AfxMessageBox(refusal, MB_OK);
        return 0;
    }

    for (CQlJg& row : m_aJgMb)
        if (row.m_strMbName == oldName)
            row.m_strMbName = newName;
    // Counts changed texts, not piers; a variable-section template can add two.
    int references = 0;
    for (CQl& bridge : m_aQl)
        for (CQlDt& pier : bridge.m_aDt)
            references += RenameReference(pier.m_strJg, oldName, newName);
    for (CBjmQlJgMb& varSection : m_aBjmMb) {
        references += RenameReference(varSection.m_strStartMb, oldName, newName);
        references += RenameReference(varSection.m_strEndMb, oldName, newName);
    }
    // The renamed references are saved with the project: closing must ask.
    model_host::SetModified();

    CString report = "模板名称已经由：\n";
    report += oldName;
    report += "\n更换为：\n";
    report += newName;
    report += "\n并同步更新了桥梁数据中的";
    report += FormatInt(references);
    report += "处调用。";
    AfxMessageBox(report, MB_OK);
    return 1;
}
