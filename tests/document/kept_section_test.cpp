// Sections kept for owners not built yet, in a password-protected project whose cross-section and
// tunnel sections hold plain rows between enciphered lines, both read and written by their owners.
// The faults guarded against: a save that read every kept line deciphered and wrote it enciphered,
// turning each plain row (and each damaged line) into an empty line; a password change that left
// kept lines under the old key or enciphered rows that their owners read plain.

#include "password_answer.h"
#include "project_document_fixture.h"

#include "geometry/random_in_range.h"
#include "document/project_file_format.h"

#include <algorithm>

namespace {

constexpr const char* kFixturePassword = "Tun9";

std::string FixtureBytes()
{
    QFile file(QStringLiteral(TESSELIN_FIXTURES "/kept_sections_password.kvf"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll().toStdString();
}

// The text of a section line of a file keyed with key; false for a line that does not decipher,
// a plain row or a damaged line.
bool TextOf(const std::string& line, const CString& key, CString& text)
{
    return CCryptFile::Decipher(CString(line), key, text);
}

} // namespace

class KeptSectionTest : public ProjectDocumentTest {
protected:
    void Open(const CString& path, const char* password)
    {
        if (*password)
            AnswerPassword(password);
        ASSERT_TRUE(Doc().OnOpenDocument(path));
        Responder().VerifyAllAnswersUsed();
    }

    // Saves the project with the filler number that the fixture holds, so whole files compare.
    std::string Save(const char* name)
    {
        const CString path = PathOf(name);
        SeedRandom(1);
        EXPECT_TRUE(Doc().SaveToFile(path, FALSE));
        return Bytes(path);
    }

    CString PutFixture(const char* name, const std::string& bytes)
    {
        const CString path = PathOf(name);
        Put(path, bytes);
        return path;
    }
};

TEST_F(KeptSectionTest, SavedWithItsPasswordTheFileIsByteIdentical)
{
    const std::string original = FixtureBytes();
    Open(PutFixture("fixture.kvf", original), kFixturePassword);
    EXPECT_EQ(View().m_strProjectName, "隧道口改线");
    EXPECT_EQ(g_pHdm->m_arDmx.GetSize(), 2);
    EXPECT_TRUE(Doc().GetKeptSection(SectionTunnel).IsEmpty());
    EXPECT_EQ(g_pSuiDao->m_arLxClPt[0].GetSize(), 2);
    EXPECT_TRUE(Responder().Messages().empty());

    EXPECT_EQ(Save("saved.kvf"), original);
}

// Each line of the original either deciphers (it must read the same under the new key) or is a
// plain row (it must stand as it stood); saved back with the first password, the file is the
// original again, its plain rows still plain.
TEST_F(KeptSectionTest, ChangedOrRemovedPasswordRekeysEncipheredLinesAndKeepsPlainRows)
{
    const std::string original = FixtureBytes();
    const auto before = Lines(original);
    const CString oldKey = CCryptFile::MakeKey(kFixturePassword);
    for (const char* password : {"New2026", ""}) {
        SCOPED_TRACE(password);
        Restart();
        Open(PutFixture("fixture.kvf", original), kFixturePassword);
        Doc().m_strPassword = password;
        const std::string rekeyed = Save("rekeyed.kvf");
        const auto after = Lines(rekeyed);
        ASSERT_EQ(after.size(), before.size());
        EXPECT_EQ(after[0], CString(*password ? "Tesselin加密文件" : "Tesselin文件").str());
        const CString newKey = CCryptFile::MakeKey(password);
        int plainRows = 0;
        for (size_t i = 3; i < before.size(); ++i) {
            CString was;
            if (!TextOf(before[i], oldKey, was)) {
                EXPECT_EQ(after[i], before[i]) << "plain row " << i;
                ++plainRows;
                continue;
            }
            CString now;
            ASSERT_TRUE(TextOf(after[i], newKey, now)) << "line " << i;
            EXPECT_EQ(now, was) << "line " << i;
        }
        EXPECT_EQ(plainRows, 9);

        Restart();
        Open(PutFixture("rekeyed.kvf", rekeyed), password);
        Doc().m_strPassword = kFixturePassword;
        EXPECT_EQ(Save("again.kvf"), original);
    }
}

TEST_F(KeptSectionTest, DamagedKeptLinesAreWrittenBackAsTheyStood)
{
    // An odd number of characters, a pair that is no hexadecimal digit under any key, and a zero
    // byte, which must not cut the line and join the next one to it.
    const std::vector<std::string> damaged = {"7M9", "~~7M9N", std::string("7M\0\x01" "9N", 6)};
    const CString key = CCryptFile::MakeKey(kFixturePassword);
    const std::string marker = CCryptFile::Encipher("--------常用工具--------", key).str() + "\r\n";
    std::string bytes = FixtureBytes();
    const size_t at = bytes.find(marker);
    ASSERT_NE(at, std::string::npos);
    for (const std::string& line : damaged)
        bytes.insert(at + marker.size(), line + "\r\n");
    const CString path = PutFixture("damaged.kvf", bytes);

    Open(path, kFixturePassword);
    EXPECT_TRUE(Responder().Messages().empty());
    EXPECT_EQ(View().m_strProjectName, "隧道口改线");
    EXPECT_EQ(Doc().GetKeptSection(SectionTools).GetLineCount(), 3);
    EXPECT_EQ(Save("same.kvf"), bytes);

    Doc().m_strPassword = "New2026";
    const auto lines = Lines(Save("rekeyed.kvf"));
    const auto original = Lines(bytes);
    ASSERT_EQ(lines.size(), original.size());
    for (const std::string& line : damaged) {
        const auto was = std::find(original.begin(), original.end(), line) - original.begin();
        EXPECT_EQ(lines[was], line);
    }
}

// A project last saved while the cross-section section was kept as read holds that section as the
// owner writes it: it opens whole, and its plain rows stay plain text through the next save.
TEST_F(KeptSectionTest, CrossSectionKeptByAnOlderBuildIsReadWhole)
{
    QFile file(QStringLiteral(TESSELIN_FIXTURES "/cross_section/kept_by_older_build.kvf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    Open(PutFixture("older.kvf", file.readAll().toStdString()), kFixturePassword);
    EXPECT_TRUE(Responder().Messages().empty());
    CHdm& sections = *g_pHdm;
    ASSERT_EQ(sections.m_arDmx.GetSize(), 2);
    EXPECT_EQ(sections.m_arDmx[0].m_strGroundL, "3.5;-0.2|8;-0.6");
    EXPECT_EQ(sections.m_arDmx[1].m_strCenterElev, "101.9");
    ASSERT_EQ(sections.m_arTinPt[0].GetSize(), 2);
    EXPECT_EQ(sections.m_arTinPt[0][0].m_strCode, "地面");
    ASSERT_EQ(sections.m_arShgX.GetSize(), 1);
    ASSERT_EQ(sections.m_arShgX[0].m_arDmx.GetSize(), 1);
    EXPECT_EQ(sections.m_arShgX[0].m_arDmx[0].m_strGroundR, "3;-0.5");
    ASSERT_EQ(sections.m_arFlKchQj.GetSize(), 1);
    EXPECT_EQ(sections.m_arFlKchQj[0].m_strName, "东河大桥");
    ASSERT_EQ(sections.m_arMb[0].GetSize(), 1);
    EXPECT_TRUE(sections.m_arMb[1].IsEmpty());

    const std::string saved = Save("saved.kvf");
    for (const char* row : {"P1,500100.125,3000200.5,101.25,地面", "K0+020,3.5;-0.2|8;-0.6,4;0.3|9;1.1,101.5,0,0,,",
                            "一期,,0,2,1.5,1", "K0+020,101.2,3;-0.5,3;-0.5"})
        EXPECT_NE(saved.find("\r\n" + CString(row).str() + "\r\n"), std::string::npos) << row;
}

// A project last saved while the tunnel section was kept as read holds that section as its owner
// reads it: it opens whole, and its measured rows stay plain text through the next save.
TEST_F(KeptSectionTest, TunnelKeptByAnOlderBuildIsReadWhole)
{
    QFile file(QStringLiteral(TESSELIN_FIXTURES "/tunnel/kept_by_older_build.kvf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    Open(PutFixture("older.kvf", file.readAll().toStdString()), kFixturePassword);
    EXPECT_TRUE(Responder().Messages().empty());
    const CSuiDao& tunnel = *g_pSuiDao;
    ASSERT_EQ(tunnel.m_arShjDmK.GetSize(), 1);
    EXPECT_EQ(tunnel.m_arShjDmK[0].m_strName, "单线");
    EXPECT_EQ(tunnel.m_arShjDmK[0].m_strStage[0], "0;5.5|;;5.5;180;;");
    ASSERT_EQ(tunnel.m_arLxClPt[0].GetSize(), 2);
    EXPECT_EQ(tunnel.m_arLxClPt[0][0].m_strCode, "K0+100");
    ASSERT_EQ(tunnel.m_arLxDdChx[0].GetSize(), 1);
    EXPECT_EQ(tunnel.m_arLxDdChx[0][0].m_strFacing, "大里程");
    ASSERT_EQ(tunnel.m_arLxDmPy[0].GetSize(), 1);
    EXPECT_EQ(tunnel.m_arLxDmPy[0][0].m_dHoleSpacing, 0.5);

    const std::string saved = Save("saved.kvf");
    for (const char* row : {"1,500010.5,3000020.25,98.765,K0+100", "Q1,500011,3000021,99.1,自动匹配,0,0,0,1,不校正,大里程"})
        EXPECT_NE(saved.find("\r\n" + CString(row).str() + "\r\n"), std::string::npos) << row;
}
