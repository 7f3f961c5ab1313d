#include "graph_fixture.h"

#include "file_test.h"

#include <algorithm>

#include "graph_files.h"

namespace {

// A guyed mast with one level and no deviation: only the guy graphs are saved.
struct GuyGraphTest : GraphTest {
  void SetUp() override {
    GraphTest::SetUp();
    graphs.prjTwrType = 1;
    results.InspVerticalityRes = {{"0", "0", "0", "0", "1", "0", "0"}};
  }
  void guysAt(const std::vector<float>& azimuths, const std::vector<float>& elevations) {
    for (float az : azimuths)
      for (float elev : elevations) source.add(elev, az);
    measureEveryGuy();
  }
  std::vector<std::string> pictures() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      names.push_back(platform::FromPath(entry.path().filename()));
    std::sort(names.begin(), names.end());
    return names;
  }
  // The guys of a saved profile picture drawn to the right and to the left of the mast.
  std::pair<int, int> sides(size_t picture) const {
    int right = 0, left = 0;
    for (const PictureCall& c : this->picture.saved.at(picture))
      if (c.kind == PictureCall::Kind::Line && c.width == 1 && c.colour == PictureColour::Black && c.x1 == 6000 &&
          c.y2 == 13500 && c.x2 != 6000)
        ++(c.x2 > 6000 ? right : left);
    return {right, left};
  }
  std::vector<PictureCall> linesOfWidth(int width) const {
    std::vector<PictureCall> out;
    for (const PictureCall& c : picture.Calls())
      if (c.kind == PictureCall::Kind::Line && c.width == width) out.push_back(c);
    return out;
  }
};

using Names = std::vector<std::string>;

// A mast's guys, and what its profile figures show: each figure's azimuths as its titles name them,
// in the order saved, the figures' files, and the guys drawn to the right and to the left of the mast.
struct ProfileCase {
  const char* what;
  std::vector<float> azimuths, elevations;
  std::vector<Names> figures;
  Names files;
  std::vector<std::pair<int, int>> sides;
};
void PrintTo(const ProfileCase& c, std::ostream* out) { *out << c.what; }

struct ProfileFigures : GuyGraphTest, ::testing::WithParamInterface<ProfileCase> {};

TEST_P(ProfileFigures, PairTheAzimuthsTwoToAFigure) {
  const ProfileCase& c = GetParam();
  guysAt(c.azimuths, c.elevations);
  graphs.Form_Activate();
  EXPECT_TRUE(prompter.prompts().empty()) << ::testing::PrintToString(prompter.texts());
  Names files;
  for (const std::string& name : pictures())
    if (name.find("profdiag") != std::string::npos) files.push_back(name);
  EXPECT_EQ(files, c.files);
  // The plan figures, one a level, come first.
  const std::size_t plans = c.elevations.size();
  ASSERT_EQ(picture.saved.size(), plans + c.figures.size());
  for (std::size_t f = 0; f < c.figures.size(); ++f) {
    Names titles;
    for (const PictureCall& call : picture.saved[plans + f])
      if (call.kind == PictureCall::Kind::Text && call.bold) titles.push_back(call.text);
    EXPECT_EQ(titles, c.figures[f]) << "figure " << f + 1;
    EXPECT_EQ(sides(plans + f), c.sides[f]) << "figure " << f + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(
    GuyGraphs, ProfileFigures,
    ::testing::Values(
        ProfileCase{"four azimuths, two levels", {0, 90, 180, 270}, {50, 100},
                    {{"0\xB0", "90\xB0"}, {"180\xB0", "270\xB0"}},
                    {"Site 9_guytensionprofdiag_270.png", "Site 9_guytensionprofdiag_90.png"}, {{2, 2}, {2, 2}}},
        // An odd last azimuth is drawn beside the first one again.
        ProfileCase{"three azimuths, two levels", {0, 120, 240}, {50, 100},
                    {{"0\xB0", "120\xB0"}, {"240\xB0", "0\xB0"}},
                    {"Site 9_guytensionprofdiag_0.png", "Site 9_guytensionprofdiag_120.png"}, {{2, 2}, {2, 2}}},
        ProfileCase{"three azimuths, three levels", {0, 120, 240}, {50, 100, 150},
                    {{"0\xB0", "120\xB0"}, {"240\xB0", "0\xB0"}},
                    {"Site 9_guytensionprofdiag_0.png", "Site 9_guytensionprofdiag_120.png"}, {{3, 3}, {3, 3}}},
        ProfileCase{"five azimuths, one level", {0, 72, 144, 216, 288}, {50},
                    {{"0\xB0", "72\xB0"}, {"144\xB0", "216\xB0"}, {"288\xB0", "0\xB0"}},
                    {"Site 9_guytensionprofdiag_0.png", "Site 9_guytensionprofdiag_216.png",
                     "Site 9_guytensionprofdiag_72.png"},
                    {{1, 1}, {1, 1}, {1, 1}}},
        // One azimuth has none to stand beside: its guys are drawn once, to the right.
        ProfileCase{"one azimuth", {60}, {50, 100, 150}, {{"60\xB0"}}, {"Site 9_guytensionprofdiag_60.png"}, {{3, 0}}}));

TEST_F(GuyGraphTest, FileNamesCarryACommaForTheDecimalMark) {
  EXPECT_EQ(GraphFiles::FileNumberText(120.5), "120,5");
  EXPECT_EQ(GraphFiles::FileNumberText(33.333), "33,33");
  EXPECT_EQ(GraphFiles::FileNumberText(240), "240");
  guysAt({240}, {120.5F, 33.333F});
  graphs.Form_Activate();
  EXPECT_EQ(pictures(), (Names{"Site 9_guytensiondiag_120,5.png", "Site 9_guytensiondiag_33,33.png",
                               "Site 9_guytensionprofdiag_240.png"}));
  // The plan's title under the plan, its elevation in bold.
  const auto& plan = picture.saved[0];
  EXPECT_TRUE(std::any_of(plan.begin(), plan.end(), [](const PictureCall& c) {
    return c.kind == PictureCall::Kind::Text && c.bold && c.text == "33.33";
  }));
}

TEST_F(GuyGraphTest, ASingleGuyRowDrawsNoGuyGraph) {
  guysAt({0}, {50});
  graphs.Form_Activate();
  EXPECT_TRUE(pictures().empty());
}

TEST_F(GuyGraphTest, BarColoursAgainstTheRange) {
  graphs.GraphOrigin = {0, 0};
  graphs.TensionScale = 10;
  struct Case { float t; std::vector<std::tuple<double, int32_t>> bars; };
  // A guy pointing up the picture from (0, 0): its bar runs down along x = 100 by the tension.
  const Case cases[] = {
      {60, {{600, PictureColour::Red}, {500, PictureColour::Green}}},  // beyond the upper bound red
      {20, {{200, PictureColour::Green}, {300, PictureColour::Red}}},  // the shortfall to the lower bound red
      {40, {{400, PictureColour::Green}}},
  };
  for (const Case& c : cases) {
    picture.Clear();
    GraphGuyTension t;
    t.adjTension = c.t;
    t.minTension = 30;
    t.maxTension = 50;
    t.breakStrength = 400;
    graphs.DrawTensionBar(t, {0, 0}, 90, false, false);
    std::vector<std::tuple<double, int32_t>> bars;
    for (const PictureCall& l : linesOfWidth(2)) bars.emplace_back(l.y2, l.colour);
    EXPECT_EQ(bars, c.bars) << c.t;
    const auto range = linesOfWidth(4);
    ASSERT_EQ(range.size(), 1u);
    EXPECT_EQ(std::make_tuple(range[0].x1, range[0].y1, range[0].x2, range[0].y2),
              std::make_tuple(200.0, 300.0, 200.0, 500.0));
  }
  EXPECT_EQ(graphs.LabelQueue.back().text, "10 %BS");
}

TEST_F(GuyGraphTest, ASecondGuyAtALevelHangsOneFaceWidthLower) {
  graphs.GraphOrigin = {6000, 13500};
  graphs.ElevScale = 10;
  graphs.PlotScale = 1;
  source.add(100, 0);
  GraphPoint q;
  double theta = 0;
  graphs.drawGuyProfile(source.guys[0], 1, false, q, theta);
  EXPECT_EQ(std::make_pair(q.x, q.y), std::make_pair(75, 250));  // three quarters of the way down
  graphs.drawGuyProfile(source.guys[0], 1, true, q, theta);
  std::vector<PictureCall> lines, texts;
  for (const PictureCall& c : picture.Calls()) (c.kind == PictureCall::Kind::Text ? texts : lines).push_back(c);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(std::make_pair(lines[0].y1, lines[1].y1), std::make_pair(12500.0, 12550.0));
  EXPECT_EQ(lines[1].x2, 6100);
  // Only the first carries the elevation; the second's marks lie at its middle.
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "100  ");
  EXPECT_EQ(std::make_pair(q.x, q.y), std::make_pair(50, 475));
}

TEST_F(GuyGraphTest, LengthsOfGuysNotThere) {
  source.add(100, 0);
  EXPECT_EQ(frmInspectionRepGraph::GetMinGuyLength(45, source.guys), 99999);
  EXPECT_EQ(graphs.GetMaxGuyLength(77, source.guys), 0);
  EXPECT_NEAR(frmInspectionRepGraph::GetMinGuyLength(0, source.guys), std::sqrt(20000.0), 1e-3);
}

TEST_F(GuyGraphTest, LargestTensionOrBoundOverAllRowsOrNearALevel) {
  results.InspGuyTensionRes = {{"G1", "50", "", "", "0", "40", "0", "30", "55", "A"},
                               {"G2", "100", "", "", "0", "70", "0", "60", "65", "A"}};
  EXPECT_EQ(graphs.GetMaxGuyTension(), 70);
  EXPECT_EQ(graphs.GetMaxGuyTensionAtElev(50.05F), 55);
  EXPECT_EQ(graphs.GetMaxGuyTensionAtElev(100), 70);
  EXPECT_EQ(graphs.GetMaxGuyTensionAtElev(77), 0);
}

TEST_F(GuyGraphTest, TensionsMatchWithinATenthOfElevationAndAHundredthOfAzimuth) {
  GraphGuyTension measured;
  measured.elevation = 10;
  measured.azimuth = 120;
  graphs.GuyTensions = {measured};
  struct Case { float elevation, azimuth; bool found; };
  for (const Case& c : {Case{10.09F, 120, true}, Case{10.1F, 120, false}, Case{10, 120.009F, true},
                        Case{10, 120.01F, false}}) {
    g_structures::Guy guy{};
    guy.elevation = c.elevation;
    GraphGuyTension t;
    EXPECT_EQ(graphs.findGuyTensionByElevAzim(guy, c.azimuth, t) == 0, c.found) << c.elevation << " " << c.azimuth;
  }
}

TEST_F(GuyGraphTest, AMissingAssemblyIsSkippedAndAnUnknownGuyShowsNoPercentage) {
  guysAt({0, 120}, {50});
  results.InspGuyTensionRes.insert(results.InspGuyTensionRes.begin() + 1,
                                   {"X9", "50", "", "", "", "", "", "", "", "A"});
  EXPECT_EQ(graphs.ReadGuyTension(), 0);
  EXPECT_TRUE(prompter.prompts().empty()) << ::testing::PrintToString(prompter.texts());
  ASSERT_EQ(graphs.GuyTensions.size(), 2u);
  EXPECT_EQ(graphs.GuyTensions[0].azimuth, 0);
  EXPECT_EQ(graphs.GuyTensions[1].azimuth, 120);
  EXPECT_EQ(graphs.GuyTensions[1].breakStrength, -1);
  graphs.TensionScale = 1;
  graphs.DrawTensionBar(graphs.GuyTensions[1], {0, 0}, 90, false, false);
  EXPECT_EQ(graphs.LabelQueue.back().text, "n/a");
}

// A reading whose design guy was not found has its id and elevation only: it is left out, and
// the other guys' graphs are still drawn.
TEST_F(GuyGraphTest, AReadingWithoutTensionsIsLeftOutOfTheGraphs) {
  guysAt({0, 120}, {50});
  results.InspGuyTensionRes[0] = {"G1", "50", "", "", "", "", "", "", "", ""};
  graphs.Form_Activate();
  EXPECT_TRUE(prompter.prompts().empty()) << ::testing::PrintToString(prompter.texts());
  ASSERT_EQ(graphs.GuyTensions.size(), 1u);
  EXPECT_EQ(graphs.GuyTensions[0].azimuth, 120);
  EXPECT_TRUE(has("Site 9_guytensiondiag_50.png"));
}

}  // namespace
