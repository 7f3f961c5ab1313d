// The drawing information file of frmOTN: written whole by Save, read at each activation. Five
// project lines, then the sections that have content, each its name alone on a line and its data
// lines of fields joined by ";"; every line ends with CR LF.
#include "otn_editor.h"

#include "file_system.h"
#include "path_helpers.h"
#include "project_names.h"
#include "prompter.h"
#include "standard_error.h"
#include "text_helpers.h"
#include "vb_rules.h"
#include "workspace_paths.h"

#include <fstream>
#include <iterator>

namespace {

// The values index kSectionNames and are also what read_.section holds, so the two lists must keep
// the same order. Custom comes before notes here, although the tabs run the other way round.
enum OtnSection { kStrength, kBolts, kAntennas, kCustom, kNotes };
constexpr std::array<std::string_view, 5> kSectionNames = {"STRENGTH DATA", "BOLT DATA", "ANTENNA DATA",
                                                           "CUSTOM DATA", "NOTES"};
constexpr std::string_view kLineEnd = "\r\n";

// A field as the file holds it: one blank for an empty or blank text, else the text as it stands.
std::string OtnField(std::string_view text) { return VB::Trim(text).empty() ? std::string(" ") : std::string(text); }

}  // namespace

// Save and load both take the path from here, so they meet in the same file only while prjName
// stays the same.
std::optional<std::filesystem::path> frmOTN::FilePath() const {
  if (curWorkSpace_.empty()) return std::nullopt;
  std::string name = MRegistry::EscapePrjName(prjName);
  General::AddFileExtension(name, ".OTN");
  return mWorkspace::WorkspaceFile(prompter_, curWorkSpace_, name);
}

// A first pass finds the last row with text; rows after it are dropped, while blank rows before it
// are written, because the reader knows a row only by its line count. With rows 1 and 3 filled,
// three data lines follow the header. A grid without text gives no section at all, so the name
// line is left out with it.
std::string frmOTN::saveOtnData(const Workbook& grid, std::string_view header, const std::string* nameLine) const {
  std::int32_t last = 0;
  for (std::int32_t r = 1; r <= grid.MaxRow(); ++r)
    for (std::int32_t c = 1; c <= grid.MaxCol(); ++c)
      if (!VB::Trim(grid.TextRC(r, c)).empty()) last = r;
  if (last == 0) return {};
  std::string text = std::string(header) + std::string(kLineEnd);
  if (nameLine) text += *nameLine + std::string(kLineEnd);
  for (std::int32_t r = 1; r <= last; ++r) {
    // Each column gives a field, empty or not, so field k of a line returns to column k + 1 when
    // placeLine reads it.
    for (std::int32_t c = 1; c <= grid.MaxCol(); ++c) text += (c > 1 ? ";" : "") + OtnField(grid.TextRC(r, c));
    text += kLineEnd;
  }
  return text;
}

// Not const, because the strength pass also changes the form's own fields. The text is built whole
// in memory before cmdSave_Click touches the disk.
std::string frmOTN::fileText() {
  // The units share the first line with the project number: "T-100" with units "SI" becomes "T-100
  // @@SI". placeLine keeps the part before "@@" and does not read the units back.
  std::string text = VB::Trim(txtPI[0]) + " @@" + prjUnits + std::string(kLineEnd);
  for (std::size_t k = 1; k < txtPI.size(); ++k) text += VB::Trim(txtPI[k]) + std::string(kLineEnd);
  bool anyStrength = false;
  for (std::size_t k = 0; k < txtMS.size(); ++k) {
    if (txtMSEnabled[k] && !VB::Trim(txtMS[k]).empty()) anyStrength = true;
    else txtMS[k] = " ";
  }
  if (anyStrength) {
    text += std::string(kSectionNames[kStrength]) + std::string(kLineEnd);
    for (std::size_t k = 0; k < txtMS.size(); ++k) text += (k > 0 ? ";" : "") + txtMS[k];
    text += kLineEnd;
  }
  text += saveOtnData(F1Bolts, kSectionNames[kBolts], nullptr);
  text += saveOtnData(F1Antenna, kSectionNames[kAntennas], nullptr);
  text += saveOtnData(F1Custom, kSectionNames[kCustom], &txtName);
  text += saveOtnData(F1Notes, kSectionNames[kNotes], nullptr);
  return text;
}

bool frmOTN::cmdSave_Click() {
  try {
    const std::optional<std::filesystem::path> path = FilePath();
    // Error 76 is "Path not found" and 75 "Path/File access error"; both reach the user through
    // the handler below, before changed_ is cleared.
    if (!path) throw VB::Error(76);
    // Written beside the old file and renamed over it, so a failure keeps the old one whole.
    if (!platform::ReplaceFileBytes(*path, fileText())) throw VB::Error(75);
  } catch (const std::exception& e) {
    prompter_.tell(StandardErrorText(ErrorOf(e), "cmdSave_Click", CodeUnit::Form, "frmOTN"));
    return false;
  }
  changed_ = false;
  prompter_.tell("Data is saved successfully.", {}, PromptIcon::Information);
  return true;
}

// Handles one line according to what the earlier ones left in read_, so lines must arrive in file
// order. A section name is looked for first, trimmed and in any case, and wins wherever it stands,
// even among the project lines.
void frmOTN::placeLine(std::string_view line) {
  const std::string head = VB::UCase(VB::Trim(line));
  for (std::size_t s = 0; s < kSectionNames.size(); ++s)
    if (head == kSectionNames[s]) {
      read_.section = static_cast<int>(s);
      read_.row = 0;
      // Only the first custom section of the file opens with the category's name.
      read_.customNameNext = s == kCustom && !read_.customNameRead;
      if (s == kCustom) read_.customNameRead = true;
      return;
    }
  // Before the first header the lines fill txtPI in order; a sixth or later one is ignored.
  if (read_.section < 0) {
    if (read_.projectLine >= static_cast<std::int32_t>(txtPI.size())) return;
    std::string field(line);
    const std::size_t mark = field.find("@@");
    if (read_.projectLine == 0 && mark != std::string::npos) field = FileFunctions::CleanString(field.substr(0, mark), false);
    txtPI[static_cast<std::size_t>(read_.projectLine++)] = std::move(field);
    return;
  }
  // Counted before the line is looked at, so a blank line in a grid section still uses up a row.
  ++read_.row;
  // The category's name is taken whole instead of being split, and the count goes back to 0 so
  // that the next line lands in row 1.
  if (read_.customNameNext) {
    txtName = VB::Replace(line, ";", "\t");
    read_.customNameNext = false;
    read_.row = 0;
    return;
  }
  std::vector<std::string> fields;
  General::SplitString(line, ";", fields);
  if (read_.section == kStrength) {
    // A line without ";" gives one field and is passed over. An eighth field raises error 340
    // after the first seven are stored, which ends the reading in loadExistingOTN.
    if (fields.size() == 1) return;
    for (std::size_t k = 0; k < fields.size(); ++k) {
      if (k >= txtMS.size()) throw VB::Error(340, "Control array element '" + std::to_string(k) + "' doesn't exist");
      txtMS[k] = fields[k];
    }
    return;
  }
  Workbook& grid = read_.section == kBolts      ? F1Bolts
                   : read_.section == kAntennas ? F1Antenna
                   : read_.section == kCustom   ? F1Custom
                                                : F1Notes;
  // Rows and fields past the grid's own are left out.
  if (read_.row > grid.MaxRow()) return;
  // A line with fewer fields than the grid has columns leaves the remaining cells as they were.
  for (std::size_t k = 0; k < fields.size() && static_cast<std::int32_t>(k) < grid.MaxCol(); ++k)
    grid.SetTextRC(read_.row, static_cast<std::int32_t>(k) + 1, fields[k]);
}

// Nothing is emptied first: a section absent from the file leaves its fields or grid as they are,
// and an error midway keeps the lines already placed. Both ways out reset loading_.
void frmOTN::loadExistingOTN() {
  try {
    const std::optional<std::filesystem::path> path = FilePath();
    if (!path || !std::filesystem::is_regular_file(*path)) return;
    loading_ = true;
    std::ifstream in(*path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The place of the previous load is still in read_. Without this reset, a second activation
    // would start in the last section and put the project lines there.
    read_ = ReadState{};
    for (std::size_t start = 0; start < text.size();) {
      std::size_t end = text.find('\n', start);
      // A last line without a line end is still placed, and a final line end adds no empty line.
      // Since the file is opened as binary, the CR is taken off by hand, and lines ending in LF
      // alone read the same.
      if (end == std::string::npos) end = text.size();
      std::string_view line(text.data() + start, end - start);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      placeLine(line);
      start = end + 1;
    }
    loading_ = false;
  } catch (const std::exception& e) {
    loading_ = false;
    prompter_.tell(StandardErrorText(ErrorOf(e), "loadExistingOTN", CodeUnit::Form, "frmOTN"));
  }
}
