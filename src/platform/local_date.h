#pragma once
// Today's date on the local calendar, from a replaceable source so that a test can fix the day.

struct CLocalDate {
    int year = 0;
    int month = 0;   // 1 to 12
    int day = 0;     // 1 to 31
};

using LocalDateSource = CLocalDate (*)();

CLocalDate TodayLocalDate();
// Replaces the source of today's date; null restores the system clock.
void SetLocalDateSource(LocalDateSource source);
