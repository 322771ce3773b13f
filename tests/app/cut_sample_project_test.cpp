// The sample project cut short, as a full disk or a copy broken off leaves it, opened as File >
// Open opens it: the message names the section the file ends inside, or the one it ends after,
// and every section written after it, which the file no longer holds; neither a plain Save nor a
// backup of what was read replaces the file or the whole project's backups; a terrain model cut
// short after whole lines is named, keeps its points and is built again from them.

#include "sample_project.h"
#include "started_program_fixture.h"

#include "alignment/pmzd_view.h"
#include "app/command_ids.h"
#include "app/process_objects.h"
#include "crosssection/hdm.h"
#include "document/project_file_format.h"
#include "document/project_objects.h"
#include "document/vaza_doc.h"
#include "geometry/number_text.h"
#include "platform/file_paths.h"
#include "scripted_interaction.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <map>
#include <string>
#include <vector>

namespace {

// The files of a folder with their bytes.
std::map<CString, std::string> FolderBytes(const CString& folder)
{
    std::map<CString, std::string> files;
    for (const QString& name : QDir(ToQtPath(folder)).entryList(QDir::Files))
        files[FromQString(name)] = ReadFileBytes(folder + FromQString(name));
    return files;
}

class CutSampleProjectTest : public StartedProgramTest {
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        m_sample = ReadFileBytes(SampleProjectPath().c_str());
        ASSERT_FALSE(m_sample.empty());
        for (size_t start = 0, end; (end = m_sample.find("\r\n", start)) != std::string::npos; start = end + 2)
            m_lineStarts.push_back(start);
        ASSERT_TRUE(StartAndRefresh());
    }

    // The 0-based number of the sample's line that is text (GBK), which must be there.
    size_t LineOf(const char* text) const
    {
        const std::string gbk = CString(text).str();
        for (size_t i = 0; i < m_lineStarts.size(); ++i)
            if (m_sample.compare(m_lineStarts[i], gbk.size() + 2, gbk + "\r\n") == 0)
                return i;
        ADD_FAILURE() << "the sample has no line " << text;
        return 0;
    }
    std::string Line(size_t line) const
    {
        return m_sample.substr(m_lineStarts[line], m_sample.find("\r\n", m_lineStarts[line]) - m_lineStarts[line]);
    }

    // Opens the damaged copy of the sample; the one message the open shows.
    CString Open(const std::string& bytes)
    {
        // A file of another name each time: the program does not open the file it holds again.
        const CString path = FullPath(FromQtPath(m_dir.path()) + "\\cut" + FormatInt(++m_nOpened) + ".kvf");
        QFile file(ToQtPath(path));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        file.close();
        // The damaged project opened before is not saved.
        g_pDoc->SetModifiedFlag(FALSE);
        Responder().ClearEvents();
        EXPECT_TRUE(App().OpenDocumentFile(path));
        const std::vector<CString> messages = Responder().Messages();
        EXPECT_EQ(messages.size(), 1u);
        EXPECT_TRUE(g_pDoc->IsReadDamaged());
        return messages.empty() ? CString() : messages[0];
    }

    DataHomeScope m_dataHome;
    QTemporaryDir m_dir;
    std::string m_sample;
    std::vector<size_t> m_lineStarts;
    int m_nOpened = 0;
};

TEST_F(CutSampleProjectTest, AFileCutInsideASectionNamesTheSectionsItNoLongerHolds)
{
    struct Case {
        const char* what;
        size_t bytes;
        const char* lost;   // the sentence naming them, or "" when nothing was written after
    };
    const size_t row319 = m_lineStarts[LineOf("[数模1数据]") + 319];
    const size_t graphics = LineOf("--------图形--------");
    const Case cases[] = {
        {"inside row 319 of [数模1数据]", row319 + 4,
         "文件在“横断面及土石方量”一节中截断，以下各节不在文件中：检测资料、隧道、局部测设、常用工具、图形。"},
        {"at the end of the traverse section's first row", m_lineStarts[LineOf("--------导线平差--------") + 2],
         "文件在“导线平差”一节中截断，以下各节不在文件中：全线测设、桥梁、横断面及土石方量、检测资料、隧道、"
         "局部测设、常用工具、图形。"},
        {"inside the tools section", m_lineStarts[graphics] - 40,
         "文件在“常用工具”一节中截断，以下各节不在文件中：图形。"},
        {"inside the graphics section, the last", m_lineStarts[graphics + 3], ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CString message = Open(m_sample.substr(0, c.bytes));
        EXPECT_EQ(message.Find("文件不完整或已损坏："), 0) << GbkToUtf8(message.str());
        EXPECT_EQ(message.Find("一节中截断") >= 0, *c.lost != '\0') << GbkToUtf8(message.str());
        if (*c.lost) {
            EXPECT_GE(message.Find(CString("\n") + c.lost + "\n\n"), 0) << GbkToUtf8(message.str());
        }
    }

    // A section's end line lost before the next section's marker is no cut.
    const size_t traverseEnd = LineOf("--------全线测设--------") - 1;
    const CString noEnd = Open(m_sample.substr(0, m_lineStarts[traverseEnd]) + m_sample.substr(m_lineStarts[traverseEnd + 1]));
    EXPECT_GE(noEnd.Find("导线平差（缺少结束行）"), 0) << GbkToUtf8(noEnd.str());
    EXPECT_EQ(noEnd.Find("一节中截断"), -1) << GbkToUtf8(noEnd.str());
}

TEST_F(CutSampleProjectTest, AFileCutBetweenSectionsIsNamedAndLeavesTheWholeProjectAndItsBackups)
{
    // The whole project, opened, changed and saved, has a backup of every kind.
    const CString path = FullPath(FromQtPath(m_dir.path()) + "\\K1.kvf");
    WriteFileBytes(path, m_sample);
    ASSERT_TRUE(App().OpenDocumentFile(path));
    g_pDoc->m_bLocked = FALSE;
    g_pDoc->SetModifiedFlag(TRUE);
    for (int tick = 0; tick < 5; ++tick)
        Frame()->OnTimer(ID_TIMER_AUTO_BACKUP);
    ASSERT_EQ(g_pDoc->AutoBackup(4), 1);
    ASSERT_TRUE(g_pDoc->OnSaveDocument(path));
    const CString backupFolder = CVazaDoc::BackupFolderOf(path);
    const std::map<CString, std::string> backups = FolderBytes(backupFolder);
    ASSERT_EQ(backups.size(), 4u);
    ASSERT_TRUE(App().OpenDocumentFile(nullptr));

    // What was read is saved, and backed up, under the name the save proposes.
    const CString repaired = FullPath(FromQtPath(m_dir.path()) + "\\K1（已损坏）.kvf");
    const CString repairedBackups = CVazaDoc::BackupFolderOf(repaired);
    struct Case {
        const char* after; // the section whose end line ends the file; null for the header lines alone
        const char* lost;  // the sections named lost; null: the file opens as whole
    };
    const Case cases[] = {
        {"导线平差", "全线测设、桥梁、横断面及土石方量、检测资料、隧道、局部测设、常用工具、图形"},
        {"全线测设", "桥梁、横断面及土石方量、检测资料、隧道、局部测设、常用工具、图形"},
        {"桥梁", "横断面及土石方量、检测资料、隧道、局部测设、常用工具、图形"},
        {"横断面及土石方量", "检测资料、隧道、局部测设、常用工具、图形"},
        {"检测资料", "隧道、局部测设、常用工具、图形"},
        {"隧道", "局部测设、常用工具、图形"},
        {"局部测设", "常用工具、图形"},
        {"常用工具", "图形"},
        // The whole file, and a file of the header lines, which is an empty project.
        {"图形", nullptr},
        {nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after ? c.after : "the header lines");
        size_t end = 3;
        if (c.after) {
            end = LineOf((std::string("--------") + CString(c.after).str() + "--------").c_str()) + 1;
            while (Line(end - 1) != kSectionEndLine)
                ++end;
        }
        const std::string bytes = m_sample.substr(0, end < m_lineStarts.size() ? m_lineStarts[end] : m_sample.size());
        WriteFileBytes(path, bytes);
        QDir(ToQtPath(repairedBackups)).removeRecursively();
        Responder().ClearEvents();
        ASSERT_TRUE(App().OpenDocumentFile(path));
        if (!c.lost) {
            EXPECT_TRUE(Responder().Messages().empty());
            EXPECT_FALSE(g_pDoc->IsReadDamaged());
            EXPECT_EQ(g_pDoc->GetPathName(), path);
            EXPECT_EQ(g_pPmZdView->m_arrJd.GetSize() == 0, c.after == nullptr);
            ASSERT_TRUE(App().OpenDocumentFile(nullptr));
            continue;
        }
        EXPECT_EQ(Responder().Messages(),
                  std::vector<CString>{CString("文件不完整或已损坏：文件在“") + c.after +
                                       "”一节之后截断，以下各节不在文件中：" + c.lost +
                                       "。\n\n已读入可以读取的部分。保存时请另选文件名，原文件不会被覆盖。"});
        EXPECT_TRUE(g_pDoc->IsReadDamaged());

        Frame()->OnTimer(ID_TIMER_AUTO_BACKUP);
        EXPECT_EQ(g_pDoc->AutoBackup(4), 1);
        Responder().AnswerFileDialog(repaired);
        Responder().AnswerMessageBox(IDYES, "文件已锁定");
        ASSERT_TRUE(Frame()->RunCommand(ID_FILE_SAVE));
        Responder().VerifyAllAnswersUsed();
        const std::vector<CScriptedInteraction::Event> asked =
            Responder().EventsOf(CScriptedInteraction::Kind::FileDialog);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].file.fileName, "K1（已损坏）.kvf");

        EXPECT_EQ(ReadFileBytes(path), bytes);
        EXPECT_EQ(FolderBytes(backupFolder), backups);
        for (const char* name : {"K1（已损坏）_1.kvf", "K1（已损坏）_2.kvf", "K1（已损坏）_4.kvf"})
            EXPECT_TRUE(PathFileExists(repairedBackups + name)) << name;
    }
}

TEST_F(CutSampleProjectTest, ATerrainModelCutAfterWholeLinesKeepsItsPointsAndIsBuiltAgain)
{
    // The model as the intact sample holds it.
    CTin& model = g_pHdm->m_tin[1];
    const CString intact = FullPath(FromQtPath(m_dir.path()) + "\\intact.kvf");
    ASSERT_TRUE(QFile::copy(QString::fromStdString(SampleProjectPath()), ToQtPath(intact)));
    ASSERT_TRUE(App().OpenDocumentFile(intact));
    ASSERT_TRUE(Responder().Messages().empty());
    const int points = model.GetPointCount(), triangles = model.GetNodeCount();
    ASSERT_GT(triangles, 26);

    // Cut at the line end before its last 26 triangles.
    const size_t opening = LineOf("[数模2数据]"), closing = LineOf("[数模2数据结束]");
    const size_t cut = closing - 26;
    const CString message = Open(m_sample.substr(0, m_lineStarts[cut]));
    const CString fault = "数模2数据第" + FormatInt(static_cast<int>(cut - opening)) + "行：数模数据不完整：只有" +
                          FormatInt(triangles - 26) + "个三角形，边数据表明应有" + FormatInt(triangles) + "个";
    EXPECT_GE(message.Find("横断面及土石方量（缺少结束行，1个数值无法读取：" + fault + "）"), 0) << GbkToUtf8(message.str());
    EXPECT_GE(message.Find("以下各节不在文件中：检测资料、"), 0) << GbkToUtf8(message.str());
    EXPECT_EQ(g_pHdm->m_bTinBuilt[1], 0);
    EXPECT_EQ(model.GetPointCount(), points);
    EXPECT_EQ(model.GetNodeCount(), 0);

    // Saved, the model's points stand as they were, the model itself is left out.
    const CString saved = FullPath(FromQtPath(m_dir.path()) + "\\saved.kvf");
    ASSERT_TRUE(g_pDoc->SaveToFile(saved, FALSE));
    QFile file(ToQtPath(saved));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::string bytes = file.readAll().toStdString();
    const size_t coordinates = LineOf("[数模2坐标数据]");
    const std::string block = m_sample.substr(m_lineStarts[coordinates], m_lineStarts[opening + 1] - m_lineStarts[coordinates]);
    EXPECT_NE(bytes.find(block + Line(closing) + "\r\n"), std::string::npos);

    // Built again from its points when it is needed, it is the model the sample held.
    ASSERT_EQ(g_pHdm->BuildTerrainModel(1, 0), 1);
    EXPECT_EQ(model.GetPointCount(), points);
    EXPECT_EQ(model.GetNodeCount(), triangles);
    CString invariant;
    EXPECT_TRUE(model.CheckInvariants(&invariant)) << invariant;
}

} // namespace
