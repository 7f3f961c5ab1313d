// The guy loading of a guyed-mast output written from its byte layout, read through the bound TorvixC
// into the analysis report's load-case workbook.
#include "guy_loading_reader.h"
#include "report_fixture.h"

#include "output_libraries.h"
#include "torvix_test/tvq_writer.h"

namespace {

using namespace loads_test;
using loads_report::ReadGuyLoadingTbl;

// Writes an output file, opens it in the bound library and has its report tables read, so that a
// test only needs to set up a window.
struct GuyLoadingReport : LoadsReport {
  void TearDown() override {
    // The library's object is released before the base fixture is torn down. A library that lacks
    // the function is passed over, so teardown also works after open has failed.
    if (auto* destroy = OutputLibraries::TorvixC().Function<std::int32_t()>("DeleteObj")) destroy();
    LoadsReport::TearDown();
  }
  void open(const torvix_test::TvqWriter& w) {
    const std::string path = dir.file("Tower 1.TVQ");
    w.writeTo(path);
    auto* create = OutputLibraries::TorvixC().Function<std::int32_t(const char*, const char*, const char*, std::int32_t,
                                                          std::int32_t, const char*, std::int32_t)>("createCTorvix");
    // A failed ASSERT leaves only this helper; the test that called it goes on.
    ASSERT_NE(create, nullptr) << OutputLibraries::TorvixC().Error();
    ASSERT_EQ(create(path.c_str(), dir.text().c_str(), dir.text().c_str(), -1, 1, "I", -1), 0);
    ASSERT_EQ(OutputLibraries::TorvixC().Function<std::int32_t()>("ReadTorvaleReportTbls")(), 0);
  }
};

}  // namespace

TEST_F(GuyLoadingReport, OneRowPerLoadCaseUnshaded) {
  torvix_test::TvqWriter w;
  const std::int32_t loaded = w.addLoadCase("LOADED");
  // Seven reals from 10 to 16 and the whole numbers -1 and 4 become columns 1 to 9; the three
  // reals put at the following position become columns 10 to 12.
  w.file().put(loaded + 2, 32, Counting(10, 7).i16(-1).i16(4));
  w.file().put(loaded + 3, 32, Counting(70.25f, 3));
  w.addLoadCase("SECOND");
  open(w);
  Window("G", 1, 2, 1);
  EXPECT_TRUE(ReadGuyLoadingTbl(*win, 1));
  EXPECT_TRUE(prompter.texts().empty()) << prompter.texts().front();
  const ReportSheet sheet = Sheet(1, "GUY LOADING");
  // The one row written and the spare row at the end.
  ASSERT_EQ(sheet.rows(), 2);
  std::vector<CellValue> cells;
  for (std::int32_t c = 1; c <= 12; ++c) cells.push_back(sheet.cell(1, c));
  EXPECT_EQ(cells, (std::vector<CellValue>{10.0, 11.0, 12.0, 13.0, 14.0, 15.0, 16.0, -1.0, 4.0, 70.25, 71.25, 72.25}));
  EXPECT_TRUE(shaded.empty());
  // A load case the output lacks has no rows and needs no workbook; one with rows does.
  EXPECT_TRUE(ReadGuyLoadingTbl(*win, 3));
  EXPECT_TRUE(prompter.texts().empty());
  // The same output is still open, but this window has no load-case workbook, so the row of load
  // case 1 has nowhere to go.
  Window("G", 1, 0, 1);
  EXPECT_FALSE(ReadGuyLoadingTbl(*win, 1));
  // The list was empty until now, so comparing all of it also proves that the failure is told just
  // once.
  EXPECT_EQ(prompter.texts(),
            std::vector<std::string>{"Subscript out of range: no report workbook of load case 1 (GUY LOADING)"});
}
