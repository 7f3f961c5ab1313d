// The whole inspection report of a written project through the report class: its sections in
// order, the figures numbered, the photos by category, the selected drawings, and a report the
// word processor converts when one is installed.

#include "build_paths.h"
#include "rapporta/rapporta.h"
#include "rendered_test/rendered_pages.h"
#include "report_project.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace fs = std::filesystem;

namespace {

// Points the report class at a written project and its folder, and puts lists in place of the
// opener and the message display, so a test can check what would have been opened or told.
class InspectionReport : public ReportFile {
protected:
  void SetUp() override {
    ReportFile::SetUp();
    writeProject("Mast 12", "Client", [] {
      return WriteDesignTemp(15) | WriteGuyTensBRVflag(1) | WriteTransitLocation("T1", 10, 20, 30, 40, 0);
    });
    ws = fs::path(refs.text());
    // Without overwrite_existing, copy_file throws when the folder already holds a file of this
    // name.
    fs::copy_file(fs::path(PROGRAM_DATA_SOURCE) / "reporttbl.txt", ws / "reporttbl.txt", fs::copy_options::overwrite_existing);
    rapporta.WorkspaceDirectory(folderText);
    rapporta.BRVProjectFilePath(projectText);
    rapporta.BrevantholeAppPath(folderText);
    // The figures, the picture folder and the finished .rtf in the tests carry this name at the
    // front.
    rapporta.ReportFileName("Site 7");
    rapporta.SetOpener([this](const std::string& path) { opened.push_back(path); });
    clsRapporta::SetMessageSink([this](const std::string& text, bool) { told.push_back(text); });
  }
  void TearDown() override {
    // The sink is set on the class, not on the object, and captures this fixture; left in place,
    // it would point to a destroyed object in the next test.
    clsRapporta::SetMessageSink({});
    ReportFile::TearDown();
  }
  // Stores the text as the comment inside the JPEG, from which the report takes the caption and
  // the ticked categories. Returns void because ASSERT_TRUE needs it; a failure leaves this helper
  // but not the calling test.
  void jpeg(const fs::path& path, int width, int height, const char* comment) {
    FIBITMAP* dib = FreeImage_Allocate(width, height, 24);
    FreeImage_SetMetadataKeyValue(FIMD_COMMENTS, dib, "Comment", comment);
    ASSERT_TRUE(FreeImage_Save(FIF_JPEG, dib, path.string().c_str(), 0));
    FreeImage_Unload(dib);
  }
  void png(const fs::path& path) {
    FIBITMAP* dib = FreeImage_Allocate(8, 8, 24);
    ASSERT_TRUE(FreeImage_Save(FIF_PNG, dib, path.string().c_str(), 0));
    FreeImage_Unload(dib);
  }
  static std::size_t count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    // Moves on by one character, so overlapping matches count too: "aa" is found twice in "aaa".
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  }

  fs::path ws;
  clsRapporta rapporta;
  std::vector<std::string> told;
};

// Categories 0 and 3 ticked, or 0 alone.
const char* kTwoCategories = "/s/a.png;Anchor;-1\\0\\0\\-1\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\";
const char* kFirstCategory = "/s/b.png;Base;-1\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\";
// No category is ticked, so its caption, Cable, must not appear in the report.
const char* kNoCategory = "/s/c.png;Cable;0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\";

}  // namespace

TEST_F(InspectionReport, SectionsFiguresPhotosAndDrawingsInOrder) {
  png(ws / "Site 7_guytensiondiag_90.png");
  png(ws / "Site 7_guytensiondiag_270.png");
  png(ws / "Site 7_guytensionprofdiag_0.png");
  fs::create_directories(ws / "Site 7_pic");
  jpeg(ws / "Site 7_pic" / "a.jpg", 40, 30, kTwoCategories);
  jpeg(ws / "Site 7_pic" / "b.jpg", 40, 30, kFirstCategory);
  jpeg(ws / "Site 7_pic" / "c.jpg", 40, 30, kFirstCategory);
  jpeg(ws / "Site 7_pic" / "d.jpg", 40, 30, kNoCategory);
  const fs::path drawings = ws / "Site 7_BRV_picplm";
  fs::create_directories(drawings);
  png(drawings / "side_profile_1.png");
  png(drawings / "picture_plan2.png");
  png(drawings / "picture_plan5.png");
  // The list leaves out picture_plan2.png, which is in the folder. Binary mode keeps the line end
  // as written, and the unnamed stream closes at the end of the statement, so the file is complete
  // before the report runs.
  std::ofstream(drawings / "ReportFilesList.txt", std::ios::binary) << "side_profile_1.png;picture_plan5.png;\r\n";
  rapporta.OrlistanImageFolderPath(platform::FromPath(drawings));
  rapporta.AddTableIDtoReport(2);
  rapporta.AddTableIDtoReport(2);

  ASSERT_EQ(rapporta.RunRapporta(), 0);
  const std::string text = report();
  EXPECT_EQ(opened, std::vector<std::string>{platform::FromPath(ws / "Site 7.rtf")});
  // RTF groups must balance. Escaped braces are plain text and are taken off the count on both
  // sides.
  EXPECT_EQ(count(text, "{") - count(text, "\\{"), count(text, "}") - count(text, "\\}"));
  // A text that is not found gives npos, the largest value, which fails on the left of EXPECT_LT
  // but passes on the right. In the chain below, a text on the right of one check returns on the
  // left of a later one.
  auto at = [&](const std::string& s) { return text.find(s); };
  ASSERT_NE(at(" Data Input "), std::string::npos);
  EXPECT_LT(at(" Project Information "), at(" Data Input "));
  EXPECT_LT(at(" Data Input "), at(" Calculated Values "));
  // Without figures 1 and 2 the guy graphs are 3 and 4, highest azimuth first; the profile 5.
  EXPECT_EQ(at("Figure 1 "), std::string::npos);
  EXPECT_LT(at(" Calculated Values "), at("Figure 3       Guy Tension Graph"));
  EXPECT_LT(at("Figure 3 "), at("Figure 4 "));
  EXPECT_LT(at("Figure 4 "), at("Figure 5 "));
  // Category 0 holds a, b, c: one table of four; category 3 holds a again, numbered 4.
  EXPECT_LT(at("Figure 5 "), at(" Tower Pictures "));
  EXPECT_EQ(count(text, "\\b Photo "), 4u);
  EXPECT_NE(at("Photo 4 \\b0    Anchor"), std::string::npos);
  EXPECT_EQ(at("Cable"), std::string::npos);
  // The drawings selected: the profile, then plan 5 and not plan 2.
  EXPECT_LT(at(" Tower Pictures "), at(" Tower Drawings "));
  // Counts from the heading on, to leave out pictures placed earlier; substr throws if the heading
  // is absent.
  EXPECT_EQ(count(text.substr(at(" Tower Drawings ")), "\\picscalex43"), 2u);
  // The message is evaluated just when the check fails, and then the list has a first entry.
  EXPECT_TRUE(told.empty()) << told.front();
  // The tables of the data input and the chosen result table twice.
  EXPECT_EQ(count(text, "Table 2  "), 2u);
}

TEST_F(InspectionReport, NoReportNoOpenAndMinusOne) {
  // An empty workspace must end the run with -1 and a single message, and the opener must not be
  // called.
  rapporta.WorkspaceDirectory("");
  EXPECT_EQ(rapporta.RunRapporta(), -1);
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(told.size(), 1u);
}

TEST_F(InspectionReport, TheWordProcessorConvertsTheReport) {
  // The shell returns a code other than 0 when it finds no soffice, and the test is then skipped,
  // not failed.
  if (std::system("command -v soffice >/dev/null 2>&1") != 0) GTEST_SKIP() << "soffice is not installed";
  // Runs on the project from SetUp alone, with no figures, photos or drawings added.
  ASSERT_EQ(rapporta.RunRapporta(), 0);
  std::string why;
  EXPECT_TRUE(rendered_test::ConvertToPdf(ws / "Site 7.rtf", ws, why)) << why;
}
