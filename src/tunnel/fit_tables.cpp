// The circle-fit table and the centre and ellipticity table of a lining stage, built into the whole
// line's result table from the stage's fits.

#include "alignment/pmzd_view.h"
#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"
#include "model/model_host.h"
#include "tunnel/sui_dao.h"

namespace {

// Besides being shown, this pointer tells StartFitTable which table to size, so the circle-fit
// table must pass this very constant and not an equal text.
constexpr const char* kNoCircleFits =
    "无隧道圆心拟合数据。可能有以下原因：\r\n    1、隧道不是圆形断面或者拱顶不是圆曲线，或者拱部曲线数据精度不足。\r\n"
    "    2、每个断面的有效实测点数量不足3个。";
constexpr const char* kNoCentreEllipseFits =
    "无隧道圆心及椭圆度检测数据。可能有以下原因：\r\n    1、隧道不是圆形断面或者拱顶不是圆曲线，或者拱部曲线数据精度不足。\r\n"
    "    2、每个断面的有效实测点数量不足3个。";

// A circle centre of a section in plan and height: offset to the right of the forward direction,
// height above the tunnel centre.
struct PlacedFitCentre {
    // Plan coordinates in x and y, elevation in h.
    double x = 0.0;
    double y = 0.0;
    double h = 0.0;
};

// The section's azimuth plus a quarter turn points to the right, so a negative offset lands on the
// left. With azimuth 0 and offset 2, x stays at the section centre's and y grows by 2. The height
// is simply added to the centre's elevation.
PlacedFitCentre PlaceFitCentre(const CSuiDao::CSdDmFx& section, double offset, double height)
{
    PlacedFitCentre c;
    PolarPoint(section.m_dResult[CSuiDao::CSdDmFx::CentreX], section.m_dResult[CSuiDao::CSdDmFx::CentreY],
               section.m_dResult[CSuiDao::CSdDmFx::Azimuth] + kHalfPi, offset, &c.x, &c.y);
    c.h = section.m_dResult[CSuiDao::CSdDmFx::CentreH] + height;
    return c;
}

// What both tables start with: the stage's fits, or the text shown instead and null.
CPmZdView* StartFitTable(CSuiDao& tunnel, int stage, const char* noFits, const char* name)
{
    CPmZdView* line = model_host::WholeLineModel();
    // The stage indexes the model's per-stage arrays below, so its range is checked before any of
    // them is touched.
    if (!line || stage < 0 || stage >= CSuiDao::StageCount)
        return nullptr;
    line->ActivateTable("", "");
    if (tunnel.m_arLxClPt[stage].IsEmpty()) {
        line->ActivateTable("", "无隧道实测数据。");
        return nullptr;
    }
    // A stage without measured points has been answered above, so the preparation runs only on a
    // stage that has some. If it fails, the caller gets null and no explaining text is set here.
    if (!tunnel.PrepareStageFits(stage))
        return nullptr;
    // Read only after PrepareStageFits has succeeded; a stage that still counts as not fitted
    // shows the caller's explanation in place of a table.
    if (!tunnel.m_bStageResult[stage][CSuiDao::StageFitted]) {
        tunnel.ShowSingleOffsetTablePage(-1);
        line->ActivateTable("", noFits);
        return nullptr;
    }
    const int records = tunnel.m_arLxDmFit[stage].GetSize();
    // The comparison is of addresses. The circle-fit table takes three rows a section (design,
    // fitted, difference) and 8 columns, the other one row and 13 columns: 4 fits give 12 rows or
    // 4. Both counts must match what the callers fill in.
    const int rows = noFits == kNoCircleFits ? 3 * records : records;
    const int columns = noFits == kNoCircleFits ? 8 : 13;
    if (!line->CreateTable(rows, columns, GetTunnelStageName(stage) + name, TRUE))
        return nullptr;
    return line;
}

} // namespace

// Returns FALSE when StartFitTable gave no table, whether or not it showed a text instead.
// Otherwise the rows follow the order of the stage's fits, and each fit must have its section set.
BOOL CSuiDao::MakeCircleFitTable(int stage)
{
    CPmZdView* line = StartFitTable(*this, stage, kNoCircleFits, "隧道断面圆心拟合数据表");
    if (!line)
        return FALSE;
    const char* const headings[][2] = {{"桩号", "拟合部位"}, {"项目", ""},    {"隧中平距", ""}, {"隧中高差", ""},
                                       {"半径", ""},         {"坐标X", ""},   {"坐标Y", ""},    {"高程H", ""}};
    for (int c = 0; c < 8; ++c)
        line->SetColumn(c + 1, headings[c][0], headings[c][1], 1, 4);
    // 6, 7 and 8 are the X, Y and H columns, and 2 is the column naming the design centre, the
    // fitted centre or the difference.
    line->SetPointColumns(2, -1, 6, 7, 8, 0, 0, 0, 0);
    const int distance = line->m_nDistanceDecimals, coordinate = line->m_nCoordDecimals;
    const CArray<CLxDmFit>& fits = m_arLxDmFit[stage];
    for (int i = 0; i < fits.GetSize(); ++i) {
        const CLxDmFit& fit = fits[i];
        const CSdDmFx& section = *fit.m_pSection;
        // Rows count from 1: fit 0 fills rows 1 to 3, fit 2 fills rows 7 to 9.
        const int row = 3 * i + 1;
        // An outline of at most two elements is labelled a full circle; more elements, or no
        // outline at all, give the crown label.
        const bool fullCircle = section.m_pOutline && section.m_pOutline->m_arElement.GetSize() <= 2;
        line->SetCellText(row, 1, line->FormatStation(section.m_dStation));
        line->SetCellText(row + 1, 1, fullCircle ? "全圆" : "拱部");
        line->SetCellJoined(row + 1, 1, TRUE);
        line->SetCellJoined(row + 2, 1, TRUE);
        line->SetCellText(row, 2, "设计圆心");
        line->SetCellText(row + 1, 2, "拟合圆心");
        line->SetCellText(row + 2, 2, "差值");
        const PlacedFitCentre design = PlaceFitCentre(section, fit.m_dDesignCentreOffset, fit.m_dDesignCentreHeight);
        const double designValues[] = {fit.m_dDesignCentreOffset, fit.m_dDesignCentreHeight, fit.m_dDesignRadius,
                                       design.x, design.y, design.h};
        // The six values go to columns 3 to 8: offset, height and radius with the distance
        // decimals, then X, Y and H with the coordinate decimals.
        for (int c = 0; c < 6; ++c)
            line->SetCellDouble(row, c + 3, designValues[c], c < 3 ? distance : coordinate);
        // Without a fitted circle there is nothing to show, and no difference to take.
        if (!fit.m_bCircleFitted)
            continue;
        const PlacedFitCentre fitted = PlaceFitCentre(section, fit.m_dFittedCentreOffset, fit.m_dFittedCentreHeight);
        const double fittedValues[] = {fit.m_dFittedCentreOffset, fit.m_dFittedCentreHeight, fit.m_dFittedRadius,
                                       fitted.x, fitted.y, fitted.h};
        for (int c = 0; c < 6; ++c) {
            const int decimals = c < 3 ? distance : coordinate;
            line->SetCellDouble(row + 1, c + 3, fittedValues[c], decimals);
            // Fitted less design, so a positive offset difference means the fitted centre lies
            // further right. It is taken before rounding and may differ in the last digit from the
            // rows above: at three decimals 0.0026 and 0.0014 show as 0.003 and 0.001, their
            // difference as 0.001.
            line->SetCellDouble(row + 2, c + 3, fittedValues[c] - designValues[c], decimals);
        }
    }
    return TRUE;
}

// One row a fit, in the order of the fits. Station and design radius are always filled; the circle
// and the ellipse columns each depend on their own flag, so either group can stay blank alone.
BOOL CSuiDao::MakeCentreEllipseTable(int stage)
{
    CPmZdView* line = StartFitTable(*this, stage, kNoCentreEllipseFits, "隧道圆心与椭圆度检测数据表");
    if (!line)
        return FALSE;
    // A span above 1 puts one heading over several columns, and the columns it covers leave their
    // own heading empty: 7 covers columns 3 to 9, 4 covers columns 10 to 13. The entries must stay
    // in column order and number 13, as the loop below counts.
    const struct {
        const char* heading;
        const char* second;
        int span;
    } columns[] = {
        {"桩号", "", 1},     {"设计半径", "", 1}, {"圆心拟合", "拟合半径", 7}, {"", "圆心X", 1}, {"", "圆心Y", 1},
        {"", "圆心H", 1},    {"", "横向偏差", 1}, {"", "竖向偏差", 1},       {"", "半径偏差", 1}, {"椭圆拟合", "长轴", 4},
        {"", "短轴", 1},     {"", "偏转角", 1},   {"", "椭圆度", 1},
    };
    for (int c = 0; c < 13; ++c)
        line->SetColumn(c + 1, columns[c].heading, columns[c].second, columns[c].span, 4);
    const int distance = line->m_nDistanceDecimals, coordinate = line->m_nCoordDecimals;
    const CArray<CLxDmFit>& fits = m_arLxDmFit[stage];
    for (int i = 0; i < fits.GetSize(); ++i) {
        const CLxDmFit& fit = fits[i];
        const CSdDmFx& section = *fit.m_pSection;
        const int row = i + 1;
        line->SetCellText(row, 1, line->FormatStation(section.m_dStation));
        line->SetCellDouble(row, 2, fit.m_dDesignRadius, distance);
        if (fit.m_bCircleFitted) {
            const PlacedFitCentre fitted = PlaceFitCentre(section, fit.m_dFittedCentreOffset, fit.m_dFittedCentreHeight);
            line->SetCellDouble(row, 3, fit.m_dFittedRadius, distance);
            line->SetCellDouble(row, 4, fitted.x, coordinate);
            line->SetCellDouble(row, 5, fitted.y, coordinate);
            line->SetCellDouble(row, 6, fitted.h, coordinate);
            // Deviations are fitted less design, positive to the right, upwards and for a larger
            // radius.
            line->SetCellDouble(row, 7, fit.m_dFittedCentreOffset - fit.m_dDesignCentreOffset, distance);
            line->SetCellDouble(row, 8, fit.m_dFittedCentreHeight - fit.m_dDesignCentreHeight, distance);
            line->SetCellDouble(row, 9, fit.m_dFittedRadius - fit.m_dDesignRadius, distance);
        }
        // The axes are compared as the texts shown, not as numbers: at three decimals 5.4312 and
        // 5.4308 both read 5.431, and the rotation cell stays empty.
        if (fit.m_bEllipseFitted) {
            line->SetCellDouble(row, 10, fit.m_dLongAxis, distance);
            line->SetCellDouble(row, 11, fit.m_dShortAxis, distance);
            // A circle's long axis lies nowhere in particular.
            if (FormatDouble(fit.m_dLongAxis, distance) != FormatDouble(fit.m_dShortAxis, distance))
                line->SetCellAngle(row, 12, fit.m_dRotation, line->m_nAngleDecimals);
            // The ellipticity is taken relative to the design radius and shown in thousandths with
            // one decimal: 0.0052 becomes 5.2‰.
            line->SetCellText(row, 13, FormatDouble(fit.GetEllipticity(fit.m_dDesignRadius) * 1000.0, 1) + "‰");
        }
    }
    return TRUE;
}
