// The records' data settings dialog as the view runs it: values in and back, the over-fill bounds
// in millimetres, the range checks before the check of the elevation bounds.

#include "inspection/ui/jc_data_set_dlg.h"
#include "inspection/ui/jc_view.h"
#include "platform/codepage.h"
#include "scripted_interaction.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace {

// The fields are combo boxes named by their decimal ID. The callers use the result unchecked, so
// the ID must belong to a combo box of this dialog.
QComboBox* Field(CJcDataSetDlg& dialog, int id)
{
    return dialog.findChild<QComboBox*>(QString::number(id));
}

void Type(CJcDataSetDlg& dialog, int id, const char* text)
{
    Field(dialog, id)->setEditText(ToQString(text));
}

TEST(JcDataSetDlg, BoundsAreCheckedAndTheValuesGoBackToTheView)
{
    CJcView view;
    // The view keeps the over-fill bounds in metres and the dialog shows millimetres, so 0.35
    // appears as "350".
    view.m_tolOverfillHigh = 0.35;
    view.m_nHeaderLines = 3;
    Responder().AnswerDialog<CJcDataSetDlg>(IDOK, [](CJcDataSetDlg& d) {
        EXPECT_EQ(Field(d, CJcDataSetDlg::IDC_OVERFILL_HIGH)->currentText(), "350");
        EXPECT_EQ(Field(d, CJcDataSetDlg::IDC_ROWS_ABOVE)->currentIndex(), 3);
        // The first two rows break the order of the bounds, once equal and once descending. The
        // last two keep the descending bounds but put the staff reading outside 0.1 to 0.8, so
        // their message shows which check comes first.
        const struct {
            const char* low;
            const char* high;
            const char* staffMin;
        } refused[] = {{"-15", "-15", "0.3"}, {"10", "-15", "0.3"}, {"10", "-15", "0.05"}, {"10", "-15", "0.9"}};
        for (const auto& r : refused) {
            Type(d, CJcDataSetDlg::IDC_TOL_ELEV_LOW, r.low);
            Type(d, CJcDataSetDlg::IDC_TOL_ELEV_HIGH, r.high);
            Type(d, CJcDataSetDlg::IDC_STAFF_MIN, r.staffMin);
            d.OnOK();
            EXPECT_FALSE(d.IsModalSessionEnded()) << r.low << " " << r.high << " " << r.staffMin;
        }
        // Every refused value is replaced by a valid one, because the closing IDOK runs the same
        // checks again before the values go back.
        Type(d, CJcDataSetDlg::IDC_STAFF_MIN, "0.5");
        Type(d, CJcDataSetDlg::IDC_TOL_ELEV_LOW, "-20");
        Type(d, CJcDataSetDlg::IDC_TOL_ELEV_HIGH, "+15");
        Type(d, CJcDataSetDlg::IDC_OVERFILL_LOW, "250");
        Field(d, CJcDataSetDlg::IDC_CROSS_SLOPE_STYLE)->setCurrentIndex(3);
    });
    view.OnDataSettings();
    Responder().VerifyAllAnswersUsed();
    const char* const ordered = "路基分层高程限差设置应从小到大，不可相同或从大到小。";
    // The whole list is compared, so each refused attempt gives exactly one message and the final
    // OK gives none.
    EXPECT_EQ(Responder().Messages(), (std::vector<CString>{ordered, ordered, "请输入一个 0.1 至 0.8 之间的数字。",
                                                            "请输入一个 0.1 至 0.8 之间的数字。"}));
    EXPECT_EQ(view.m_staffMinReading, 0.5);
    EXPECT_EQ(view.m_tolElevLow, -20.0);
    EXPECT_EQ(view.m_tolElevHigh, 15.0);
    EXPECT_DOUBLE_EQ(view.m_tolOverfillLow, 0.25);
    // This bound was not edited, yet it went to "350" and back and must still be 0.35.
    EXPECT_DOUBLE_EQ(view.m_tolOverfillHigh, 0.35);
    EXPECT_EQ(view.m_crossSlopeStyle, 3);
    EXPECT_EQ(view.m_nHeaderLines, 3);

    // Cancel after an edit leaves everything as it was; the view's table button opens it.
    Responder().AnswerDialog<CJcDataSetDlg>(IDCANCEL, [](CJcDataSetDlg& d) {
        Type(d, CJcDataSetDlg::IDC_TOL_ELEV_LOW, "-30");
        Field(d, CJcDataSetDlg::IDC_ROWS_ABOVE)->setCurrentIndex(0);
    });
    view.OnCommand(CTableView::IDC_TABLE_SETTINGS);
    Responder().VerifyAllAnswersUsed();
    EXPECT_EQ(view.m_tolElevLow, -20.0);
    EXPECT_EQ(view.m_nHeaderLines, 3);
}

} // namespace
