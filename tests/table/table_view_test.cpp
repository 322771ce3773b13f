// The table view's model and layout: the reserved row, cell and column 0, the setters' texts,
// the hint rule, the header texts and notes, the cache flags, the column widths from GBK
// lengths, the angle-unit labels, the header and footer boxes and the print pagination.

#include "app/process_objects.h"
#include "geometry/number_text.h"
#include "instrument/ui/port_dlg.h"
#include "platform/cdc.h"
#include "platform/codepage.h"
#include "a4_pdf_printer.h"
#include "table/table_view.h"

#include <QFontMetricsF>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <stdexcept>

namespace {

constexpr double kPi = 3.14159265358979323846;

TEST(TableViewModel, NewTableHasReservedRowCellAndColumnZero)
{
    CTableView view;
    ASSERT_TRUE(view.CreateTable(3, 2, "表"));
    ASSERT_EQ(view.m_arrRows.GetSize(), 4);
    EXPECT_EQ(view.m_arrColumns.GetSize(), 3);
    for (int r = 0; r <= 3; ++r) {
        ASSERT_EQ(view.m_arrRows[r].m_arrCols.GetSize(), 3);
        for (int c = 0; c <= 2; ++c) {
            EXPECT_TRUE(view.IsCellReadOnly(r, c));
            EXPECT_EQ(view.GetCellText(r, c), CString(""));
        }
    }
    EXPECT_THROW(view.GetCellText(4, 1), std::invalid_argument);

    // A refused table is refused after the old one has been reset.
    EXPECT_FALSE(view.CreateTable(0, 5, "新表"));
    EXPECT_EQ(view.GetRowCount(), 0);
    EXPECT_EQ(view.GetColCount(), 0);
    EXPECT_EQ(view.m_strTitle, CString(""));

    // A copied row does not take the source's reserved cell.
    CTableView::CRow source;
    source.m_arrCols.SetSize(3);
    source.m_arrCols[0].m_strText = "保留";
    source.m_arrCols[0].m_bProtected = 0;
    source.m_arrCols[2].m_strText = "数据";
    CTableView::CRow copy(source);
    CTableView::CRow assigned;
    assigned = source;
    for (const CTableView::CRow* row : {&copy, &assigned}) {
        ASSERT_EQ(row->m_arrCols.GetSize(), 3);
        EXPECT_EQ(row->m_arrCols[0].m_strText, CString(""));
        EXPECT_EQ(row->m_arrCols[0].m_bProtected, 1);
        EXPECT_EQ(row->m_arrCols[2].m_strText, CString("数据"));
    }
}

TEST(TableViewModel, RowsAreInsertedAndDeletedWithTheirCells)
{
    CTableView view;
    view.CreateTable(2, 2, "表");
    view.SetCellText(1, 1, "a");
    view.SetCellText(2, 1, "b");
    EXPECT_EQ(view.InsertRow(2), 3);
    EXPECT_EQ(view.GetCellText(3, 1), CString("b"));
    EXPECT_EQ(view.m_arrRows[2].m_arrCols.GetSize(), 3);
    EXPECT_EQ(view.InsertRow(-1), 4);
    EXPECT_EQ(view.DeleteRow(1), 3);
    EXPECT_EQ(view.GetCellText(2, 1), CString("b"));
    EXPECT_EQ(view.DeleteRow(-1), 2);
    EXPECT_TRUE(view.SetRowCount(5));
    EXPECT_EQ(view.m_arrRows[5].m_arrCols.GetSize(), 3);

    CTableView empty;
    EXPECT_FALSE(empty.SetRowCount(3));
}

TEST(TableViewModel, SettersFormatTheirValues)
{
    struct Case {
        const char* what;
        std::function<void(CTableView&)> set;
        const char* text;
    };
    const Case cases[] = {
        {"a value rounding to zero has no sign", [](CTableView& v) { v.SetCellDouble(1, 1, -0.0001, 3); },
         "0.000"},
        {"negative decimals strip zeros", [](CTableView& v) { v.SetCellDouble(1, 1, 12.5, -3); },
         "12.5"},
        {"and the point", [](CTableView& v) { v.SetCellDouble(1, 1, 3, -2); }, "3"},
        {"signed", [](CTableView& v) { v.SetCellDouble(1, 1, 3, 1, TRUE); }, "+3.0"},
        {"symbols unit", [](CTableView& v) { v.m_nAngleUnit = 2; v.SetCellAngle(1, 1, kPi / 2, 1); },
         " 90°00'00.0\""},
        {"unsigned negative wraps",
         [](CTableView& v) { v.m_nAngleUnit = 1; v.SetCellAngle(1, 1, -kPi / 2, 0); }, "270 00 00"},
        {"signed negative",
         [](CTableView& v) { v.m_nAngleUnit = 1; v.SetCellAngle(1, 1, -kPi / 2, 0, TRUE); },
         "- 90 00 00"},
        {"signed compact drops the blank",
         [](CTableView& v) { v.m_nAngleUnit = 0; v.SetCellAngle(1, 1, -kPi / 2, 0, TRUE); },
         "-90.0000"},
        {"signed degrees keep their sign",
         [](CTableView& v) { v.m_nAngleUnit = 4; v.SetCellAngle(1, 1, -kPi / 2, 0, TRUE); },
         "-90.0000"},
        {"padded integer", [](CTableView& v) { v.SetCellInt(1, 1, 7, 3); }, "  7"},
    };
    for (const Case& c : cases) {
        CTableView view;
        view.CreateTable(1, 1, "表");
        c.set(view);
        EXPECT_EQ(view.GetCellText(1, 1), CString(c.text)) << c.what;
    }
}

TEST(TableViewModel, ColumnHintPicksTheRowsEntry)
{
    CTableView view;
    view.CreateTable(4, 2, "表");
    view.SetColumnHint(1, "不需输入|1|第一点应输入坐标");
    view.SetColumnHint(2, "输入未知点|1|输入已知点|-1|输入已知点");
    EXPECT_EQ(view.GetColumnHint(1, 1), CString("第一点应输入坐标"));
    EXPECT_EQ(view.GetColumnHint(1, 2), CString("不需输入"));
    EXPECT_EQ(view.GetColumnHint(2, 1), CString("输入已知点"));
    EXPECT_EQ(view.GetColumnHint(2, 2), CString("输入未知点"));
    EXPECT_EQ(view.GetColumnHint(2, 4), CString("输入已知点"));
    view.SetColumnHint(1, "整列");
    EXPECT_EQ(view.GetColumnHint(1, 3), CString("整列"));
}

TEST(TableViewModel, TextsNotesAndHeaderRows)
{
    CTableView view;
    view.CreateTable(2, 2, "表");
    view.SetTitleNotes(5, "备注", "一", "二");
    EXPECT_EQ(view.m_nNoteLines, 2);

    view.SetHeaderText(4, "日期另记");
    view.ReplaceHeaderTextByPrefix("日期", "检测日期：");
    EXPECT_EQ(view.GetHeaderText(11), CString("检测日期："));
    EXPECT_EQ(view.GetHeaderText(4), CString("检测日期："));
    EXPECT_EQ(view.GetHeaderText(0), CString("工程名称："));
    view.ReplaceHeaderTextByPrefix("", "全");
    for (int i = 0; i < CTableView::HeaderTextCount; ++i)
        EXPECT_EQ(view.GetHeaderText(i), CString("全"));

    view.SetColumnExtraLines(1, "x", "");
    EXPECT_EQ(view.m_nHeaderRows, 3);
    view.SetColumnExtraLines(2, "x", "y");
    EXPECT_EQ(view.m_nHeaderRows, 4);
    view.SetColumnExtraLines(1, "x", "");
    EXPECT_EQ(view.m_nHeaderRows, 4);

    // The mode asked for before the button row exists holds once it is built.
    view.ShowGraphicsButtons(2);
    view.OnInitialUpdate();
    QPushButton* plan = view.GetButton(CTableView::IDC_GRAPHICS);
    QPushButton* section = view.GetButton(CTableView::IDC_SECTION_GRAPHICS);
    EXPECT_EQ(plan->text(), QString::fromUtf16(u"平面图"));
    EXPECT_EQ(section->text(), QString::fromUtf16(u"断面图"));
    EXPECT_FALSE(section->isHidden());
    view.ShowGraphicsButtons(1);
    EXPECT_EQ(plan->text(), QString::fromUtf16(u"图形"));
    EXPECT_TRUE(section->isHidden());
    view.ShowGraphicsButtons(0);
    EXPECT_TRUE(plan->isHidden());
}

TEST(TableViewModel, SignOffLineCarriesTheTwelveTexts)
{
    CTableView view;
    view.SetHeaderText(4, "页眉");
    const CString line = view.GetSignOffLine();
    EXPECT_EQ(line, CString("签署栏:工程名称：,,第   页  共   页,,页眉,,,,,计算：,复核：,日期："));

    CTableView other;
    other.SetSignOffValue(line.Mid(CString(CTableView::kSignOffKey).GetLength()));
    for (int i = 0; i < CTableView::HeaderTextCount; ++i)
        EXPECT_EQ(other.GetHeaderText(i), view.GetHeaderText(i)) << i;
}

TEST(TableViewModel, CellSettersClearTheCachesOnlyWhenWidthsWereCached)
{
    CTableView view;
    view.CreateTable(2, 2, "表");
    ASSERT_TRUE(view.m_bWidthsValid);
    ASSERT_TRUE(view.m_bLayoutValid);
    view.SetHeaderText(3, "甲");
    EXPECT_TRUE(view.m_bWidthsValid);
    EXPECT_FALSE(view.m_bLayoutValid);
    view.SetCellText(1, 1, "长一点的文字");
    EXPECT_FALSE(view.m_bWidthsValid);
    EXPECT_FALSE(view.m_bLayoutValid);
    view.CalcColumnWidths(-1, -1, FALSE);
    view.InsertRow(-1);
    EXPECT_TRUE(view.m_bWidthsValid);
    EXPECT_FALSE(view.m_bLayoutValid);
    // A row filled through its cells counts as set cell by cell.
    CTableView::CCol* const cells = view.RowCells(3);
    EXPECT_FALSE(view.m_bWidthsValid);
    cells[2].m_strText = "一段更长一点的文字";
    view.CalcColumnWidths(-1, -1, FALSE);
    EXPECT_EQ(view.GetCellText(3, 2), "一段更长一点的文字");
    EXPECT_EQ(view.m_arrColumns[2].m_nChars, 18);
    EXPECT_THROW(view.RowCells(4), std::invalid_argument);
}

TEST(TableViewModel, EveryViewRegistersWithThePortDialog)
{
    CPortDlg dialog;
    CPortDlg* previous = g_pPortDlg;
    g_pPortDlg = &dialog;
    {
        CTableView first;
        CTableView second;
        EXPECT_EQ(dialog.m_pTableView, &second);
        EXPECT_EQ(dialog.m_nFirstRow, 1);
        EXPECT_EQ(dialog.m_nLastRow, 0);
    }
    EXPECT_EQ(dialog.m_pTableView, nullptr);
    g_pPortDlg = previous;
}

// One column, heading X, minimum 4, cell 12.345, F = 12 (c = 6).
// A column is as wide as its widest text, counted in GBK bytes at half the text height each (the
// program's font) or drawn in the table's font when that is wider, with three bytes to spare on
// screen and one on paper fitted to its width. The drawn widths are Qt's own measure of the whole
// text, to a pixel.
TEST(TableViewLayout, WidthsFitTheCharactersAndTheDrawnTexts)
{
    CTableView view;
    view.SetFontHeight(12, 3.0);
    const auto drawn = [&](const char* text) {
        return static_cast<int>(std::ceil(QFontMetricsF(view.m_fontRegular.ToQFont()).horizontalAdvance(ToQString(text))));
    };
    const auto fitted = [&](int chars, std::initializer_list<const char*> texts, int spare) {
        int width = chars * 6;
        for (const char* text : texts)
            width = std::max(width, drawn(text));
        return width + spare * 6;
    };
    view.CreateTable(2, 2, "表");
    view.SetColumn(1, "X", "", 0, 4);
    view.SetColumn(2, "很长的合并标题", "(m)", 2, 4);
    view.SetCellText(1, 1, "12.345");
    view.SetCellText(2, 1, "20524532.053200");
    view.CalcColumnWidths(1, 2, FALSE);
    EXPECT_EQ(view.m_arrColumns[1].m_nChars, 15);
    EXPECT_NEAR(view.m_arrColumns[1].m_nWidth, fitted(15, {"12.345", "20524532.053200"}, 3), 1);
    EXPECT_GE(view.m_arrColumns[1].m_nWidth, drawn("20524532.053200") + 17);
    EXPECT_EQ(view.m_arrColumns[2].m_nChars, 4);   // the span's heading does not count
    EXPECT_NEAR(view.m_arrColumns[2].m_nWidth, fitted(4, {"(m)"}, 3), 1);

    view.SetCellText(1, 2, "中文字");
    view.m_bFitPaperWidth = 1;
    view.m_dPrintableWidth = 0;
    view.CalcColumnWidths(1, 2, TRUE);
    const int first = view.m_arrColumns[1].m_nWidth;
    const int second = view.m_arrColumns[2].m_nWidth;
    EXPECT_NEAR(first, fitted(15, {"20524532.053200"}, 1), 1);
    EXPECT_NEAR(second, fitted(6, {"中文字"}, 1), 1);

    // Fit width shares what the printable width leaves over the columns.
    view.m_bWidthsValid = FALSE;
    view.m_dPrintableWidth = first + second + 20;
    view.CalcColumnWidths(1, 2, TRUE);
    EXPECT_EQ(view.m_arrColumns[1].m_nWidth, first + 10);
    EXPECT_EQ(view.m_arrColumns[2].m_nRight, first + second + 20);
}

TEST(TableViewLayout, AngleUnitsRelabelSecondLines)
{
    struct Case {
        int unit;
        int inputType;
        const char* line2;
        const char* expected;
    };
    const Case cases[] = {
        {4, 8, "方位角(°' \")", "方位角( °)"},
        {2, 8, "方位角(°' \")", "方位角(°' \")"},
        {4, 6, "方位角(°' \")", "方位角(°' \")"},
        {5, 8, "偏角(°')", "偏角(弧度)"},
        {5, 7, "偏角(°')", "偏角(°')"},
        {5, 8, "距离(m)", "距离(m)"},
    };
    for (const Case& c : cases) {
        CTableView view;
        view.CreateTable(1, 1, "表");
        view.m_nAngleUnit = c.unit;
        view.SetColumn(1, "角", c.line2);
        view.SetColumnInputType(1, c.inputType);
        view.CalcColumnWidths(1, 1, FALSE);
        EXPECT_EQ(view.m_arrColumns[1].m_strLine2, CString(c.expected)) << c.unit << " " << c.inputType;
    }
}

// The widths the view's table would have were it made at its size at once: a fresh view of the
// same font, angle unit, columns and texts, measured once.
void ExpectWidthsOfTheTableMadeAtOnce(const CTableView& view, const char* step)
{
    CTableView once;
    once.SetFontHeight(view.m_nTextHeight, 3.0);
    once.m_nAngleUnit = view.m_nAngleUnit;
    once.CreateTable(view.GetRowCount(), view.GetColCount(), "表");
    for (int c = 1; c <= view.GetColCount(); ++c) {
        const CTableView::CColumn& column = view.m_arrColumns[c];
        once.SetColumn(c, column.m_strHeading, column.m_strLine2, column.m_nSpan, column.m_nMinChars);
        once.SetColumnInputType(c, column.m_nInputType);
    }
    for (int r = 1; r <= view.GetRowCount(); ++r)
        for (int c = 1; c <= view.GetColCount(); ++c)
            once.SetCellText(r, c, view.GetCellText(r, c));
    once.CalcColumnWidths(-1, -1, FALSE);
    for (int c = 1; c <= view.GetColCount(); ++c) {
        EXPECT_EQ(view.m_arrColumns[c].m_nChars, once.m_arrColumns[c].m_nChars) << step << ", column " << c;
        EXPECT_EQ(view.m_arrColumns[c].m_nWidth, once.m_arrColumns[c].m_nWidth) << step << ", column " << c;
        EXPECT_EQ(view.m_arrColumns[c].m_strLine2, once.m_arrColumns[c].m_strLine2) << step << ", column " << c;
    }
}

// A change to a table, named for the failures it would show.
struct TableChange {
    const char* name;
    std::function<void()> change;
};

// Each change in turn, the table laid out after it as wide as the table made at once.
void ExpectEachChangeAsWideAsTheTableMadeAtOnce(CTableView& view, std::initializer_list<TableChange> changes)
{
    for (const TableChange& change : changes) {
        change.change();
        view.CalcColumnWidths(-1, -1, FALSE);
        ExpectWidthsOfTheTableMadeAtOnce(view, change.name);
    }
}

// A table grown as the result builders grow theirs, by a step of rows whenever the row written
// nears the end, and laid out at each growth, then changed as owners change theirs: at every
// step its widths are those of the same table made at once. Each change touches a row far from
// the last one written, in bands of rows measured long before.
TEST(TableViewLayout, ATableChangedInStepsIsAsWideAsTheTableMadeAtOnce)
{
    CTableView view;
    view.SetFontHeight(12, 3.0);
    view.m_nAngleUnit = 4;
    view.CreateTable(100, 4, "表");
    view.SetColumn(1, "桩号", "", 0, 4);
    view.SetColumn(2, "坐标", "X(m)", 2, 4);
    view.SetColumn(3, "", "Y(m)", 0, 10);
    view.SetColumn(4, "方位角", "(°' \")", 0, 4);
    for (int r = 1; r <= 1000; ++r) {
        if (r > view.GetRowCount() - 20)
            view.SetRowCount(view.GetRowCount() + 100);
        view.SetCellInt(r, 1, r, 1);
        view.SetCellDouble(r, 2, 3512345.678 + r, 3);
        view.SetCellDouble(r, 3, 512.5 + r, r % 4);
        view.SetCellAngle(r, 4, r * 0.001, 1);
        view.SetCellJoined(r, 1 + r % 4, r % 7 == 0);
        if (r == 5)
            view.SetCellText(r, 1, "K1+234.567中桩");
    }
    view.SetCellText(5, 1, "K1");
    view.SetRowCount(1000);
    view.CalcColumnWidths(-1, -1, FALSE);
    ExpectWidthsOfTheTableMadeAtOnce(view, "grown, an early widest text rewritten shorter");

    ExpectEachChangeAsWideAsTheTableMadeAtOnce(view, {
        {"a row holding a column's widest text deleted",
         [&] {
             view.SetCellText(300, 2, "12345678901234.567");
             view.CalcColumnWidths(-1, -1, FALSE);
             view.DeleteRow(300);
             view.SetCellText(1, 1, "1");
         }},
        {"a row inserted above the widest text, which then moves to the next band and is shortened",
         [&] {
             view.SetCellText(256, 3, "一段很长很长的文字");
             view.CalcColumnWidths(-1, -1, FALSE);
             view.InsertRow(10);
             view.SetCellText(257, 3, "短");
         }},
        {"a row written through its cells", [&] { view.RowCells(700)[3].m_strText = "一段更长更长的文字"; }},
        {"the same row written shorter through its cells", [&] { view.RowCells(700)[3].m_strText = "短"; }},
        {"the table cut above its widest text",
         [&] {
             view.SetCellText(900, 2, "12345678901234.567");
             view.CalcColumnWidths(-1, -1, FALSE);
             view.SetRowCount(800);
             view.SetCellText(1, 1, "1");
         }},
    });

    // Every text is measured again in a new font; Latin capitals are wider than the character
    // cell, so the column is as wide as they are drawn.
    view.SetCellText(600, 1, "WWWWWWWW");
    view.SetFontHeight(16, 3.0);
    ExpectWidthsOfTheTableMadeAtOnce(view, "a larger font");
    const double drawn = QFontMetricsF(view.m_fontRegular.ToQFont()).horizontalAdvance(QString("WWWWWWWW"));
    EXPECT_NEAR(view.m_arrColumns[1].m_nWidth, std::ceil(drawn) + 3 * 8, 1);
}

// A table made where another stood takes over its rows' storage: nothing of the earlier table's
// cells shows, whether the new one has fewer or more rows and columns, made at once or row by
// row, and its widths are those of its own texts, measured once they are written.
TEST(TableViewLayout, ATableMadeOverAnotherKeepsNothingOfIt)
{
    struct Case {
        int rows, cols;
        bool byRows;
    } cases[] = {{300, 5, false}, {900, 3, false}, {900, 8, false}, {10, 5, false},
                 {300, 5, true},  {900, 3, true},  {900, 8, true},  {10, 5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rows) + " rows of " + std::to_string(c.cols) + (c.byRows ? ", row by row" : ""));
        CTableView view;
        view.resize(800, 600);
        view.SetFontHeight(12, 3.0);
        ASSERT_TRUE(view.CreateTable(600, 5, "旧表"));
        for (int r = 1; r <= 600; ++r)
            for (int col = 1; col <= 5; ++col) {
                view.SetCellText(r, col, "一段很长很长的旧文字" + FormatInt(r));
                view.SetCellReadOnly(r, col, FALSE);
                view.SetCellJoined(r, col, TRUE);
            }
        view.CalcColumnWidths(1, -1, FALSE);
        ASSERT_FALSE(view.CellRect(1, 1).IsRectEmpty()) << "the old rows were laid out";

        if (c.byRows) {
            ASSERT_TRUE(view.CreateTableByRows(c.rows / 2, c.cols, "新表"));
            for (int r = 1; r <= c.rows; ++r)
                ASSERT_EQ(view.AddRow(), r);
            view.EndRows();
            view.CalcColumnWidths(-1, -1, FALSE);
        } else {
            ASSERT_TRUE(view.CreateTable(c.rows, c.cols, "新表"));
        }
        ASSERT_EQ(view.GetRowCount(), c.rows);
        ASSERT_EQ(view.m_arrRows.GetSize(), c.rows + 1);
        for (int r = 0; r <= c.rows; ++r) {
            ASSERT_EQ(view.m_arrRows[r].m_arrCols.GetSize(), c.cols + 1);
            for (int col = 0; col <= c.cols; ++col) {
                const CTableView::CCol& cell = view.m_arrRows[r].m_arrCols[col];
                ASSERT_EQ(cell.m_strText, CString("")) << r << "," << col;
                ASSERT_EQ(cell.m_bProtected, 1) << r << "," << col;
                ASSERT_EQ(cell.m_bJoined, 0) << r << "," << col;
                const bool laidOut = r >= view.m_nTopRow && r < view.m_nTopRow + view.m_nVisibleRows;
                ASSERT_TRUE(laidOut || view.CellRect(r, col).IsRectEmpty()) << "a row not laid out: " << r << "," << col;
            }
        }
        ExpectWidthsOfTheTableMadeAtOnce(view, "made over another, empty");
        view.SetCellText(c.rows, c.cols, "K1+200");
        view.CalcColumnWidths(-1, -1, FALSE);
        ExpectWidthsOfTheTableMadeAtOnce(view, "made over another, one text written");
    }
}

// The editing commands move, clear and restore texts on either side of a band of rows.
TEST(TableViewLayout, EditedTablesStayAsWideAsTheTableMadeAtOnce)
{
    CTableView view;
    view.CreateTable(300, 2, "表");
    view.SetColumn(1, "列", "");
    view.SetColumn(2, "列", "");
    for (int r = 1; r <= 300; ++r)
        for (int c = 1; c <= 2; ++c) {
            view.SetCellText(r, c, FormatInt(r));
            view.SetCellReadOnly(r, c, FALSE);
        }
    view.SetCellText(257, 1, "最宽的一格文字");
    view.SetEditMode(0, 1, 0);
    view.CalcColumnWidths(-1, -1, FALSE);
    view.PushUndo();

    ExpectEachChangeAsWideAsTheTableMadeAtOnce(view, {
        {"the widest text moved up a row and shortened",
         [&] {
             view.SelectCell(257, 1, 0);
             view.OnRowUp();
             view.SetCellText(256, 1, "短");
         }},
        {"the move undone", [&] { view.OnUndo(); }},
        {"the row above the widest text moved down past it, the widest text then shortened",
         [&] {
             view.SelectCell(256, 1, 0);
             view.OnRowDown();
             view.SetCellText(256, 1, "短");
         }},
        {"the move undone again", [&] { view.OnUndo(); }},
        {"the widest text cleared",
         [&] {
             view.SelectCell(257, 1, 0);
             view.OnClear();
         }},
    });
    EXPECT_EQ(view.GetCellText(257, 1), CString(""));
}

// Rows that go take their texts' widths with them: after 删行 or a cut table, with nothing else
// changed, each column is as wide as a fresh view of the texts that stay. A row that holds no
// column's widest text goes without a width pass.
TEST(TableViewLayout, AColumnNarrowsWhenTheRowsHoldingItsWidestTextGo)
{
    CTableView view;
    view.CreateTable(600, 2, "表");
    view.SetColumn(1, "桩号", "");
    view.SetColumn(2, "备注", "");
    for (int r = 1; r <= 600; ++r) {
        view.SetCellText(r, 1, FormatInt(r));
        view.SetCellText(r, 2, "短");
        view.SetCellReadOnly(r, 1, FALSE);
    }
    view.SetEditMode(0, 1, 0);
    const CString wide = "一段很长很长很长很长的说明文字";
    // The widest text written and laid out, then the change.
    const auto widestAt = [&](int row, int col) {
        view.SetCellText(row, col, wide);
        view.CalcColumnWidths(-1, -1, FALSE);
    };

    ExpectEachChangeAsWideAsTheTableMadeAtOnce(view, {
        {"the delete-rows command on the row holding the widest text",
         [&] {
             widestAt(300, 2);
             view.SelectCell(300, 1, 0);
             view.OnDeleteRows();
         }},
        {"the delete-rows command on rows across a band of rows, the widest text among them",
         [&] {
             widestAt(257, 1);
             view.SelectCell(250, 1, 0);
             view.SelectCell(260, 1, MK_SHIFT);
             view.OnDeleteRows();
         }},
        {"the last row, holding the widest text, deleted",
         [&] {
             widestAt(view.GetRowCount(), 2);
             view.DeleteRow(-1);
         }},
        {"the table cut above its widest text",
         [&] {
             widestAt(500, 1);
             view.SetRowCount(400);
         }},
        {"one of two rows holding the widest text deleted",
         [&] {
             view.SetCellText(100, 2, wide);
             widestAt(200, 2);
             view.DeleteRow(100);
         }},
    });
    EXPECT_GT(view.m_arrColumns[2].m_nWidth, view.m_arrColumns[1].m_nWidth);

    view.DeleteRow(10);
    EXPECT_TRUE(view.m_bWidthsValid);
    ExpectWidthsOfTheTableMadeAtOnce(view, "a row holding no widest text deleted");
}

// A header text as long as an inspection sheet's part and layer is not drawn over the text
// beside it, whatever the width of the font's Latin letters and digits.
TEST(TableViewLayout, AHeaderTextPushesItsNeighbourOn)
{
    CTableView view;
    view.SetFontHeight(12, 3.0);
    view.CreateTable(10, 3, "路基宽度检测表");
    for (int c = 1; c <= 3; ++c)
        view.SetColumn(c, "列", "");
    view.m_nHeaderLines = 3;
    const CString part = "部位：K0+700-K0+740 96区第3层";
    view.SetHeaderText(6, "工程名称：");
    view.SetHeaderText(7, part);
    view.SetHeaderText(8, "日　期：2026-12-19");
    view.CalcColumnWidths(1, 10, FALSE);
    const QFontMetricsF metrics(view.m_fontRegular.ToQFont());
    const double drawn = metrics.horizontalAdvance(ToQString(part));
    const CRect& box = view.m_rectHeaderTexts[7];
    EXPECT_GE(box.Width(), drawn);
    EXPECT_GT(view.m_rectHeaderTexts[8].left, box.left + drawn);
    EXPECT_GE(box.left, view.m_rectHeaderTexts[6].right);
}

TEST(TableViewLayout, HeaderLinesFooterAndNotes)
{
    CTableView view;
    view.SetFontHeight(12, 3.0);
    view.CreateTable(100, 3, "表");
    for (int c = 1; c <= 3; ++c)
        view.SetColumn(c, "列", "");
    view.m_nHeaderLines = 0;
    view.CalcColumnWidths(1, 10, FALSE);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(view.m_rectHeaderTexts[i].Height(), 0) << i;
    // The title stands right above the headings.
    EXPECT_EQ(view.m_rectTitle.bottom, view.m_nDataTop - (view.m_nHeaderRows + 1) * view.m_nRowHeight + 4);

    view.m_nHeaderLines = 3;
    view.CalcColumnWidths(1, 10, FALSE);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(view.m_rectHeaderTexts[i].Height(), view.m_nRowHeight) << i;
    EXPECT_LT(view.m_rectHeaderTexts[0].top, view.m_rectHeaderTexts[3].top);

    // On screen the footer appears only under the table's end; on paper under every page.
    view.m_nFooterLines = 1;
    view.CalcColumnWidths(1, 10, FALSE);
    EXPECT_TRUE(view.m_rectHeaderTexts[9].IsRectEmpty());
    view.CalcColumnWidths(1, 10, TRUE);
    EXPECT_FALSE(view.m_rectHeaderTexts[9].IsRectEmpty());
    view.CalcColumnWidths(95, 10, FALSE);
    EXPECT_FALSE(view.m_rectHeaderTexts[11].IsRectEmpty());
    EXPECT_TRUE(view.GetCellText(1, 1).IsEmpty());
    EXPECT_TRUE(view.CellRect(1, 1).IsRectEmpty());   // left the layout
    view.m_nFooterLines = 0;
    view.CalcColumnWidths(95, 10, FALSE);
    EXPECT_TRUE(view.m_rectHeaderTexts[9].IsRectEmpty());

    view.SetTitleNotes(2, "备注", "甲", "乙");
    view.CalcColumnWidths(95, 10, FALSE);
    const CRect last = view.CellRect(100, 1);
    EXPECT_EQ(view.m_rectNotes[0].left, last.right + 10);
    EXPECT_EQ(view.m_rectNotes[0].top, last.bottom);
    EXPECT_EQ(view.m_rectNotes[1].top, last.bottom + view.m_nRowHeight);
}

TEST(TableViewLayout, CarriedColumnsStandHalfARowLower)
{
    CTableView view;
    view.CreateTable(5, 2, "表");
    view.SetColumnCarry(2, TRUE);
    view.CalcColumnWidths(1, 5, FALSE);
    const int h = view.m_nRowHeight;
    const CRect plain = view.CellRect(2, 1);
    const CRect carried = view.CellRect(2, 2);
    EXPECT_EQ(carried.top, plain.top + h / 2);
    EXPECT_EQ(view.CellRect(5, 2).Height(), h / 2);

    // A value the last row carries (the leg to a point the table leaves out) keeps its whole
    // row under the last one, and the notes start below it; on a page that ends earlier the
    // value is the next page's.
    view.SetTitleNotes(1, "备注", "甲", "");
    view.SetCellText(5, 2, "225 00 00");
    view.CalcColumnWidths(1, 5, FALSE);
    const CRect last = view.CellRect(5, 2);
    EXPECT_EQ(last.Height(), h);
    EXPECT_EQ(last.bottom, view.CellRect(5, 1).bottom + h / 2);
    EXPECT_EQ(view.m_rectNotes[0].top, last.bottom);
    view.CalcColumnWidths(1, 4, FALSE);
    EXPECT_EQ(view.CellRect(4, 2).Height(), h / 2);
}

// An A4 printer at 1200 dpi: with F = 12, T = 3 and h = 20 a page holds
// (int)((297 - top - bottom) · 4 / 20) - B - A - H - 2 rows.
class Pagination : public ::testing::Test {
protected:
    Pagination() : m_printer(m_folder.filePath("p.pdf")) { m_view.SetFontHeight(12, 3.0); }
    void Fill(int rows)
    {
        m_view.CreateTable(rows, 2, "表");
        // 297 - 67 = 230 mm: 46 rows less 6 gives P = 40.
        m_view.m_nMarginTop = 37;
        m_view.m_nMarginBottom = 30;
    }
    int Begin()
    {
        CDC dc(&m_printer, TRUE);
        m_info = CPrintInfo();
        m_view.OnBeginPrinting(&dc, &m_info);
        return m_view.m_nPageCount;
    }

    QTemporaryDir m_folder;
    A4PdfPrinter m_printer;
    CTableView m_view;
    CPrintInfo m_info;
};

TEST_F(Pagination, PagesAndFillerRows)
{
    Fill(100);
    m_view.m_bFitPaperHeight = 0;
    EXPECT_EQ(Begin(), 3);
    EXPECT_EQ(m_view.m_nRowsPerPage, 40);
    EXPECT_EQ(m_info.GetMaxPage(), 3u);
    EXPECT_EQ(m_view.GetRowCount(), 100);

    m_view.SetColumnCarry(2, TRUE);
    EXPECT_EQ(Begin(), (100 - 41) / 39 + 2);

    m_view.SetColumnCarry(2, FALSE);
    m_view.m_bFitPaperHeight = 1;
    EXPECT_EQ(Begin(), 3);
    EXPECT_EQ(m_view.m_nFillerRows, 20);
    EXPECT_EQ(m_view.GetRowCount(), 120);
    CDC dc(&m_printer, TRUE);
    m_view.OnEndPrinting(&dc, &m_info);
    EXPECT_EQ(m_view.GetRowCount(), 100);
    EXPECT_EQ(m_view.m_nFillerRows, 0);
}

TEST_F(Pagination, RowsPerPageNeverFallBelowTwo)
{
    m_view.SetFontHeight(12, 10.0);
    m_view.CreateTable(10, 2, "表");
    m_view.SetColumnExtraLines(1, "三", "四");
    m_view.m_nMarginTop = m_view.m_nMarginBottom = 50;
    m_view.m_nHeaderLines = 3;
    m_view.m_bFitPaperHeight = 0;
    EXPECT_EQ(Begin(), 5);
    EXPECT_EQ(m_view.m_nRowsPerPage, 2);
}

TEST_F(Pagination, TableWithoutRowsIsNotPaginated)
{
    Begin();
    EXPECT_EQ(m_info.GetMaxPage(), CPrintInfo::kDefaultMaxPage);
    EXPECT_EQ(m_view.GetRowCount(), 0);
}

} // namespace
