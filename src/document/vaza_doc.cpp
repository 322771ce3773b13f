#include "document/vaza_doc.h"

#include "alignment/pmzd_view.h"
#include "bridge/bridge.h"
#include "crosssection/hdm.h"
#include "document/document_views.h"
#include "document/project_objects.h"
#include "document/project_read_status.h"
#include "document/save_crypt_dialog.h"
#include "geometry/random_in_range.h"
#include "model/crypt_file.h"
#include "model/model_host.h"
#include "platform/cfile.h"
#include "platform/file_dialog.h"
#include "platform/file_paths.h"
#include "platform/safe_file_save.h"
#include "platform/user_interaction.h"
#include "platform/wait_cursor.h"
#include "tunnel/sui_dao.h"

#include <QWidget>

namespace {

const char* const kBackupFolderName = "自动备份";

// Reads on, deciphering, until a line starts a section. Lines of a wrong password decipher to
// other bytes (or are refused), so no marker is ever found in them.
bool HoldsSection(CCryptFile& file)
{
    CString line;
    for (;;) {
        if (!file.ReadString(line, TRUE)) {
            if (file.IsLastLineDamaged())
                continue;
            return false;
        }
        if (FindSectionMarker(line, true) >= 0)
            return true;
    }
}

// A second line that cannot be the version: missing, blank, or the first section's marker.
bool LacksVersionLine(CCryptFile& file, CString& line)
{
    if (!file.ReadString(line, FALSE))
        return true;
    CString text = line;
    text.Trim();
    CString deciphered;
    return text.IsEmpty() || FindSectionMarker(text, true) >= 0 ||
           (CCryptFile::Decipher(text, file.GetKey(), deciphered) &&
            FindSectionMarker(deciphered, true) >= 0);
}

// The folder of a path, without its final backslash; empty when it names none.
CString FolderOf(const CString& path)
{
    const int slash = path.ReverseFind('\\');
    return slash >= 0 ? path.Left(slash) : CString();
}

// The title of what was read of a damaged file: the file's whole name, marked.
CString DamagedTitleOf(const CString& path)
{
    return CVazaDoc::RouteLabelOf(path) + "（已损坏）";
}

// A copy the backups wrote: a file in a folder named as the backup folder (the program's own or a
// copy of it), or in one of the project folders inside it. A folder whose name merely holds that
// name is no such place.
bool IsBackupCopy(const CString& path)
{
    const auto nameOf = [](const CString& folder) {
        return folder.Mid(folder.ReverseFind('\\') + 1);
    };
    const CString folder = FolderOf(path);
    return nameOf(folder) == kBackupFolderName || nameOf(FolderOf(folder)) == kBackupFolderName;
}

} // namespace

CVazaDoc::CVazaDoc()
{
    g_pDoc = this;
    for (int section = 0; section < ProjectSectionCount; ++section)
        m_keptSections.emplace_back(section);
}

CVazaDoc::~CVazaDoc()
{
    if (g_pDoc == this)
        g_pDoc = nullptr;
}

void CVazaDoc::DeleteContents()
{
    m_nFileVersion = CurrentFileVersion;
    m_strPassword.Empty();

    m_strDamagedFile.Empty();

    for (int section = 0; section < ProjectSectionCount; ++section)
        if (section != SectionGraphics)
            m_keptSections[section].Reset();
    // The whole-line settings include process-wide ones (the spiral precision); the whole-line
    // reader also fills the bridges and the cross-sections' deduction ranges of old files.
    if (g_pPmZdView)
        g_pPmZdView->SetDefaultSettings();
    if (g_pBridge)
        g_pBridge->Reset();
    if (g_pHdm)
        g_pHdm->SetDefaults();
    if (g_pSuiDao)
        g_pSuiDao->SetSampleData();
    DocumentViews().ResetViewRecords();

    if (!m_bQuietLoad) {
        // The drawing settings and layers are the graphics section.
        DocumentViews().ShowNewProject();
        m_keptSections[SectionGraphics].Reset();
    }
}

BOOL CVazaDoc::OnNewDocument()
{
    if (!CDocument::OnNewDocument())
        return FALSE;
    m_bLocked = FALSE;
    m_fileOnDisk.Forget();
    // The combined drawings reload the same project.
    if (!m_bQuietLoad) {
        m_nBackupTick = 0;
        DocumentViews().RefreshNavigation();
    }
    return TRUE;
}

void CVazaDoc::SetPathName(LPCTSTR path, BOOL addToRecentFiles)
{
    CDocument::SetPathName(path, addToRecentFiles);
    m_strFolder = FolderOf(m_strPathName);
}

BOOL CVazaDoc::PromptPassword(int askForOpen, CString& password)
{
    CSaveCryptDlg dialog(DocumentViews().MainWindow());
    dialog.m_bAskForOpen = askForOpen ? TRUE : FALSE;
    if (dialog.DoModal() != IDOK)
        return FALSE;
    password = dialog.m_strPassword;
    return TRUE;
}

BOOL CVazaDoc::AskPassword(int askForOpen)
{
    CString password;
    if (!PromptPassword(askForOpen, password))
        return FALSE;
    m_strPassword = password;
    SetModifiedFlag(TRUE);
    return TRUE;
}

void CVazaDoc::OnSetPassword()
{
    AskPassword(FALSE);
}

BOOL CVazaDoc::OnOpenDocument(LPCTSTR path)
{
    const CString target = FullPath(CString(path));
    if (IsBackupCopy(target)) {
        AfxMessageBox("您正在打开的文件是由软件自动备份生成的副本。\n\n如需进行文件恢复，请从“自动备份”"
                      "文件夹中复制到其他位置再打开",
                      MB_OK | MB_ICONINFORMATION);
        return FALSE;
    }

    CCryptFile file;
    CFileException error;
    if (!file.Open(target, CFile::modeRead | CFile::shareDenyNone, &error)) {
        error.ReportError();
        return FALSE;
    }

    bool reset = false;
    try {
        CString line;
        file.ReadString(line, FALSE);
        line.TrimRight();
        BOOL encrypted = FALSE;
        CString password;
        if (line == kEncryptedProjectHeader) {
            encrypted = TRUE;
            if (!PromptPassword(TRUE, password))
                return FALSE;
            file.SetKey(password);
        } else if (line != kPlainProjectHeader) {
            AfxMessageBox("不是Tesselin计算文件！");
            return FALSE;
        }
        int version = 0;
        if (LacksVersionLine(file, line) || !ReadProjectFileVersion(line, version)) {
            AfxMessageBox("不是Tesselin计算文件！");
            return FALSE;
        }
        if (version > CurrentFileVersion) {
            AfxMessageBox("软件版本过低，无法读取高版本数据！\n请退出本消息框后，在键盘上按“F3”键，\n"
                          "在线升级到最新版本，然后再打开该文件。");
            return FALSE;
        }
        // A wrong password is known only by what it reads: opening the file as an empty project
        // would let the next save destroy its data.
        if (encrypted && !HoldsSection(file)) {
            AfxMessageBox("文件密码错误，无法读取该文件！");
            return FALSE;
        }

        if (!OnNewDocument())
            return FALSE;
        reset = true;
        // Marked modified while reading, so that a read broken off is never taken for the
        // project that was shown before.
        SetModifiedFlag(TRUE);
        m_strPassword = password;
        m_nFileVersion = version;
        // Taken before reading: a write by another program meanwhile is not taken for this one.
        m_fileOnDisk.Take(target, password);

        file.SeekToBegin();
        file.ReadString(line, FALSE);
        file.ReadString(line, FALSE);
        CProjectReadStatus status;
        {
            CWaitCursor wait;
            if (!m_bQuietLoad)
                file.SetReadProgress(model_host::ShowReadProgress);
            ReadSections(file, status);
            if (!m_bQuietLoad)
                model_host::ShowReadProgress(-1);
        }
        file.Close();
        m_readStatus = status;

        m_strFolder = FolderOf(target);
        const bool whole = status.IsWhole();
        if (whole) {
            SetPathName(target);
            // A confirmed password prompt marks the project modified.
            SetModifiedFlag(encrypted);
        } else {
            // What could be read is shown, but not as the file: a plain Save would replace the
            // damaged original with the part read, so the next save asks for a new name.
            m_strDamagedFile = target;
            SetTitle(DamagedTitleOf(target));
        }
        if (!m_bQuietLoad) {
            m_bLocked = TRUE;
            DocumentViews().RefreshNavigation();
        }
        if (!whole) {
            const CString damage = status.Describe();
            const CString lost = status.DescribeLostSections();
            CString message = "文件不完整或已损坏：" + damage;
            if (!lost.IsEmpty())
                message += (damage.IsEmpty() ? "" : "\n") + lost;
            AfxMessageBox(message + "\n\n已读入可以读取的部分。保存时请另选文件名，原文件不会被覆盖。",
                          MB_OK | MB_ICONWARNING);
        }
        return TRUE;
    } catch (const CFileException& failure) {
        failure.ReportError();
        if (reset)
            SetModifiedFlag(TRUE);
        return FALSE;
    }
}

void CVazaDoc::ReadSections(CCryptFile& file, CProjectReadStatus& status)
{
    // Lines as they stand in the file, so that a kept section keeps its marker line unchanged.
    CString line;
    CString text;
    BOOL pending = FALSE;
    // The filler line after the version, which no reader looks at.
    bool filler = true;
    // The section read last, and whether its end line was found: a file cut short ends inside it.
    int last = -1;
    bool lastEnded = true;
    for (;;) {
        if (!pending && !file.ReadString(line, FALSE)) {
            if (!lastEnded)
                status.NoteFileEndsInside(last);
            // Every save of this version writes all sections in their order.
            else if (last >= 0 && m_nFileVersion == CurrentFileVersion)
                status.NoteFileEndsAfter(last);
            return;
        }
        pending = FALSE;
        const bool deciphered = CCryptFile::Decipher(line, file.GetKey(), text);
        int section = deciphered ? FindSectionMarker(text, true) : -1;
        // While the combined drawings reload the project, the drawing they made stays: the
        // graphics section's lines are passed over.
        if (section == SectionGraphics && m_bQuietLoad) {
            status.AddSkipped(section);
            last = section;
            lastEnded = false;
            section = -1;
        }
        if (section < 0) {
            // An end line that a section's reader stopped short of still ends that section.
            if (deciphered && text == kSectionEndLine)
                lastEnded = true;
            // The skipped graphics section of a quiet load is no stray text.
            if (!filler && !m_bQuietLoad && !line.IsEmpty())
                status.AddStrayLine();
            filler = false;
            continue;
        }
        filler = false;
        CString next;
        BOOL nextFound = FALSE;
        CSectionReadStatus read;
        ReadSection(section, line, file, next, nextFound, read);
        status.Add(section, read);
        last = section;
        lastEnded = read.m_bEnded;
        if (nextFound) {
            line = next;
            pending = TRUE;
        }
    }
}

void CVazaDoc::ReadSection(int section, const CString& markerLine, CCryptFile& file, CString& next,
                           BOOL& nextFound, CSectionReadStatus& status)
{
    nextFound = FALSE;
    if (section == SectionWholeLine && g_pPmZdView) {
        g_pPmZdView->ReadProjectSection(&file, &status);
        return;
    }
    if (section == SectionBridges && g_pBridge) {
        g_pBridge->ReadSection(file, &status);
        return;
    }
    if (section == SectionCrossSections && g_pHdm) {
        g_pHdm->ReadText(file, &status);
        return;
    }
    if (section == SectionTunnel && g_pSuiDao) {
        g_pSuiDao->ReadSection(file, &status);
        return;
    }
    if (section == SectionGraphics && DocumentViews().ReadDrawingSettings(file, status))
        return;
    if (section == SectionLocalSetout && DocumentViews().ReadLocalSetoutSection(file, status))
        return;
    if (section == SectionInspection && DocumentViews().ReadInspectionSection(file, status))
        return;
    if (section == SectionTraverse && DocumentViews().ReadTraverseSection(file, status))
        return;
    if (section == SectionTools && DocumentViews().ReadToolsSection(file, status))
        return;
    m_keptSections[section].Read(&file, markerLine, next, nextFound, status);
}

void CVazaDoc::WriteSection(int section, CCryptFile& file, BOOL silent)
{
    if (section == SectionWholeLine && g_pPmZdView) {
        g_pPmZdView->WriteProjectSection(&file);
        return;
    }
    if (section == SectionBridges && g_pBridge) {
        g_pBridge->WriteSection(file);
        return;
    }
    // Silent writes are the automatic backups.
    if (section == SectionCrossSections && g_pHdm) {
        g_pHdm->WriteText(file, silent);
        return;
    }
    if (section == SectionTunnel && g_pSuiDao) {
        g_pSuiDao->WriteSection(file);
        return;
    }
    if (section == SectionGraphics && DocumentViews().WriteDrawingSettings(file))
        return;
    if (section == SectionLocalSetout && DocumentViews().WriteLocalSetoutSection(file))
        return;
    if (section == SectionInspection && DocumentViews().WriteInspectionSection(file))
        return;
    if (section == SectionTraverse && DocumentViews().WriteTraverseSection(file))
        return;
    if (section == SectionTools && DocumentViews().WriteToolsSection(file))
        return;
    m_keptSections[section].Write(&file);
}

bool CVazaDoc::OpensWithPassword(const CString& path, const CString& password)
{
    CCryptFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone))
        return false;
    try {
        CString line;
        file.ReadString(line, FALSE);
        line.TrimRight();
        if (line == kPlainProjectHeader)
            return password.IsEmpty();
        if (line != kEncryptedProjectHeader || password.IsEmpty())
            return false;
        file.SetKey(password);
        file.ReadString(line, FALSE);
        return HoldsSection(file);
    } catch (const CFileException&) {
        return false;
    }
}

void CVazaDoc::NoteFileWritten(const CString& path)
{
    if (m_strPassword != m_fileOnDisk.Password()) {
        RemoveBackupsUnderOtherKeys(BackupProjectPath());
        RemoveBackupsUnderOtherKeys(FullPath(path));
    }
    m_fileOnDisk.Take(path, m_strPassword);
}

BOOL CVazaDoc::SaveToFile(LPCTSTR path, BOOL silent)
{
    return WriteProjectFile(path, silent, CString());
}

BOOL CVazaDoc::WriteProjectFile(LPCTSTR path, BOOL silent, const CString& readersOf)
{
    // Another window on the same file may have saved its own changes there.
    const bool ownFile = m_fileOnDisk.IsOf(CString(path));
    m_bSaveDeclined = FALSE;
    if (ownFile && m_fileOnDisk.HasChanged()) {
        CString question;
        question.Format("文件“%s”已被其他程序修改。\n是否覆盖？", FileTitleOf(CString(path)).GetString());
        if (silent || AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES) {
            m_bSaveDeclined = !silent;
            return FALSE;
        }
    }
    CCryptFile file;
    file.SetKey(m_strPassword);
    CSafeFileSave save;
    if (!readersOf.IsEmpty())
        save.KeepReadersOf(readersOf);
    CFileException error;
    if (!save.Begin(CString(path), file, 0, &error)) {
        if (!silent)
            error.ReportError();
        return FALSE;
    }
    try {
        m_nFileVersion = CurrentFileVersion;
        file.WriteString(m_strPassword.IsEmpty() ? CString(kPlainProjectHeader) + "\n"
                                                 : CString(kEncryptedProjectHeader) + "\n",
                         FALSE);
        CString line;
        line.Format("%d\n", static_cast<int>(CurrentFileVersion));
        file.WriteString(line, FALSE);
        // No reader looks at this line.
        line.Format("%d\n", 10000 + NextRandom() % 5000);
        file.WriteString(line, FALSE);
        for (int section = 0; section < ProjectSectionCount; ++section)
            WriteSection(section, file, silent);
    } catch (const CFileException& failure) {
        save.Abandon(file);
        if (!silent) {
            CFileException report(failure);
            report.m_strFileName = path;
            report.ReportError();
        }
        return FALSE;
    }
    if (!save.Commit(file, &error)) {
        // What is on disk now is this document's own, not another program's.
        if (ownFile && save.IsTargetReplaced())
            NoteFileWritten(CString(path));
        if (!silent)
            error.ReportError();
        return FALSE;
    }
    if (ownFile)
        NoteFileWritten(CString(path));
    return TRUE;
}

BOOL CVazaDoc::OnSaveDocument(LPCTSTR path)
{
    // An editor still open in a grid commits its text when it loses the focus.
    if (QWidget* frame = DocumentViews().MainWindow())
        frame->setFocus();
    if (m_bLocked) {
        if (AfxMessageBox("文件已锁定，请解锁后再保存。\n是否解锁?", MB_YESNO) != IDYES)
            return FALSE;
        m_bLocked = FALSE;
    }
    const BOOL saved = SaveToFile(path, FALSE);
    if (saved) {
        SetModifiedFlag(FALSE);
        // Saved under another name, the file written is the project's from now on.
        if (!m_fileOnDisk.IsOf(CString(path)))
            NoteFileWritten(CString(path));
    }
    // Named after the file just written; a save that failed leaves the project's copy under
    // its own name, never over the backups of the file it could not write.
    WriteBackup(1, saved ? FullPath(CString(path)) : BackupProjectPath());
    // A failed save must not count as done: closing the program would then lose the project.
    return saved;
}

CString CVazaDoc::ProposedFileName() const
{
    // Kept whole: cut at ":", the damaged "a:b.kvf" would propose, and be backed up over, the
    // project "a.kvf" beside it.
    if (IsReadDamaged())
        return DamagedTitleOf(m_strDamagedFile) + ".kvf";
    CString name = m_strTitle;
    const int cut = name.FindOneOf(":/");
    if (cut >= 0)
        name = name.Left(cut);
    return name + ".kvf";
}

BOOL CVazaDoc::DoSave(LPCTSTR path, BOOL replace)
{
    CString target(path);
    if (target.IsEmpty()) {
        CString proposed = m_strPathName;
        if (proposed.IsEmpty() && replace)
            proposed = ProposedFileName();
        CFileDialog dialog(FALSE, "kvf", proposed, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                           "Tesselin文件(*.kvf)|*.kvf||", DocumentViews().MainWindow());
        if (!m_strFolder.IsEmpty())
            dialog.m_ofn.lpstrInitialDir = m_strFolder;
        if (replace)
            dialog.m_ofn.lpstrTitle = "另存为";
        if (dialog.DoModal() != IDOK)
            return FALSE;
        target = dialog.GetPathName();
    }
    {
        CWaitCursor wait;
        if (!OnSaveDocument(target))
            return FALSE;
    }
    if (replace) {
        SetPathName(target);
        m_strDamagedFile.Empty();
        DocumentViews().ShowRoutes();
    }
    return TRUE;
}
