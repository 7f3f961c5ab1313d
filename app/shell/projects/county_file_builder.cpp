#include "county_file_builder.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "county_site_data.h"
#include "error_report.h"
#include "text_helpers.h"
#include "vb_rules.h"

namespace General {

namespace {

bool isSectionStart(const std::string& line) { return VB::UCase(VB::Trim(line)) == "FORMATTED TABLE"; }

bool isSectionEnd(const std::string& line) {
  return !VB::Trim(line).empty() && VB::InStr(line, "deleted", VB::Compare::Text) > 0;
}

void putText(char* field, size_t size, std::string_view text) {
  std::memset(field, ' ', size);
  std::memcpy(field, text.data(), std::min(size, text.size()));
}

float valueOf(const std::string& word) {
  if (word == "-") return -1.0f;
  return VB::CSng(VB::CDbl(word));
}

// One county line into its record; the state and name are kept before a value can fail, so that
// the error names the county.
void convertLine(const std::string& line, CountyRecord& record, std::string& state, std::string& name) {
  std::vector<std::string> words;
  SplitString(line, " ", words, true);
  state = VB::Trim(words.at(0));
  putText(record.State, sizeof record.State, state);
  // The name runs to the first word that opens with a digit or is "-", the first value.
  size_t at = 1;
  while (at + 1 < words.size()) {
    const std::string word = VB::UCase(VB::Trim(words[at]));
    if (word == "-" || (!word.empty() && word[0] >= '0' && word[0] <= '9')) break;
    name += (name.empty() ? "" : " ") + words[at];
    ++at;
  }
  if (name.empty()) throw VB::Error(9);
  putText(record.County, sizeof record.County, VB::Trim(name));
  float values[9];  // the record's fields are unaligned: filled apart, then copied in
  for (float& value : values) value = valueOf(words.at(at++));
  std::memcpy(record.Values, values, sizeof values);
  size_t notes = 0;
  for (; at < words.size(); ++at) {
    std::string word = words[at];
    if (!word.empty() && word.back() == ',') word.pop_back();
    if (word.size() != 1 || word[0] < '0' || word[0] > '9' || notes == sizeof record.Notes) throw VB::Error(13);
    record.Notes[notes++] = word[0];
  }
}

void reportFailure(Prompter& prompter, const std::string& state, const std::string& name, const VB::Error& error) {
  prompter.tell("Error load: " + state + " " + VB::Trim(name));
  prompter.tell(error.description());
}

}  // namespace

bool BuildCountyFile(const std::string& tablePath, const std::string& countyPath, Prompter& prompter) {
  std::string records, state, name;
  try {
    std::ifstream in(tablePath);
    if (!in) throw VB::Error(53);
    std::string line;
    bool inSection = false;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!inSection) {
        inSection = isSectionStart(line);
        continue;
      }
      if (isSectionEnd(line)) {
        inSection = false;
        continue;
      }
      CountyRecord record{};
      std::memset(record.Notes, ' ', sizeof record.Notes);
      state.clear();
      name.clear();
      convertLine(line, record, state, name);
      records.append(reinterpret_cast<const char*>(&record), sizeof record);
    }
    const std::string partial = countyPath + ".new";
    {
      std::ofstream out(partial, std::ios::binary | std::ios::trunc);
      out.write(records.data(), static_cast<std::streamsize>(records.size()));
      if (!out.flush()) throw VB::Error(75);
    }
    std::filesystem::rename(partial, countyPath);
    return true;
  } catch (const std::out_of_range&) {
    reportFailure(prompter, state, name, VB::Error(9));
  } catch (const std::exception& e) {
    reportFailure(prompter, state, name, ErrorOf(e));
  }
  return false;
}

}  // namespace General
