// A project file written through the loading-file library the way a project save writes one, and
// a project window over the shipped catalogue that opens it with a recording opener.
#pragma once

#include "load_plm_file.h"
#include "file_test.h"
#include "pelmora.h"
#include "program_catalogue.h"
#include "opening_services.h"
#include "scripted_prompter.h"
#include "scripted_wait_dialog.h"
#include "workbook.h"

#include "ladrix_test/reference_folder.h"
#include "ladrix_test/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace loading_test {

// The standard numbers of the file header.
enum StandardNumber : std::int32_t { kU = 1, kG = 2, kC = 3, kA = 4, kI = 5, kC12 = 6, kH = 7, kA1170 = 8, kC18 = 9 };

class RecordingOpening final : public OpeningServices {
public:
  explicit RecordingOpening(std::string folder) : folder_(std::move(folder)) {}
  dlgWait& Wait() override { return wait; }
  std::string UserAppDir() const override { return folder_; }
  std::string ProgramDir() const override { return folder_; }
  std::string FileNameToPrjName(std::string_view fileName) const override { return "name of " + std::string(fileName); }
  bool CheckAllTbls(frmPelmora&, bool WriteToFl, bool ShowMsgs, bool isBRVcheck, bool isISCalcCheck) override {
    checks.push_back({WriteToFl, ShowMsgs, isBRVcheck, isISCalcCheck});
    return true;
  }
  bool LoadInspectionTbls(frmPelmora&) override {
    ++inspectionLoads;
    return true;
  }
  bool LoadBCAFile(frmPelmora&, const std::string& path, std::string&, std::string&) override {
    cableNetworkPaths.push_back(path);
    return true;
  }

  ScriptedWaitDialog wait;
  std::vector<std::vector<bool>> checks;
  int inspectionLoads = 0;
  std::vector<std::string> cableNetworkPaths;

private:
  std::string folder_;
};

// A data sheet of a workbook, by title: rows below the headings.
struct SheetRows {
  Workbook& book;
  std::int32_t sheet;
  std::int32_t fixed;
  std::int32_t rows() const;  // rows below the headings, the spare one included
  double number(std::int32_t r, std::int32_t c) const;
  std::string text(std::int32_t r, std::int32_t c) const;
  std::string comment(std::int32_t r) const;
  bool isComment(std::int32_t r) const;
};

struct ProjectFile : ::testing::Test {
  ladrix_test::ReferenceFolder refs;
  ladrix_test::TempDir dir;
  std::string path = platform::FromPath(dir.path() / "Tower 1.krx");  // the program's text
  ScriptedPrompter prompter;
  std::unique_ptr<ProgramCatalogue> catalogue;
  std::unique_ptr<frmPelmora> win;
  RecordingOpening opening{platform::FromPath(refs.dir().path())};
  std::string standard = "keep";
  std::string units;

  // Starts the file; header values and rows follow through the flat calls, then Close.
  void Create(std::int32_t standardNumber, std::int32_t towerType, std::int32_t version = 700);
  // A load case as a project save starts one: its title and keep flag.
  void LoadCase(const char* title, std::int16_t keep = 0);
  void Close();
  // A fresh window of the edition over the shipped catalogue.
  frmPelmora& Window(std::int16_t edition = 0);
  bool Open(std::int16_t edition = 0);
  SheetRows Sheet(std::string_view title, std::int32_t loadCase = 0);
};

std::string ReadBytes(const std::string& path);

}  // namespace loading_test
