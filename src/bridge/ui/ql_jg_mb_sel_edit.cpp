// The template selection dialog's editing: the template grid edited and saved back as a
// template, the structure editor on one of its rows, and the structures converted between
// template calls and data.

#include "app/process_objects.h"
#include "bridge/bridge.h"
#include "bridge/ui/ql_jg_mb_dlg.h"
#include "bridge/ui/ql_jg_mb_save_dlg.h"
#include "bridge/ui/ql_jg_mb_sel_dlg.h"
#include "geometry/number_text.h"
#include "platform/user_interaction.h"


// Serves both tabs. On the structure data tab it only saves what was typed and leaves
// m_bEditTemplate alone; on the template tab it flips that flag, and ShowMode then brings the
// controls in line with it.
void CQlJgMbSelDlg::OnTemplateEdit()
{
    if (!UpdateData(TRUE))
        return;
    if (m_nMode == ModeData) {
        SaveAsTemplate();
        return;
    }
    if (m_bEditTemplate) {
        // A grid without changes leaves editing with no save dialog. When the save is refused or
        // cancelled, editing stays on and the changes stay in the grid.
        if (m_bTemplateChanged && !SaveAsTemplate())
            return;
        m_bEditTemplate = 0;
    } else {
        m_bEditTemplate = 1;
    }
    ShowMode();
}

// Only inserted rows, deleted rows and changed cells count as an edit; any other notice returns
// before the changed flag is set.
LRESULT CQlJgMbSelDlg::OnGridNotify(WPARAM code, LPARAM)
{
    if (code != CListEx::NOTIFY_ROWS_INSERTED && code != CListEx::NOTIFY_ROWS_DELETED &&
        code != CListEx::NOTIFY_DATA_CHANGED)
        return 0;
    m_gridTemplate.KeepOneBlankRow();
    m_bTemplateChanged = 1;
    return 0;
}

void CQlJgMbSelDlg::OnStructureDialog()
{
    // The blank last row is accepted too: the editor then starts with empty texts, and OK turns
    // that row into a new structure.
    const int row = m_gridTemplate.GetCurRow();
    if (row < 0 || row >= m_gridTemplate.GetRowCount())
        return;
    CQlJgMbDlg editor(this);
    editor.m_bEmbedded = 1;
    // Outside template editing the structure can be looked at but not changed.
    editor.m_bReadOnly = m_bEditTemplate ? 0 : 1;
    editor.m_strOldName = m_strTemplate;
    editor.m_strName = m_strTemplate;
    editor.m_strPart = m_gridTemplate.GetCellText(row, 1);
    editor.m_strForm = m_gridTemplate.GetCellText(row, 2);
    editor.m_strPositionSizes = m_gridTemplate.GetCellText(row, 3);
    if (editor.DoModal() != IDOK)
        return;
    m_gridTemplate.SetCellText(row, 1, editor.m_strPart);
    m_gridTemplate.SetCellText(row, 2, editor.m_strForm);
    m_gridTemplate.SetCellText(row, 3, editor.m_strPositionSizes);
    // If the blank last row was the one edited, it is filled now, so the grid needs a new blank
    // row after it.
    m_gridTemplate.KeepOneBlankRow();
    m_gridTemplate.PushUndo();
    m_bTemplateChanged = 1;
}

// Collects the structures of the current tab, asks for a name and hands them to the model. Nothing
// reaches the model until the checks have passed and the save dialog is confirmed; each earlier
// exit returns 0, which keeps OnTemplateEdit in editing.
int CQlJgMbSelDlg::SaveAsTemplate()
{
    UpdateData(TRUE);
    if (!g_pBridge)
        return 0;
    CArray<CBridge::CQlJg> structures;
    CQlJgMbSaveDlg saveDialog(*g_pBridge, this);
    if (m_nMode == ModeTemplate) {
        m_gridTemplate.KeepOneBlankRow();
        // The last row is the blank one just ensured and is no structure: 4 grid rows give 3
        // structures, and a lone blank row gives 0, which is refused.
        const int rows = m_gridTemplate.GetRowCount() - 1;
        if (rows < 1) {
            AfxMessageBox("请先输入桥梁结构数据", MB_OK);
            return 0;
        }
        for (int row = 0; row < rows; ++row) {
            CBridge::CQlJg structure;
            structure.m_strMbName = m_strTemplate;
            structure.m_strPart = m_gridTemplate.GetCellText(row, 1);
            structure.m_strForm = m_gridTemplate.GetCellText(row, 2);
            structure.m_strSize = m_gridTemplate.GetCellText(row, 3);
            // An empty text means the row is valid. The first faulty row ends the save, named by
            // its number counted from 1.
            const CString fault = structure.ComputeUnits();
            if (!fault.IsEmpty()) {
                CString message = "第";
                message += FormatInt(row + 1);
                message += "行数据有误：";
                message += fault;
                message += "\n无法保存模板。";
                AfxMessageBox(message, MB_OK);
                return 0;
            }
            structures.Add(std::move(structure));
        }
        saveDialog.m_strOldName = m_strTemplate;
    } else {
        if (m_strDataPart.IsEmpty()) {
            AfxMessageBox("请先输入桥梁结构部位。", MB_OK);
            return 0;
        }
        if (m_strDataShape.IsEmpty()) {
            AfxMessageBox("请先选择结构形式。", MB_OK);
            return 0;
        }
        CBridge::CQlJg structure;
        structure.m_strPart = m_strDataPart;
        structure.m_strForm = m_strDataShape;
        structure.m_strSize = m_gridData.GetTableText('|', ';');
        if (structure.m_strSize.IsEmpty()) {
            AfxMessageBox("请先输入桥梁结构数据。", MB_OK);
            return 0;
        }
        structures.Add(std::move(structure));
    }
    saveDialog.m_strNewName = m_strLabel;
    // A single structure offers its own part to the save dialog; several may belong to different
    // parts, so none is offered.
    if (structures.GetSize() == 1)
        saveDialog.m_strSavePart = structures[0].m_strPart;
    if (saveDialog.DoModal() != IDOK)
        return 0;
    const CString name = saveDialog.m_strSaveName;
    const CString part = saveDialog.m_strSavePart;
    // The array is moved away here, so anything needed from it has to be read before this call.
    g_pBridge->SaveTemplate(name, part, std::move(structures));

    // The dialog now points at what was saved, before the combo is refilled. Name "A" with part
    // "桩基" gives the text "A-桩基"; without a part it is just "A".
    m_strTemplate = name;
    m_strPart = part;
    m_strText = part.IsEmpty() ? name : name + "-" + part;
    FillTemplateCombo();
    m_bTemplateChanged = 0;
    return 1;
}
