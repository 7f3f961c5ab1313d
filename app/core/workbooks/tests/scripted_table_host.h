// A TableCommandHost for tests: keeps the menu and toolbar states it is told, counts the calls to
// the other subsystems and marks comment rows as the main window does.
#pragma once

#include "scripted_wait_dialog.h"
#include "table_command_host.h"

#include <array>
#include <map>
#include <string>
#include <vector>

class ScriptedTableHost : public TableCommandHost {
public:
  explicit ScriptedTableHost(Workbook*& commentGrid) : commentGrid_(commentGrid) {}

  void SetMenuItemEnabled(std::string_view item, bool enabled) override { enabled_[std::string(item)] = enabled; }
  void SetMenuItemVisible(std::string_view item, bool visible) override { visible_[std::string(item)] = visible; }
  void SetToolbarButtonEnabled(std::string_view toolbar, std::string_view key, bool enabled) override {
    enabled_[std::string(toolbar) + "." + std::string(key)] = enabled;
  }
  void ShowGridPopup() override { ++popups; }
  void EnableMenus() override { ++menuRecomputes; }
  void CommentWholeLine(bool takeUndo) override {
    commentTookUndo = commentTookUndo || takeUndo;
    Workbook& g = *commentGrid_;
    const std::int32_t r = g.Row();
    g.SetSelection(r, 1, r, g.MaxCol());
    g.SetPattern(1, 0xE0E0E0, 0xE0E0E0);
    g.SetFont(FontChange{.Color = WorkbookColor::Comment});
  }
  dlgWait& Wait() override { return wait; }
  void Beep() override { ++beeps; }
  std::string UserAppDir() const override { return userAppDir; }
  void BookEndEdit(Workbook& grid, std::string& editText, bool& cancel) override {
    endEdits.push_back(editText);
    (void)grid;
    cancel = !refusedEntry.empty() && editText == refusedEntry;
  }
  void CheckPastedEntries(Workbook& grid, std::vector<PastedEntry>& entries) override {
    for (PastedEntry& entry : entries) {
      bool cancel = false;
      BookEndEdit(grid, entry.Text, cancel);
      if (cancel) entry.Verdict = PastedEntry::NotANumber;
    }
  }
  void SynchronizeWork() override { ++syncs; }
  void SelectTblView(std::int16_t index) override { reselected.push_back(index); }
  std::string TblViewTag(std::int16_t index) const override {
    const auto it = viewTags.find(index);
    return it == viewTags.end() ? "0" : it->second;
  }
  bool CheckAllTbls(bool writeToFile, bool showMessages, bool tableCheck, bool calcCheck) override {
    ++fullChecks;
    lastFullCheck = {writeToFile, showMessages, tableCheck, calcCheck};
    return true;
  }
  void CheckTbl(std::int16_t loadCase, std::string_view title) override {
    checked.push_back(std::to_string(loadCase) + ":" + std::string(title));
  }

  bool enabled(const std::string& item) const { return enabled_.at(item); }
  bool visible(const std::string& item) const { return visible_.at(item); }

  ScriptedWaitDialog wait;
  int popups = 0, menuRecomputes = 0, beeps = 0, syncs = 0, fullChecks = 0;
  std::array<bool, 4> lastFullCheck{};
  bool commentTookUndo = false;
  std::vector<std::string> endEdits, checked;
  // The end of an edit refuses this text (none when empty).
  std::string refusedEntry;
  std::vector<std::int16_t> reselected;
  std::map<std::int16_t, std::string> viewTags;
  std::string userAppDir;

private:
  Workbook*& commentGrid_;
  std::map<std::string, bool> enabled_, visible_;
};
