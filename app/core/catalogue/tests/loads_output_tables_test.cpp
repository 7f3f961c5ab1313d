#include "loads_output_tables.h"

#include "catalogue_fixtures.h"
#include "scripted_prompter.h"
#include "table_lookup.h"

#include <gtest/gtest.h>

namespace {

using fixtures::line80;

// One entry per header entry the loads tables read, its heading naming the entry.
HeaderFile loadsFile() {
  std::vector<hed::Entry> entries;
  for (int n : {11, 12, 13, 14, 15, 16, 17, 22, 27, 28, 54, 64})
    entries.push_back(fixtures::entry(n, {hed::Real, hed::Real}, {"ENTRY " + std::to_string(n)}, "(f8.2,f9.1)"));
  return fixtures::file(hed::Variant::Input, entries);
}

struct Appended { const char* title; int16_t entry; };

std::vector<TblInfo> build(std::string_view standard, bool pole, int16_t& index, size_t existing) {
  ScriptedPrompter prompter;
  std::vector<TblInfo> list(existing);
  for (size_t i = 0; i < existing; ++i) list[i].Title = "INPUT " + std::to_string(i);
  General::GetPlmOutTableInfo(prompter, standard, list, loadsFile(), index, pole);
  EXPECT_TRUE(prompter.prompts().empty());
  return list;
}

void expectAppended(const std::vector<TblInfo>& list, size_t from, const std::vector<Appended>& want) {
  ASSERT_EQ(list.size(), from + want.size());
  for (size_t k = 0; k < want.size(); ++k) {
    const TblInfo& t = list[from + k];
    SCOPED_TRACE(want[k].title);
    EXPECT_EQ(t.Title, want[k].title);
    EXPECT_EQ(t.TblNum, want[k].entry);
    EXPECT_EQ(t.HeadLines.at(0), line80("ENTRY " + std::to_string(want[k].entry)));
    EXPECT_TRUE(t.HasAttachCol);
    EXPECT_TRUE(t.PerLoadCase);
    EXPECT_EQ(t.CalcCols, std::vector<int32_t>{0});
    EXPECT_EQ(t.TblType, -1);
    EXPECT_EQ(t.RepType, 0);
    EXPECT_EQ(t.ColWidths, (std::vector<int16_t>{8, 9}));
  }
}

std::vector<Appended> expected(bool pole, int16_t shrouds) {
  std::vector<Appended> want = {{"MAST LOADING CONCENTRATED", 11}, {"MAST LOADING DISTRIBUTED", 11},
                                {"TORVALE LOADING CONCENTRATED", 12}, {"TORVALE LOADING DISTRIBUTED", 12}};
  if (pole)
    want.insert(want.end(), {{"LOADS AT SEGMENT POINTS", 14}, {"SEGMENT LOADING", 13}});
  else
    want.insert(want.end(), {{"LOADS AT PANEL POINTS", 14}, {"PANEL LOADING", 13}});
  want.push_back({"LOADS DUE TO LADDER", 15});
  if (shrouds) want.push_back({"LOADS DUE TO SHROUDS", shrouds});
  want.insert(want.end(), {{"LOADS DUE TO TRANSMISSION LINES", 16}, {"LOADS DUE TO DISCRETE APPURTENANCES", 17},
                           {"LOADS DUE TO ANTENNAS", 22}, {"LOADS ONTO REFLECTORS", 27}, {"LOADS DUE TO REFLECTORS", 28}});
  return want;
}

TEST(GetPlmOutTableInfo, AppendsPerStandardAndPoleFlag) {
  struct Case { const char* standard; bool pole; int16_t shrouds; };
  const Case cases[] = {{"G", false, 64}, {"G", true, 54}, {"C12", false, 64}, {"H", true, 54},
                        {"C18", false, 64}, {"U", false, 0}, {"C", true, 0}, {"A1170", false, 0},
                        {"g", false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.standard) + (c.pole ? " pole" : " lattice"));
    int16_t index = 60;
    const auto list = build(c.standard, c.pole, index, 60);
    expectAppended(list, 60, expected(c.pole, c.shrouds));
    EXPECT_EQ(index, static_cast<int16_t>(list.size()));
    EXPECT_EQ(list[59].Title, "INPUT 59");
  }
}

TEST(GetPlmOutTableInfo, ConcentratedTableIsFoundByItsSharedEntry) {
  int16_t index = 0;
  const auto list = build("G", false, index, 0);
  EXPECT_EQ(index, 13);
  EXPECT_EQ(General::FindTblIndexByNum(11, list, static_cast<int16_t>(list.size())), 0);
  EXPECT_EQ(General::FindTblIndexByNum(12, list, static_cast<int16_t>(list.size())), 2);
}

TEST(GetPlmOutTableInfo, IndexBelowTheListCutsItThere) {
  int16_t index = 5;
  const auto list = build("U", true, index, 20);
  expectAppended(list, 5, expected(true, 0));
  EXPECT_EQ(index, 17);
}

TEST(GetPlmOutTableInfo, BadIndexShowsTheStandardMessage) {
  ScriptedPrompter prompter;
  std::vector<TblInfo> list(3);
  int16_t index = -1;
  General::GetPlmOutTableInfo(prompter, "G", list, loadsFile(), index, false);
  EXPECT_EQ(index, -1);
  EXPECT_EQ(list.size(), 3u);
  ASSERT_EQ(prompter.texts().size(), 1u);
  EXPECT_EQ(prompter.texts()[0], "Error 9 (Subscript out of range) in procedure GetPlmOutTableInfo of Module General");
}

}  // namespace
