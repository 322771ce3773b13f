// The profile under the maker's key, kept in a temporary settings folder so that no test touches
// the user's real profile.

#include "platform/codepage.h"
#include "platform/cwinapp.h"
#include "platform/file_faults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

namespace {

class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // One folder for the whole run: QSettings keeps the path for every later settings object.
        static QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        m_folder = folder.path();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_folder);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_folder);
        QSettings("Orvane", "Tesselin").clear();
        QSettings(QSettings::IniFormat, QSettings::UserScope, "Tesselin").clear();
        m_app.SetRegistryKey("Orvane");
    }

    QString m_folder;
    CWinApp m_app;
};

TEST_F(ProfileTest, RoundTripKeepsSectionValueNamesAndChineseText)
{
    EXPECT_EQ(AfxGetApp(), &m_app);
    EXPECT_EQ(m_app.GetAppName(), CString("Tesselin"));

    EXPECT_TRUE(m_app.WriteProfileInt("settings", "FontPt", 12));
    EXPECT_TRUE(m_app.WriteProfileString("settings", "监理", "张工 亅並|K"));
    EXPECT_EQ(m_app.GetProfileInt("settings", "FontPt", 9), 12u);
    EXPECT_EQ(m_app.GetProfileString("settings", "监理"), CString("张工 亅並|K"));

    // The values live where QSettings("Orvane", "Tesselin") keeps them, as Unicode text.
    QSettings settings("Orvane", "Tesselin");
    EXPECT_EQ(settings.value("settings/FontPt").toInt(), 12);
    EXPECT_EQ(settings.value(QStringLiteral("settings/监理")).toString(), QStringLiteral("张工 亅並|K"));
    EXPECT_TRUE(settings.fileName().startsWith(m_folder));
    QFile file(settings.fileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains(QStringLiteral("张工").toUtf8()));
}

TEST_F(ProfileTest, MissingOrUnreadableValuesGiveTheDefault)
{
    EXPECT_EQ(m_app.GetProfileInt("settings", "FontPt", 9), 9u);
    EXPECT_EQ(m_app.GetProfileInt("settings", "PMLX", 0), 0u);
    EXPECT_EQ(m_app.GetProfileString("settings", "无此值", "默认"), CString("默认"));
    EXPECT_EQ(m_app.GetProfileString("settings", "无此值"), CString(""));

    m_app.WriteProfileString("settings", "FontPt", "大");
    EXPECT_EQ(m_app.GetProfileInt("settings", "FontPt", 9), 9u);

    // Negative numbers come back through the unsigned result.
    m_app.WriteProfileInt("settings", "PMLX", -3);
    EXPECT_EQ(static_cast<int>(m_app.GetProfileInt("settings", "PMLX", 0)), -3);
}

TEST_F(ProfileTest, NullValueRemovesEntryAndNullEntryTheSection)
{
    m_app.WriteProfileString("settings", "AutoUpdate", "1");
    m_app.WriteProfileString("settings", "zdsj", "0");
    m_app.WriteProfileString("settings", "AutoUpdate", nullptr);
    EXPECT_EQ(m_app.GetProfileString("settings", "AutoUpdate", "gone"), CString("gone"));
    EXPECT_EQ(m_app.GetProfileString("settings", "zdsj"), CString("0"));
    m_app.WriteProfileString("settings", nullptr, nullptr);
    EXPECT_EQ(m_app.GetProfileString("settings", "zdsj", "gone"), CString("gone"));
}

TEST_F(ProfileTest, WithoutRegistryKeyTheProfileIsSeparate)
{
    CWinApp plain("Tesselin");
    plain.WriteProfileInt("settings", "FontPt", 15);
    EXPECT_EQ(plain.GetProfileInt("settings", "FontPt", 9), 15u);
    EXPECT_EQ(m_app.GetProfileInt("settings", "FontPt", 9), 9u);
    EXPECT_TRUE(QSettings(QSettings::IniFormat, QSettings::UserScope, "Tesselin").fileName().startsWith(m_folder));
}

// Each write drafts the new profile beside the profile itself: a temporary folder that is missing
// or no folder at all changes nothing, and a write ended by a kill leaves only its draft, which the
// next write removes.
TEST_F(ProfileTest, WritesNeedNoTemporaryFolderAndSweepAKilledDraft)
{
    const QString profile = QSettings("Orvane", "Tesselin").fileName();
    const auto drafts = [&] {
        return QFileInfo(profile).dir().entryList({QStringLiteral(".Tesselin.conf.*")}, QDir::Files | QDir::Hidden);
    };
    const QByteArray temporaries = qgetenv("TMPDIR");
    int fontPt = 10;
    for (const QString& unusable : {m_folder + QStringLiteral("/无此文件夹"), profile}) {
        qputenv("TMPDIR", QFile::encodeName(unusable));
        EXPECT_TRUE(m_app.WriteProfileInt("settings", "FontPt", ++fontPt)) << unusable.toStdString();
    }
    qputenv("TMPDIR", temporaries);
    EXPECT_EQ(m_app.GetProfileInt("settings", "FontPt", 9), 12u);
    EXPECT_EQ(drafts(), QStringList());

    QFile old(profile);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    const QByteArray oldBytes = old.readAll();
    old.close();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Ended as a kill ends it: after the draft is written, before it takes the profile's place.
        alarm(20);
        SetFileFaultHook([](FileStep step, const CString&) {
            if (step == FileStep::rename)
                ::raise(SIGKILL);
            return 0;
        });
        m_app.WriteProfileInt("settings", "FontPt", 20);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    ASSERT_EQ(drafts().size(), 1);
    QFile after(profile);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), oldBytes);

    EXPECT_TRUE(m_app.WriteProfileInt("settings", "FontPt", 16));
    EXPECT_EQ(m_app.GetProfileInt("settings", "FontPt", 9), 16u);
    EXPECT_EQ(drafts(), QStringList());
}

// A profile kept as a link into the user's own files is written through the link, also before the
// file it names exists.
TEST_F(ProfileTest, AProfileThatLinksToAFileNotMadeYetIsWrittenThroughTheLink)
{
    const QString profile = QSettings("Orvane", "Tesselin").fileName();
    QTemporaryDir dotfiles;
    const QString kept = dotfiles.filePath(QStringLiteral("Tesselin.conf"));
    QFile::remove(profile);
    ASSERT_TRUE(QFile::link(kept, profile));

    EXPECT_TRUE(m_app.WriteProfileInt("settings", "FontPt", 14));
    EXPECT_TRUE(m_app.WriteProfileString("settings", "AutoUpdate", "0"));
    EXPECT_EQ(QFileInfo(profile).symLinkTarget(), kept);
    EXPECT_EQ(QSettings(kept, QSettings::IniFormat).value("settings/FontPt").toInt(), 14);
    EXPECT_EQ(m_app.GetProfileString("settings", "AutoUpdate"), CString("0"));
    EXPECT_EQ(QDir(dotfiles.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Tesselin.conf")});
    QFile::remove(profile);
}

TEST(Application, AfxGetAppFollowsTheObject)
{
    {
        CWinApp app;
        EXPECT_EQ(AfxGetApp(), &app);
    }
    EXPECT_EQ(AfxGetApp(), nullptr);
}

} // namespace
