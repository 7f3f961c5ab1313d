/*
 * Supplies the current local time and turns a calendar time into the header's date line.
 */
#include "report_date.h"

#include <cstdio>

namespace modWordAutomation {

std::string ReportDateTime(const std::tm& when) {
  static constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                            "July",    "August",   "September", "October", "November", "December"};
  // A month out of range is shown as January, which keeps the index inside the table. Day 5, month
  // 2, year 124 at 9:07:03 gives "05 March 2024 at: 9:07:03".
  const int month = when.tm_mon < 0 || when.tm_mon > 11 ? 0 : when.tm_mon;
  char text[64];
  std::snprintf(text, sizeof text, "%02d %s %04d at: %d:%02d:%02d", when.tm_mday, kMonths[month],
                when.tm_year + 1900, when.tm_hour, when.tm_min, when.tm_sec);
  return text;
}

std::tm LocalTimeNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

}  // namespace modWordAutomation
