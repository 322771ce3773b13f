// The point-list cells edited in the coordinate data grid: the text a cell holds loaded into the
// grid and written back, the columns of each data kind, the levelling helpers, the generator and
// the notices of the inspection kinds, and a window that keeps its size and its keys.

#include "data_view_fixture.h"

#include "alignment/control_point_row.h"
#include "crosssection/section_record.h"
#include "crosssection/ui/get_zb_data_dlg.h"
#include "platform/codepage.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include <functional>
#include <string>

namespace {

// Two ways into the dialog: RunOnCell drives the data view's command through to the cell written
// back, while Open only initialises a dialog on the stack, so a test can look at its columns and
// buttons without ending it.
class PointListDialog : public DataViewFixture {
protected:
    void SetUp() override
    {
        DataViewFixture::SetUp();
        // The dialogs opened by these tests work against the global view pointer, so it is set
        // once the base fixture is ready and cleared again before the base is torn down.
        g_pDataView = &m_view;
        // "96区第1层" is a layer of this layering.
        m_inspection.m_layerTotal = 12;
        m_inspection.m_builtLayerCount = 12;
        // This is the one zone the fixture adds: label 96 with 3 layers. A cell naming any other
        // zone, such as "94区第1层" further down, has no match in m_zones.
        CJcView::CFqUnit zone;
        zone.m_label = 96;
        zone.m_zoneLayerCount = 3;
        m_inspection.m_zones.Add(zone);
    }
    void TearDown() override
    {
        g_pDataView = nullptr;
        DataViewFixture::TearDown();
    }

    // Runs command 2033 on cell (0, col) of a kind laid out with these rows; the filler acts on
    // the initialised dialog before OK or Cancel is pressed.
    void RunOnCell(const char* key, int columns, const std::vector<std::vector<const char*>>& rows, int col,
                   int answer, std::function<void(CGetZbData&)> filler)
    {
        LayOutColumns(key, columns, rows);
        AcceptAnyStore(key);
        m_view.m_List.SetCurCell(0, col);
        // The answer has to be queued before the command, because the modal dialog runs inside
        // OnCommand. VerifyAllAnswersUsed then fails the test if the dialog never came up.
        Responder().AnswerDialog<CGetZbData>(answer, std::move(filler));
        // A fatal assertion leaves only this helper, so the calling test still goes on to its own
        // checks.
        ASSERT_TRUE(m_view.OnCommand(CDataView::ID_INPUT_COORDINATES_DIALOG));
        Responder().VerifyAllAnswersUsed();
    }

    // The dialog of a key, initialised as DoModal initialises it.
    static void Open(CGetZbData& dialog, const char* key, const char* text = "")
    {
        // Key, text and row are set before the session begins, since initialising lays out the
        // columns for the key and loads the text. The row is that of the data view's grid, not of
        // the dialog's own.
        dialog.m_strKey = key;
        dialog.m_strText = text;
        dialog.m_nRow = 0;
        dialog.BeginModalSession();
    }

    // Starts at column 1 because column 0 is the serial number, which is not part of the cell
    // text.
    static std::vector<CString> Titles(CListEx& grid)
    {
        std::vector<CString> titles;
        for (int c = 1; c < grid.GetColumnCount(); ++c)
            titles.push_back(grid.GetColumnTitle(c));
        return titles;
    }

    // Copied into a vector so that a whole list can be compared, order included, in one
    // expectation.
    static std::vector<CString> Choices(CListEx& grid, int col)
    {
        const CStringArray& choices = grid.m_arrColAttrib[col].m_arrChoices;
        return std::vector<CString>(choices.begin(), choices.end());
    }

    // Finds a button by its object name, the control ID written in decimal. The result is null if
    // there is no such button, and the callers click it unchecked.
    static QPushButton* Button(CGetZbData& dialog, int id)
    {
        return dialog.findChild<QPushButton*>(QString::number(id));
    }
};

TEST_F(PointListDialog, CellTextLoadsIntoTheGridAndComesBackWithOneCellPerDataColumn)
{
    // The default layout: four data columns.
    struct Case {
        // Rows are split at "|" and cells at ";". For example "P1;1;2;3|;;;|" gives three rows,
        // two of them empty, and the grid's blank row makes four; only the first row is written
        // back.
        const char* cell;
        int gridRows;           // the blank row included
        const char* written;
    } const cases[] = {
        {"", 1, ""},
        {"P1;10", 2, "P1;10;;"},                          // fewer cells: empty ones added
        {"P1;10;20;30;40", 2, "P1;10;20;30"},              // surplus cells dropped
        {" P1 ; 10 ;20;30", 2, "P1;10;20;30"},             // cells are trimmed
        {"P1;1;2;3||P2;4;5;6", 4, "P1;1;2;3|;;;|P2;4;5;6"},  // an inner empty row stays
        {"P1;1;2;3|;;;|", 4, "P1;1;2;3"},                 // trailing empty rows go
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        RunOnCell("HDM_CHQWJC", 2, {{"100", c.cell}}, 2, IDOK, [&](CGetZbData& d) {
            // Five columns are the serial number and the four data columns. The filler edits
            // nothing, so any difference between the cell and the expected text comes from loading
            // and writing alone.
            EXPECT_EQ(d.m_grid.GetColumnCount(), 5);
            EXPECT_EQ(d.m_grid.GetRowCount(), c.gridRows);
        });
        EXPECT_EQ(m_view.m_List.GetCellText(0, 2), c.written);
    }
}

TEST_F(PointListDialog, SeparatorsInsideACellAreNamedAndKeepTheDialogOpen)
{
    RunOnCell("HDM_CHQWJC", 2, {{"100", "P0"}}, 2, IDOK, [](CGetZbData& d) {
        // Pasted cells: the in-place editors never let a plain separator through.
        d.m_grid.SetCellText(0, 1, "1;2");
        d.m_grid.SetCellText(0, 2, "5|6");
        d.m_grid.SetCellText(0, 3, "7");
        // Called by hand before the queued IDOK: this first attempt must be refused with the
        // session still open, or the corrected cells below could not be accepted afterwards.
        d.OnOK();
        EXPECT_FALSE(d.IsModalSessionEnded());
        const std::vector<CString> messages = Responder().Messages();
        // Both bad cells have to be gathered into one message. "Y(m)" must be missing from it
        // because its cell, "7", holds no separator.
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_GE(messages[0].Find("第1行“点号”"), 0);
        EXPECT_GE(messages[0].Find("第1行“X(m)”"), 0);
        EXPECT_LT(messages[0].Find("Y(m)"), 0);

        // With the separators gone, the IDOK queued by RunOnCell ends the dialog once this filler
        // returns.
        d.m_grid.SetCellText(0, 1, "1");
        d.m_grid.SetCellText(0, 2, "5");
    });
    // The last ";" stands for the empty fourth column; cells left blank at the end of a row keep
    // their place.
    EXPECT_EQ(m_view.m_List.GetCellText(0, 2), "1;5;7;");
}

TEST_F(PointListDialog, EachKindGetsItsColumns)
{
    // Keys ending in "_JL" are mixed in to pin that they share the layout of their inspection
    // kind. Keys matching no layout fall back to point number, X, Y and H.
    struct Case {
        const char* key;
        std::vector<CString> titles;
    } const cases[] = {
        {"LJFC_QZHY_JL", {"断面桩号", "偏距(m)", "实测X(m)", "实测Y(m)", "实测H(m)", "点号"}},
        {"LJFC_PM", {"断面桩号", "偏距(m)", "实测X(m)", "实测Y(m)", "点号"}},
        {"LJFC_SHZH", {"断面桩号", "偏距(m)", "后视", "中视", "前视", "已知高程(m)"}},
        {"LJFC_HP_JL", {"断面桩号", "偏距(m)", "实测高程(m)"}},
        {"LJFC_KD", {"断面桩号", "左宽度(m)", "右宽度(m)"}},
        {"JGWJC_QZHY", {"点名", "设计X", "设计Y", "设计H", "实测X(m)", "实测Y(m)", "实测H(m)"}},
        {"JGWJC_PM_JL", {"点名", "设计X", "设计Y", "实测X(m)", "实测Y(m)"}},
        {"JGWJC_SHZH", {"点名", "设计高程(m)", "后视", "中视", "前视", "已知高程(m)", "倒尺"}},
        {"PMZD_JGWZB", {"转角", "距离"}},
        {"SD_FIT", {"坐标X(m)", "坐标Y(m)", "高程H(m)"}},
        {"DLFY_YXNH", {"坐标X(m)", "坐标Y(m)"}},
        {"PMZD_QH_BODY", {"结构名称", "首点编号", "距离(m)", "高差(m)"}},
        // Only equal keys take the last four layouts.
        {"PMZD_JGWZB_JL", {"点号", "X(m)", "Y(m)", "H(m)"}},
        {"SD_FIT1", {"点号", "X(m)", "Y(m)", "H(m)"}},
        {"XDLFY_YXNH", {"点号", "X(m)", "Y(m)", "H(m)"}},
        {"PMZD_QH_BODY2", {"点号", "X(m)", "Y(m)", "H(m)"}},
        {"SD_DCLDM", {"点号", "X(m)", "Y(m)", "H(m)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        CGetZbData dialog;
        Open(dialog, c.key);
        EXPECT_EQ(Titles(dialog.m_grid), c.titles);
        EXPECT_EQ(dialog.m_grid.GetColumnTitle(0), "序号");
    }

    CGetZbData stakeout;
    Open(stakeout, "LJFC_QZHY");
    // The attribute array is indexed by grid column, so index 1 is the first data column and index
    // 0 the serial number.
    const CListEx::CColAttrib& station = stakeout.m_grid.m_arrColAttrib[1];
    EXPECT_EQ(station.m_nType, 9);
    EXPECT_EQ(station.m_strHint, "同上");
    EXPECT_EQ(station.m_strTip, "点所属的断面桩号。不输同上一行");
    EXPECT_EQ(stakeout.m_grid.m_arrColAttrib[2].m_strTip, "需放样点到中线的偏距，左负右正，或者选择板块名表示。");
    EXPECT_EQ(stakeout.m_grid.m_arrColAttrib[3].m_nType, 4);
    EXPECT_EQ(stakeout.m_grid.m_arrColAttrib[6].m_nType, 8);
    EXPECT_EQ(stakeout.m_nHelpTopic, 225);

    CGetZbData outline;
    Open(outline, "PMZD_JGWZB");
    EXPECT_EQ(outline.m_grid.m_arrColAttrib[1].m_nType, 7);
    EXPECT_EQ(outline.m_grid.m_arrColAttrib[1].m_nWidth, 80);
    // A kind without a help topic holds -1 and has its help button disabled.
    EXPECT_EQ(outline.m_nHelpTopic, -1);
    EXPECT_FALSE(outline.m_btnHelp->isEnabled());
    // isHidden reads the widget's own flag, so the answer does not depend on whether the dialog
    // itself is on screen.
    EXPECT_FALSE(outline.m_editHint->isHidden());
    EXPECT_TRUE(outline.m_editHint->toPlainText().startsWith(QStringLiteral(u"从中桩开始依次输入结构物细部点转角、距离数据：\n")));
    EXPECT_EQ(outline.GetWindowText(), "输入实测数据(窗口支持拉宽和最大化)");

    CGetZbData culvert;
    Open(culvert, "PMZD_QH_BODY");
    EXPECT_EQ(culvert.GetWindowText(), "输入小桥涵主体结构边线数据");
    EXPECT_TRUE(culvert.m_editHint->isHidden());
    EXPECT_EQ(Choices(culvert.m_grid, 2),
              (std::vector<CString>{"QS1", "QS3", "QD1", "QD3", "JC1", "JC3", "QQ1", "HQ1", "ZQ"}));
}

TEST_F(PointListDialog, ButtonsFollowTheKind)
{
    struct Case {
        const char* key;
        // Four of these flags are about visibility; generateEnabled is separate, as the two can
        // differ. The generate button of "JGWJC_SHZH" is shown but disabled, while that of
        // "HDM_CHQWJC" is hidden but enabled, and its text is checked all the same.
        bool settings, turningPoints, generate, generateEnabled, measured;
        const char* generateText;
    } const cases[] = {
        {"HDM_CHQWJC", false, false, false, true, false, "生成设计数据"},
        {"LJFC_PM", true, false, true, true, true, "生成桩号偏距"},
        {"LJFC_SHZH_JL", true, true, true, true, true, "生成桩号偏距"},
        {"LJFC_KD", true, false, true, true, true, "生成桩号"},
        {"JGWJC_PM", true, false, true, true, true, "从CAD导入"},
        {"JGWJC_SHZH", true, true, true, false, true, "从CAD导入"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        CGetZbData dialog;
        Open(dialog, c.key);
        EXPECT_EQ(!dialog.m_btnSettings->isHidden(), c.settings);
        EXPECT_EQ(!dialog.m_btnDelTurn->isHidden(), c.turningPoints);
        EXPECT_EQ(!dialog.m_btnGenerate->isHidden(), c.generate);
        EXPECT_EQ(dialog.m_btnGenerate->isEnabled(), c.generateEnabled);
        EXPECT_EQ(!dialog.m_btnMeasured->isHidden(), c.measured);
        EXPECT_EQ(FromQString(dialog.m_btnGenerate->text()), c.generateText);
    }
}

TEST_F(PointListDialog, OffsetAndStationChoicesComeFromTheLineAndTheLayering)
{
    // With no plates on either side, only the five fixed offsets are left. Plates added below come
    // right after the centre for the left side, and before the fixed right-hand names for the
    // right.
    m_line.m_BzhHdm.m_arrLeft.RemoveAll();
    m_line.m_BzhHdm.m_arrRight.RemoveAll();
    CGetZbData bare;
    Open(bare, "LJFC_PM");
    EXPECT_EQ(Choices(bare.m_grid, 2), (std::vector<CString>{"中桩", "左内侧", "左路基", "右内侧", "右路基"}));

    CPmZdView::CBzhHdm::CBk plate;
    plate.m_strName = "左车道";
    m_line.m_BzhHdm.m_arrLeft.Add(plate);
    plate.m_strName = "右车道";
    m_line.m_BzhHdm.m_arrRight.Add(plate);
    CPmZdView::CKzd point;
    point.m_strName = "BM1";
    m_line.m_arrKzd.Add(point);
    CHdm::CDDmSj section;
    section.m_Zh.station = 1200;
    CJcView::CFcDm layered;
    // Only the address is stored, so the section must stay alive while the dialogs below read the
    // layering.
    layered.m_section = &section;
    m_inspection.m_sections.Add(layered);
    const CString stationText = m_line.FormatStation(1200);
    // Guards the comparison below: an empty station text would not show that the section's station
    // reached the list.
    ASSERT_FALSE(stationText.IsEmpty());

    CGetZbData levelling;
    Open(levelling, "LJFC_SHZH");
    EXPECT_EQ(Choices(levelling.m_grid, 2),
              (std::vector<CString>{"中桩", "左车道", "左内侧", "左路基", "右车道", "右内侧", "右路基"}));
    // Control point names come first, then the stations of the layered sections.
    EXPECT_EQ(Choices(levelling.m_grid, 1), (std::vector<CString>{"BM1", stationText}));

    // The structure levelling's design elevation offers nothing and takes what is typed.
    CGetZbData structure;
    Open(structure, "JGWJC_SHZH");
    // The layered section is still there, but structure levelling lists control points only.
    EXPECT_EQ(Choices(structure.m_grid, 1), (std::vector<CString>{"BM1"}));
    EXPECT_EQ(structure.m_grid.m_arrColAttrib[2].m_nType, 9);
    EXPECT_TRUE(Choices(structure.m_grid, 2).empty());
    EXPECT_EQ(structure.m_grid.m_arrColAttrib[7].m_nType, 21);
    TypeCell(structure.m_grid, 0, 2, "12.5");
    EXPECT_EQ(structure.m_grid.GetCellText(0, 2), "12.5");
}

TEST_F(PointListDialog, LevellingFillsKnownElevationsAndDropsTurningPoints)
{
    CPmZdView::CKzd point;
    point.m_strName = "BM1";
    point.m_strH = "123.456";
    m_line.m_arrKzd.Add(point);

    CGetZbData dialog;
    // Row 1 is a turning point, row 2 a measured point with an offset.
    Open(dialog, "LJFC_SHZH", "x;;1.1;;;9|;;;;1.3;|K0+100;5;;1.2;;");
    // "bm1" does not match "BM1", so the known elevation stays 9, yet the edit still marks the
    // dialog as modified. The exact name then overwrites the 9 with 123.456.
    TypeCell(dialog.m_grid, 0, 1, "bm1");  // names match case and all
    EXPECT_EQ(dialog.m_grid.GetCellText(0, 6), "9");
    EXPECT_EQ(dialog.m_bModified, 1);
    TypeCell(dialog.m_grid, 0, 1, "BM1");
    EXPECT_EQ(dialog.m_grid.GetCellText(0, 6), "123.456");

    // Four rows, the blank one included, become three. The first row stays although it has no
    // offset, so a missing offset alone does not make a turning point.
    Button(dialog, CGetZbData::IDC_DELETE_TURNING_POINTS)->click();
    ASSERT_EQ(dialog.m_grid.GetRowCount(), 3);
    EXPECT_EQ(dialog.m_grid.GetCellText(0, 1), "BM1");
    EXPECT_EQ(dialog.m_grid.GetCellText(1, 1), "K0+100");
    EXPECT_TRUE(dialog.m_grid.IsRowEmpty(2));
}

TEST_F(PointListDialog, GeneratingStationRowsAsksFirstAndShowsTheGeneratorsAnswer)
{
    LayOutColumns("LJFC_PM", 4, {{"96区第1层", "100", "", ""}, {"94区第1层", "", "", ""}});
    m_view.m_List.SetCurCell(0, 4);

    CGetZbData dialog;
    Open(dialog, "LJFC_PM", "K0+100;中桩;1;2;P1");
    QPushButton* generate = Button(dialog, CGetZbData::IDC_GENERATE);

    // The grid holds data, so the button asks first. Answering no must leave the row, "P1"
    // included, untouched.
    Responder().AnswerMessageBox(IDNO, "如果重新生成桩号数据，将清空已输入的数据。\n是否继续?");
    generate->click();
    EXPECT_EQ(dialog.m_grid.GetCellText(0, 5), "P1");

    // Without capped sections the layering cannot be built: it says why, and the grid stays emptied.
    Responder().AnswerMessageBox(IDYES);
    generate->click();
    EXPECT_GE(Responder().Messages().back().Find("分层填筑需先进行横断面戴帽"), 0);
    EXPECT_EQ(dialog.m_grid.GetRowCount(), 1);
    Responder().VerifyAllAnswersUsed();

    // Moves the dialog to the data view's second row, whose layer names zone 94. The events are
    // cleared first so that the notice can be compared as the only message.
    dialog.m_nRow = 1;
    Responder().ClearEvents();
    generate->click();
    EXPECT_EQ(Responder().Messages(), (std::vector<CString>{"请先输入或选择分层"}));

    CString message;
    CStringArray rows;
    rows.Add("kept");
    // Called directly, the generator returns with no message and the caller's rows intact, so an
    // empty message alone does not mean that rows were generated.
    m_inspection.GenerateStationRows(&message, "LJFC_PM", 1, rows);
    EXPECT_EQ(message, "");
    EXPECT_EQ(rows.GetSize(), 1) << "the rows are left as they were";
}

TEST_F(PointListDialog, InspectionButtonsOpenTheSettingsAndShowTheirNotices)
{
    CGetZbData structure;
    Open(structure, "JGWJC_QZHY");
    // This dialog is answered by its class name instead of its type, and queued before the click
    // that opens it modally.
    Responder().AnswerDialog("CJcDataSetDlg", IDCANCEL);
    Button(structure, CGetZbData::IDC_SETTINGS)->click();
    Responder().VerifyAllAnswersUsed();

    Button(structure, CGetZbData::IDC_GENERATE)->click();
    Button(structure, CGetZbData::IDC_MEASURED)->click();
    const std::vector<CString> messages = Responder().Messages();
    // Exactly two messages, one for each click; opening and cancelling the settings must add none.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_GE(messages[0].Find("CAD"), 0);
    EXPECT_EQ(messages[1], "本功能暂不提供生成实测数据。");
}

TEST_F(PointListDialog, CancelAsksOnlyAfterAnEditAndKeysDoNotEndTheDialog)
{
    RunOnCell("HDM_CHQWJC", 2, {{"100", "P1;1;2;3"}}, 2, IDCANCEL, [](CGetZbData& d) {
        // The keys are sent before any edit, when cancelling would ask nothing, so a key that
        // reached OK or Cancel would show up as an ended session.
        for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(&d, &press);
            EXPECT_FALSE(d.IsModalSessionEnded()) << key;
        }
        TypeCell(d.m_grid, 0, 1, "P9");
        Responder().AnswerMessageBox(IDNO, "数据已修改，您正在取消输入的数据！\n是否确定要取消？");
        d.OnCancel();
        EXPECT_FALSE(d.IsModalSessionEnded());
        // Queued for the IDCANCEL that RunOnCell presses after this filler returns; the dialog is
        // still modified, so the question comes a second time.
        Responder().AnswerMessageBox(IDYES);
    });
    // The typed "P9" is dropped and the cell keeps its old text.
    EXPECT_EQ(m_view.m_List.GetCellText(0, 2), "P1;1;2;3");
}

TEST_F(PointListDialog, WindowKeepsItsStartingSizeAndCapsTheButtonUnit)
{
    CGetZbData dialog;
    Open(dialog, "LJFC_SHZH");
    const QSize start = dialog.size();
    EXPECT_EQ(dialog.minimumSize(), QSize(dialog.m_rcInitial.Width(), dialog.m_rcInitial.Height()));

    // Far below the minimum size, so the dialog must hold its starting width and height.
    dialog.resize(10, 10);
    EXPECT_GE(dialog.width(), dialog.m_rcInitial.Width());
    EXPECT_GE(dialog.height(), dialog.m_rcInitial.Height());

    // Maximised: the buttons spread only as far as twice the starting width allows (fourteen
    // units with both 1204 and 删转点 shown).
    dialog.resize(8 * start.width(), 4 * start.height());
    // Laid out by hand because Qt holds back the resize event of a widget that is not shown.
    dialog.LayoutControls();
    const int margin = dialog.m_grid.x();
    // The two buttons are neighbours, so the distance between their left edges is one unit. With a
    // starting width of 700, fourteen units may take 1400, which caps the unit at 100.
    const int unit = dialog.m_btnDelTurn->x() - dialog.m_btnSettings->x();
    EXPECT_GT(unit, 0);
    EXPECT_LE(unit * 14, 2 * dialog.m_rcInitial.Width());
    EXPECT_LE(dialog.m_btnCancel->geometry().right(), 2 * dialog.m_rcInitial.Width() + margin);
    // Unlike the buttons, the grid follows the full window width. QRect::right() is the last pixel
    // inside, hence the -1: a width of 800 with a margin of 10 gives 789.
    EXPECT_EQ(dialog.m_grid.geometry().right(), dialog.width() - margin - 1);
}

} // namespace
