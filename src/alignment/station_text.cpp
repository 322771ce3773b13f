/*
 * Converts between continuous mileage and station text whose numbering may jump at chain breaks.
 * CheckChainBreaks turns n break rows into n + 1 segments, each with a station range, a mileage
 * range and an offset, so that mileage = station + offset. FormatStation picks the segment by
 * mileage and subtracts the offset; ParseStation reads the number back and MileageOfStation picks
 * the segment by station and adds it. Both directions run the check first while its done flag is
 * down. A '*' in the text tells a repeated station from its first occurrence.
 */
#include "alignment/station_text.h"

#include "alignment/input_columns.h"
#include "alignment/pmzd_view.h"
#include "geometry/number_text.h"
#include "platform/c_locale.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace {

// Prefix of segment k (k >= 1) when the project numbers its prefixes by chain break.
CString NextSegmentPrefix(const CString& base, int mode, int k, const CString& freeText)
{
    CString p = base;
    switch (mode) {
    case 3:
        return freeText;
    case 1:
        // With no base to advance, the letters start at B for k = 1.
        if (p.IsEmpty())
            return CString(static_cast<char>('B' + k - 1));
        // The last character moves on by k: "AK" with k = 2 gives "AM".
        p.SetAt(p.GetLength() - 1, static_cast<char>(p[p.GetLength() - 1] + k));
        return p;
    case 2: {
        if (p.IsEmpty())
            return FormatInt(k);
        // A final digit is the number to count on from: "A3" with k = 2 gives "A5", while "A"
        // gives "A2".
        const char last = p[p.GetLength() - 1];
        if (last >= '0' && last <= '9')
            return p.Left(p.GetLength() - 1) + FormatInt(k + (last - '0'));
        return p + FormatInt(k);
    }
    default:
        return p;
    }
}

// std::pow(0.1, n), the same value, from a table for the decimals stations are written with:
// every row of a sheet writes a station.
double TenthPower(int n)
{
    // Callers pass the absolute value of their decimals, since a negative n would index before the
    // table.
    constexpr int kLargest = 32;
    // These are the nearest doubles to the powers of the double 0.1, as the library's results are.
    static const auto table = [] {
        std::array<double, kLargest + 1> powers{};
        for (int k = 0; k <= kLargest; ++k)
            powers[k] = std::pow(0.1, k);
        return powers;
    }();
    return n <= kLargest ? table[n] : std::pow(0.1, n);
}

}  // namespace

CString FormatStationK(double station, int decimals)
{
    const int n = std::abs(decimals);
    // Values from -0.000001 up to zero are written as zero, so rounding noise gets no minus sign.
    const bool negative = station < -0.000001;
    const double v = negative ? -station : (station < 0.0 ? 0.0 : station);

    // Whole kilometres held as a double: a station far beyond any riro must not overflow an int.
    const double km = std::floor((v + 0.5 * TenthPower(n)) / 1000.0);
    // The half digit added above settles the carry: 999.9996 with 3 decimals gives km = 1 and
    // metres = -0.0004, which is raised to 0 and written "K1+000.000".
    double metres = v - 1000.0 * km;
    if (metres < 0.0)
        metres = 0.0;
    // "K%.0f+%0*.*f" spelt by FormatDouble, which writes printf's digits several times faster:
    // result tables write a station text in every row.
    const int width = n + 3 + (n > 0 ? 1 : 0);
    CString digits;
    FormatDoubleInto(digits, km, 0);
    CString text("K");
    text += digits;
    text += '+';
    FormatDoubleInto(digits, metres, n);
    for (int pad = digits.GetLength(); pad < width; ++pad)
        text += '0';
    text += digits;
    if (negative)
        text.Insert(0, '-');
    if (decimals < 0) {
        // The decimal point, present because n > 0 here, stops the zeros from being trimmed into
        // the whole metres: "K1+500.000" becomes "K1+500." and then "K1+500".
        text.TrimRight('0');
        text.TrimRight('.');
    }
    return text;
}

int CPmZdView::CheckChainBreaks()
{
    m_bChainBreaksDone = 0;
    const int n = m_arrDuanLian.GetSize();
    m_arrDlQj.RemoveAll();
    m_arrDlQj.SetSize(n + 1);

    CDlQj& first = m_arrDlQj[0];
    // This station corresponds to mileage 0, but the mileage range opens at -1e9, so negative
    // mileages can still be formatted in the first segment.
    first.m_dStartStation = -m_dMileageOrigin;
    first.m_dStartMileage = -1e9;
    first.m_dOffset = m_dMileageOrigin;
    // The last segment is open-ended; without breaks it is also the first one.
    m_arrDlQj[n].m_dEndStation = 1e20;
    m_arrDlQj[n].m_dEndMileage = 1e20;
    if (m_bStationPrefix)
        first.m_strPrefix = m_strStationPrefix;

    CString error;
    double offset = m_dMileageOrigin;
    for (int i = 0; i < n; ++i) {
        const CDuanLian& row = m_arrDuanLian[i];
        if (row.m_strBackStation.IsEmpty() || row.m_strAheadStation.IsEmpty()) {
            error.Format("第%d断链桩的来向与去向桩号应输入完整\n", i + 1);
            break;
        }
        if (const CString untaken = UntakenTextFaults<CDuanLian>(row, whole_line_columns::kChainBreakStations);
            !untaken.IsEmpty()) {
            error = RowFaultHead("断链数据", i + 1, "来向桩号", row.m_strBackStation) + "\n" + untaken;
            break;
        }
        double back = 0.0;
        double ahead = 0.0;
        ReadKeptNumber(whole_line_columns::kChainBreakStations[0].column, row.m_strBackStation, back);
        ReadKeptNumber(whole_line_columns::kChainBreakStations[1].column, row.m_strAheadStation, ahead);
        CDlQj& before = m_arrDlQj[i];
        CDlQj& after = m_arrDlQj[i + 1];
        before.m_dEndStation = back;
        after.m_dStartStation = ahead;
        // Both sides of a break must give one mileage. From offset 0, back 1000 and ahead 900 give
        // offset 100 and mileage 1000, and stations 900 to 1000 occur twice; ahead 1200 gives
        // offset -200, again mileage 1000, and 1000 to 1200 are skipped.
        offset += back - ahead;
        after.m_dOffset = offset;
        const double mileage = offset + ahead;
        before.m_dEndMileage = mileage;
        after.m_dStartMileage = mileage;
        if (m_bStationPrefix)
            after.m_strPrefix =
                NextSegmentPrefix(m_strStationPrefix, m_nPrefixIncrement, i + 1, row.m_strPrefix);
        // The start was set by the previous row, or from the origin for the first, so this refuses
        // empty and reversed segments.
        if (before.m_dStartStation >= before.m_dEndStation) {
            error.Format("断链桩数据应按顺序输入，第%d断链桩的来向桩号应比前一断链桩的去向桩号大。\n",
                         i + 1);
            break;
        }
    }

    // Called on success too: the empty message replaces the last report and, outside a quiet load,
    // marks the table as free of faults.
    ActivateTable("DUANLIAN", error);
    if (!error.IsEmpty())
        return 0;
    m_bChainBreaksDone = 1;
    return 1;
}

double CPmZdView::MileageOfStation(double station, bool repeated)
{
    if (!m_bChainBreaksDone && !CheckChainBreaks())
        return -1e10;
    bool skip = repeated;
    for (const CDlQj& segment : m_arrDlQj) {
        // Both ends count as inside. With back 1000 and ahead 900, station 950 gives 950 in the
        // first segment; when repeated, that match is skipped and the second gives 1050. A
        // repeated station with only one match ends at -1e10.
        if (segment.m_dStartStation <= station && station <= segment.m_dEndStation) {
            if (skip) {
                skip = false;
                continue;
            }
            return station + segment.m_dOffset;
        }
    }
    return -1e10;
}

double CPmZdView::StationToMileage(double station, int second)
{
    return MileageOfStation(station, second != 0);
}

CString CPmZdView::FormatStation(double mileage, int kFormat, int decimals)
{
    if (mileage < -1e9)
        return CString();
    if (!m_bChainBreaksDone && !CheckChainBreaks())
        return "断链数据有误";
    // Anything below -20 asks for the project's own decimals, negated when trailing zeros are to
    // be stripped.
    if (decimals < -20) {
        decimals = m_nStationDecimals;
        if (m_bStripStationZeros)
            decimals = -decimals;
    }

    int index = -1;
    for (int i = 0; i < m_arrDlQj.GetSize(); ++i) {
        const CDlQj& segment = m_arrDlQj[i];
        // Neighbouring segments share their boundary mileage and the first match wins, so the
        // break itself is written as the back station.
        if (segment.m_dStartMileage <= mileage && mileage <= segment.m_dEndMileage) {
            index = i;
            break;
        }
    }
    // Beyond 1e20 or not a number: no station to write.
    if (index < 0)
        return CString();

    const CDlQj& segment = m_arrDlQj[index];
    const double station = mileage - segment.m_dOffset;
    // Marked when the station also occurs in an earlier segment, judged as written: the back
    // station of a long chain met again after the break, or a station that rounds onto it,
    // would otherwise read as the point before the break.
    const double lowestWritten = station - 0.5 * TenthPower(std::abs(decimals));
    bool repeated = false;
    for (int j = 0; j < index; ++j) {
        const double earlierEnd = m_arrDlQj[j].m_dEndStation;
        // With back 1000 and ahead 900, mileage 1050 is station 950, below the earlier end, and
        // gets the mark. The second condition rules out a forward jump, where no station recurs
        // even if the half digit reaches back across the gap.
        if (lowestWritten < earlierEnd && earlierEnd >= segment.m_dStartStation) {
            repeated = true;
            break;
        }
    }

    CString text;
    if (kFormat == 0) {
        text = FormatDouble(station, decimals, FALSE);
    } else {
        text = FormatStationK(station, decimals);
        if (m_bStationPrefix)
            text.Insert(!text.IsEmpty() && text[0] == '-' ? 1 : 0, segment.m_strPrefix);
    }
    if (repeated)
        text.Insert(0, '*');
    return text;
}

double CPmZdView::ParseStation(CString text)
{
    text.Remove(' ');
    bool repeated = false;
    // The mark has to go before the sign is read, because the sign is looked for in the first
    // character.
    if (!text.IsEmpty() && text.Find('*') >= 0) {
        repeated = true;
        text.Remove('*');
    }
    text.Replace('k', 'K');

    double value = 0.0;
    // The last K is taken because a prefix may contain one itself.
    const int k = text.ReverseFind('K');
    if (k < 0) {
        value = atof_c(text);
    } else {
        const bool negative = text[0] == '-';
        const CString rest = text.Mid(k + 1);
        const int plus = rest.Find('+');
        if (plus >= 0) {
            const CString km = rest.Left(plus);
            const CString metres = rest.Mid(plus + 1);
            // Joined digits read as one number, "12" and "345.678" as 12345.678, which expects
            // metres padded to three whole digits. A minus after the K applies to the kilometres
            // alone: "K-1+200" gives -800.
            if (!km.IsEmpty() && km[0] == '-')
                value = atof_c(km) * 1000.0 + atof_c(metres);
            else
                value = atof_c(km + metres);
        } else {
            value = atof_c(rest);
        }
        if (negative)
            value = -value;
    }
    return MileageOfStation(value, repeated);
}
