// An inspection project file written through the loading-file library and opened in the
// inspection edition by the project loader, whose opening loads the inspection tables.
#pragma once

#include "load_inspection_tables.h"
#include "project_file.h"

#include "ladrixc/ladrixc.h"

#include <functional>

namespace inspection_test {

using namespace loading_test;

// The opening the program wires: the inspection tables loaded with the opening's wait dialog.
class InspectionOpening final : public OpeningServices {
public:
  explicit InspectionOpening(std::string folder) : folder_(std::move(folder)) {}
  dlgWait& Wait() override { return wait; }
  std::string UserAppDir() const override { return folder_; }
  std::string ProgramDir() const override { return folder_; }
  std::string FileNameToPrjName(std::string_view fileName) const override { return std::string(fileName); }
  bool CheckAllTbls(frmPelmora&, bool, bool, bool, bool) override { return true; }
  bool LoadInspectionTbls(frmPelmora& win) override {
    loaded = ::LoadInspectionTbls(win, wait);
    return loaded;
  }
  bool LoadBCAFile(frmPelmora&, const std::string&, std::string&, std::string&) override { return false; }

  ScriptedWaitDialog wait;
  bool loaded = false;

private:
  std::string folder_;
};

struct InspectionFile : ProjectFile {
  InspectionOpening inspection{refs.dir().path().string()};

  // A file of an inspection project of the tower type whose rows the body writes.
  void Write(std::int32_t towerType, const std::function<void()>& body) {
    Create(kG, towerType, 300);
    ASSERT_EQ(WriteProjType(1), 0);
    body();
    Close();
  }
  // The file opened in the inspection edition; the opening's messages are none.
  void OpenInspection() {
    Window(1);
    ASSERT_TRUE(LoadPLMFile(*win, inspection, path, standard, units))
        << (prompter.texts().empty() ? "" : prompter.texts().back());
  }
};

}  // namespace inspection_test
