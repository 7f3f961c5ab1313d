// The loading-condition commands over a project window whose load cases have the wind, load
// factor, extra loading and print-suppression tables: the conditions made, their azimuths, rows
// and titles, and the answers that make nothing.
#include "loading_condition_commands.h"

#include "find_tables.h"
#include "load_case_project.h"
#include "load_combination.h"
#include "rep_load.h"
#include "values_across_load_cases.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Row = std::vector<double>;

// Builds on the one-column record and widens it. The three per-column lists are resized to the
// same count as NumCols, so that each column has a kind, a width and a format.
TblInfo columns(const char* title, std::int16_t cols) {
  TblInfo t = OneColumnTable(title);
  t.NumCols = cols;
  t.ColKinds.assign(static_cast<std::size_t>(cols), kRealCol);
  t.ColWidths.assign(static_cast<std::size_t>(cols), 8);
  t.ColFormats.assign(static_cast<std::size_t>(cols), "General");
  return t;
}

// Stands in for the user. A test puts its clicks into loadComb or repLoad; while one is unset,
// that dialog is counted and returns untouched.
struct Dialogs : LoadingConditionDialogs {
  std::function<void(frmLoadComb&)> loadComb;
  std::function<void(dlgRepLoad&)> repLoad;
  // Counts both kinds of dialog, so 0 proves that a command ended before it asked for values.
  int shown = 0;
  std::vector<std::string> listed;
  std::int32_t selected = -1;
  void ShowLoadComb(frmLoadComb& form) override {
    ++shown;
    if (loadComb) loadComb(form);
  }
  void ShowRepLoad(dlgRepLoad& dlg) override {
    ++shown;
    // Taken before the script runs, so these hold the list and selection as the command opened the
    // dialog, not what the script made of them.
    listed = dlg.cbLCs;
    selected = dlg.ListIndex;
    if (repLoad) repLoad(dlg);
  }
};

// Three load cases: k has azimuth 10 k, speed 80 + k, load factors 1.3 and 1.4 and two extra
// loads at azimuth 100 k with the values 1 to 4.
struct Generation : LoadCaseProject {
  explicit Generation(const std::string& units = "I") {
    // The same tables go under both unit keys, so a test reads the same columns whether the
    // project is "I" or "M". The lists are filled before the load cases are added.
    const std::vector<TblInfo> tables{columns("HILL INFORMATION", 2), columns("WIND LOADING", 12),
                                      columns("LOAD FACTORS", 6), columns("EXTRA LOADINGS", 11),
                                      columns("SUPPRESS PRINTING - GUYED", 8)};
    catalogue.lists["TblInfoLstG_I"] = tables;
    catalogue.lists["TblInfoLstG_M"] = tables;
    win.prjUnits = units;
    AddLoadCases(3);
    BuildTree();
    for (std::int16_t k = 1; k <= 3; ++k) {
      write(k, "WIND LOADING", {{10.0 * k, 80.0 + k, 0, 0}});
      write(k, "LOAD FACTORS", {{1.3, 1.4}});
      // Two equal rows, so that a command that changes just the first extra load shows up. Column
      // 5 is the azimuth and columns 6 to 9 are the values.
      write(k, "EXTRA LOADINGS", {{0, 0, 0, 0, 100.0 * k, 1, 2, 3, 4}, {0, 0, 0, 0, 100.0 * k, 1, 2, 3, 4}});
    }
    // Load case 2 is the one the repeat dialog should preselect; its azimuth is 20 and its speed
    // 82.
    win.PrjCurLoadC = 2;
  }

  void write(std::int16_t n, std::string_view title, const std::vector<Row>& rows) {
    // One blank row more than the data, and 13 texts per row, which is wider than the widest table
    // here (12 columns). Cells without a number stay empty texts.
    LoadRecRows texts(rows.size() + 1, std::vector<std::string>(13));
    for (std::size_t r = 0; r < rows.size(); ++r)
      for (std::size_t c = 0; c < rows[r].size(); ++c) texts[r][c] = VB::CStr(rows[r][c]);
    // A failed assertion leaves just this helper; the test that called it runs on and is marked
    // failed.
    ASSERT_TRUE(ChangeLoadRec(win, n, title, texts, {}, true, false));
  }
  // The first `cols` numbers of data row r (from 0) of load case n's table.
  Row row(std::int16_t n, std::string_view title, std::size_t cols, std::int32_t r = 0) {
    // Load cases count from 1 and the workbooks from 0. A number past the last case throws here
    // instead of reading another case's table.
    Workbook& book = win.bvLCTbls.at(static_cast<std::size_t>(n - 1));
    // Moves the workbook's current sheet to this table and leaves it there.
    book.SetSheet(FindTblInWBook(book, title));
    Row values;
    for (std::size_t c = 1; c <= cols; ++c)
      values.push_back(book.NumberRC(book.FixedRows() + 1 + r, static_cast<std::int32_t>(c)));
    return values;
  }
  double azimuth(std::int16_t n) { return row(n, "WIND LOADING", 1)[0]; }

  // Declared ahead of ctx, which is built from it: members are constructed in the order of their
  // declaration.
  Dialogs dialogs;
  LoadingConditionContext ctx{win,
                              [this] {
                                // Numbers the new case one past the current count, and enters it
                                // in the table list only when adding it succeeded. The lambda
                                // keeps this object's address, so a Generation has to stay where
                                // it was built while ctx is used.
                                if (win.AddLoadCaseToPrj(win.PrjNOfLC + 1, win.prjStandard, win.PrjTowerType, win.prjUnits))
                                  win.AddLoadCaseToTblLst(win.PrjNOfLC);
                              },
                              dialogs, prompter, host.wait};
};

// One entry per repaint, in order. A stage painted twice would appear twice, so comparing the
// whole list also checks that none repeats.
std::vector<std::string> stages(const ScriptedWaitDialog& wait) {
  std::vector<std::string> out;
  for (const auto& s : wait.repaints()) out.push_back(s.secondRow);
  return out;
}

// Boxes past the given texts keep what the form had. In order they are speed, pressure and ice for
// the strength set, then the same three for the serviceability set.
void fill(frmLoadComb& form, const std::vector<std::string>& texts) {
  for (std::size_t f = 0; f < texts.size(); ++f) form.text[f] = texts[f];
  form.cmdDone_Click();
}

TEST(AddStandardCombinations, StrengthOnlyReplacesEveryConditionByTwentyFour) {
  Generation g;
  g.prompter.answerQuestion(PromptAnswer::Yes);
  g.dialogs.loadComb = [](frmLoadComb& f) { fill(f, {"90", "0", "1.5"}); };
  General::AddStandardCombinations(g.ctx);
  // The load factors a new condition is created with.
  Generation fresh;
  // A second project supplies the factors of an untouched new condition, which becomes number 4
  // after the three existing ones.
  fresh.ctx.AddLoadCase();
  const Row created = fresh.row(4, "LOAD FACTORS", 6);

  ASSERT_EQ(g.win.PrjNOfLC, 24);
  for (std::int16_t n = 1; n <= 24; ++n) {
    const bool iced = n > 12;
    // Each set of twelve starts again at 0: condition 12 has 330, 13 has 0 and 14 has 30.
    const double azimuth = 30.0 * ((n - 1) % 12);
    // The first four columns are azimuth, speed, pressure and ice; the ice stays 0 in the wind
    // only half although 1.5 was entered.
    EXPECT_EQ(g.row(n, "WIND LOADING", 7), (Row{azimuth, 90, 0, iced ? 1.5 : 0, 56.1852, 1, 10})) << n;
    // Wind only keeps the factors a new condition has; wind and ice gets G's.
    EXPECT_EQ(g.row(n, "LOAD FACTORS", 6), (iced ? Row{0.7, 1.2, 1, 1, 1, 0.01} : created)) << n;
    // Without the serviceability set no suppression flag is set, unlike in the next test.
    EXPECT_EQ(g.row(n, "SUPPRESS PRINTING - GUYED", 8), Row(8, 0)) << n;
    // Conditions 1 and 13, at azimuth 0, are expected to have an empty title. Condition 14 gives
    // "ICED 1.5 in  - 90 mph  WIND FROM AZI 30".
    const std::string title = azimuth == 0 ? ""
                              : std::string(iced ? "ICED 1.5 in " : "BARE ") + " - 90 mph  WIND FROM AZI " +
                                    VB::CStr(azimuth);
    EXPECT_EQ(g.win.LCTitles[static_cast<std::size_t>(n - 1)], title) << n;
  }
  EXPECT_EQ(stages(g.host.wait),
            (std::vector<std::string>{"Deleting existing loading conditions...",
                                      "Generating 12 wind only LCs for Ultimate Limit States...",
                                      "Generating 12 wind and ice LCs for Ultimate Limit States..."}));
  EXPECT_EQ(g.host.wait.repaints().back().message, "Generating Loading Conditions. Please wait...");
  EXPECT_FALSE(g.host.wait.repaints().back().barVisible);
  EXPECT_TRUE(g.host.wait.repaints().back().secondRowVisible);
  EXPECT_FALSE(g.host.wait.isOpen());
  ASSERT_EQ(g.prompter.prompts().size(), 1u);  // the question, no closing message
  EXPECT_EQ(g.prompter.prompts()[0].text,
            "All current loading conditions will be deleted and replaced by the Standard Load combination.\r\n"
            "Would you like to continue?");
}

TEST(AddStandardCombinations, ServiceValuesAddTheServiceabilitySet) {
  Generation g("M");
  g.prompter.answerQuestion(PromptAnswer::Yes);
  // A service velocity pressure without a service wind speed asks for the set.
  g.dialogs.loadComb = [](frmLoadComb& f) { fill(f, {"40", "1.2", "2", "0", "0.5", "1"}); };
  General::AddStandardCombinations(g.ctx);

  // Four sets of twelve: 1 to 12 strength with wind, 13 to 24 strength with ice, 25 to 36
  // serviceability with wind, 37 to 48 serviceability with ice.
  ASSERT_EQ(g.win.PrjNOfLC, 48);
  struct Case {
    std::int16_t n;
    Row wind, factors, suppression;
  };
  // The first condition of the serviceability set, one iced strength condition and the very last
  // one. Number 14 has the strength entries 40, 1.2 and 2; number 48 has the serviceability
  // entries 0, 0.5 and 1.
  const Case cases[] = {
      {25, {0, 0, 0.5, 0, 900, 1, 10}, {1, 1, 1, 1, 1, 0.01}, {0, 1, 1, 1, 0, 0, 0, 0}},
      {14, {30, 40, 1.2, 2, 900, 1, 10}, {0.7, 1.2, 1, 1, 1, 0.01}, {0, 1, 1, 1, 0, 1, 0, 0}},
      {48, {330, 0, 0.5, 1, 900, 1, 10}, {1, 1, 1, 1, 1, 0.01}, {0, 1, 1, 1, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    // Written as single-precision numbers.
    Row wind = g.row(c.n, "WIND LOADING", 7);
    // A stored single-precision 1.2 reads back as a double slightly off 1.2, so both sides are
    // narrowed before the exact comparison.
    for (double& v : wind) v = static_cast<float>(v);
    Row want = c.wind;
    for (double& v : want) v = static_cast<float>(v);
    EXPECT_EQ(wind, want) << c.n;
    EXPECT_EQ(g.row(c.n, "SUPPRESS PRINTING - GUYED", 8), c.suppression) << c.n;
    Row factors = g.row(c.n, "LOAD FACTORS", 6);
    for (std::size_t i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(factors[i], c.factors[i]) << c.n;
  }
  // Metric; no speed, so the pressure names the wind.
  EXPECT_EQ(g.win.LCTitles[47], "ICED 1 mm  - 0.5 Pa  WIND FROM AZI 330");
  EXPECT_EQ(stages(g.host.wait).back(), "Generating 12 wind and ice LCs for Serviceability Limit States...");
}

TEST(AddStandardCombinations, AnswersThatMakeNothing) {
  struct Case {
    const char* why;
    PromptAnswer answer;
    std::function<void(frmLoadComb&)> dialog;
    // How many dialogs the command should have opened; 0 means that the answer to the question
    // already ended it.
    int dialogs;
    const char* message;  // the last prompt
  };
  // In the text value case the bad entry is the fifth box, the serviceability pressure, behind
  // four good numbers. It still has to stop the command before any condition is deleted.
  const Case cases[] = {
      {"No to the question", PromptAnswer::No, nullptr, 0, nullptr},
      {"the close box", PromptAnswer::Yes, [](frmLoadComb& f) { f.Form_Unload(); }, 1, nullptr},
      {"a text value", PromptAnswer::Yes, [](frmLoadComb& f) { fill(f, {"90", "0", "0", "0", "x", "0"}); }, 1,
       "Type mismatch"},
      {"an empty box", PromptAnswer::Yes, [](frmLoadComb& f) { fill(f, {""}); }, 1, "Type mismatch"},
  };
  for (const Case& c : cases) {
    Generation g;
    g.prompter.answerQuestion(c.answer);
    g.dialogs.loadComb = c.dialog;
    General::AddStandardCombinations(g.ctx);
    EXPECT_EQ(g.dialogs.shown, c.dialogs) << c.why;
    EXPECT_EQ(g.win.PrjNOfLC, 3) << c.why;
    EXPECT_EQ(g.win.LCTitles, (std::vector<std::string>{"title 1", "title 2", "title 3"})) << c.why;
    // The wait dialog is never opened, so the failure comes ahead of the deleting stage.
    EXPECT_EQ(g.host.wait.openings(), 0) << c.why;
    if (c.message) {
      EXPECT_EQ(g.prompter.prompts().back().text, c.message) << c.why;
      EXPECT_EQ(g.prompter.prompts().back().icon, PromptIcon::Critical) << c.why;
    } else {
      // The one prompt is the question itself; declining or closing the form brings no further
      // message.
      EXPECT_EQ(g.prompter.prompts().size(), 1u) << c.why;
    }
  }
}

TEST(RotateLoading, CopiesOfOneConditionTurnedByGrowingSteps) {
  Generation g;
  General::RotateLoading(g.ctx, 2, 4, 100);
  // Copy k is turned by k times the step and appended after the three existing conditions, as
  // numbers 4 to 7.
  ASSERT_EQ(g.win.PrjNOfLC, 7);
  // 20 plus 100 to 400; beyond 360 whole degrees modulo 360.
  const double want[] = {120, 220, 320, 60};
  for (std::int16_t k = 0; k < 4; ++k) {
    EXPECT_EQ(g.azimuth(static_cast<std::int16_t>(4 + k)), want[k]) << k;
    // The title is made anew from the copy's own wind values, not taken over from "title 2".
    EXPECT_EQ(g.win.LCTitles[static_cast<std::size_t>(3 + k)], "BARE  - 82 mph  WIND FROM AZI " + VB::CStr(want[k]));
  }
  EXPECT_EQ(g.azimuth(2), 20);
}

TEST(RotateLoading, AConditionWithoutItsWindTableStopsWithTheStandardMessage) {
  Generation g;
  Workbook& second = g.win.bvLCTbls[1];
  // The table is looked up by its title, so renaming the sheet makes it missing while the sheet
  // itself stays in the workbook.
  second.SetSheetName(FindTblInWBook(second, "WIND LOADING"), "LOAD_C2*NO WIND");
  General::RotateLoading(g.ctx, 2, 3, 30);
  // The copy is added before the missing table is noticed and is not taken back, so the count ends
  // at 4 rather than 3 or 6.
  EXPECT_EQ(g.win.PrjNOfLC, 4);  // the first copy, then the error
  ASSERT_EQ(g.prompter.prompts().size(), 1u);
  EXPECT_NE(g.prompter.prompts()[0].text.find("in procedure RotateLoading of Module General"), std::string::npos);
}

TEST(RepeatLoadCase, CopiesOfTheChosenCondition) {
  struct Case {
    const char* times;
    const char* inc;
    bool defTitle, rotate, factors;
    std::vector<double> azimuths;  // of the copies' wind
    std::vector<double> extraAzimuths;
    Row extraValues;  // columns 6 to 9 of every copy's extra loads
    bool defaultTitles;
  };
  // The first and fourth values take the first load factor, 1.3, and the second and third take the
  // second, 1.4.
  const Row plain{1, 2, 3, 4}, factored{1.3, 1.4 * 2, 1.4 * 3, 1.3 * 4};
  // The extra loads turn only when rotate is set. With a step of 90 they go from 200 to 290 and
  // then from 380 round to 20, while the wind goes from 20 to 110 and 200.
  const Case cases[] = {
      {"3", "45", false, false, false, {65, 110, 155}, {200, 200, 200}, plain, false},
      {"3", "45", true, true, false, {65, 110, 155}, {245, 290, 335}, plain, true},
      {"2", "90", false, true, true, {110, 200}, {290, 20}, factored, false},
      {"1", "7.5", false, false, true, {27.5}, {200}, factored, false},
      {"2.5", "10", false, false, false, {30, 40}, {200, 200}, plain, false},  // 2.5 rounds to 2
  };
  for (const Case& c : cases) {
    Generation g;
    // Runs while RepeatLoadCase has the dialog open, so the references to the loop's case are
    // still valid.
    g.dialogs.repLoad = [&](dlgRepLoad& d) {
      d.txtTimes_Change(c.times);
      d.txtInc_Change(c.inc);
      d.cbDefTitle = c.defTitle;
      d.chkExtLodInc = c.rotate;
      d.chkApplyLodFac = c.factors;
      d.OKButton_Click();
    };
    General::RepeatLoadCase(g.ctx);
    // The dialog lists the load cases by letter, one for each of the three.
    EXPECT_EQ(g.dialogs.listed, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(g.dialogs.selected, 1);  // the current load case, 2
    ASSERT_EQ(g.win.PrjNOfLC, 3 + static_cast<std::int16_t>(c.azimuths.size())) << c.times << " " << c.inc;
    for (std::size_t k = 0; k < c.azimuths.size(); ++k) {
      const auto n = static_cast<std::int16_t>(4 + k);
      EXPECT_FLOAT_EQ(g.azimuth(n), c.azimuths[k]) << c.inc << " " << k;
      for (std::int32_t r = 0; r < 2; ++r) {
        const Row extra = g.row(n, "EXTRA LOADINGS", 9, r);
        EXPECT_FLOAT_EQ(extra[4], c.extraAzimuths[k]) << c.inc << " " << k;
        for (std::size_t v = 0; v < 4; ++v) EXPECT_FLOAT_EQ(extra[5 + v], c.extraValues[v]) << c.inc << " " << k;
      }
      // Without the default title option a copy keeps the title of the chosen condition.
      const std::string title = c.defaultTitles ? "BARE  - 82 mph  WIND FROM AZI " + VB::CStr(c.azimuths[k]) : "title 2";
      EXPECT_EQ(g.win.LCTitles[static_cast<std::size_t>(n - 1)], title) << c.inc << " " << k;
    }
    EXPECT_EQ(g.azimuth(2), 20);  // the chosen condition stays
  }
}

TEST(RepeatLoadCase, NothingIsAddedWithoutCopies) {
  // Zero copies confirmed with OK, and three valid copies that are cancelled. In the second answer
  // the entries would do, so only Cancel can explain the unchanged count.
  const std::vector<std::function<void(dlgRepLoad&)>> answers{
      [](dlgRepLoad& d) {
        d.txtTimes_Change("0");
        d.txtInc_Change("30");
        d.OKButton_Click();
      },
      [](dlgRepLoad& d) {
        d.txtTimes_Change("3");
        d.txtInc_Change("30");
        d.CancelButton_Click();
      },
  };
  for (const auto& answer : answers) {
    Generation g;
    g.dialogs.repLoad = answer;
    General::RepeatLoadCase(g.ctx);
    EXPECT_EQ(g.win.PrjNOfLC, 3);
    // Neither answer counts as an error, so no message is shown.
    EXPECT_TRUE(g.prompter.prompts().empty());
  }
}

}  // namespace
