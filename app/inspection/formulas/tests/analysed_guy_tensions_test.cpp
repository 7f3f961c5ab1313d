// The analysis input given the guys' tensions and the analysis temperature.
#include "analysed_guy_tensions.h"
#include "guyed_input_builder.h"

#include "vb_rules.h"
#include "workspace_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace modOutputReport;

namespace {

// The last of the eight special factors, 60, is the one the rewriting replaces by the analysis
// temperature; the seven before it must come through unchanged.
std::string Input(const std::string& guy1, const std::string& guy2) {
  return results_test::GuyedInput({guy1, guy2}, {"1 2 3 4 5 6 7 60"});
}

TEST(UsgRewrite, GuysFoundByTheirTrueKeyGetTheirTensions) {
  const UsgFormat blank = UsgFormatOf("U", 1, "I");
  // With the tower turned 30 degrees, 350 is 20 and 330 is 360: the guy of attachment azimuth 0 is
  // not the one at 360.
  const std::vector<GuyTensionItem> guys = {{100, 20, 0, 9}, {100, 20, 360, 12.125F}, {150, 60, 60, 4}};
  // Both azimuths of a line are turned before the comparison: 30 + 30 = 60 matches the third guy.
  // The eighth field takes the tension, 12.125 written as 12.12, and the fields after it are
  // dropped.
  const std::string out =
      RewriteGuyLines(Input("100  350 3 4 5 6   330 99 77", "150 30 3 4 5 6 30 99"), guys, blank, 30, 55.5F);
  EXPECT_EQ(out, "TITLE\r\nGUY GEOMETRY\r\n100 350 3 4 5 6 330 12.12\r\n150 30 3 4 5 6 30 4\r\n"
                 "GUY MATERIAL PROPERTIES\r\n1 2 3\r\nSPECIAL FACTOR\r\n1 2 3 4 5 6 7 55.5\r\n"
                 "SUPPRESS PRINTING\r\n1 2\r\n\r\n");
}

TEST(UsgRewrite, MetricCommaFormatWritesFeetAndKips) {
  const UsgFormat comma = UsgFormatOf("G", 1, "M");
  EXPECT_EQ(comma.separator, ",");
  EXPECT_EQ(UsgFormatOf("U", 3, "I").separator, ",");
  EXPECT_FLOAT_EQ(UsgFormatOf("U", 1, "M").lengthFactor, 1);  // blank format: unconverted
  // The metric key 100 is 328.08 feet, so the first line matches and 10 kN becomes 2.25 kips. The
  // line at 328.2 feet is about 0.04 m away and keeps its tension of 1.
  const std::string out =
      RewriteGuyLines("GUY GEOMETRY\r\n328.08,0,3,4,5,6,0,1\r\n328.2,0,3,4,5,6,0,1\r\n", {{100, 0, 0, 10}}, comma, 0, 20);
  EXPECT_EQ(out, "GUY GEOMETRY\r\n328.08,0,3,4,5,6,0,2.25\r\n328.2,0,3,4,5,6,0,1\r\n\r\n");
}

TEST(UsgRewrite, AShortSectionLineIsAnError) {
  // Both lines end before the eighth field that would be replaced, which raises error 9, subscript
  // out of range.
  for (const char* text : {"GUY GEOMETRY\r\n100 0 3\r\n", "SPECIAL FACTOR\r\n1 2 3 4 5 6\r\n"}) {
    try {
      RewriteGuyLines(text, {{100, 0, 0, 1}}, UsgFormatOf("U", 1, "I"), 0, 20);
      ADD_FAILURE() << text;
    } catch (const VB::Error& e) {
      EXPECT_EQ(e.number(), 9) << text;
    }
  }
}

}  // namespace

TEST(WorkspaceFiles, AFileOfTheFolderWithOrWithoutItsClosingSeparator) {
  const struct {
    const char* folder;
    const char* name;
    const char* want;  // empty: refused
  } cases[] = {{"/w/site", "MAST.USG", "/w/site/MAST.USG"}, {"/w/site/", "MAST.USG", "/w/site/MAST.USG"},
               {"/w/site/", "../MAST.USG", ""},            {"/w/site", "sub/MAST.USG", ""},
               {"/w/site", "", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.folder) + " " + c.name);
    // A name holding a folder part, or an empty one, gives no path, which the comparison sees as
    // an empty string.
    const auto path = modOutputReport::FileInWorkspace(c.folder, c.name);
    EXPECT_EQ(path ? path->generic_string() : std::string(), c.want);
  }
}
