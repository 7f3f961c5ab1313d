/*
 * Keeps a window's run flags in step with what happens to the project, and carries six of them
 * over in a small text file. An event is looked up in a rule table whose bit masks say which flags
 * to set and clear; the result goes back to the window through the module-level accessors. Loading
 * and saving use the same accessors and one shared list of member pointers, so the word order in
 * the file is the order of that list.
 */
#include "run_state.h"

#include "file_system.h"
#include "file_test.h"
#include "path_helpers.h"
#include "project_names.h"
#include "text_helpers.h"
#include "vb_rules.h"
#include "window_services.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;

using Field = bool TrackFlags::*;

// The flags the run-state file keeps, in its order.
constexpr std::array<Field, 6> kStored{&TrackFlags::WasSaved,    &TrackFlags::HadDataCheck,
                                       &TrackFlags::DataIsOk,    &TrackFlags::HadLoadCalc,
                                       &TrackFlags::LoadCalcIsOk, &TrackFlags::HadAnalysisRun};

// Bit n stands for entry n of kByBit, so a new flag needs its bit, its entry there at the same
// place, and a wider kAll.
enum : unsigned {
  kNotImpor = 1u << 0,
  kSaved = 1u << 1,
  kChecked = 1u << 2,
  kDataOk = 1u << 3,
  kLoads = 1u << 4,
  kLoadsOk = 1u << 5,
  kAnalysis = 1u << 6,
  kAll = 0x7Fu,
};

constexpr std::array<Field, 7> kByBit{&TrackFlags::NotImporWasSaved, &TrackFlags::WasSaved,
                                      &TrackFlags::HadDataCheck,     &TrackFlags::DataIsOk,
                                      &TrackFlags::HadLoadCalc,      &TrackFlags::LoadCalcIsOk,
                                      &TrackFlags::HadAnalysisRun};

struct EventRule {
  RunEvent event;
  unsigned set;
  unsigned clear;
  Field result;  // takes the event's outcome, or none
};

// No rule sets NotImporWasSaved. Some rules clear a "Had" flag and leave its outcome alone:
// LoadCaseChanged clears HadDataCheck but not DataIsOk, so an outcome flag by itself does not tell
// that the check is current.
constexpr std::array<EventRule, 14> kRules{{
    {RunEvent::WindowCreated, kSaved, kAll & ~kSaved, nullptr},
    {RunEvent::ProjectSaved, kSaved, 0, nullptr},
    {RunEvent::CellEdited, 0, kSaved | kChecked | kDataOk | kLoads | kAnalysis, nullptr},
    {RunEvent::CommentTyped, 0, kSaved, nullptr},
    {RunEvent::HeaderChanged, 0, kSaved | kLoads | kAnalysis, nullptr},
    {RunEvent::LoadCaseChanged, 0, kSaved | kChecked | kLoads | kAnalysis, nullptr},
    {RunEvent::RowAdded, 0, kChecked, nullptr},
    {RunEvent::AttachmentsChanged, 0, kSaved, nullptr},
    {RunEvent::MainRowCommand, 0, kAll, nullptr},
    {RunEvent::DataChecked, kChecked, 0, &TrackFlags::DataIsOk},
    {RunEvent::LoadsCalculated, kLoads, 0, &TrackFlags::LoadCalcIsOk},
    {RunEvent::AnalysisRun, kAnalysis, 0, nullptr},
    {RunEvent::GuyTensionsRead, 0, kLoads, nullptr},
    {RunEvent::InspectionReported, kLoads, 0, nullptr},
}};

// The six words of the first line, or none when the line does not hold six truth values.
std::optional<std::array<bool, 6>> ReadStoredWords(const fs::path& path) {
  // Binary mode keeps the CR in the line on every platform; it is cut off below, together with
  // anything after a comma.
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string line;
  std::getline(in, line);
  if (in.bad()) return std::nullopt;
  line = line.substr(0, line.find_first_of(",\r"));
  std::vector<std::string> words;
  General::SplitString(General::TrimBlanksTabs(line), " ", words, true);
  if (words.size() < kStored.size()) return std::nullopt;
  std::array<bool, 6> values{};
  // One bad word rejects the whole line, so the caller never sees a half-read set.
  try {
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = VB::CBool(words[i]);
  } catch (const VB::Error&) {
    return std::nullopt;
  }
  return values;
}

}  // namespace

namespace General {

TrackFlags GetTrackFlags(const frmPelmora& win) {
  TrackFlags f;
  ::GetTrackFlags(win, f.WasSaved, f.NotImporWasSaved, f.HadDataCheck, f.DataIsOk, f.HadLoadCalc,
                  f.LoadCalcIsOk, f.HadAnalysisRun);
  return f;
}

// The call passes WasSaved before NotImporWasSaved, the reverse of their order in the record. All
// are bool, so the compiler would not notice a swap.
void SetTrackFlags(frmPelmora& win, const TrackFlags& f) {
  ::SetTrackFlags(win, f.WasSaved, f.NotImporWasSaved, f.HadDataCheck, f.DataIsOk, f.HadLoadCalc,
                  f.LoadCalcIsOk, f.HadAnalysisRun);
}

std::optional<std::string> FlgFilePath(const frmPelmora& win) {
  if (VB::Trim(win.PrjWorkspace).empty()) return std::nullopt;
  std::string name = MRegistry::EscapePrjName(win.prjName);
  AddFileExtension(name, ".FLG");
  return platform::FromPath(platform::ToPath(win.PrjWorkspace) / platform::ToPath(name));
}

void LoadFlgFile(frmPelmora& win) {
  TrackFlags flags{.NotImporWasSaved = true, .WasSaved = true};
  const auto path = FlgFilePath(win);
  std::error_code ec;
  // On failure file_size returns the largest possible value, which passes the test for > 0; ec
  // therefore has to be tested after it. A file whose size cannot be read counts as missing.
  if (path && FileExists(*path) && fs::file_size(platform::ToPath(*path), ec) > 0 && !ec) {
    const auto words = ReadStoredWords(platform::ToPath(*path));
    if (!words) return;
    // NotImporWasSaved is not stored, so it stays true from the defaults after a successful load.
    for (std::size_t i = 0; i < kStored.size(); ++i) flags.*kStored[i] = (*words)[i];
  }
  SetTrackFlags(win, flags);
}

void SaveFlgFile(const frmPelmora& win) {
  const auto path = FlgFilePath(win);
  if (!path) return;
  TrackFlags flags = GetTrackFlags(win);
  if (!flags.WasSaved) flags = TrackFlags{.WasSaved = true};
  std::string line;
  for (const Field f : kStored) line += std::string(line.empty() ? "" : " ") + (flags.*f ? "True" : "False");
  line += "\r\n";

  // The new file is written beside the old one and replaces it only when complete.
  const fs::path target = platform::ToPath(*path);
  fs::path scratch = target;
  // "Mast.FLG" gets the scratch name "Mast.FLG.new" in the same folder, so the rename need not
  // cross file systems.
  scratch += ".new";
  {
    std::ofstream out(scratch, std::ios::binary | std::ios::trunc);
    if (!out) return;
    out << line;
    // Closing here flushes the text while the stream can still be asked for errors; the destructor
    // would hide a full disk, and the rename would then replace a good file with a cut one.
    out.close();
    if (!out) {
      std::error_code ec;
      fs::remove(scratch, ec);
      return;
    }
  }
  std::error_code ec;
  fs::rename(scratch, target, ec);
  if (ec) fs::remove(scratch, ec);
}

}  // namespace General

// Works on a copy and leaves it unchanged for an event without a rule. The outcome is written
// after the masks, and ok matters only for rules with a result: LoadsCalculated with ok false sets
// HadLoadCalc and clears LoadCalcIsOk.
TrackFlags AfterRunEvent(TrackFlags flags, RunEvent event, bool ok) {
  for (const EventRule& rule : kRules) {
    if (rule.event != event) continue;
    for (std::size_t bit = 0; bit < kByBit.size(); ++bit) {
      if (rule.set & (1u << bit)) flags.*kByBit[bit] = true;
      if (rule.clear & (1u << bit)) flags.*kByBit[bit] = false;
    }
    if (rule.result) flags.*rule.result = ok;
  }
  return flags;
}

void RecordRunEvent(frmPelmora& win, RunEvent event, bool ok) {
  General::SetTrackFlags(win, AfterRunEvent(General::GetTrackFlags(win), event, ok));
}
