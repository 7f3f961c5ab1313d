/*
 * Reads and writes the table tree's width as one per-user value, with the same section and key on
 * both paths, so that a load finds what the last save stored. A std::exception on either path ends
 * in a message instead of reaching the caller.
 */
#include "tree_width_setting.h"

#include "error_report.h"
#include "vb_rules.h"

#include <exception>
#include <string>

namespace {
constexpr std::string_view kSection = "MainForm";
constexpr std::string_view kKey = "TblListSplitWidth";
constexpr std::int32_t kNarrowestTree = 1000;
}  // namespace

void LoadSplitterTVWidth(Registry& registry, Prompter& prompter, std::string_view appTitle, std::int32_t& width) {
  try {
    const std::string stored = registry.GetSetting(appTitle, kSection, kKey);
    if (stored.empty()) return;
    // CLng refuses text that is not a number, as the stored value must be one.
    const std::int32_t value = VB::CLng(std::string_view(stored));
    // Assigned only once the conversion has succeeded, so refused text leaves the caller's
    // default; a stored 640 becomes 1000, a stored 2400 stays.
    width = value < kNarrowestTree ? kNarrowestTree : value;
  } catch (const std::exception& e) {
    ShowStandardError(prompter, e, "LoadSplitterTVWidth", CodeUnit::Form, "frmPelmora");
  }
}

void SaveSplitterTVWidth(Registry& registry, Prompter& prompter, std::string_view appTitle, std::int32_t width) {
  try {
    registry.SaveSetting(appTitle, kSection, kKey, std::to_string(width));
  } catch (const std::exception& e) {
    ShowStandardError(prompter, e, "SaveSplitterTVWidth", CodeUnit::Form, "frmPelmora");
  }
}
