// A window host for the opening tests: owns the windows it makes, keeps a log of the calls, and
// stands in for the loader and the save with a one-line project file "standard units tower
// load-cases kind" (a file whose first word is "bad" is not read).
#pragma once

#include "open_windows.h"
#include "file_test.h"
#include "pelmora.h"
#include "project_names.h"
#include "project_window_opener.h"
#include "temp_folder.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

class FakeWindowHost : public ProjectWindowOpener {
public:
  FakeWindowHost(Prompter& prompter, const CatalogueLists& catalogue, OpenPrjWindows& open)
      : prompter_(prompter), catalogue_(catalogue), open_(open) {}

  std::vector<std::string> log;
  std::vector<std::unique_ptr<frmPelmora>> windows;
  // The window the set-up dialog makes: its name, or nothing for a cancelled dialog.
  std::optional<std::string> setUpName;
  bool refuseClose = false;
  // Whether the project-wide "GUY GEOMETRY" sheet that every loaded project gets held rows at each
  // save.
  std::vector<bool> guyRowsAtSave;

  frmPelmora& CreateProjectWindow() override {
    windows.push_back(std::make_unique<frmPelmora>(prompter_, catalogue_));
    windows.back()->prjName = "Loading ...";
    log.push_back("create");
    return *windows.back();
  }
  void DiscardProjectWindow(frmPelmora& win) override {
    log.push_back("discard");
    drop(win);
  }
  bool UnloadProjectWindow(frmPelmora& win) override {
    log.push_back("unload " + win.prjName);
    if (refuseClose) return false;
    MRegistry::RemoveOpenPrjForm(open_, win);
    --open_.OpenPrjCount;
    open_.PrjIsOpen = open_.OpenPrjCount > 0;
    drop(win);
    return true;
  }
  void ShowProjectWindow(frmPelmora& win) override { log.push_back("show " + win.prjName); }
  void BeginBusy() override { log.push_back("busy"); }
  void EndBusy() override { log.push_back("idle"); }
  void EnableMenus() override { log.push_back("menus"); }

  bool LoadPLMFile(frmPelmora& win, const std::string& path, std::string& standard,
                   std::string& units) override {
    log.push_back("load");
    std::ifstream in(platform::ToPath(path));
    std::string word;
    in >> word;
    if (word == "bad") return false;
    win.prjStandard = standard = word;
    in >> win.prjUnits >> win.PrjTowerType >> win.PrjNOfLC >> win.PrjType;
    units = win.prjUnits;
    win.bvLCTbls.resize(static_cast<std::size_t>(win.PrjNOfLC));
    win.bvGenTbls.SetSheetName(1, "GUY GEOMETRY");
    win.bvGenTbls.SetNumberRC(4, 1, 1.5);
    return true;
  }
  frmPelmora* RunPrjSetupDialog() override {
    log.push_back("setup");
    if (!setUpName) return nullptr;
    frmPelmora& win = CreateProjectWindow();
    win.prjName = *setUpName;
    win.prjStandard = "G";
    win.PrjTowerType = 1;
    return &win;
  }
  bool SavePrj(frmPelmora& win, std::int32_t SaveType, std::string_view, bool) override {
    log.push_back("save " + std::to_string(SaveType) + " " + win.prjName);
    win.bvGenTbls.SetSheet(1);
    guyRowsAtSave.push_back(win.bvGenTbls.SheetName(1) == "GUY GEOMETRY" && win.bvGenTbls.NumberRC(4, 1) != 0);
    std::ofstream out(
        platform::ToPath(win.PrjWorkspace + "/" + MRegistry::PrjFileName(prompter_, win.prjName, win.PrjType)));
    out << win.prjStandard << ' ' << win.prjUnits << ' ' << win.PrjTowerType << ' ' << win.PrjNOfLC << ' '
        << win.PrjType;
    win.PrjNew = false;
    return true;
  }
  void AddLoadCaseToPrj(frmPelmora& win, std::int32_t LCnum, const std::string& standard,
                        std::int16_t towerType, const std::string& units) override {
    log.push_back("add load case " + std::to_string(LCnum) + " " + standard + " " +
                  std::to_string(towerType) + " " + units);
    if (refuseLoadCase) return;
    win.bvLCTbls.emplace_back();
    ++win.PrjNOfLC;
  }
  // The window's add refuses, as it does for an 801st load case.
  bool refuseLoadCase = false;
  void TowerStructNodeCollapse(frmPelmora& win) override { log.push_back("structure " + win.prjName); }
  void ShowProjectHeader(frmPelmora&) override { log.push_back("header"); }
  void SetUpFlagsForWindLoad(frmPelmora&) override { log.push_back("wind flags"); }

private:
  void drop(frmPelmora& win) {
    std::erase_if(windows, [&](const auto& w) { return w.get() == &win; });
  }

  Prompter& prompter_;
  const CatalogueLists& catalogue_;
  OpenPrjWindows& open_;
};
