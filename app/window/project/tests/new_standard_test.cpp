/*
 * Checks how a project is converted to another standard: the standard is asked for, a labelled
 * copy is written, the copy is opened in a window of its own and its exposure codes are remapped.
 * The host here answers the question from a preset choice and records each request, while the real
 * conversion code runs on files in the workspace. The source window lends its fields to the write,
 * so the tests also check that it has its old values afterwards. A second conversion to the same
 * standard brings the open window forward instead of writing again.
 */
#include "saving_fixture.h"

#include "county_record_bytes.h"
#include "new_standard.h"
#include "project_names.h"

#include <memory>

namespace {

// Stands in for the program around the conversion. A test sets choice and refusesWindow beforehand
// and reads the recorded calls afterwards.
class RecordingStandardHost : public NewStandardHost {
public:
  RecordingStandardHost(Prompter& prompter, const CatalogueLists& catalogue, OpenPrjWindows& open)
      : prompter_(prompter), catalogue_(catalogue), open_(open) {}
  // An unset choice acts as Cancel. The array is indexed by option less one, so enabled[1] is
  // option 2.
  std::optional<std::int16_t> AskStandard(const std::array<bool, 9>& options) override {
    enabled = options;
    return choice;
  }
  void Activate(frmPelmora& win) override { activated.push_back(&win); }
  // The request is recorded before a refusal, so openedPath is filled either way. Nothing is
  // returned: the new window is reached through the open list, which is why it has to be
  // registered there.
  void OpenPrj(const std::string& path, std::int32_t PrjType) override {
    openedPath = path;
    openedType = PrjType;
    if (refusesWindow) return;
    // The window is held by a unique_ptr, so its address stays valid in activated when the vector
    // grows.
    auto& win = *windows.emplace_back(std::make_unique<frmPelmora>(prompter_, catalogue_));
    win.prjName = MRegistry::FileNameToPrjName(platform::FromPath(platform::ToPath(path).filename()));
    MRegistry::AddOpenPrjForm(open_, win);
  }
  void AdjustExposureType(frmPelmora& win, std::string_view NewStd, std::string_view OldStd) override {
    adjusted = {win.prjName, std::string(NewStd), std::string(OldStd)};
  }

  std::optional<std::int16_t> choice;
  bool refusesWindow = false;
  std::array<bool, 9> enabled{};
  std::vector<frmPelmora*> activated;
  std::string openedPath;
  std::int32_t openedType = -1;
  std::vector<std::string> adjusted;
  std::vector<std::unique_ptr<frmPelmora>> windows;

private:
  Prompter& prompter_;
  const CatalogueLists& catalogue_;
  OpenPrjWindows& open_;
};

// The project values differ from the ones a conversion writes, for example "B" against "C" and
// class 3 against 2, so both the replacing and the putting back can be seen. County.txt starts
// with another county than the project's own.
struct ConversionFixture : SavingFixture {
  ConversionFixture() {
    MRegistry::AddOpenPrjForm(open, win);
    std::ofstream(root / "County.txt", std::ios::binary)
        << CountyRecordBytes("AK", "ALEUTIANS EAST", {110, 120, 30, 40, 1, 2, 3, 0.5f, 0.75f}, "13")
        << CountyRecordBytes("AL", "AUTAUGA", {90, 90, 30, 30, 0.5f, 0.5f, 3, 0.1f, 0.1f}, "");
    win.PrjExpCateg = "B";
    win.PrjStructureClass = 3;
    win.PrjTopogCateg = 4;
    win.PrjState = "AL";
    win.PrjStateInd = 1;
    win.PrjCounty = "AUTAUGA";
    win.PrjV_min = 90;
    win.PrjTopoMethod = 2;
    win.PrjTopoL = 7;
    win.Flags.WasSaved = false;
  }
  OpenPrjWindows open;
  RecordingStandardHost host{prompter, catalogue, open};
  // Built before the constructor body writes County.txt, so it holds the path and the file is read
  // later. It also refers to open and host, which must be declared above it.
  NewStandardConversion conversion{saving, open, host, platform::FromPath(root / "County.txt")};
};

TEST(EnabledStandardOptionsTest, OwnStandardAndPolesOfType3) {
  struct Case {
    std::string standard;
    std::int16_t towerType;
    std::vector<int> disabled;  // options
  };
  for (const Case& c : std::vector<Case>{{"U", 1, {}},
                                         {"G", 1, {2}},
                                         {"H", 2, {7}},
                                         {"C12", 1, {3}},
                                         {"C18", 1, {9}},
                                         {"C", 1, {4}},
                                         {"A", 1, {5}},
                                         {"A1170", 1, {5}},
                                         {"I", 1, {6}},
                                         {"U", 3, {5, 6}},
                                         {"G", 3, {2, 5, 6}},
                                         {"U", 4, {}},
                                         {"I", 4, {6}}}) {
    // The project's own standard is switched off, and for tower type 3 options 5 and 6 as well.
    // The two rules add up: "G" with type 3 loses 2, 5 and 6, while "U" with type 4 loses none.
    const auto enabled = EnabledStandardOptions(c.standard, c.towerType);
    for (int option = 1; option <= 9; ++option) {
      const bool off = std::find(c.disabled.begin(), c.disabled.end(), option) != c.disabled.end();
      EXPECT_EQ(enabled[static_cast<std::size_t>(option - 1)], !off) << c.standard << c.towerType << " " << option;
    }
  }
}

TEST(OpenPrjUnderNewStdTest, ToHWritesTheLabelledProjectWithTopographyDefaults) {
  ConversionFixture f;
  f.Touch("Mast 1.KRX", "mast");
  f.host.choice = 7;
  frmPelmora* opened = OpenPrjUnderNewStd(f.win, f.conversion);
  ASSERT_NE(opened, nullptr);
  EXPECT_FALSE(f.host.enabled[1]);  // its own G
  EXPECT_EQ(opened->prjName, "TIA-222-H_Mast 1");
  EXPECT_EQ(f.host.openedPath, platform::FromPath(f.workspace / "TIA-222-H_Mast 1.KRX"));
  // The label is in the file name alone. The name inside is still that of the source project, next
  // to the new standard.
  EXPECT_EQ(ReadText(f.workspace / "TIA-222-H_Mast 1.KRX"), "Mast 1\nH\n");
  EXPECT_EQ(f.host.adjusted, (std::vector<std::string>{"TIA-222-H_Mast 1", "H", "G"}));
  EXPECT_EQ(f.host.activated.back(), opened);
  // The source window keeps its values, its flags and its standard.
  EXPECT_TRUE(f.win.ConvTargetStd.empty());
  EXPECT_EQ(f.win.PrjExpCateg, "B");
  EXPECT_EQ(f.win.PrjTopoMethod, 2);
  EXPECT_EQ(f.win.PrjTopoL, 7);
  EXPECT_FALSE(f.win.Flags.WasSaved);
  EXPECT_EQ(f.win.prjStandard, "G");
}

TEST(OpenPrjUnderNewStdTest, ToGWritesTheCountyDefaultsAndTheSecondTimeBringsTheWindowForward) {
  ConversionFixture f;
  f.win.prjStandard = "U";
  f.host.choice = 2;
  // Taken while the writer runs, because the source window has its own values back by the time the
  // conversion returns.
  struct Seen {
    std::string exp, state, county, notes;
    std::int16_t cls, topo;
    float vMin, ssMax;
  };
  std::vector<Seen> seen;
  class Watching : public ProjectWriter {
  public:
    Watching(FileWriter& w, std::vector<Seen>& s) : inner(w), seen(s) {}
    bool Write(frmPelmora& win, const std::string& path, bool p, std::string& m, std::int16_t g) override {
      seen.push_back({win.PrjExpCateg, win.PrjState, win.PrjCounty, win.PrjNotes, win.PrjStructureClass,
                      win.PrjTopogCateg, win.PrjV_min, win.PrjSS_max});
      return inner.Write(win, path, p, m, g);
    }
    FileWriter& inner;
    std::vector<Seen>& seen;
  } watching(f.writer, seen);
  // The fixture's conversion writes through its own writer, so a second one is built around the
  // watching writer. It shares the host and the open list, which lets the second call find the
  // window opened by the first.
  ProjectSaving saving{watching, {}, {}};
  NewStandardConversion conversion{saving, f.open, f.host, f.conversion.CountyFile};
  frmPelmora* opened = OpenPrjUnderNewStd(f.win, conversion);
  ASSERT_NE(opened, nullptr);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].exp, "C");
  EXPECT_EQ(seen[0].cls, 2);
  EXPECT_EQ(seen[0].topo, 1);
  // The defaults come from the first record of the county file, not from the project's AL and
  // AUTAUGA: 110 is that record's first number and 0.75 its last. Its notes "13" come out as
  // "1,3".
  EXPECT_EQ(seen[0].state, "AK");
  EXPECT_EQ(seen[0].county, "ALEUTIANS EAST");
  EXPECT_EQ(seen[0].vMin, 110);
  EXPECT_EQ(seen[0].ssMax, 0.75f);
  EXPECT_EQ(seen[0].notes, "1,3");
  EXPECT_EQ(f.win.PrjState, "AL");
  EXPECT_EQ(f.win.PrjV_min, 90);

  f.host.activated.clear();
  // A null result doesn't mean failure here: the choice is still 2, the window is already open,
  // and it is activated without another write.
  EXPECT_EQ(OpenPrjUnderNewStd(f.win, conversion), nullptr);
  EXPECT_EQ(seen.size(), 1u);
  EXPECT_EQ(f.host.activated, std::vector<frmPelmora*>{opened});
}

TEST(OpenPrjUnderNewStdTest, EndsWithoutWritingOrOpening) {
  {
    ConversionFixture f;  // cancelled
    EXPECT_EQ(OpenPrjUnderNewStd(f.win, f.conversion), nullptr);
    EXPECT_TRUE(f.writer.calls.empty());
  }
  {
    ConversionFixture f;  // replace refused
    f.host.choice = 1;
    // Option 1 gives this file name, so the existing file forces the question whether to replace
    // it.
    f.Touch("EIA-222-F_Mast 1.KRX", "other");
    f.prompter.answerQuestion(PromptAnswer::Cancel);
    EXPECT_EQ(OpenPrjUnderNewStd(f.win, f.conversion), nullptr);
    EXPECT_TRUE(f.writer.calls.empty());
    EXPECT_EQ(ReadText(f.workspace / "EIA-222-F_Mast 1.KRX"), "other");
  }
  {
    ConversionFixture f;  // failed write
    f.host.choice = 7;
    // The source window must get its fields and its empty target standard back after a failed
    // write too, and no window is asked for.
    f.writer.fails = true;
    EXPECT_EQ(OpenPrjUnderNewStd(f.win, f.conversion), nullptr);
    EXPECT_TRUE(f.host.openedPath.empty());
    EXPECT_TRUE(f.win.ConvTargetStd.empty());
    EXPECT_EQ(f.win.PrjTopoMethod, 2);
  }
  {
    ConversionFixture f;  // no sixth window
    f.host.choice = 7;
    f.host.refusesWindow = true;
    EXPECT_EQ(OpenPrjUnderNewStd(f.win, f.conversion), nullptr);
    // The file is written before the window is requested, so it stays on disk when no window
    // opens. The exposure codes are then not remapped, as there is no window to remap.
    EXPECT_TRUE(fs::exists(f.workspace / "TIA-222-H_Mast 1.KRX"));
    EXPECT_TRUE(f.host.adjusted.empty());
  }
}

}  // namespace
