// The writers of the data export: the table's own layout as text, CSV and CASS coordinates, and
// the ground-line forms, checked byte for byte.

#include "test_support.h"

#include "crosssection/exchange/data_export.h"
#include "platform/cfile.h"
#include "platform/codepage.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

CStringArray Texts(std::initializer_list<const char*> texts)
{
    CStringArray row;
    for (const char* text : texts)
        row.Add(text);
    return row;
}

class DataExport : public ::testing::Test {
protected:
    std::string Written(const CDataExportChoice& choice, const CStringArray& titles,
                        const std::vector<CStringArray>& rows)
    {
        const CString path = FromQString(m_folder.filePath("out.txt"));
        std::vector<CExportRow> pointers;
        for (const CStringArray& row : rows)
            pointers.push_back(&row);
        {
            CStdioFile file(path, CFile::modeCreate | CFile::modeWrite | CFile::typeText);
            WriteExportRows(file, choice, titles, pointers);
        }
        return ReadFileBytes(path);
    }

    QTemporaryDir m_folder;
};

const CStringArray kGroundTitles = Texts({"序号", "中桩桩号", "中桩高程", "左侧地面线", "右侧地面线"});

TEST_F(DataExport, GroundLineFormsWriteCommasAndCrLfWhateverTheEncoding)
{
    const std::vector<CStringArray> rows = {
        Texts({"1", "100", "25.5", "3;1.2|5;11|", "5;0.8|7;1"}),
        // No centre; a right side beginning with a break keeps it as an empty first value.
        Texts({"2", "120", "", "|2;0.5", "|4;0.3|"}),
    };
    struct Case {
        int format;
        std::string bytes;
    } cases[] = {
        {ExportGroundLineThreeLines,
         "100,25.5\r\n3,1.2,5,11\r\n5,0.8,7,1\r\n120\r\n2,0.5\r\n,4,0.3\r\n"},
        {ExportGroundLineXyz, "100,25.5\r\n3,1.2,5,11\r\n5,0.8,7,1\r\n120\r\n2,0.5\r\n,4,0.3\r\n"},
        // Left points outermost first, each closed by a comma, then the centre at offset 0.
        {ExportGroundLineSingleLine, "100,-5,11,-3,1.2,0,25.5,5,0.8,7,1\r\n120,-2,0.5,4,0.3\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        CDataExportChoice choice;
        choice.format = c.format;
        choice.fileType = ExportCsv;
        choice.utf8 = true;
        choice.lastColumn = 4;
        choice.columnCount = 5;
        EXPECT_EQ(Written(choice, kGroundTitles, rows), c.bytes);
    }
}

// A break or separator byte that ends a double-byte character is part of it, and a line holding
// a zero byte ends there without its line end, as WriteString writes a line.
TEST_F(DataExport, ThreeLinesKeepDoubleByteCharactersAndStopAtAZeroByte)
{
    CStringArray zero = Texts({"2", "200", ""});
    zero.Add(CString("2;\0x", 4));
    zero.Add("5;1");
    const std::vector<CStringArray> rows = {Texts({"1", "140", "7", "||\x81|;1|\x81|||", "\x81|"}), zero};
    CDataExportChoice choice;
    choice.format = ExportGroundLineThreeLines;
    choice.lastColumn = 4;
    choice.columnCount = 5;
    EXPECT_EQ(Written(choice, kGroundTitles, rows), "140,7\r\n\x81|,1,\x81|\r\n\x81|\r\n200\r\n2,5,1\r\n");
    CString lines[3];
    GroundLineThreeLines(rows[0], lines);
    EXPECT_EQ(lines[1], "\x81|,1,\x81|");
    EXPECT_EQ(lines[2], "\x81|");
}

TEST_F(DataExport, SameLayoutQuotesCsvCellsAndConvertsEveryLineToUtf8)
{
    const CStringArray titles = Texts({"序号", "点号", "备注", "隐藏"});
    const std::vector<CStringArray> rows = {Texts({"1", "a,b", "说\"明\"", "x"}), Texts({"2", "控一", "", "y"})};
    const std::string gbkName = CString("控一").str();
    const std::string utf8Name = "\xE6\x8E\xA7\xE4\xB8\x80";
    struct Case {
        const char* name;
        int fileType;
        bool utf8;
        std::string bytes;
    } cases[] = {
        {"txt", ExportTxt, false, "a,b," + CString("说\"明\"").str() + "\r\n" + gbkName + ",\r\n"},
        {"csv", ExportCsv, false,
         CString("点号,备注").str() + "\r\n\"a,b\",\"" + CString("说\"\"明\"\"").str() + "\"\r\n" + gbkName + ",\r\n"},
        // The title line is converted too, and no byte-order mark comes first.
        {"csv utf-8", ExportCsv, true,
         "\xE7\x82\xB9\xE5\x8F\xB7,\xE5\xA4\x87\xE6\xB3\xA8\r\n\"a,b\",\"\xE8\xAF\xB4\"\"\xE6\x98\x8E\"\"\"\r\n"
             + utf8Name + ",\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDataExportChoice choice;
        choice.fileType = c.fileType;
        choice.utf8 = c.utf8;
        choice.lastColumn = 2;
        choice.columnCount = 4;
        EXPECT_EQ(Written(choice, titles, rows), c.bytes);
    }
}

TEST_F(DataExport, CassCoordinatesPutEastBeforeNorthAndNeedAnAttributeColumn)
{
    CDataExportChoice choice;
    choice.fileType = ExportCassDat;
    choice.lastColumn = 5;
    choice.columnCount = 6;
    const CStringArray titles = Texts({"序号", "点号", "X", "Y", "H", "属性"});
    EXPECT_EQ(Written(choice, titles, {Texts({"1", "P1", "3000.1", "500.2", "12.3", "K0+100"})}),
              "P1,K0+100,500.2,3000.1,12.3\r\n");
    choice.columnCount = 5;
    choice.lastColumn = 4;
    EXPECT_EQ(Written(choice, titles, {Texts({"1", "P1", "3000.1", "500.2", "12.3"})}), "P1,,500.2,3000.1,12.3\r\n");
}

} // namespace
