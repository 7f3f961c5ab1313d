/*
 * Parses RISA shape and cable records and checks the fields, collection counts and error text that
 * come out. The first two tests drive a single clsRisaMaterialDB through its setters, with no file
 * involved. The others build a Databases object, whose constructor reads a whole text at once, and
 * then look at its two collections and the collected errors. Together they fix what is skipped
 * quietly, what is reported while reading goes on, and what ends the section.
 */
#include "databases_section.h"
#include "risa_input.h"

#include <gtest/gtest.h>

using namespace modReadRisaInput;

namespace {

// The section is read in the constructor body, after all members exist, so a test states its text
// once and then inspects the results. The collections start empty for each object.
struct Databases {
  explicit Databases(const std::string& text) : input(text) {
    ReadDatabasesSection(*input.copy, cables, shapes, input.errors);
  }
  risa_test::Input input;
  ModelCollection<clsRisaGuyDB> cables;
  ModelCollection<clsRisaMaterialDB> shapes;
};

// The SI name gets its own ending so that a mix-up with the US name shows in a test.
std::string shapeRecord(const std::string& family, const std::string& name, const std::string& values) {
  return "File=" + family + "\nUSName=" + name + "\nSIName=" + name + "-SI\nValues=" + values + "\n";
}

TEST(ParseShapeValues, ShapeCodesAndDimensionsByFamily) {
  struct Case {
    const char* family;
    const char* values;
    const char* code;
    int16_t elements;
    float horizontal, vertical, thickness, flange;
  };
  // The order of the values differs by family. A pipe's 2.375 becomes both horizontal and
  // vertical; a flat bar gives its thickness first, so "0.5 4" is thickness 0.5 and vertical 4; a
  // tube's "4 3" is vertical 4, then horizontal 3. For WFLANGE the 8 lands in none of the four
  // dimensions checked, vertical is the second value and horizontal the fourth. A word that is no
  // number, the "x", counts as 0.
  const Case cases[] = {{"PIPE", "2.375 0.154", "RHS", 1, 2.375f, 2.375f, 0.154f, 0},
                        {"ROUND", "0.75", "SR", 1, 0.75f, 0.75f, 0, 0},
                        {"ROUND", "x", "SR", 1, 0, 0, 0, 0},
                        {"FLATBAR", "0.5 4", "PL", 1, 0, 4, 0.5f, 0},
                        {"TUBE", "4 3 0.25", "HSS", 1, 3, 4, 0.25f, 0},
                        {"EQANGLE", "2 2 0.25", "L", 1, 2, 2, 0.25f, 0},
                        {"DBLEQANGLE", "3 2 0.25", "L", 2, 2, 3, 0.25f, 0},
                        {"DBLANGLE", "3 2", "L", 2, 0, 0, 0, 0},  // too few values
                        {"CHANNEL", "6 2 0.2 0.3", "C", 1, 2, 6, 0.2f, 0.3f},
                        {"DBCHANNEL", "6 2 0.2 0.3", "C", 2, 2, 6, 0.2f, 0.3f},
                        {"WFLANGE", "8 6.5 0.3 0.4 0.5", "WF", 1, 0.4f, 6.5f, 0.3f, 0.5f}};
  for (const Case& c : cases) {
    clsRisaMaterialDB shape;
    // The family must be set before the values, because it decides how the numbers are assigned.
    shape.dbName(std::string("File=") + c.family);
    shape.value(std::string("Values=") + c.values);
    EXPECT_EQ(shape.materialname, c.code) << c.family << " " << c.values;
    EXPECT_EQ(shape.numofelements, c.elements) << c.family;
    EXPECT_FLOAT_EQ(shape.horizontal, c.horizontal) << c.family;
    EXPECT_FLOAT_EQ(shape.vertical, c.vertical) << c.family;
    EXPECT_FLOAT_EQ(shape.thickness, c.thickness) << c.family;
    EXPECT_FLOAT_EQ(shape.flange, c.flange) << c.family;
  }
}

TEST(ParseShapeValues, TrussLegFieldsFromSeventeenValues) {
  clsRisaMaterialDB leg;
  // The setters take the bare word here and the full "File=" line in the test above.
  leg.dbName("TRUSSLEG");
  leg.value("18 1.5 0.75 0.625 12 24 6 2 3.5 2.5 20 A36 A572 0.5 0 0 0");
  EXPECT_EQ(leg.materialname, "TRUSSLEG");
  EXPECT_EQ(leg.trussdepth, 18);
  EXPECT_FLOAT_EQ(leg.trusslegsize, 1.5f);
  EXPECT_EQ(leg.trussnumfullbays, 6);
  EXPECT_EQ(leg.trussbracetype, 2);  // 2.5 to the even neighbour
  EXPECT_EQ(leg.trussdiaggrade, "A36");
  EXPECT_EQ(leg.trussleggrade, "A572");
  EXPECT_FLOAT_EQ(leg.trusskbracesize, 0.5f);
  clsRisaMaterialDB shortLeg;
  shortLeg.dbName("TRUSSLEG");
  // A short list fills nothing, not even the depth its first value would give.
  shortLeg.value("18 1.5 0.75");
  EXPECT_EQ(shortLeg.trussdepth, 0);
}

TEST(ReadDatabasesSection, ShapesAndCablesFirstOfANameWins) {
  // The PIPE line under [Structure] and the record after [Next] lie outside the section and must
  // leave no trace. The unsupported HEXAGON is reported, yet the cables after it are still read,
  // so it does not end the section.
  Databases db("[Structure]\nFile=PIPE\n[Databases]\n" + shapeRecord("PIPE", "P2", "2.375 0.154") +
               shapeRecord("ROUND", "p2", "1") + shapeRecord("HEXAGON", "H1", "1") +
               "File=GUY CABLE\nUSName=EHS 1/2\nSIName=EHS 12\nValues=x 0.15 26900 0.517 23000\n"
               "File=CABLE\nUSName=Short\nSIName=S\nValues=1 2 3 4\n"
               "File=CABLE\nUSName=Long\nSIName=L\nValues=1 2 3 4 5 6\n"
               "Other line\n[Next]\n" + shapeRecord("ROUND", "After", "1"));
  ASSERT_EQ(db.shapes.Count(), 1);
  EXPECT_EQ(db.shapes.item(1)->materialname, "RHS");  // "p2" is the same key
  EXPECT_EQ(db.shapes.item(1)->siname(), "P2-SI");
  EXPECT_EQ(db.input.errors, "Error : the material is not supported by the TORVALEER software: HEXAGON\r\n");
  ASSERT_EQ(db.cables.Count(), 3);
  // The values count from the second: area 0.15, then 26900 / 1000 = 26.9, the weight unchanged,
  // and 23000 / 1000 = 23.
  const clsRisaGuyDB& guy = *db.cables.item("EHS 1/2");
  EXPECT_FLOAT_EQ(guy.area, 0.15f);
  EXPECT_FLOAT_EQ(guy.breakingstr, 26.9f);
  EXPECT_FLOAT_EQ(guy.weight, 0.517f);
  EXPECT_FLOAT_EQ(guy.elasticmod, 23.0f);
  // A cable with four or six values instead of five is still added under its name, with its
  // numbers left at 0.
  for (const char* name : {"Short", "Long"}) {
    EXPECT_EQ(db.cables.item(name)->area, 0) << name;
    EXPECT_EQ(db.cables.item(name)->elasticmod, 0) << name;
  }
  EXPECT_FALSE(db.shapes.findKey("After"));
}

TEST(ReadDatabasesSection, ItsEndAndItsFailures) {
  Databases last("[Databases]\n" + shapeRecord("ROUND", "R1", "1"));  // the file's last section
  EXPECT_EQ(last.shapes.Count(), 1);
  EXPECT_TRUE(last.input.errors.empty());

  // Without a [Databases] header the records are not taken up.
  Databases none(shapeRecord("ROUND", "R1", "1"));
  EXPECT_EQ(none.shapes.Count(), 0);

  // Four values are one too few for WFLANGE. Unlike the short DBLANGLE above, which just keeps
  // zeros, this ends the section: R1 stays and R2 is lost.
  Databases flange("[Databases]\n" + shapeRecord("ROUND", "R1", "1") + shapeRecord("WFLANGE", "W8", "8 6.5 0.3 0.4") +
                   shapeRecord("ROUND", "R2", "1"));
  EXPECT_EQ(flange.shapes.Count(), 1);  // the rest of the section is not read
  EXPECT_EQ(flange.input.errors, "Error : can't parse data from the Databases section: Values=8 6.5 0.3 0.4\r\n");

  // Records cut short by the file's end: the message names the last line read, a name long enough
  // to live apart from its string too.
  struct Cut {
    const char* text;
    const char* line;
  };
  // The cases cover a cable and a shape, a last line without a line break, and CRLF input. In the
  // CRLF case the line is named without its own carriage return, so the message ends in one
  // "\r\n".
  for (const Cut& c : {Cut{"[Databases]\nFile=CABLE\nUSName=EHS\n", "USName=EHS"},
                       Cut{"[Databases]\nFile=PIPE\nUSName=P2.375x0.154", "USName=P2.375x0.154"},
                       Cut{"[Databases]\r\nFile=PIPE\r\nUSName=P2.375x0.154\r\nSIName=P60.3x3.9\r\n", "SIName=P60.3x3.9"}}) {
    Databases cut(c.text);
    EXPECT_EQ(cut.cables.Count() + cut.shapes.Count(), 0) << c.text;
    EXPECT_EQ(cut.input.errors, std::string("Error : can't parse data from the Databases section: ") + c.line + "\r\n");
  }
}

}  // namespace
