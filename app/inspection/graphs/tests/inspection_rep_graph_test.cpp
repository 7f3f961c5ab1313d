/*
 * Checks the alignment graphs, their labels and the PNG files they are saved to. Some tests set
 * PlotScale and GraphOrigin by hand and call one drawing method, then compare the recorded drawing
 * calls or the queued labels with worked positions. Others fill the result tables and call
 * Form_Activate, which deletes old graphs, draws and saves, and then look at the folder and the
 * prompter. Positions are in twips on a picture 12000 wide and 15000 high, with y growing
 * downward.
 */
#include "graph_fixture.h"

#include <algorithm>
#include <cmath>

#include "graph_files.h"
#include "math_3d.h"

namespace {

// Level, span, level, span, level: elevation, two deviations, resultant and allowable, and the
// straightness and its allowable value of a span.
const modOutputReport::ResultTable kFiveRows = {
    {"0", "0", "0", "0", "1", "0", "0"},
    {"0", "-99999", "-99999", "0", "0", "0.5", "1"},
    {"100", "1", "0", "1", "2", "0", "0"},
    {"100", "-99999", "-99999", "0", "0", "2", "1.5"},
    {"200", "0", "3", "3", "2", "0", "0"},
};
// Goes row for row with the table above: levels at rows 0, 2 and 4 use the second and third
// columns, spans at rows 1 and 3 the last two.
const modOutputReport::ResultTable kFiveTwists = {
    {"", "0", "1", "0", "0"}, {"", "0", "0", "0.5", "1"}, {"", "1", "2", "0", "0"},
    {"", "0", "0", "-1", "0.5"}, {"", "0", "1", "0", "0"}};

// Keeps the order of drawing, which the tests rely on when they index the result.
std::vector<PictureCall> Kind(const std::vector<PictureCall>& calls, PictureCall::Kind kind) {
  std::vector<PictureCall> out;
  std::copy_if(calls.begin(), calls.end(), std::back_inserter(out),
               [kind](const PictureCall& c) { return c.kind == kind; });
  return out;
}

// Coordinates are compared exactly and the direction counts: the same line drawn from its other
// end does not match. Expected ends must therefore be rounded to whole twips as the drawing code
// does.
bool HasLine(const std::vector<PictureCall>& calls, double x1, double y1, double x2, double y2, int32_t colour,
             int width) {
  return std::any_of(calls.begin(), calls.end(), [&](const PictureCall& c) {
    return c.kind == PictureCall::Kind::Line && c.x1 == x1 && c.y1 == y1 && c.x2 == x2 && c.y2 == y2 &&
           c.colour == colour && c.width == width;
  });
}

// The five rows drawn at 100 twips a unit around the picture's centre.
struct AlignmentTest : GraphTest {
  // The drawing methods are called here without Form_Activate, so the scale and origin they read
  // must be set first. One unit of deviation is then 100 twips.
  void SetUp() override {
    GraphTest::SetUp();
    results.InspVerticalityRes = kFiveRows;
    results.InspTwistRes = kFiveTwists;
    graphs.PlotScale = 100;
    graphs.GraphOrigin = {6000, 7500};
  }
};

// Bearings run clockwise from north, and due north is 360, not 0. Drawing angles run
// counterclockwise from east, that is 90 less the bearing, brought above 0 by adding 360: bearing
// 360 gives -270 and so 90, while bearing 90 gives 360.
TEST(GraphBearing, CompassBearingsWithYUpAndTheirDrawingAngles) {
  struct Case { double x, y; float want; };
  for (const Case& c : {Case{0, 10, 360}, Case{10, 0, 90}, Case{0, -10, 180}, Case{-10, 0, 270}, Case{10, 10, 45},
                        Case{-10, 10, 315}, Case{10, -10, 135}, Case{-10, -10, 225}})
    EXPECT_NEAR(frmInspectionRepGraph::bearing(0, 0, c.x, c.y), c.want, 1e-4) << c.x << "," << c.y;
  EXPECT_EQ(frmInspectionRepGraph::DrawingAngle(90), 360);
  EXPECT_EQ(frmInspectionRepGraph::DrawingAngle(0), 90);
  EXPECT_EQ(frmInspectionRepGraph::DrawingAngle(360), 90);
}

// Columns count from one, so the 9s in the first column are passed over. Without the -99999 span
// mark the largest is |-4| = 4. A table of zeros gives 1 instead of 0, and text that is no number
// throws.
TEST(GraphScale, LargestAbsoluteValueOfTwoColumnsWithoutSpanMarks) {
  EXPECT_EQ(frmInspectionRepGraph::GetMaxAbsOfColumns({{"0", "0", "0"}, {"0", "0", "0"}}, 2, 3), 1);
  EXPECT_EQ(frmInspectionRepGraph::GetMaxAbsOfColumns({{"9", "-4", "-99999"}, {"9", "2", "3.5"}}, 2, 3), 4);
  EXPECT_THROW(frmInspectionRepGraph::GetMaxAbsOfColumns({{"0", "x", "0"}}, 2, 3), std::exception);
}

TEST_F(GraphTest, TwistArcsFiveDegreesPerDegreeOfTwist) {
  results.InspTwistRes = {{"", "-2", "3"}};
  results.InspVerticalityRes = {{"50", "0", "0", "0", "10"}};
  graphs.PlotScale = 100;
  graphs.GraphOrigin = {6000, 7500};
  graphs.DrawTwistArcs(0, 0);
  const auto arcs = Kind(picture.Calls(), PictureCall::Kind::Arc);
  ASSERT_EQ(arcs.size(), 2u);
  const double deg = std::numbers::pi / 180;
  // The arcs end at 90 degrees, straight up. The black one spans the allowable 3 times 5, so it
  // starts at 75; the green one spans 2 times 5 for the twist of -2 and starts at 80.
  EXPECT_NEAR(arcs[0].start, 75 * deg, 1e-6);
  EXPECT_NEAR(arcs[0].end, 90 * deg, 1e-6);
  EXPECT_EQ(arcs[0].colour, PictureColour::Black);
  // The radius is the level's allowable deviation at the plot scale: 10 times 100.
  EXPECT_EQ(arcs[0].r, 1000);
  EXPECT_NEAR(arcs[1].start, 80 * deg, 1e-6);
  EXPECT_NEAR(arcs[1].end, 90 * deg, 1e-6);
  EXPECT_EQ(arcs[1].colour, PictureColour::Green);
  EXPECT_EQ(arcs[1].width, 4);
  EXPECT_EQ(std::make_pair(arcs[1].x1, arcs[1].y1), std::make_pair(6000.0, 7500.0));
}

// The label "12.5" is 400 wide. Above right it starts at 6000 + 1000 + 200, one line height above
// the point; below left the gap and its own width are both taken off. A height of 6500 is beyond
// 0.8 times 7500 = 6000, so the gap grows to 300. At 5500 to the right it would start at 11700 and
// end at 12100, past the edge at 12000, so it moves back by 400.
TEST_F(GraphTest, LabelsBesideTheirPoint) {
  const GraphPoint o{6000, 7500};
  const double h = PictureRecord::kLineHeight;
  struct Case { const char* what; float angle; GraphPoint p; double x, y; };
  const Case cases[] = {
      {"above right at a gap of 200", 45, {1000, 1000}, 7200, 6500 - h},
      {"below left", 225, {-1000, -1000}, 5000 - 200 - 400, 8500},
      {"beyond 80 per cent of half the height: a gap of 300", 45, {0, 6500}, 6300, 1000 - h},
      {"past the right edge: moved left by its width", 90, {5500, 0}, 11700 - 400, 7500},
  };
  for (const Case& c : cases) {
    picture.Clear();
    graphs.PrintLabel("12.5", c.angle, c.p, o, false, true);
    const auto texts = Kind(picture.Calls(), PictureCall::Kind::Text);
    ASSERT_EQ(texts.size(), 1u) << c.what;
    EXPECT_EQ(std::make_pair(texts[0].x1, texts[0].y1), std::make_pair(c.x, c.y)) << c.what;
  }
  // The unit mark follows the units.
  picture.Clear();
  graphs.PrintLabel("3", 0, {}, o, true, false);
  // The units are looked at when a label is printed, so changing them between two calls changes
  // the mark.
  graphs.pbUnits = "M";
  graphs.PrintLabel("3", 0, {}, o, true, false);
  const auto marks = Kind(picture.Calls(), PictureCall::Kind::Text);
  EXPECT_EQ(marks[0].text, "3'");
  EXPECT_EQ(marks[1].text, "3m");
}

// The second marker is another "<b>", not a closing tag. The bold part starts after 8 characters
// and three blanks, 11 widths in; the tail follows 6 widths later, the three characters of "120"
// and three more. With a single marker the text is printed whole, marker included.
TEST_F(GraphTest, ABoldMiddleNeedsTwoMarkers) {
  graphs.PrintLabel("Guys to <b>120<b> Elevation", 0, {0, 0}, {1000, 1000}, false, false);
  auto texts = Kind(picture.Calls(), PictureCall::Kind::Text);
  ASSERT_EQ(texts.size(), 3u);
  const double w = PictureRecord::kCharWidth;
  EXPECT_EQ(texts[0].text, "Guys to ");
  EXPECT_EQ(texts[1].text, "120");
  EXPECT_TRUE(texts[1].bold && !texts[0].bold && !texts[2].bold);
  EXPECT_EQ(texts[1].x1, 1000 + w * 11);  // after "Guys to " and three blanks
  EXPECT_EQ(texts[2].text, " Elevation");
  EXPECT_EQ(texts[2].x1, 1000 + w * 11 + w * 6);
  picture.Clear();
  graphs.PrintLabel("Guys to <b>120", 0, {0, 0}, {1000, 1000}, false, false);
  texts = Kind(picture.Calls(), PictureCall::Kind::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "Guys to <b>120");
}

TEST_F(AlignmentTest, StraightnessFromTheSpansBetweenTheirLevels) {
  graphs.DrawStraightnessDiagram();
  ASSERT_EQ(graphs.LabelQueue.size(), 2u);
  // Span row 3 lies between levels 4 and 2, pointing from the upper level toward the lower one.
  EXPECT_EQ(graphs.LabelQueue[0].text, "200 - 100");
  EXPECT_TRUE(graphs.LabelQueue[0].unitMark && graphs.LabelQueue[0].placed);
  // Level 4 deviates 0 north and 3 east, level 2 deviates 1 north and 0 east, so at 100 twips a
  // unit the points are (300, 0) and (0, 100). The bearing from the first to the second is about
  // 288.4, which gives a drawing angle of about 161.6.
  const double angle = frmInspectionRepGraph::DrawingAngle(frmInspectionRepGraph::bearing(300, 0, 0, 100));
  EXPECT_NEAR(graphs.LabelQueue[0].angle, angle, 1e-4);
  EXPECT_EQ(graphs.LabelQueue[1].text, "100 - 0");
  // Its straightness 2 beyond the allowable 1.5: green to 200, red from 150 to 200.
  const double t = mod3DMath::DegToRad(float(angle));
  const auto at = [&](double r) {
    // The sine is subtracted because y grows downward, and each offset is rounded to a whole twip
    // so that the exact comparison in HasLine can succeed.
    return std::make_pair(6000.0 + std::lrint(r * std::cos(t)), 7500.0 - std::lrint(r * std::sin(t)));
  };
  const auto [qx, qy] = at(150);
  const auto [rx, ry] = at(200);
  EXPECT_TRUE(HasLine(picture.Calls(), 6000, 7500, qx, qy, PictureColour::Black, 1));
  EXPECT_TRUE(HasLine(picture.Calls(), 6000, 7500, rx, ry, PictureColour::Green, 4));
  // The red part lies over the end of the green line, which itself runs the full length from the
  // centre.
  EXPECT_TRUE(HasLine(picture.Calls(), qx, qy, rx, ry, PictureColour::Red, 4));
}

TEST_F(AlignmentTest, VerticalityGreenWithinTheAllowableRedBeyond) {
  graphs.DrawVerticalityDiagram();
  EXPECT_TRUE(HasLine(picture.Calls(), 6000, 7500, 6000, 7400, PictureColour::Green, 4));  // 1 north of 2
  // Unlike the straightness bar, the red line here starts at the centre and not at the allowable
  // value.
  EXPECT_TRUE(HasLine(picture.Calls(), 6000, 7500, 6300, 7500, PictureColour::Red, 4));    // 3 east of 2
  EXPECT_TRUE(HasLine(picture.Calls(), 6000, 7500, 6200, 7500, PictureColour::Black, 1));  // the allowable
  ASSERT_EQ(graphs.LabelQueue.size(), 3u);
  EXPECT_EQ(graphs.LabelQueue[2].text, "200");
  // This label keeps the bearing itself, 90 for due east, whereas the straightness labels carry
  // the converted drawing angle.
  EXPECT_NEAR(graphs.LabelQueue[2].angle, 90, 1e-4);  // the compass bearing
}

TEST_F(GraphTest, TheRunSavesBothAlignmentPicturesReplacingOldOnes) {
  results.InspVerticalityRes = kFiveRows;
  results.InspTwistRes = kFiveTwists;
  // Stale files are laid down first, so the run must replace one and delete the other.
  touch("Site 9_verttwistdiag.png");
  touch("Site 9_guytensiondiag_100.png");
  graphs.Form_Activate();
  EXPECT_TRUE(prompter.prompts().empty()) << ::testing::PrintToString(prompter.texts());
  EXPECT_EQ(pngSize("Site 9_stragttwistdiag.png"), std::make_pair(800, 1000));
  EXPECT_EQ(pngSize("Site 9_verttwistdiag.png"), std::make_pair(800, 1000));
  // Drawn on 12000 twips over 800 pixels, 15 twips a pixel: 96 dots an inch, 96 / 0.0254 = 3779.5
  // pixels a metre, so that a reader shows the graph 8.33 inches wide as drawn.
  EXPECT_EQ(pngPixelsPerMetre("Site 9_verttwistdiag.png"), std::make_pair(3780L, 3780L));
  // A self-supporting tower's old guy graphs go, and nothing else is left in the folder.
  EXPECT_FALSE(has("Site 9_guytensiondiag_100.png"));
  // Exactly two entries also means that no temporary file of the saving is left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 2);
  // One entry is recorded for each picture asked for as an image, so this counts the pictures
  // saved.
  ASSERT_EQ(picture.saved.size(), 2u);
  // Each picture: the border, the triangular plan and its blue dot under the diagram.
  const auto& first = picture.saved[0];
  EXPECT_TRUE(HasLine(first, 0, 0, 12000, 0, PictureColour::Black, 2));
  const auto circles = Kind(first, PictureCall::Kind::Circle);
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_TRUE(circles[0].filled && circles[0].fillColour == PictureColour::Blue && circles[0].r == 150);
  EXPECT_EQ(picture.Background(), "plan");
}

TEST_F(GraphTest, ASavedPngReplacesAFileOfItsName) {
  touch("old.png");
  GraphFiles::SavePng(picture.Image(), platform::FromPath(folder / "old.png"), 300);
  EXPECT_EQ(pngSize("old.png"), std::make_pair(800, 1000));
  EXPECT_EQ(pngPixelsPerMetre("old.png"), std::make_pair(11811L, 11811L));  // 300 / 0.0254 = 11811.02
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
  // An image without pixels throws, and no file of that name may be left.
  EXPECT_THROW(GraphFiles::SavePng(RasterImage{}, platform::FromPath(folder / "none.png"), 96), std::exception);
  EXPECT_FALSE(has("none.png"));
}

TEST_F(GraphTest, APictureSavedAgainUnchangedIsWrittenWithoutEncoding) {
  const auto bytes = [&](const char* name) {
    std::ifstream in(folder / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  RasterImage image = picture.Image();
  // The counter belongs to the whole process and other tests may have raised it, so only
  // differences from this value are compared.
  const std::size_t before = GraphFiles::PngEncodings();
  GraphFiles::SavePng(image, platform::FromPath(folder / "a.png"), 96);
  const std::string first = bytes("a.png");
  // The file gone, as a run deletes it before it draws: the same picture comes back unencoded.
  std::filesystem::remove(folder / "a.png");
  GraphFiles::SavePng(image, platform::FromPath(folder / "a.png"), 96);
  // Two saves but one encoding: the second wrote the bytes kept from the first.
  EXPECT_EQ(GraphFiles::PngEncodings() - before, 1u);
  EXPECT_EQ(bytes("a.png"), first);
  // Kept by file: the same picture under another name is encoded for it.
  GraphFiles::SavePng(image, platform::FromPath(folder / "b.png"), 96);
  EXPECT_EQ(GraphFiles::PngEncodings() - before, 2u);
  EXPECT_EQ(bytes("b.png"), first);
  // One pixel red, or another resolution: encoded again.
  image.Bgra[2] = 0xFF, image.Bgra[0] = image.Bgra[1] = 0;
  GraphFiles::SavePng(image, platform::FromPath(folder / "a.png"), 96);
  EXPECT_EQ(GraphFiles::PngEncodings() - before, 3u);
  EXPECT_NE(bytes("a.png"), first);
  // The pixels are again those b.png was saved with, so only the resolution differs; as it is
  // stored in the file, the kept bytes cannot serve.
  GraphFiles::SavePng(picture.Image(), platform::FromPath(folder / "b.png"), 300);
  EXPECT_EQ(GraphFiles::PngEncodings() - before, 4u);
  EXPECT_EQ(pngPixelsPerMetre("b.png"), std::make_pair(11811L, 11811L));
}

// A single level has no span and nothing to compare it with. The old files still go, because they
// are deleted whether or not new ones are drawn.
TEST_F(GraphTest, OneLevelWritesNoAlignmentPictureAndTheOldOnesAreGone) {
  results.InspVerticalityRes = {{"0", "0", "0", "0", "1", "0", "0"}};
  touch("Site 9_verttwistdiag.png");
  touch("Site 9_stragttwistdiag.png");
  graphs.Form_Activate();
  EXPECT_FALSE(has("Site 9_verttwistdiag.png"));
  EXPECT_FALSE(has("Site 9_stragttwistdiag.png"));
  EXPECT_TRUE(picture.saved.empty());
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(GraphTest, OldGuyGraphsAreFoundByTheExactProjectPrefix) {
  // Characters a pattern would read as wildcards are only characters of the name.
  graphs.pbPrjName = "Site[1]*";
  touch("Site[1]*_guytensiondiag_100.png");
  touch("Site[1]*_guytensionprofdiag_0.png");
  touch("Site1_guytensiondiag_100.png");
  touch("Site[1]*X_guytensiondiag_100.png");
  touch("Site[1]*_guytensiondiag_100.txt");
  graphs.Form_Activate();
  EXPECT_FALSE(has("Site[1]*_guytensiondiag_100.png"));
  EXPECT_FALSE(has("Site[1]*_guytensionprofdiag_0.png"));
  EXPECT_TRUE(has("Site1_guytensiondiag_100.png"));
  EXPECT_TRUE(has("Site[1]*X_guytensiondiag_100.png"));
  EXPECT_TRUE(has("Site[1]*_guytensiondiag_100.txt"));
}

TEST_F(GraphTest, AnUnreadableCellEndsTheRunWithItsMessages) {
  results.InspVerticalityRes = kFiveRows;
  // A level row's straightness cell, normally "0", is made unreadable. The failure ends the run
  // with two messages, first that the graph can't be made and then one naming the procedure, and
  // no straightness picture is left.
  results.InspVerticalityRes[2][5] = "n";
  graphs.Form_Activate();
  ASSERT_EQ(prompter.prompts().size(), 2u);
  EXPECT_EQ(prompter.prompts()[0].text, "Alignment Measurements Graph can't be generated");
  EXPECT_NE(prompter.prompts()[1].text.find("Form_Activate"), std::string::npos) << prompter.prompts()[1].text;
  EXPECT_FALSE(has("Site 9_stragttwistdiag.png"));
}

}  // namespace
