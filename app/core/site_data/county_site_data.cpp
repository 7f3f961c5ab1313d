/*
 * Reads the 80-byte county records through one shared walk, forEachRecord, whose visitor decides
 * when to stop. The two list fills gather their entries first and touch the list only after the
 * file has opened; then they select entry 0, which runs the list's Click. The lookup of one county
 * stops at its first match.
 */
#include "county_site_data.h"

#include "file_test.h"

#include <cstring>
#include <fstream>
#include <functional>

#include "vb_rules.h"

namespace General {

namespace {

// Walks the file's records in order until visit returns false. A short last record reads as far
// as the file goes, the rest zero. False when the file cannot be opened.
bool forEachRecord(const std::string& path, const std::function<bool(const CountyRecord&)>& visit) {
  std::ifstream in(platform::ToPath(path), std::ios::binary);
  if (!in) return false;
  for (;;) {
    CountyRecord record{};
    in.read(reinterpret_cast<char*>(&record), sizeof record);
    if (in.gcount() == 0) break;
    // A partial record is still visited before it ends the walk; a file of whole records ends at
    // the empty read above.
    if (!visit(record) || in.gcount() < static_cast<std::streamsize>(sizeof record)) break;
  }
  return true;
}

// The view points into a record that lives for one visit, so FillStateList stores a string copy.
std::string_view stateOf(const CountyRecord& r) { return {r.State, sizeof r.State}; }

std::string countyOf(const CountyRecord& r) { return VB::Trim(std::string_view(r.County, sizeof r.County)); }

// Note bytes "13" followed by blanks give "1,3"; "x1" gives an empty text.
std::string notesOf(const CountyRecord& r) {
  std::string notes;
  for (const char c : r.Notes) {
    if (c < '0' || c > '9') break;
    if (!notes.empty()) notes += ',';
    notes += c;
  }
  return notes;
}

}  // namespace

void FillStateList(const std::string& path, DropDownList& list, Prompter& prompter) {
  std::vector<std::string> states;
  const bool opened = forEachRecord(path, [&](const CountyRecord& r) {
    if (states.empty() || states.back() != stateOf(r)) states.emplace_back(stateOf(r));
    return true;
  });
  if (!opened) {
    prompter.tell(VB::ErrorDescription(53));
    return;
  }
  list.Clear();
  for (std::string& state : states) list.AddItem(std::move(state));
  if (!list.Items.empty()) list.Select(0);
}

void FillCountyList(const std::string& path, std::string_view state, DropDownList& list) {
  bool inState = false;
  std::vector<std::string> counties;
  const bool opened = forEachRecord(path, [&](const CountyRecord& r) {
    // Records before the state's run are passed over; the first one after it ends the walk, so a
    // later run of the same state is not read.
    if (stateOf(r) != state) return !inState;
    inState = true;
    counties.push_back(countyOf(r));
    return true;
  });
  if (!opened) return;
  list.Clear();
  for (std::string& county : counties) list.AddItem(std::move(county));
  if (!list.Items.empty()) list.Select(0);
}

bool GetCountySiteData(const std::string& path, std::string_view state, std::string_view county,
                       CountySiteValues& values, std::string& notes) {
  bool found = false;
  forEachRecord(path, [&](const CountyRecord& r) {
    if (stateOf(r) != state || countyOf(r) != county) return true;
    std::memcpy(values.data(), r.Values, sizeof r.Values);
    notes = notesOf(r);
    found = true;
    return false;
  });
  return found;
}

}  // namespace General
