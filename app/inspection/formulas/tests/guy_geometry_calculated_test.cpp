// GUY GEOMETRY CALCULATED from a transit's sightings of its guys. The fixtures sight a mast from a
// transit standing level with its base, so the anchor the sightings give is the transit itself:
// its distance from the mast less the location's offsets.
#include "inspection_fixture.h"
#include "result_records.h"

#include "guy_geometry_calculated.h"
#include "guy_geometry_command.h"
#include "table_definitions.h"
#include "table_lists.h"

#include <cmath>
#include <numbers>

namespace {

using namespace inspection_test;
using namespace modOutputReport;
using g_structures::TransitLocation;
using g_structures::TransitReadings;

constexpr double kDistance = 100;  // the transit's distance from the mast

// The vertical angle of a point of the mast at the elevation, seen from the transit.
float AngleTo(double elevation, double distance = kDistance) {
  return static_cast<float>(std::atan(elevation / distance) * 180 / std::numbers::pi);
}
TransitReadings Sighting(float elevation, float angle, float faceWidth = 0) {
  TransitReadings r{};
  r.value1 = elevation;
  r.value2 = angle;
  r.value5 = faceWidth;
  return r;
}
// A mast 400 high, three-legged unless told.
std::vector<g_structures::MastGeometry> Mast(float legs = 3) {
  g_structures::MastGeometry section{};
  section.topelevation = 400;
  section.numoflegs = legs;
  return {section};
}

TEST(GuySightings, TheHighestReadingPairsWithEachOtherAndLastWithItself) {
  ScriptedPrompter prompter;
  TransitLocation location{};
  const std::vector<TransitReadings> readings{Sighting(300, AngleTo(300)), Sighting(200, AngleTo(200)),
                                              Sighting(100, AngleTo(100))};
  GuySightingPairs pairs;
  ASSERT_EQ(CalcGuyHightandRise(prompter, location, readings, "I", Mast(), nullptr, pairs), 0);
  ASSERT_EQ(pairs.A.size(), 3U);
  // (300, 200) and (300, 100): the transit's distance and height, the slant to the lower point.
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_NEAR(pairs.A[i], kDistance, 1e-3) << i;
    EXPECT_NEAR(pairs.B[i], 0, 1e-3) << i;
  }
  EXPECT_NEAR(pairs.C[0], std::hypot(kDistance, 200), 1e-3);
  EXPECT_NEAR(pairs.C[1], std::hypot(kDistance, 100), 1e-3);
  // (300, 300) is no pair.
  EXPECT_EQ(pairs.A[2], 0);
  EXPECT_EQ(pairs.C[2], 0);

  GuySightingPairs untouched{{7}, {7}, {7}};
  EXPECT_EQ(CalcGuyHightandRise(prompter, location, {readings[0]}, "I", Mast(), nullptr, untouched), -1);
  EXPECT_EQ(untouched.A, std::vector<double>{7});
  EXPECT_TRUE(prompter.texts().empty());
}

TEST(GuySightings, TheAnchorFromTheSlantDistancesOrTheNearestRadius) {
  TransitLocation location{};
  location.value1 = 4;  // the horizontal offset
  location.value2 = 1;  // the height offset
  // The lowest sighting, at 100, sees a leg of a face 5 wide.
  const std::vector<TransitReadings> readings{Sighting(300, 80), Sighting(200, 70), Sighting(100, 60, 5)};
  const double cos60 = 0.5, sin60 = std::sqrt(3.0) / 2;
  // The legs stand at the corners of a regular polygon of side 5: w / (2 sin(pi / n)) from its
  // centre. Three legs: 5 / (2 sin 60) = 5 / 3^0.5 = 2.887; four: 5 / (2 sin 45) = 5 / 2^0.5 = 3.536.
  const double three = 5 / std::sqrt(3.0), four = 5 / std::sqrt(2.0);
  struct Case {
    const char* what;
    float legs;
    GuySightingPairs pairs;
    double radius, elevation;
  };
  const Case cases[] = {
      // Mean slant 22 / 3; deviations 36.4 and 63.6 against their mean over two entries, 50: only
      // 10 stays. Over three entries (33.3) neither would.
      {"mean deviation over n", 3, {{50, 60, 0}, {1, 2, 0}, {10, 12, 0}}, three + 10 * cos60 - 4, 100 - 10 * sin60 - 1},
      {"a four-legged mast", 4, {{50, 60, 0}, {1, 2, 0}, {10, 12, 0}}, four + 10 * cos60 - 4, 100 - 10 * sin60 - 1},
      // No slant left: the radius nearest the mean 10, compared as whole numbers, so 9.6 (0.4
      // off) does not replace 10.45 (0.45 off).
      {"nearest radius", 4, {{10.45, 9.6, 9.95}, {5, 6, 7}, {0, 0, 0}}, 10.45, 5},
  };
  for (Case c : cases) {
    const LocationAnchor anchor = AnchorOfPairs(location, readings, Mast(c.legs), c.pairs);
    EXPECT_NEAR(anchor.radius, c.radius, 1e-4) << c.what;
    EXPECT_NEAR(anchor.elevation, c.elevation, 1e-4) << c.what;
  }
}

// The command through the store opened on the saved file.
struct GuyGeometryTable : InspectionFile, GuyGeomServices {
  results_test::OneGuyType database;
  InspectionResults results;
  bool checked = true;
  std::vector<std::string> shown;

  bool SavePrj(frmPelmora&) override { return true; }
  std::string ProjectFilePath(const frmPelmora&) override { return path; }
  std::string UserAppDir() const override { return refsFolder(); }
  std::string ProgramFolder() const override { return refsFolder(); }
  void GenerateGuyGeomCalcTbl(frmPelmora& w, std::vector<TblInfo>&) override {
    GuyGeometryServices services{database, [this](frmPelmora&) { return checked; },
                                 [this](TreeNode& node) { shown.push_back(node.Text); }};
    modOutputReport::GenerateGuyGeomCalcTbl(w, results, services);
  }

  // Location T1, 100 from the mast and 1 above its base, offset 4 and 1; its sightings at 300,
  // 200 and 100 and two that take no part. Guys of T1 at 250 azimuth 0 (a design guy, a reading)
  // and at 200 azimuth 120 (neither); a guy of a location that is not there.
  void Project(bool sightings = true) {
    Write(1, [sightings] {
      ASSERT_EQ(WriteDesignTemp(20), 0);
      ASSERT_EQ(WriteGuyTensBRVflag(3), 0);
      WriteLegMaterial(1, 12);
      WriteSection(0, 400, 0, 0, 3, 1);
      ASSERT_EQ(WriteTransitLocation("T1", 4, 1, 0, 0, 0), 0);
      if (sightings) {
        for (float e : {200.0F, 300.0F, 100.0F}) ASSERT_EQ(WriteTransitRead("T1", e, AngleTo(e - 1), 0, 0, 0), 0);
        ASSERT_EQ(WriteTransitRead("T1", 150, 0, 0, 0, 0), 0);
        ASSERT_EQ(WriteTransitRead("T1", 50, -5, 0, 0, 0), 0);
      }
      ASSERT_EQ(WriteGuy(250, 0, "EHS", 0.5F, 250, 100, 2, 10, 5, 0, 0, 0), 0);
      ASSERT_EQ(WriteGuyAssembl("T1", 0, 250, "L", 0.5F, "EHS", 0, 0, 0, 0, 0), 0);
      ASSERT_EQ(WriteGuyAssembl("T1", 120, 200, "L", 0.5F, "EHS", 0, 0, 0, 0, 0), 0);
      ASSERT_EQ(WriteGuyAssembl("T9", 240, 250, "L", 0.5F, "EHS", 0, 0, 0, 0, 0), 0);
      ASSERT_EQ(WriteGuyTension("T1", 250, 0, 0, 0, 0, 0, 0, 4.5F, 20, 3, "L"), 0);
    });
    Open();
  }
  // As the program shows the window: its tree filled.
  void Open() {
    OpenInspection();
    win->FillTableList(win->PrjNOfLC);
  }
};

TEST_F(GuyGeometryTable, OneRowPerGuyOfEachLocation) {
  Project();
  GenGuyGeom(*win, *this);
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{});
  SheetRows rows = Sheet("GUY GEOMETRY CALCULATED");
  ASSERT_EQ(rows.rows(), 2);
  // The transit stands 1 above the base: 100 out and at 1, less the offsets.
  const double radius = kDistance - 4, anchor = 1 - 1;
  struct Row {
    double elevation, azimuth, attachedRadius, attachedAzimuth;
    const char* tension;
  };
  const Row want[] = {{250, 0, 2, 10, "4.5"}, {200, 120, 0, 0, ""}};
  for (std::int32_t r = 1; r <= 2; ++r) {
    SCOPED_TRACE(r);
    const Row& w = want[r - 1];
    EXPECT_EQ(rows.number(r, 1), w.elevation);
    EXPECT_EQ(rows.number(r, 2), w.azimuth);
    EXPECT_EQ(rows.text(r, 3), "EHS    ");
    EXPECT_EQ(rows.number(r, 4), 0.5);
    EXPECT_NEAR(rows.number(r, 5), w.elevation - anchor, 1e-3);
    EXPECT_NEAR(rows.number(r, 6), radius, 1e-3);
    EXPECT_EQ(rows.number(r, 7), w.attachedRadius);
    EXPECT_EQ(rows.number(r, 8), w.attachedAzimuth);
    EXPECT_EQ(rows.text(r, 9), w.tension);
  }
  EXPECT_EQ(shown, std::vector<std::string>{"GUY GEOMETRY CALCULATED"});
}

TEST_F(GuyGeometryTable, MetricSightingsComeBackInMetres) {
  Window(1);
  GetTblInfoLst(*win, "G", 1, "M");
  const TblInfo* anchorTable = FindTblInfo(*win, "[5_9] ANCHOR LOCATION BY TRANSIT (part 1)");
  ASSERT_NE(anchorTable, nullptr);
  TransitLocation location{};
  const double metres = 30;
  const std::vector<TransitReadings> readings{Sighting(90, AngleTo(90, metres)), Sighting(60, AngleTo(60, metres))};
  GuySightingPairs pairs;
  ASSERT_EQ(CalcGuyHightandRise(prompter, location, readings, "M", Mast(), anchorTable, pairs), 0);
  EXPECT_NEAR(pairs.A[0], metres, 1e-3);
  EXPECT_NEAR(pairs.B[0], 0, 1e-3);
  EXPECT_NEAR(pairs.C[0], std::hypot(metres, 60), 1e-3);
}

TEST_F(GuyGeometryTable, AFailedCheckOrMissingReadingsBuildNothing) {
  Project(false);
  GenGuyGeom(*win, *this);
  EXPECT_EQ(prompter.texts(),
            std::vector<std::string>{"Can't generate Guy Geometry table because Transit Reading data is not provided."});
  checked = false;
  GenGuyGeom(*win, *this);
  EXPECT_EQ(prompter.texts().size(), 1U);
  EXPECT_EQ(Sheet("GUY GEOMETRY CALCULATED").text(1, 1), "");
  EXPECT_TRUE(shown.empty());
}

TEST_F(GuyGeometryTable, ALocationWithOneSightingIsToldAndSkipped) {
  Write(1, [] {
    WriteLegMaterial(1, 12);
    WriteSection(0, 400, 0, 0, 3, 1);
    ASSERT_EQ(WriteTransitLocation("T1", 0, 0, 0, 0, 0), 0);
    ASSERT_EQ(WriteTransitLocation("T2", 0, 0, 0, 0, 0), 0);
    ASSERT_EQ(WriteTransitRead("T1", 100, 45, 0, 0, 0), 0);
    for (float e : {300.0F, 100.0F}) ASSERT_EQ(WriteTransitRead("T2", e, AngleTo(e), 0, 0, 0), 0);
    for (const char* id : {"T1", "T2"}) ASSERT_EQ(WriteGuyAssembl(id, 0, 250, "L", 0.5F, "EHS", 0, 0, 0, 0, 0), 0);
  });
  Open();
  GenGuyGeom(*win, *this);
  ASSERT_EQ(prompter.texts().size(), 1U);
  EXPECT_NE(prompter.texts()[0].find("T1"), std::string::npos) << prompter.texts()[0];
  SheetRows rows = Sheet("GUY GEOMETRY CALCULATED");
  ASSERT_EQ(rows.rows(), 1);
  EXPECT_NEAR(rows.number(1, 6), kDistance, 1e-3);
}

}  // namespace
