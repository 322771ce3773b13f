#pragma once
// What instruments answer: GSI-16 words (11 name, 81 east Y, 82 north X, 83 height, 71
// attribute; the unit digit 0 mm, 6 a tenth and 8 a hundredth of a millimetre), GeoCOM angle and
// distance replies turned into coordinates from the station set-up (the instrument oriented, so
// Hz is the azimuth), and the coordinate lines of the other brands: a name, then north, east and
// height (each may carry its letter, N+1234.5), then a code.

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

// A GSI line holding at least the words 81 and 82.
bool ParseGsiPoint(const CString& line, CInstrumentPoint& point);
// "%R1P,0,0:RC,Hz,V,slope distance,..." with the return code 0; angles in radians.
bool ParseGeoComMeasurement(const CString& line, const CStationSetup& station, CInstrumentPoint& point);
// At least three numbers: north, east, height.
bool ParseCoordinateLine(const CString& line, CInstrumentPoint& point);
// A record of a download: GSI for the brands that speak it, else "name,attribute,Y,X,H" or
// "name,X,Y,H".
bool ParseDownloadRecord(const CString& line, const CString& brand, CInstrumentPoint& point);
