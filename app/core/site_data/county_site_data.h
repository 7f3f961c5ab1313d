// The county site-data file County.txt: fixed 80-byte records without a header, grouped by state,
// values imperial, -1 for a missing value. The state and county lists and the lookup of one county.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "control_states.h"
#include "prompter.h"

// The nine values of a county, in the order of the file and of every place they travel together.
enum SiteValueIndex { kVMin, kVMax, kViMin, kViMax, kTiMin, kTiMax, kFrostDepth, kSsMin, kSsMax };
using CountySiteValues = std::array<float, 9>;

#pragma pack(push, 1)
struct CountyRecord {
  char State[2];    // two letters, "GA"
  char County[25];  // left-aligned, blank-padded
  float Values[9];  // mph, in, no unit (Ss); little-endian
  char Notes[5];    // one digit a byte, ended by the first non-digit
  char Unused[12];
};
#pragma pack(pop)
static_assert(sizeof(CountyRecord) == 80);

namespace General {

// The state codes, each run of a state once, in file order; the first is selected (its Click
// runs). A file that cannot be read shows the error's description; the list keeps what it got.
void FillStateList(const std::string& path, DropDownList& list, Prompter& prompter);

// The trimmed county names of the first run of the state's records; the first is selected. A
// state not in the file leaves the list empty. Errors end the fill silently.
void FillCountyList(const std::string& path, std::string_view state, DropDownList& list);

// The values and the note references ("1,3", empty for none) of the record of the state and
// county (both exact, the stored name trimmed). False, with the outputs untouched, when the file
// has no such record or cannot be read: a missing pair never takes another county's values.
bool GetCountySiteData(const std::string& path, std::string_view state, std::string_view county,
                       CountySiteValues& values, std::string& notes);

}  // namespace General
