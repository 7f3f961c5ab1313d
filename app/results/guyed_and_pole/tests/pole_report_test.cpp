// "Report Results" of a pole end to end without a display: the pole analysis output written from
// its byte layouts, opened by VandrellOutTbls with a scripted wait dialog and prompter.
#include "pole_report.h"

#include "find_tables.h"
#include "guyed_report_fixture.h"
#include "pelmora.h"

#include <set>

namespace {

using namespace guyed_test;
using torvix_test::TvqWriter;

struct PoleReportFill : ReportOpening {
  std::int16_t report() {
    writeOutput();
    return VandrellOutTbls(*win, context);
  }
};

const char* const kPoleMaxima[] = {
    "MAXIMUM POLE DEFORMATIONS CALCULATED(w.r.t. NORTH-EAST-DOWN coordinates)",
    "MAXIMUM POLE DEFORMATIONS CALCULATED(w.r.t. wind direction)",
    "MAXIMUM POLE FORCES CALCULATED(w.r.t. NORTH-EAST-DOWN coordinates)",
    "MAXIMUM POLE FORCES CALCULATED(w.r.t. wind direction)",
    "MAXIMUM ANTENNA ROTATIONS",
    "MAXIMUM GUY FORCES AT MAST",
    "MAXIMUM GUY FORCES AT ANCHOR",
    "MAXIMUM ANCHOR LOADS",
    "MAXIMUM SHELL STRESSES",
    "MAXIMUM SHELL STRESS RATIOS",
    "MAXIMUM LOADS ONTO FOUNDATION(w.r.t. NORTH-EAST-DOWN coordinates)",
    "MAXIMUM LOADS ONTO FOUNDATION(w.r.t. wind direction)",
    "MAXIMUM FLANGE STRESSES",
    "MAXIMUM FLANGE WELD STRESSES",
    "MAXIMUM FLANGE BOLT FORCES",
    "MAX EXTREME FIBRE STRESSES IN LAP SPLICE"};

TEST_F(PoleReportFill, TwoLoadCasesGetTheMaximaWorkbook) {
  Project("I", 3);
  win->RepLCNOfItrs = {7};
  // A load case of many iterations is filled like any other.
  for (const std::int8_t iterations : {40, 2}) {
    const std::int32_t block = w.addLoadCase("CASE", iterations);
    w.closedRun(TvqWriter::caseWord(block, 240), {Bytes().f32(10).f32(11).str()});
  }
  w.closedRun(624, {Bytes().zeros(19).f32(12.5f).str()});  // one pole geometry record
  ASSERT_EQ(report(), 0);
  EXPECT_TRUE(prompter.texts().empty()) << prompter.texts().front();
  ASSERT_EQ(win->bvLCRepTbls.size(), 3u);
  EXPECT_EQ(win->RepLCTitles, (std::vector<std::string>{"CASE", "CASE", "Maximum Results"}));
  for (const char* title : kPoleMaxima) EXPECT_GT(FindTblInWBook(win->bvLCRepTbls[2], title), 0) << title;
  for (std::int32_t lc = 1; lc <= 2; ++lc) EXPECT_EQ(Sheet(lc, "SHELL STRESSES").rows(), 2) << lc;
  EXPECT_EQ(win->RepLCNOfItrs, std::vector<std::int32_t>{7});
  // The standard "U" has its pole geometry in "POLE_GEOMETRY": the record's row is there.
  const loads_test::ReportSheet geometry{win->bvRepTbls, FindTblInWBook(win->bvRepTbls, "POLE_GEOMETRY")};
  ASSERT_GT(geometry.sheet, 0);
  std::vector<CellValue> written;
  for (std::int32_t c = 1; c <= 10; ++c)
    if (const CellValue v = geometry.cell(1, c); !std::holds_alternative<std::monostate>(v)) written.push_back(v);
  EXPECT_FALSE(written.empty());

  const std::vector<std::string> texts = WaitTexts();
  EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 4),
            (std::vector<std::string>{kReportOpening, kReportOpening + "Loading - 1", kReportOpening + "Loading - 2",
                                      kReportOpening + " Maximums... "}));
  // 16 units a load case; the maximum 16 N + 1 at the end.
  std::set<std::int32_t> values;
  for (const auto& s : wait.repaints())
    if (s.message != kReportOpening) {
      values.insert(s.value);
      EXPECT_EQ(s.max, 33);
    }
  EXPECT_EQ(values, (std::set<std::int32_t>{1, 17, 33}));
  ExpectClosedAfter(1);
}

TEST_F(PoleReportFill, OneLoadCaseAndTheMissingOutput) {
  Project("I", 3);
  EXPECT_EQ(VandrellOutTbls(*win, context), -1);
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{kNoOutput});
  w.addLoadCase("ONLY");
  ASSERT_EQ(report(), 0);
  ASSERT_EQ(win->bvLCRepTbls.size(), 1u);
  EXPECT_EQ(win->RepLCTitles, (std::vector<std::string>{"ONLY", ""}));
  for (const std::string& t : WaitTexts()) EXPECT_EQ(t.find("Maximums"), std::string::npos) << t;
  ExpectClosedAfter(1);
}

}  // namespace
