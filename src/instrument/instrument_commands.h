#pragma once
// What the instruments are sent, by brand and series: the measurement request, the stake-out
// texts and the records of an uploaded point list. A brand is recognised by words its text holds,
// so the brand items of the settings and any older text both work; a series index of -1 (none
// chosen) counts as a series other than the first.

#include "platform/cstring.h"

// The brands the settings offer, in their order.
inline constexpr const char* kInstrumentBrands[] = {"徕卡", "中纬/三鼎", "南方/科力达", "北光博飞", "尼康", "拓普康",
                                                  "索佳", "宾得", "蔡司", "苏一光", "瑞得", "科维"};

// A measurement request: one text, or two sent 100 ms apart.
struct CMeasureRequest {
    bool supported = false;
    CString first;
    CString second;
};

enum class CStakeOutKind { Unsupported, LeicaDialogue, DfLine };

// The reply forms a measurement answers in.
enum class CReplyForm { Gsi, GeoCom, CoordinateLine };

CMeasureRequest MeasureRequestFor(const CString& brand, int series);
CStakeOutKind StakeOutKindFor(const CString& brand, int series);
CReplyForm ReplyFormFor(const CString& brand, int series);
// Brands whose uploads and downloads speak GSI-16.
bool SpeaksGsi(const CString& brand);

// The name as a 16-byte GSI field: "0" put in front up to 16 bytes, a longer name cut to its
// first 16 bytes; a cut never splits a double-byte character, one more "0" going in front.
CString GsiName16(const CString& name);
// A GSI-16 coordinate word ("81..16+0000000000123450 "): the text's leading number in metres,
// in tenths of a millimetre.
CString GsiCoordinateWord(int word, const CString& valueText);

// One step of the stake-out dialogue: 2 the point name, 3 to 5 the words 81 (Y), 82 (X) and
// 83 (H), each as a "PUT/" command.
CString LeicaPutName(const CString& name);
CString LeicaPutCoordinate(int word, const CString& valueText);
// "/Df X,Y,H" with the cells as they stand.
CString DfStakeOutLine(const CString& x, const CString& y, const CString& h);

// One record of the upload list: a GSI-16 line for the brands that speak it, else
// "name,attribute,Y,X,H".
CString UploadRecord(const CString& brand, const CString& name, const CString& x, const CString& y,
                     const CString& h, const CString& attribute);
