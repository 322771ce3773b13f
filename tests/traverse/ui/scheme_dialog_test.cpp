// The scheme dialog: which fields a traverse type and the method switches leave editable, the
// values a type forces, the grade presets, and what OK refuses.

#include "traverse/ui/fan_set_dlg.h"

#include "platform/codepage.h"
#include "scripted_interaction.h"
#include "traverse/dx_model.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// The tests fill these by position in braces, so the order of the fields matters: {0, 1, 0, 1, 1,
// 0, 1, 0} is type 0, rigorous, no recomputing, preliminary reduction with sides reduced, height
// type 0, weighting 1, formula 0. A field inserted in the middle would shift the later values
// without a compile error.
struct Options {
    int type;
    int rigorous;
    int recompute;
    int preliminary;
    int reduceSides;
    int heightType;
    int weighting;
    int formula;
};

// The dialog opened over a scheme with these values.
void Open(CFAnSetDlg& dialog, const Options& o)
{
    CDxModel scheme;
    scheme.m_nTraverseType = o.type;
    scheme.m_nRigorous = o.rigorous;
    scheme.m_nRecomputeFromCoords = o.recompute;
    scheme.m_nPreliminaryReduction = o.preliminary;
    scheme.m_nReduceSidesToHeight = o.reduceSides;
    scheme.m_nHeightType = o.heightType;
    scheme.m_nLevellingWeight = o.weighting;
    scheme.m_nDistanceErrorFormula = o.formula;
    // The scheme goes in before the session begins, so that the controls open on its values. The
    // count of unknown points is set on the dialog itself, and it is above zero because OK refuses
    // 0 for types such as the closed traverse.
    dialog.CopyFrom(scheme);
    dialog.m_nUnknownPoints = 3;
    dialog.BeginModalSession();
}

// Controls are found by their object name, which is the id in decimal. A missing control is
// reported by EXPECT_NE and then read as disabled, so it fails the test even where the field is
// expected to be grey.
bool Enabled(const CFAnSetDlg& dialog, int id)
{
    const QWidget* control = dialog.findChild<QWidget*>(QString::number(id));
    EXPECT_NE(control, nullptr) << id;
    return control && control->isEnabled();
}

// The editable fields as the scheme's rules give them, worked out here from the options after the
// values the type forces.
std::map<int, bool> ExpectedEnabled(const Options& o)
{
    const int t = o.type;
    const bool planeTypes = t == 0 || t == 1 || t == 3;
    // Values the type forces come before the table, because several entries depend on them. Type 3
    // opened with rigorous 0 still counts as 1, so its distance and angle error fields are
    // expected editable, while types 2, 4 and 5 count as 0 whatever was asked.
    const int rigorous = t == 3 ? 1 : (t == 2 || t == 4 || t == 5) ? 0 : o.rigorous;
    const int preliminary = t > 3 ? 0 : o.preliminary;
    const int heightType = t == 4 ? 1 : o.heightType;
    // Trigonometric heights, type 1, have no choice of weighting in the plane types, so the
    // weighting falls to 0 there and the height unit becomes editable. With height type 0 and
    // weighting 1 the unit stays grey.
    const int weighting = t == 4 || (planeTypes && heightType == 1) ? 0 : o.weighting;
    // Ids left out of this map are not checked. The axis is expected grey throughout because
    // Options carries no coordinate system, and the scheme's default is not the custom one.
    return {
        {CFAnSetDlg::IDC_PRELIMINARY, t <= 3},
        {CFAnSetDlg::IDC_COORD_SYSTEM, preliminary != 0},
        {CFAnSetDlg::IDC_Y_500, preliminary != 0},
        {CFAnSetDlg::IDC_REDUCE_SIDES, preliminary != 0},
        {CFAnSetDlg::IDC_PROJECTION, preliminary != 0},
        {CFAnSetDlg::IDC_REFERENCE_HEIGHT, preliminary && o.reduceSides},
        {CFAnSetDlg::IDC_AXIS, false},
        {CFAnSetDlg::IDC_UNKNOWN_COUNT, t == 0 || t == 1 || t == 4},
        {CFAnSetDlg::IDC_APPROXIMATE, t == 0 || t == 1},
        {CFAnSetDlg::IDC_RIGOROUS, planeTypes},
        {CFAnSetDlg::IDC_PLANE_GRADE, planeTypes},
        {CFAnSetDlg::IDC_HEIGHT_GRADE, planeTypes},
        {CFAnSetDlg::IDC_HEIGHT_TYPE, planeTypes},
        {CFAnSetDlg::IDC_RECOMPUTE, (t == 0 || t == 1) && rigorous == 0},
        {CFAnSetDlg::IDC_SHOW_CORRECTED, (t == 0 || t == 1) && rigorous == 0 && o.recompute == 0},
        {CFAnSetDlg::IDC_CLOSURE_BEFORE, t == 0},
        {CFAnSetDlg::IDC_AZIMUTH_LIMIT, t == 0},
        {CFAnSetDlg::IDC_RELATIVE_LIMIT, t == 0 || t == 1},
        {CFAnSetDlg::IDC_HEIGHT_LIMIT, t == 0 || t == 1},
        {CFAnSetDlg::IDC_DISTANCE_A, planeTypes && rigorous == 1},
        {CFAnSetDlg::IDC_ANGLE_ERROR, planeTypes && rigorous == 1},
        {CFAnSetDlg::IDC_DISTANCE_FORMULA, planeTypes && rigorous == 1},
        {CFAnSetDlg::IDC_DISTANCE_B, planeTypes && rigorous == 1 && o.formula < 2},
        {CFAnSetDlg::IDC_LEVEL_WEIGHT, planeTypes && heightType == 0},
        {CFAnSetDlg::IDC_HEIGHT_UNIT, planeTypes && weighting == 0},
        {CFAnSetDlg::IDC_BY_INCREMENTS, t == 4},
        {CFAnSetDlg::IDC_BY_TRANSFORM, t == 4},
        {CFAnSetDlg::IDC_HELMERT, t == 0 || t == 3},
    };
}

} // namespace

TEST(SchemeDialog, EachTypeAndSwitchLeavesItsFieldsEditable)
{
    for (int type = 0; type <= 5; ++type)
        for (int rigorous : {0, 1})
            for (int recompute : {0, 1})
                for (int preliminary : {0, 1})
                    for (int heightType : {0, 1})
                        for (int formula : {0, 2}) {
                            // Side reduction is tied to recompute and weighting to height type, so
                            // both values of each still occur while the run stays at 6 × 2 × 2 × 2
                            // × 2 × 2 = 192 dialogs. The reference height is thus expected
                            // editable where preliminary is 1 and recompute is 0.
                            const Options o{type, rigorous, recompute, preliminary, 1 - recompute,
                                            heightType, 1 - heightType, formula};
                            // Each option is one digit, so a failure traced as 400112 reads as
                            // type 4, rigorous 0, recompute 0, preliminary 1, height type 1,
                            // formula 2.
                            SCOPED_TRACE(testing::Message() << type << rigorous << recompute << preliminary
                                                            << heightType << formula);
                            CFAnSetDlg dialog;
                            Open(dialog, o);
                            for (const auto& [id, enabled] : ExpectedEnabled(o))
                                EXPECT_EQ(Enabled(dialog, id), enabled) << id;
                        }
}

// One dialog goes through all the steps, and each step starts from what the one before left, so
// their order matters. After setting a combo box the test calls the matching handler itself.
TEST(SchemeDialog, TypesForceTheirValuesAndGradesTheirPresets)
{
    // A coordinate traverse: trigonometric heights weighted by distance in metres, the approximate
    // method, no preliminary reduction and no Helmert weighting.
    CFAnSetDlg dialog;
    // Method, preliminary reduction, height type and weighting all start opposite to what the
    // coordinate traverse forces, so each check below sees a real change.
    Open(dialog, {0, 1, 0, 1, 1, 0, 1, 0});
    dialog.m_bHelmert = 1;
    dialog.m_nHeightDistanceUnit = 1;
    // Helmert weighting and the kilometre unit are not among the Options. They are set in the
    // members and carried to the controls here, before the type change has to undo them.
    dialog.UpdateData(FALSE);
    dialog.m_cbType->setCurrentIndex(CDxModel::CoordinateTraverse);
    dialog.OnTypeChanged();
    EXPECT_EQ(dialog.m_nHeightType, 1);
    EXPECT_EQ(dialog.m_nLevellingWeight, 0);
    EXPECT_EQ(dialog.m_nHeightDistanceUnit, 0);
    EXPECT_EQ(dialog.m_nRigorous, 0);
    EXPECT_FALSE(dialog.m_bPreliminaryReduction);
    EXPECT_FALSE(dialog.m_chkPreliminary->isChecked());
    EXPECT_FALSE(dialog.m_bHelmert);

    // A network is adjusted rigorously; station weighting writes its limit under "n".
    dialog.m_cbType->setCurrentIndex(CDxModel::Network);
    dialog.OnTypeChanged();
    EXPECT_EQ(dialog.m_nRigorous, 1);
    // The coordinate traverse left the height type at 1, under which the weighting is held at 0.
    // Going back to 0 is what lets weighting by stations be chosen next.
    dialog.m_cbHeightType->setCurrentIndex(0);
    dialog.OnHeightTypeChanged();
    dialog.m_cbLevelWeight->setCurrentIndex(1);
    dialog.OnLevelWeightChanged();
    EXPECT_EQ(dialog.m_stHeightLimitUnit->text(), QString("n"));
    EXPECT_FALSE(dialog.m_cbHeightUnit->isEnabled());
    // 四等 by stations: 6 mm; 二等 levels by lengths only.
    dialog.m_cbHeightGrade->setCurrentIndex(2);
    dialog.ApplyHeightGrade();
    EXPECT_EQ(dialog.m_dHeightClosureLimit, 6.0);
    // Weighting is still by stations here, so this grade has to switch it to 0 and turn the unit
    // label from "n" back to "L" along with setting the limit.
    dialog.m_cbHeightGrade->setCurrentIndex(0);
    dialog.ApplyHeightGrade();
    EXPECT_EQ(dialog.m_nLevellingWeight, 0);
    EXPECT_EQ(dialog.m_dHeightClosureLimit, 4.0);
    EXPECT_EQ(dialog.m_stHeightLimitUnit->text(), QString("L"));

    // 图根首级 turns the method to the approximate one, 二级 leaves it.
    dialog.m_cbType->setCurrentIndex(CDxModel::ClosedTraverse);
    dialog.OnTypeChanged();
    dialog.m_cbPlaneGrade->setCurrentIndex(5);
    dialog.ApplyPlaneGrade();
    EXPECT_EQ(dialog.m_nRigorous, 0);
    EXPECT_EQ(dialog.m_dAzimuthClosureLimit, 40.0);
    EXPECT_EQ(dialog.m_editRelativeLimit->text(), QString("2000"));
    dialog.m_cbPlaneGrade->setCurrentIndex(3);
    dialog.ApplyPlaneGrade();
    // The method is still 0 from the grade before, which shows that this grade does not switch the
    // rigorous one back on. Its angle error is filled in all the same.
    EXPECT_EQ(dialog.m_nRigorous, 0);
    EXPECT_EQ(dialog.m_dAngleError, 8.0);

    // The custom ellipsoid's fields follow the coordinate system.
    dialog.m_cbCoordSystem->setCurrentIndex(0);
    dialog.OnCoordSystemChanged();
    EXPECT_TRUE(dialog.m_editAxis->isEnabled());
    dialog.m_cbCoordSystem->setCurrentIndex(1);
    dialog.OnCoordSystemChanged();
    EXPECT_FALSE(dialog.m_editFlattening->isEnabled());
}

// Grey, the ellipsoid's fields show the constants the computation takes for the system; the
// custom values come back with the custom system and are kept by an OK under another one.
TEST(SchemeDialog, EllipsoidFieldsShowTheConstantsInUse)
{
    CDxModel scheme;
    // Neither number equals a constant of the built-in systems checked below, so a custom value
    // showing up under the wrong system would be noticed.
    scheme.m_dCustomAxis = 6400000.0;
    scheme.m_dCustomFlattening = 300.0;
    CFAnSetDlg dialog;
    dialog.CopyFrom(scheme);
    dialog.m_nUnknownPoints = 3;
    dialog.BeginModalSession();
    const auto shown = [&] {
        return FromQString(dialog.m_editAxis->text()) + " " + FromQString(dialog.m_editFlattening->text());
    };
    EXPECT_EQ(shown(), "6378140 298.257");
    EXPECT_FALSE(dialog.m_editAxis->isEnabled());
    const struct {
        int system;
        const char* shown;
    } systems[] = {{1, "6378245 298.3"}, {3, "6378137 298.257223563"}, {4, "6378137 298.257222101"},
                   {0, "6400000 300"}};
    // The table ends with system 0, which leaves the custom fields open for the typing that
    // follows.
    for (const auto& s : systems) {
        dialog.m_cbCoordSystem->setCurrentIndex(s.system);
        dialog.OnCoordSystemChanged();
        EXPECT_EQ(shown(), s.shown) << s.system;
        EXPECT_EQ(dialog.m_editAxis->isEnabled(), s.system == 0);
    }
    // A typed axis survives a change to another system and back while the dialog is open. An OK
    // under system 2 stores neither this 6390000 nor the 6378140 shown in grey: the scheme keeps
    // its 6400000.
    dialog.m_editAxis->setText("6390000");
    dialog.m_cbCoordSystem->setCurrentIndex(2);
    dialog.OnCoordSystemChanged();
    dialog.m_cbCoordSystem->setCurrentIndex(0);
    dialog.OnCoordSystemChanged();
    EXPECT_EQ(shown(), "6390000 300");
    dialog.m_cbCoordSystem->setCurrentIndex(2);
    dialog.OnCoordSystemChanged();
    Responder().ClearEvents();
    dialog.OnOK();
    EXPECT_TRUE(Responder().Messages().empty());
    ASSERT_TRUE(dialog.IsModalSessionEnded());
    EXPECT_EQ(dialog.m_dCustomAxis, 6400000.0);
    EXPECT_EQ(dialog.m_dCustomFlattening, 300.0);
}

// Each closure limit's formula follows its field: the root sign, then the radicand ("n", or the
// unit in static 1120) under a bar, a low line standing one line higher over the radicand.
TEST(SchemeDialog, LimitFormulasKeepTheBarOverTheirRadicand)
{
    CFAnSetDlg dialog;
    // Height type 0 with weighting 1 makes the height limit's unit read "n" as well. With
    // weighting 0 it would read "L", and the search below would find one radicand instead of two.
    Open(dialog, {0, 1, 0, 0, 1, 0, 1, 0});
    const auto labelsReading = [&dialog](const char* text) {
        std::vector<const QLabel*> found;
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            if (label->text() == ToQString(text))
                found.push_back(label);
        return found;
    };
    const std::vector<const QLabel*> radicands = labelsReading("n");
    ASSERT_EQ(radicands.size(), 2u);
    // The azimuth limit's "n" has no member to reach it by, so it is taken as whichever of the two
    // is not the height unit label.
    const QLabel* azimuthRadicand = radicands[0] == dialog.m_stHeightLimitUnit ? radicands[1] : radicands[0];
    const struct {
        const char* what;
        const QWidget* field;
        const QLabel* radicand;
    } formulas[] = {{"azimuth limit", dialog.m_editAzimuthLimit, azimuthRadicand},
                    {"height limit", dialog.m_editHeightLimit, dialog.m_stHeightLimitUnit}};
    const int line = dialog.fontMetrics().height();
    for (const auto& f : formulas) {
        SCOPED_TRACE(f.what);
        const QRect radicand = f.radicand->geometry();
        const QRect field = f.field->geometry();
        EXPECT_NEAR(radicand.center().y(), field.center().y(), line / 4);
        int signs = 0;
        // A sign counts for this formula if it is centred on the radicand's line and lies between
        // the field's right edge and the radicand's left edge, which keeps the other formula's
        // sign out.
        for (const QLabel* sign : labelsReading("√"))
            signs += sign->geometry().center().y() == radicand.center().y() && sign->x() >= field.right() &&
                     sign->geometry().right() < radicand.left();
        EXPECT_EQ(signs, 1);
        int bars = 0;
        // Widths are measured from the text, since a label may be wider than what it draws and the
        // bar has to cover the glyphs, not the label's empty space.
        const int radicandRight = radicand.left() + f.radicand->fontMetrics().horizontalAdvance(f.radicand->text());
        for (const QLabel* bar : labelsReading("＿")) {
            const QRect drawn(bar->pos(), QSize(bar->fontMetrics().horizontalAdvance(bar->text()), bar->height()));
            // Positive means the bar's label is higher, as y grows downwards. The low line is
            // drawn at the bottom of its own label, so a label about one line up puts it over the
            // radicand. With a line of 16 pixels, 8 to 24 are accepted.
            const int above = radicand.center().y() - drawn.center().y();
            bars += drawn.left() <= radicand.left() && drawn.right() >= radicandRight && above >= line / 2 &&
                    above <= 3 * line / 2;
        }
        EXPECT_EQ(bars, 1);
    }
    EXPECT_TRUE(labelsReading("√n").empty());
}

TEST(SchemeDialog, OkRefusesWhatCannotBeComputed)
{
    // An empty message list means that OK accepts. The count 0 is inside the field's range and
    // fails the rule on unknown points, whereas 100001 fails the range itself. Two failed error
    // rules come as one message with two lines.
    const struct {
        const char* what;
        int type;
        const char* unknown;
        const char* angleError;
        const char* a;
        const char* b;
        const char* axis;
        std::vector<CString> messages;
    } cases[] = {
        {"accepted", 0, "3", "2.5", "2", "2", "6378137", {}},
        {"no unknown point", 0, "0", "2.5", "2", "2", "6378137", {"至少一个未知点\r\n"}},
        {"a network needs no count", 3, "0", "2.5", "2", "2", "6378137", {}},
        {"no errors", 1, "2", "0", "0", "0", "6378137",
         {"测角中误差应大于0\r\n测距中误差应大于0\r\n"}},
        {"axis out of range", 0, "3", "2.5", "2", "2", "6200000",
         {"请输入一个 6300000 至 7000000 之间的数字。"}},
        {"too many points", 0, "100001", "2.5", "2", "2", "6378137", {"请输入一个 0 至 100000 之间的整数。"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CFAnSetDlg dialog;
        // The rigorous method is on and the formula is 0, so the angle error and both distance
        // constants are in use and can be refused.
        Open(dialog, {c.type, 1, 0, 0, 1, 0, 0, 0});
        dialog.m_editUnknownCount->setText(c.unknown);
        dialog.m_editAngleError->setText(c.angleError);
        dialog.m_editDistanceA->setText(c.a);
        dialog.m_editDistanceB->setText(c.b);
        // The custom system comes first because the axis can be edited only there, and because its
        // handler fills the field and would overwrite an axis typed earlier.
        dialog.m_cbCoordSystem->setCurrentIndex(0);
        dialog.OnCoordSystemChanged();
        dialog.m_editAxis->setText(c.axis);
        Responder().ClearEvents();
        dialog.OnOK();
        EXPECT_EQ(Responder().Messages(), c.messages);
        // A refusal leaves the session open, so the dialog ends exactly in the cases without a
        // message.
        EXPECT_EQ(dialog.IsModalSessionEnded(), c.messages.empty());
    }
}
