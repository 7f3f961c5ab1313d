/*
 * Checks plan bracing from configuration text to the rows made of it. ReadPlanBracingBlock turns
 * one block into nodes and elements and throws on broken text; GetNodesConnectsPlanBracing picks
 * the file by leg count and tells failures through the prompter; GetListDAforPlanBracing turns
 * elements that have a material into entries. Nodes, elements and entries are numbered from 1 with
 * an unused entry 0, so expected sizes are one above the number of items. The last test measures
 * the members of the delivered configurations.
 */
#include "build_paths.h"
#include "plan_bracing_entries.h"
#include "plan_bracing_file.h"
#include "vb_rules.h"

#include "ladrix_test/temp_dir.h"
#include "scripted_prompter.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

using modReadPlanBracing::BracingDimensions;

// A configuration text of the files' layout: start, type and heading lines, the node lines,
// "ELEMENTS" and the element lines, lines ending in CR LF.
std::string BracingBlock(const std::string& type, const std::vector<std::string>& nodeLines,
                         const std::vector<std::string>& elementLines) {
  // The text ends right after the last element line. Tests that write a file add one more CR LF,
  // which leaves a blank line to end the list.
  std::string text = "BRACE\r\n" + type + "\r\nLabel, X, Y, Z\r\n";
  for (const auto& l : nodeLines) text += l + "\r\n";
  text += "ELEMENTS\r\n";
  for (const auto& l : elementLines) text += l + "\r\n";
  return text;
}

struct ReadResult {
  std::vector<Point3D> nodes;
  std::vector<PlanBracingElement> elements;
  ScriptedPrompter prompter;
};

// An error thrown by the read passes through to the test, and r then holds what was read before
// it.
void ReadText(ReadResult& r, const std::string& text, std::string_view type, BracingDimensions dims) {
  std::istringstream in(text);
  modReadPlanBracing::ReadPlanBracingBlock(r.prompter, in, type, dims, r.nodes, r.elements);
}

struct NodeCase {
  const char* what;
  std::string text;
  const char* type;
  // The order is EL, W, H, FW: with {12, 0, 0, 5} the expression FW/2 is 2.5 and EL is 12.
  BracingDimensions dims;
  std::vector<Point3D> want;  // nodes from 1
};

std::string TwelveNodes() {
  std::vector<std::string> lines;
  for (int k = 1; k <= 12; ++k) lines.push_back("n" + std::to_string(k) + ", " + std::to_string(k) + ", 0, 0");
  lines.push_back("n13, N12, N1, 0");
  return BracingBlock("O", lines, {});
}

std::vector<Point3D> TwelveNodesAndOne() {
  std::vector<Point3D> want;
  for (int k = 1; k <= 12; ++k) want.push_back({float(k), 0, 0});
  want.push_back({12, 0, 0});  // the y of node 1
  return want;
}

TEST(PlanBracingFile, NodeExpressions) {
  // An N reference stands for that node's value on the axis being read. With node 1 at (-2.5, 3,
  // 4), the line "-N1, N1, N1+1" gives x 2.5, the two signs cancelling, then y 3 and z 4 + 1 = 5.
  // Lines that are not four fields are passed over without using up a number, so N1 can mean the
  // second line of a block.
  const NodeCase cases[] = {
      {"type compared cleaned in capitals",
       "other\r\n" + BracingBlock("  MW ", {"a, FW/2, 0, EL"}, {}) + "\r\n", "mw", {12, 0, 0, 5}, {{2.5f, 0, 12}}},
      {"node reference takes the same axis; the double sign cleaned",
       BracingBlock("O", {"a, -FW/2, W, H", "b, -N1, N1, N1+1"}, {}), "O", {0, 3, 4, 5},
       {{-2.5f, 3, 4}, {2.5f, 3, 5}}},
      {"N0 is the origin", BracingBlock("O", {"a, N0+1, N0, N0*2"}, {}), "O", {}, {{1, 0, 0}}},
      {"N12 is node 12", TwelveNodes(), "O", {}, TwelveNodesAndOne()},
      {"a line of three fields takes no number",
       BracingBlock("O", {"a, 1, 2", "b, 4, 5, 6", "", "c, N1, 0, 0"}, {}), "O", {}, {{4, 5, 6}, {4, 0, 0}}},
      {"a negative value in a product", BracingBlock("O", {"a, 2*W, W/H, -W*H"}, {}), "O", {0, -1.5f, -3, 0},
       {{-3, 0.5f, -4.5f}}},
      {"a small value is written out, not in exponent form", BracingBlock("O", {"a, FW*10000000, 0, 0"}, {}), "O",
       {0, 0, 0, 1e-7f}, {{1, 0, 0}}},
      {"a rejected expression leaves its coordinate 0", BracingBlock("O", {"a, 1/0, 2+, 7"}, {}), "O", {}, {{0, 0, 7}}},
      {"a comment naming a brace above the block hides it",
       "brace of the O type\r\n" + BracingBlock("O", {"a, 1, 1, 1"}, {}), "O", {}, {}},
      {"a type not in the text", BracingBlock("O", {"a, 1, 1, 1"}, {}), "W", {}, {}},
  };
  for (const auto& c : cases) {
    ReadResult r;
    ReadText(r, c.text, c.type, c.dims);
    const std::vector<Point3D>& want = c.want;
    // One more than expected because node 0, the origin, is there even when no block was found.
    ASSERT_EQ(r.nodes.size(), want.size() + 1) << c.what;
    EXPECT_EQ(r.nodes[0].x, 0) << c.what;
    for (std::size_t k = 0; k < want.size(); ++k) {
      EXPECT_FLOAT_EQ(r.nodes[k + 1].x, want[k].x) << c.what << " node " << k + 1;
      EXPECT_FLOAT_EQ(r.nodes[k + 1].y, want[k].y) << c.what << " node " << k + 1;
      EXPECT_FLOAT_EQ(r.nodes[k + 1].z, want[k].z) << c.what << " node " << k + 1;
    }
    // Neither an expression that is rejected nor a type that is not found brings up a message at
    // this level.
    EXPECT_TRUE(r.prompter.prompts().empty()) << c.what;
  }
}

TEST(PlanBracingFile, ElementsCopyTheirNodesUpToTheLastLineOfTheText) {
  ReadResult r;
  // No line after the last element: it is read all the same.
  ReadText(r,
           BracingBlock("O", {"a, 1, 0, 0", "b, 2, 0, 0", "c, 3, 0, 0", "d, 4, 0, 0", "e, 5, 0, 0"},
                        {"1, 2, 5, 3", "2, 0, 1, 1.6", "3, 4, 3, 2"}),
           "O", {});
  // Three lines and the unused entry 0. A line holds its own number, the two node numbers and the
  // type: "1, 2, 5, 3" runs from node 2 to node 5 as type 3.
  ASSERT_EQ(r.elements.size(), 4u);
  EXPECT_EQ(r.elements[1].p1.x, 2);
  EXPECT_EQ(r.elements[1].p2.x, 5);
  EXPECT_EQ(r.elements[1].type, 3);
  EXPECT_EQ(r.elements[2].p1.x, 0);  // node 0, the origin
  EXPECT_EQ(r.elements[2].type, 2);  // rounded
  EXPECT_EQ(r.elements[3].p1.x, 4);
  EXPECT_EQ(r.elements[3].p2.x, 3);
}

TEST(PlanBracingFile, ElementListEndsAtABlankOrOtherLine) {
  // A blank line, or one with three or five fields, ends the list quietly. The good line after it
  // must not be read, which leaves entry 0 and the first element.
  for (const char* stop : {"", "   ", "x, 1, 2", "1, 1, 2, 3, 4"}) {
    ReadResult r;
    ReadText(r, BracingBlock("O", {"a, 1, 0, 0"}, {"1, 1, 0, 1", stop, "2, 1, 0, 1"}), "O", {});
    EXPECT_EQ(r.elements.size(), 2u) << '"' << stop << '"';
  }
}

TEST(PlanBracingFile, BrokenBlocksThrowAndKeepWhatWasRead) {
  struct Case {
    const char* what;
    std::string text;
    // Visual Basic's run-time error numbers: 6 overflow, 9 subscript out of range, 13 type
    // mismatch, 62 input past end of file.
    int error;
    // Sizes at the moment of the throw. A node whose expression fails is already in the list: "a,
    // N2, 0, 0" leaves 2, the origin and node a. An element naming a missing node is not added, so
    // the first case keeps entry 0 and its good line.
    std::size_t nodes, elements;
  };
  std::vector<std::string> eight;
  for (int k = 1; k <= 8; ++k) eight.push_back("n, " + std::to_string(k) + ", 0, 0");
  const Case cases[] = {
      {"element naming node 9 of 8", BracingBlock("O", eight, {"1, 1, 2, 1", "2, 2, 9, 3"}), 9, 9, 2},
      {"N without a number", BracingBlock("O", {"a, 1, 0, 0", "b, N+1, 0, 0"}, {}), 13, 3, 1},
      {"a node not yet read", BracingBlock("O", {"a, N2, 0, 0"}, {}), 9, 2, 1},
      {"a node number too large", BracingBlock("O", {"a, 1, 0, 0"}, {"1, 1, 99999, 1"}), 6, 2, 1},
      {"no ELEMENTS line", "BRACE\r\nO\r\nhead\r\na, 1, 0, 0\r\n", 62, 2, 1},
  };
  for (const auto& c : cases) {
    ReadResult r;
    try {
      ReadText(r, c.text, "O", {});
      ADD_FAILURE() << c.what << ": no error";
    } catch (const VB::Error& e) {
      EXPECT_EQ(e.number(), c.error) << c.what;
    }
    EXPECT_EQ(r.nodes.size(), c.nodes) << c.what;
    EXPECT_EQ(r.elements.size(), c.elements) << c.what;
  }
}

TEST(PlanBracingFile, ADecimalCommaLocaleChangesNothing) {
  // The locale may not be installed, so two of its names are tried before the test is skipped.
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "de_DE")) GTEST_SKIP() << "no de_DE locale";
  ReadResult r;
  ReadText(r, BracingBlock("O", {"a, FW/2, N1*2, EL+0.25"}, {}), "O", {1.5f, 0, 0, 5});
  // The locale belongs to the whole process. It is set back before the first ASSERT, which could
  // leave the test and pass the decimal comma on to later ones.
  std::setlocale(LC_ALL, "C");
  ASSERT_EQ(r.nodes.size(), 2u);
  EXPECT_FLOAT_EQ(r.nodes[1].x, 2.5f);
  EXPECT_FLOAT_EQ(r.nodes[1].z, 1.75f);
}

class PlanBracingFolder : public ::testing::Test {
protected:
  void Read(std::string_view type, std::int16_t legs) {
    // The numbers are EL 10, W and H 0, and FW 4.
    modReadPlanBracing::GetNodesConnectsPlanBracing(prompter, folder.path(), type, 10, 0, 0, 4, legs, nodes, elements);
  }
  ladrix_test::TempDir folder;
  ScriptedPrompter prompter;
  // The lists start with leftovers, so a read that added to them instead of starting afresh would
  // give wrong sizes.
  std::vector<Point3D> nodes{{1, 1, 1}};
  std::vector<PlanBracingElement> elements{{}, {}};
};

TEST_F(PlanBracingFolder, TheLegCountChoosesTheFile) {
  // The two files differ in the sign of x and in the number of nodes, so the result tells which
  // one was read.
  folder.write("planbracing3.plb", BracingBlock("O", {"a, FW, 0, EL"}, {"1, 0, 1, 1"}) + "\r\n");
  folder.write("planbracing4.plb", BracingBlock("O", {"a, -FW, 0, EL", "b, 0, 0, 0"}, {"1, 0, 1, 1"}) + "\r\n");
  Read("O", 3);
  ASSERT_EQ(nodes.size(), 2u);
  EXPECT_EQ(nodes[1].x, 4);
  EXPECT_EQ(nodes[1].z, 10);
  Read("O", 4);
  // Reading again into the same lists replaces them: the origin and two nodes, not added to the
  // earlier ones.
  ASSERT_EQ(nodes.size(), 3u);
  EXPECT_EQ(nodes[1].x, -4);
  EXPECT_EQ(elements.size(), 2u);
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(PlanBracingFolder, FailuresAreToldAndTheListsKeepWhatWasRead) {
  Read("O", 5);
  ASSERT_EQ(prompter.texts(), std::vector<std::string>{"Can't find configuration for 5 leg tower."});
  EXPECT_EQ(prompter.prompts()[0].icon, PromptIcon::Critical);
  // Even without a file to read, the leftovers are gone and entry 0 alone remains.
  EXPECT_EQ(nodes.size(), 1u);
  EXPECT_EQ(elements.size(), 1u);

  Read("O", 4);  // no file
  ASSERT_EQ(prompter.prompts().size(), 2u);
  EXPECT_EQ(prompter.prompts()[1].text,
            "Error 53 (File not found) in procedure GetNodesConnectsPlanBracing of Module modReadPlanBracing");

  std::vector<std::string> eight;
  for (int k = 1; k <= 8; ++k) eight.push_back("n, " + std::to_string(k) + ", 0, 0");
  // Element 2 names node 9 where the last is 8. The error the reader throws is caught inside the
  // call and becomes a message, while the eight nodes and the first element stay.
  folder.write("planbracing4.plb", BracingBlock("O", eight, {"1, 1, 2, 1", "2, 1, 9, 1"}) + "\r\n");
  Read("O", 4);
  ASSERT_EQ(prompter.prompts().size(), 3u);
  EXPECT_EQ(prompter.prompts()[2].text,
            "Error 9 (Subscript out of range) in procedure GetNodesConnectsPlanBracing of Module modReadPlanBracing");
  // Errors caught on the way show no icon, unlike the critical one for an unknown leg count.
  EXPECT_EQ(prompter.prompts()[2].icon, PromptIcon::None);
  EXPECT_EQ(nodes.size(), 9u);
  EXPECT_EQ(elements.size(), 2u);
}

// ---- the entries of a row ----

class PlanBracingEntries : public ::testing::Test {
protected:
  std::int16_t Build(std::string_view type, std::int16_t legs, std::int16_t direction = 0) {
    // 20 is the elevation of the bracing, 4 the height of the panel and -9005 the tag each entry
    // carries.
    return modPlanBracingDA::GetListDAforPlanBracing(prompter, folder.path(), type, 20, 0, 0, 6, 4, legs, -9005,
                                                     direction, materials, entries);
  }
  ladrix_test::TempDir folder;
  ScriptedPrompter prompter;
  // Indexed by element type; 0 means that the type has no material and gives no entry.
  modPlanBracingDA::BracingMaterials materials{};
  std::vector<DiscreteAppRow> entries{{}, {}};
};

TEST_F(PlanBracingEntries, OnlyTypesWithAMaterialGiveEntries) {
  // Three legs: a horizontal of each type 1 to 3 and one of type 6 from the same corner.
  folder.write("planbracing3.plb",
               BracingBlock("O", {"a, 0, 0, EL", "b, 3, 0, EL", "c, 0, 4, EL"},
                            {"1, 1, 2, 1", "2, 1, 3, 2", "3, 2, 3, 3", "4, 1, 2, 6"}) +
                   "\r\n");
  // Types 3 and 6 keep material 0, so four elements make two entries.
  materials[1] = 11;
  materials[2] = 12;
  EXPECT_EQ(Build("o", 3), 0);  // lower case as the loading editor accepts it
  ASSERT_EQ(entries.size(), 3u);
  const DiscreteAppRow& first = entries[1];
  EXPECT_EQ(first.materialId, 11);
  EXPECT_EQ(first.count, 1);
  EXPECT_FLOAT_EQ(first.elevation, 20);
  EXPECT_FLOAT_EQ(first.length, 3);
  // The member runs from (0, 0) to (3, 0), so its midpoint is (1.5, 0). Distance is taken from the
  // tower's axis, and azimuth clockwise from the y axis, which puts the x axis at 90.
  EXPECT_FLOAT_EQ(first.distance, 1.5f);
  EXPECT_FLOAT_EQ(first.azimuth, 90);
  EXPECT_FLOAT_EQ(first.horOrient, 90);
  EXPECT_FLOAT_EQ(first.vertOrient, 0);
  EXPECT_EQ(first.rollOrient, 0);
  EXPECT_EQ(first.sourceTag, -9005);
  EXPECT_EQ(entries[2].materialId, 12);
  EXPECT_FLOAT_EQ(entries[2].length, 4);
  EXPECT_FLOAT_EQ(entries[2].azimuth, 0);
  // A member along +y is given as 360, not 0, while the azimuth of a midpoint on the same axis is
  // 0.
  EXPECT_FLOAT_EQ(entries[2].horOrient, 360);
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(PlanBracingEntries, TypeSixReachesOnePanelUpOrDown) {
  // Both ends are the same node: for type 6 the length comes from the panel, not from the plan.
  folder.write("planbracing4.plb", BracingBlock("X", {"a, 3, 0, EL"}, {"1, 1, 1, 6"}) + "\r\n");
  materials[6] = 7;
  // The sign alone counts: -7 still goes down one panel, to a midpoint at 20 - 4 / 2 = 18, and 2
  // goes up one, to 22.
  EXPECT_EQ(Build("X", 4, -7), 0);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[1].materialId, 7);
  EXPECT_FLOAT_EQ(entries[1].elevation, 18);  // midway down a panel of 4
  EXPECT_FLOAT_EQ(entries[1].length, 4);
  EXPECT_FLOAT_EQ(entries[1].vertOrient, -90);
  EXPECT_FLOAT_EQ(entries[1].horOrient, 0);
  EXPECT_EQ(Build("X", 4, 2), 0);
  EXPECT_FLOAT_EQ(entries[1].elevation, 22);
  EXPECT_FLOAT_EQ(entries[1].vertOrient, 90);
  materials[6] = 0;
  EXPECT_EQ(Build("X", 4, 0), 0);
  // Without a material the call still succeeds, with entry 0 alone; the entry of the call before
  // is gone.
  EXPECT_EQ(entries.size(), 1u);
}

TEST_F(PlanBracingEntries, OrientationFollowsThePlanDirection) {
  folder.write("planbracing4.plb",
               BracingBlock("M", {"o, 1, 1, EL", "e, 2, 1, EL", "s, 1, 0, EL", "w, 0, 1, EL", "n, 1, 2, EL"},
                            {"1, 1, 2, 1", "2, 1, 3, 1", "3, 1, 4, 1", "4, 1, 5, 1", "5, 2, 4, 1"}) +
                   "\r\n");
  materials[1] = 1;
  EXPECT_EQ(Build("M", 4), 0);
  ASSERT_EQ(entries.size(), 6u);
  // From (1, 1) the first member goes to +x, the second to -y, the third to -x and the fourth to
  // +y. The last goes from (2, 1) to (0, 1), so it points to -x again, at 270.
  const float want[] = {90, 180, 270, 360, 270};
  for (std::size_t i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(entries[i + 1].horOrient, want[i]) << i;
  // Midpoint (1.5, 1): distance and azimuth about the axis.
  EXPECT_FLOAT_EQ(entries[1].distance, std::sqrt(3.25f));
  // The x comes first because the angle starts at the y axis: atan2(1.5, 1) is about 56.31
  // degrees.
  EXPECT_NEAR(entries[1].azimuth, std::atan2(1.5, 1.0) * 180 / M_PI, 1e-4);
  EXPECT_FLOAT_EQ(entries[5].distance, std::sqrt(2.0f));
  EXPECT_FLOAT_EQ(entries[5].azimuth, 45);
}

TEST_F(PlanBracingEntries, FailuresAreTold) {
  folder.write("planbracing4.plb", BracingBlock("W", {"a, 1, 0, EL", "b, -1, 0, EL"}, {"1, 1, 2, 1", "2, 1, 2, 8"}) + "\r\n");
  materials[1] = 3;
  // The reader does not treat a type it cannot find as an error, so the message and the -1 come
  // from the entry builder.
  EXPECT_EQ(Build("Q", 4), -1);
  EXPECT_EQ(entries.size(), 1u);
  ASSERT_EQ(prompter.texts(), std::vector<std::string>{"Can't find Q plan bracing configuration for 4 leg tower."});
  EXPECT_EQ(prompter.prompts()[0].icon, PromptIcon::Critical);

  // A type beyond the material list: the entries made before stay.
  EXPECT_EQ(Build("W", 4), -1);
  // Element 1 of type 1 was turned into an entry before type 8 of element 2 went past the end of
  // the material list.
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[1].distance, 0);  // midpoint on the axis
  EXPECT_EQ(entries[1].azimuth, 0);
  EXPECT_EQ(prompter.prompts().back().text,
            "Error 9 (Subscript out of range) in procedure GetListDAforPlanBracing of Module modPlanBracingDA");

  // An unknown leg count returns 0, unlike the -1 for an unknown type, and its message appears
  // twice. Callers cannot learn of it from the result; the list is reduced to entry 0.
  EXPECT_EQ(Build("O", 5), 0);
  EXPECT_EQ(entries.size(), 1u);
  const auto texts = prompter.texts();
  EXPECT_EQ(texts[texts.size() - 1], "Can't find configuration for 5 leg tower.");
  EXPECT_EQ(texts[texts.size() - 2], "Can't find configuration for 5 leg tower.");
}

}  // namespace

// The delivered configurations give each accepted code its members. A tower 10 wide braced at 20:
// corners at (+-5, +-5), the centre at (0, 0), face midpoints 5 from it, quarter points at x +-2.5.
// Corner to corner 10 sqrt 2 = 14.1421; corner to centre or midpoint to midpoint 5 sqrt 2 = 7.0711;
// centre to a face midpoint 5; corner (-5, 5) to quarter point (-2.5, -5) sqrt(2.5^2 + 10^2) =
// 10.3078, quarter point to centre sqrt(2.5^2 + 5^2) = 5.5902. Three legs 10 apart: midpoint to
// midpoint half a face, 5; leg to centre 10 / sqrt 3 = 5.7735.
TEST(DeliveredPlanBracing, EachCodeGivesItsMembersAtTheBracingsElevation) {
  struct Member {
    double length;
    std::int16_t type;
  };
  const double d = 10 * std::sqrt(2.0), half = d / 2, w1 = std::sqrt(2.5 * 2.5 + 100), w2 = std::sqrt(2.5 * 2.5 + 25);
  const struct {
    const char* code;
    std::int16_t legs;
    // In the order of the element lines: member k is compared with element k + 1, so reordering a
    // delivered block breaks the test even if its shape stays the same.
    std::vector<Member> members;
  } cases[] = {
      {"X", 4, {{d, 1}, {d, 1}}},
      {"O", 4, {{half, 1}, {half, 1}, {half, 1}, {half, 1}}},
      {"M", 4, {{half, 1}, {half, 1}, {5, 2}}},
      {"W", 4, {{w1, 1}, {w2, 1}, {w2, 1}, {w1, 1}}},
      {"MW", 4, {{half, 1}, {half, 1}, {half, 1}, {half, 1}, {5, 2}, {5, 2}}},
      {"O", 3, {{5, 1}, {5, 1}, {5, 1}}},
      {"MW", 3, {{10 / std::sqrt(3.0), 1}, {10 / std::sqrt(3.0), 1}, {10 / std::sqrt(3.0), 1}}},
  };
  for (const auto& c : cases) {
    ScriptedPrompter prompter;
    std::vector<Point3D> nodes;
    std::vector<PlanBracingElement> elements;
    // EL is 20 and FW 10, with W and H 0. The folder is the one the build names as the program's
    // data, not a temporary one.
    modReadPlanBracing::GetNodesConnectsPlanBracing(prompter, PROGRAM_DATA_DIR, c.code, 20, 0, 0, 10, c.legs, nodes,
                                                    elements);
    EXPECT_TRUE(prompter.prompts().empty()) << c.code << " " << c.legs;
    ASSERT_EQ(elements.size(), c.members.size() + 1) << c.code << " " << c.legs;
    for (std::size_t k = 0; k < c.members.size(); ++k) {
      const PlanBracingElement& e = elements[k + 1];
      const double length = std::hypot(e.p2.x - e.p1.x, e.p2.y - e.p1.y, e.p2.z - e.p1.z);
      // The ends are stored as floats, so the lengths agree to about 1e-4 and not exactly.
      EXPECT_NEAR(length, c.members[k].length, 1e-4) << c.code << " " << c.legs << " member " << k + 1;
      EXPECT_EQ(e.type, c.members[k].type) << c.code << " " << c.legs << " member " << k + 1;
      // Both ends have to lie at the bracing's own elevation, which makes each member horizontal.
      EXPECT_FLOAT_EQ(e.p1.z, 20);
      EXPECT_FLOAT_EQ(e.p2.z, 20);
    }
  }
}
