// A report handed to the desktop's program: opened by it when there is one, and when there is
// none the user is told so, with the place of the document.
#include "report_document.h"

#include "file_test.h"
#include "scripted_prompter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The search path of the case: a folder of its own, with or without a stand-in xdg-open that
// writes the argument it got.
struct DesktopPath {
  fs::path dir = fs::temp_directory_path() / ("report_document_" + std::to_string(::getpid()));
  std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  DesktopPath() {
    fs::remove_all(dir);
    fs::create_directories(dir / "bin");
    setenv("PATH", (dir / "bin").c_str(), 1);
  }
  ~DesktopPath() {
    setenv("PATH", oldPath.c_str(), 1);
    fs::remove_all(dir);
  }
  void addOpener() const {
    const fs::path script = dir / "bin" / "xdg-open", got = dir / "got.txt";
    std::ofstream(script) << "#!/bin/sh\nprintf '%s' \"$1\" > \"" << got.native() << ".part\"\n/bin/mv \""
                          << got.native() << ".part\" \"" << got.native() << "\"\n";
    fs::permissions(script, fs::perms::owner_all);
  }
  std::string given() const {
    const fs::path got = dir / "got.txt";
    for (int i = 0; i < 200 && !fs::exists(got); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(got);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

TEST(OpenReportDocument, WithoutAnOpenerTheUserIsToldWhereTheReportIs) {
  const DesktopPath desktop;
  const std::string report = platform::FromPath(desktop.dir / "Site 1.rtf");
  std::ofstream(desktop.dir / "Site 1.rtf") << "{\\rtf1}";
  ScriptedPrompter prompter;
  OpenReportDocument(prompter, report);
  ASSERT_EQ(prompter.prompts().size(), 1u);
  EXPECT_EQ(prompter.prompts()[0].text, "The report " + report +
                                            " cannot be opened: no program to open it was found (xdg-open, of the "
                                            "package xdg-utils). Please open it with a program of your choice.");
  EXPECT_EQ(prompter.prompts()[0].icon, PromptIcon::Exclamation);

  desktop.addOpener();
  OpenReportDocument(prompter, report);
  EXPECT_EQ(desktop.given(), (desktop.dir / "Site 1.rtf").native());  // the opener gets the file system's name
  EXPECT_EQ(prompter.prompts().size(), 1u) << "an opener found says nothing";
}

}  // namespace
