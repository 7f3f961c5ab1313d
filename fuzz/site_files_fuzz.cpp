// The readers of the site data files, each given the input as it stands: the county site-data file
// (state list, county list, lookup), the county converter's text table and the country list. None
// of them may fail on any input.

#include <filesystem>

#include "country_list.h"
#include "county_file_builder.h"
#include "county_site_data.h"
#include "fuzz_input.h"
#include "length_limit.h"
#include "scripted_prompter.h"

// Lines far beyond libFuzzer's default of 4 KB: a reader slower than linear shows only on long ones
// (a 32 KB FORMAT, a 64 KB data line, a county table's line of many words).
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::limitLength(argc, argv, 128 * 1024);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input = fuzz::bytesOf(data, size);
  const uint8_t reader = fuzz::takeByte(input);
  switch (reader % 3) {
    case 0: {
      const std::string path = fuzz::folder().write("County.txt", input);
      ScriptedPrompter prompter;
      DropDownList states, counties;
      General::FillStateList(path, states, prompter);
      General::FillCountyList(path, states.Text(), counties);
      CountySiteValues values{};
      std::string notes;
      General::GetCountySiteData(path, states.Text(), counties.Text(), values, notes);
      break;
    }
    case 1: {
      const std::string table = fuzz::folder().write("tbls.txt", input);
      ScriptedPrompter prompter;
      General::BuildCountyFile(table, fuzz::folder().file("county.txt"), prompter);
      break;
    }
    default:
      General::ReadCountryList(fuzz::folder().write("Country.lst", input));
      break;
  }
  return 0;
}
