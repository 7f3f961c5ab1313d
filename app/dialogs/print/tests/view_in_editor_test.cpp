#include "view_in_editor.h"

#include "file_test.h"
#include "scripted_prompter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct EditorFolder : ::testing::Test {
  // One folder per case: ctest runs the cases side by side.
  fs::path dir = fs::temp_directory_path() /
                 ("view_in_editor_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  void SetUp() override {
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  // A stand-in editor that writes the arguments it got, one a line.
  fs::path editor() {
    const fs::path script = dir / "editor.sh";
    std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"" << (dir / "args.txt").string()
                          << ".part\"\n/bin/mv \"" << (dir / "args.txt").string() << ".part\" \""
                          << (dir / "args.txt").string() << "\"\n";
    fs::permissions(script, fs::perms::owner_all);
    return script;
  }
  // What the stand-in wrote, once it has run.
  std::string ArgumentsGiven() const {
    const fs::path args = dir / "args.txt";
    for (int i = 0; i < 200 && !fs::exists(args); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(args);
    std::stringstream got;
    got << in.rdbuf();
    return got.str();
  }
};

TEST_F(EditorFolder, TheFileGoesToTheEditorAsOneArgumentWithoutAShell) {
  const fs::path file = dir / "Print \"Prj\"; rm -rf x.txt";
  std::ofstream(file) << "x";
  std::string setting = platform::FromPath(editor());
  ScriptedPrompter prompter;
  Print::ViewFileInEditor(platform::FromPath(file), setting, prompter);
  EXPECT_EQ(ArgumentsGiven(), file.string() + "\n");  // as the file system spells it
  EXPECT_TRUE(prompter.prompts().empty());
  EXPECT_EQ(setting, platform::FromPath(editor()));
}

TEST_F(EditorFolder, AMissingEditorFallsBackToTheDesktopAndOnlyThenIsTold) {
  ScriptedPrompter prompter;
  std::string setting = platform::FromPath(dir / "no-editor");
  Print::ViewFileInEditor(platform::FromPath(dir / "none.txt"), setting, prompter);
  ASSERT_EQ(prompter.texts(), (std::vector<std::string>{"File Not Found"}));
  EXPECT_EQ(prompter.prompts()[0].icon, PromptIcon::Exclamation);

  // The desktop's opener of this test: the stand-in named xdg-open, alone on the search path.
  const fs::path file = dir / "PrintPrj.txt";
  std::ofstream(file) << "x";
  const fs::path bin = dir / "bin";
  fs::create_directories(bin);
  fs::rename(editor(), bin / "xdg-open");
  const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", bin.c_str(), 1);
  EXPECT_TRUE(Print::ViewFileInEditor(platform::FromPath(file), setting, prompter));
  EXPECT_EQ(setting, "xdg-open");
  EXPECT_EQ(ArgumentsGiven(), file.string() + "\n");
  EXPECT_EQ(prompter.prompts().size(), 1u);

  // Without an opener either, the editor message.
  fs::remove(bin / "xdg-open");
  EXPECT_FALSE(Print::ViewFileInEditor(platform::FromPath(file), setting, prompter));
  setenv("PATH", oldPath.c_str(), 1);
  ASSERT_EQ(prompter.prompts().size(), 2u);
  EXPECT_EQ(prompter.prompts()[1].text,
            "Editor not found or can't be executed. Please use \"Tools\" menu to choose another editor.");
  EXPECT_EQ(prompter.prompts()[1].icon, PromptIcon::Critical);
}

// The editor a first start sets, and one that stands in for a setting naming no program here:
// the desktop's opener, else the user's $VISUAL or $EDITOR when it names a program here, else a
// common editor found on the search path.
TEST_F(EditorFolder, TheDesktopsOwnEditorFoundOnThePath) {
  struct Case {
    std::vector<const char*> programs;  // stand-ins on the search path
    const char *visual, *editor, *chosen;
  };
  const Case cases[] = {
      {{"xdg-open", "gedit"}, "gedit", nullptr, "xdg-open"},
      {{"gedit", "kate"}, "kate", "gedit", "kate"},
      {{"gedit", "kate"}, "no-such-editor", "gedit", "gedit"},
      {{"kate", "mousepad"}, nullptr, nullptr, "kate"},
      {{"mousepad"}, "", "", "mousepad"},
      {{}, nullptr, nullptr, "xdg-open"},
  };
  const fs::path file = dir / "PrintPrj.txt";
  std::ofstream(file) << "x";
  const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    const fs::path bin = dir / "bin";
    fs::remove_all(bin);
    fs::create_directories(bin);
    for (const char* program : c.programs) fs::rename(editor(), bin / program);
    setenv("PATH", bin.c_str(), 1);
    for (const auto& [variable, value] : {std::pair{"VISUAL", c.visual}, std::pair{"EDITOR", c.editor}})
      value ? setenv(variable, value, 1) : unsetenv(variable);
    EXPECT_EQ(Print::DefaultTextEditor(), c.chosen);
    // A setting of another system's editor opens the file in that editor.
    std::string setting = "notepad.exe";
    ScriptedPrompter prompter;
    fs::remove(dir / "args.txt");
    EXPECT_EQ(Print::ViewFileInEditor(platform::FromPath(file), setting, prompter), !c.programs.empty());
    EXPECT_EQ(setting, c.chosen);
    if (!c.programs.empty()) {
      EXPECT_EQ(ArgumentsGiven(), file.string() + "\n");
    }
  }
  // An editor the variable names by its path, as the file system spells it, is that program.
  const fs::path own = dir / "bin" / "my editor";
  fs::rename(editor(), own);
  setenv("VISUAL", own.c_str(), 1);
  EXPECT_EQ(Print::DefaultTextEditor(), platform::FromPath(own));
  setenv("PATH", oldPath.c_str(), 1);
  unsetenv("VISUAL");
  unsetenv("EDITOR");
}

TEST_F(EditorFolder, ProgramsByPathOrByName) {
  EXPECT_EQ(Print::FindProgram(platform::FromPath(editor())), platform::FromPath(editor()));
  EXPECT_EQ(Print::FindProgram("sh").empty(), false);
  EXPECT_EQ(Print::FindProgram("no-such-program-here"), "");
  EXPECT_EQ(Print::FindProgram("  "), "");
}

}  // namespace
