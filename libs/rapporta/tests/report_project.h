// A project written with the loading-file library in a folder of its own, which is also the
// workspace and the program folder of a report on it.
#pragma once

#include "file_test.h"
#include "ladrix_test/reference_folder.h"
#include "ladrixc/ladrixc.h"
#include "recorded_messages.h"
#include "report_state.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

class ReportFile : public RecordedMessages {
protected:
  void SetUp() override {
    RecordedMessages::SetUp();
    writeProject(std::string(40, 'T') + "{x}\\y" + std::string(40, 'Z'), "  ACME {West}  \\ Tower\tCo ");
    state.WorkspaceDirectory = folderText;
    state.BRVProjectFilePath = projectText;
    state.BrevantholeAppPath = folderText;
    state.ReportFileName = "Site 7";
    state.OpenReport = [this](const std::string& path) { opened.push_back(path); };
  }
  void TearDown() override {
    DeleteObj();
    RecordedMessages::TearDown();
  }
  // The project's title and metadata, and whatever more the rows write.
  void writeProject(const std::string& title, const std::string& client, const std::function<int32_t()>& rows = {},
                    const std::string& comment = "") {
    const std::string folder = refs.text();
    ASSERT_EQ(createCLadrix(project.c_str(), folder.c_str(), folder.c_str(), "I", 0, 0, 0, 0, "I", 0), 0);
    SetDataValidate(1);
    ASSERT_EQ(WriteFileVersion(211) | WriteProjType(1) | WriteProjectTitle(title.c_str()) |
                  WriteMetaData("Ridge", "7", "Owner", "Fab", "Inst", client.c_str(), "Canada", "2001-05-03",
                                "2020-02-02", comment.c_str()),
              0);
    if (rows) {
      ASSERT_EQ(rows(), 0);
    }
    DeleteObj();
  }
  std::string report() const {
    std::ifstream in(std::filesystem::path(refs.text()) / "Site 7.rtf", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  ladrix_test::ReferenceFolder refs;
  std::string project = refs.file("site.BRV");  // as the file system spells it, for the store
  // The folder and the project as the report takes them, in the program's text.
  std::string folderText = platform::FromPath(refs.dir().path()) + "/";
  std::string projectText = platform::FromPath(refs.dir().path() / "site.BRV");
  ReportState state;
  std::vector<std::string> opened;
};

