#include "header_source.h"

#include <gtest/gtest.h>

#include <map>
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

namespace {

const std::map<std::string, std::string> kIncludes = {
    {"tables/units.txt", "unit length ft m 3.2808\nunit angle deg deg 1\n"},
    {"tables/defs.txt",
     "include units.txt\n"
     "define elevations\n"
     "column |BOTTOM/ELEV| real 8.2 length 0 3000\n"
     "column |TOP/ELEV| real 8.2 length -10 3000\n"
     "define ladder\n"
     "title |LADDER|\n"
     "heading |Ladders by height|\n"
     "use elevations\n"
     "column |TYPE| text 5 - ! ~\n"
     "codes |A or B.|\n"
     "codes |  as drawn|\n"
     "column |NO.| integer 4 - 1 99\n"
     "column |AZIM| real 7.1 angle -360 360\n"},
};

Family readWithIncludes(const std::string& text) {
  std::istringstream in(text);
  return readFamily(in, [](const std::string& path) {
    const auto found = kIncludes.find(path);
    if (found == kIncludes.end()) throw std::runtime_error("cannot read " + path);
    return found->second;
  });
}

}  // namespace

TEST(HeaderSource, ColumnsMakeTheHeadingsFormatLimitsAndFactorsOfBothFiles) {
  const Family f = readWithIncludes(kHead + "include tables/defs.txt\ntable 4 ladder\nlimit 4 2 50\n"
                                            "table 5 ladder\ntitle |LADDER OFFSET|\n");
  ASSERT_EQ(f.imperial.size(), 2u);
  const hed::Entry& i = f.imperial[0];
  const hed::Entry& m = f.metric[0];
  EXPECT_EQ(i.columnKinds, (std::vector<uint8_t>{hed::Real, hed::Real, hed::Text, hed::Integer, hed::Real}));
  EXPECT_EQ(i.format, "(2f8.2,a5,i4,f7.1)");
  // Names stand on the lowest rows, right-aligned in their columns; the unit row carries the markers.
  EXPECT_EQ(i.headingLines, (std::vector<std::string>{"LADDER", "Ladders by height",
                                                      "  BOTTOM     TOP                ",
                                                      "    ELEV    ELEV TYPE NO.   AZIM",
                                                      "    (ft)    (ft)    *      (deg)"}));
  EXPECT_EQ(m.headingLines[4], "     (m)     (m)    *      (deg)");
  EXPECT_EQ(i.noteLines, (std::vector<std::string>{"* A or B.", "    as drawn", ""}));
  EXPECT_EQ(i.upperLimits, (std::vector<std::string>{"3000", "3000", "~", "50", "360"}));
  EXPECT_EQ(i.lowerLimits, (std::vector<std::string>{"0", "-10", "!", "2", "-360"}));
  // Metric limits divided by the factor, rounded outwards to five digits.
  EXPECT_EQ(m.upperLimits, (std::vector<std::string>{"914.42", "914.42", "~", "50", "360"}));
  EXPECT_EQ(m.lowerLimits, (std::vector<std::string>{"0", "-3.0481", "!", "2", "-360"}));
  EXPECT_EQ(m.conversionFactors, (std::vector<std::string>{"3.2808", "3.2808", "1", "1", "1"}));
  EXPECT_EQ(f.columnUnits[0][0], (header_source::ColumnUnit{"ft", "m"}));
  EXPECT_EQ(f.columnUnits[0][2], (header_source::ColumnUnit{"", ""}));
  // The second table takes the same definition, its own title and the definition's limits.
  EXPECT_EQ(f.imperial[1].headingLines[0], "LADDER OFFSET");
  EXPECT_EQ(f.imperial[1].headingLines[1], "Ladders by height");
  EXPECT_EQ(f.imperial[1].lowerLimits[3], "1");
  EXPECT_EQ(header_source::conversionText(f), "4, 3, 3.2808, 3.2808, 1\n5, 3, 3.2808, 3.2808, 1\n");
}

TEST(HeaderSource, MalformedColumnSourcesNameTheirFault) {
  const std::string head = kHead + "include tables/defs.txt\n";
  struct Case {
    std::string source;
    const char* message;
  };
  const Case cases[] = {
      {head + "table 4 ladder\nkinds real\n", "a table given by its columns takes no kinds"},
      {head + "table 4 missing\n", "no definition \"missing\""},
      {head + "table 4\ntitle |T|\ncolumn |ELEVATION| real 8.2 length 0 1\n", "\"ELEVATION\" is wider than its column"},
      {head + "table 4\ntitle |T|\ncolumn |E| real 8 length 0 1\n", "a real column's width has decimals"},
      {head + "table 4\ntitle |T|\ncolumn |E| integer 8 length 0 1\n", "an integer column takes no unit that converts"},
      {head + "table 4 ladder\ntable 5 ladder\npart2of 6\n", "part 2 follows a table of its own"},
      {head + "table 4 ladder\ntable 5 ladder\npart2of 4\ntable 6 ladder\npart2of 4\n", "part 2 follows a table of its own"},
      {kHead + "include tables/units.txt\nconversion am.con x\n", "an offset is a whole number"},
      {head + "table 4\ntitle |T|\ncolumn |E| real 8.2 furlong 0 1\n", "unknown unit \"furlong\""},
      {head + "table 4\ntitle |T|\ncolumn |E| real 8.2 length 0 x\n", "a number column's limits are numbers"},
      {head + "table 4\ntitle |T|\ncodes |x|\n", "codes follow the column they explain"},
      {head + "table 4 ladder\nlimit 9 0 1\n", "no column 9 to limit"},
      {head + "table 4\nuse ladder\nuse ladder\nuse ladder\n", "the columns take 96 characters; a heading line holds 80"},
      {kHead + "include tables/none.txt\n", "cannot read tables/none.txt"},
      {kHead + "define a\nuse a\ntable 1 a\n", "nest too deep"},
      {kHead + "unit length ft m\n", "a unit is: name, imperial label, metric label, positive factor"},
      {kHead + "unit length ft m 1/0\n", "a unit is: name, imperial label, metric label, positive factor"},
      {kHead + "unit length ft m 1//0.3048\n", "a unit is: name, imperial label, metric label, positive factor"},
      {kHead + "unit length ft m 0.3048*\n", "a unit is: name, imperial label, metric label, positive factor"},
  };
  for (const Case& c : cases) {
    try {
      readWithIncludes(c.source);
      ADD_FAILURE() << c.message;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

TEST(HeaderSource, TwoPartTablesGiveBothPartsTheJoinedFactorsUnderRaisedNumbers) {
  const Family f = readWithIncludes("variant input\nimperial ai.hed\nmetric am.hed\nconversion am.con 1000\n"
                                    "include tables/units.txt\n"
                                    "table 30\ntitle |T (part 1)|\ncolumn |A| real 8.2 length 0 1\n"
                                    "column |N| integer 4 - 0 9\n"
                                    "table 31\ntitle |T (part 2)|\npart2of 30\ncolumn |B| real 8.2 angle 0 1\n"
                                    "table 7\ntitle |U|\ncolumn |C| real 8.2 length 0 1\n");
  EXPECT_EQ(f.twoPartTables, (std::vector<std::pair<int, int>>{{30, 31}}));
  EXPECT_EQ(f.conversionOffset, 1000);
  EXPECT_EQ(header_source::conversionText(f), "1030, 2, 3.2808, 1\n1031, 2, 3.2808, 1\n1007, 1, 3.2808\n");
}

// A unit's factor may be written as its definition, numbers joined by * and / from the left; the
// files hold the quotient as the shortest decimal that reads back as it: 1/0.3048 is
// 3.28083989501312335..., a double's shortest text 3.280839895013123, a single's 3.28084.
TEST(HeaderSource, UnitFactorsAreTheQuotientsTheirDefinitionsGive) {
  const std::string units = "unit length ft m 1/0.3048\nunit moment kip-ft kN-m 1/4.4482216152605/0.3048\n";
  const std::string table = "table 4\ntitle |T|\ncolumn |L| real 8.2 length 0 10\ncolumn |M| real 10.2 moment 0 10\n";
  const Family input = read(kHead + units + table);
  ASSERT_EQ(input.metric.size(), 1u);
  // 1 kip-ft = 4.4482216152605 kN x 0.3048 m = 1.3558179483314 kN-m, whose inverse is 0.73756214927726...
  EXPECT_EQ(header_source::conversionText(input), "4, 2, 3.280839895013123, 0.7375621492772654\n");
  const Family output = read("variant output\nimperial oi.hed\nmetric om.hed\n" + units + table);
  ASSERT_EQ(output.metric.size(), 1u);
  EXPECT_EQ(output.metric[0].conversionFactors, (std::vector<std::string>{"3.28084", "0.7375621"}));
  EXPECT_EQ(output.imperial[0].conversionFactors, (std::vector<std::string>{"1", "1"}));
}
