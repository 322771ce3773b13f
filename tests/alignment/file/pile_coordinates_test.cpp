// The pile-coordinate block of older files' whole-line section, converted into bridges by the
// layout of the file's version, and the block cut short by what follows it.

#include "whole_line_section_fixture.h"

#include <string>
#include <vector>

namespace {

// Serves two ends in these tests: behind a closed block it is the normal end of the section, and
// behind a block without its end line it is one of the lines that stop the pile reader.
const char* const kPileSectionEnd = "----------------------------\n";

// Every entry gets its own line end, so an empty string in the list becomes an empty line of the
// block, which the reader treats as data.
CString PileBlock(const std::vector<const char*>& lines)
{
    CString block = "[桥桩坐标数据]\n";
    for (const char* line : lines)
        block += CString(line) + "\n";
    return block + "[桥桩坐标数据结束]\n";
}

// Each bridge as "name(remark)" and its piers as "number|station|centre|structure|elevation".
std::vector<std::string> DescribeBridges(const CBridge& model)
{
    // Flattens bridges and piers into one list, so a pier's owner shows only by its place behind
    // the bridge entry. The structure text contains bars of its own, so an entry is meant to be
    // compared whole, not split again.
    std::vector<std::string> out;
    for (const CBridge::CQl& bridge : model.m_aQl) {
        out.push_back((bridge.m_strName + "(" + bridge.m_strRemark + ")").str());
        for (const CBridge::CQlDt& pier : bridge.m_aDt)
            out.push_back((pier.m_strName + "|" + pier.m_strStation + "|" + pier.m_strCenter + "|" +
                           pier.m_strJg + "|" + pier.m_strElev).str());
    }
    return out;
}

// The bridge string of a default pier record, which files before the first layout give.
std::string DefaultPier()
{
    // Five empty fields joined by four bars. Even the centre is empty here, unlike the filled-in
    // position that later layouts give to an empty field.
    return "||||";
}

} // namespace

TEST_F(WholeLineSectionTest, PileLinesBecomeBridgesByTheLayoutOfTheFileVersion)
{
    // What an empty position field turns into from version 773 on: a skew offset of 0 with both
    // angles at 90.
    const std::string kEmptyCentre = "斜向偏移;0;夹角;90;夹角;90";
    struct Case {
        const char* why;
        int version;
        std::vector<const char*> lines;
        std::vector<std::string> bridges;
    };
    // In the first case the distances 0;3 and -2;2 are crossed with the second one running
    // fastest, which gives pile 1 at 0;-2, pile 2 at 0;2, pile 3 at 3;-2 and pile 4 at 3;2, each
    // of size 1.5. A size of 5*4 makes a quadrilateral instead of a circle. Neighbouring versions
    // such as 772 and 773, or 1130 and 1131, pin the exact version at which a layout changes, so a
    // limit moved by one fails here.
    const Case cases[] = {
        {"header lines, four piles from two distances each way", 1100,
         {"一号桥,左幅", "1#墩,1500,,桩基,0;3,-2;2,1.5,1,D-2"},
         {"一号桥(左幅)",
          "1#墩|1500|" + kEmptyCentre + "|桩基;圆形|1;0;-2;1.5|2;0;2;1.5|3;3;-2;1.5|4;3;2;1.5|D-2"}},
        {"a component line before any header", 1100,
         {"1#墩,1500,,承台,0,0,5*4,A1,", "二号桥", "2#墩,1540,,桩基,,,1.2,1,"},
         {"大桥()", "1#墩|1500|" + kEmptyCentre + "|承台;四边形|A1;0;0;5;4|",
          "二号桥()", "2#墩|1540|" + kEmptyCentre + "|桩基;圆形|1;0;0;1.2|"}},
        {"an empty line is a bridge of that default name; carried texts outlive headers", 1100,
         {"1#墩,1500,相交中线;2,桩基,0,0,1,1,", "", ",,,承台,0,0,1,1,"},
         {"大桥()", "1#墩|1500|斜向偏移;2;夹角;90;夹角;90|桩基;圆形|1;0;0;1|", "大桥()",
          "1#墩|1500|斜向偏移;2;夹角;90;夹角;90|承台;圆形|1;0;0;1|"}},
        {"only the last bridge is compared", 1000,
         {"A,1#墩,1500,,桩基,0,0,1.5,,1,", "A,2#墩,1530,,桩基,0,0,1.5,,1,", ",3#墩,1560,,桩基,0,0,1.5,,1,",
          "B,0#台,2000,,桩基,0,0,1.5,,1,", "A,4#墩,1590,,桩基,0,0,1.5,,1,"},
         {"A()", "1#墩|1500|" + kEmptyCentre + "|桩基;圆形|1;0;0;1.5|",
          "2#墩|1530|" + kEmptyCentre + "|桩基;圆形|1;0;0;1.5|",
          "3#墩|1560|" + kEmptyCentre + "|桩基;圆形|1;0;0;1.5|", "B()",
          "0#台|2000|" + kEmptyCentre + "|桩基;圆形|1;0;0;1.5|", "A()",
          "4#墩|1590|" + kEmptyCentre + "|桩基;圆形|1;0;0;1.5|"}},
        {"an empty pier number repeats the pier with its station and position", 1000,
         {"A,1#墩,1500,垂直中线;3,桩基,0,0,1.5,,1,", "A,,,,墩身,0,0,2,,1,M-2"},
         {"A()", "1#墩|1500|垂直偏移;3;夹角;90;夹角;90|桩基;圆形|1;0;0;1.5|",
          "1#墩|1500|垂直偏移;3;夹角;90;夹角;90|墩身;圆形|1;0;0;2|C-2"}},
        {"station and position shared a field", 770,
         {"A,1#墩,1500;垂直偏移;2,桩基,0,0,1.5,,1,M-2"},
         {"A()", "1#墩|1500|垂直偏移;2;夹角;90;夹角;90|桩基;圆形|1;0;0;1.5|C-2"}},
        {"spaces around a field and fields beyond the layout are dropped", 770,
         {" A , 1#墩 ,1500;垂直偏移;2,桩基,0,0,1.5,,1,M-2,x,y"},
         {"A()", "1#墩|1500|垂直偏移;2;夹角;90;夹角;90|桩基;圆形|1;0;0;1.5|C-2"}},
        {"a shared field without \";\" is the position", 772,
         {"A,1#墩,1500,桩基,0,0,1.5,,1,"},
         {"A()", "1#墩||垂直偏移;0;夹角;90;夹角;90|桩基;圆形|1;0;0;1.5|"}},
        {"the first layout that splits no field", 773,
         {"A,1#墩,1500,,桩基,0,0,1.5,,1,"},
         {"A()", "1#墩|1500|" + kEmptyCentre + "|桩基;圆形|1;0;0;1.5|"}},
        {"the last bridge-named layout takes a short line as a pier", 1061, {"A,1#墩"},
         {"A()", "1#墩||" + kEmptyCentre + "|未定;圆形|1;0;0;|"}},
        {"files before the first layout give default piers; an empty line is skipped", 763,
         {"A,1#墩,1500", "", ",2#墩", "B"},
         {"A()", DefaultPier(), DefaultPier(), "B()", DefaultPier()}},
        {"the last converted version", 1130, {"桥"}, {"桥()"}},
        {"newer files keep their bridges in the bridge section", 1131, {"桥", "1#墩,1500,,桩基,0,0,1,1,"}, {}},
        {"newer files keep their bridges in the bridge section", 12000, {"桥", "1#墩,1500,,桩基,0,0,1,1,"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.why) + ", version " + std::to_string(c.version));
        // The expected list is the whole bridge array, so nothing of the case before may be left
        // in it.
        m_bridge.m_aQl.RemoveAll();
        CSectionReadStatus status;
        // TRUE is also expected of versions 1131 and 12000, where no bridge results: a pile block
        // in a newer file is passed over and does not count as damage.
        EXPECT_EQ(ReadSection(PileBlock(c.lines) + kPileSectionEnd, c.version, nullptr, &status), TRUE);
        EXPECT_TRUE(status.IsWhole());
        EXPECT_EQ(DescribeBridges(m_bridge), c.bridges);
    }
}

// A block without its end line ends at the line that no pile line can be, which then opens its
// block or ends the section; the cut block is counted, so the project reads as damaged.
TEST_F(WholeLineSectionTest, PileBlockCutShortLeavesTheLinesBehindItToTheirOwners)
{
    // The end line is left out on purpose. What has been read up to the cut is one bridge and one
    // pier.
    const CString pile = "[桥桩坐标数据]\n一号桥\n1#墩,1500,,桩基,0,0,1.5,1,\n";
    struct Case {
        const char* why;
        CString rest;
        int culverts;
        const char* next;   // the line the document reads after the section
    };
    // In the third case the next section's marker stands where the terminator should be. The
    // reader has to hand that line back, or the document would miss the start of the following
    // section.
    const Case cases[] = {
        {"by a culvert block", CString("[小桥涵主体数据]\n1200\n[小桥涵主体数据结束]\n") + kPileSectionEnd, 1, ""},
        {"by the terminator", kPileSectionEnd, 0, ""},
        {"by the next section's marker", "--------横断面--------\n", 0, "--------横断面--------"},
        {"by the end of the file", "", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        m_bridge.m_aQl.RemoveAll();
        CSectionReadStatus status;
        CString next;
        EXPECT_EQ(ReadSection(pile + c.rest, 1100, &next, &status), FALSE);
        // One entry for the bridge and one for its pier: the rows before the cut are kept, and the
        // line that ended the block has not become another bridge.
        EXPECT_EQ(DescribeBridges(m_bridge).size(), 2u);
        // The count of 1 shows that the line which stopped the pile reader was still used as the
        // opening of its own block. The view is shared by all cases, so the 0 expected next also
        // needs the read to drop earlier culverts.
        EXPECT_EQ(View().m_QhData.m_arrBody.GetSize(), c.culverts);
        EXPECT_EQ(next, c.next);
        EXPECT_FALSE(status.IsWhole());

        // Saved, the section holds no pile block and reads whole.
        const std::string saved = Write(View());
        // Searched without the closing bracket, so that the block's end line would be found as
        // well as its opening line.
        EXPECT_EQ(saved.find(CString("[桥桩坐标数据").str()), std::string::npos);
        CPmZdView reopened;
        EXPECT_EQ(ReadBytes(reopened, saved, CVazaDoc::CurrentFileVersion), TRUE);
    }

    // A file cut inside a pile line keeps no half pier.
    m_bridge.m_aQl.RemoveAll();
    std::string bytes = kWholeLineSectionMarker;
    bytes += "\n";
    // There is no line end behind the last row, which is how a file cut inside a row looks.
    bytes += (pile + "2#墩,15").str();
    CSectionReadStatus status;
    EXPECT_EQ(ReadBytes(View(), bytes, 1100, CString(), nullptr, &status), FALSE);
    EXPECT_EQ(DescribeBridges(m_bridge).size(), 2u);
    EXPECT_EQ(status.m_nCutRows, 1);
    // Rows are counted from the line after the block's opening: the bridge is 1, the first pier 2
    // and the cut pier 3.
    EXPECT_EQ(status.m_strCutRow, "桥桩坐标数据第3行");
}

// Lines of an enciphered file; a line the cipher refuses is no pile line.
TEST_F(WholeLineSectionTest, EncipheredPileLinesAreConverted)
{
    const CString key = CCryptFile::MakeKey("abc");
    std::string bytes = CCryptFile::Encipher(kWholeLineSectionMarker, key).str() + "\n";
    for (const char* line : {"[桥桩坐标数据]", "一号桥", "1#墩,1500,,桩基,0,0,1.5,1,"})
        bytes += CCryptFile::Encipher(line, key).str() + "\n";
    // Added as it stands between enciphered lines. It has no comma, so if it were taken as text,
    // this layout would make a bridge of it.
    bytes += "7M9\n";
    for (const char* line : {"[桥桩坐标数据结束]", kSectionTerminator})
        bytes += CCryptFile::Encipher(line, key).str() + "\n";
    CSectionReadStatus status;
    // The block has its end line here, so the refused line alone makes the read report damage.
    EXPECT_EQ(ReadBytes(View(), bytes, 1100, "abc", nullptr, &status), FALSE);
    EXPECT_EQ(status.m_nRefusedLines, 1);
    // Still one bridge and one pier, so the refused line added nothing. The check stops the test
    // before the indexing below if the list is short.
    ASSERT_EQ(DescribeBridges(m_bridge).size(), 2u);
    EXPECT_EQ(m_bridge.m_aQl[0].m_aDt[0].m_strJg, "桩基;圆形|1;0;0;1.5");
}
