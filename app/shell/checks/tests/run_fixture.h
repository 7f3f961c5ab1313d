// A project window with its run context for the loads and analysis runs: the stand-in installed
// under the names of the outside programs, a scripted strip, host and wait dialog.
#pragma once

#include "build_paths.h"
#include "data_check_fixture.h"
#include "error_strip.h"
#include "file_test.h"
#include "hand_over_files.h"
#include "process.h"
#include "row_commands.h"
#include "run_host.h"
#include "scripted_wait_dialog.h"
#include "vb_rules.h"

#include <chrono>
#include <filesystem>
#include <thread>

namespace fs = std::filesystem;



struct Strip : ErrorStrip {
  void SetStripVisible(bool v) override { shown.push_back(v); }
  void SetStripTitle(std::string_view t) override { title = std::string(t); }
  Workbook& ErrorGrid() override { return grid; }
  void LoadErrorsBin(const std::string& path) override { loaded = path; }
  void LoadErrPelmora(const std::string& path) override { loaded = path; }
  std::vector<bool> shown;
  std::string title, loaded;
  Workbook grid;
};

// The project window's side: a save that may be refused, a loading-file writer that writes a
// marker, and the results views.
struct Host : RunHost {
  void SavePrj(frmPelmora& win, std::int32_t) override {
    ++saves;
    if (saveWorks) win.PrjNew = false;
  }
  std::int32_t CreatePLMF(frmPelmora&, const std::string& path, const PlmWriteOptions& o) override {
    written.push_back(o.ShowProgress);
    WriteBytes(platform::ToPath(path), "PLM");
    return writerResult;
  }
  void ShowNewResults(frmPelmora&, std::int16_t index) override { views.push_back(index); }
  bool saveWorks = true;
  int saves = 0;
  std::int32_t writerResult = 0;
  std::vector<bool> written;
  std::vector<int> views;
};

// A valid self-supporting project (VALUES takes 0 to 100) in its workspace, the stand-in installed
// under every program name the case uses.
struct RunFixture : DataCheckFixture {
  std::int32_t values = 0;
  TempFolder root;
  fs::path programs = root.path() / "programs", user = root.path() / "user";
  Host runHost;
  Strip strip;
  ScriptedWaitDialog wait;
  RunContext run{runHost, context, strip, {platform::FromPath(programs), platform::FromPath(user)}, prompter, wait};

  RunFixture() {
    fs::create_directories(programs);
    fs::create_directories(user);
    table("SETTINGS", {{"999"}});
    table("LATTICE PANEL GEOMETRY", {{"X", "1", "1", "0", "10"}});
    table("LATTICE MAST MATERIALS", {{"0", "10"}});
    values = table("VALUES", {{"1", "2", "3"}});
    win.TblInfoList = {bounded("SETTINGS", 1), record("LATTICE PANEL GEOMETRY", 5), bounded("LATTICE MAST MATERIALS", 2),
                       bounded("VALUES", 3)};
    win.PrjNew = false;
  }
  ~RunFixture() override { platform::SetWaitPump(nullptr); }
  // The first wait for a program enters the value into VALUES as a cell's end enters it: the wait
  // lets the window's events run.
  void EnterWhileTheProgramRuns(double value) {
    platform::SetWaitPump([this, value] {
      if (!entered) {
        win.bvGenTbls.SetNumberSRC(values, 3, 1, value);
        ClearTableChangeFlags(win);
        entered = true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    });
  }
  bool entered = false;
  void Install(const std::string& name) { fs::copy_file(STAND_IN_PROGRAM, programs / (name + ".EXE")); }
  void Script(const std::string& text) { WriteBytes(user / "STANDIN.TXT", text); }
  std::string Config() const { return ReadBytes(user / "CONFIG.GUY"); }
  // The project's file of the extension as the file system names it, and as the program does.
  fs::path FilePath(const char* ext) const { return workspace.path() / (std::string("Tower") + ext); }
  std::string File(const char* ext) const { return FilePath(ext).string(); }
  std::string FileText(const char* ext) const { return platform::FromPath(FilePath(ext)); }
  std::vector<std::string> Texts() const {
    std::vector<std::string> t;
    for (const auto& p : prompter.prompts()) t.push_back(p.text);
    return t;
  }
};

