// A main window host that records what the logic asked of its window.
#pragma once

#include "main_window.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

// The recording overrides store their argument or bump a counter in a public field, so a test
// drives the window logic and then reads the fields. Caption, menu state and visibility keep the
// last value, while the vectors keep call order. Two fields work the other way: a test sets active
// and refuse to steer the answers.
class FakeMainWindowHost : public MainWindowHost {
public:
  void SetCaption(const std::string& c) override { caption = c; }
  void ApplyMenuState(const MenuState& s) override { shown = s; ++applied; }
  void SetBandVisible(const std::string& key, bool v) override { bands[key] = v; }
  void SetStatusBarVisible(bool v) override { statusBar = v; }
  void SetHelpPanelVisible(bool v) override { helpPanel = v; }
  void ClosePopUpPickers() override { ++pickersClosed; }
  void OpenCurWorkspace(const std::string& ws) override { managerOpened.push_back(ws); }
  void ShowAbout() override { ++about; }
  frmPelmora* ActiveProject() override { return active; }
  bool UnloadProjectWindow(frmPelmora& win) override {
    asked.push_back(&win);
    // The key's presence decides, not its mapped bool, so a refusal ends by erasing the entry.
    return !refuse.count(&win);
  }
  void ShowSplitPane(frmPelmora& win, SplitPane pane) override { panes.emplace_back(&win, pane); }

  std::string caption;
  MenuState shown;
  int applied = 0, pickersClosed = 0, about = 0;
  std::map<std::string, bool> bands;
  bool statusBar = true, helpPanel = false;
  std::vector<std::string> managerOpened;
  frmPelmora* active = nullptr;
  std::vector<frmPelmora*> asked;
  std::map<frmPelmora*, bool> refuse;
  std::vector<std::pair<frmPelmora*, SplitPane>> panes;
};
