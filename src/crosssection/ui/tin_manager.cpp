#include "crosssection/hdm.h"
#include "crosssection/terrain_model.h"
#include "crosssection/ui/input_tin_dlg.h"

#include "app/left_view.h"
#include "app/process_objects.h"
#include "datainput/data_view.h"
#include "geometry/number_text.h"
#include "model/model_host.h"
#include "platform/cfile.h"
#include "platform/file_paths.h"
#include "platform/safe_file_save.h"
#include "platform/user_interaction.h"
#include "platform/wait_cursor.h"

namespace {

const char* const kModelFileHeader = "Tesselin数模文件";

// Builds model from its rows, after offering an import when it has none.
int BuildFromPoints(CHdm& hdm, int model)
{
    if (hdm.m_arTinPt[model].GetSize() == 0) {
        if (AfxMessageBox("您选择的是重新生成三角网数模，但软件中尚未导入有三维点坐标数据，无法生成。\n是否导入“三维点坐标”数据？",
                          MB_YESNO)
            == IDNO)
            return 0;
        if (g_pLeftView)
            g_pLeftView->SelectTreeNode(g_pLeftView->m_crossSectionNodes.hTinPoints[model]);
        // The import may build the model straight from its file and leave the rows empty;
        // building from the rows then would throw that model away.
        hdm.m_bTinBuilt[model] = 0;
        if (g_pDataView)
            g_pDataView->OnImport();
        if (hdm.m_bTinBuilt[model])
            return 1;
    }
    return hdm.BuildTerrainModel(model, 0);
}

int DeletePoints(CHdm& hdm, int model)
{
    CArray<CHdm::CTinPt>& rows = hdm.m_arTinPt[model];
    if (rows.GetSize() == 0) {
        AfxMessageBox("当前无三维点数据，不需删除。");
        return 1;
    }
    if (!hdm.m_bTinBuilt[model] && AfxMessageBox("尚未生成三角网数模，是否确定要删除三维点数据？", MB_YESNO) == IDNO)
        return 0;
    rows.RemoveAll();
    hdm.m_bTinPtChecked[model] = 0;
    AfxMessageBox("三维点数据已删除");
    return 1;
}

int DeleteModel(CHdm& hdm, int model)
{
    if (AfxMessageBox("已生成有三角网数模，是否确定要删除该数模信息？", MB_YESNO) == IDNO)
        return 0;
    hdm.m_tin[model].Clear(0);
    hdm.m_bTinBuilt[model] = 0;
    AfxMessageBox("数模已删除");
    return 0;
}

int ExportModel(const CTin& tin, const CString& path, int format)
{
    // The old file stays whole until the new one is complete on the disk.
    CStdioFile file;
    CSafeFileSave save;
    CFileException error;
    if (!save.Begin(path, file, CFile::typeText, &error)) {
        error.ReportError();
        return 0;
    }
    BOOL written = FALSE;
    try {
        if (format == 0) {
            file.WriteString(CString(kModelFileHeader) + "\n");
            file.WriteString("13500\n");
        }
        written = tin.WriteText(file, format);
    } catch (const CFileException& failure) {
        save.Abandon(file);
        error = failure;
        error.m_strFileName = path;
        AfxMessageBox("导出失败：" + error.GetErrorMessage());
        return 0;
    }
    if (!written) {
        save.Abandon(file);
        AfxMessageBox("导出失败");
        return 0;
    }
    if (!save.Commit(file, &error)) {
        AfxMessageBox("导出失败：" + error.GetErrorMessage());
        return 0;
    }
    AfxMessageBox("已成功导出到：\n" + DisplayPath(path));
    return 1;
}

// Opens the model file and reads past its header lines; false, told, when it is none.
bool OpenModelFile(CStdioFile& file, const CString& path, int format)
{
    CFileException error;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone | CFile::typeText, &error)) {
        error.ReportError();
        return false;
    }
    // A model or triangle-net file may come from anywhere, its lines ended in any way.
    file.EndLinesAtEveryLineEnd();
    if (format == 0) {
        CString line;
        if (!file.ReadString(line) || line != kModelFileHeader) {
            AfxMessageBox("不是Tesselin数模文件");
            return false;
        }
        file.ReadString(line);
    }
    return true;
}

int ImportModel(CHdm& hdm, int model, const CString& path, int format)
{
    if (hdm.m_bTinBuilt[model]
        && AfxMessageBox("已生成有三角网数模，将舍弃该数模并重新导入生成，是否继续？", MB_YESNO) == IDNO)
        return 0;
    CWaitCursor wait;
    // A refused file leaves the model as it was: a model text is read once on its own first, a
    // CASS file is read whole before the model is emptied, telling why it was refused.
    if (format == 0) {
        CStdioFile trial;
        if (!OpenModelFile(trial, path, format))
            return 0;
        CTin read;
        if (!read.ReadText(trial, format)) {
            // The model text's first line is the file's third, after the header lines.
            AfxMessageBox("不是有效的Tesselin数模文件：" + read.GetReadFault(3));
            return 0;
        }
    }
    CStdioFile file;
    if (!OpenModelFile(file, path, format) || !hdm.m_tin[model].ReadText(file, format))
        return 0;
    hdm.m_bTinBuilt[model] = 1;
    return 1;
}

} // namespace

int CHdm::ManageTin(int model)
{
    if (model < 0 || model > 1)
        return 0;
    CInputTinDlg dlg;
    dlg.m_nEdgeMultiple = m_nTinEdgeFactor;
    dlg.m_nMinAngle = m_nTinEdgeAngle;
    dlg.m_nAction = m_arTinPt[model].GetSize() == 0 ? CInputTinDlg::Import : CInputTinDlg::Build;
    const CTin& tin = m_tin[model];
    if (m_bTinBuilt[model])
        dlg.m_strDescription = "已生成有三角网数模，三维点数量：" + FormatInt(tin.GetPointCount()) + "，三角形数量："
                               + FormatInt(tin.GetNodeCount())
                               + "\r\n重生成或导入数模将先删除该数模。\r\n数模的修改请在数模图形上方使用“修改”功能。";
    if (dlg.DoModal() != IDOK)
        return 0;
    m_nTinEdgeFactor = dlg.m_nEdgeMultiple;
    m_nTinEdgeAngle = dlg.m_nMinAngle;
    model_host::SetModified();
    m_bGridEarthworkDone = 0;
    m_GridEarthwork.Reset();
    switch (dlg.m_nAction) {
    case CInputTinDlg::Build:
        return BuildFromPoints(*this, model);
    case CInputTinDlg::DeletePoints:
        return DeletePoints(*this, model);
    case CInputTinDlg::DeleteModel:
        return DeleteModel(*this, model);
    case CInputTinDlg::Export:
        return ExportModel(m_tin[model], dlg.m_strPath, dlg.m_nFormat);
    case CInputTinDlg::Import:
        return ImportModel(*this, model, dlg.m_strPath, dlg.m_nFormat);
    default:
        return 0;
    }
}
