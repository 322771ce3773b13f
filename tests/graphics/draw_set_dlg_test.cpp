// The drawing settings dialog as the settings command runs it: the fields it shows, its checks,
// where OK stores the values by drawing kind, and the layer rows it writes back.

#include "drawing_view_fixture.h"
#include "graphics/draw_set_dlg.h"
#include "graphics/export_cad_set_dlg.h"
#include "platform/codepage.h"
#include "scripted_interaction.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <functional>

namespace {

class DrawSetDlgTest : public DrawingViewTest {
protected:
    void SetUp() override
    {
        DrawingViewTest::SetUp();
        View().NewDrawing(10);
        View().m_dScale = 1000.0;
        View().m_dTextHeight = 30.0;
        View().AddLine("中线", 0.0, 0.0, 1.0, 1.0);
        View().AddLine("边线", 0.0, 0.0, 1.0, 2.0);
        View().SetLayer("未用", 1, 3, 0, 0);
    }

    // Runs the settings command; the filler acts on the dialog before the result's button.
    void Settings(int result, const std::function<void(CDrawSetDlg&)>& filler)
    {
        Responder().AnswerDialog<CDrawSetDlg>(result, filler);
        View().OnSettings();
        Responder().VerifyAllAnswersUsed();
    }

    static CString Text(const QLineEdit* edit) { return FromQString(edit->text()); }
};

TEST_F(DrawSetDlgTest, HeightsGoInWholeMillimetresAndComeBackInTenths)
{
    View().m_nDisplayTextHeight = 45;
    View().m_bFixedTextHeight = 1;
    Settings(IDOK, [](CDrawSetDlg& d) {
        EXPECT_EQ(Text(d.m_edDisplayTextHeight), "4");
        EXPECT_EQ(Text(d.m_edTextHeight), "3");
        EXPECT_EQ(Text(d.m_edScale), "1000");
        d.m_edTextHeight->setText("2.5");
        d.m_edScale->setText("500");
    });
    EXPECT_EQ(View().m_nDisplayTextHeight, 40);
    EXPECT_DOUBLE_EQ(View().m_dTextHeight, 25.0);
    EXPECT_DOUBLE_EQ(View().m_dOtherTextHeight, 25.0);
    EXPECT_DOUBLE_EQ(View().m_dScale, 500.0);
    EXPECT_DOUBLE_EQ(View().m_dOtherScale, 500.0);
    EXPECT_NE(View().m_pExportCadDlg->GetScaleHint().Find("1：500，"), -1);
}

TEST_F(DrawSetDlgTest, FieldsOutOfRangeOrTooSmallAreRefused)
{
    const struct {
        const char* field;
        const char* value;
        const char* message;
    } cases[] = {
        {"text", "0.5", "字高不应太小，建议在2-3mm，不应小于1.0。再根据不同的图形调整合适的图形比例。"},
        {"text", "0.05", "请输入一个 0.1 至 30 之间的数字。"},
        {"display", "0", "请输入一个 1 至 100 之间的整数。"},
        {"display", "x", "请输入一个整数。"},
        {"scale", "0.5", "请输入一个 1 至 10000000 之间的数字。"},
        {"ellipse", "20000", "请输入一个 0.01 至 10000 之间的数字。"},
    };
    View().m_dEllipseScale = 1.0;
    for (const auto& c : cases) {
        Responder().ClearEvents();
        Settings(IDCANCEL, [&](CDrawSetDlg& d) {
            QLineEdit* edit = CString(c.field) == "text"      ? d.m_edTextHeight
                              : CString(c.field) == "display" ? d.m_edDisplayTextHeight
                              : CString(c.field) == "scale"   ? d.m_edScale
                                                              : d.m_edEllipseScale;
            edit->setText(c.value);
            d.OnOK();
            EXPECT_FALSE(d.IsModalSessionEnded()) << c.value;
        });
        ASSERT_EQ(Responder().Messages().size(), 1u) << c.value;
        EXPECT_EQ(Responder().Messages()[0], c.message) << c.value;
    }
    EXPECT_DOUBLE_EQ(View().m_dTextHeight, 30.0);
    EXPECT_DOUBLE_EQ(View().m_dScale, 1000.0);

    // Exactly 1 mm is taken.
    Settings(IDOK, [](CDrawSetDlg& d) { d.m_edTextHeight->setText("1"); });
    EXPECT_DOUBLE_EQ(View().m_dTextHeight, 10.0);
}

TEST_F(DrawSetDlgTest, AProfileShowsHorizontalAndVerticalScales)
{
    View().m_nDrawingKind = 17;
    Plan().m_dProfileExaggeration = 10.0;
    Settings(IDOK, [](CDrawSetDlg& d) {
        EXPECT_EQ(Text(d.m_edScale), "1000");
        EXPECT_EQ(Text(d.m_edEllipseScale), "100");
        EXPECT_EQ(FromQString(d.m_stScale->text()), "打印比例　水平1：");
        EXPECT_EQ(FromQString(d.m_stEllipse->text()), "垂直　1：");
        EXPECT_FALSE(d.m_chkFixedTextHeight->isEnabled());
        EXPECT_FALSE(d.m_cbKnownPointType->isEnabled());
        d.m_edScale->setText("2000");
        d.m_edEllipseScale->setText("100");
    });
    EXPECT_DOUBLE_EQ(View().m_dScale, 2000.0);
    EXPECT_DOUBLE_EQ(View().m_dOtherScale, 2000.0);
    EXPECT_DOUBLE_EQ(Plan().m_dProfileExaggeration, 20.0);
    EXPECT_EQ(View().m_bFixedTextHeight, 0);
}

TEST_F(DrawSetDlgTest, EachKindStoresIntoItsFamily)
{
    const struct {
        int kind;
        bool track;
        double CDrawView::*scale;
        double CDrawView::*height;
    } cases[] = {
        {19, true, &CDrawView::m_dTrackSectionScale, &CDrawView::m_dSectionTextHeight},
        {19, false, &CDrawView::m_dTemplateScale, &CDrawView::m_dSectionTextHeight},
        {18, false, &CDrawView::m_dSectionScale, &CDrawView::m_dSectionTextHeight},
        {18, true, &CDrawView::m_dTrackSectionScale, &CDrawView::m_dSectionTextHeight},
        {13, false, &CDrawView::m_dGridScale, &CDrawView::m_dGridTextHeight},
        {20, false, &CDrawView::m_dTunnelScale, &CDrawView::m_dTunnelTextHeight},
        {12, false, &CDrawView::m_dPlanLargeScale, &CDrawView::m_dOtherTextHeight},
        {11, false, &CDrawView::m_dPlanMediumScale, &CDrawView::m_dOtherTextHeight},
        {10, false, &CDrawView::m_dOtherScale, &CDrawView::m_dOtherTextHeight},
    };
    for (const auto& c : cases) {
        View().m_nDrawingKind = c.kind;
        Plan().m_BzhHdm.m_nRiroType = c.track ? 6 : 0;
        View().m_dTrackSectionScale = View().m_dTemplateScale = View().m_dSectionScale = 0.0;
        Settings(IDOK, [](CDrawSetDlg& d) {
            d.m_edScale->setText("250");
            d.m_edTextHeight->setText("2");
        });
        EXPECT_DOUBLE_EQ(View().*c.scale, 250.0) << c.kind << c.track;
        EXPECT_DOUBLE_EQ(View().*c.height, 20.0) << c.kind;
    }
    EXPECT_DOUBLE_EQ(View().m_dSectionScale, 0.0) << "a track line keeps the road's section scale";
}

TEST_F(DrawSetDlgTest, UsedLayersAreListedAndWrittenBackOnlyByOk)
{
    Settings(IDCANCEL, [](CDrawSetDlg& d) {
        ASSERT_EQ(d.m_listLayers.GetItemCount(), 2);
        EXPECT_EQ(d.m_listLayers.GetItemText(0, CLayerList::ColName), "中线");
        EXPECT_EQ(d.m_listLayers.GetItemText(1, CLayerList::ColName), "边线");
        d.m_listLayers.SetItemText(0, CLayerList::ColOn, "0");
    });
    EXPECT_EQ(Layer("中线").m_bOn, 1);

    Settings(IDOK, [](CDrawSetDlg& d) {
        d.m_listLayers.SetItemText(0, CLayerList::ColOn, "0");
        d.m_listLayers.SetItemText(1, CLayerList::ColColor, "30");
        d.m_listLayers.SetItemText(1, CLayerList::ColLineType, "17");
    });
    EXPECT_EQ(Layer("中线").m_bOn, 0);
    EXPECT_EQ(Layer("边线").m_nColor, 30);
    EXPECT_EQ(Layer("边线").m_nLineStyle, 17);
    EXPECT_EQ(Layer("未用").m_nColor, 3);

    Settings(IDOK, [](CDrawSetDlg& d) {
        d.OnAllLayersOn();
        EXPECT_EQ(d.m_listLayers.GetItemText(0, CLayerList::ColOn), "1");
    });
    EXPECT_EQ(Layer("中线").m_bOn, 1);
}

TEST_F(DrawSetDlgTest, FixedTextHeightStandsAndEnablesTheScreenHeight)
{
    View().m_bFixedTextHeight = 0;
    Settings(IDOK, [](CDrawSetDlg& d) {
        EXPECT_FALSE(d.m_edDisplayTextHeight->isEnabled());
        d.m_chkFixedTextHeight->click();
        EXPECT_TRUE(d.m_edDisplayTextHeight->isEnabled());
        EXPECT_EQ(FromQString(d.m_stScale->text()), "打印比例　1：");
        EXPECT_FALSE(d.m_edEllipseScale->isEnabled());
    });
    EXPECT_EQ(View().m_bFixedTextHeight, 1);
}

} // namespace
