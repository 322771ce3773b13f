#include "setout/coordinate_stakeout.h"

#include "geometry/angle_text.h"
#include "geometry/clothoid.h"
#include "geometry/plane_geometry.h"
#include "model/kept_columns.h"
#include "setout/curve_frame.h"
#include "setout/dlfy_model.h"
#include "setout/stakeout_inputs.h"

#include <cmath>
#include <vector>

namespace {

using Element = CDlFyModel::CElement;

constexpr const char* kElementLength = "线元长度应大于0\r\n";
constexpr const char* kSpiralDataWrong = "缓和曲线数据有误";
// The fit stops once the trial chord is within this of the typed one.
constexpr double kSpiralFitTolerance = 0.0004;
constexpr int kSpiralFitPasses = 100;

// The station and the backsight may name the element's start and end.
std::vector<CNamedPoint> EndPoints(double x0, double y0, double xE, double yE)
{
    return {{"起点", x0, y0}, {"终点", xE, yE}};
}

// The faults of the station and backsight texts, which need no solved element: the names and the
// "X;Y" form.
void CheckStationTexts(const CString& station, const CString& backsight, CString& messages)
{
    if (station.IsEmpty())
        return;
    const std::vector<CNamedPoint> names = EndPoints(0.0, 0.0, 0.0, 0.0);
    double x = 0.0;
    double y = 0.0;
    if (station == backsight)
        messages += "设测站点与后视点不应输入相同\r\n";
    if (!ResolvePointText(station, names, &x, &y))
        messages += "设测站点坐标输入不正确。如果测站点是起终点，可以进行选择，否则请直接输入测站点坐标，"
                    "X、Y中间以半角分号分隔。\r\n";
    if (!backsight.IsEmpty() && !ResolvePointText(backsight, names, &x, &y))
        messages += "后视点坐标输入不正确。如果测站点是起终点，可以进行选择，否则请直接输入测站点坐标，"
                    "X、Y中间以半角分号分隔。\r\n";
}

// The station, backsight and reference azimuth of texts CheckStationTexts passed.
void ResolveStation(CDlFyModel& model, const CString& station, const CString& backsight,
                    const std::vector<CNamedPoint>& ends)
{
    if (station.IsEmpty()) {
        model.m_dRefAzimuth = -1000.0;
        return;
    }
    ResolvePointText(station, ends, &model.m_dStationX, &model.m_dStationY);
    if (backsight.IsEmpty()) {
        model.m_dRefAzimuth = -100.0;
        return;
    }
    ResolvePointText(backsight, ends, &model.m_dBacksightX, &model.m_dBacksightY);
    model.m_dRefAzimuth = AzimuthOf(model.m_dStationX, model.m_dStationY, model.m_dBacksightX, model.m_dBacksightY);
}

// An arc or a spiral is given by its end point or by its start azimuth and length (the two
// records share fields 2 to 8).
void CheckEndOrLength(const CString* f, const char* halfEndMessage, CString& messages)
{
    const bool endX = !f[4].IsEmpty();
    const bool endY = !f[5].IsEmpty();
    if (!endX && !endY) {
        if (f[6].IsEmpty() || f[8].IsEmpty())
            messages += "未输入终点坐标时，起点方位角及线元长度必须输入\r\n";
        else if (!(TakenNumber(f[8]) > 0.0))
            messages += kElementLength;
        return;
    }
    if (!endX || !endY)
        messages += halfEndMessage;
    if (!f[6].IsEmpty() || !f[8].IsEmpty())
        messages += "输入终点坐标时，起点方位角及线元长度不应输入\r\n";
    if (endX && endY && TakenNumber(f[4]) == TakenNumber(f[2]) && TakenNumber(f[5]) == TakenNumber(f[3]))
        messages += kElementLength;
}

// The texts of a row that stake the element out.
struct CStakeTexts {
    const CString& sideAngle;
    const CString& leftOffsets;
    const CString& rightOffsets;
    const CString& extraStakes;
};

// The chain of the element and its end, staked out by polar coordinates: 1, or 0 after a refusal
// has been shown (or the table could not be made).
int StakeOutElement(CDlFyModel& model, const Element& element, double xE, double yE, double endAzimuth,
                    const CStakeTexts& texts, const char* title)
{
    model.m_arElements.RemoveAll();
    model.m_arElements.Add(element);
    model.m_arElements.Add(Element{"ZD", xE, yE, endAzimuth, 0.0, 0.0, 0.0, element.m_dStation + element.m_dLength,
                                   'Z', element.m_nTurn});
    model.SetSideStakes(texts.sideAngle, texts.leftOffsets, texts.rightOffsets);
    const int extras = model.SetExtraStakes(texts.extraStakes);
    if (extras < 0)
        return 0;
    model.m_bCoordinates = 1;
    const int rowsPerStake = 1 + model.m_nSideCount;
    const int rows = StakeTableRows(model, 3 + extras, element.m_dLength, rowsPerStake);
    if (rows < 0 || !model.SetupStakeoutTable(kPolarMethod, title, rows))
        return 0;
    int row = rowsPerStake * extras;
    if (!model.BuildStakeoutRows(kPolarMethod, 0, 1, &row))
        return 0;
    model.StakeTable().SetRowCount(row);
    return 1;
}

int TurnOf(const CString& text)
{
    return text == "左" ? -1 : 1;
}

} // namespace

CString FitSpiralToEndPoint(CClothoid& spiral, double x0, double y0, double xE, double yE, double r1, double r2,
                            int turn, CSpiralFit* fit)
{
    double chordAzimuth = 0.0;
    double chord = 0.0;
    InverseAzimuth(x0, y0, xE, yE, &chordAzimuth, &chord);
    // The chord of a trial spiral laid along the typed chord falls short of it by d: the length
    // grows by d until the chords agree, then the spiral is turned onto the typed chord.
    double length = chord;
    double trialAzimuth = chordAzimuth;
    double d = 0.0;
    CString failure;
    int passes = 0;
    do {
        ++passes;
        double x = xE;
        double y = yE;
        double azimuth = 0.0;
        if (spiral.SetByLengthRadii(length, r1, r2, turn)) {
            spiral.SetStartPoint(x0, y0, chordAzimuth);
            spiral.GetPointAt(length, &x, &y, &azimuth);
        } else {
            failure += kSpiralDataWrong;
        }
        double trialChord = 0.0;
        InverseAzimuth(x0, y0, x, y, &trialAzimuth, &trialChord);
        d = chord - trialChord;
        length += d;
    } while (d > kSpiralFitTolerance && passes < kSpiralFitPasses);
    if (std::fabs(d) > kSpiralFitTolerance)
        failure += kSpiralDataWrong;
    fit->length = length;
    fit->startAzimuth = chordAzimuth + (chordAzimuth - trialAzimuth);
    fit->passes = passes;
    return failure;
}

int CDlFyModel::CalcStraightStakeout(int row)
{
    CString* f = m_arZhxFy[row].m_str;
    DefaultStakeoutMethod(f[0]);
    CString messages;
    if (f[3].IsEmpty() || f[4].IsEmpty())
        messages += "直线段起点坐标未输入完整\r\n";
    const double x0 = TakenNumber(f[3]);
    const double y0 = TakenNumber(f[4]);
    double xE = TakenNumber(f[7]);
    double yE = TakenNumber(f[8]);
    double a0 = ParseAngleText(f[5]);
    double length = TakenNumber(f[6]);
    const int ends = !f[7].IsEmpty() + !f[8].IsEmpty();
    if (ends == 1) {
        messages += "直线段终点坐标未输入完整\r\n";
    } else if (ends == 2) {
        if (!f[5].IsEmpty() || !f[6].IsEmpty())
            messages += "您已经输入了直线段终点坐标，方位角及直线段长度不应输入\r\n";
        InverseAzimuth(x0, y0, xE, yE, &a0, &length);
    } else {
        if (f[5].IsEmpty() || f[6].IsEmpty())
            messages += "您没有输入直线段终点坐标，方位角及直线段长度应输入完整\r\n";
        PolarPoint(x0, y0, a0, length, &xE, &yE);
    }
    // A line of no length stakes nothing, and a negative one would run backwards.
    if ((ends == 2 || (ends == 0 && !f[6].IsEmpty())) && !(length > 0.0))
        messages += "直线段长度应大于0\r\n";
    CheckStationTexts(f[1], f[2], messages);
    ShowError(messages);
    if (!messages.IsEmpty())
        return 0;
    const std::vector<CNamedPoint> points = EndPoints(x0, y0, xE, yE);
    ResolveStation(*this, f[1], f[2], points);
    const double k0 = TakenNumber(f[9]);
    return StakeOutElement(*this, Element{"QD", x0, y0, a0, length, 0.0, 0.0, k0, 'Z', 1}, xE, yE, a0,
                           {f[10], f[11], f[12], f[13]}, "直线放样计算表");
}

int CDlFyModel::CalcArcStakeout(int row)
{
    CString* f = m_arYqxFy[row].m_str;
    DefaultStakeoutMethod(f[0]);
    CString messages;
    if (f[2].IsEmpty() || f[3].IsEmpty())
        messages += "起点坐标未输入完整\r\n";
    if (f[7].IsEmpty())
        messages += "请选择圆曲线偏向\r\n";
    if (f[9].IsEmpty())
        messages += "请输入圆曲线半径\r\n";
    else if (!(TakenNumber(f[9]) > 0.0))
        messages += "圆曲线半径应大于0\r\n";
    CheckEndOrLength(f, "圆曲线终点坐标X、Y应同时输入或同时不输\r\n", messages);
    CheckStationTexts(f[10], f[11], messages);
    ShowError(messages);
    if (!messages.IsEmpty())
        return 0;

    const double x0 = TakenNumber(f[2]);
    const double y0 = TakenNumber(f[3]);
    const double radius = TakenNumber(f[9]);
    const int turn = TurnOf(f[7]);
    double a0 = ParseAngleText(f[6]);
    double length = TakenNumber(f[8]);
    if (!f[4].IsEmpty()) {
        double chordAzimuth = 0.0;
        double chord = 0.0;
        InverseAzimuth(x0, y0, TakenNumber(f[4]), TakenNumber(f[5]), &chordAzimuth, &chord);
        // Through a given end the arc shorter than a half circle is meant; a chord as long as the
        // diameter or longer gives none.
        const double ratio = chord / (2.0 * radius);
        const double half = std::asin(ratio);
        if (!(ratio <= 1.0) || half >= kHalfPi) {
            ShowError("圆曲线坐标输入有误");
            return 0;
        }
        length = 2.0 * half * radius;
        a0 = turn < 0 ? chordAzimuth + half : chordAzimuth - half;
    }
    double xE = 0.0;
    double yE = 0.0;
    double endAzimuth = 0.0;
    PointOnArc(x0, y0, a0, radius, length, turn, &xE, &yE, &endAzimuth);
    ResolveStation(*this, f[10], f[11], EndPoints(x0, y0, xE, yE));
    const double k0 = TakenNumber(f[1]);
    return StakeOutElement(*this, Element{"QD", x0, y0, a0, length, radius, radius, k0, 'Y', turn}, xE, yE,
                           endAzimuth, {f[12], f[13], f[14], f[15]}, "圆曲线放样计算表");
}

int CDlFyModel::CalcSpiralStakeout(int row)
{
    CString* f = m_arHxxFy[row].m_str;
    DefaultStakeoutMethod(f[0]);
    CString messages;
    if (f[2].IsEmpty() || f[3].IsEmpty())
        messages += "起点坐标未输入完整\r\n";
    if (f[7].IsEmpty())
        messages += "请选择缓和曲线偏向\r\n";
    if (f[9].IsEmpty() && f[10].IsEmpty())
        messages += "缓和曲线起、终点处半径不应同时为无穷大\r\n";
    // 0 and empty stand for an infinite radius; a negative one for none.
    if (TakenNumber(f[9]) < 0.0 || TakenNumber(f[10]) < 0.0)
        messages += "缓和曲线半径不应小于0\r\n";
    CheckEndOrLength(f, "缓和曲线终点坐标X、Y应同时输入或同时不输\r\n", messages);
    CheckStationTexts(f[11], f[12], messages);
    ShowError(messages);
    if (!messages.IsEmpty())
        return 0;

    const double x0 = TakenNumber(f[2]);
    const double y0 = TakenNumber(f[3]);
    const double r1 = TakenNumber(f[9]);
    const double r2 = TakenNumber(f[10]);
    const int turn = TurnOf(f[7]);
    double a0 = ParseAngleText(f[6]);
    double length = TakenNumber(f[8]);
    if (!f[4].IsEmpty()) {
        CSpiralFit fit;
        messages += FitSpiralToEndPoint(m_Clothoid, x0, y0, TakenNumber(f[4]), TakenNumber(f[5]), r1, r2, turn, &fit);
        length = fit.length;
        a0 = fit.startAzimuth;
    }
    m_Clothoid.SetByLengthRadii(length, r1, r2, turn);
    m_Clothoid.SetStartPoint(x0, y0, a0);
    double xE = 0.0;
    double yE = 0.0;
    double endAzimuth = 0.0;
    messages += m_Clothoid.GetPointAt(length, &xE, &yE, &endAzimuth);
    if (!messages.IsEmpty()) {
        ShowError(messages);
        return 0;
    }
    ResolveStation(*this, f[11], f[12], EndPoints(x0, y0, xE, yE));
    const double k0 = TakenNumber(f[1]);
    return StakeOutElement(*this, Element{"QD", x0, y0, a0, length, r1, r2, k0, 'H', turn}, xE, yE, endAzimuth,
                           {f[13], f[14], f[15], f[16]}, "缓和曲线放样计算表");
}
