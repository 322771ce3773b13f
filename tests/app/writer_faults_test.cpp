// Every writer of the program with its disk failing under it: a full disk or an I/O error at each
// write, flush, close and rename of its temporary file and at the flush of the folder after the
// rename, and a save ended between making its temporary file and the rename. The old file stays
// byte for byte, or the new one is there whole; the user is told the cause; the project stays
// modified; nothing is left beside the file. Besides the project and its exports: a print to a
// PDF file, the program's settings and the support archive.

#include "../crosssection/terrain_point_grid.h"
#include "navigation_tree_helpers.h"
#include "started_program_fixture.h"

#include "scripted_interaction.h"
#include "table_exports.h"
#include "test_support.h"
#include "zip_reading.h"

#include "alignment/pmzd_view.h"
#include "app/add_riro_dlg.h"
#include "app/command_ids.h"
#include "app/contact_dlg.h"
#include "app/left_view.h"
#include "app/process_objects.h"
#include "crosssection/exchange/data_export.h"
#include "crosssection/hdm.h"
#include "crosssection/ui/data_out_set_dlg.h"
#include "crosssection/ui/input_tin_dlg.h"
#include "datainput/data_view.h"
#include "graphics/dxf_writer.h"
#include "graphics/excel/excel_mb.h"
#include "graphics/excel_link.h"
#include "graphics/xlsx_workbook.h"
#include "platform/file_faults.h"
#include "platform/file_paths.h"
#include "platform/print_job.h"
#include "platform/safe_file_save.h"
#include "table/table_view.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>

#include <cerrno>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

CString LastPathPart(const CString& path)
{
    return path.Mid(std::max(path.ReverseFind('\\'), path.ReverseFind('/')) + 1);
}

// What a save of the target killed before its rename leaves beside it: its temporary file, no
// longer locked, holding half a file.
CString LeftoverOfAKilledSave(const CString& target)
{
    CString temporary;
    {
        CFile file;
        CSafeFileSave save;
        if (!save.Begin(target, file, CFile::typeBinary, nullptr))
            return CString();
        temporary = save.GetTempPath();
        save.Abandon(file);
    }
    WriteFileBytes(temporary, "half a file");
    return temporary;
}

// Counts the steps of saving one target, and fails the chosen call of one step.
class TargetSteps {
public:
    explicit TargetSteps(const CString& target) : m_target(target), m_name(LastPathPart(target))
    {
        SetFileFaultHook([this](FileStep step, const CString& path) { return Fault(step, path); });
    }
    ~TargetSteps() { SetFileFaultHook({}); }
    TargetSteps(const TargetSteps&) = delete;
    TargetSteps& operator=(const TargetSteps&) = delete;

    void Fail(FileStep step, int call, int osError)
    {
        m_step = step;
        m_call = call;
        m_osError = osError;
    }
    int Calls(FileStep step) const
    {
        const auto found = m_calls.find(step);
        return found == m_calls.end() ? 0 : found->second;
    }
    // The temporary files of the target in its folder.
    QStringList Temporaries() const
    {
        QStringList temporaries = QDir(QFileInfo(ToQtPath(m_target)).absolutePath()).entryList(QDir::Files | QDir::Hidden);
        temporaries.removeIf([this](const QString& name) { return !IsSaveTempFileOf(FromQtPath(name), m_target); });
        return temporaries;
    }

private:
    int Fault(FileStep step, const CString& path)
    {
        const CString name = LastPathPart(path);
        const bool ofTarget = step == FileStep::folderFlush ? name == m_name : IsSaveTempFileOf(name, m_target);
        if (!ofTarget)
            return 0;
        const int call = m_calls[step]++;
        return step == m_step && call == m_call ? m_osError : 0;
    }

    CString m_target;
    CString m_name;
    std::map<FileStep, int> m_calls;
    FileStep m_step = FileStep::write;
    int m_call = -1;
    int m_osError = 0;
};

struct FaultedWriter {
    const char* name;
    CString target;
    // The state before each run: the old file, the document's flags.
    std::function<void()> prepare;
    // The write as the user makes it; what the program said.
    std::function<CString()> run;
    bool silent = false; // a backup says nothing
    // How two writes of the same content compare: byte for byte, after the project file's third
    // line (which changes with every save), by size (a PDF holds its time of writing), by the names
    // and lengths of an archive's entries (a workbook's properties hold its time of writing, which
    // compressed can change the archive's size), or by the names of a support archive's entries
    // (they hold the time and the saved project).
    enum Same { Bytes, AfterThirdLine, Size, ArchiveEntries, SupportEntries } same = Bytes;
    bool keepsModified = true;
};

std::string ComparableWrite(const std::string& bytes, FaultedWriter::Same same)
{
    if (same == FaultedWriter::Bytes)
        return bytes;
    if (same == FaultedWriter::Size)
        return bytes.empty() ? std::string() : std::to_string(bytes.size());
    if (same == FaultedWriter::ArchiveEntries) {
        std::string entries;
        for (const ReadEntry& entry : ReadWithLibzip(bytes, nullptr))
            entries += entry.name + " " + std::to_string(entry.data.size()) + "\n";
        return entries;
    }
    if (same == FaultedWriter::SupportEntries) {
        std::string names;
        for (const ReadEntry& entry : ReadWithLibzip(bytes, CContactDlg::SupportArchivePassword()))
            names += entry.name + "\n";
        return names;
    }
    size_t at = std::string::npos;
    for (int i = 0; i < 3 && (at = bytes.find('\n', at + 1)) != std::string::npos;)
        ++i;
    return at == std::string::npos ? std::string() : bytes.substr(at + 1);
}

CString EverythingSaid()
{
    CString all;
    for (const CString& text : Responder().Messages())
        all += text + "\n";
    return all;
}

class WriterFaultsTest : public StartedProgramTest {
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        ASSERT_TRUE(StartAndRefresh());
        m_table.OnInitialUpdate();
        m_table.CreateTable(2, 3, "坐标表");
        m_table.SetColumn(1, "点名", "");
        m_table.SetColumn(2, "X(m)", "");
        m_table.SetColumn(3, "Y(m)", "");
        const char* cells[2][3] = {{"P1", "100.000", "200.000"}, {"点2", "101.500", "201.500"}};
        for (int r = 1; r <= 2; ++r)
            for (int c = 1; c <= 3; ++c)
                m_table.SetCellText(r, c, cells[r - 1][c - 1]);

        // A terrain model built from a grid of points, for its export and for its points' table;
        // the project saved with them, so that reopening it brings them back.
        g_pLeftView->SelectMode(CLeftView::ModeCrossSection);
        AddTerrainPointGrid(g_pHdm->m_arTinPt[0]);
        g_pHdm->m_bTinPtChecked[0] = 0;
        ManageTin([](CInputTinDlg& dialog) { dialog.OnBuild(); });
        ASSERT_EQ(g_pHdm->m_bTinBuilt[0], 1);

        // A workbook of the program's own export, as a template.
        SetWorkbookHost(&m_workbooks);
        ExportTableToOffice(m_table, CTableView::IDC_EXPORT_EXCEL, PathOf("模板源.xlsx"));
        m_templateBytes = ReadFileBytes(PathOf("模板源.xlsx"));
        ASSERT_FALSE(m_templateBytes.empty());

        g_pPmZdView->m_strProjectName = "写入故障";
        m_project = PathOf("工程.kvf");
        Responder().AnswerFileDialog(m_project);
        ASSERT_TRUE(Frame()->RunCommand(ID_FILE_SAVE));
        m_project = Doc().GetPathName();
        ASSERT_TRUE(PathFileExists(m_project));
        Responder().ClearEvents();
    }

    void TearDown() override
    {
        SetWorkbookHost(nullptr);
        StartedProgramTest::TearDown();
    }

    CVazaDoc& Doc() { return *App().m_pDocument; }
    CString PathOf(const char* name) const { return FromQtPath(m_dir.path()) + "\\" + name; }

    void ManageTin(std::function<void(CInputTinDlg&)> filler)
    {
        CTree& tree = *g_pLeftView->GetTree(CLeftView::ModeCrossSection);
        Responder().AnswerDialog<CInputTinDlg>(IDOK, std::move(filler));
        tree.SelectItem(nullptr);
        g_pLeftView->SelectTreeNode(FindNode(tree, {"数模与方格网土石方", "自然地形数模", "数模管理"}));
    }

    // Back to the project as saved, modified as a user's is.
    void BackToProject(BOOL modified = TRUE)
    {
        if (Doc().GetPathName() != m_project) {
            Doc().SetModifiedFlag(FALSE);
            ASSERT_TRUE(App().OpenDocumentFile(m_project));
        }
        // A save locks the project; the user's own save would unlock it first.
        Doc().m_bLocked = FALSE;
        Doc().SetModifiedFlag(modified);
    }

    // The old file a run must leave as it is.
    void OldFile(const CString& path, const char* bytes)
    {
        CreateFolder(path.Left(path.ReverseFind('\\')));
        WriteFileBytes(path, bytes);
    }

    std::vector<FaultedWriter> Writers()
    {
        std::vector<FaultedWriter> writers;
        writers.push_back({"保存", m_project, [this] { BackToProject(); },
                           [this] {
                               Frame()->RunCommand(ID_FILE_SAVE);
                               return EverythingSaid();
                           },
                           false, FaultedWriter::AfterThirdLine});
        const CString saveAs = PathOf("另存.kvf");
        writers.push_back({"另存为", saveAs,
                           [this, saveAs] {
                               BackToProject();
                               OldFile(saveAs, "an older project");
                           },
                           [this, saveAs] {
                               Responder().AnswerFileDialog(saveAs);
                               Frame()->RunCommand(ID_FILE_SAVE_AS);
                               return EverythingSaid();
                           },
                           false, FaultedWriter::AfterThirdLine});
        const CString route = PathOf("新线路.kvf");
        writers.push_back({"添加", route,
                           [this, route] {
                               BackToProject(FALSE);
                               DeleteFile(route);
                           },
                           [this] {
                               Responder().AnswerDialog<CAddRiroDlg>(IDOK, [](CAddRiroDlg& dialog) {
                                   dialog.m_cbRiroName->setEditText(QStringLiteral("新线路"));
                               });
                               g_pLeftView->OnNewRoute();
                               return EverythingSaid();
                           },
                           false, FaultedWriter::AfterThirdLine, false});
        const CString backup = Doc().BackupPathOf(2);
        writers.push_back({"备份", backup,
                           [this, backup] {
                               BackToProject();
                               Doc().m_nBackupTick = 0;
                               OldFile(backup, "an older backup");
                           },
                           [this] {
                               Frame()->OnTimer(ID_TIMER_AUTO_BACKUP);
                               return EverythingSaid();
                           },
                           true, FaultedWriter::AfterThirdLine});
        const struct {
            const char* name;
            const char* file;
            UINT command;
        } offices[] = {{"EXCEL", "表.xlsx", CTableView::IDC_EXPORT_EXCEL},
                       {"WORD", "表.docx", CTableView::IDC_EXPORT_WORD}};
        for (const auto& office : offices) {
            const CString path = PathOf(office.file);
            const UINT command = office.command;
            writers.push_back({office.name, path, [this, path] { OldFile(path, "an older table"); },
                               [this, path, command] {
                                   ExportTableToOffice(m_table, command, path);
                                   return EverythingSaid();
                               },
                               false, FaultedWriter::ArchiveEntries});
        }
        const CString text = PathOf("表.txt");
        writers.push_back({"文本", text, [this, text] { OldFile(text, "an older text"); },
                           [this, text] {
                               ExportedTableText(m_table, text, false);
                               return EverythingSaid();
                           }});
        const CString dxf = PathOf("图.dxf");
        writers.push_back({"DXF", dxf, [this, dxf] { OldFile(dxf, "an older drawing"); },
                           [dxf] {
                               CDxfWriter writer;
                               writer.BeginDrawing({});
                               writer.Line("0", 0, 0, 0, 10, 5, 0);
                               writer.EndDrawing();
                               return writer.SaveToFile(dxf);
                           }});
        const CString model = PathOf("地形.ktn");
        writers.push_back({"导出数模", model, [this, model] { OldFile(model, "an older model"); },
                           [this, model] {
                               Responder().AnswerFileDialog(model);
                               ManageTin([](CInputTinDlg& dialog) { dialog.OnExport(); });
                               return EverythingSaid();
                           }});
        const CString points = PathOf("三维点.txt");
        writers.push_back({"导出数据输入表", points,
                           [this, points] {
                               OldFile(points, "older points");
                               g_pLeftView->SelectTreeNode(g_pLeftView->m_crossSectionNodes.hTinPoints[0]);
                           },
                           [points] {
                               Responder().AnswerDialog<CDataOutSetDlg>(IDOK, [](CDataOutSetDlg& dialog) {
                                   dialog.m_nFileType = ExportTxt;
                                   dialog.UpdateData(FALSE);
                                   dialog.OnOK();
                                   // A failed export leaves the dialog up, for the user to leave.
                                   if (!dialog.IsModalSessionEnded())
                                       dialog.EndDialog(IDCANCEL);
                               });
                               Responder().AnswerFileDialog(points);
                               Responder().SetDefaultMessageDlgAnswer(0);
                               g_pDataView->OnCommand(CDataView::IDC_EXPORT);
                               return EverythingSaid();
                           }});
        // 保存模板 writes its settings into the template; a workbook filled from one is saved where
        // the user chooses. Each starts with the spreadsheet program holding no workbook.
        const CString templatePath = PathOf("模板.xlsx");
        writers.push_back({"保存模板", templatePath,
                           [this, templatePath] {
                               m_workbooks.Quit();
                               WriteFileBytes(templatePath, m_templateBytes);
                           },
                           [this] {
                               CExcelMb templates;
                               templates.m_strFolder = FromQtPath(m_dir.path()) + "\\";
                               templates.m_strFileName = "模板.xlsx";
                               templates.m_arrTables.SetSize(1);
                               templates.m_arrTables[0].m_strTableName = "坐标表";
                               templates.SaveSettings();
                               return EverythingSaid();
                           },
                           false, FaultedWriter::ArchiveEntries});
        const CString filled = PathOf("填写.xlsx");
        writers.push_back({"填写模板另存", filled,
                           [this, filled] {
                               m_workbooks.Quit();
                               OldFile(filled, "an older workbook");
                           },
                           [this, filled] {
                               CExcelLink link;
                               if (link.OpenWorkbook(PathOf("模板源.xlsx")))
                                   link.m_pWorkbook->SetCellText(0, 4, 1, "填写");
                               Responder().AnswerFileDialog(filled);
                               link.Release();
                               return EverythingSaid();
                           },
                           false, FaultedWriter::ArchiveEntries});
        const CString pdf = PathOf("表.pdf");
        writers.push_back({"打印到文件", pdf, [this, pdf] { OldFile(pdf, "an older print"); },
                           [this, pdf] {
                               Responder().AnswerPrinter(pdf);
                               m_table.OnCommand(ID_FILE_PRINT_DIRECT);
                               const CString said = EverythingSaid();
                               // A job whose file was not written is no print.
                               EXPECT_EQ(LastPrintJobPrinted() != FALSE, said.IsEmpty()) << said;
                               return said;
                           },
                           false, FaultedWriter::Size, false});
        const CString profile = FromQtPath(QSettings("Orvane", "Tesselin").fileName());
        writers.push_back({"字高", profile,
                           [this, profile] {
                               Frame()->ApplyFontSize(9);
                               OldFile(profile, "[settings]\nFontPt=9\nAutoUpdate=1\n");
                           },
                           [this] {
                               Frame()->RunCommand(ID_FONT_HEIGHT_9 + 2);
                               return EverythingSaid();
                           },
                           false, FaultedWriter::Bytes, false});
        const CString archive = CContactDlg::SupportFolder() + "\\张三(工程).zip";
        writers.push_back({"联系技术支持", archive,
                           [this, archive] {
                               BackToProject(FALSE);
                               OldFile(archive, "an older archive");
                           },
                           [this] {
                               Responder().AnswerDialog<CContactDlg>(IDOK, [](CContactDlg& dialog) {
                                   dialog.m_editName->setText(QStringLiteral(u"张三"));
                                   dialog.OnOK();
                                   // A failed archive leaves the form up, for the user to leave.
                                   if (!dialog.IsModalSessionEnded())
                                       dialog.EndDialog(IDCANCEL);
                               });
                               Responder().AnswerMessageBox(IDYES, "没有添加附件。");
                               Frame()->RunCommand(ID_CONTACT_SUPPORT);
                               const CString said = EverythingSaid();
                               // A failing disk is no fault of the names the user typed.
                               EXPECT_LT(said.Find("线路名称可能含有特殊字符"), 0) << said;
                               return said;
                           },
                           false, FaultedWriter::SupportEntries, false});
        return writers;
    }

    QTemporaryDir m_dir;
    DataHomeScope m_dataHome;
    CString m_project;
    CTableView m_table;
    CWorkbookHost m_workbooks;
    std::string m_templateBytes;
};

// Every call of a step when there are few, else the first two, the last two and some between.
std::vector<int> CallsToFail(int calls)
{
    std::vector<int> chosen;
    const int most = 24;
    for (int k = 0; k < calls; ++k)
        if (calls <= most || k < 2 || k >= calls - 2 || k % (calls / (most - 4)) == 0)
            chosen.push_back(k);
    return chosen;
}

} // namespace

TEST_F(WriterFaultsTest, AFailingDiskKeepsTheOldFileOrTheNewOneWholeAndSaysWhy)
{
    const FileStep steps[] = {FileStep::write, FileStep::flush, FileStep::close, FileStep::rename,
                              FileStep::folderFlush};
    const char* stepNames[] = {"write", "flush", "close", "rename", "folder flush"};
    for (const FaultedWriter& writer : Writers()) {
        SCOPED_TRACE(writer.name);
        // A run with the disk well: its file, and how often it takes each step.
        writer.prepare();
        std::map<FileStep, int> calls;
        std::string written;
        {
            TargetSteps counter(writer.target);
            Responder().ClearEvents();
            const CString said = writer.run();
            for (FileStep step : steps)
                calls[step] = counter.Calls(step);
            EXPECT_TRUE(said.Find("磁盘") < 0 && said.Find("错误") < 0) << said;
            written = ComparableWrite(ReadFileBytes(writer.target), writer.same);
            ASSERT_FALSE(written.empty());
            EXPECT_TRUE(counter.Temporaries().isEmpty());
        }
        for (FileStep step : steps)
            EXPECT_GT(calls[step], 0) << stepNames[static_cast<int>(step)];

        for (const int osError : {ENOSPC, EIO}) {
            const CString cause = CFileException(CFileException::OsErrorToException(osError), osError,
                                                 writer.target).GetErrorMessage();
            for (FileStep step : steps) {
                for (const int call : CallsToFail(calls[step])) {
                    SCOPED_TRACE(std::string(stepNames[static_cast<int>(step)]) + " " + std::to_string(call) +
                                 (osError == ENOSPC ? " ENOSPC" : " EIO"));
                    writer.prepare();
                    const bool existed = PathFileExists(writer.target);
                    const std::string old = ReadFileBytes(writer.target);
                    TargetSteps faults(writer.target);
                    faults.Fail(step, call, osError);
                    Responder().ClearEvents();
                    CString said;
                    EXPECT_NO_THROW(said = writer.run());
                    if (step == FileStep::folderFlush) {
                        EXPECT_EQ(ComparableWrite(ReadFileBytes(writer.target), writer.same), written);
                    } else if (existed) {
                        EXPECT_EQ(ReadFileBytes(writer.target), old);
                    } else {
                        EXPECT_FALSE(PathFileExists(writer.target));
                    }
                    EXPECT_TRUE(faults.Temporaries().isEmpty());
                    if (writer.silent) {
                        EXPECT_EQ(said, CString());
                    } else {
                        EXPECT_GE(said.Find(cause), 0) << said;
                    }
                    if (writer.keepsModified) {
                        EXPECT_TRUE(Doc().IsModified());
                    } else {
                        EXPECT_NE(Doc().GetPathName(), FullPath(writer.target));
                    }
                }
            }
        }
        Responder().SetDefaultMessageDlgAnswer(-1);
    }
}

// A save ended between making its temporary file and the rename leaves that file; the next save
// of the same file removes it, and nothing else: the user's files named after it, and an older
// build's leftover that cannot be told from them, stay.
TEST_F(WriterFaultsTest, TheNextSaveRemovesWhatAnEndedSaveLeftBesideTheFile)
{
    for (const FaultedWriter& writer : Writers()) {
        SCOPED_TRACE(writer.name);
        writer.prepare();
        const CString folder = writer.target.Left(writer.target.ReverseFind('\\') + 1);
        const CString name = LastPathPart(writer.target);
        CreateFolder(folder);
        std::vector<CString> kept;
        for (const char* ending : {".backup", ".notes1", ".kept", ".Ab12Cd"}) {
            kept.push_back(folder + "." + name + ending);
            WriteFileBytes(kept.back(), "not a save's");
        }
        std::vector<CString> leftovers = {LeftoverOfAKilledSave(writer.target)};
        if (writer.same == FaultedWriter::AfterThirdLine && !writer.silent) {
            // The after-save backup goes through the same save in its own folder.
            CString title = LastPathPart(writer.target);
            title = title.Left(title.GetLength() - 4);
            const CString backup = CVazaDoc::BackupFolderOf(writer.target) + title + "_1.kvf";
            CreateFolder(backup.Left(backup.ReverseFind('\\')));
            leftovers.push_back(LeftoverOfAKilledSave(backup));
        }
        Responder().ClearEvents();
        writer.run();
        EXPECT_TRUE(PathFileExists(writer.target));
        for (const CString& leftover : leftovers) {
            ASSERT_FALSE(leftover.IsEmpty());
            EXPECT_FALSE(PathFileExists(leftover)) << leftover;
        }
        for (const CString& file : kept)
            EXPECT_EQ(ReadFileBytes(file), "not a save's") << file;
        Responder().SetDefaultMessageDlgAnswer(-1);
    }
}
