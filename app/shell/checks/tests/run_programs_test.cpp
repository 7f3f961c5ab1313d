/*
 * Pins the tables that turn a standard and a tower type into the program to start, its file
 * extensions and the words written for it. LoadsProgramFor serves the loads run,
 * AnalysisProgramFor the analysis, and StandardNumber gives a standard its number. The outside
 * programs are found by these names, so a changed spelling breaks a run and not just a label.
 */
#include "run_programs.h"

#include <gtest/gtest.h>

namespace {

TEST(RunPrograms, LoadsProgramsAndCountryWords) {
  struct Case {
    const char* standard;
    std::int16_t towerType;
    const char* country;
    const char* program;
  };
  // Tower type changes the country word only for "U" here, where type 3 gives USA-222F. The
  // unknown "X" gets an empty country but still a program.
  const Case cases[] = {
      {"I", 1, "Indian", "pelmoind"},     {"A", 2, "Australia", "pelmoau"}, {"A1170", 1, "Australia", "pelmo"},
      {"C", 1, "Canadian", "pelmoca"},    {"U", 3, "USA-222F", "vandl"},   {"U", 4, "USA", "pelmous"},
      {"C12", 2, "Canadian", "pelmo"},    {"C18", 3, "Canadian", "vandl"}, {"G", 1, "USA", "pelmo"},
      {"H", 2, "USA", "pelmo"},           {"X", 1, "", "pelmo"},           {"A", 3, "Australia", "vandlau"},
  };
  for (const Case& c : cases) {
    const LoadsProgram p = LoadsProgramFor(c.standard, c.towerType);
    EXPECT_EQ(p.Country, c.country) << c.standard << " " << c.towerType;
    EXPECT_EQ(p.Program, c.program) << c.standard << " " << c.towerType;
  }
}

TEST(RunPrograms, AnalysisProgramsFilesAndWords) {
  struct Case {
    const char* standard;
    std::int16_t towerType;
    const char* id;
    const char* program;
    const char* in;
    const char* out;
    const char* country;
    const char* separator;
    bool imperialInput;
  };
  // Tower type fixes the id and both extensions, with type 4 sharing those of type 1. The standard
  // can change the program alone: "H" keeps the id TORVALE but starts Kavelinq. The separator does
  // not tell the input units, since "A1170" has a comma without imperial input.
  const Case cases[] = {
      {"U", 1, "TORVALE", "Torvale", ".USG", ".GOU", "USA", " ", false},
      {"H", 1, "TORVALE", "Kavelinq", ".USG", ".GOU", "USA-H", ",", true},
      {"G", 4, "TORVALE", "Kavelinq", ".USG", ".GOU", "USA", ",", true},
      {"A1170", 2, "MAST", "Selvaq", ".USM", ".MOU", "Australia 1170", ",", false},
      {"C", 2, "MAST", "mast", ".USM", ".MOU", "CANADA", " ", false},
      {"U", 3, "VANDRELL", "VANDRELL", ".USP", ".POU", "USA-F", ",", true},
      {"C12", 1, "TORVALE", "Torvale", ".USG", ".GOU", "CANADAS37-13", ",", true},
      {"C18", 2, "MAST", "mast", ".USM", ".MOU", "CANADAS37-18", ",", true},
      {"I", 1, "TORVALE", "Torvale", ".USG", ".GOU", "Indian", " ", false},
      {"A", 3, "VANDRELL", "VANDRELL", ".USP", ".POU", "Australia", ",", true},
      {"Z", 2, "MAST", "mast", ".USM", ".MOU", "", " ", false},
  };
  for (const Case& c : cases) {
    const AnalysisProgram p = AnalysisProgramFor(c.standard, c.towerType);
    const std::string what = std::string(c.standard) + " " + std::to_string(c.towerType);
    EXPECT_EQ(p.ProgramId, c.id) << what;
    EXPECT_EQ(p.Program, c.program) << what;
    EXPECT_EQ(p.InputExt, c.in) << what;
    EXPECT_EQ(p.OutputExt, c.out) << what;
    EXPECT_EQ(p.Country, c.country) << what;
    EXPECT_EQ(p.Separator, c.separator) << what;
    EXPECT_EQ(p.InputImperial, c.imperialInput) << what;
  }
}

TEST(RunPrograms, StandardNumbers) {
  // The match is case-sensitive: "u" is unknown and gives 0.
  const std::pair<const char*, int> cases[] = {{"U", 1}, {"G", 2}, {"C", 3},     {"A", 4},   {"I", 5},
                                               {"C12", 6}, {"H", 7}, {"A1170", 8}, {"C18", 9}, {"u", 0}};
  for (const auto& [standard, number] : cases) EXPECT_EQ(StandardNumber(standard), number) << standard;
}

}  // namespace
