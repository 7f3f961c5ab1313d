#include "risa_input.h"

#include "file_test.h"
#include "scripted_prompter.h"
#include "vb_rules.h"

#include <gtest/gtest.h>

using namespace modReadRisaInput;

namespace {

std::vector<std::string> allLines(WorkCopy& copy) {
  std::vector<std::string> lines;
  while (auto line = copy.readLine()) lines.emplace_back(*line);
  return lines;
}

TEST(WorkCopy, EveryKindOfLineEndReadsAlike) {
  const std::vector<std::string> expected = {"A=1", "", "B=2", "C=3"};
  // CR LF throughout, then a lone LF or a lone CR among them, or a last line without its end.
  for (const char* text : {"A=1\r\n\r\nB=2\r\nC=3\r\n", "A=1\r\rB=2\rC=3", "A=1\n\nB=2\nC=3\n",
                           "A=1\r\n\nB=2\r\nC=3\r\n", "A=1\r\n\rB=2\r\nC=3\r\n", "A=1\r\n\r\nB=2\r\nC=3",
                           "A=1\r\rB=2\rC=3\r"}) {
    risa_test::Input input(text);
    EXPECT_EQ(allLines(*input.copy), expected);
    EXPECT_EQ(ladrix_test::readFile(input.copy->path().string()), "A=1\r\n\r\nB=2\r\nC=3\r\n");
    input.copy->rewind();
    EXPECT_EQ(input.copy->readLine(), "A=1");  // the driver rewinds before every reader
  }
  // LF then CR is two line ends, CR CR LF a CR alone and then CR LF; a last line without its end
  // gets one.
  risa_test::Input mixed("A=1\n\rB=2\r\r\nC=3");
  EXPECT_EQ(allLines(*mixed.copy), (std::vector<std::string>{"A=1", "", "B=2", "", "C=3"}));
  EXPECT_EQ(ladrix_test::readFile(mixed.copy->path().string()), "A=1\r\n\r\nB=2\r\n\r\nC=3\r\n");
  EXPECT_FALSE(mixed.copy->readLine());
}

TEST(WorkCopy, IsPrivateAndGoesWithItsReaderLeavingTheUsersFilesAlone) {
  risa_test::Input input("A=1\n");
  input.folder.write("mast.eri~", "the user's own file");
  const std::filesystem::path copy = input.copy->path();
  EXPECT_NE(copy.parent_path(), input.folder.path());
  EXPECT_TRUE(std::filesystem::exists(copy));
  input.copy.reset();
  EXPECT_FALSE(std::filesystem::exists(copy));
  EXPECT_EQ(ladrix_test::readFile(input.folder.file("mast.eri~")), "the user's own file");
  EXPECT_EQ(ladrix_test::readFile(input.path), "A=1\n");
}

TEST(WorkCopy, AnUnreadableInputIsReportedByCopyFile) {
  ScriptedPrompter prompter;
  ladrix_test::TempDir folder;
  EXPECT_FALSE(CopyFile(prompter, folder.file("missing.eri")).has_value());
  EXPECT_EQ(prompter.texts(),
            (std::vector<std::string>{"Error 53 (File not found) in procedure CopyFile of Module modReadRisaInput"}));
}

TEST(GetValueAfterEqual, NumbersWhereTheyReadAsNumbersElseTheText) {
  struct Case {
    const char* line;
    bool number;
    const char* text;  // AsText of the value
  };
  const Case cases[] = {{"ProjectName=007", true, "7"},  {"ProjectName=1.50", true, "1.5"},
                        {"ProjectName=2010", true, "2010"}, {"Site 4 North", false, "Site 4 North"},
                        {"Name= Mast A ", false, " Mast A "}, {"Key=a=b", false, "a=b"},
                        {"Key= -2.5E1 ", true, "-25"},        {"Key=&H10", false, "&H10"},
                        {"Key=", false, ""},                  {"Key=12 ft", false, "12 ft"}};
  for (const Case& c : cases) {
    const RisaValue value = GetValueAfterEqual(c.line);
    EXPECT_EQ(std::holds_alternative<double>(value), c.number) << c.line;
    EXPECT_EQ(AsText(value), c.text) << c.line;
  }
  EXPECT_THROW(AsNumber(GetValueAfterEqual("BaseElevation=abc")), VB::Error);
  EXPECT_EQ(AsInteger(GetValueAfterEqual("N=2.5")), 2);  // halves to the even neighbour
  EXPECT_EQ(AsInteger(GetValueAfterEqual("N=3.5")), 4);
}

TEST(RisaHelpers, SubstringPositionsAndRoundingUp) {
  EXPECT_EQ(FindSubstringPos("TowerRec=3", "="), 9);
  EXPECT_EQ(FindSubstringPos("abc", "B"), 0);  // with case
  EXPECT_EQ(FindSubstringPos("abc", "a"), 1);
  EXPECT_EQ(RoundUpToInteger(2.01), 3);
  EXPECT_EQ(RoundUpToInteger(2), 2);
  EXPECT_EQ(RoundUpToInteger(-1.5), -1);
}

// The first key of the table held anywhere in the line, with case, wherever the line holds the
// others: a later key earlier in the line, keys within keys, a key ending the line.
TEST(KeyTable, TheFirstKeyOfTheTableThatTheLineHolds) {
  const auto none = [](std::string_view) {};
  const KeyTable keys = {{"TowerHeight", none}, {"Height", none}, {"Tower", none}, {"ght=", none}, {"\xE9t\xE9", none}};
  struct Case {
    const char* line;
    size_t first;
  };
  const Case cases[] = {{"TowerHeight=10", 0},   {"Height=10", 1},       {"FeedTowerHeight", 0}, {"Tower=Height", 1},
                        {"TowerHeigh", 2},       {"towerheight=1", 3},   {"ght=", 3},            {"gh", KeyTable::npos},
                        {"", KeyTable::npos},    {"Name=\xE9t\xE9", 4},  {"TowerHeightTower", 0}, {"xHeightTower", 1}};
  for (const Case& c : cases) EXPECT_EQ(keys.firstHeld(c.line), c.first) << c.line;
  const KeyTable empty = {{"A", none}, {"", none}};
  EXPECT_EQ(empty.firstHeld("xA"), 0u);
  EXPECT_EQ(empty.firstHeld("x"), 1u);  // an empty key is in every line
  EXPECT_EQ(empty.firstHeld(""), 1u);
  EXPECT_EQ(KeyTable({}).firstHeld("A"), KeyTable::npos);
}

// The tree and its skips against the plain search of the line for each key in turn, on lines of
// few characters so that keys overlap and repeat, for tables with a shortest key of one to five.
TEST(KeyTable, AsTheSearchForEachKeyInTurn) {
  const auto none = [](std::string_view) {};
  const std::vector<std::vector<std::string_view>> tables = {
      {"ab", "b", "abc"}, {"abca", "ca", "bab", "cc"}, {"aab", "abab", "bca", "cab"},
      {"abcab", "bcabc", "cabca", "aaaaa", "ccccc"}, {"Tower", "ower", "wer=", "r=ab"}};
  uint32_t seed = 12345;
  const auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7fff; };
  for (const auto& names : tables) {
    std::vector<SectionKey> keys;
    for (std::string_view name : names) keys.push_back({name, none});
    const KeyTable table(keys);
    for (int n = 0; n < 2000; ++n) {
      std::string line;
      const size_t length = next() % 24;
      for (size_t i = 0; i < length; ++i) line += "abcTowr="[next() % (n % 2 ? 3 : 8)];
      size_t expected = KeyTable::npos;
      for (size_t k = 0; k < names.size() && expected == KeyTable::npos; ++k)
        if (line.find(names[k]) != std::string::npos) expected = k;
      ASSERT_EQ(table.firstHeld(line), expected) << line;
    }
  }
}

TEST(ReadKeyedLines, FirstKeyInTheTableWinsAndTheStopLineIsTheLastRead) {
  risa_test::Input input("WindSpeedIce=40\nWindSpeed=90\nother\nSTOP here\nWindSpeed=100\n");
  std::vector<std::string> seen;
  const KeyTable keys = {{"WindSpeedIce=", [&](std::string_view l) { seen.push_back("ice " + std::string(l)); }},
                         {"WindSpeed", [&](std::string_view l) { seen.push_back("bare " + std::string(l)); }},
                         {"STOP", [&](std::string_view l) { seen.push_back("stop " + std::string(l)); }}};
  ReadKeyedLines(*input.copy, keys, "STOP", "Error : x: ", input.errors);
  EXPECT_EQ(seen, (std::vector<std::string>{"ice WindSpeedIce=40", "bare WindSpeed=90", "stop STOP here"}));
  EXPECT_EQ(input.copy->readLine(), "WindSpeed=100");
  EXPECT_TRUE(input.errors.empty());
}

TEST(ReadKeyedLines, AFailingLineIsCollectedAndEndsTheReading) {
  risa_test::Input input("A=1\nB=bad\nA=2\n");
  std::vector<double> read;
  const KeyTable keys = {{"A=", [&](std::string_view l) { read.push_back(AsNumber(GetValueAfterEqual(l))); }},
                         {"B=", [&](std::string_view l) { read.push_back(AsNumber(GetValueAfterEqual(l))); }}};
  input.errors = "earlier\r\n";
  ReadKeyedLines(*input.copy, keys, {}, "Error : can't parse data from the Structure section: ", input.errors);
  EXPECT_EQ(read, (std::vector<double>{1}));
  EXPECT_EQ(input.errors, "earlier\r\nError : can't parse data from the Structure section: B=bad\r\n");
}

}  // namespace
