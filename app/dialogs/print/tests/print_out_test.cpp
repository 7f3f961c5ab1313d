/*
 * Prints small projects to PrintPrj.txt and compares the text, and checks which catalogue list a
 * project's tables are looked up in. The printing tests build a PrintProject, point a context at
 * its temporary folder, run a Print function and read the file back; a later print is expected to
 * replace the earlier text. Where whole trees are printed, the nodes are added by hand or built by
 * FillTableListBrvrec, and their tags and check marks select the tables. The lookup tests vary
 * standard, units and tower type and print nothing.
 */
#include "print_out.h"
#include "file_test.h"
#include "project_table_info.h"

#include "print_fixture.h"
#include "table_flags.h"
#include "table_sheet_fixture.h"

#include <gtest/gtest.h>

namespace {

// PrintPrj.txt is written into dir. The spaces round the title let the heading check see that it
// is trimmed to "Mast 1".
Print::PrintContext contextIn(const std::filesystem::path& dir) {
  Print::PrintContext c;
  c.UserAppDir = platform::FromPath(dir);
  c.ProjectTitle = "  Mast 1 ";
  c.Caption = "MAST1";
  return c;
}

// The row reads as fields set side by side: 12.50 right-aligned in 8 characters, 5 blanks for the
// empty X column, then ten letters that overflow their width of 6. The comment follows after " //"
// without its trailing spaces. Neither the "extra" text nor the blue 99 of row 4 may appear.
TEST(PrintTable, FieldsRightAlignedCommentsAfterSlashesCommentRowsAndHiddenLeftOut) {
  PrintProject p("table");
  const auto context = contextIn(p.dir);
  Workbook printBook;
  // Sheet 2 is the one guySheet appended.
  std::int16_t sheet = 2;
  Print::PrintFile file;
  Print::PrintTable(p.win.bvGenTbls, sheet, guyRecord(), printBook, file, context);
  const std::string want =
      "\r\n"
      "GUY GEOMETRY\r\n"
      "  second heading\r\n"
      "ELEVXY\r\n"
      "\r\n"
      "   12.50     ABCDEFGHIJ //note\r\n" +
      std::string(19, ' ') + "\r\n" +
      "\r\n\r\nNote 1\r\n";
  EXPECT_EQ(PrintProject::read(p.dir / "PrintPrj.txt"), want);

  // Columns count from 1, so this hides X, and the five blanks between 12.50 and the letters have
  // to go.
  TblInfo hidden = guyRecord();
  hidden.FirstHiddenCol = 2;
  hidden.LastHiddenCol = 2;
  hidden.NoteLines.clear();
  Print::PrintTable(p.win.bvGenTbls, sheet, hidden, printBook, file, context);
  const std::string text = PrintProject::read(p.dir / "PrintPrj.txt");
  EXPECT_NE(text.find("   12.50ABCDEFGHIJ //note\r\n"), std::string::npos);
  // Holds only if the second call, made with the same file object, replaced the first text, which
  // did contain the note.
  EXPECT_EQ(text.find("Note 1"), std::string::npos);
}

TEST(PrintTable, SheetOutOfRangeWritesNothing) {
  PrintProject p("range");
  Workbook printBook;
  Print::PrintFile file;
  // Zero, a negative number and a number past the last sheet. The file must not even be created,
  // so its existence is checked after each call.
  for (std::int16_t sheet : {0, -1, 9}) {
    Print::PrintTable(p.win.bvGenTbls, sheet, guyRecord(), printBook, file, contextIn(p.dir));
    EXPECT_FALSE(std::filesystem::exists(p.dir / "PrintPrj.txt"));
  }
}

// A tag of 0 marks a project-wide table, any other tag here is the number of the load case. "Case
// 1" and the first WIND LOADING share tag 1, and still their heading may be printed just once.
TEST(PrintTree, LoadCaseHeadingsOnceEachAndProjectWideWithout) {
  PrintProject p("tree");
  TableTree& tree = p.win.tvTables;
  TreeNode& general = tree.Add("G", "General");
  tree.Add(&general, tvwChild, "g1", "GUY GEOMETRY").SetTag(0);
  TreeNode& lc = tree.Add("L", "Loading Conditions");
  tree.Add(&lc, tvwChild, "c1", "Case 1").SetTag(1);
  tree.Add(&lc, tvwChild, "w1", "WIND LOADING").SetTag(1);
  tree.Add(&lc, tvwChild, "w2", "WIND LOADING").SetTag(2);
  tree.Item("w1").Checked = true;

  ASSERT_TRUE(Print::PrintAllTables(p.win, contextIn(p.dir), p.prompter));
  const std::string all = PrintProject::read(p.dir / "PrintPrj.txt");
  // rfind with position 0 can match only at the start of the text, so this is a starts-with check.
  EXPECT_EQ(all.rfind("Project: Mast 1 (MAST1)\r\n\r\n" + Print::kRuleLine + "\r\n\r\n", 0), 0u);
  const std::string headingA = Print::kRuleLine + "\r\nLoad Case A: Case 1\r\n\r\n";
  EXPECT_NE(all.find(headingA), std::string::npos);
  // The first and the last occurrence are the same, so the heading stands there exactly once.
  EXPECT_EQ(all.find(headingA), all.rfind(headingA));
  EXPECT_NE(all.find("Load Case B: Case 2"), std::string::npos);
  // Speed 81 right-aligned in a column of width 6 gives four blanks before the digits.
  EXPECT_NE(all.find("    81\r\n"), std::string::npos);
  EXPECT_NE(all.find("    82\r\n"), std::string::npos);
  EXPECT_LT(all.find("GUY GEOMETRY"), all.find("Load Case A"));

  // Only w1 is checked, so case 1 is printed while the project-wide table and case 2 stay out.
  ASSERT_TRUE(Print::PrintCheckedTables(p.win, contextIn(p.dir), p.prompter));
  const std::string checked = PrintProject::read(p.dir / "PrintPrj.txt");
  EXPECT_EQ(checked.find("GUY GEOMETRY"), std::string::npos);
  EXPECT_NE(checked.find("    81\r\n"), std::string::npos);
  EXPECT_EQ(checked.find("    82"), std::string::npos);
  EXPECT_TRUE(p.prompter.prompts().empty());
}

// The folders below dir are never created, so the file can't be opened. The failure has to come
// back as false with exactly one prompt, not as an exception.
TEST(PrintTree, AFailureIsToldAndLeavesNoFile) {
  PrintProject p("fail");
  p.win.tvTables.Add(&p.win.tvTables.Add("G", "General"), tvwChild, "g1", "GUY GEOMETRY");
  auto context = contextIn(p.dir / "missing" / "folder");
  EXPECT_FALSE(Print::PrintAllTables(p.win, context, p.prompter));
  ASSERT_EQ(p.prompter.prompts().size(), 1u);
  EXPECT_NE(p.prompter.prompts()[0].text.find("in procedure PrintAllTables of Module Print"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(Print::PrintFilePath(context)));
}

// The calculator tables of the inspection tree take their icons from their status cells like any
// project-wide table; the print-out leaves out those shown grey (empty) and prints the others.
TEST(PrintGeneralTables, FormulaTablesShownGreyAreLeftOut) {
  PrintProject p("formulas");
  const std::string empty = "[5_1] GUY  TENSION AT BOTTOM FROM AVERAGE GUY TENSION";
  const std::string unchecked = "[5_2] AVERAGE GUY TENSION FROM GUY TENSION AT BOTTOM";
  const std::string filled = "[5_3] GUY TENSION AT TOP FROM AVERAGE TENSION";
  for (const std::string& title : {empty, unchecked, filled}) {
    TblInfo def;
    def.Title = title;
    def.ColKinds = {kTextCol, kRealCol, kRealCol};
    def.ColWidths = {8, 6, 6};
    def.HeadLines = {title, ""};
    def.TblType = -1;
    p.catalogue.lists["TblInfoLstU_I"].push_back(def);
  }
  for (const auto& [title, status] : {std::pair{empty, -1}, {unchecked, 0}, {filled, 0}}) {
    // -1: a check that saw no row; 0 as the checks leave the formula tables, which they pass over.
    addTableSheet(p.win.bvGenTbls, title, status);
    p.win.bvGenTbls.SetTextRC(1, 1, title);
  }
  // These cells go to the sheet added last, the one titled by filled. With widths 8 and 6 the row
  // prints as six blanks and G1, then two blanks and 1234.
  p.win.bvGenTbls.SetTextRC(4, 1, "G1");
  p.win.bvGenTbls.SetNumberRC(4, 2, 1234);
  // The tree has to be filled before the flags are set, since the flags put the icons on its
  // nodes.
  p.win.FillTableListBrvrec();
  SetUpAllFlags(p.win);
  // Nodes count from 1. "no node" keeps a title missing from the tree apart from a node without an
  // icon.
  const auto image = [&](const std::string& text) {
    for (std::int32_t k = 1; k <= p.win.tvTables.Count(); ++k)
      if (p.win.tvTables.Item(k).Text == text) return p.win.tvTables.Item(k).Image;
    return std::string("no node");
  };
  EXPECT_EQ(image(empty), "grey");
  EXPECT_EQ(image(unchecked), "green");
  EXPECT_EQ(image(filled), "green");
  // One grey table does not make the parent node grey.
  EXPECT_EQ(image("CALCULATOR"), "green");

  ASSERT_TRUE(Print::PrintGeneralTables(p.win, contextIn(p.dir), p.prompter));
  const std::string text = PrintProject::read(p.dir / "PrintPrj.txt");
  EXPECT_EQ(text.find(empty), std::string::npos);
  EXPECT_NE(text.find(unchecked), std::string::npos);
  EXPECT_NE(text.find(filled), std::string::npos);
  EXPECT_NE(text.find("      G1  1234"), std::string::npos);
  EXPECT_EQ(text.find("GUY GEOMETRY"), std::string::npos);  // not a formula table
}

TEST(PrjTblInfo, ListsByStandardTowerTypeAndUnits) {
  PrintProject p("lists");
  // one is the list name expected with false as the last argument, whole the name with true. They
  // differ only in the first case, where a pole under standard U has its own list for one and the
  // G list for the other.
  struct Case {
    const char *standard, *units;
    std::int16_t tower;
    const char *one, *whole;
  };
  // The rows also pin the fallbacks: units "x" count as metric, H uses the G list and C18 the C12
  // one. Tower types 3 and 4 take a pole list, except under A1170. An unknown standard, or a
  // lower-case "g", gives an empty name.
  const Case cases[] = {
      {"U", "M", 3, "TblInfoLstUPole_M", "TblInfoLstGPole_M"}, {"U", "I", 2, "TblInfoLstU_I", "TblInfoLstU_I"},
      {"H", "I", 1, "TblInfoLstG_I", "TblInfoLstG_I"},         {"C18", "M", 4, "TblInfoLstC12Pole_M", "TblInfoLstC12Pole_M"},
      {"C", "x", 3, "TblInfoLstCPole_M", "TblInfoLstCPole_M"}, {"A1170", "I", 3, "TblInfoLstA1170_I", "TblInfoLstA1170_I"},
      {"X", "I", 1, "", ""},                                  {"g", "I", 1, "", ""},
  };
  for (const auto& c : cases) {
    p.win.prjStandard = c.standard;
    p.win.prjUnits = c.units;
    p.win.PrjTowerType = c.tower;
    EXPECT_EQ(Print::PrjTblInfoListName(p.win, false), c.one) << c.standard << c.tower;
    EXPECT_EQ(Print::PrjTblInfoListName(p.win, true), c.whole) << c.standard << c.tower;
  }
  // The loop left the standard at "g", which has no list, so the project is set back before the
  // lookups.
  p.win.prjStandard = "U";
  p.win.prjUnits = "I";
  p.win.PrjTowerType = 1;
  TblInfo info;
  // The beginning of a title is enough to find its record.
  EXPECT_TRUE(Print::GetPrjTblInfo(p.win, "GUY GEOM", info));
  EXPECT_EQ(info.Title, "GUY GEOMETRY");
  EXPECT_FALSE(Print::GetPrjTblInfo(p.win, "NO SUCH TABLE", info));
  p.win.prjStandard = "X";
  EXPECT_FALSE(Print::GetPrjTblInfo(p.win, "GUY GEOMETRY", info));
  // The standard is still "X" here. Without a list name the caller's vector must keep what it
  // held.
  std::vector<TblInfo> list{windRecord()};
  Print::GetPrjTblInfoLst(p.win, list);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].Title, "WIND LOADING");
}

// A cable network's tables are looked up in its own list whatever the standard, one title as the
// whole list, and are printed as the other kinds are.
TEST(PrjTblInfo, CableNetworkEditionTakesItsOwnList) {
  ScriptedPrompter prompter;
  FixedCatalogue catalogue(2);
  TblInfo cables = guyRecord();
  cables.Title = "CABLE ELEMENTS";
  catalogue.lists["TblInfoLstQuarvent_M"] = {windRecord(), cables};
  // A lookup that went by the standard would find GUY GEOMETRY in this list, so the last check in
  // the loop would fail.
  catalogue.lists["TblInfoLstG_M"] = {guyRecord()};
  frmPelmora win{prompter, catalogue};
  win.prjStandard = "G";
  win.prjUnits = "M";
  // Tower type 3 selects a pole list for some standards, but must make no difference here.
  for (const std::int16_t tower : {1, 3}) {
    win.PrjTowerType = tower;
    EXPECT_EQ(Print::PrjTblInfoListName(win, false), "TblInfoLstQuarvent_M");
    std::vector<TblInfo> list;
    Print::GetPrjTblInfoLst(win, list);
    ASSERT_EQ(list.size(), 2u);
    TblInfo info;
    ASSERT_TRUE(Print::GetPrjTblInfo(win, "CABLE ELEMENTS", info));
    EXPECT_EQ(info.Title, "CABLE ELEMENTS");
    EXPECT_FALSE(Print::GetPrjTblInfo(win, "GUY GEOMETRY", info));
  }
}

}  // namespace
