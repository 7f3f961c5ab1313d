// The graphs painted on a QImage as the program paints them: the saved pictures are the image's
// size and show the diagram's colours over the background.
#include "painter_surface.h"

#include "file_test.h"

#include <QImage>

#include <unistd.h>

#include "graph_files.h"
#include "graph_fixture.h"

namespace {

int PixelsOf(const QImage& image, QColor colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == colour;
  return n;
}

// A graphs run's own folder, removed again at the end, and the picture it paints on.
struct PaintedRun {
  explicit PaintedRun(const std::string& name)
      : folder(std::filesystem::temp_directory_path() / (name + std::to_string(::getpid()))) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  ~PaintedRun() { std::filesystem::remove_all(folder); }

  std::filesystem::path folder;
  ScriptedPrompter prompter;
  PainterSurface surface{QSize(800, 1000), 12000, 15000};
  modOutputReport::InspectionResults results;
  ListedGuys guys;
};

TEST(PainterSurface, AGuyedMastsGraphsArePaintedAndSaved) {
  PaintedRun run("painted_graphs_");
  auto& [folder, prompter, surface, results, guys] = run;
  results.InspVerticalityRes = {{"0", "0", "0", "0", "1", "0", "0"},
                                {"0", "-99999", "-99999", "0", "0", "0.5", "1"},
                                {"100", "1", "0.5", "1.1", "2", "0", "0"},
                                {"100", "-99999", "-99999", "0", "0", "2", "1.5"},
                                {"200", "-1", "3", "3.2", "2", "0", "0"}};
  results.InspTwistRes = {{"", "0", "1", "0", "0"}, {"", "0", "0", "0.5", "1"}, {"", "1", "2", "0", "0"},
                          {"", "0", "0", "-1", "0.5"}, {"", "-0.5", "1", "0", "0"}};
  for (float az : {0.0F, 120.0F, 240.0F})
    for (float elev : {60.0F, 120.0F}) guys.add(elev, az, elev);
  guys.strengths["EHS    "] = 400;
  results.InspGuyTensionRes.clear();
  const char* adjusted[] = {"25", "40", "60", "35", "45", "55"};
  for (size_t i = 0; i < guys.guys.size(); ++i)
    results.InspGuyTensionRes.push_back({"G" + std::to_string(i + 1), VB::CStr(guys.guys[i].elevation), "", "", "40",
                                         adjusted[i], "40", "30", "50", "A"});
  frmInspectionRepGraph graphs(prompter, surface, results, &guys);
  graphs.CurWorkSpace = platform::FromPath(folder);
  graphs.pbPrjName = "Mast";
  graphs.pbUnits = "I";
  graphs.prjTwrType = 1;
  graphs.pbTrueAzim = 20;
  graphs.Form_Activate();
  EXPECT_TRUE(prompter.prompts().empty()) << ::testing::PrintToString(prompter.texts());
  for (const char* name : {"Mast_stragttwistdiag.png", "Mast_verttwistdiag.png", "Mast_guytensiondiag_60.png",
                           "Mast_guytensiondiag_120.png", "Mast_guytensionprofdiag_120.png",
                           "Mast_guytensionprofdiag_0.png"}) {
    const QImage saved((folder / name).c_str());
    ASSERT_FALSE(saved.isNull()) << name;
    EXPECT_EQ(saved.size(), QSize(800, 1000)) << name;
    EXPECT_GT(PixelsOf(saved, Qt::green), 0) << name;
    EXPECT_GT(PixelsOf(saved, Qt::black), 0) << name;
  }
  // The verticality diagram shows a deviation beyond its allowable value in red.
  EXPECT_GT(PixelsOf(QImage((folder / "Mast_verttwistdiag.png").c_str()), Qt::red), 0);
}

std::string BytesOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(PainterSurface, AGraphIsEncodedAgainOnlyWhenItsPictureChanged) {
  PaintedRun run("encoded_graphs_");
  // Named references, not a structured binding: the lambdas below use them.
  auto& folder = run.folder;
  auto& prompter = run.prompter;
  auto& surface = run.surface;
  auto& results = run.results;
  auto& guys = run.guys;
  results.InspVerticalityRes = {{"0", "0", "0", "0", "1", "0", "0"},
                                {"0", "-99999", "-99999", "0", "0", "0.5", "1"},
                                {"80", "1", "0.5", "1.1", "2", "0", "0"}};
  for (float az : {0.0F, 180.0F})
    for (float elev : {50.0F, 100.0F}) guys.add(elev, az, elev);
  guys.strengths["EHS    "] = 400;
  // Guys 1 and 3 are at 50 ft; their bounds keep every scale of the graphs as it is.
  const auto measure = [&](const char* atFifty) {
    results.InspGuyTensionRes.clear();
    for (size_t i = 0; i < guys.guys.size(); ++i)
      results.InspGuyTensionRes.push_back({"G" + std::to_string(i + 1), VB::CStr(guys.guys[i].elevation), "", "",
                                           "40", i == 0 ? atFifty : "40", "40", "30", "50", "A"});
  };
  measure("40");
  frmInspectionRepGraph graphs(prompter, surface, results, &guys);
  graphs.CurWorkSpace = platform::FromPath(folder);
  graphs.pbPrjName = "Kept";
  graphs.pbUnits = "I";
  graphs.prjTwrType = 1;
  const auto files = [&] {
    std::map<std::string, std::string> bytes;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      bytes[platform::FromPath(entry.path().filename())] = BytesOf(entry.path());
    return bytes;
  };

  std::size_t before = GraphFiles::PngEncodings();
  graphs.Form_Activate();
  const auto first = files();
  const std::vector<std::string> names = {"Kept_guytensiondiag_100.png", "Kept_guytensiondiag_50.png",
                                          "Kept_guytensionprofdiag_180.png",
                                          "Kept_stragttwistdiag.png",
                                          "Kept_verttwistdiag.png"};
  std::vector<std::string> saved;
  for (const auto& [name, bytes] : first) saved.push_back(name);
  ASSERT_EQ(saved, names);
  EXPECT_EQ(GraphFiles::PngEncodings() - before, names.size());

  // The same results: the run deletes and writes every file again, with the bytes of the first run
  // and no picture encoded.
  before = GraphFiles::PngEncodings();
  graphs.Form_Activate();
  EXPECT_EQ(GraphFiles::PngEncodings() - before, 0u);
  EXPECT_EQ(files(), first);

  // A new tension of the guy at 50 ft and azimuth 0 changes its plan and the one profile, which
  // shows both azimuths.
  measure("45");
  before = GraphFiles::PngEncodings();
  graphs.Form_Activate();
  EXPECT_EQ(GraphFiles::PngEncodings() - before, 2u);
  const auto changed = files();
  ASSERT_EQ(changed.size(), names.size());
  for (const std::string& name : names) {
    const bool drawnAnew = name == "Kept_guytensiondiag_50.png" || name.starts_with("Kept_guytensionprofdiag_");
    EXPECT_EQ(changed.at(name) != first.at(name), drawnAnew) << name;
    EXPECT_FALSE(QImage::fromData(QByteArray::fromStdString(changed.at(name)), "PNG").isNull()) << name;
  }
  EXPECT_TRUE(prompter.prompts().empty()) << ::testing::PrintToString(prompter.texts());
}

}  // namespace
