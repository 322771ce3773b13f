#pragma once
// The project document. It owns no model data: it frames the project file, resets every section
// owner for a new project, hands each section of an opened file to its owner and calls every
// owner's writer in the fixed order on saving, with the user's password and lock. Sections whose
// owner cannot read them yet are kept as read and written back unchanged. It also writes the
// automatic backups and lists the routes of the project folder.

#include "document/file_on_disk.h"
#include "document/kept_section.h"
#include "document/project_file_format.h"
#include "document/project_read_status.h"
#include "platform/cstring.h"
#include "platform/cstringarray.h"
#include "platform/document.h"
#include "platform/types.h"

#include <functional>
#include <vector>

class CCryptFile;
class CMainFrame;
struct CSectionReadStatus;

class CVazaDoc : public CDocument {
public:
    enum { CurrentFileVersion = kProjectFileVersion };

    CVazaDoc();
    ~CVazaDoc() override;
    CVazaDoc(const CVazaDoc&) = delete;
    CVazaDoc& operator=(const CVazaDoc&) = delete;

    // Resets every owner to an empty project; the lock, the folder and quiet loading stay.
    void DeleteContents() override;
    BOOL OnNewDocument() override;
    // The project folder follows the project's file, so that its routes are those beside it.
    void SetPathName(LPCTSTR path, BOOL addToRecentFiles = TRUE) override;
    // Reads a project file. Every refusal (a backup copy, a file that cannot be read, another
    // header or none with its version, a cancelled or wrong password, a newer version) is decided
    // before anything is reset, so the project shown before stays as it was. A file not read
    // whole opens with what could be read, named to the user, and without a path of its own.
    BOOL OnOpenDocument(LPCTSTR path) override;
    // The project shown was read from a damaged file and has not been saved under a name since.
    BOOL IsReadDamaged() const { return !m_strDamagedFile.IsEmpty(); }
    // What the last open read of the file.
    const CProjectReadStatus& GetReadStatus() const { return m_readStatus; }
    // Save, Save As and close: asks to unlock a locked project, writes it, then makes the
    // after-save backup, named after the file saved. FALSE when nothing was saved.
    BOOL OnSaveDocument(LPCTSTR path) override;
    // With replace, the file saved becomes the project's and the route list shows its folder.
    BOOL DoSave(LPCTSTR path, BOOL replace = TRUE) override;

    // Writes the whole project to path, leaving the document's path, title and flags alone. The
    // old file is replaced only once the new one is complete; a failure is reported unless silent.
    // The project's own file, when another program has written it since this document read or
    // wrote it, is written over only when the user agrees (never when silent).
    BOOL SaveToFile(LPCTSTR path, BOOL silent);
    // The last SaveToFile wrote nothing because the user would not write over the other
    // program's file: no failure to report.
    BOOL WasSaveDeclined() const { return m_bSaveDeclined; }
    // Another program has written the project's own file since this document read or wrote it.
    BOOL IsFileChangedElsewhere() const { return m_fileOnDisk.HasChanged(); }

    // Command 36: a new password, taking effect at the next save.
    void OnSetPassword();
    // The password prompt; on OK the password is replaced and the project marked modified. TRUE
    // when the user confirmed.
    BOOL AskPassword(int askForOpen);

    // Automatic backups: kind 1 after a save, 2 and 3 from the frame's timer, 4 before large
    // automatic changes. Non-zero when the copy was written; never shows anything. None is written
    // while the combined drawings hold other routes in the models.
    int AutoBackup(int kind);
    // The backup folder of a project path: one folder per project path under the user's data
    // folder, so that projects of one name in different folders keep their own backups.
    static CString BackupFolderOf(const CString& projectPath);
    // The backup file of a kind for the project as it stands: named after its file; a project
    // read from a damaged file after the file its save proposes (the damaged file's whole name and
    // "（已损坏）"), so that it never replaces the backups of the whole project nor of another
    // project; "无标题" while the project has no file. A backup is open to no more users than the
    // project's file.
    CString BackupPathOf(int kind) const;

    // The project files ("*.kvf") of the project folder; 0 when the document has no path.
    int ListProjectFiles(CStringArray& files);
    // Where the route of that name is written: beside the project's file; empty for a name that
    // would lead elsewhere.
    CString RoutePathOf(const CString& name) const;
    // The label of a route in combined drawings: its file name without ".kvf".
    static CString RouteLabelOf(const CString& path);
    // The route-reading core of the combined drawings: saves a modified project first and calls
    // begin; then, with quiet loading on, reads the whole-line section of every route of the
    // project folder into the whole-line model and calls drawRoute with the route's label (a route
    // without the section, enciphered with another password for one, is left out); finally
    // reopens the current project (unlocked, unmodified) and ends quiet loading; when the project
    // cannot be reopened (a cancelled password), a new empty project takes its place and the user
    // is told where the project's changes are. When reading or drawing a route throws, the project
    // is reopened, modified and locked as it was, before the exception goes on. 0 when nothing was
    // done.
    int ReadRouteFiles(const std::function<void(const CString& label)>& drawRoute,
                       const std::function<void()>& begin = {});
    // The combined drawings of the routes of the project folder in one plan drawing of the first
    // drawing view: their centre lines, or their plan sheets (mode 1 with the bridge and culvert
    // details), each route labelled with its name at both ends.
    void DrawRouteCentreLines();
    void DrawRoutePlans(int mode);

    // The document's commands on the frame: Save, Save As, the password, the lock toggle.
    void RegisterCommands(CMainFrame& frame);

    // What is kept of a section whose owner cannot read it yet.
    const CKeptSection& GetKeptSection(int section) const { return m_keptSections[section]; }

    int m_nFileVersion = CurrentFileVersion; // of the file being read; readers convert older rows by it
    BOOL m_bLocked = FALSE;                  // the user's lock
    CString m_strFolder;                     // folder of the project file last opened or saved as
    CString m_strPassword;                   // empty, or up to 8 letters or digits
    BOOL m_bQuietLoad = FALSE;               // set while the combined route drawings read files
    int m_nBackupTick = 0;                   // timer ticks that found this project modified, modulo 5

private:
    // Runs the prompt without touching the document; TRUE with the typed password on OK.
    static BOOL PromptPassword(int askForOpen, CString& password);
    // Whether the project file at path opens with password: an enciphered one must show a section.
    static bool OpensWithPassword(const CString& path, const CString& password);
    // The name Save As proposes for a project without a file: its title with ".kvf"; for a damaged
    // read, the damaged file's whole name and "（已损坏）".
    CString ProposedFileName() const;
    // The project a backup is named after (see BackupPathOf); empty for "无标题".
    CString BackupProjectPath() const;
    static CString BackupFileOf(const CString& projectPath, int kind);
    int WriteBackup(int kind, const CString& projectPath);
    // SaveToFile, the file written open to no more users than the file readersOf (none: any).
    BOOL WriteProjectFile(LPCTSTR path, BOOL silent, const CString& readersOf);
    // The file just written is the one this document holds; when the write changed the password,
    // the backups of kinds 2 to 4 still under another key go (those of the project's name before
    // and after the save), so that no copy stays readable with the old password.
    void NoteFileWritten(const CString& path);
    void RemoveBackupsUnderOtherKeys(const CString& projectPath);
    // Hands the section after a marker line to its owner, or keeps it. A kept section that
    // ended at another marker hands that line back in next, as it stands in the file.
    void ReadSection(int section, const CString& markerLine, CCryptFile& file, CString& next,
                     BOOL& nextFound, CSectionReadStatus& status);
    void WriteSection(int section, CCryptFile& file, BOOL silent);
    void ReadSections(CCryptFile& file, CProjectReadStatus& status);
    // Reads every route's whole-line section in turn; the combined drawings' loop.
    void ReadRoutes(const std::function<void(const CString& label)>& drawRoute);
    // Reads the project back after the routes and ends quiet loading; when the project cannot be
    // read, an empty one takes the place of the route last read. TRUE when the project is back.
    BOOL ReloadProject(const CString& path);
    // An empty project, bound to no file, in place of what the models hold of the routes; the user
    // is told that the project at path was not read back and that its changes are in that file.
    void ForgetRoutesRead(const CString& path);
    // The combined drawings: a new plan drawing with the layer of the route names, each route
    // drawn by draw and labelled.
    void DrawRoutes(const std::function<void()>& draw);

    std::vector<CKeptSection> m_keptSections;
    CString m_strDamagedFile; // the damaged file the project was read from, until saved under a name
    CFileOnDisk m_fileOnDisk;
    BOOL m_bSaveDeclined = FALSE;
    CProjectReadStatus m_readStatus;
};
