// libFuzzer target: the readers of what total stations send, for every brand.
//
// Input: byte 0 chooses the reader, the rest is the line as it came: 0 a GSI measurement (the
// height needed), 1 a GSI download record, 2 a GeoCOM measurement, 3 the other brands' coordinate
// line, 4 their download record. Beyond memory errors and hangs the target checks that a line
// taken gives numbers that are numbers, and that a GSI line taken is made of words of one width,
// 8 or 16 data characters.

#include "fuzz_support.h"

#include "instrument/instrument_replies.h"

#include <cstdint>
#include <string>

namespace {

// Digits with at most one point and a leading sign: what the grid and the computations take.
bool IsPlainDecimal(const CString& text)
{
    const std::string s = text.str();
    size_t at = s.empty() || (s[0] != '+' && s[0] != '-') ? 0 : 1;
    bool digits = false;
    bool point = false;
    for (; at < s.size(); ++at) {
        if (s[at] >= '0' && s[at] <= '9')
            digits = true;
        else if (s[at] == '.' && !point)
            point = true;
        else
            return false;
    }
    return digits;
}

void CheckPoint(const CInstrumentPoint& point, bool heightNeeded, const std::string& line)
{
    if (!IsPlainDecimal(point.x) || !IsPlainDecimal(point.y))
        Fail("a line taken gives a coordinate that is no number:", line);
    if ((heightNeeded || !point.h.IsEmpty()) && !IsPlainDecimal(point.h))
        Fail("a line taken gives a height that is no number:", line);
    for (const CString* text : {&point.name, &point.attribute})
        if (text->Find('\n') >= 0 || text->Find('\r') >= 0)
            Fail("a line taken gives a text holding a line end:", line);
}

// Every blank-separated word is an index, four information characters, a sign and 8 or 16 data
// characters, all words of the line alike.
void CheckGsiWords(const std::string& line)
{
    size_t width = 0;
    size_t at = 0;
    while (at < line.size()) {
        const size_t start = line.find_first_not_of(" \t\n\v\f\r", at);
        if (start == std::string::npos)
            break;
        size_t end = line.find_first_of(" \t\n\v\f\r", start);
        if (end == std::string::npos)
            end = line.size();
        const size_t length = end - start - (line[start] == '*' ? 1 : 0);
        if ((length != 15 && length != 23) || (width != 0 && length != width))
            Fail("a GSI line taken holds a word of another width:", line);
        width = length;
        at = end;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const int reader = data[0] % 5;
    const std::string line(reinterpret_cast<const char*>(data) + 1, size - 1);
    const CString text(line);
    CInstrumentPoint point;
    CStationSetup station;
    station.x = 3000000.0;
    station.y = 500000.0;
    station.elevation = 100.0;
    station.instrumentHeight = "1.5";
    switch (reader) {
    case 0:
    case 1:
        if (reader == 0 ? ParseGsiPoint(text, point, true) : ParseDownloadRecord(text, "徕卡", point)) {
            CheckPoint(point, reader == 0, line);
            CheckGsiWords(line);
        }
        break;
    case 2:
        if (ParseGeoComMeasurement(text, station, point))
            CheckPoint(point, true, line);
        break;
    case 3:
        if (ParseCoordinateLine(text, point))
            CheckPoint(point, true, line);
        break;
    default:
        if (ParseDownloadRecord(text, "南方/科力达", point))
            CheckPoint(point, false, line);
        break;
    }
    return 0;
}
