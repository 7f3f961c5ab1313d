#include "header_source.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using header_source::Family;
using header_source::readFamily;

namespace {

Family read(const std::string& text) {
  std::istringstream in(text);
  return readFamily(in);
}

const std::string kHead = "variant input\nimperial ai.hed\nmetric am.hed\nconversion am.con\n";

const std::string kTable =
    "table 4\r\n"
    "kinds real  text integer real\n"
    "  # a comment inside a table\n"
    "heading |LADDER GEOMETRY|\n"
    "heading.i |  ELEV (ft)  |\n"
    "heading.m |  ELEV (m)|\n"
    "heading |UNITS ABOVE|\n"
    "note.m |metric note|\n"
    "format (f8.2,a4,i5,f8.2)\n"
    "upper 100 , Z,9,5\n"
    "upper.m 30.48, Z, 9, 5\n"
    "lower 0, !, 1, 0\n"
    "factors 0.3048, 1, 1, 25.4\n";

}  // namespace

TEST(HeaderSource, UnitMarkedLinesGoToTheirFileOnly) {
  const Family f = read(kHead + kTable + "table 2\nkinds integer\nheading |COUNTS|\nformat (i5)\nupper 9\nlower 0\n"
                                         "factors 1\n");
  EXPECT_EQ(f.variant, hed::Variant::Input);
  EXPECT_EQ(f.imperialFile, "ai.hed");
  EXPECT_EQ(f.metricFile, "am.hed");
  EXPECT_EQ(f.conversionFile, "am.con");
  ASSERT_EQ(f.imperial.size(), 2u);
  ASSERT_EQ(f.metric.size(), 2u);
  const hed::Entry& i = f.imperial[0];
  const hed::Entry& m = f.metric[0];
  EXPECT_EQ(i.tableNumber, 4);
  EXPECT_EQ(i.columnKinds, (std::vector<uint8_t>{hed::Real, hed::Text, hed::Integer, hed::Real}));
  EXPECT_EQ(i.headingLines, (std::vector<std::string>{"LADDER GEOMETRY", "  ELEV (ft)  ", "UNITS ABOVE"}));
  EXPECT_EQ(m.headingLines, (std::vector<std::string>{"LADDER GEOMETRY", "  ELEV (m)", "UNITS ABOVE"}));
  EXPECT_TRUE(i.noteLines.empty());
  EXPECT_EQ(m.noteLines, std::vector<std::string>{"metric note"});
  EXPECT_EQ(i.format, "(f8.2,a4,i5,f8.2)");
  EXPECT_EQ(i.upperLimits, (std::vector<std::string>{"100", "Z", "9", "5"}));
  EXPECT_EQ(m.upperLimits, (std::vector<std::string>{"30.48", "Z", "9", "5"}));
  EXPECT_EQ(m.lowerLimits, (std::vector<std::string>{"0", "!", "1", "0"}));
  // Only the real columns' factors, of tables that have real columns.
  EXPECT_EQ(header_source::conversionText(f), "4, 2, 0.3048, 25.4\n");
}

TEST(HeaderSource, MalformedSourcesNameTheirFault) {
  const std::string output = "variant output\nimperial oi.hed\nmetric om.hed\n";
  const std::string mast = "variant mast\nimperial si.hed\nmetric sm.hed\n";
  const std::string table = "table 3\nkinds real\nheading |T|\nformat (f8.2)\n";
  struct Case {
    std::string source;
    const char* message;
  };
  const Case cases[] = {
      {kHead + table + "upper 1\nlower 0\ncolour red\n", "line 11: unknown key \"colour\""},
      {kHead + "table 3\nheading T\n", "line 6: a line's text stands between two bars"},
      {kHead + "table 3\nkinds real number\n", "line 6: unknown column kind \"number\""},
      {kHead + table + "upper 1, 2\nlower 0\n", "line 5: table 3 (imperial): upper and lower need one item per column"},
      {kHead + table + "upper 1\nlower.m 0\n", "upper and lower need one item per column"},
      {kHead + table + "upper 1\nlower 0\n" + table, "line 11: table 3 stands twice"},
      {kHead + "heading |T|\n", "line 5: \"heading\" belongs inside a table"},
      {kHead + table + "upper 1\nlower 0\nmetric x.hed\n", "line 11: \"metric\" belongs before the first table"},
      {kHead + table + "upper 1\nlower 0\nfactors x\n", "the factor of column 1 is no number"},
      {kHead + "table 3\nkinds real\nheading ||\nformat (f8.2)\nupper 1\nlower 0\n",
       "table 3 (imperial): the first heading line of an input file holds the title"},
      {kHead + "table 99\nkinds real\nheading |T|\nformat (f8.2)\nupper 1\nlower 0\n", "table number outside the index"},
      {"variant input\nimperial ../ai.hed\n", "line 2: a file is named without a folder"},
      {"variant inputs\n", "line 1: unknown variant \"inputs\""},
      {"imperial ai.hed\nmetric am.hed\n" + table + "upper 1\nlower 0\n", "no variant line"},
      {kHead, "no tables"},
      {output + table + "upper 1\nlower 0\n", "output files hold factors"},
      {output + "conversion om.con\n" + table + "upper 1\nlower 0\nfactors 1\n", "no conversion file"},
      {mast + table + "upper 1\n", "mast files hold no limits"},
      {mast + table + "factors 1\n", "factors need a conversion file"},
  };
  for (const Case& c : cases) {
    try {
      read(c.source);
      ADD_FAILURE() << c.message;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}
