#pragma once
// What instruments answer: GSI words (11 name, 81 east Y, 82 north X, 83 height, 71 attribute;
// the unit digit 0 mm, 6 a tenth and 8 a hundredth of a millimetre), GeoCOM angle and distance
// replies turned into coordinates from the station set-up (the instrument oriented, so Hz is the
// azimuth), and the coordinate lines of the other brands: a name, then north, east and height
// (each may carry its letter, N+1234.5), then a code. An instrument is outside input: a reply is
// taken whole or not at all, so a line cut or run together with another is refused.

#include "platform/cstring.h"

struct CInstrumentPoint {
    CString name;
    CString x;
    CString y;
    CString h;
    CString attribute;
};

struct CStationSetup {
    double x = 0.0;
    double y = 0.0;
    double elevation = 0.0;
    CString instrumentHeight;
    double prismHeight = 1.68;
};

// An instrument's error answer ("@W127").
bool IsInstrumentError(const CString& line);

// A GSI line of words of 8 data characters (GSI-8) or 16 (GSI-16, the line beginning with "*"),
// all of one width, each word once, holding the words 81 and 82, and 83 when the height is needed;
// a height that is not needed may be written as dashes, the instrument's "not measured".
bool ParseGsiPoint(const CString& line, CInstrumentPoint& point, bool heightNeeded);
// "%R1P,0,<transaction>:0,Hz,V,slope distance,distance mode": the return code 0, angles in
// radians within the full circle, the distance not negative.
bool ParseGeoComMeasurement(const CString& line, const CStationSetup& station, CInstrumentPoint& point);
// Fields cut at commas, else at blanks: north, east and height, a name before them, a code after
// them or both; four fields that are all numbers are a name and the coordinates.
bool ParseCoordinateLine(const CString& line, CInstrumentPoint& point);
// A record of a download: GSI for the brands that speak it (the height may be missing), else
// "name,attribute,Y,X,H" or "name,X,Y,H" with X and Y numbers and H a number or empty.
bool ParseDownloadRecord(const CString& line, const CString& brand, CInstrumentPoint& point);
