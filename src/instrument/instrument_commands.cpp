/*
 * Builds the texts sent to survey instruments and picks, from words in a brand text and a series
 * index, how an instrument is addressed. MeasureRequestFor gives the request and ReplyFormFor the
 * form of its answer, so the two must split brands and series alike. The GSI builders stack:
 * TenthsOfMillimetre feeds GsiCoordinateWord, which together with GsiName16 feeds the PUT commands
 * and the upload line. Nothing is sent or kept here.
 */
#include "instrument/instrument_commands.h"
#include "model/kept_columns.h"


#include <initializer_list>

namespace {

bool HoldsAny(const CString& text, std::initializer_list<const char*> words)
{
    for (const char* word : words)
        if (text.Find(word) >= 0)
            return true;
    return false;
}

// Tenths of a millimetre, signed, at least 16 digits, of a coordinate the transfer found to read whole.
CString TenthsOfMillimetre(const CString& valueText)
{
    CString digits;
    digits.Format("%+017.0f", TakenNumber(valueText) * 10000.0);
    return digits;
}

} // namespace

bool SpeaksGsi(const CString& brand)
{
    return HoldsAny(brand, {"徕卡", "中纬"});
}

// The tests run from special to general: 南方 with series 1 must meet its own branch before the
// general 南方 one.
CMeasureRequest MeasureRequestFor(const CString& brand, int series)
{
    CMeasureRequest request;
    request.supported = true;
    if (SpeaksGsi(brand)) {
        request.first = series == 0 ? "GET/M/WI81/WI82/WI83\r\n" : "%R1Q,17017:2\r\n";
    } else if ((brand.Find("南方") >= 0 && series == 1) || HoldsAny(brand, {"索佳", "苏一光"})) {
        request.first = "Ed\r\n";
    } else if (HoldsAny(brand, {"南方", "拓普康", "博飞", "科维"})) {
        request.first = series == 0 ? "Z34093\x03\r\n" : "Z64088\x03\r\n";
        request.second = "C067\x03\r\n";
    } else if (HoldsAny(brand, {"尼康", "瑞得"})) {
        // The literal is split after \x01 because a hex escape takes in the hex digits that follow
        // it, and C is one.
        request.first = "\x01" "CT\x02?CDR\x03T\x04\r\n";
    } else if (brand.Find("宾得") >= 0) {
        request.first = series == 0 ? "a\r\n" : "d\r\n";
    } else {
        request.supported = false;
    }
    return request;
}

CStakeOutKind StakeOutKindFor(const CString& brand, int series)
{
    if (brand.Find("徕卡") >= 0)
        return CStakeOutKind::LeicaDialogue;
    if ((brand.Find("南方") >= 0 && series == 1) || brand.Find("索佳") >= 0)
        return CStakeOutKind::DfLine;
    return CStakeOutKind::Unsupported;
}

CReplyForm ReplyFormFor(const CString& brand, int series)
{
    if (SpeaksGsi(brand))
        return series == 0 ? CReplyForm::Gsi : CReplyForm::GeoCom;
    return CReplyForm::CoordinateLine;
}

CString GsiName16(const CString& name)
{
    constexpr int width = 16;
    const CString kept = LeftWholeCharacters(name, width);
    return CString('0', width - kept.GetLength()) + kept;
}

CString GsiCoordinateWord(int word, const CString& valueText)
{
    CString text;
    // The 6 before the sign is the unit, which GsiValue reads as four decimal places: 123.45 under
    // word 81 gives 81..16+0000000001234500. The closing blank parts the words of a line.
    text.Format("%d..16%s ", word, TenthsOfMillimetre(valueText).GetString());
    return text;
}

CString LeicaPutName(const CString& name)
{
    return "PUT/11....+" + GsiName16(name) + " \r\n";
}

CString LeicaPutCoordinate(int word, const CString& valueText)
{
    return "PUT/" + GsiCoordinateWord(word, valueText) + "\r\n";
}

CString DfStakeOutLine(const CString& x, const CString& y, const CString& h)
{
    return "/Df " + x + "," + y + "," + h + "\r\n";
}

CString UploadRecord(const CString& brand, const CString& name, const CString& x, const CString& y,
                     const CString& h, const CString& attribute)
{
    if (!SpeaksGsi(brand))
        return name + "," + attribute + "," + y + "," + x + "," + h + "\r\n";
    CString line = "*11....+" + GsiName16(name) + " " + GsiCoordinateWord(81, y) + GsiCoordinateWord(82, x) +
                   GsiCoordinateWord(83, h);
    // An empty attribute would be padded to sixteen zeros and read back as "0", so word 71 is left
    // out.
    if (!attribute.IsEmpty())
        line += "71....+" + GsiName16(attribute) + " ";
    return line + "\r\n";
}
