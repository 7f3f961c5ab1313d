#include "antenna_search_box.h"

#include "database_listing.h"
#include "form_errors.h"
#include "panel_antennas.h"
#include "path_helpers.h"
#include "text_helpers.h"

#include <unordered_set>

namespace {
constexpr std::string_view kSearchForm = "dlgAntennaSearch";
constexpr int kSearchEnterKey = 13, kSearchEscKey = 27, kSearchFirstArrow = 37, kSearchLastArrow = 40;
}  // namespace

dlgAntennaSearch::dlgAntennaSearch(Prompter& prompter, AntennaDatabaseFolders folders)
    : prompter_(prompter), folders_(std::move(folders)) {}

void dlgAntennaSearch::Form_Load() {
  TrappedInForm(prompter_, "Form_Load", kSearchForm, [&] {
    loadingShown = true;
    isExpand = false;
    antNames_.clear();
    listed.clear();
    for (const bool user : {false, true}) {
      DatabaseListing listing;
      modDataToColeection::loadExternalDB(prompter_, folders_, listing, user, dbType, "txt");
      antNames_.insert(antNames_.end(), listing.fileNames.begin(), listing.fileNames.end());
    }
    // A name in both databases (a user's copy of a shipped entry) is one cell value: offered once.
    std::unordered_set<std::string> offered;
    for (auto& name : antNames_) {
      if (FileFunctions::CleanString(name, false).empty()) {
        name.clear();
        continue;
      }
      name = CommonFunctions::GetFileTitle(name);
      if (!offered.insert(ComparisonForm(name)).second) {
        name.clear();
        continue;
      }
      listed.push_back(name);
    }
  });
  loadingShown = false;
}

void dlgAntennaSearch::cmbAntennas_KeyUp(int keyCode) {
  if (keyCode == kSearchEnterKey || (keyCode >= kSearchFirstArrow && keyCode <= kSearchLastArrow)) return;
  TrappedInForm(prompter_, "cmbAntennas_KeyUp", kSearchForm, [&] {
    const std::string typed = ComparisonForm(text);
    listed.clear();
    for (const auto& name : antNames_)
      if (!name.empty() && (typed.empty() || ComparisonForm(name).find(typed) != std::string::npos))
        listed.push_back(name);
  });
}

void dlgAntennaSearch::cmbAntennas_KeyPress(std::int16_t KeyAscii) {
  if (KeyAscii == kSearchEnterKey && !text.empty()) accept();
  else if (KeyAscii == kSearchEscKey) Form_QueryUnload();
}

void dlgAntennaSearch::cmbAntennas_DblClick(int item) {
  if (item >= 0 && item < static_cast<int>(listed.size())) text = listed[static_cast<std::size_t>(item)];
  cmbAntennas_KeyPress(kSearchEnterKey);
}

void dlgAntennaSearch::picExpand_Click() {
  isExpand = true;
  hidden = true;
}

void dlgAntennaSearch::Form_QueryUnload() {
  selectedAnt.clear();
  hidden = true;
}

void dlgAntennaSearch::accept() {
  selectedAnt = text;
  hidden = true;
}
