#include "out_tables.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

header_source::Family family(const std::string& tables) {
  std::istringstream in("variant output\nimperial oi.hed\nmetric om.hed\n"
                        "unit length ft m 3.2808\nunit ratio % % 1\n" +
                        tables);
  return header_source::readFamily(in);
}

const std::string kGuys =
    "table 2\n"
    "heading |  TVQ GUY   GEOMETRY |\n"
    "heading |GUYS AS TAKEN|\n"
    "column |NAME| text 6 - ! ZZ\n"
    "column |GUY/ELEV| real 8.1 length -999 999\n"
    "column |COUNT| integer 6 - 0 99\n"
    "column |USED/%| real 7.0 ratio 0 100\n";

}  // namespace

TEST(OutTables, ATableBecomesAnEntryOfItsColumnsNamesUnitsAndDecimals) {
  const std::string text = out_tables::layoutText({family(kGuys)}, "");
  EXPECT_EQ(text,
            "TVQ GUY GEOMETRY\r\n"
            "2,4,1\r\n"
            "{1},GUY{2},{3},USED{4}\r\n"
            "NAME{1},ELEV{2},COUNT{3},%{4}\r\n"
            ",ft;m,,%\r\n"
            "\\ql,\\qr,\\qr,\\qr\r\n"
            ",0.0,0,0\r\n");
}

// A comma at the end of a line adds no field: a unitless last column ends its unit line with two.
TEST(OutTables, AUnitlessLastColumnKeepsAnEmptyUnitCell) {
  const std::string table =
      "table 3\n"
      "heading |MARKS|\n"
      "column |ELEV| real 8.1 length 0 999\n"
      "column |MARK| text 6 - ! ZZ\n";
  EXPECT_EQ(out_tables::layoutText({family(table)}, ""),
            "MARKS\r\n1,2,1\r\nELEV{1},MARK{2}\r\nft;m,,\r\n\\qr,\\ql\r\n0.0,General\r\n");
}

TEST(OutTables, ATableIsEnteredAgainUnderEachOfItsReportTitles) {
  const std::string table =
      "table 7\n"
      "title |ACCESS HOLES IN SHELL|\n"
      "report |ACCESS HOLE  IN SHELL (w.r.t. axis)|\n"
      "report |ACCESS HOLE CALCULATED|\n"
      "column |ELEV| real 8.2 length 0 999\n";
  const std::string entry = "1,1,1\r\nELEV{1}\r\nft;m\r\n\\qr\r\n0.00\r\n";
  EXPECT_EQ(out_tables::layoutText({family(table)}, ""),
            "ACCESS HOLES IN SHELL\r\n" + entry + "ACCESS HOLE IN SHELL (w.r.t. axis)\r\n" + entry +
                "ACCESS HOLE CALCULATED\r\n" + entry);
  // A title written by hand, in any case, keeps its own entry.
  const std::string hand = "Access Hole Calculated\n1,1,1\nH{1}\n-\n\\ql\n0\n";
  EXPECT_EQ(out_tables::layoutText({family(table)}, hand),
            "Access Hole Calculated\r\n1,1,1\r\nH{1}\r\n-\r\n\\ql\r\n0\r\n" "ACCESS HOLES IN SHELL\r\n" + entry +
                "ACCESS HOLE IN SHELL (w.r.t. axis)\r\n" + entry);
  EXPECT_THROW(family("table 7\nheading |T|\nreport.i |U|\n"), std::runtime_error);
}

TEST(OutTables, HandWrittenEntriesComeFirstAndShadowTheGeneratedOneOfTheirTitle) {
  const std::string hand =
      "# a comment line\n"
      "tvq guy  geometry\n1,1,1\nA{1}\n\n\\ql\n\n/@note\n"
      "\n"
      "LOAD FACTORS\r\n1,1,1\r\nB{1}\r\n\r\n\\qr\r\n0.0\r\n";
  const std::string text = out_tables::layoutText({family(kGuys)}, hand);
  // Blank lines inside an entry are its empty cells; only those between entries are left out.
  EXPECT_EQ(text,
            "tvq guy  geometry\r\n1,1,1\r\nA{1}\r\n\r\n\\ql\r\n\r\n/@note\r\n"
            "LOAD FACTORS\r\n1,1,1\r\nB{1}\r\n\r\n\\qr\r\n0.0\r\n");
}

TEST(OutTables, AHandWrittenEntryCutShortOrWrittenTwiceIsRefused) {
  for (const std::string& hand : {std::string("A\n"), std::string("A\nx,1,1\n"), std::string("A\n1,1,1\nH{1}\n\n\\ql\n"),
                                  std::string("A\n1,1,0\nH{1}\n\\ql\n0\n\na\n1,1,0\nH{1}\n\\ql\n0\n")}) {
    SCOPED_TRACE(hand);
    EXPECT_THROW(out_tables::layoutText({}, hand), std::runtime_error);
  }
}

TEST(OutTables, ACharacterTheGrammarCannotHoldIsRefused) {
  for (const char* column : {"column |A,B| real 8.1 length 0 9\n", "column |A{1}| real 8.1 length 0 9\n",
                                    "column |A;B| real 8.1 length 0 9\n"}) {
    SCOPED_TRACE(column);
    EXPECT_THROW(out_tables::layoutText({family(std::string("table 1\nheading |T|\n") + column)}, ""), std::runtime_error);
  }
}
