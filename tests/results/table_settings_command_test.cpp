// The whole-line view's table properties command: the table shown is built again with what the
// user confirmed, and Cancel changes nothing.

#include "../alignment/station_list_fixture.h"
#include "result_reading.h"

#include "scripted_interaction.h"
#include "table/table_set_dlg.h"

#include <QCheckBox>
#include <QLineEdit>

#include <functional>

namespace {

class TableSettingsCommandTest : public ResultReading<StationListTest> {
protected:
    // Command 1125 with the dialog's fields set by the filler.
    void RunCommand(int result, const std::function<void(CTableSetDlg&)>& filler)
    {
        Responder().AnswerDialog<CTableSetDlg>(result, filler);
        View().OnCommand(CTableView::IDC_TABLE_SETTINGS);
        Responder().VerifyAllAnswersUsed();
    }

    static void SetCoordinateDecimals(CTableSetDlg& dialog, const char* decimals)
    {
        dialog.m_editDecimals[4]->setText(QString::fromLatin1(decimals));
    }
};

TEST_F(TableSettingsCommandTest, NewDecimalsShowInTheTableAtOnce)
{
    AddShiftedLine();
    ASSERT_TRUE(View().ShowCalcTable("ZHXZHZHZB1", -1));
    ASSERT_EQ(Cell(1, 3), CString("0.000"));
    const int marginLeft = View().m_nMarginLeft;

    RunCommand(IDCANCEL, [](CTableSetDlg& dialog) { SetCoordinateDecimals(dialog, "5"); });
    EXPECT_EQ(View().m_nCoordDecimals, 3);
    EXPECT_EQ(Cell(1, 3), CString("0.000"));

    // The print page is the project settings' business here.
    bool printPageOffered = true;
    RunCommand(IDOK, [&printPageOffered](CTableSetDlg& dialog) {
        SetCoordinateDecimals(dialog, "5");
        printPageOffered = dialog.m_editMarginLeft->isEnabled() || dialog.m_chkFitWidth->isEnabled();
        dialog.m_editMarginLeft->setText("7");
    });
    EXPECT_FALSE(printPageOffered);
    EXPECT_EQ(View().m_nCoordDecimals, 5);
    EXPECT_EQ(View().m_nMarginLeft, marginLeft);
    EXPECT_EQ(View().m_strTitle, CString("逐桩坐标计算表"));
    EXPECT_EQ(Cell(1, 3), CString("0.00000"));
}

} // namespace
