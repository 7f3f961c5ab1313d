// The date and time of a report's header: "dd mmmm yyyy at: h:mm:ss" with English month names.
#pragma once

#include <ctime>
#include <string>

namespace modWordAutomation {

std::string ReportDateTime(const std::tm& when);
std::tm LocalTimeNow();

}  // namespace modWordAutomation
