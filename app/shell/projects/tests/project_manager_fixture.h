// A project manager over a fresh edition folder, a settings folder and the reference files the
// file libraries open, with project files written by those libraries.
#pragma once

#include "clipboard.h"
#include "file_test.h"
#include "fixed_catalogue.h"
#include "ladrix_test/reference_folder.h"
#include "ladrix_test/temp_dir.h"
#include "ladrixc/ladrixc.h"
#include "pelmora.h"
#include "project_manager.h"
#include "scripted_prompter.h"
#include "virududc/virududc.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace manager_test {

class TextClipboard : public Clipboard {
public:
  std::string Text() const override { return text; }
  void SetText(std::string_view t) override { text = std::string(t); }
  std::string text;
};

// Records what the logic asked of its window.
class RecordingManagerHost : public ProjectManagerHost {
public:
  void EditNodeLabel(TreeNode& node) override { edited.push_back(node.Text); }
  void EditItemLabel() override { ++itemEdits; }
  void Hide() override { ++hidden; }
  std::vector<std::string> edited;
  int itemEdits = 0, hidden = 0;
};

// Project windows listed as open, named by their projects.
class OpenProjects {
public:
  explicit OpenProjects(Prompter& prompter) : prompter_(prompter) {}
  frmPelmora& Open(OpenPrjWindows& open, const std::string& name) {
    windows_.push_back(std::make_unique<frmPelmora>(prompter_, catalogue_));
    frmPelmora& win = *windows_.back();
    win.prjName = name;
    MRegistry::AddOpenPrjForm(open, win);
    ++open.OpenPrjCount;
    open.PrjIsOpen = true;
    return win;
  }
  void Open(OpenPrjWindows& open, const std::vector<std::string>& names) {
    for (const auto& n : names) Open(open, n);
  }

private:
  Prompter& prompter_;
  FixedCatalogue catalogue_;
  std::vector<std::unique_ptr<frmPelmora>> windows_;
};

struct ProjectFile {
  std::int16_t standard = 2, towerType = 1, projType = 0;
  std::int32_t version = 508;
  std::string title = "  Mast at the ridge  ", location = "Ridge Road", built = "3/4/2019", modified = "5/6/2021";
};

// A project file written by the loading-file library, at a path as the file system spells it.
inline void WriteProjectAt(const ladrix_test::ReferenceFolder& refs, const std::filesystem::path& file,
                           const ProjectFile& p = {}) {
  ASSERT_EQ(createCLadrix(file.c_str(), refs.text().c_str(), refs.text().c_str(), "I", 0, p.standard, p.towerType, 1,
                          "I", 0),
            0);
  EXPECT_EQ(WriteProjType(p.projType), 0);
  EXPECT_EQ(WriteFileVersion(p.version), 0);
  EXPECT_EQ(WriteProjectTitle(p.title.c_str()), 0);
  EXPECT_EQ(WriteMetaData(p.location.c_str(), "", "", "", "", "", "", p.built.c_str(), p.modified.c_str(), ""), 0);
  EXPECT_GE(DeleteObj(), 0);
}

// The same at a path of the program's text.
inline void WriteProject(const ladrix_test::ReferenceFolder& refs, const std::string& path, const ProjectFile& p = {}) {
  WriteProjectAt(refs, platform::ToPath(path), p);
}

// A cable-network project file written by the cable-network library, at a path of the program's text.
inline void WriteCableProject(const std::string& path, const ProjectFile& p = {}) {
  ASSERT_EQ(VirududC::createCVirudud(platform::SystemText(path).c_str(), "", "", "I", 0, 0, 0, -1, "I", 0), 0);
  EXPECT_EQ(VirududC::WriteProjectTitle(p.title.c_str()), 0);
  EXPECT_EQ(VirududC::WriteMetaData(p.location.c_str(), "", "", "", "", "", "", p.built.c_str(), p.modified.c_str(),
                                    ""),
            0);
  EXPECT_GE(VirududC::DeleteObj(), 0);
}

class ManagerFixture {
public:
  ladrix_test::TempDir dir;
  ladrix_test::ReferenceFolder refs;
  ScriptedPrompter prompter;
  Registry registry{dir.path() / "config"};
  TextClipboard clipboard;
  OpenPrjWindows open;
  std::string CurWorkSpace;
  ProjectManagerServices services;
  RecordingManagerHost host;
  std::unique_ptr<dlgProjectManager> dlg;

  ProjectManagerSetup ManagerSetup(std::int16_t edition = 0) const {
    static const char* const kTitles[] = {"TORVALEER", "BREVANTHOLE 3", "QUARVENTILOS"};
    return {kTitles[edition], edition, Edition(), platform::FromPath(refs.dir().path()), platform::FromPath(refs.dir().path())};
  }
  ProjectManagerContext Context(std::int16_t edition = 0) {
    return {ManagerSetup(edition), prompter, registry, &clipboard, open, CurWorkSpace};
  }
  std::string Edition() const { return platform::FromPath(dir.path() / "edition"); }

  dlgProjectManager& Make(std::int16_t edition = 0) {
    std::filesystem::create_directories(dir.path() / "edition");
    dlg = std::make_unique<dlgProjectManager>(Context(edition), services);
    dlg->SetHost(&host);
    return *dlg;
  }

  // A workspace folder under the temporary folder.
  std::string Folder(const std::string& name) const {
    const auto path = dir.path() / name;
    std::filesystem::create_directories(path);
    return platform::FromPath(path);
  }
};

}  // namespace manager_test
