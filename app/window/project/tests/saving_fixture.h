// A window in a workspace folder of its own, a prompter answering from a script and a writer that
// writes a small file (the window's name and its standard) or fails as the test says.
#pragma once

#include "fixed_catalogue.h"
#include "file_test.h"
#include "pelmora.h"
#include "save_project.h"
#include "scripted_prompter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

class FileWriter : public ProjectWriter {
public:
  struct Call {
    std::string path, prjName, standard;
    bool showProgress;
  };
  bool fails = false;
  std::vector<Call> calls;
  bool Write(frmPelmora& win, const std::string& path, bool ShowProgress, std::string&, std::int16_t) override {
    calls.push_back({path, win.prjName, win.ConvTargetStd.empty() ? win.prjStandard : win.ConvTargetStd,
                     ShowProgress});
    if (fails) return false;
    std::ofstream(platform::ToPath(path), std::ios::binary) << win.prjName << '\n' << calls.back().standard << '\n';
    return true;
  }
};

inline std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct SavingFixture {
  explicit SavingFixture(std::int16_t edition = 0, std::string folderName = "ws")
      : catalogue(edition),
        root(fs::temp_directory_path() / ("torvaleer_saving_" + std::to_string(::getpid()) + "_" +
                                         std::to_string(++Counter()))),
        workspace(root / folderName),
        saving{writer, [this](const std::string& current) {
                 // The name is typed once; a box that comes back again is given up.
                 preselected = current;
                 return std::exchange(newName, std::string());
               },
               {}} {
    fs::create_directories(workspace);
    win.PrjWorkspace = platform::FromPath(workspace);
    win.prjName = "Mast 1";
    win.prjStandard = "G";
  }
  ~SavingFixture() {
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  static int& Counter() {
    static int n = 0;
    return n;
  }
  void Touch(const std::string& file, const std::string& text = "old") {
    std::ofstream(workspace / file, std::ios::binary) << text;
  }

  ScriptedPrompter prompter;
  FixedCatalogue catalogue;
  frmPelmora win{prompter, catalogue};
  fs::path root, workspace;
  FileWriter writer;
  std::string newName, preselected;
  ProjectSaving saving;
};
