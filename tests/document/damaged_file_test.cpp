// A damaged project file is named to the user when it is opened and can never be overwritten by a
// plain Save; opening or starting a project leaves nothing of the project before, process-wide
// objects included.

#include "password_answer.h"
#include "project_document_fixture.h"

#include "geometry/clothoid.h"

#include <functional>

namespace {

using Lines_t = std::vector<std::string>;

std::string Join(const Lines_t& lines)
{
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

std::string GbkBytes(const char* text)
{
    return CString(text).str();
}

// The index of the line that deciphers to text; the file's lines are keyed with key.
size_t IndexOf(const Lines_t& lines, const char* text, const CString& key)
{
    for (size_t i = 0; i < lines.size(); ++i) {
        CString plain;
        if (CCryptFile::Decipher(CString(lines[i]), key, plain) && plain == text)
            return i;
    }
    ADD_FAILURE() << "no line " << GbkBytes(text);
    return 0;
}

} // namespace

TEST_F(ProjectDocumentTest, DamagedFilesAreNamedAndNeverSavedOverTheOriginal)
{
    const CString randomRow = "\x01\x80q\xfe,K1";
    struct Case {
        const char* name;
        std::function<void(Lines_t&, const CString& key)> damage;
        const char* message; // null: the file is refused as foreign
        bool enciphered;     // only with a password
        bool unended = false; // the last line without its line end
    };
    const Case cases[] = {
        {"cut inside a block",
         [](Lines_t& l, const CString& key) { l.resize(IndexOf(l, "[交点数据]", key) + 3); },
         "文件不完整或已损坏：全线测设（缺少结束行）", false},
        {"cut inside a row",
         [](Lines_t& l, const CString& key) {
             const size_t row = IndexOf(l, "[交点数据]", key) + 2;
             l.resize(row + 1);
             l[row].resize(l[row].size() - 4);
         },
         "文件不完整或已损坏：全线测设（缺少结束行，1行不完整：交点数据第2行）", false, true},
        {"cut before the terminator",
         [](Lines_t& l, const CString& key) { l.resize(IndexOf(l, "[锥坡超欠挖数据结束]", key) + 1); },
         "文件不完整或已损坏：全线测设（缺少结束行）", false},
        {"one hex pair altered",
         [](Lines_t& l, const CString& key) { l[IndexOf(l, "[交点数据]", key) + 2].replace(0, 2, 2, '~'); },
         "文件不完整或已损坏：全线测设（1行无法解密）", true},
        {"random bytes inside a table",
         [&randomRow](Lines_t& l, const CString& key) {
             const size_t at = IndexOf(l, "[交点数据]", key) + 2;
             l.insert(l.begin() + static_cast<long>(at), CCryptFile::Encipher(randomRow, key).str());
         },
         "文件不完整或已损坏：全线测设（1行无法识别）", false},
        {"random bytes after the header",
         [](Lines_t& l, const CString&) { l.insert(l.begin() + 3, {"\x01\x80q\xfe", "abc"}); },
         "文件不完整或已损坏：各部分之外（2行无法识别）", false},
        // The header, then the sections at once.
        {"no version line", [](Lines_t& l, const CString&) { l.erase(l.begin() + 1, l.begin() + 3); },
         nullptr, false},
        {"the header alone", [](Lines_t& l, const CString&) { l.resize(1); }, nullptr, false},
    };

    FillWholeLine(View());
    for (const char* password : {"", "Ab12"}) {
        const CString key = CCryptFile::MakeKey(password);
        Doc().m_strPassword = password;
        const CString original = PathOf("original.kvf");
        ASSERT_TRUE(Doc().SaveToFile(original, FALSE));
        const Lines_t saved = Lines(Bytes(original));

        for (const Case& c : cases) {
            if (c.enciphered && !*password)
                continue;
            SCOPED_TRACE(testing::Message() << c.name << (*password ? ", enciphered" : ", plain"));
            Lines_t lines = saved;
            c.damage(lines, key);
            std::string bytes = Join(lines);
            if (c.unended)
                bytes.resize(bytes.size() - 2);
            const CString path = PathOf("damaged.kvf");
            Put(path, bytes);

            Restart();
            Responder().ClearEvents();
            if (*password)
                AnswerPassword(password);
            if (!c.message) {
                EXPECT_FALSE(Doc().OnOpenDocument(path));
                EXPECT_EQ(Responder().Messages(), std::vector<CString>{"不是Tesselin计算文件！"});
                EXPECT_EQ(Bytes(path), bytes);
                continue;
            }
            ASSERT_TRUE(Doc().OnOpenDocument(path));
            ASSERT_EQ(Responder().Messages().size(), 1u);
            EXPECT_EQ(Responder().Messages()[0].Find(c.message), 0) << Responder().Messages()[0];
            EXPECT_EQ(View().m_strProjectName, "东塊公路改建") << "what could be read is there";
            EXPECT_TRUE(Doc().IsReadDamaged());
            EXPECT_TRUE(Doc().GetPathName().IsEmpty());
            EXPECT_TRUE(Doc().IsModified());

            // Save asks for a name; cancelled, nothing is written.
            Responder().CancelFileDialog();
            EXPECT_FALSE(Doc().DoFileSave());
            EXPECT_EQ(Bytes(path), bytes);
            EXPECT_EQ(Responder().Events().back().file.fileName, "damaged（已损坏）.kvf");

            // Saved under a new name, the project is whole again and the original untouched.
            const CString repaired = PathOf("repaired.kvf");
            Responder().AnswerFileDialog(repaired);
            Responder().AnswerMessageBox(IDYES, "文件已锁定");
            ASSERT_TRUE(Doc().DoFileSave());
            EXPECT_EQ(Doc().GetPathName(), FullPath(repaired));
            EXPECT_FALSE(Doc().IsReadDamaged());
            EXPECT_EQ(Bytes(path), bytes);
            Restart();
            Responder().ClearEvents();
            if (*password)
                AnswerPassword(password);
            ASSERT_TRUE(Doc().OnOpenDocument(repaired));
            EXPECT_FALSE(Doc().IsReadDamaged());
            EXPECT_EQ(Doc().GetPathName(), FullPath(repaired));
            Responder().VerifyAllAnswersUsed();
        }
        Restart();
        FillWholeLine(View());
    }
}

TEST_F(ProjectDocumentTest, NothingOfTheProjectBeforeIsLeftForTheNextButTheTableSetUp)
{
    // An old file: its bridges and tunnels become deduction ranges of the cross-sections, its old
    // bridge block bridges of the bridge model.
    const CString path = PathOf("old.kvf");
    Put(path, GbkBytes("Tesselin文件\r\n13000\r\n10001\r\n--------全线测设--------\r\n[项目设置]\r\n"
                  "距离取位:5\r\n角度单位:4\r\n表格页面左边距:7\r\n回旋线计算精度:0.001\r\n"
                  "监理:王工\r\n土石方取位:4\r\n[项目设置结束]\r\n"
                  "[桥梁隧道数据]\r\nK1+270,K1+200,K1+340,桥梁,大桥,90,3*20,12,12\r\n[桥梁隧道数据结束]\r\n"
                  "[桥梁数据]\r\n大桥\r\n0#台,K1+200,0,U台,100\r\n[桥梁数据结束]\r\n"
                  "----------------------------\r\n"));
    for (int open = 0; open < 3; ++open) {
        ASSERT_TRUE(Doc().OnOpenDocument(path));
        EXPECT_EQ(m_hdm.m_arFlKchQj.GetSize(), 1) << "open " << open;
        EXPECT_EQ(m_bridge.m_aQl.GetSize(), 1) << "open " << open;
    }
    EXPECT_EQ(View().m_nDistanceDecimals, 5);
    EXPECT_EQ(g_dSpiralLimit, 0.001);

    ASSERT_TRUE(Doc().OnNewDocument());
    // The table set-up is the user's, not the project's: it carries over.
    EXPECT_EQ(View().m_nDistanceDecimals, 5);
    EXPECT_EQ(View().m_nAngleUnit, 4);
    EXPECT_EQ(View().m_nMarginLeft, 7);
    EXPECT_EQ(View().m_strSupervisor, "");
    EXPECT_EQ(m_hdm.m_nEarthworkDecimals, 2);
    EXPECT_EQ(g_dSpiralLimit, 0.0001);
    EXPECT_TRUE(m_hdm.m_arFlKchQj.IsEmpty());
    EXPECT_TRUE(m_bridge.m_aQl.IsEmpty());
    EXPECT_TRUE(Responder().Messages().empty());
}
