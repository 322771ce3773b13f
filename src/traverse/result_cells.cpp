// The result tables' contents: each column key's cell rule, and the closure and accuracy notes
// written under the tables.

#include "traverse/dx_model.h"

#include "geometry/number_text.h"
#include "model/result_table.h"

#include <cmath>

namespace {

// Blanks appended until the text holds at least width characters (a double-byte character is one).
CString PaddedToCharacters(CString text, int width)
{
    int characters = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        // A byte of 0x81 or above opens a double-byte character, so it and the next byte count
        // once; one left alone at the end still counts as a character.
        if (static_cast<unsigned char>(text[i]) >= 0x81 && i + 1 < text.GetLength())
            ++i;
        ++characters;
    }
    // A text of 17 characters padded to 20 gets three blanks; a longer one is returned whole,
    // never cut.
    while (characters++ < width)
        text += ' ';
    return text;
}

// The value travels through a variable argument list as a double, so format must hold exactly one
// floating-point conversion; even the number of stations is printed with %.0f.
CString Formatted(const char* format, double value)
{
    CString text;
    text.Format(format, value);
    return text;
}

// "1/T = 1/10000 > 1/15000": a closure of 0 has no finite ratio and stands below any limit.
CString RelativeClosureText(const char* symbol, int denominator, double closure, int limit)
{
    CString text;
    if (closure == 0.0) {
        text.Format("%s = 1/∞ < 1/%d", symbol, limit);
        return text;
    }
    // The larger denominator is the smaller ratio, so the sign runs against the integers: 20000
    // with a limit of 15000 gives "1/20000 < 1/15000".
    const char* comparison = denominator > limit ? " < " : (denominator == limit ? " = " : " > ");
    text.Format("%s = 1/%d%s1/%d", symbol, denominator, comparison, limit);
    return text;
}

} // namespace

// The side is in metres and its error in millimetres: 500 m with 10 mm gives "1/50000", 1200 m
// with 8 mm gives "1/ 15万". An error below 1e-8, zero included, gives an empty text instead of a
// division.
CString CDxModel::RelativeSideErrorText(double side, double sideError)
{
    if (sideError < 1e-8)
        return CString();
    // A ratio of 99999.6 rounds to 100000 and so already takes the 万 form, "1/ 10万".
    const double k = side * 1000.0 / sideError;
    CString text;
    // The form follows the rounded value, so that no ratio reads 1/100000 beside 1/ 10万.
    if (std::trunc(k + 0.5) >= 100000.0)
        text.Format("1/%3d万", static_cast<int>(k / 10000.0 + 0.5));
    else
        text.Format("1/%5d", static_cast<int>(k + 0.5));
    return text;
}

// An angle's mean error is the unit-weight error over the root of its weight: 1.2 with a weight of
// 0.04 gives 6.00". BuildPlaneEquations starts all angles with one weight, so the first is read.
// planeSigma0 must not be negative, which AccuracyNote checks before it calls.
CString CDxModel::AngleErrorText() const
{
    // Helmert weighting rescales the angles' weight away from 1/m_β²: the adjusted one counts.
    const double weight = planeEngine.weights1.GetSize() > 0 ? planeEngine.weights1[0]
                                                              : 1.0 / (m_dAngleError * m_dAngleError);
    return Formatted("%.2f\"", planeSigma0 / std::sqrt(weight));
}

// Gives the enum value FillResultCell switches on. Some texts share one: GCZH and GJ, QDX and DX,
// QDY and DY. A text that is not in the table gives None, which leaves the cell as it is, so a new
// column needs both an entry here and a case there.
CDxModel::ResultKey CDxModel::ResultKeyOf(const CString& key)
{
    static const struct {
        const char* text;
        ResultKey key;
    } kKeys[] = {
        {"DM", ResultKey::DM},     {"ZDM", ResultKey::ZDM},   {"QJD", ResultKey::QJD},   {"VJD", ResultKey::VJD},
        {"HJD", ResultKey::HJD},   {"FW", ResultKey::FW},     {"MFW", ResultKey::MFW},   {"QBCH", ResultKey::QBCH},
        {"VBCH", ResultKey::VBCH}, {"HBCH", ResultKey::HBCH}, {"MBCH", ResultKey::MBCH}, {"FBCH", ResultKey::FBCH},
        {"GCZH", ResultKey::GJ},   {"GJ", ResultKey::GJ},     {"QGCH", ResultKey::QGCH}, {"VGCH", ResultKey::VGCH},
        {"HGCH", ResultKey::HGCH}, {"DX", ResultKey::DX},     {"QDX", ResultKey::DX},    {"DY", ResultKey::DY},
        {"QDY", ResultKey::DY},    {"VDX", ResultKey::VDX},   {"VDY", ResultKey::VDY},   {"HDX", ResultKey::HDX},
        {"HDY", ResultKey::HDY},   {"X", ResultKey::X},       {"Y", ResultKey::Y},       {"H", ResultKey::H},
        {"BZH", ResultKey::BZH},   {"MX", ResultKey::MX},     {"MY", ResultKey::MY},     {"M", ResultKey::M},
        {"MA", ResultKey::MA},     {"MB", ResultKey::MB},     {"MF", ResultKey::MF},     {"MDJ", ResultKey::MDJ},
        {"MH", ResultKey::MH},
    };
    for (const auto& entry : kKeys)
        if (key == entry.text)
            return entry.key;
    return ResultKey::None;
}

// Writes the cell when the column's rule holds and otherwise leaves it untouched. row counts from
// 1 and must lie within 1 to n, so rows[row] is already the following row. A row carries its own
// point and the leg to the next one, which is why the azimuth and its error also need next.
void CDxModel::FillResultCell(CResultTable& table, int row, int col, ResultKey key, const CString& code,
                              const CDecimals& decimals) const
{
    const int n = rows.GetSize();
    const CUnit& unit = rows[row - 1];
    const CUnit* next = row < n ? &rows[row] : nullptr;
    const int t = m_nTraverseType;
    const bool angleEntered = !unit.textAngle.IsEmpty();
    const bool sideEntered = !unit.textSide.IsEmpty();
    const bool heightEntered = !unit.textHeightDiff.IsEmpty();
    // Chooses between two views: adjusted angles and sides, or coordinate increments with their
    // corrections.
    const bool adjusted = m_nRigorous || m_nRecomputeFromCoords;
    const bool planePoint = unit.planeIndex >= 0;
    const bool heightPoint = unit.heightIndex >= 0;
    // A negative planeSigma0 means accuracy was not computed, and it blanks the plane error
    // columns.
    const bool planeAccuracy = planeSigma0 >= 0.0;
    const bool legOfPoints = next && planePoint && next->planeIndex >= 0;
    const bool bothKnown = next && unit.planeKnown == 1 && next->planeKnown == 1;
    const bool unknownPlanePoint = planeAccuracy && planePoint && unit.planeKnown != 1;
    // planeIndex may be used on unknownPoints only for a point that is not known; for the others
    // the pointer stays null and the point error columns write nothing.
    const CPd* point = unknownPlanePoint ? &unknownPoints[unit.planeIndex] : nullptr;
    const bool correctedIncrement = sideEntered && t != OpenTraverse && !adjusted;

    switch (key) {
    case ResultKey::None:
        break;
    case ResultKey::DM:
        table.SetCellText(row, col, unit.name);
        break;
    case ResultKey::ZDM:
        if (next)
            table.SetCellText(row, col, next->name);
        break;
    case ResultKey::QJD:
        if (angleEntered)
            table.SetCellAngle(row, col, unit.observedAngle, decimals.angle);
        break;
    case ResultKey::VJD:
        // An open traverse has no closure to distribute, so it has no angle corrections; a
        // non-oriented one shows them only when adjusted.
        if (angleEntered && t != OpenTraverse && (t != NonOrientedTraverse || adjusted))
            table.SetCellDouble(row, col, unit.angleCorrection, 2);
        break;
    case ResultKey::HJD:
        if (angleEntered && adjusted)
            table.SetCellAngle(row, col, unit.angle, decimals.angle);
        break;
    case ResultKey::FW:
        // A closed traverse that is not adjusted shows azimuths only in the table whose code is
        // PMJSH.
        if (hasPlaneData && legOfPoints && !(t == ClosedTraverse && !adjusted && code != "PMJSH"))
            table.SetCellAngle(row, col, unit.azimuth, decimals.angle);
        break;
    case ResultKey::MFW:
        // A leg between two known points is fixed, and EvaluatePlaneAccuracy sets no azimuth error
        // for it.
        if (planeAccuracy && legOfPoints && !bothKnown)
            table.SetCellDouble(row, col, unit.azimuthError, 2);
        break;
    case ResultKey::QBCH:
        if (sideEntered)
            table.SetCellDouble(row, col, unit.observedSide, decimals.distance);
        break;
    case ResultKey::VBCH:
        if (sideEntered && t != OpenTraverse && adjusted)
            table.SetCellDouble(row, col, unit.sideCorrection, 2);
        break;
    case ResultKey::HBCH:
        if (sideEntered && adjusted)
            table.SetCellDouble(row, col, unit.side, decimals.distance);
        break;
    case ResultKey::MBCH:
        if (sideEntered && planeAccuracy)
            table.SetCellDouble(row, col, unit.sideError, 2);
        break;
    case ResultKey::FBCH:
        if (sideEntered && planeAccuracy)
            table.SetCellText(row, col, RelativeSideErrorText(unit.side, unit.sideError));
        break;
    case ResultKey::GJ:
        if (!unit.textWeight.IsEmpty())
            table.SetCellText(row, col, unit.textWeight);
        break;
    case ResultKey::QGCH:
        // The typed text is shown as entered, not rounded to decimals.heightDiff as the adjusted
        // value is.
        if (heightEntered)
            table.SetCellText(row, col, unit.textHeightDiff);
        break;
    case ResultKey::VGCH:
        if (heightEntered && t != OpenTraverse)
            table.SetCellDouble(row, col, unit.heightDiffCorrection, 2, TRUE);
        break;
    case ResultKey::HGCH:
        if (heightEntered && t != OpenTraverse)
            table.SetCellDouble(row, col, unit.heightDiff, decimals.heightDiff, TRUE);
        break;
    case ResultKey::DX:
        if (sideEntered && !m_nRigorous)
            table.SetCellDouble(row, col, unit.dx, decimals.coordinate, TRUE);
        break;
    case ResultKey::DY:
        if (sideEntered && !m_nRigorous)
            table.SetCellDouble(row, col, unit.dy, decimals.coordinate, TRUE);
        break;
    case ResultKey::VDX:
        if (correctedIncrement)
            table.SetCellDouble(row, col, unit.dxCorrection, 2, TRUE);
        break;
    case ResultKey::VDY:
        if (correctedIncrement)
            table.SetCellDouble(row, col, unit.dyCorrection, 2, TRUE);
        break;
    case ResultKey::HDX:
        // The correction is in millimetres: 123.456 m with -4 mm gives 123.452.
        if (correctedIncrement)
            table.SetCellDouble(row, col, unit.dx + unit.dxCorrection / 1000.0, decimals.coordinate, TRUE);
        break;
    case ResultKey::HDY:
        if (correctedIncrement)
            table.SetCellDouble(row, col, unit.dy + unit.dyCorrection / 1000.0, decimals.coordinate, TRUE);
        break;
    case ResultKey::X:
        if (planePoint)
            table.SetCellDouble(row, col, unit.x, decimals.coordinate);
        break;
    case ResultKey::Y:
        if (planePoint)
            table.SetCellDouble(row, col, unit.y, decimals.coordinate);
        break;
    case ResultKey::H:
        if (heightPoint)
            table.SetCellDouble(row, col, unit.h, decimals.height);
        break;
    case ResultKey::BZH:
        table.SetCellText(row, col, unit.remark);
        break;
    case ResultKey::MX:
    case ResultKey::MY:
    case ResultKey::M:
    case ResultKey::MA:
    case ResultKey::MB:
        if (point) {
            const double value = key == ResultKey::MX   ? point->mx
                                 : key == ResultKey::MY ? point->my
                                 : key == ResultKey::M  ? point->mp
                                 : key == ResultKey::MA ? point->errE
                                                        : point->errF;
            table.SetCellDouble(row, col, value, 2);
        }
        break;
    case ResultKey::MF:
        if (point)
            table.SetCellAngle(row, col, point->errPhi, -100);
        break;
    case ResultKey::MDJ:
        if (planeAccuracy && legOfPoints && !bothKnown)
            table.SetCellDouble(row, col, unit.relativeError, 2);
        break;
    case ResultKey::MH:
        // heightIndex is used on unknownHeights only when heightKnown is not 1, so that test must
        // stay before the access.
        if (heightSigma0 >= 0.0 && heightPoint && unit.heightKnown != 1)
            table.SetCellDouble(row, col, unknownHeights[unit.heightIndex].m, 2);
        break;
    }
}

// Builds two lines whose notes are padded to a common width so that they stand in columns. A
// closed traverse adds its angular closure and the allowed value in front, hence the narrower
// width. afterCorrection selects one whole set, symbol, closures and ratio together; mixing fs
// with relT would set a ratio beside a closure it was not formed from.
void CDxModel::PlaneTableNotes(CString* line1, CString* line2) const
{
    const int t = m_nTraverseType;
    const bool afterCorrection = t == ClosedTraverse && !m_nClosureBeforeAngleCorrection;
    const char* symbol = afterCorrection ? "fβ" : "Wa";
    const int width = t == ClosedTraverse ? 20 : 25;
    *line1 = CString();
    *line2 = CString();
    if (t == ClosedTraverse)
        *line1 = PaddedToCharacters(CString(symbol) + Formatted(" = %.2f\"   ", angularClosure), width);
    if (afterCorrection)
        *line1 += PaddedToCharacters(Formatted("fx = %.2fmm   ", fx), width) +
                  PaddedToCharacters(Formatted("fy = %.2fmm   ", fy), width) + Formatted("fs = %.2fmm", fs);
    else
        *line1 += PaddedToCharacters(Formatted("Wx = %.2fmm   ", wx), width) +
                  PaddedToCharacters(Formatted("Wy = %.2fmm   ", wy), width) + Formatted("Ws = %.2fmm", ws);

    if (t == ClosedTraverse) {
        const int n = rows.GetSize();
        // A closed traverse repeats its first new point at the end: one angle fewer counts.
        const int angles = angleCount - (n >= 3 && rows[2].name == rows[n - 1].name ? 1 : 0);
        // The limit depends on the number of angles: with 6 typed and the repeated point at the
        // end, it is taken for 5.
        const double allowed = AzimuthClosureLimit(angles);
        *line2 = PaddedToCharacters(CString(symbol) + Formatted("允 = %.2f\"   ", allowed), width);
    }
    *line2 += PaddedToCharacters(Formatted("ΣD = %.3fm   ", totalLength), width);
    *line2 += afterCorrection ? RelativeClosureText("1/F", relF, fs, m_nRelativeClosureLimit)
                              : RelativeClosureText("1/T", relT, ws, m_nRelativeClosureLimit);
}

void CDxModel::HeightTableNotes(CString* line1, CString* line2) const
{
    // heightLength has no fixed unit: it is a number of stations when m_nLevellingWeight is 1,
    // otherwise kilometres when m_nHeightDistanceUnit is 1 and metres when it is not.
    if (m_nLevellingWeight == 1)
        *line1 = Formatted("Wh = %.2fmm       ", wh) + Formatted("总测站数 = %.0f", heightLength);
    else if (m_nHeightDistanceUnit == 1)
        *line1 = Formatted("Wh = %.2fmm       ", wh) + Formatted("ΣD = %.3fkm", heightLength);
    else
        *line1 = Formatted("Wh = %.2fmm       ", wh) + Formatted("ΣD = %.1fm", heightLength);
    // The first argument is the length in kilometres, so 2500 m becomes 2.5. The second passes
    // heightLength unchanged, which under station weighting is the station count.
    const double allowed =
        HeightClosureLimit(m_nHeightDistanceUnit == 1 ? heightLength : heightLength / 1000.0, heightLength);
    *line2 = CString("Wh允 = ") + FormatDouble(allowed, 2) + "mm";
}

// The plane and height parts are added independently, so either may be missing and the note may be
// empty.
CString CDxModel::AccuracyNote() const
{
    CString note;
    // −1 marks a unit-weight error not computed (no redundancy, or an approximate adjustment).
    if (hasPlaneData && m_nRigorous && planeSigma0 >= 0.0)
        note = "平面：测角中误差 = " + AngleErrorText() + "      ";
    if (hasHeightData && heightSigma0 >= 0.0) {
        double value = heightSigma0;
        if (m_nLevellingWeight == 1)
            note += "  高程：单位权中误差(每测站) = ";
        else {
            note += "  高程：单位权中误差(每公里) = ";
            // An error for one metre is restated for one kilometre. Where it grows with the root
            // of the length the factor is √1000, so 0.1 mm becomes 3.16 mm; where it grows with
            // the length itself the factor is 1000, giving 100 mm.
            if (m_nHeightDistanceUnit == 0)
                value *= m_nHeightType == 0 ? std::sqrt(1000.0) : 1000.0;
        }
        note += FormatDouble(value, 2) + "mm";
    }
    return note;
}
