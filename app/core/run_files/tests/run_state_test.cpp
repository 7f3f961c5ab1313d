/*
 * Checks the run flags in both their forms, as the text file kept beside a project and as the
 * rules that events apply. The file tests set the window's flags to a known state, load or save,
 * and compare the flags or the exact bytes. The rule tests need no window, since they call the
 * pure function. The last test joins both halves, following events on a window through to the
 * saved line.
 */
#include "run_state.h"

#include "fixed_catalogue.h"
#include "scripted_prompter.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

namespace {

// The flags in the order the run-state file writes them, NotImporWasSaved last.
TrackFlags Flags(bool saved, bool checked, bool ok, bool loads, bool loadsOk, bool analysis,
                 bool notImpor = false) {
  // Names each member because the parameters follow the file's order, while the record begins with
  // NotImporWasSaved.
  return {.NotImporWasSaved = notImpor, .WasSaved = saved, .HadDataCheck = checked, .DataIsOk = ok,
          .HadLoadCalc = loads, .LoadCalcIsOk = loadsOk, .HadAnalysisRun = analysis};
}

class RunStateFileTest : public ::testing::Test {
protected:
  // The slash in "Mast/1" makes each file test depend on name escaping too. The prompter and
  // catalogue must stay declared before win, as members are built in declaration order and win
  // takes both.
  RunStateFileTest() : win(prompter, catalogue) {
    win.PrjWorkspace = folder.str();
    win.prjName = "Mast/1";
  }
  std::filesystem::path flg() const { return folder.path() / "Mast~SL1.FLG"; }

  TempFolder folder;
  ScriptedPrompter prompter;
  FixedCatalogue catalogue;
  frmPelmora win;
};

TEST_F(RunStateFileTest, PathIsTheEscapedNameInTheProjectsFolder) {
  EXPECT_EQ(General::FlgFilePath(win), platform::FromPath(flg()));
  win.PrjWorkspace = "";
  EXPECT_EQ(General::FlgFilePath(win), std::nullopt);
}

TEST_F(RunStateFileTest, ReadsWhatTheLineHolds) {
  // The flags of a project just loaded, whose own silent check passed.
  const TrackFlags loaded = Flags(true, true, true, false, false, false);
  // This differs from loaded in three flags, so a refused file, which leaves loaded in place,
  // cannot be mistaken for a missing one, which gives these defaults.
  const TrackFlags defaults = Flags(true, false, false, false, false, false, true);
  struct Case {
    const char* name;
    std::optional<std::string> file;  // none: no file
    TrackFlags want;
  };
  // Non-zero numbers count as true: "0 -1 2 0 0 1" reads as false, true, true, false, false, true.
  // A comma ends the reading, so it is harmless after the sixth word but leaves only five words in
  // the last case, which is then refused. Accepted files end with NotImporWasSaved true, although
  // loaded has it false.
  const Case cases[] = {
      {"missing", std::nullopt, defaults},
      {"empty", "", defaults},
      {"plain", "True False False True True False\r\n", Flags(true, false, false, true, true, false, true)},
      {"tabs and blanks", " \tfalse   TRUE\t\tTrue  true FALSE  TRUE  \r\n",
       Flags(false, true, true, true, false, true, true)},
      {"seventh word", "True True False False False False Extra\r\n",
       Flags(true, true, false, false, false, false, true)},
      {"numbers", "0 -1 2 0 0 1", Flags(false, true, true, false, false, true, true)},
      {"comma ends the item", "True True True True True True,False", Flags(true, true, true, true, true, true, true)},
      {"five words", "True True True True True\r\n", loaded},
      {"not a truth word", "True True maybe True True True\r\n", loaded},
      {"comma cuts to five", "True True True True True, True", loaded},
  };
  for (const auto& c : cases) {
    // Without this the file of the case before would still be there, and a case that has no file
    // would read it.
    std::filesystem::remove(flg());
    if (c.file) WriteBytes(flg(), *c.file);
    General::SetTrackFlags(win, loaded);
    General::LoadFlgFile(win);
    EXPECT_EQ(General::GetTrackFlags(win), c.want) << c.name;
  }
}

TEST_F(RunStateFileTest, SavesSixWordsAndAnUnsavedProjectAsUnchecked) {
  struct Case {
    TrackFlags flags;
    const char* line;
  };
  // The second project was checked, loaded and analysed but not saved, so just the first word is
  // True. Written as it stood, its next opening would take those results as valid for data that
  // was never stored.
  const Case cases[] = {
      {Flags(true, true, false, true, true, false), "True True False True True False\r\n"},
      {Flags(false, true, true, true, true, true, true), "True False False False False False\r\n"},
  };
  for (const auto& c : cases) {
    General::SetTrackFlags(win, c.flags);
    General::SaveFlgFile(win);
    EXPECT_EQ(ReadBytes(flg()), c.line);
    EXPECT_EQ(General::GetTrackFlags(win), c.flags);  // the window keeps its own
  }
}

TEST_F(RunStateFileTest, RoundTripThroughTheFile) {
  const TrackFlags saved = Flags(true, true, false, true, false, true);
  General::SetTrackFlags(win, saved);
  General::SaveFlgFile(win);
  // Clearing the flags between saving and loading makes sure the result comes from the file.
  // NotImporWasSaved comes back true although it was false when saved.
  General::SetTrackFlags(win, Flags(false, false, false, false, false, false));
  General::LoadFlgFile(win);
  TrackFlags want = saved;
  want.NotImporWasSaved = true;
  EXPECT_EQ(General::GetTrackFlags(win), want);
}

TEST_F(RunStateFileTest, UnwritableFolderKeepsFlagsAndWritesNothing) {
  win.PrjWorkspace = platform::FromPath(folder.path() / "gone");
  const TrackFlags flags = Flags(true, true, true, true, true, true);
  General::SetTrackFlags(win, flags);
  General::SaveFlgFile(win);
  EXPECT_EQ(General::GetTrackFlags(win), flags);
  // Saving does not create the missing folder, and the failure reaches the caller neither as an
  // exception nor as a changed flag.
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "gone"));
}

TEST(RunEvents, SetAndClearByTheRule) {
  const TrackFlags all = Flags(true, true, true, true, true, true, true);
  const TrackFlags none = Flags(false, false, false, false, false, false);
  struct Case {
    RunEvent event;
    bool ok;
    TrackFlags from;
    TrackFlags want;
  };
  // Starting from all shows what an event clears, starting from none what it sets. LoadCaseChanged
  // from all, for example, drops WasSaved, HadDataCheck, HadLoadCalc and HadAnalysisRun, and keeps
  // both outcome flags and NotImporWasSaved. The ok value changes the result only for DataChecked
  // and LoadsCalculated, so DataChecked appears with both values, as does LoadsCalculated.
  const Case cases[] = {
      {RunEvent::WindowCreated, true, all, Flags(true, false, false, false, false, false)},
      {RunEvent::ProjectSaved, true, none, Flags(true, false, false, false, false, false)},
      {RunEvent::CellEdited, true, all, Flags(false, false, false, false, true, false, true)},
      {RunEvent::CommentTyped, true, all, Flags(false, true, true, true, true, true, true)},
      {RunEvent::HeaderChanged, true, all, Flags(false, true, true, false, true, false, true)},
      {RunEvent::LoadCaseChanged, true, all, Flags(false, false, true, false, true, false, true)},
      {RunEvent::RowAdded, true, all, Flags(true, false, true, true, true, true, true)},
      {RunEvent::AttachmentsChanged, true, all, Flags(false, true, true, true, true, true, true)},
      {RunEvent::MainRowCommand, true, all, none},
      {RunEvent::DataChecked, true, none, Flags(false, true, true, false, false, false)},
      {RunEvent::DataChecked, false, all, Flags(true, true, false, true, true, true, true)},
      {RunEvent::LoadsCalculated, true, none, Flags(false, false, false, true, true, false)},
      {RunEvent::LoadsCalculated, false, all, Flags(true, true, true, true, false, true, true)},
      {RunEvent::AnalysisRun, true, none, Flags(false, false, false, false, false, true)},
      {RunEvent::GuyTensionsRead, true, all, Flags(true, true, true, false, true, true, true)},
      {RunEvent::InspectionReported, true, none, Flags(false, false, false, true, false, false)},
  };
  for (const auto& c : cases)
    EXPECT_EQ(AfterRunEvent(c.from, c.event, c.ok), c.want) << static_cast<int>(c.event) << " " << c.ok;
}

// The row command clears all seven flags and the check then sets HadDataCheck and DataIsOk, but
// WasSaved is still false, so the passed check is not written. NotImporWasSaved stays false
// because no event sets it and saving leaves the window alone.
TEST_F(RunStateFileTest, CloseAnsweredNoAfterRowCommandWritesUnsavedState) {
  General::SetTrackFlags(win, Flags(true, true, true, true, true, true, true));
  RecordRunEvent(win, RunEvent::MainRowCommand);
  RecordRunEvent(win, RunEvent::DataChecked, true);
  General::SaveFlgFile(win);
  EXPECT_EQ(ReadBytes(flg()), "True False False False False False\r\n");
  EXPECT_FALSE(General::GetTrackFlags(win).NotImporWasSaved);
}

}  // namespace
