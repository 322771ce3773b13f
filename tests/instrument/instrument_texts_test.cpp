// What goes to the instruments and what comes back: the measurement requests by brand and
// series, the stake-out texts, the upload records, the point-name rules and the reply parsers.
// Expected bytes are written out by hand from the instruments' command forms.

#include "instrument/instrument_commands.h"
#include "instrument/instrument_replies.h"
#include "instrument/point_name_rules.h"
#include "platform/c_locale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

TEST(InstrumentCommands, MeasurementRequestOfEachBrandAndSeries)
{
    // An empty second text means that a single request is enough; the Z requests are followed by
    // the C067 one. For some brands the series changes the request, and series -1 of 徕卡 gets the
    // same one as series 1. The literal "\x01" is closed before "CT" because C is a hexadecimal
    // digit and would be taken into the escape.
    const struct {
        const char* brand;
        int series;
        const char* first;
        const char* second;
    } cases[] = {
        {"徕卡", 0, "GET/M/WI81/WI82/WI83\r\n", ""},
        {"徕卡", 1, "%R1Q,17017:2\r\n", ""},
        {"徕卡", -1, "%R1Q,17017:2\r\n", ""},
        {"中纬/三鼎", 0, "GET/M/WI81/WI82/WI83\r\n", ""},
        {"南方/科力达", 1, "Ed\r\n", ""},
        {"南方/科力达", 0, "Z34093\x03\r\n", "C067\x03\r\n"},
        {"南方/科力达", 2, "Z64088\x03\r\n", "C067\x03\r\n"},
        {"北光博飞", 0, "Z34093\x03\r\n", "C067\x03\r\n"},
        {"拓普康", 1, "Z64088\x03\r\n", "C067\x03\r\n"},
        {"科维", 0, "Z34093\x03\r\n", "C067\x03\r\n"},
        {"索佳", 0, "Ed\r\n", ""},
        {"苏一光", 1, "Ed\r\n", ""},
        {"尼康", 0, "\x01" "CT\x02?CDR\x03T\x04\r\n", ""},
        {"瑞得", 0, "\x01" "CT\x02?CDR\x03T\x04\r\n", ""},
        {"宾得", 0, "a\r\n", ""},
        {"宾得", 1, "d\r\n", ""},
    };
    for (const auto& c : cases) {
        const CMeasureRequest request = MeasureRequestFor(c.brand, c.series);
        EXPECT_TRUE(request.supported) << c.brand;
        EXPECT_EQ(request.first, CString(c.first)) << c.brand << c.series;
        EXPECT_EQ(request.second, CString(c.second)) << c.brand << c.series;
    }
    // The control characters do not show in a failure message, so the length is checked as well:
    // 11 characters, four of them control codes, then CR and LF.
    EXPECT_EQ(MeasureRequestFor("尼康", 0).first.GetLength(), 13);
    // A brand that is not known is reported as unsupported and does not fall back on another
    // brand's request.
    EXPECT_FALSE(MeasureRequestFor("蔡司", 0).supported);
}

TEST(InstrumentCommands, StakeOutKindOfEachBrand)
{
    // The kind depends on the brand and the series together: series 1 of 南方/科力达 takes the line
    // form, while its series 0 and 2 take none.
    EXPECT_EQ(StakeOutKindFor("徕卡", 1), CStakeOutKind::LeicaDialogue);
    EXPECT_EQ(StakeOutKindFor("南方/科力达", 1), CStakeOutKind::DfLine);
    EXPECT_EQ(StakeOutKindFor("索佳", 0), CStakeOutKind::DfLine);
    // Support for measuring does not imply support for stake-out: 中纬/三鼎 with series 0 has a
    // measurement request above but no stake-out here. The two functions have to be asked
    // separately.
    const struct {
        const char* brand;
        int series;
    } unsupported[] = {{"中纬/三鼎", 0}, {"南方/科力达", 0}, {"南方/科力达", 2}, {"苏一光", 0}, {"蔡司", 0}};
    for (const auto& c : unsupported)
        EXPECT_EQ(StakeOutKindFor(c.brand, c.series), CStakeOutKind::Unsupported) << c.brand << c.series;
}

TEST(InstrumentCommands, StakeOutTexts)
{
    // A name fills 16 places, with zeros in front: "P1" gets 14 of them. The blank before the line
    // end is part of the text sent.
    EXPECT_EQ(LeicaPutName("P1"), CString("PUT/11....+00000000000000P1 \r\n"));
    // A name that is too long keeps its beginning, here the 16 letters A to P.
    EXPECT_EQ(LeicaPutName("ABCDEFGHIJKLMNOPQRST"), CString("PUT/11....+ABCDEFGHIJKLMNOP \r\n"));
    // The 16th byte would be the lead byte of "桩": the cut falls before it.
    EXPECT_EQ(GsiName16("ABCDEFGHIJKLMNO桩号"), CString("0ABCDEFGHIJKLMNO"));
    // Eight two-byte characters are exactly 16 bytes, so there is neither cut nor padding. In the
    // case above, 15 bytes are left after the cut and one zero goes in front.
    EXPECT_EQ(GsiName16("中线桩号一二三四"), CString("中线桩号一二三四"));
    // Coordinates go out as whole tenths of a millimetre in 16 digits: 0.01 m is 100 and 0.05 m is
    // 500. The sign has its own place before the digits.
    EXPECT_EQ(LeicaPutCoordinate(82, "0.01"), CString("PUT/82..16+0000000000000100 \r\n"));
    EXPECT_EQ(LeicaPutCoordinate(83, "-0.05"), CString("PUT/83..16-0000000000000500 \r\n"));
    // A text that is no number is sent as zero, so a caller that must not send zero has to check
    // the text first.
    EXPECT_EQ(LeicaPutCoordinate(81, "abc"), CString("PUT/81..16+0000000000000000 \r\n"));
    // The three texts are passed on as they are, and empty ones leave just their commas.
    EXPECT_EQ(DfStakeOutLine("12.5", "34.5", "45.2"), CString("/Df 12.5,34.5,45.2\r\n"));
    EXPECT_EQ(DfStakeOutLine("", "", ""), CString("/Df ,,\r\n"));
}

TEST(InstrumentCommands, UploadRecords)
{
    // The arguments are name, X, Y, H and code, but word 81 carries Y and comes before word 82
    // with X. So 512.3 becomes 5123000 in word 81, and 3456.789 becomes 34567890 in word 82.
    EXPECT_EQ(UploadRecord("徕卡", "1", "3456.789", "512.3", "12.05", ""),
              CString("*11....+0000000000000001 81..16+0000000005123000 82..16+0000000034567890 "
                      "83..16+0000000000120500 \r\n"));
    // A code adds word 71 at the end, padded like a name; with an empty code, as above, the word
    // is left out.
    EXPECT_EQ(UploadRecord("中纬/三鼎", "A", "1", "2", "3", "TREE"),
              CString("*11....+000000000000000A 81..16+0000000000020000 82..16+0000000000010000 "
                      "83..16+0000000000030000 71....+000000000000TREE \r\n"));
    // The comma form is name, code, Y, X, H, with the numbers as typed. ParseDownloadRecord reads
    // the same order back in the last test of this file.
    EXPECT_EQ(UploadRecord("南方/科力达", "P1", "100", "200", "3", "c"), CString("P1,c,200,100,3\r\n"));
}

TEST(PointNameRules, NamesOnTheirWayToTheInstrument)
{
    // A station loses its K and plus sign, and 左, 右 and 中 become L, R and C. Rounding touches the
    // station, not the offset: "K0+100.4右2.5m" gives "0100R2.5". It carries into the kilometres,
    // so "AK1+999.6" gives "A2000", and the metres keep three digits. A side with no number after
    // it stays as text, as in "右边桩". NameSequence ignores the name and NameAsTyped ignores the
    // number.
    const struct {
        const char* name;
        int rule;
        int sequence;
        const char* sent;
    } cases[] = {
        {"K12+345.678", NameStation, 1, "12345.678"},
        {"K12+345.678", NameStationRounded, 1, "12346"},
        {"K0+100左5m", NameStation, 1, "0100L5"},
        {"K0+100左5m", NameStationRounded, 1, "0100L5"},
        {"K0+100.4右2.5m", NameStationRounded, 1, "0100R2.5"},
        {"K0+050中", NameStation, 1, "0050C"},
        {"AK1+999.6", NameStationRounded, 1, "A2000"},
        {"K3+020 右边桩", NameStation, 1, "3020 右边桩"},
        {"中桩K", NameStation, 1, "中桩"},
        {"K12+345.678", NameSequence, 1, "1"},
        {"P7", NameSequence, 3, "3"},
        {"测点K1+2", NameAsTyped, 5, "测点K1+2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConvertPointName(c.name, c.rule, c.sequence), CString(c.sent)) << c.name << " " << c.rule;
}

TEST(PointNameRules, StationTexts)
{
    // One letter may stand before the K, as in AK0+050, but two may not. The kilometres must stand
    // between the K and the plus sign, and text after the metres is allowed.
    for (const char* station : {"K12+345", "AK0+050", "K0+000左3m"})
        EXPECT_TRUE(IsStationText(station)) << station;
    // Kilometres that are no whole number name no station, rather than the station of their digits.
    for (const char* other : {"", "P1", "ABK1+2", "K+5", "1+K2", "K1x+200", "AK1O+050"})
        EXPECT_FALSE(IsStationText(other)) << other;
}

TEST(InstrumentReplies, GsiWordsInEachUnit)
{
    CInstrumentPoint point;
    // The last digit before the sign gives the unit. With 0 the number has three decimals, so
    // 512300 is 512.300; with 6 it has four, so 34567891 is 3456.7891; with 8 it has five, so
    // 120500 is 1.20500. Trailing zeros are kept, so the text still shows the resolution. Word 81
    // is Y and word 82 is X.
    ASSERT_TRUE(ParseGsiPoint("*110012+00000000000000P1 81..00+0000000000512300 82..06+0000000034567891 "
                              "83..08-0000000000120500 71....+00000000000000TR \r\n",
                              point, true));
    EXPECT_EQ(point.name, CString("P1"));
    EXPECT_EQ(point.y, CString("512.300"));
    EXPECT_EQ(point.x, CString("3456.7891"));
    EXPECT_EQ(point.h, CString("-1.20500"));
    EXPECT_EQ(point.attribute, CString("TR"));
    // GSI-8: eight data characters to a word, no "*".
    ASSERT_TRUE(ParseGsiPoint("110001+000PT102 81..00+00512300 82..00-00034000 83..06+00010000 \r\n", point, true));
    // The zeros that pad a name are stripped, but the one inside "PT102" stays.
    EXPECT_EQ(point.name, CString("PT102"));
    EXPECT_EQ(point.y, CString("512.300"));
    EXPECT_EQ(point.x, CString("-34.000"));
    EXPECT_EQ(point.h, CString("1.0000"));
}

TEST(InstrumentReplies, GsiRepliesNotWholeAreRefused)
{
    // These two words are good, so that a line built from them has only the fault named beside it.
    const std::string x16 = "82..00+0000000000034000";
    const std::string h16 = "83..00+0000000000001000";
    const struct {
        std::string line;
        const char* fault;
    } refused[] = {
        {"*110002+00000000000PT102 81..00+0000000000512300 82..00+00000000034\r\n", "a word cut short"},
        {"*81..00+00000000005123000 " + x16 + " " + h16 + "\r\n", "17 data digits"},
        {"*81..00+00512300 82..00+00034000 83..00+00001000\r\n", "GSI-8 words in a GSI-16 block"},
        {"81..00+00512300 " + x16 + " " + h16 + "\r\n", "words of two widths"},
        {"*81..00+0000000000512300 " + x16 + " " + h16 + " *81..00+0000000000512300\r\n", "two blocks run together"},
        {"*81..00+0000000000512300 " + x16 + " " + h16 + " 81..00+0000000000512300\r\n", "a word twice"},
        {"*81..00+00000000005123x0 " + x16 + " " + h16 + "\r\n", "a letter among the digits"},
        {"*81..00 0000000000512300 " + x16 + " " + h16 + "\r\n", "no sign"},
        {"*8A..00+0000000000512300 " + x16 + " " + h16 + "\r\n", "a word index that is no number"},
        {"81..03+00000001 82..03+00000002 83..03+00000003\r\n", "a unit of no length"},
        {"*81..00+0000000000512300 " + x16 + "\r\n", "no height"},
        {"@W127\r\n", "an error"},
        {"", "nothing"},
    };
    CInstrumentPoint point;
    // The first line refused carries a good name, PT102, before its damaged word. The old name
    // must survive, which means that the parser may fill the point only after the whole line has
    // been accepted.
    point.name = "kept";
    for (const auto& r : refused)
        EXPECT_FALSE(ParseGsiPoint(CString(r.line), point, true)) << r.fault;
    EXPECT_EQ(point.name, CString("kept"));
    // A download record may lack the height, as control points do.
    EXPECT_TRUE(ParseGsiPoint(CString("*81..00+0000000000512300 " + x16 + "\r\n"), point, false));
}

// Dashes, zero-padded or not, are a value the instrument has not got: a download keeps its point
// without the height; a coordinate, or the height a measurement needs, refuses the line.
TEST(InstrumentReplies, AGsiHeightOfDashesIsNoneWhereNoneIsNeeded)
{
    const std::string xy16 = "*110007+0000000000000007 81..00+0000000000512300 82..00+0000000000034000 ";
    // An empty h means accepted without a height, and null means refused. Dashes count as no value
    // only when nothing but padding zeros stands before them and nothing after them: "-12-00" and
    // "--0" are damaged numbers.
    const struct {
        std::string line;
        bool heightNeeded;
        const char* h;  // null: refused
    } cases[] = {
        {xy16 + "83..10+00000000000----- \r\n", false, ""},
        {xy16 + "83..10+---------------- \r\n", false, ""},
        {"110007+00000007 81..00+00512300 82..00+00034000 83..10+000----- \r\n", false, ""},
        {xy16 + "83..10+0000000000001200 \r\n", false, "1.200"},
        {xy16 + "83..10+00000000000----- \r\n", true, nullptr},
        {xy16 + "83..10+0000000000-12-00 \r\n", false, nullptr},
        {xy16 + "83..10+0000000000000--0 \r\n", false, nullptr},
        {"*110007+0000000000000007 81..00+00000000000----- 82..00+0000000000034000 \r\n", false, nullptr},
        {"*110007+0000000000000007 81..00+0000000000512300 82..00+---------------- \r\n", false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        CInstrumentPoint point;
        // The point starts with an old height, so a line without one must clear it; otherwise the
        // height of the previous point would pass for this one's.
        point.h = "kept";
        // Stops at a wrong verdict, because the fields below mean something only for an accepted
        // line.
        ASSERT_EQ(ParseGsiPoint(CString(c.line), point, c.heightNeeded), c.h != nullptr);
        if (!c.h)
            continue;
        EXPECT_EQ(point.name, CString("7"));
        EXPECT_EQ(point.x, CString("34.000"));
        EXPECT_EQ(point.y, CString("512.300"));
        EXPECT_EQ(point.h, CString(c.h));
    }
}

TEST(InstrumentReplies, GeoComAnglesAndDistanceBecomeCoordinates)
{
    // The four height figures differ from one another and from zero, so a term left out or given
    // the wrong sign shows in the result.
    CStationSetup station;
    station.x = 1000.0;
    station.y = 2000.0;
    station.elevation = 50.0;
    station.instrumentHeight = "1.5";
    station.prismHeight = 1.8;
    // Hz 30 degrees, V 80 degrees, slope 100 m, worked with the station set-up by hand.
    const double hz = 30.0 / 180.0 * M_PI;
    const double v = 80.0 / 180.0 * M_PI;
    CString line;
    // The doubled percent sign gives the single one that starts the reply. Angles are in radians,
    // and 15 decimals keep rounding in the text far below the 1e-4 allowed further down.
    line.Format("%%R1P,0,0:0,%.15f,%.15f,100.0000,0\r\n", hz, v);
    CInstrumentPoint point;
    ASSERT_TRUE(ParseGeoComMeasurement(line, station, point));
    // V is counted from the zenith, so its sine gives the horizontal part, 98.481 m, and its
    // cosine the rise, 17.365 m.
    const double horizontal = 100.0 * std::sin(v);
    // Hz turns from the X axis towards Y, so X takes the cosine: 1000 + 85.287 = 1085.287, and Y =
    // 2000 + 49.240 = 2049.240. The height is 50 + 1.5 + 17.365 - 1.8 = 67.065.
    EXPECT_NEAR(atof_c(point.x), 1000.0 + horizontal * std::sqrt(3.0) / 2.0, 1e-4);
    EXPECT_NEAR(atof_c(point.y), 2000.0 + horizontal * 0.5, 1e-4);
    EXPECT_NEAR(atof_c(point.h), 50.0 + 1.5 + 100.0 * std::cos(v) - 1.8, 1e-4);
    // An accepted reply has five values after the colon: return code, Hz, V, distance and distance
    // mode. A full circle is about 6.283 radians, so 9.5 cannot be an angle. Plain decimals are
    // required, which is why even 1e3 is refused.
    for (const char* refused : {
             "%R1P,0,0:1285,0,0,0,0\r\n",             // the instrument's return code
             "%R1P,0,0:0,1.2\r\n",                    // too few fields
             "%R1P,0,0:0,0.5,1.5,50.0,0,7\r\n",       // too many
             "%R1P,1,0:0,0.5,1.5,50.0,0\r\n",         // the link's code
             "%R1P,0:0,0.5,1.5,50.0,0\r\n",           // no transaction
             "%R1P,0,0:0,nan,1.5,50.0,0\r\n",         // no number
             "%R1P,0,0:0,0.5,1.5,1e3,0\r\n",          // an exponent
             "%R1P,0,0:0,0.5,1.5,-50.0,0\r\n",        // a negative distance
             "%R1P,0,0:0,9.5,1.5,50.0,0\r\n",         // beyond the full circle
             "%R1P,0,0:0,0.5,1.5,50.0,x\r\n",         // a distance mode of no number
         })
        EXPECT_FALSE(ParseGeoComMeasurement(refused, station, point)) << refused;
}

TEST(InstrumentReplies, CoordinateLinesAndDownloadRecords)
{
    // With four fields the last one decides: a number makes it the height and the first field the
    // name, while a text makes it the code and leaves the name empty. Labelled values lose the
    // letter but keep their plus sign. Unlike the five-field download record, these lines give X
    // before Y.
    const struct {
        const char* line;
        const char* name;
        const char* x;
        const char* y;
        const char* h;
        const char* code;
    } taken[] = {
        {"P5,3456.789,512.3,12.05,TREE\r\n", "P5", "3456.789", "512.3", "12.05", "TREE"},
        {"N+3456.789 E+512.3 Z-1.5\r\n", "", "+3456.789", "+512.3", "-1.5", ""},
        {"12,3456.789,512.3,12.05\r\n", "12", "3456.789", "512.3", "12.05", ""},
        {"3456.789,512.3,12.05,TREE\r\n", "", "3456.789", "512.3", "12.05", "TREE"},
    };
    // One point serves all lines, so each accepted line must also empty what it does not carry.
    // The second line would otherwise still have the name P5 and the code TREE.
    CInstrumentPoint point;
    for (const auto& t : taken) {
        ASSERT_TRUE(ParseCoordinateLine(t.line, point)) << t.line;
        EXPECT_EQ(point.name, CString(t.name)) << t.line;
        EXPECT_EQ(point.x, CString(t.x)) << t.line;
        EXPECT_EQ(point.y, CString(t.y)) << t.line;
        EXPECT_EQ(point.h, CString(t.h)) << t.line;
        EXPECT_EQ(point.attribute, CString(t.code)) << t.line;
    }
    // The refused lines lack a field, have one too many, or hold a coordinate that is not a plain
    // number. In the last one, characters follow a carriage return inside the line.
    for (const char* refused : {"ERROR 12\r\n", "P5,3456.789,512.3\r\n", "P5,3456.789,,12.05,T\r\n",
                                "P5,3456.789,512.3,12.05,T,extra\r\n", "P5,inf,512.3,12.05\r\n",
                                "P5,3456.789,512.3x,12.05\r\n", "P5,-,512.3,12.05\r\n",
                                "P5,3456.789,512.3,12.05,TREE\r0000\r\n"})
        EXPECT_FALSE(ParseCoordinateLine(refused, point)) << refused;

    // Five fields are name, code, Y, X, H, so the 100 in fourth place is X.
    ASSERT_TRUE(ParseDownloadRecord("P1,c,200,100,3\r\n", "南方/科力达", point));
    EXPECT_EQ(point.x, CString("100"));
    EXPECT_EQ(point.y, CString("200"));
    EXPECT_EQ(point.attribute, CString("c"));
    // Four fields have no code and give X before Y, so 100 is X here too, although it now comes
    // first. The code "c" of the record before must be gone.
    ASSERT_TRUE(ParseDownloadRecord("P2,100,200,3\r\n", "索佳", point));
    EXPECT_EQ(point.x, CString("100"));
    EXPECT_EQ(point.attribute, CString());
    // An empty height is accepted and stays empty, while "abc" in the same place is refused below.
    ASSERT_TRUE(ParseDownloadRecord("P3,c,200,100,\r\n", "索佳", point));
    EXPECT_EQ(point.h, CString());
    // For 徕卡 the record is read as GSI words and may do without word 83. Word 82 holds 1000
    // millimetres, hence "1.000".
    ASSERT_TRUE(ParseDownloadRecord("*110001+0000000000000001 81..00+0000000000002000 82..00+0000000000001000\r\n",
                                    "徕卡", point));
    EXPECT_EQ(point.x, CString("1.000"));
    // A line of column titles is refused like damaged data, and so is one with only three fields.
    for (const char* refused : {"name,x,y\r\n", "P1,c,200,100,abc\r\n", "P1,c,nan,100,3\r\n", "P1,200,100\r\n"})
        EXPECT_FALSE(ParseDownloadRecord(refused, "索佳", point)) << refused;
    // Leaving out the height is allowed, but a word cut short is not: word 82 has 11 digits where
    // the block needs 16.
    EXPECT_FALSE(ParseDownloadRecord("*110001+0000000000000001 81..00+0000000000002000 82..00+00000000010\r\n",
                                     "徕卡", point));
}

} // namespace
