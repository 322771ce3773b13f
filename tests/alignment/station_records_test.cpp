/*
 * Checks that station records and named points start unset, return to that state on reset and copy
 * without sharing data. Two helpers build a fully evaluated record with three plates on its left
 * side, and a third holds the expected reset state, so the tests compare against the same values.
 * The copy tests change one object afterwards and look for side effects in the other.
 */
#include "alignment/station_records.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The level falls with the offset at the -0.02 crossfall: offset 11.25 gives x = 21.25 and level
// 100 - 0.225 = 99.775. Plates at different offsets therefore differ, and a mixed-up order shows.
CZh::CBk Plate(double width, double offset)
{
    CZh::CBk plate;
    plate.width = width;
    plate.crossfall = -0.02;
    plate.x = 10.0 + offset;
    plate.y = 20.0;
    plate.level = 100.0 - 0.02 * offset;
    plate.offset = offset;
    return plate;
}

// A record as the evaluation leaves it: every field away from its reset value.
CZh EvaluatedRecord()
{
    CZh zh;
    zh.elevation = 101.5;
    zh.grade = 0.012;
    zh.station = 1000123.4;
    zh.x = 3500123.1;
    zh.y = 512345.6;
    zh.centreLevel = 101.4;
    zh.azimuth = 1.2;
    zh.offset = -3.5;
    zh.leftWidth = 11.25;
    zh.rightWidth = 0.0;
    zh.text = "SZY";
    zh.doneFlags = CZh::DoneAll;
    zh.kind = 0x200 | 4;
    zh.sourceIndex = 2;
    zh.indexList.Add(4);
    zh.indexList.Add(7);
    zh.profileCode = 1;
    zh.sideMask = 1;
    zh.leftPlates.Add(Plate(3.75, 3.75));
    zh.leftPlates.Add(Plate(3.75, 7.5));
    zh.leftPlates.Add(Plate(3.75, 11.25));
    return zh;
}

void ExpectReset(const CZh& zh)
{
    // The reset station lies below the -1e9 limit of HasStation, so both checks must agree. Exact
    // comparison suits values that are assigned, not calculated.
    EXPECT_EQ(zh.station, -1e10);
    EXPECT_FALSE(zh.HasStation());
    for (double value : {zh.elevation, zh.grade, zh.x, zh.y, zh.centreLevel, zh.azimuth, zh.offset,
                         zh.leftWidth, zh.rightWidth})
        EXPECT_EQ(value, 0.0);
    EXPECT_TRUE(zh.text.IsEmpty());
    EXPECT_EQ(zh.doneFlags, 0);
    EXPECT_EQ(zh.kind, 0);
    EXPECT_EQ(zh.sourceIndex, -3);
    EXPECT_EQ(zh.profileCode, -3);
    EXPECT_EQ(zh.sideMask, 3);
    EXPECT_EQ(zh.indexList.GetSize(), 0);
    EXPECT_EQ(zh.leftPlates.GetSize(), 0);
    EXPECT_EQ(zh.rightPlates.GetSize(), 0);
}

TEST(StationRecord, FreshAndResetRecordsAreUnset)
{
    ExpectReset(CZh());
    CZh zh = EvaluatedRecord();
    zh.Reset();
    ExpectReset(zh);
}

TEST(StationRecord, StationCountsOnlyAboveMinusOneBillion)
{
    CZh zh;
    // The limit itself is still unset; one metre above it counts as a station.
    zh.station = -1e9;
    EXPECT_FALSE(zh.HasStation());
    zh.station = -999999999.0;
    EXPECT_TRUE(zh.HasStation());
}

// Guards against a copy that shares or drops plates: the copy's lists must be its own.
TEST(StationRecord, CopiesAreDeepAndIndependent)
{
    const CZh source = EvaluatedRecord();
    CZh copy(source);
    CZh assigned;
    assigned.rightPlates.Add(Plate(1.0, 1.0));  // stale content the assignment must replace
    assigned = source;

    for (const CZh* zh : {&copy, &assigned}) {
        EXPECT_EQ(zh->station, source.station);
        EXPECT_EQ(zh->centreLevel, source.centreLevel);
        EXPECT_EQ(zh->offset, source.offset);
        EXPECT_EQ(zh->text, "SZY");
        EXPECT_EQ(zh->doneFlags, 15);
        EXPECT_EQ(zh->kind, 0x204);
        EXPECT_EQ(zh->sourceIndex, 2);
        EXPECT_EQ(zh->profileCode, 1);
        EXPECT_EQ(zh->sideMask, 1);
        // ASSERT ends the test on a wrong count, so the index below never reaches past the list.
        ASSERT_EQ(zh->indexList.GetSize(), 2);
        EXPECT_EQ(zh->indexList[1], 7);
        ASSERT_EQ(zh->leftPlates.GetSize(), 3);
        // The source has no right plates, so a count of 0 shows that the assignment removed the
        // stale one.
        EXPECT_EQ(zh->rightPlates.GetSize(), 0);
        EXPECT_EQ(zh->leftPlates[2].offset, 11.25);
        EXPECT_EQ(zh->leftPlates[2].level, source.leftPlates[2].level);
    }

    // Edits an element, a list's length and the text, since each could be shared separately.
    copy.leftPlates[0].width = 99.0;
    copy.leftPlates.RemoveAt(1);
    copy.indexList[0] = -1;
    copy.text = "QD";
    EXPECT_EQ(source.leftPlates.GetSize(), 3);
    EXPECT_EQ(source.leftPlates[0].width, 3.75);
    EXPECT_EQ(source.indexList[0], 4);
    EXPECT_EQ(source.text, "SZY");
    EXPECT_EQ(assigned.leftPlates[0].width, 3.75);
}

TEST(StationRecord, CopyReturnsTheRecordAndSurvivesSelfCopy)
{
    CZh zh = EvaluatedRecord();
    // A copy that emptied its own lists before reading the source would end with none here.
    CZh& result = zh.Copy(zh);
    EXPECT_EQ(&result, &zh);
    EXPECT_EQ(zh.leftPlates.GetSize(), 3);
    EXPECT_EQ(zh.indexList.GetSize(), 2);
}

TEST(StationRecord, ArraysOfRecordsCopyDeeply)
{
    CArray<CZh, CZh> list;
    list.Add(EvaluatedRecord());
    CArray<CZh, CZh> other;
    other.Copy(list);
    // Reaches through two levels, array and record, so copying only the outer array's records
    // shallowly would change the first list too.
    other[0].leftPlates[0].width = 0.5;
    EXPECT_EQ(list[0].leftPlates[0].width, 3.75);
}

TEST(NamedPoint, DefaultHasNoCoordinatesAndCopiesAllFields)
{
    const CPtEx empty;
    EXPECT_TRUE(empty.name.IsEmpty());
    EXPECT_TRUE(empty.code.IsEmpty());
    // NaN equals nothing, itself included, so EXPECT_EQ could not check these fields.
    EXPECT_TRUE(std::isnan(empty.x) && std::isnan(empty.y) && std::isnan(empty.z));
    EXPECT_FALSE(empty.x == empty.x);  // every comparison with an unset coordinate is false

    CPtEx point;
    point.name = "控制点1";
    point.code = "GPS";
    point.x = 1.0;
    point.y = 2.0;
    point.z = 3.0;
    CPtEx copy(point);
    point.name = "JD2";
    EXPECT_EQ(copy.name, "控制点1");
    EXPECT_EQ(copy.code, "GPS");
    EXPECT_EQ(copy.x, 1.0);
    EXPECT_EQ(copy.y, 2.0);
    EXPECT_EQ(copy.z, 3.0);
}

} // namespace
