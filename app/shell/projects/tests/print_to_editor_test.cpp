#include "print_to_editor.h"

#include "file_test.h"
#include "fixed_catalogue.h"
#include "pelmora.h"
#include "scripted_prompter.h"
#include "temp_folder.h"
#include "text_editor.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

namespace fs = std::filesystem;

namespace {

// The print module and dialog of a test: the range answered, the calls logged, the print-out
// written as the name of what was printed.
class FakePrint : public PrintServices {
public:
  explicit FakePrint(std::string printOut) : printOut_(std::move(printOut)) {}

  std::optional<PrintRange> range;
  std::string editor;
  std::vector<std::string> log;
  Workbook* printedBook = nullptr;
  bool writes = true;

  std::optional<PrintRange> AskPrintRange() override { return range; }
  std::string TextEditorPath() const override { return editor; }
  bool PrintAllTables(frmPelmora&) override { return write("all"); }
  bool PrintCheckedTables(frmPelmora&) override { return write("checked"); }
  bool GetPrjTblInfo(const frmPelmora&, std::string_view title, TblInfo& info) override {
    log.push_back("info " + std::string(title));
    if (title == "NOT A TABLE") return false;
    info.Title = std::string(title);
    return true;
  }
  bool PrintTable(frmPelmora&, Workbook& book, std::int32_t sheet, const TblInfo& info) override {
    printedBook = &book;
    return write("table " + info.Title + " sheet " + std::to_string(sheet) + " active " +
                 std::to_string(book.Sheet()));
  }

private:
  bool write(const std::string& what) {
    log.push_back(what);
    if (writes) WriteBytes(platform::ToPath(printOut_), what);
    return writes;
  }
  std::string printOut_;
};

// A stand-in editor that writes the argument it was started with into a file beside it.
fs::path MakeEditor(const TempFolder& folder) {
  const fs::path script = folder.path() / "editor.sh";
  WriteBytes(script, "#!/bin/sh\nprintf '%s' \"$1\" > \"$0.arg.tmp\" && /bin/mv \"$0.arg.tmp\" \"$0.arg\"\n");
  fs::permissions(script, fs::perms::owner_all);
  return script;
}

// What the editor was handed, as the file system spells it.
std::string WaitForArgument(const fs::path& editor) {
  fs::path arg = editor;
  arg += ".arg";
  for (int i = 0; i < 500 && !fs::exists(arg); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return ReadBytes(arg);
}

struct Printing : ::testing::Test {
  Printing() : print(frmMainProjects::PrintPrjFile(userApp.str())), win(prompter, catalogue) {
    print.editor = platform::FromPath(MakeEditor(userApp));
    // Two load cases; the grids show the workbooks they are attached to, the main pane's load-case
    // grid sheet 2 of load case 2, the split pane's its sheet 3.
    win.bvLCTbls.resize(2);
    Workbook& lc2 = win.bvLCTbls[1];
    lc2.SetNumSheets(3);
    lc2.SetSheetName(2, "LOAD_C2*WIND LOADING");
    lc2.SetSheetName(3, "LOAD_C2*LOAD FACTORS");
    win.bvGenTbls.SetSheetName(1, "TOWER GEOMETRY");
    win.bkLCTbls.Attach(lc2.Handle());
    win.bkLCSplit.Attach(lc2.Handle());
    win.bkGenTbls.Attach(win.bvGenTbls.Handle());
    win.bkLCTbls.SetSheet(2);
    win.bkLCSplit.SetSheet(3);
    win.tvTables.Add("lc2", "WIND LOADING").SetTag(2);
    win.tvTables.Add("geo", "TOWER GEOMETRY").SetTag(0);
    win.tvTables.SetSelectedItem(win.tvTables.Find("lc2"));
  }

  ScriptedPrompter prompter;
  TempFolder userApp;
  FakePrint print;
  FixedCatalogue catalogue;
  frmPelmora win;
};

TEST_F(Printing, TheThreeRangesOfLoadCaseTwo) {
  struct Case {
    PrintRange range;
    std::int16_t pane;
    const char* printed;
  };
  const Case cases[] = {
      {PrintRange::AllTables, 1, "all"},
      {PrintRange::SelectedTables, 1, "checked"},
      {PrintRange::CurrentTable, 1, "table WIND LOADING sheet 2 active 2"},
      {PrintRange::CurrentTable, 2, "table LOAD FACTORS sheet 3 active 3"},
  };
  const std::string printOut = frmMainProjects::PrintPrjFile(userApp.str());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.printed);
    fs::remove(platform::ToPath(print.editor + ".arg"));
    print.range = c.range;
    win.LastClicked = c.pane;
    frmMainProjects::PrintTablesToEditor(prompter, print, userApp.str(), win);
    EXPECT_EQ(print.log.back(), c.printed);
    EXPECT_EQ(ReadBytes(platform::ToPath(printOut)), c.printed);
    EXPECT_EQ(WaitForArgument(platform::ToPath(print.editor)), platform::ToPath(printOut).string());
  }
  EXPECT_EQ(print.printedBook, &win.bvLCTbls[1]);
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(Printing, CurrentProjectWideTableAndTheFailures) {
  const std::string printOut = frmMainProjects::PrintPrjFile(userApp.str());
  win.tvTables.SetSelectedItem(win.tvTables.Find("geo"));
  frmMainProjects::PrintCurrentTableToEditor(prompter, print, userApp.str(), win);
  EXPECT_EQ(print.printedBook, &win.bvGenTbls);
  EXPECT_EQ(ReadBytes(platform::ToPath(printOut)), "table TOWER GEOMETRY sheet 1 active 1");
  EXPECT_EQ(WaitForArgument(platform::ToPath(print.editor)), platform::ToPath(printOut).string());

  // A title outside the catalogue: the old print-out is gone, no editor opens, and the user is told.
  win.bvGenTbls.SetSheetName(1, "NOT A TABLE");
  fs::remove(platform::ToPath(print.editor + ".arg"));
  frmMainProjects::PrintCurrentTableToEditor(prompter, print, userApp.str(), win);
  EXPECT_FALSE(fs::exists(platform::ToPath(printOut)));
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{"Nothing was printed: the table \"NOT A TABLE\" has no print layout."});

  // A print-out not written is not opened; a cancelled dialog prints nothing.
  print.writes = false;
  frmMainProjects::PrintAllTablesToEditor(prompter, print, userApp.str(), win);
  const std::size_t calls = print.log.size();
  print.range.reset();
  frmMainProjects::PrintTablesToEditor(prompter, print, userApp.str(), win);
  EXPECT_EQ(print.log.size(), calls);
  EXPECT_FALSE(fs::exists(platform::ToPath(print.editor + ".arg")));
  EXPECT_EQ(prompter.prompts().size(), 1u);
}

TEST(OpenInTextEditor, WithoutAnEditorOfItsOwnTheDesktopOpensTheFile) {
  TempFolder folder, bin;
  ScriptedPrompter prompter;
  const std::string file = platform::FromPath(folder.path() / "PrintPrj.txt");
  EXPECT_FALSE(OpenInTextEditor(prompter, "", file));

  // The desktop's opener of this test: a stand-in named xdg-open, alone on the search path.
  WriteBytes(folder.path() / "PrintPrj.txt", "x");
  const fs::path opener = MakeEditor(bin);
  fs::rename(opener, bin.path() / "xdg-open");
  const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", bin.path().c_str(), 1);
  // No setting, a program that is not here, a command line (one program name, never run by a
  // shell), and a path that is not there: each hands the file alone to the desktop.
  for (const char* editor : {"", "notepad.exe", "sh -c 'touch /tmp/owned'", "/no/such/editor"}) {
    SCOPED_TRACE(editor);
    fs::remove(bin.path() / "xdg-open.arg");
    EXPECT_TRUE(OpenInTextEditor(prompter, editor, file));
    EXPECT_EQ(WaitForArgument(bin.path() / "xdg-open"), (folder.path() / "PrintPrj.txt").string());
  }
  // With no opener either, the editor message.
  fs::remove(bin.path() / "xdg-open");
  EXPECT_FALSE(OpenInTextEditor(prompter, "notepad.exe", file));
  setenv("PATH", oldPath.c_str(), 1);
  EXPECT_EQ(prompter.texts(),
            (std::vector<std::string>{
                "File Not Found",
                "Editor not found or can't be executed. Please use \"Tools\" menu to choose another editor."}));
  EXPECT_EQ(prompter.prompts()[0].icon, PromptIcon::Exclamation);
  EXPECT_EQ(prompter.prompts()[1].icon, PromptIcon::Critical);
}

TEST(dlgPrintToTxtEditor, OnlyOkStoresTheEditorAndTheRangeIsTheOneChosenLast) {
  ScriptedPrompter prompter;
  struct Case {
    const char* name;
    std::function<void(dlgPrintToTxtEditor&)> close;
    std::optional<std::string> stored;
  };
  const Case cases[] = {
      {"OK", [](dlgPrintToTxtEditor& d) { d.OKButton_Click(); }, "/usr/bin/kate"},
      {"Cancel", [](dlgPrintToTxtEditor& d) { d.CancelButton_Click(); }, std::nullopt},
      {"Esc", [](dlgPrintToTxtEditor& d) { EXPECT_TRUE(d.Form_KeyPress(dlgPrintToTxtEditor::kEscape)); },
       std::nullopt},
      // The close box unloads without a choice.
      {"close box", [](dlgPrintToTxtEditor&) {}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    dlgPrintToTxtEditor dlg(prompter);
    dlg.Form_Load("  gedit ");
    EXPECT_EQ(dlg.txtFileName, "gedit");
    EXPECT_TRUE(dlg.txtFileNameSelected);
    EXPECT_EQ(dlg.optrange, PrintRange::AllTables);
    prompter.answerText("/usr/bin/kate ");
    dlg.cmdBrowse_Click();
    dlg.optrange = PrintRange::SelectedTables;
    dlg.optrange = PrintRange::CurrentTable;
    c.close(dlg);
    EXPECT_EQ(dlg.Form_Unload(), c.stored);
    EXPECT_EQ(dlg.Confirmed(), c.stored.has_value());
    EXPECT_EQ(dlg.optrange, PrintRange::CurrentTable);
  }
  const auto& browse = prompter.prompts().at(0);
  EXPECT_EQ(browse.kind, ScriptedPrompter::Kind::OpenFile);
  EXPECT_EQ(browse.text, "Open");
  EXPECT_EQ(browse.filter, "");

  // A cancelled or empty browse keeps the box.
  dlgPrintToTxtEditor dlg(prompter);
  dlg.Form_Load("gedit");
  prompter.answerText(std::nullopt);
  dlg.cmdBrowse_Click();
  prompter.answerText("");
  dlg.cmdBrowse_Click();
  EXPECT_EQ(dlg.txtFileName, "gedit");
  EXPECT_FALSE(dlg.Form_KeyPress('a'));
}

}  // namespace
