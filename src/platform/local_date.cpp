/*
 * Gives today's date from a replaceable function, or from the system clock while none is set.
 */
#include "platform/local_date.h"

#include <ctime>

namespace {

LocalDateSource g_dateSource = nullptr;

CLocalDate SystemToday()
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

} // namespace

CLocalDate TodayLocalDate()
{
    return g_dateSource ? g_dateSource() : SystemToday();
}

void SetLocalDateSource(LocalDateSource source)
{
    g_dateSource = source;
}
