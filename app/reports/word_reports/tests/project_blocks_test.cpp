// The project block of a Word report read back from the document: the information table with its
// comment, and the parameter tables of each standard with the texts of their codes.
#include "project_blocks.h"
#include "report_fixture.h"

#include "fixed_catalogue.h"
#include "pelmora.h"

using report_test::All;
using report_test::CellTexts;
using report_test::Package;
using Rows = std::vector<std::vector<std::string>>;

namespace {

class ProjectBlock : public report_test::ReportTest {
protected:
  void SetUp() override {
    win.PrjLocation = "North Ridge";
    win.PrjOwner = "Radio Co";
    win.PrjKdStr = 0.85f;
    win.PrjElevAtBase = 0;
    win.PrjTrueAzim = 120;
  }
  // Each table of the block written for the standard: its heading row and its data row, with no
  // empty unit row between them.
  std::vector<Rows> block(const std::string& standard) {
    win.prjStandard = standard;
    EXPECT_EQ(report.CreateWordDoc(docPath()), 0);
    AddprojectInformation(win, report);
    EXPECT_EQ(report.SaveDoc(), 0);
    package_ = std::make_unique<Package>(docFile());
    std::vector<Rows> tables;
    for (pugi::xml_node t : All(package_->xml("word/document.xml").child("w:body"), "w:tbl")) {
      tables.push_back(CellTexts(t));
    }
    return tables;
  }
  std::vector<std::string> blocks() const {
    return report_test::BodyBlocks(package_->xml("word/document.xml").child("w:body"));
  }

  FixedCatalogue catalogue;
  frmPelmora win{prompter, catalogue};
  std::unique_ptr<Package> package_;
};

// The heading row of each table of a block.
std::vector<std::string> FirstHeadings(const std::vector<Rows>& tables) {
  std::vector<std::string> first;
  for (const Rows& t : tables) first.push_back(t[0][0]);
  return first;
}

}  // namespace

TEST_F(ProjectBlock, TheTablesOfEachStandard) {
  struct Case {
    const char* standard;
    std::vector<std::string> tables;  // by their first headings
  };
  const Case cases[] = {
      {"U", {"Location"}},
      {"G", {"Location", "Exposure Category", "Topographic Category", "Kd Structure", "Approach", "Tower Azimuth"}},
      {"H", {"Location", "Exposure Category", "Procedure", "Kd Structure", "Approach", "Tower Azimuth"}},
      {"C12", {"Location", "Elevation at Base", "Approach", "Tower Azimuth"}},
      {"C18", {"Location", "Elevation at Base", "Approach", "Tower Azimuth"}},
  };
  for (const Case& c : cases) EXPECT_EQ(FirstHeadings(block(c.standard)), c.tables) << c.standard;
  EXPECT_TRUE(prompter.texts().empty()) << prompter.texts().front();

  const std::vector<Rows> g = block("G");
  EXPECT_EQ(g[0], (Rows{{"Location", "Location ID", "Owner", "Fabricator", "Installer", "Client"},
                        {"North Ridge", "", "Radio Co", "", "", ""}}));
  const std::vector<std::string> text = blocks();
  EXPECT_NE(std::find(text.begin(), text.end(), "Comment: "), text.end()) << "an empty comment";
  EXPECT_EQ(g[1][1], (std::vector<std::string>{"", "0", "0", "Ground"}));
  EXPECT_EQ(g[3][1], (std::vector<std::string>{"0.85", "0", "0"}));
  EXPECT_EQ(g[5][1], (std::vector<std::string>{"120"}));
}

TEST_F(ProjectBlock, TextsOfTheCodes) {
  struct Case {
    const char* standard;
    std::int16_t category;
    std::int32_t direction;
    std::string categoryText, directionText;
  };
  const Case cases[] = {
      {"G", 5, 0, "Site Specific Investigation", ""}, {"H", 5, 1, "Flat Top Hill", "Upwind"},
      {"G", 6, 0, "", ""},                            {"H", 6, 0, "Flat Top Ridge", "Downwind"},
      {"H", 2, 2, "Escarpment", "Downwind"},
  };
  for (const Case& c : cases) {
    win.PrjTopogCateg = c.category;
    win.prjTopoWindDir = c.direction;
    const Rows topography = block(c.standard)[2];
    const bool h = std::string(c.standard) == "H";
    EXPECT_EQ(topography[1][h ? 1 : 0], c.categoryText) << c.standard << " " << c.category;
    if (h) {
      EXPECT_EQ(topography[1][5], c.directionText) << c.direction;
    }
  }
  win.PrjTopogCateg = 0;
  win.PrjSupportAt = 3;
  EXPECT_EQ(block("C12")[1][1], (std::vector<std::string>{"0", ""}));
  win.PrjWindonAppFlag = 1;
  win.PrjConsiderKa = 1;
  EXPECT_EQ(block("C12")[2][1], (std::vector<std::string>{"General", "Consider"}));
}

// A supported-on code past the list stops the parameters at the table that needs it.
TEST_F(ProjectBlock, ACodePastItsListStopsTheParameters) {
  win.PrjSupportAt = 4;
  EXPECT_EQ(FirstHeadings(block("G")), std::vector<std::string>{"Location"});
  EXPECT_EQ(prompter.texts(),
            std::vector<std::string>{"Error 9 (Subscript out of range) in procedure AddprojectParameters of Form frmPelmora"});
}
