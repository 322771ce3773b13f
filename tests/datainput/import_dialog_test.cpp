// The import dialog opened by button "导入" and driven through its controls: the formats and
// templates a kind offers, the choices a file name and a file size make, the previews, and the
// refusals and questions of OK.

#include "data_view_fixture.h"

#include "crosssection/ui/data_in_set_dlg.h"
#include "platform/codepage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using DialogTexts = std::vector<std::string>;

// These are the first-column-onward titles of the two kinds that several tests share. The order
// counts: the map and preview rows expected below list their texts in this order.
const std::vector<const char*> kDialogGroundHeadings = {"中桩桩号", "中桩高程", "左侧地面线", "右侧地面线"};
const std::vector<const char*> kDialogPointHeadings = {"点号", "X", "Y", "H", "属性"};

// TESSELIN_FIXTURES has to be a string literal, because it is joined to the folder name at compile
// time.
CString DialogFixturePath(const char* name)
{
    return CString(TESSELIN_FIXTURES "/import/") + name;
}

// Controls are found by object name, which is the control ID in decimal. Control must be the class
// of the widget or a base of it: findChild returns null on a mismatch, and the helpers below use
// the result at once.
template <class Control>
Control* DialogControl(CDataInSetDlg& dialog, int id)
{
    return dialog.findChild<Control*>(QString::number(id));
}

// Qt sends activated only when a user picks an entry, so setCurrentIndex alone would not run a
// handler connected to it. The index is set first, so that such a handler already finds the new
// entry current.
void ChooseEntry(QComboBox* combo, int index)
{
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// setText sends textChanged, but neither textEdited nor editingFinished, so this does not stand
// for typing in every respect.
void SetControlText(CDataInSetDlg& dialog, int id, const char* text)
{
    DialogControl<QLineEdit>(dialog, id)->setText(ToQString(text));
}

// click() does nothing on a disabled button, so the button has to be enabled by the time this is
// called.
void ClickButton(CDataInSetDlg& dialog, int id)
{
    DialogControl<QPushButton>(dialog, id)->click();
}

// Column 0 holds the row's label and is skipped, so element i of the result is grid column i + 1.
DialogTexts MapOrPreviewRow(CListEx& grid, int row)
{
    DialogTexts texts;
    for (int c = 1; c < grid.GetColumnCount(); ++c)
        texts.push_back(grid.GetCellText(row, c).str());
    return texts;
}

// The preview's rows that hold something.
std::vector<DialogTexts> FilledPreviewRows(CDataInSetDlg& dialog)
{
    // Blank rows are dropped wherever they stand, so the result tells the order of the filled rows
    // but not their grid positions.
    std::vector<DialogTexts> rows;
    for (int r = 0; r < dialog.m_lstPreview.GetRowCount(); ++r) {
        DialogTexts row = MapOrPreviewRow(dialog.m_lstPreview, r);
        if (std::any_of(row.begin(), row.end(), [](const std::string& t) { return !t.empty(); }))
            rows.push_back(row);
    }
    return rows;
}

// GoogleTest builds a new fixture for each test, so each test starts with an empty folder of its
// own.
class ImportDialog : public DataViewFixture {
protected:
    // Opens the dialog on a kind laid out with these headings; act drives it, then it is
    // cancelled unless act ended it.
    void Open(const char* key, const std::vector<const char*>& headings,
              const std::function<void(CDataInSetDlg&)>& act)
    {
        LayOutHeadings(key, headings, {});
        // The answer is queued before the command, because the dialog runs inside OnCommand and
        // act is called while it is open. Results that live in the dialog therefore have to be
        // checked within act.
        Responder().AnswerDialog<CDataInSetDlg>(IDCANCEL, [&](CDataInSetDlg& dialog) { act(dialog); });
        m_view.OnCommand(CDataView::IDC_IMPORT);
        // This also covers answers a test queued before calling Open, such as a file dialog's path
        // or a message box's button: one that was never asked for fails the test.
        Responder().VerifyAllAnswersUsed();
    }

    // With size 0 the file is just the text. A larger size extends it to that many bytes, which
    // makes a file of 100 MiB cheap. Opening for writing truncates, so a loop can reuse one name
    // with different sizes. The file is closed on return, before a dialog reads it.
    CString WriteFile(const char* name, const std::string& text, qint64 size = 0)
    {
        const QString path = m_folder.filePath(QString::fromUtf8(name));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(text.data(), static_cast<qint64>(text.size()));
        // The rest of a large file is a hole: only its first lines are ever read.
        if (size > 0)
            file.resize(size);
        return FromQString(path);
    }

    // The folder and the files in it are deleted with the fixture.
    QTemporaryDir m_folder;
};

TEST_F(ImportDialog, KindsOfferTheirFormats)
{
    Open("HDM_DMX", kDialogGroundHeadings, [](CDataInSetDlg& dialog) {
        EXPECT_EQ(dialog.m_cbFormat->count(), 9);
        EXPECT_TRUE(dialog.m_cbFormat->isEnabled());
        // The CASS and 纬地 section files fix their separators and have no start row.
        for (int format : {7, 8, 3}) {
            // Format 3 comes last, so the loop also shows that both controls are enabled again
            // after formats 7 and 8 turned them off.
            ChooseEntry(dialog.m_cbFormat, format);
            EXPECT_EQ(dialog.m_cbSeparator->isEnabled(), format == 3);
            EXPECT_EQ(DialogControl<QLineEdit>(dialog, CDataInSetDlg::IDC_START_ROW)->isEnabled(), format == 3);
        }
    });
    Open("HDM_CHQWJC", {"桩号", "实测数据"}, [](CDataInSetDlg& dialog) {
        EXPECT_EQ(dialog.m_cbFormat->count(), 3);
        // The last of the three formats is the one preselected here.
        EXPECT_EQ(dialog.m_cbFormat->currentIndex(), 2);
        EXPECT_EQ(dialog.m_lstMap.GetColumnTitle(5), "属性/桩号");
    });
    Open("PMZD_KZD", {"点名", "X", "Y", "H", "备注"}, [](CDataInSetDlg& dialog) {
        EXPECT_FALSE(dialog.m_cbFormat->isEnabled());
        EXPECT_EQ(FromQString(dialog.m_cbFormat->currentText()), "自定义读取各列数据顺序");
        EXPECT_EQ(dialog.m_lstMap.GetCellText(0, 0), "对应列号");
        // The map starts as the identity: heading n reads column n of the file.
        EXPECT_EQ(MapOrPreviewRow(dialog.m_lstMap, 0), (DialogTexts{"1", "2", "3", "4", "5"}));
        EXPECT_EQ(dialog.m_lstMap.m_arrColAttrib[2].m_strHint,
                  "填写“X”对应原始文件中的哪一列，不输则该列不从原始文件中读取。");
        // A template before any file fills the map and previews nothing.
        ChooseEntry(dialog.m_cbTemplate, CDataInSetDlg::TemplateCass);
        // Each number is the file column its heading reads. For a line
        // "P1,K0+100,500.2,3000.1,12.3" X takes field 4, 3000.1, Y takes field 3, 500.2, H takes
        // field 5, and the last heading takes field 2.
        EXPECT_EQ(MapOrPreviewRow(dialog.m_lstMap, 0), (DialogTexts{"1", "4", "3", "5", "2"}));
        EXPECT_TRUE(FilledPreviewRows(dialog).empty());
    });
    EXPECT_TRUE(Responder().Messages().empty());
}

TEST_F(ImportDialog, ADatFileChoosesAutomaticStationsAndTheCassTemplate)
{
    // The extension is in capitals, so the choice must not depend on its case. The second line has
    // an empty second field, which must still count as a field, or 501 and the values after it
    // would move one column to the left.
    const CString path = WriteFile("X.DAT", "P1,K0+100,500.2,3000.1,12.3\r\nP2,,501,3001,12.5\r\n");
    Responder().AnswerFileDialog(path);
    Open("HDM_DMX", kDialogGroundHeadings, [](CDataInSetDlg& dialog) {
        // Choosing the file is the only step taken: format, template, map and both previews must
        // follow from it without a click on a preview button.
        ClickButton(dialog, CDataInSetDlg::IDC_CHOOSE_FILE);
        EXPECT_EQ(FromQString(dialog.m_cbFormat->currentText()), "横断面三维坐标格式(自动区分桩号)");
        EXPECT_EQ(FromQString(dialog.m_cbTemplate->currentText()), "CASS坐标");
        EXPECT_EQ(MapOrPreviewRow(dialog.m_lstMap, 0), (DialogTexts{"1", "4", "3", "5", "2"}));
        // Each line one row through the map, unplaced.
        EXPECT_EQ(FilledPreviewRows(dialog), (std::vector<DialogTexts>{{"P1", "3000.1", "500.2", "12.3", "K0+100"},
                                                           {"P2", "3001", "501", "12.5", ""}}));
        // Five fields and the label column 0 make six.
        EXPECT_EQ(dialog.m_lstRaw.GetColumnCount(), 6);
    });
}

TEST_F(ImportDialog, PreviewStartsAtTheStartRowAndShowsTenRecords)
{
    std::string text;
    // Each line begins with its own number, so a cell's text tells which line of the file it came
    // from.
    for (int line = 1; line <= 30; ++line)
        text += std::to_string(line) + ",a\n";
    const CString path = WriteFile("lines.txt", text);
    Open("PMZD_KZD", {"点名", "X", "Y", "H", "备注"}, [&](CDataInSetDlg& dialog) {
        SetControlText(dialog, CDataInSetDlg::IDC_PATH, path.str().c_str());
        // The start row counts from 1, so 12 makes the line beginning with "12" the first one
        // shown.
        SetControlText(dialog, CDataInSetDlg::IDC_START_ROW, "12");
        ClickButton(dialog, CDataInSetDlg::IDC_PREVIEW);
        const std::vector<DialogTexts> rows = FilledPreviewRows(dialog);
        ASSERT_EQ(rows.size(), 10u);
        EXPECT_EQ(rows.front(), (DialogTexts{"12", "a", "", "", ""}));
        EXPECT_EQ(rows.back(), (DialogTexts{"21", "a", "", "", ""}));
        ClickButton(dialog, CDataInSetDlg::IDC_PREVIEW_RAW);
        EXPECT_EQ(dialog.m_lstRaw.GetRowCount(), 11);
        EXPECT_EQ(dialog.m_lstRaw.GetCellText(10, 1), "22");
    });
}

// The adjusted preview runs the import's own readers: the section formats show the rows the
// import writes, CASS sides with their closing "|"; point lines show one line a row.
TEST_F(ImportDialog, PreviewShowsWhatTheImportWrites)
{
    AcceptAnyStore("HDM_DMX");
    struct Case {
        const char* fixture;
        // This is the entry's index in the format box, as ChooseEntry takes it.
        int format;
        // The cells follow the ground headings: station, centre elevation, left side, right side.
        // Within a side "|" separates the points and ";" the figures of one point, so
        // "3;0.5|4;0.2" is two points.
        std::vector<DialogTexts> preview;
    } cases[] = {
        {"dmx_3d.txt", 3, {{"K0+100", "12.5", "3000;5000;12.1|2999;4999;11.8", "3001;5001;12.9"}}},
        {"dmx_dh3.txt", 5, {{"100", "10.5", "3;0.5|4;0.2", "5;-0.3"}, {"120", "", "2;0.1", ""}}},
        {"dmx_line.txt", 6, {{"1500", "100", "5;1.2", "4;0.8"}, {"1520", "101", "2;0.5", "3;-0.4"}}},
        {"dmx_cass.hdm", 7,
         {{"0.000", "10.8", "5;11.0|10;11.2|", "5;10.9|10;11.5|"}, {"20.000", "11.4", "", ""}, {"40.000", "12.0", "3;11.9|", ""}}},
        {"dmx_weidi.hdm", 8,
         {{"1500", "", "2.0;0.5|3.0;-0.2|1.5;0.1", "4.0;0.3"}, {"1520", "", "1.0;0.2|2.0;0.4", ""}}},
        {"offset_elev.csv", 4, {{"1500", "-5", "11.2"}, {"", "0", "10.8"}, {"", "-10", "11.5"}, {"", "6", "10.6"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        Open("HDM_DMX", kDialogGroundHeadings, [&](CDataInSetDlg& dialog) {
            ChooseEntry(dialog.m_cbFormat, c.format);
            SetControlText(dialog, CDataInSetDlg::IDC_PATH, DialogFixturePath(c.fixture).str().c_str());
            ClickButton(dialog, CDataInSetDlg::IDC_PREVIEW);
            EXPECT_EQ(FilledPreviewRows(dialog), c.preview);
        });
        // The comparison below is left out for format 4, whose preview has one point a row, and
        // for format 7, whose sides keep the closing "|".
        if (c.format == 4 || c.format == 7)
            continue;
        // The import writes the same rows.
        Responder().AnswerDialog<CDataInSetDlg>(IDOK, [&](CDataInSetDlg& dialog) {
            ChooseEntry(dialog.m_cbFormat, c.format);
            SetControlText(dialog, CDataInSetDlg::IDC_PATH, DialogFixturePath(c.fixture).str().c_str());
        });
        // The command is sent directly because Open always cancels. The table still has the
        // headings that Open laid out for this case.
        m_view.OnCommand(CDataView::IDC_IMPORT);
        std::vector<DialogTexts> imported;
        // The grid's last row is the blank one kept below the data, so it is left out; with it the
        // result would have one row too many.
        for (int r = 0; r + 1 < m_view.m_List.GetRowCount(); ++r)
            imported.push_back(MapOrPreviewRow(m_view.m_List, r));
        EXPECT_EQ(imported, c.preview);
    }
}

TEST_F(ImportDialog, PointFileSizeSetsTheDirectModelFilterAndSpacing)
{
    std::string lines;
    for (int i = 0; i < 12; ++i)
        lines += "P,1,2,3\n";
    struct Case {
        // The size is in bytes: 25LL << 20 is 25 MiB, or 26214400.
        qint64 size;
        bool direct;
        bool filter;
        // The spacing is set even where the filter stays off, as the 4 MiB case shows.
        const char* spacing;
    } cases[] = {
        {4LL << 20, true, false, "2"},
        {25LL << 20, true, true, "3"},
        {100LL << 20, true, true, "6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        const CString path = WriteFile("points.txt", lines, c.size);
        Responder().AnswerFileDialog(path);
        Open("TIN_PT_1", kDialogPointHeadings, [&](CDataInSetDlg& dialog) {
            EXPECT_TRUE(dialog.m_cbFormat->isHidden());
            // The box is cleared first, so that a tick found afterwards can only come from
            // choosing the file.
            dialog.m_chkDirectTin->setChecked(false);
            ClickButton(dialog, CDataInSetDlg::IDC_CHOOSE_FILE);
            EXPECT_EQ(dialog.m_chkDirectTin->isChecked(), c.direct);
            EXPECT_EQ(dialog.m_chkFilter->isChecked(), c.filter);
            EXPECT_TRUE(dialog.m_chkFilter->isEnabled());
            EXPECT_EQ(FromQString(dialog.m_cbInterval->currentText()), c.spacing);
        });
    }
}

// OK estimates the lines from the mean of the first ones, never taken below ten bytes, and asks
// when the estimate and the direct model disagree. The X of these lines is no number, so that
// OK stops at the first-row check once no question stopped it.
TEST_F(ImportDialog, PointImportAsksWhenTheLineCountAndTheDirectModelDisagree)
{
    // A line is six bytes long, so the lower bound of ten bytes decides the estimate in each case.
    std::string shortLines;
    for (int i = 0; i < 12; ++i)
        shortLines += "1,a,3\n";
    const CString coordinatesWrong =
        "第一行预览数据中坐标不正确。请对照原始数据预览，设置坐标对应的列号并重新设置数据起始行。";
    struct Case {
        const char* name;
        qint64 size;
        bool direct;
        const char* question; // null: none
        // The estimate is size / 10 + 1: 1500000 bytes give 150001 lines, and 50000 bytes give
        // 5001.
        int estimate;
    } cases[] = {
        {"many lines, coordinates kept", 1500000, false, "检测到拟导入的文件较大", 150001},
        {"few lines, model direct", 50000, true, "当前选择的是直接生成数模", 5001},
        {"between", 500000, true, nullptr, 50001},
        {"between, coordinates kept", 500000, false, nullptr, 50001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CString path = WriteFile("estimate.txt", shortLines, c.size);
        // An answer is queued only where a question is due. IDNO keeps the dialog open and ends OK
        // there, so the first-row refusal does not follow the question.
        if (c.question)
            Responder().AnswerMessageBox(IDNO, c.question);
        Open("TIN_PT_1", kDialogPointHeadings, [&](CDataInSetDlg& dialog) {
            SetControlText(dialog, CDataInSetDlg::IDC_PATH, path.str().c_str());
            dialog.m_chkDirectTin->setChecked(c.direct);
            dialog.OnBnClickedOk();
            EXPECT_EQ(dialog.m_nLineEstimate, c.estimate);
            EXPECT_FALSE(dialog.IsModalSessionEnded());
        });
        const std::vector<CString> messages = Responder().Messages();
        // Exactly one message is due in each case, the question or the refusal. The assertion also
        // guards messages[0] below.
        ASSERT_EQ(messages.size(), 1u);
        if (c.question)
            EXPECT_GE(messages[0].Find(c.question), 0);
        else
            EXPECT_EQ(messages[0], coordinatesWrong);
        // Messages add up over several openings, so they are cleared to let the next case count
        // from none.
        Responder().ClearEvents();
    }
}

TEST_F(ImportDialog, PointImportRefusesASmallSpacingAndANonNumericFirstRow)
{
    // Twelve lines of nine bytes before the hole: some 20000 lines estimated, which asks nothing.
    std::string lines;
    for (int i = 0; i < 12; ++i)
        lines += "P1,1,2,3\n";
    const CString numbers = WriteFile("numbers.txt", lines, 200000);
    // Only the first line has a word for X and twelve good lines follow it, so the refusal must
    // come from the first row alone.
    const CString words = WriteFile("words.txt", "P1,x,2,3\n" + lines, 200000);
    Open("TIN_PT_1", kDialogPointHeadings, [&](CDataInSetDlg& dialog) {
        SetControlText(dialog, CDataInSetDlg::IDC_PATH, numbers.str().c_str());
        dialog.m_chkDirectTin->setChecked(true);
        dialog.m_chkFilter->setChecked(true);
        // The box is editable, and setEditText enters a value without needing it in the list.
        dialog.m_cbInterval->setEditText("1");
        dialog.OnBnClickedOk();
        EXPECT_FALSE(dialog.IsModalSessionEnded());
        // The spacing still reads 1, but it is not checked while the filter is off, so the second
        // OK gets as far as the coordinates.
        dialog.m_chkFilter->setChecked(false);
        SetControlText(dialog, CDataInSetDlg::IDC_PATH, words.str().c_str());
        dialog.OnBnClickedOk();
        EXPECT_FALSE(dialog.IsModalSessionEnded());
    });
    // Each OK stops at its first refusal, so two calls leave two messages, in the order of the
    // calls.
    EXPECT_EQ(Responder().Messages(),
              (std::vector<CString>{
                  "设置了点过滤，过滤间隔不可小于2。当点数据量较大时，应设置较大的过滤间隔。数据量较小时可不设置过滤。",
                  "第一行预览数据中坐标不正确。请对照原始数据预览，设置坐标对应的列号并重新设置数据起始行。"}));
}

} // namespace
