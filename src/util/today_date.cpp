/*
 * Reads the clock in local time; tm counts months from 0 and years from 1900, hence the additions.
 */
#include "util/today_date.h"

#include <cstdio>
#include <ctime>

namespace veltrano {

std::string TodayMmDdYyyy() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", tm.tm_mon + 1, tm.tm_mday, tm.tm_year + 1900);
    return buf;
}

} // namespace veltrano
